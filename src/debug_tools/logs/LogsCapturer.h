#pragma once

#include "core/scene/BehaviourSingleton.h"
#include "engine/async/Task.h"
#include "engine/base/Log.h"

namespace VantorelTools {

struct LogEntry {
    std::string logString;
    std::string stackTrace;
    LogType type = LogType::Log;

    std::string ToString() const;
};

/// Entries are told apart by identity, since many may read the same.
using LogEntryPtr = std::shared_ptr<const LogEntry>;

/// Keeps a bounded list of the log's messages in memory, for a tester to read, copy or mail.
class LogsCapturer : public BehaviourSingleton<LogsCapturer> {
public:
    struct Report {
        std::string title;
        std::string body;
    };

    std::vector<LogType> capturedTypes{LogType::Error, LogType::Exception, LogType::Assert, LogType::Log};
    /// Each kind holds at most its `last` count. Of those, its `first` count, but no more than half, stay
    /// the earliest of the run; the others are the newest.
    int firstLogsCount = 20;
    int lastLogsCount = 40;
    int firstErrorsCount = 10;
    int lastErrorsCount = 10;

    static bool IsError(LogType type) { return type == LogType::Error || type == LogType::Exception; }

    /// Oldest first.
    const std::vector<LogEntryPtr>& capturedLogs() const { return _capturedLogs; }

    Report GetAllLogsString() const;
    /// Gives an empty text, or else why the mail failed.
    Task<std::string> EmailLogs() const;
    void CopyAllLogs() const;
    void ClearLogs() { _capturedLogs.clear(); }

private:
    void Awake() override;
    void OnLogReceived(const std::string& logString, const std::string& stackTrace, LogType type);
    void ClampLogsCount(LogType lastLogType);

    std::vector<LogEntryPtr> _capturedLogs;

    BOOST_DESCRIBE_CLASS(LogsCapturer, (BehaviourSingleton<LogsCapturer>),
                         (capturedTypes, firstLogsCount, lastLogsCount, firstErrorsCount, lastErrorsCount),
                         (), ())
};

} // namespace VantorelTools
