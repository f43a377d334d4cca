#pragma once

#include <boost/describe.hpp>

#include <cmath>

namespace VantorelTools {

/// An exponential curve, for prices and rewards that grow with a level.
struct ExpFormula {
    double Default = 0;
    double Base = 0;
    double Coef = 0;

    double GetValue(double power) const { return Get(Default, Base, Coef, power); }

    static double Get(double Default, double Base, double Coef, double power) {
        return std::pow(Coef, power) * Base + Default;
    }

    /// `startValue` at level 1.
    static double Get(double startValue, double coef, int currLevel) {
        return Get(0, startValue, coef, currLevel - 1.0);
    }
};
BOOST_DESCRIBE_STRUCT(ExpFormula, (), (Default, Base, Coef))

} // namespace VantorelTools
