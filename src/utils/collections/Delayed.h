#pragma once

#include "engine/app/Time.h"
#include "utils/Framework.h"

#include <deque>

namespace VantorelTools {

/// Gives back a changing value some seconds of scaled time late.
template <class T>
class Delayed {
public:
    explicit Delayed(float delay) : _delay(delay) {}

    void SetCurrValue(T value) { _values.emplace_back(Time::time(), std::move(value)); }

    /// The oldest value within the delay, or else the newest of all.
    T value() {
        while (_values.size() >= 2 && _values.front().first < Time::time() - _delay)
            _values.pop_front();
        return _values.empty() ? T{} : _values.front().second;
    }

private:
    float _delay;
    std::deque<std::pair<float, T>> _values;
};

} // namespace VantorelTools
