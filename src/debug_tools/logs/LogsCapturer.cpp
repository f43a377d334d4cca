/*
 * Gathers log messages as they arrive and turns them into one text for mail or the clipboard.
 * Awake subscribes to the log; each message of a captured type is appended to the list, which is
 * then trimmed for that message's kind alone. Both exports are built from the same report.
 */
#include "debug_tools/logs/LogsCapturer.h"

#include "services/mail/EmailToDevs.h"
#include "utils/text/StringUtils.h"

namespace VantorelTools {

std::string LogEntry::ToString() const {
    return fmt::format("{0}:{1}\n{2}", EnumName(type), logString, stackTrace);
}

void LogsCapturer::Awake() {
    BehaviourSingleton::Awake();
    Log::onMessage().Subscribe(*this, &LogsCapturer::OnLogReceived);
}

void LogsCapturer::OnLogReceived(const std::string& logString, const std::string& stackTrace, LogType type) {
    if (std::ranges::count(capturedTypes, type) == 0)
        return;
    _capturedLogs.push_back(std::make_shared<LogEntry>(LogEntry{logString, stackTrace, type}));
    ClampLogsCount(type);
}

void LogsCapturer::ClampLogsCount(LogType lastLogType) {
    const bool errors = IsError(lastLogType);
    const auto ofKind = [errors](const LogEntryPtr& entry) { return IsError(entry->type) == errors; };
    const int bound = std::max(errors ? lastErrorsCount : lastLogsCount, 0);
    // With the default 20 and 40 this gives 20: a 41st ordinary message drops the one at index 20,
    // which leaves the first 20 and the newest 20. With 10 and 10 for errors it gives 5. At no
    // more than half the bound, the index stays below the count inside the loop.
    const int earliest = std::clamp(errors ? firstErrorsCount : firstLogsCount, 0, bound / 2);
    while (std::ranges::count_if(_capturedLogs, ofKind) > bound) {
        // Built anew each round, since an erase invalidates the iterators that the view holds.
        auto kind = _capturedLogs | std::views::filter(ofKind);
        _capturedLogs.erase(std::ranges::next(kind.begin(), earliest).base());
    }
}

LogsCapturer::Report LogsCapturer::GetAllLogsString() const {
    Report report{.title = fmt::format("{0} Logs", _capturedLogs.size())};
    for (const LogEntryPtr& entry : _capturedLogs)
        report.body += entry->ToString() + "\n\n";
    return report;
}

Task<std::string> LogsCapturer::EmailLogs() const {
    const Report report = GetAllLogsString();
    return EmailToDevs::Send(report.title, report.body);
}

void LogsCapturer::CopyAllLogs() const {
    const Report report = GetAllLogsString();
    StringUtils::CopyToClipboard(EmailToDevs::GetEmailTitle(report.title) + "\n" + report.body);
}

} // namespace VantorelTools
