/*
 * Shows the captured messages as rows, with the chosen one in a detail view, and mails them on
 * request. Each playing update binds the rows to the current entries again. A press on a row goes
 * through its callback to OnLogSelected, which remembers the entry and marks the row that shows
 * it. Mailing writes its progress and its outcome to a label.
 */
#include "debug_tools/logs/LogsDebugView.h"

#include "core/build/BuildInfo.h"
#include "engine/ports/Device.h"
#include "utils/scene/SafeSetters.h"
#include "utils/scene/ViewRecyclers.h"
#include "utils/text/StringUtils.h"

namespace VantorelTools {

void LogEntryView::Show(const LogEntryPtr& log, OnSelectedCallback onSelected) {
    _log = log;
    _onSelected = std::move(onSelected);
    Utils::SetTextSafe(message, log->logString);
    Utils::SetTextSafe(stacktrace, log->stackTrace);
    // Broader than LogsCapturer::IsError: an assert turns this mark on, yet counts against the
    // limit for ordinary messages.
    Utils::SetActiveSafe(generalErrorParent, log->type != LogType::Log && log->type != LogType::Warning);
}

void LogEntryView::SetSelected(bool selected) {
    Utils::SetActiveSafe(selectedParent, selected);
}

void LogEntryView::OnCopyPressed() {
    // Null as long as nothing has been shown here.
    if (_log)
        StringUtils::CopyToClipboard(_log->ToString());
}

void LogEntryView::OnSelected() {
    if (_onSelected)
        _onSelected(_log);
}

void LogsDebugView::Start() {
    // A blank entry replaces whatever text the detail view was authored with, and its default type
    // keeps the error mark off.
    if (selectedView)
        selectedView->Show(std::make_shared<LogEntry>(), nullptr);
    prefab->object().SetActive(false);
    Utils::SetTextSafe(buildInfo, BuildInfoManager::buildInfo());
    const DeviceFacts& device = ports().device->facts();
    std::string system = fmt::format("{0}, {1}", device.model, EnumName(device.installMode));
    // A desktop has no installer to name.
    if (!device.installerName.empty())
        system += ", " + device.installerName;
    Utils::SetTextSafe(systemInfo, system);
}

void LogsDebugView::UpdatePlaying() {
    // A copy, as showing a row may itself be logged. Entries move between rows, and the mark with them.
    const std::vector<LogEntryPtr> entries = logs().capturedLogs();
    Utils::UpdatePrefabsList(_views, entries, *prefab, itemsParent.get(),
                             [this](const LogEntryPtr& log, LogEntryView& row) {
                                 row.Show(log, [this](const LogEntryPtr& chosen) { OnLogSelected(chosen); });
                                 // `_selected` is null until a row is pressed, so no row is marked
                                 // at first.
                                 row.SetSelected(log == _selected);
                             });
}

void LogsDebugView::OnLogSelected(const LogEntryPtr& log) {
    _selected = log;
    // Moves the mark at once instead of leaving it to the next update.
    for (const Ref<LogEntryView>& row : _views)
        row->SetSelected(row->log() == log);
    if (selectedView)
        selectedView->Show(log, nullptr);
}

Task<> LogsDebugView::EmailLogs() {
    Utils::SetTextSafe(emailingStatus, "sending email...");
    const std::string error = co_await logs().EmailLogs();
    Utils::SetTextSafe(emailingStatus, error.empty() ? "email sent successfully" : error);
}

} // namespace VantorelTools
