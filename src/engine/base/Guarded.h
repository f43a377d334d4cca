#pragma once

#include <exception>

namespace Engine {

/// Writes an error that nobody handles to the log as an exception.
void ReportUnhandled(const std::exception_ptr& error) noexcept;

/// Runs foreign code (a hook, a listener) so that its failure is logged and the caller goes on.
template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        ReportUnhandled(std::current_exception());
    }
}

} // namespace Engine
