#pragma once

#include <functional>

namespace VantorelTools {

/// A callback that edits its caller's values in place.
template <class... T>
using RefAction = std::function<void(T&...)>;

template <class T1, class T2>
using ValRefAction = std::function<void(T1, T2&)>;

template <class T1, class T2, class T3>
using ValRefRefAction = std::function<void(T1, T2&, T3&)>;

} // namespace VantorelTools
