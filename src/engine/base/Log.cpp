/*
 * Sends log messages through one shared signal. Assert, Exception and ReportUnhandled all end in
 * Write, which counts how deeply its calls nest; ReportUnhandled rethrows its pointer just to
 * learn the type of the error, so that pointer must not be null.
 */
#include "engine/base/Log.h"

#include "engine/base/Static.h"

#include <boost/core/demangle.hpp>

namespace Engine {

namespace {
Static<Signal<const std::string&, const std::string&, LogType>> messages;

// A listener that logs, or fails, in answer to every message would never let the first one end.
constexpr int MaxNesting = 2;
int nesting = 0;
} // namespace

Event<const std::string&, const std::string&, LogType>& Log::onMessage() {
    return *messages;
}

void Log::Write(LogType type, const std::string& message, const std::string& stackTrace) {
    // A message that a listener logs still goes out; one logged in answer to that is dropped.
    if (nesting == MaxNesting)
        return;
    ++nesting;
    messages->Raise(message, stackTrace, type);
    --nesting;
}

void Log::Assert(bool condition, const std::string& message) {
    if (!condition)
        Write(LogType::Assert, message);
}

void Log::Exception(const std::exception& error) {
    const std::string type = boost::core::demangle(typeid(error).name());
    // Engine::RangeError becomes RangeError. Without a colon, rfind gives npos, and adding 1 wraps
    // to 0, which keeps the whole name.
    const std::string kind = type.substr(type.rfind(':') + 1);
    Write(LogType::Exception, fmt::format("{0}: {1}", kind, error.what()));
}

void ReportUnhandled(const std::exception_ptr& error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        Log::Exception(known);
    } catch (...) {
        Log::Write(LogType::Exception, "an error of unknown kind was thrown");
    }
}

} // namespace Engine
