#pragma once

#include <optional>

namespace Engine {

/// Another program that the operating system is running for us.
class IProcess {
public:
    virtual ~IProcess() = default;

    /// Nothing while it runs.
    virtual std::optional<int> exitCode() = 0;
};

} // namespace Engine
