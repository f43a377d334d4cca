/*
 * Builds the skins window: a preview of the racer above a dialog card that holds the slots and the
 * unlock button. BuildSkinsWindow makes the frame and the preview, then hands the card's body to
 * BuildShop, which fills in the tab and gets its slot from BuildSlot. The parts are joined by
 * assigning them to fields of the window, the tab and the slot view, so a part that is rebuilt
 * must be assigned again.
 */
#include "game/windows/TarquenSkinsWindow.h"
#include "scenes/screens/Screens.h"
#include "scenes/world/SkinPreview.h"

namespace Tarquen::Screens {

using namespace Kit::Anchor;

namespace {

constexpr float SlotRadius = 22;

// Icon, owned slab and locked cover are siblings under the slot, so switching one parent off
// leaves the icon in place.
SkinItemView& BuildSlot(SceneObject& grid) {
    const auto slot = Kit::Group(grid, "Slot").With<TarquenMoneySkinItemView>();
    Kit::Rounded(slot, "Well", Palette::Well, SlotRadius);

    const auto owned = Kit::Group(slot, "Unlocked").With<Button>();
    Kit::Slab(owned, {Palette::White, Palette::Muted, Palette::Slate.base}, SlotRadius, 5);
    slot->unlockedParent = owned;
    slot->activateButton = owned;
    slot->ico = Kit::Icon(slot, "Icon", "circle", 78).At(Center, {0, 2});

    const auto locked = Kit::Rounded(slot, "Locked", Palette::Card.deep.WithAlpha(0.45f), SlotRadius);
    Kit::Icon(locked, "Lock", "icon-lock", 26, Palette::Muted).Pin(BottomRight, {-8, 9});
    slot->lockedParent = locked;

    // The outline lies 5 outside the slot, hence its corner radius of 22 + 6 = 28, larger than the
    // slot's own.
    const auto selection = Kit::Outline(slot, "Selected", Palette::Go.light, SlotRadius + 6).Inset(-5);
    const auto badge = Kit::Icon(selection, "Badge", "circle", 34, Palette::Go.base).At(TopRight, {-10, -10});
    badge->edgeColor = Palette::Go.deep;
    badge->SetShadow(2);
    Kit::Icon(badge, "Check", "icon-check", 20);
    Kit::PopsIn(selection, 1.2f);
    slot->selectionParent = selection;
    return *slot;
}

void BuildShop(TarquenSkinsWindow& window, SceneObject& card) {
    const auto tab = Kit::Column(card, "MoneyTab", {.spacing = 44}).With<MoneySkinTabView>();
    const auto grid = Kit::Grid(tab, "Slots", 3, {126, 100}, 13);
    tab->slotsParent = grid;
    // The prefab is itself a child of the grid, not a detached template.
    tab->slotPrefab = BuildSlot(grid);

    // The hint goes with the button, so that it is gone once there is nothing left to unlock.
    const auto unlock = Kit::Button(tab, "Unlock", {"Unlock", "icon-dice", Palette::Go, {340, 72}});
    SceneObject& content = Kit::ContentOf(unlock);
    Kit::Icon(content, "Coin", "coin", 40);
    tab->unlockButton = unlock;
    tab->unlockPriceText = Kit::Heading(content, "Price", "", 34, Palette::Go.deep);
    window.hint = Kit::Label(unlock, "Hint", "", {.size = 21}).Size(380, 26).At(Top, {0, 20});
    window.moneyTab = tab;
}

} // namespace

void BuildSkinsWindow(SceneObject& windows) {
    const auto window = NewWindow<TarquenSkinsWindow>(windows, "SkinsWindow");
    const auto stage = Stage(window);
    const auto preview = Kit::Group(stage, "Preview").Size(360, 310).At(Center, {0, 290});
    Kit::Sunburst(preview, 560, Palette::Violet.light.WithAlpha(0.45f));
    window->previewCamera = BuildSkinPreview(preview);

    const Kit::DialogFrame frame = Kit::Dialog(stage, "");
    // With the pivot at the top, the card's upper edge stays 90 above the centre and a taller card
    // grows downwards. The preview, 310 high around 290, ends at 290 - 155 = 135, which leaves a
    // gap of 45.
    frame.body.At(Center, {0, 90}).rect().SetPivot(Top);
    frame.AddClose()->actions.emplace_back(*window, &Window::OnClosePressed);
    window->header = frame.title;
    BuildShop(*window, frame.body);
}

} // namespace Tarquen::Screens
