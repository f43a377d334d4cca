#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Shows one page of several, chosen by buttons. The shown page's button cannot be pressed.
class TabView : public Component {
public:
    /// The rows that share the buttons; without any, the buttons become children of the view.
    std::vector<Ref<HorizontalLayoutGroup>> tabButtonLines;
    std::vector<Ref<Button>> tabButtons;
    std::vector<Ref<SceneObject>> tabs;
    int startTabInd = 0;

    int tabInd() const { return _tabInd; }

    /// Fewer pages than buttons is a RangeError.
    void SetShownTab(int tabInd);

    /// The button template's first child must carry a text.
    void AddTab(const std::string& name, SceneObject& tab, const Button& tabButtonPrefab);

    /// Destroys the buttons and forgets the pages.
    void Clear();

    void UpdateButtonsParenting();
    static void ZTo0(SceneObject& tr);

private:
    void Awake() override;
    void ShowOnClick(Button& button, int tabInd);

    int _tabInd = 0;

    BOOST_DESCRIBE_CLASS(TabView, (Component), (tabButtonLines, tabButtons, tabs, startTabInd), (), ())
};

} // namespace VantorelTools
