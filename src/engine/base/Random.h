#pragma once

#include "engine/base/Math.h"

#include <cstdint>

/// The engine's shared random generator. Each run seeds itself; tests seed it to repeat a run.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// Uniform in min..max with `max` left out; `min` when the two are equal.
int Range(int min, int max);

/// Uniform in min..max, both included.
int RangeInclusive(int min, int max);

/// Uniform in min..max, both ends possible.
float Range(float min, float max);

/// Uniform in 0..1, both ends possible.
float value();

Vector3 insideUnitSphere();

} // namespace Engine::Random
