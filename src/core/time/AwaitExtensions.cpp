/*
 * Lets tasks run without a holder and keeps a list of the named ones for display. Listed adds an
 * entry before it awaits the task and removes one after success; an exception skips the removal,
 * so a failed operation stays listed.
 */
#include "core/time/AwaitExtensions.h"

#include "engine/app/Time.h"
#include "engine/async/Waits.h"
#include "engine/base/Static.h"

#include <algorithm>

namespace VantorelTools::AwaitExtensions {

namespace {

struct Listing {
    std::string name;
    float startTime = 0;
};

Static<std::vector<Listing>> listed;

Task<> Listed(Task<> task, std::string name) {
    listed->push_back({name, Time::time()});
    co_await task;
    // Each operation removes one entry and has added one of that name, so the search finds a match
    // even when names repeat.
    listed->erase(std::ranges::find(*listed, name, &Listing::name));
}

} // namespace

void WrapErrors(Task<> task) {
    // The error passes to a task that nobody holds, and so is logged at once even if `task` is still held.
    IgnoringResult(std::move(task));
}

void StartAsync(Task<> task) {
    WrapErrors(std::move(task));
}

void WrapErrors(Task<> task, std::string name) {
    Listed(std::move(task), std::move(name));
}

int count() {
    return static_cast<int>(listed->size());
}

std::string debugText() {
    std::string text;
    for (const Listing& listing : *listed)
        text += fmt::format("{0}{1}\n", static_cast<int>(Time::time() - listing.startTime), listing.name);
    return text;
}

Task<int> GetAwaiter(std::shared_ptr<IProcess> process) {
    if (!process)
        throw NullError("there is no process to wait for");
    // The reference stays valid during the wait because `process` is a parameter kept in the
    // coroutine's own frame.
    co_await Until([&process] { return process->exitCode().has_value(); });
    co_return process->exitCode().value();
}

} // namespace VantorelTools::AwaitExtensions
