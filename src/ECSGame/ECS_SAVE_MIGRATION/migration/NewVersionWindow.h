#pragma once

#include "engine/ui/Text.h"
#include "ui/windows/Window.h"

namespace VantorelTools {

class MigrationSettings;

/// Tells what is new, one data version after the other. Either text may be unset.
class NewVersionWindow : public Window {
public:
    Ref<Text> title;
    Ref<Text> whatsNew;

    static MigrationSettings& settings();

    /// Made from its template on first use.
    static NewVersionWindow& instance();

    /// Shows the first version after `versionFrom` that has a text, or hides when none is left.
    static void Show(int versionFrom, int versionTo);

    /// Shows the version after `versionFrom`.
    void ShowFromTo(int versionFrom, int versionTo);

    void OnClosePressed() override { Show(_versionFrom + 1, _versionTo); }

private:
    int _versionFrom = 0;
    int _versionTo = 0;

    BOOST_DESCRIBE_CLASS(NewVersionWindow, (Window), (title, whatsNew), (), ())
};

struct WhatsNewPrefab : WindowPrefabSettings<NewVersionWindow> {
    std::string title() const { return "What's new window"; }
    std::string defaultPath() const { return "ECS_SAVE_MIGRATION/NewVersionWindow"; }

    BOOST_DESCRIBE_CLASS(WhatsNewPrefab, (WindowPrefabSettings<NewVersionWindow>), (), (), ())
};

} // namespace VantorelTools
