/*
 * Builds the log page: build and system details on top, the list of entries, the selected entry in
 * full, and buttons that act on the whole log. The list starts empty and gets a row template. One
 * view class serves both the rows and the detail card, and the two fill different fields of it.
 */
#include "debug_tools/logs/LogsDebugView.h"
#include "scenes/debug/DebugKit.h"

namespace Tarquen::DebugScreens {

namespace {

// Shared by the rows and the detail, so that a message looks the same in both.
const LabelLook Entry{.size = 18, .alignment = Anchor::TopLeft};

Node<LogEntryView> RowPrefab() {
    const auto row = AsCard(Prefab("LogEntry")).With<LogEntryView>();
    // The button sits on the row itself, so a press anywhere on the card selects the entry.
    row.With<Engine::Button>()->actions = {{*row, &LogEntryView::OnSelected}};
    // The error tint and the selection outline are separate objects, so an entry can show both at
    // once. They come before the message, which is therefore drawn over them.
    row->generalErrorParent = Rounded(row, "Error", Palette::Pink.base.WithAlpha(0.35f), 12).Free();
    row->selectedParent = Outline(row, "Selected", Palette::Gold.light, 12).Free();
    row->message = Label(row, "Message", "", Entry);
    return row;
}

Node<LogEntryView> BuildDetail(SceneObject& body) {
    const auto detail = Card(body, "Detail").Height(170).With<LogEntryView>();
    const auto header = Captioned(detail, "Selected entry");
    Command(header, "Copy", {{*detail, &LogEntryView::OnCopyPressed}}).Width(100).Height(36);
    // A stack trace can be far longer than the card's fixed height, so message and trace scroll
    // together.
    const auto text = ScrollList(detail, "Text");
    detail->message = Label(text, "Message", "", Entry);
    detail->stacktrace = Note(text, "StackTrace");
    return detail;
}

void BuildLogsTab(SceneObject& body, LogsDebugView& tab) {
    tab.buildInfo = Note(body, "BuildInfo");
    tab.systemInfo = Note(body, "SystemInfo");
    tab.itemsParent = ScrollList(body, "Entries", {.spacing = 4, .alignment = Anchor::Top});
    tab.prefab = RowPrefab();
    tab.selectedView = BuildDetail(body);
    tab.emailingStatus = Note(body, "EmailingStatus");

    const auto buttons = Even(body);
    Command(buttons, "Mail all", {{tab, &LogsDebugView::EmailLogs}});
    Command(buttons, "Copy all", {{tab, &LogsDebugView::CopyAllLogs}});
    Command(buttons, "Clear", {{tab, &LogsDebugView::ClearLogs}});
}

} // namespace

void RegisterLogsTab() {
    RegisterItem(BuildLogsTab);
}

} // namespace Tarquen::DebugScreens
