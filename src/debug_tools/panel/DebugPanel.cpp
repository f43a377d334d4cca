/*
 * Runs the debug overlay: it builds the tabs once, watches for the opening gesture, and ties
 * visibility to the game's pause and the access code. Awake sets the first visibility and then
 * groups the item templates into pages. From then on the gesture, the buttons and the code prompt
 * all go through SetShown, which keeps the menu object, the pause and the closing time in step.
 */
#include "debug_tools/panel/DebugPanel.h"

#include "core/build/BuildMode.h"
#include "core/time/GameTime.h"
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/base/Log.h"
#include "utils/scene/ViewRecyclers.h"

namespace VantorelTools {

namespace {

constexpr int CornerPercent = 15;

struct Tab {
    std::string name;
    DebugPanelTabView::Prefabs prefabs;
};

// The y axis points up, so the top is at large y: on a 1000 by 2000 screen the corner is x below
// 150 and y above 1700.
bool InCorner(Vector2 point) {
    const Vector2 screen = Screen::size();
    return point.x * 100 < CornerPercent * screen.x && point.y * 100 > (100 - CornerPercent) * screen.y;
}

/// The game's own tabs first, then the shell's, then the framework's.
std::vector<Tab> CollectTabs(const DebugPanelSettings& settings) {
    std::vector<Tab> tabs;
    for (const Ref<DebugPanelItemView>& prefab : settings.itemViews) {
        if (!prefab)
            continue;
        const auto [name, module] = prefab->whereToShow();
        if (!module.empty() && std::ranges::count(settings.disabledModules, module) > 0)
            continue;
        // Items that name the same tab share one entry, made when the first of them is met. No
        // entry is left without a template, which the minimum taken below relies on.
        const auto existing = std::ranges::find(tabs, name, &Tab::name);
        (existing == tabs.end() ? tabs.emplace_back(Tab{name}) : *existing).prefabs.push_back(prefab);
        prefab->OnDebugPanelAwake();
    }
    // The lowest priority in a tab decides, negated: tabs at 0, -0.5 and -1 get the keys 0, 0.5
    // and 1. A single item at -1 is enough to move a tab of zeros to the end.
    Utils::SortBy(tabs, [](const Tab& tab) {
        return -std::ranges::min(tab.prefabs, {}, &DebugPanelItemView::sortPriority)->sortPriority();
    });
    return tabs;
}

} // namespace

void DebugPanel::Awake() {
    BehaviourHasInstance::Awake();
    SetShown(startsShown());
    if (closeButton)
        closeButton->onClick().Subscribe(*this, &DebugPanel::OnClosePressed);
    InitTabs();
}

void DebugPanel::InitTabs() {
    const std::vector<Tab> tabs = CollectTabs(settings());

    // Under an inactive parent no page is enabled, and so none builds its items.
    tabsParent->SetActive(false);
    Utils::UpdatePrefabsList(_shownTabs, tabs, *tabPrefab, tabsParent.get(),
                             [](const Tab& tab, DebugPanelTabView& page) { page.SetItems(tab.prefabs); });
    // Switched off one by one before the parent comes back, or its return would enable every page
    // and build them all.
    for (const Ref<DebugPanelTabView>& page : _shownTabs)
        page->object().SetActive(false);
    tabsParent->SetActive(true);

    // Pages and tabs run in parallel, so one index serves both.
    for (std::size_t i = 0; i < tabs.size(); ++i)
        tabView->AddTab(tabs[i].name, _shownTabs[i]->object(), *tabButtonPrefab);
    tabView->SetShownTab(tabView->startTabInd);
}

void DebugPanel::UpdateOpening() {
    if (!Input::mouseReleased() || !InCorner(Input::mousePosition()))
        return;
    const double now = Time::preciseRealtime();
    _pressTimes.push_back(now);
    // Keeps the latest releases only. With 3 presses in 2 seconds, releases at 10, 11 and 12.5 do
    // not toggle, but one more at 12.9 does, as 10 drops out and 11 is later than 10.9. Releases
    // outside the corner neither count nor reset the count.
    while (std::ssize(_pressTimes) > presses())
        _pressTimes.erase(_pressTimes.begin());
    if (std::ssize(_pressTimes) == presses() && now - pressesDuration() < _pressTimes.front()) {
        // Without this the very next release could toggle the panel back.
        _pressTimes.clear();
        SetShown(!shown());
    }
}

void DebugPanel::SetShown(bool shown) {
    // Read before SetActive below changes the answer.
    const bool wasShown = this->shown();
    // Opened to the built-in code, it would be open to anyone who reads the sources.
    if (shown && !wasShown && asksForCode() && !PasswordView::password())
        return ReportMissingCode();
    debugMenuParent->SetActive(shown);
    if (!shown) {
        UnPause();
        _lastClosingTime = Time::preciseRealtime();
        return;
    }
    // Shown twice, it would take its own pause for somebody else's and never end it.
    if (!wasShown || !_pausedWhenOpened)
        Pause();
    if (asksForCode())
        passwordView->Show([this](bool correct) { OnPasswordEntered(correct); });
}

bool DebugPanel::asksForCode() const {
    // One correct entry is enough for as long as this panel object lives.
    return !BuildMode::develop() && settings().passwordIfNotDevelop && !_passwordPassed;
}

void DebugPanel::ReportMissingCode() {
    // Reported once, however often the gesture is repeated.
    if (!std::exchange(_missingCodeReported, true))
        Log::Error("{0} gives no password that fits, so the debug panel stays shut",
                   settings().AssetFile().value());
}

bool DebugPanel::shownRecently() const {
    // Awake also sets the closing time when the panel starts hidden, so this holds for the first
    // moment after that too.
    return shown() || Time::preciseRealtime() - _lastClosingTime < SmallTime;
}

void DebugPanel::OnPasswordEntered(bool passwordCorrect) {
    // The panel is already visible behind the prompt, so a correct code has nothing more to open.
    if (passwordCorrect)
        _passwordPassed = true;
    else
        SetShown(false);
}

void DebugPanel::Pause() {
    // Time that is already paused, or in a soft change, is left alone, and the false flag makes
    // UnPause leave it alone as well.
    _pausedWhenOpened = !GameTime::IsChangingSoft() && !GameTime::paused();
    if (_pausedWhenOpened)
        GameTime::Pause();
}

void DebugPanel::UnPause() {
    if (_pausedWhenOpened && !GameTime::IsChangingSoft() && GameTime::paused())
        GameTime::Unpause();
}

void DebugPanel::OnApplicationQuit() {
    // Quitting does not pass through SetShown, so the pause of an open panel is ended here.
    if (shown())
        UnPause();
}

} // namespace VantorelTools
