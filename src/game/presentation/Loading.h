#pragma once

#include "engine/app/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/Tarquen.h"

// The parts of a loading screen.

namespace Tarquen {

/// Goes on to the second scene of the build.
class Loader : public Component {
protected:
    void Awake() override { Scene::Load(1); }

    BOOST_DESCRIBE_CLASS(Loader, (Component), (), (), ())
};

/// Fills and empties the image of its object, turning it while it empties so that the gap runs on around.
class LoadingIcon : public Component {
public:
    Ref<Image> image;
    float fillValue = 0;
    Quaternion startRotation;
    Quaternion endRotation;
    float lastFillValue = 0;

protected:
    void Awake() override { image = object().GetComponent<Image>(); }

private:
    void Update() override {
        fillValue = Math::PingPong(Time::time(), 1);
        object().SetEulerAngles({0, 0, fillValue < lastFillValue ? 360 * fillValue : 0});
        image->SetFillAmount(fillValue);
        lastFillValue = fillValue;
    }

    BOOST_DESCRIBE_CLASS(LoadingIcon, (Component),
                         (image, fillValue, startRotation, endRotation, lastFillValue), (), ())
};

} // namespace Tarquen
