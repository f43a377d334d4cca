#pragma once

#include "ECSGame/skins/views/ScrollArrowsView.h"
#include "ECSGame/skins/views/SkinsTabViews.h"
#include "ui/windows/Window.h"

namespace VantorelTools {

/// Where skins are put on and bought. It could page through several kinds, but offers only those for money.
class SkinsWindow : public Window {
public:
    Ref<Text> header;
    Ref<MoneySkinTabView> moneyTab;

    /// These may be unset.
    Ref<Text> hint;
    Ref<ScrollRect> scrollRect;
    Ref<ScrollArrowsView> scroll;
    Ref<ProgressSkinTabView> progressTab;

    static void Show() { Window::Show<SkinsWindow>(); }

    int activeTabIndex() const { return _activeTabIndex; }
    Ref<SkinsTabView> activeTab() const;

    virtual void UpdateView();
    void OnClosePressed() override;

protected:
    void Awake() override;
    void OnEnable() override { UpdateView(); }

private:
    std::vector<Ref<SkinsTabView>> _tabs;
    int _activeTabIndex = 0;

    BOOST_DESCRIBE_CLASS(SkinsWindow, (Window), (header, hint, scrollRect, scroll, moneyTab, progressTab), (),
                         ())
};

} // namespace VantorelTools
