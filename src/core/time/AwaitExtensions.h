#pragma once

#include "engine/async/Task.h"
#include "engine/ports/Process.h"
#include "utils/Framework.h"

/// Leaving an operation to run by itself so that its failure still reaches the log.
namespace VantorelTools::AwaitExtensions {

void WrapErrors(Task<> task);
void StartAsync(Task<> task);

/// Also lists the operation under `name` until it succeeds.
void WrapErrors(Task<> task, std::string name);

/// How many named operations are listed.
int count();

/// A line for each listed operation: its age in whole seconds, then its name.
std::string debugText();

/// Gives the exit code when the process has ended.
Task<int> GetAwaiter(std::shared_ptr<IProcess> process);

/// Any task as one without a result.
template <class T>
Task<> IgnoringResult(Task<T> task) {
    co_await task;
}

template <class T>
void WrapErrors(Task<T> task) {
    WrapErrors(IgnoringResult(std::move(task)));
}

} // namespace VantorelTools::AwaitExtensions
