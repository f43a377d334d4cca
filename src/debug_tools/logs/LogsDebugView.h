/*
 * Declares the log tab and the view that serves it both as list row and as detail view. The tab
 * reads from the LogsCapturer singleton, which it brings into being when the panel is created, so
 * messages are gathered before the tab is first opened. Views and tab share ownership of their
 * entries, so a chosen one stays readable after the capturer drops it.
 */
#pragma once

#include "debug_tools/logs/LogsCapturer.h"
#include "debug_tools/panel/DebugPanelItemView.h"
#include "engine/ui/Text.h"

namespace VantorelTools {

/// A row of the list, or the detail view. Any of its parts may be left unset.
class LogEntryView : public Component {
public:
    using OnSelectedCallback = std::function<void(const LogEntryPtr&)>;

    Ref<Text> message;
    Ref<Text> stacktrace;
    Ref<SceneObject> generalErrorParent;
    Ref<SceneObject> selectedParent;

    // Null until the first Show.
    const LogEntryPtr& log() const { return _log; }

    void Show(const LogEntryPtr& log, OnSelectedCallback onSelected);
    void SetSelected(bool selected);

    void OnCopyPressed();
    void OnSelected();

private:
    void Awake() override { SetSelected(false); }

    LogEntryPtr _log;
    // Empty in the detail view, where OnSelected then does nothing.
    OnSelectedCallback _onSelected;

    BOOST_DESCRIBE_CLASS(LogEntryView, (Component), (message, stacktrace, generalErrorParent, selectedParent),
                         (), ())
};

/// The Logs tab. The detail view and the labels may be left unset.
class LogsDebugView : public KVZModuleDebugPanel {
public:
    Ref<LogEntryView> prefab;
    Ref<SceneObject> itemsParent;
    Ref<LogEntryView> selectedView;
    Ref<Text> buildInfo;
    Ref<Text> systemInfo;
    Ref<Text> emailingStatus;

    static LogsCapturer& logs() { return LogsCapturer::instance(); }

    std::string tab() const override { return "Logs"; }
    std::string module() const override { return "DEBUG_LOGS"; }
    // Needed because the base gives a whole page only to an item without a module name.
    bool wholeTab() const override { return true; }
    void OnDebugPanelAwake() override { LogsCapturer::EnsureExists(); }

    void OnLogSelected(const LogEntryPtr& log);
    Task<> EmailLogs();
    void CopyAllLogs() { logs().CopyAllLogs(); }
    void ClearLogs() { logs().ClearLogs(); }

private:
    void Start() override;
    void UpdatePlaying() override;

    std::vector<Ref<LogEntryView>> _views;
    // Kept through ClearLogs: the detail view goes on showing it, though no row matches it any
    // more.
    LogEntryPtr _selected;

    BOOST_DESCRIBE_CLASS(LogsDebugView, (KVZModuleDebugPanel),
                         (prefab, itemsParent, selectedView, buildInfo, systemInfo, emailingStatus), (), ())
};

} // namespace VantorelTools
