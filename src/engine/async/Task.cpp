#include "engine/async/Task.h"

#include "engine/base/Guarded.h"

namespace Engine::Detail {

namespace {
// Not a Static: it is emptied by freeing its members, before the Statics that those may use are reset.
std::list<std::coroutine_handle<>> running;
} // namespace

TaskStateBase::~TaskStateBase() {
    if (error && !_errorSeen)
        ReportUnhandled(error);
}

void TaskStateBase::Complete() {
    done = true;
    while (!waiters.empty()) {
        const std::coroutine_handle<> waiter = waiters.front();
        waiters.pop_front();
        waiter.resume();
    }
}

void TaskStateBase::RethrowError() {
    if (!error)
        return;
    _errorSeen = true;
    std::rethrow_exception(error);
}

PromiseBase::~PromiseBase() {
    running.erase(_listing);
}

void PromiseBase::Enlist(std::coroutine_handle<> self) {
    _listing = running.insert(running.end(), self);
}

void AbandonPendingTasks() {
    while (!running.empty())
        running.back().destroy();
}

} // namespace Engine::Detail
