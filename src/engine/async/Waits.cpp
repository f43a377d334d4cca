/*
 * Parks suspended coroutines in one list per phase and resumes them once their condition holds. A
 * `co_await` lists the address of the Wait in await_suspend; RunPhase asks IsOver and resumes the
 * coroutine, where await_resume rethrows what the condition threw. The lists own nothing, so a
 * Wait destroyed while still listed has to take itself out.
 */
#include "engine/async/Waits.h"

#include "engine/app/Time.h"
#include "engine/base/Static.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

// A wait that has ended or was abandoned leaves a null behind, so that a round can go by index.
Static<std::array<std::vector<Wait*>, 2>> waits;

std::vector<Wait*>& WaitsOf(Wait::Phase phase) {
    return (*waits)[static_cast<std::size_t>(phase)];
}

} // namespace

Wait::~Wait() {
    if (_waiter)
        std::ranges::replace(WaitsOf(_phase), this, nullptr);
}

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    _waiter = waiter;
    WaitsOf(_phase).push_back(this);
}

void Wait::await_resume() const {
    if (_error)
        std::rethrow_exception(_error);
}

bool Wait::IsOver() {
    try {
        return !_over || _over();
    } catch (...) {
        _error = std::current_exception();
        // A condition that throws counts as over, so its error surfaces in the waiting coroutine
        // and not in the frame loop.
        return true;
    }
}

void Wait::RunPhase(Phase phase) {
    std::vector<Wait*>& list = WaitsOf(phase);
    // Resumed coroutines may append to this list and make it reallocate, hence the fixed count and
    // the access by index.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Wait* wait = list[i]; wait && wait->IsOver()) {
            // Slot and handle are cleared before resuming, because the coroutine may destroy the
            // Wait as it goes on.
            list[i] = nullptr;
            std::exchange(wait->_waiter, nullptr).resume();
        }
    }
    std::erase(list, nullptr);
}

Wait EndOfFrame() {
    return {Wait::Phase::EndOfFrame, nullptr, false};
}

Wait Seconds(float seconds) {
    const double end = Time::preciseTime() + seconds;
    // The negated comparison ends the wait at once if `end` is not-a-number.
    return {Wait::Phase::AfterUpdate, [end] { return !(Time::preciseTime() < end); }, false};
}

Wait RealSeconds(float seconds) {
    const double end = Time::preciseRealtime() + seconds;
    return {Wait::Phase::AfterUpdate, [end] { return !(Time::preciseRealtime() < end); }, false};
}

} // namespace Engine
