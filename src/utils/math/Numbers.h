#pragma once

#include "utils/Framework.h"

#include <cmath>
#include <concepts>
#include <span>

namespace VantorelTools::Utils {

/// Neither infinite nor not-a-number.
bool IsSane(std::floating_point auto v) {
    return std::isfinite(v);
}

/// Towards zero. Values beyond the range give its ends, and not-a-number gives 0.
int TruncateToInt(double val);

/// Halves go to the even neighbour; otherwise as TruncateToInt.
int RoundToInt(double val);

double MoveTowards(double curr, double tgt, double maxDelta);
double Clamp(double val, double min, double max);
double Lerp(double from, double to, double t);

float Sqr(float f);
int Pow(int basE, int power);
float Multiply(std::span<const float> items);
float Sigmoid(float x);
float SigmoidInverse(float s);

/// 1 for a power of 0 or less.
template <std::floating_point T>
T PowerInt(T v, int power) {
    T result = 1;
    for (int i = 0; i < power; ++i)
        result *= v;
    return result;
}

/// In 0..1 for negative values too.
auto Frac(std::floating_point auto v) {
    return v - std::floor(v);
}

bool Between(int val, int min, int max, bool including = true);
bool InRange(float v, float min, float max, bool including = true);

int Sign(int val);
/// -1 for not-a-number.
int Sign(float val);
int Sign(bool val);

} // namespace VantorelTools::Utils
