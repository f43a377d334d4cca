#pragma once

#include "debug_tools/panel/DebugPanelItemView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// The game's own debug tab: theme set, follow camera, background colour and the player's highlight.
class TarquenDebugPanelTab : public DebugPanelItemView {
public:
    /// Their colours are the backgrounds on offer.
    std::vector<Ref<Image>> bgColors;
    Ref<Text> cameraIndex;
    /// One for each theme set.
    std::vector<Ref<Button>> skinSetButtons;
    Ref<Toggle> highlightAll;
    Ref<Toggle> highlightParticles;
    Ref<Toggle> highlightText;
    Ref<Toggle> highlightUnderAura;

    Place whereToShow() const override { return {"Tarquen", "Tarquen"}; }

    /// Moves to the previous camera, or to the next, by the sign of `index`.
    void ChangeCameraIndex(int index);
    void SetBackgroundColor(int index);
    void SetSkinSet(int index);

    static void SetButtonSelected(Button& button, bool selected);

private:
    void AwakePlaying() override;
    void OnEnablePlaying() override;
    void Start() override { ChangeCameraIndex(0); }
    void MarkSkinSet(int index);

    BOOST_DESCRIBE_CLASS(TarquenDebugPanelTab, (DebugPanelItemView),
                         (bgColors, cameraIndex, skinSetButtons, highlightAll, highlightParticles,
                          highlightText, highlightUnderAura),
                         (), ())
};

} // namespace Tarquen
