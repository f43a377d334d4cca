#pragma once

#include "engine/async/Task.h"

#include <functional>

namespace Engine {

/// Something to `co_await` that the frame loop ends. Make one with the functions below.
class Wait {
public:
    enum class Phase { AfterUpdate, EndOfFrame };

    /// `over` is asked once a frame in that phase; without it the wait ends the first time the phase comes.
    Wait(Phase phase, std::function<bool()> over, bool mayEndAtOnce)
        : _phase(phase), _over(std::move(over)), _mayEndAtOnce(mayEndAtOnce) {}
    Wait(const Wait&) = delete;
    ~Wait();

    bool await_ready() const { return _mayEndAtOnce && _over(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const;

    /// For the Application: ends the waits that are over. Those begun meanwhile wait for the next round.
    static void RunPhase(Phase phase);

private:
    bool IsOver();

    Phase _phase;
    std::function<bool()> _over;
    bool _mayEndAtOnce;
    std::coroutine_handle<> _waiter;
    std::exception_ptr _error;
};

/// Until this frame has been drawn; when that moment has already come, until the next one has.
Wait EndOfFrame();

/// Seconds of scaled time, which stand still while the time scale is 0.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

/// g++ 12 destroys the captures of a temporary lambda in a `co_await` expression twice. One that captures
/// more than pointers and numbers has to be named in a local first.
template <class Callback>
concept SafeInCoAwait = std::is_lvalue_reference_v<Callback> || std::is_trivially_destructible_v<Callback>;

/// Ends at once if the condition holds; else it is tested once a frame, after the updates.
template <SafeInCoAwait Condition>
Wait Until(Condition&& condition) {
    return {Wait::Phase::AfterUpdate, condition, true};
}

template <SafeInCoAwait Condition>
Wait While(Condition&& condition) {
    return {Wait::Phase::AfterUpdate, std::not_fn(condition), true};
}

} // namespace Engine
