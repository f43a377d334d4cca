#pragma once

#include <random>

namespace Tarquen {

/// Irregular numbers for art, the same in every run and apart from the game's random generator.
class Scatter {
public:
    explicit Scatter(unsigned seed) : _generator(seed) {}

    float Between(float min, float max) {
        return min + (max - min) * static_cast<float>(_generator() % Steps) / Steps;
    }

private:
    static constexpr unsigned Steps = 10'000;

    std::minstd_rand _generator;
};

} // namespace Tarquen
