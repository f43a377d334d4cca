/*
 * Draws from one shared Mersenne Twister, so a seeded run repeats only while its draws keep their
 * order. RangeInclusive alone takes numbers from the generator, and the other draws build on it.
 */
#include "engine/base/Random.h"

#include "engine/base/Errors.h"
#include "engine/base/Static.h"

#include <random>

namespace Engine::Random {

namespace {
Static<std::mt19937_64> generator([] { return std::mt19937_64(std::random_device()()); });
}

void Seed(std::uint64_t seed) {
    generator->seed(seed);
}

int Range(int min, int max) {
    if (max < min)
        throw RangeError("no integer lies in {0}..{1}", min, max);
    // Equal bounds use up no random number.
    return min == max ? min : RangeInclusive(min, max - 1);
}

int RangeInclusive(int min, int max) {
    if (max < min)
        throw RangeError("no integer lies in {0}..{1}", min, max);
    return std::uniform_int_distribution(min, max)(*generator);
}

float Range(float min, float max) {
    return std::lerp(min, max, value());
}

float value() {
    // A float holds every integer up to 2^24 exactly, so both 0 and 1 can come out.
    constexpr int Steps = 1 << 24;
    return static_cast<float>(RangeInclusive(0, Steps)) / Steps;
}

Vector3 insideUnitSphere() {
    Vector3 point;
    // Redrawing points outside the sphere keeps the spread even, but the number of draws varies.
    do {
        point = {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    } while (glm::dot(point, point) > 1);
    return point;
}

} // namespace Engine::Random
