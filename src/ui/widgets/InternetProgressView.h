#pragma once

#include "engine/app/Time.h"
#include "engine/ui/Image.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// A spinner for network waits, which turns and fills in real time.
class InternetProgressView : public Component {
public:
    Ref<Image> pic;
    /// Of the turning, in degrees a second.
    float speed1 = 0.1f;
    /// Of the filling, in degrees a second.
    float speed2 = 0.2f;

private:
    void Update() override {
        const float seconds = Time::unscaledDeltaTime();
        SceneObject& spinner = pic->object();
        spinner.SetLocalEulerAngles(spinner.localEulerAngles() + Axis::Forward * (seconds * speed1));
        pic->SetFillAmount(Math::Repeat(pic->fillAmount() + seconds * speed2 / 360, 1));
    }

    BOOST_DESCRIBE_CLASS(InternetProgressView, (Component), (pic, speed1, speed2), (), ())
};

} // namespace VantorelTools
