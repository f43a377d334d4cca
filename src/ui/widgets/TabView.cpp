/*
 * Each button's click handler carries the index of its page, so tabButtons and tabs must stay in
 * step. SetShownTab walks the buttons, showing the chosen page and disabling its button. AddTab
 * appends a pair and lays the buttons out anew, but leaves the choice of page to SetShownTab.
 */
#include "ui/widgets/TabView.h"

#include "engine/base/Errors.h"
#include "engine/ui/Text.h"
#include "utils/scene/Hierarchy.h"

namespace VantorelTools {

void TabView::Awake() {
    for (int i = 0; i < std::ssize(tabButtons); ++i)
        ShowOnClick(*tabButtons[i], i);
    SetShownTab(startTabInd);
}

void TabView::ShowOnClick(Button& button, int tabInd) {
    button.onClick().Subscribe(*this, [this, tabInd] { SetShownTab(tabInd); });
}

void TabView::SetShownTab(int tabInd) {
    if (tabs.size() < tabButtons.size())
        throw RangeError("{0} has {1} tab buttons but only {2} pages", object().name(), tabButtons.size(),
                         tabs.size());
    // An index that fits no button, such as -1, hides the page of every button and leaves all the
    // buttons pressable.
    _tabInd = tabInd;
    for (int i = 0; i < std::ssize(tabButtons); ++i) {
        tabs[i]->SetActive(i == tabInd);
        tabButtons[i]->SetInteractable(i != tabInd);
    }
}

void TabView::AddTab(const std::string& name, SceneObject& tab, const Button& tabButtonPrefab) {
    if (tabButtonPrefab.object().children().empty())
        throw RangeError("the tab button template has no child for its text");
    tab.SetName(name);
    Button& button = Instantiate(tabButtonPrefab, &object());
    // The size before the append is the index that the new page will get.
    ShowOnClick(button, static_cast<int>(tabs.size()));
    button.object().SetName(name + "TabButton");
    button.object().children().front()->RequireComponent<Text>().SetText(name);
    tabButtons.emplace_back(button);
    tabs.emplace_back(tab);
    UpdateButtonsParenting();
}

void TabView::UpdateButtonsParenting() {
    const std::size_t rows = tabButtonLines.size();
    // Rounded up, so that i / perRow stays below rows: 5 buttons in 2 rows give 3 per row, hence 3
    // and 2.
    const std::size_t perRow = rows == 0 ? 0 : (tabButtons.size() + rows - 1) / rows;
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        SceneObject& button = tabButtons[i]->object();
        SceneObject& row = rows == 0 ? object() : tabButtonLines[i / perRow]->object();
        button.SetParent(&row);
        button.SetSiblingIndex(static_cast<int>(row.children().size()));
        button.SetLocalScale(1);
        button.SetLocalRotation({});
        ZTo0(button);
    }
}

void TabView::ZTo0(SceneObject& tr) {
    tr.SetLocalPosition({Vector2(tr.localPosition()), 0});
}

void TabView::Clear() {
    // Without rows the buttons sit directly under the view, so its other children go with them.
    if (tabButtonLines.empty())
        Utils::DestroyChildren(object());
    for (const auto& line : tabButtonLines)
        Utils::DestroyChildren(line->object());
    tabButtons.clear();
    tabs.clear();
}

} // namespace VantorelTools
