/*
 * Subscribes a printer to the log; plain messages are flushed at once, since standard output is
 * buffered when it goes to a pipe or file.
 */
#include "platform/desktop/ConsoleLog.h"

#include "engine/base/Log.h"

#include <cstdio>

namespace Engine {

void PrintLogToConsole() {
    Log::onMessage().Subscribe([](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Log) {
            std::printf("%s\n", message.c_str());
            std::fflush(stdout);
        } else {
            std::fprintf(stderr, "%s: %s\n", boost::describe::enum_to_string(type, ""), message.c_str());
        }
    });
}

} // namespace Engine
