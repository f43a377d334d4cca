#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// Three bars that glide after the racers, each with the icon of its racer's skin.
class LevelProgressSlider : public Component {
public:
    /// Left as they are authored.
    Ref<Text> startLengthText;
    Ref<Text> finishLengthText;
    Ref<Text> currentLengthText;

    Ref<Image> playerImage;
    Ref<Image> npc1Image;
    Ref<Image> npc2Image;
    Ref<Slider> playerSlider;
    Ref<Slider> npc1Slider;
    Ref<Slider> npc2Slider;

private:
    void Update() override;

    BOOST_DESCRIBE_CLASS(LevelProgressSlider, (Component),
                         (startLengthText, finishLengthText, currentLengthText, playerImage, npc1Image,
                          npc2Image, playerSlider, npc1Slider, npc2Slider),
                         (), ())
};

} // namespace Tarquen
