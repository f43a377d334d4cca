/*
 * Derives the active tab from the horizontal scroll position, then sets the texts and refreshes
 * the listed tabs. Scrolling, enabling the window and activating a skin all come through
 * UpdateView.
 */
#include "ECSGame/skins/views/SkinsWindow.h"

#include "ECSGame/levels/MainMenuWindow.h"
#include "utils/Collections.h"
#include "utils/math/Numbers.h"

namespace VantorelTools {

Ref<SkinsTabView> SkinsWindow::activeTab() const {
    return Utils::GetElementSafe(_tabs, _activeTabIndex);
}

void SkinsWindow::Awake() {
    // The tab for progress skins is left out and switched off, so the active index stays 0.
    _tabs = {moneyTab};
    Utils::SetActiveSafe(moneyTab, true);
    Utils::SetActiveSafe(progressTab, false);
    if (scroll)
        scroll->SetEnabled(false);
    if (scrollRect)
        scrollRect->onValueChanged().Subscribe(*this, [this](Vector2) { UpdateView(); });
}

void SkinsWindow::UpdateView() {
    const int count = Utils::CountSafe(_tabs);
    const double position = scrollRect ? scrollRect->normalizedPosition().x : 0;
    // With 3 tabs, position 0.4 gives 1.2 and so tab 1, while position 1 gives 3 and is cut to 2.
    _activeTabIndex = std::max(std::min(Utils::RoundToInt(position * count), count - 1), 0);

    const Ref<SkinsTabView> tab = activeTab();
    Utils::SetTextSafe(header, tab ? tab->TabName() : "");
    Utils::SetTextSafe(hint, tab ? tab->TabHint() : "");
    for (int i = 0; i < count; ++i)
        _tabs[i]->SetActiveTab(i == _activeTabIndex);
}

void SkinsWindow::OnClosePressed() {
    SetShown(false);
    MainMenuWindow::Show();
}

} // namespace VantorelTools
