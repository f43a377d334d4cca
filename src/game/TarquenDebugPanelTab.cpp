/*
 * Connects the tab's buttons and toggles to state held elsewhere: the camera choice lives in
 * GeneralViewConfig, the highlight in `playerHighlight`, and the skin set in SkinSet. Each time
 * the tab is enabled, SkinSet's active set decides which button is marked.
 */
#include "game/TarquenDebugPanelTab.h"

#include "engine/render/Camera.h"
#include "game/cameras/CameraSwitch.h"
#include "game/config/GeneralViewConfig.h"
#include "game/themes/SkinSet.h"
#include "game/views/PlayerHighlight.h"

namespace Tarquen {

void TarquenDebugPanelTab::AwakePlaying() {
    // A button's position in the list is the index of the set it raises, so reordering the buttons
    // changes what they choose.
    Utils::ForEachWithInd(skinSetButtons, [this](const Ref<Button>& button, int index) {
        OnClick(*this, button, [this, index] { SetSkinSet(index); });
    });
    AddEnumToggles<PlayerHighlightType>(
        [] { return playerHighlight.value(); },
        [](PlayerHighlightType type) { playerHighlight.SetValue(type); },
        {highlightAll, highlightParticles, highlightText, highlightUnderAura});
}

void TarquenDebugPanelTab::OnEnablePlaying() {
    DebugPanelItemView::OnEnablePlaying();
    MarkSkinSet(SkinSet::activeSet());
}

void TarquenDebugPanelTab::ChangeCameraIndex(int index) {
    CameraSwitch& cameras = *CameraSwitch::instance();
    const int count = Utils::CountSafe(cameras.Cameras);
    // The remainders below would divide by zero without a camera.
    if (count == 0)
        throw RangeError("there is no follow camera to choose");
    int& stored = GeneralViewConfig::instance()->CameraIndex;
    // Wraps at both ends: with 4 cameras, 0 and a step of -1 give (0 - 1 + 4) % 4 = 3. Adding
    // `count` keeps the sum from going negative, and a step of 0, as from Start, brings a stored
    // index back into range.
    stored = (stored % count + std::clamp(index, -1, 1) + count) % count;
    cameraIndex->SetText(std::to_string(stored));
    cameras.CameraActivation(stored);
}

void TarquenDebugPanelTab::SetBackgroundColor(int index) {
    Ref(Camera::main())->backgroundColor = Utils::At(bgColors, index)->color;
}

void TarquenDebugPanelTab::SetSkinSet(int index) {
    SkinSet::SkinSetChanged().Raise(index);
    MarkSkinSet(index);
}

void TarquenDebugPanelTab::MarkSkinSet(int index) {
    Utils::ForEachWithInd(skinSetButtons, [index](const Ref<Button>& button, int position) {
        SetButtonSelected(*button, position == index);
    });
}

void TarquenDebugPanelTab::SetButtonSelected(Button& button, bool selected) {
    constexpr Color Green{0, 1, 0};
    button.object().RequireComponent<Image>().color = selected ? Green : Color();
}

} // namespace Tarquen
