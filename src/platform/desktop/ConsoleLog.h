#pragma once

namespace Engine {

/// From now until the Application ends, prints the log: plain messages to standard output, the rest to
/// standard error.
void PrintLogToConsole();

} // namespace Engine
