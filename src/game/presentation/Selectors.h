#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Tarquen.h"

// Components that show one object out of several.

namespace Tarquen {

/// Shows one camera and eases `cameraParent` towards that camera's anchor, or towards a cinematic one.
class CameraSelector : public Component {
public:
    std::vector<Ref<SceneObject>> cameras;
    /// The anchors, in the order of `cameras`.
    std::vector<Ref<SceneObject>> transforms;
    Ref<SceneObject> cameraParent;
    Ref<SceneObject> cinematicTransform;
    Ref<SceneObject> targetTransform;
    bool cinematic = false;
    int lastCameraIndex = -1;

    int Count() const { return static_cast<int>(cameras.size()); }

    virtual int activeIndex() const { return 0; }
    virtual void StartCinematic();
    virtual void SetActiveCamera(int index);

protected:
    void Start() override { SetActiveCamera(activeIndex()); }
    void Update() override;

    BOOST_DESCRIBE_CLASS(CameraSelector, (Component),
                         (cameras, transforms, cameraParent, cinematicTransform, targetTransform, cinematic,
                          lastCameraIndex),
                         (), ())
};

class ObjectSelector : public Component {
public:
    /// Wraps around the list; a negative one is drawn at random.
    int index = -1;
    std::vector<Ref<SceneObject>> objects;

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(ObjectSelector, (Component), (index, objects), (), ())
};

enum class SmallFoodType { Random, Burger, Chicken, Hotdog, Soda };
BOOST_DESCRIBE_ENUM(SmallFoodType, Random, Burger, Chicken, Hotdog, Soda)

class FoodAppearance : public Component {
public:
    /// In the order of the types, from the burger on.
    std::vector<Ref<SceneObject>> objects;
    SmallFoodType type = SmallFoodType::Random;

    void UpdateAppearance();
    void SetSappearance(SmallFoodType newType);

protected:
    void Awake() override { UpdateAppearance(); }

    BOOST_DESCRIBE_CLASS(FoodAppearance, (Component), (objects, type), (), ())
};

} // namespace Tarquen
