/*
 * Builds the items for the shell around the game: saved progress, game speed, locations and money.
 * The builders create buttons without actions and store them in the views' fields. Items for
 * modules that this game lacks share a single builder that only leaves a note, so their names
 * still lead to a template.
 */
#include "debug_tools/items/ServiceItems.h"
#include "debug_tools/items/ShellItems.h"
#include "scenes/debug/DebugKit.h"

namespace Tarquen::DebugScreens {

namespace {

void BuildGameRoot(SceneObject& body, GameRootDebugView& item) {
    const auto row = Even(body);
    // Pink sets the button that discards progress apart from the harmless one beside it.
    item.resetButton = Command(row, "Reset progress", {}, Palette::Pink.deep);
    item.emailSaveButton = Command(row, "Mail the save");
}

void BuildGameTime(SceneObject& body, GameTimeDebugView& item) {
    const auto speeds = Even(body);
    item.xDot25 = Command(speeds, "x0.25");
    item.xDot50 = Command(speeds, "x0.5");
    item.x1 = Command(speeds, "x1");
    item.x2 = Command(speeds, "x2");
    item.x4 = Command(speeds, "x4");
    item.x8 = Command(speeds, "x8");
    item.showPause = Kit::Toggle(body, "ShowPause", "Show the play-pause button");
    // A separate note, so that the view can show it when the speeds are not available.
    item.disabledByReleaseParent = Note(body, "DisabledByRelease", "Not in release builds.");
}

void BuildLocations(SceneObject& body, LocationsDebugView& item) {
    // The pattern button is an ordinary child of the column, unlike the detached ones made with
    // Prefab, so its parent is also the place for its copies. The button for the next location
    // stays outside that column.
    item.buttonPrefab = Command(Column(body, "Locations"), "Location");
    item.nextLocationButton = Command(body, "Next location");
}

void BuildPlayerMoney(SceneObject& body, PlayerMoneyDebugView& item) {
    const auto row = Even(body);
    item.x10 = Command(row, "Money x10");
    item.div10 = Command(row, "Money / 10");
}

/// For the modules that this game does not have: a note in place of controls that would do nothing.
template <class Item>
void BuildUnused(SceneObject& body, Item&) {
    Note(body, "Unused", "Nothing to adjust in this game.");
}

} // namespace

void RegisterShellItems() {
    RegisterItem(BuildGameRoot);
    RegisterItem(BuildGameTime);
    RegisterItem(BuildLocations);
    RegisterItem(BuildPlayerMoney);
    // The item type is deduced from the function, so each line registers the same note under a
    // different class name.
    RegisterItem(BuildUnused<BonusDebugView>);
    RegisterItem(BuildUnused<PlayerLevelDebugView>);
    RegisterItem(BuildUnused<HardCurrencyDebugView>);
    RegisterItem(BuildUnused<TutorialDebugView>);
    RegisterItem(BuildUnused<RateAppAdvancedDebugView>);
    RegisterItem(BuildUnused<LocalizationDebugView>);
}

} // namespace Tarquen::DebugScreens
