/*
 * Shows one object of a list and hides the rest, for cameras, plain objects and food. The
 * selectors choose an index and leave the switching to ShowOnly; the camera selector also keeps a
 * target that Update eases the camera parent towards.
 */
#include "game/presentation/Selectors.h"

#include "engine/app/Time.h"
#include "utils/RandomUtils.h"

namespace Tarquen {

namespace {

// An index outside the list, such as -1, hides every object.
void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int shown) {
    for (int index = 0; index < std::ssize(objects); ++index)
        objects[index]->SetActive(index == shown);
}

} // namespace

void CameraSelector::StartCinematic() {
    cinematic = true;
    targetTransform = cinematicTransform;
}

void CameraSelector::SetActiveCamera(int index) {
    ShowOnly(cameras, index);
    ShowOnly(transforms, index);
    // An index without an anchor leaves the previous target in place.
    if (Utils::IndIsValid(transforms, index))
        targetTransform = transforms[index];
}

void CameraSelector::Update() {
    if (!targetTransform)
        return;
    // At 0.02 s a frame the position factor is 0.1, or 0.3 in cinematic mode.
    const float moving = Time::deltaTime() * (cinematic ? 15.0f : 5.0f);
    const float turning = Math::Clamp01(Time::deltaTime() * (cinematic ? 10.0f : 2.0f));
    cameraParent->SetPosition(Math::Lerp(cameraParent->position(), targetTransform->position(), moving));

    const Quaternion from = cameraParent->rotation();
    const Quaternion to = targetTransform->rotation();
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is negative keeps the blend from going the long way round.
    const Quaternion shortWay = glm::dot(from, to) < 0 ? -to : to;
    cameraParent->SetRotation(glm::normalize(glm::lerp(from, shortWay, turning)));
}

void ObjectSelector::Awake() {
    if (objects.empty())
        return;
    // Index 7 in a list of three wraps to 1.
    index = index < 0 ? Utils::RandomInd(objects) : index % static_cast<int>(objects.size());
    ShowOnly(objects, index);
}

void FoodAppearance::UpdateAppearance() {
    if (type == SmallFoodType::Random && !objects.empty())
        type = static_cast<SmallFoodType>(Utils::RandomInd(objects) + 1);
    ShowOnly(objects, static_cast<int>(type) - 1);
}

void FoodAppearance::SetSappearance(SmallFoodType newType) {
    type = newType;
    UpdateAppearance();
}

} // namespace Tarquen
