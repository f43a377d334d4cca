/*
 * Connects the share form and the simulated network delay to their services.
 */
#include "debug_tools/items/ServiceItems.h"

#include "core/settings/KVZSettings.h"
#include "debug_tools/panel/ParseNumber.h"
#include "services/share/ShareManager.h"

namespace VantorelTools {

void ShareDebugView::AwakePlaying() {
    OnClick(*this, shareButton, [this] {
        // The texts are read at the click, not at setup. The result callback captures nothing of
        // the page, so it may arrive after the page is gone.
        ShareManager::Share(sharedTextInput->text(), sharedTitleInput->text(), [](bool result) {
            Log::Info("'share' called from debug panel, result = {0}", result ? "True" : "False");
        });
    });
}

void InternetDebugView::AwakePlaying() {
    const auto delayText = [] { return fmt::to_string(KVZSettings::instance().simulatedInternetDelay); };
    AddInput(*input, delayText, [this](const std::string&) { OnChanged(); });
}

void InternetDebugView::OnChanged() {
    // A text that gives no number leaves the delay as it was.
    if (const std::optional<float> delay = TypedNumber<float>(input->text()))
        KVZSettings::instance().simulatedInternetDelay = *delay;
}

} // namespace VantorelTools
