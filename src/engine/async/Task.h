#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Ref.h"

#include <coroutine>
#include <exception>
#include <list>
#include <optional>
#include <variant>

namespace Engine {

namespace Detail {

/// The outcome of a task and the coroutines that wait for it.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;

    /// Logs an error that nobody has looked at.
    ~TaskStateBase();

    void Complete();
    void RethrowError();

    bool done = false;
    std::exception_ptr error;
    std::list<std::coroutine_handle<>> waiters;

private:
    bool _errorSeen = false;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
};

/// Lists a running coroutine, so that it can be freed at quit, and keeps its component in memory.
class PromiseBase {
public:
    PromiseBase() = default;
    explicit PromiseBase(const Object* owner) : _owner(owner->weak_from_this().lock()) {}
    explicit PromiseBase(const void* /*notAnObject*/) {}
    PromiseBase(const PromiseBase&) = delete;
    ~PromiseBase();

    std::suspend_never initial_suspend() { return {}; }

protected:
    void Enlist(std::coroutine_handle<> self);

private:
    std::shared_ptr<const Object> _owner;
    std::list<std::coroutine_handle<>>::iterator _listing;
};

template <class T>
struct ResultPromise : PromiseBase {
    using PromiseBase::PromiseBase;
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    void return_value(T value) { state->result.emplace(std::move(value)); }
};

template <>
struct ResultPromise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();

    void return_void() {}
};

/// Frees every coroutine that is still waiting.
void AbandonPendingTasks();

} // namespace Detail

/// A sequence that spans frames. It runs at once up to its first wait and goes on whether or not the Task
/// is kept; an error that nobody awaits is logged. A member coroutine of a component keeps that component
/// in memory, so after a wait it can check `alive()`. Take parameters by value.
template <class T = void>
class Task {
public:
    struct promise_type : Detail::ResultPromise<T> {
        promise_type() = default;

        // For a member coroutine `first` is its object. g++ 12 fails to bind that to a reference to a base
        // class, but converts its address.
        template <class First, class... Rest>
        promise_type(First& first, Rest&...) : Detail::ResultPromise<T>(&first) {}

        Task get_return_object() {
            this->Enlist(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }

        void unhandled_exception() { this->state->error = std::current_exception(); }

        std::suspend_never final_suspend() noexcept {
            this->state->Complete();
            return {};
        }
    };

    bool done() const { return _state->done; }
    bool failed() const { return _state->error != nullptr; }

    /// What a finished task gave; rethrows its error.
    T result() const {
        if (!done())
            throw InvalidOperationError("the task has not finished");
        _state->RethrowError();
        if constexpr (!std::is_void_v<T>)
            return *_state->result;
    }

    auto operator co_await() const { return Awaiter(*this); }

private:
    template <class>
    friend class TaskSource;

    class Awaiter {
    public:
        explicit Awaiter(const Task& task) : _task(task) {}
        Awaiter(const Awaiter&) = delete;
        ~Awaiter() { _task._state->waiters.remove(_waiter); }

        bool await_ready() const { return _task.done(); }
        void await_suspend(std::coroutine_handle<> waiter) {
            _task._state->waiters.push_back(_waiter = waiter);
        }
        T await_resume() const { return _task.result(); }

    private:
        Task _task;
        std::coroutine_handle<> _waiter;
    };

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::TaskState<T>> _state;
};

/// A task that is finished from outside, for instance by a callback. Copies finish the same task.
template <class T = void>
class TaskSource {
public:
    Task<T> task() const { return Task<T>(_state); }

    /// Resumes the waiters before it returns. Only the first call counts.
    template <class... Result>
    void Finish(Result&&... result) const {
        const auto state = _state;
        if (state->done)
            return;
        state->result.emplace(std::forward<Result>(result)...);
        state->Complete();
    }

private:
    std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};

} // namespace Engine
