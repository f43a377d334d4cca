/*
 * Asks the system without blocking whether the child has ended, and keeps the answer, since a
 * child can be waited for only once.
 */
#include "platform/desktop/ChildProcess.h"

#include "engine/base/Errors.h"

#include <sys/wait.h>

namespace Engine {

std::optional<int> ChildProcess::exitCode() {
    if (_exitCode)
        return _exitCode;
    int status = 0;
    const pid_t ended = waitpid(_id, &status, WNOHANG);
    if (ended < 0)
        throw InvalidOperationError("process {0} is not a child of this one", _id);
    // waitpid gives 0 while the child still runs, which leaves the result empty.
    if (ended == _id)
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return _exitCode;
}

} // namespace Engine
