/*
 * Shows the player the news of each data version passed, one window content at a time.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/migration/NewVersionWindow.h"

#include "ECSGame/ECS_SAVE_MIGRATION/migration/MigrationSettings.h"
#include "utils/scene/SafeSetters.h"

namespace VantorelTools {

MigrationSettings& NewVersionWindow::settings() {
    return MigrationSettings::instance();
}

NewVersionWindow& NewVersionWindow::instance() {
    return static_cast<NewVersionWindow&>(
        Require(TypeOf<NewVersionWindow>(), settings().newVersionWindow.prefab.get(), true));
}

// Skips versions without a text. For Show(3, 6) with no text for 4, version 5 is shown by
// ShowFromTo(4, 6), and closing it calls Show(5, 6) to look at 6.
void NewVersionWindow::Show(int versionFrom, int versionTo) {
    NewVersionWindow& window = instance();
    for (int from = versionFrom; from < versionTo; ++from) {
        if (const auto* entry = settings().Get(from + 1); entry && !entry->whatsNew.empty())
            return window.ShowFromTo(from, versionTo);
    }
    window.SetShown(false);
}

void NewVersionWindow::ShowFromTo(int versionFrom, int versionTo) {
    const auto* entry = settings().Get(versionFrom + 1);
    if (!entry)
        throw KeyError("the migration settings do not list data version {0}", versionFrom + 1);
    SetShown(true);
    // Kept for OnClosePressed, which goes on from the version after this one.
    _versionFrom = versionFrom;
    _versionTo = versionTo;
    Utils::SetTextSafe(title, "NEW VERSION " + entry->shownVersion);
    Utils::SetTextSafe(whatsNew, entry->whatsNew);
}

} // namespace VantorelTools
