#pragma once

#include "engine/base/Signal.h"

#include <boost/describe.hpp>
#include <fmt/format.h>

#include <string>

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };
BOOST_DESCRIBE_ENUM(LogType, Error, Assert, Warning, Log, Exception)

/// The engine's log. It keeps and prints nothing itself; whoever wants the messages listens.
namespace Log {

/// Raised for every message with its text, its stack trace (possibly empty) and its level.
Event<const std::string&, const std::string&, LogType>& onMessage();

void Write(LogType type, const std::string& message, const std::string& stackTrace = {});

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the message unless `condition` holds.
void Assert(bool condition, const std::string& message);

/// Logs the error's kind and message, as in "RangeError: no such lane".
void Exception(const std::exception& error);

} // namespace Log
} // namespace Engine
