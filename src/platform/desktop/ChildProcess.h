#pragma once

#include "engine/ports/Process.h"

#include <sys/types.h>

namespace Engine {

/// A child of this process. One that a signal ended has the exit code 128 plus the signal's number.
class ChildProcess final : public IProcess {
public:
    explicit ChildProcess(pid_t id) : _id(id) {}

    std::optional<int> exitCode() override;

private:
    pid_t _id;
    std::optional<int> _exitCode;
};

} // namespace Engine
