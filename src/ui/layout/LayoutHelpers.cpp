#include "ui/layout/LayoutHelpers.h"

#include "engine/ui/layout/LayoutGroup.h"
#include "utils/scene/Hierarchy.h"
#include "utils/scene/SafeSetters.h"
#include "utils/scene/ScreenTests.h"

namespace VantorelTools {

void ScaleDownToFitInParent::OnEnable() {
    const Vector2 halfOwn = rectTransform().rect().size() / 2.0f;
    const Ref<SceneObject> parent = object().parent();
    const Vector2 halfParent = parent->RequireComponent<RectTransform>().rect().size() / 2.0f;
    const Vector2 factors = (halfParent - glm::abs(rectTransform().anchoredPosition())) / halfOwn;
    object().SetLocalScale(std::min({1.0f, factors.x, factors.y}));
}

void OrientationFromRect::Set(RectTransform& target, const Ref<RectTransform>& source) {
    if (!source)
        return;
    target.object().SetPosition(source->object().position());
    target.SetAnchors(source->anchorMin(), source->anchorMax());
    target.SetAnchoredPosition(source->anchoredPosition());
    target.SetSizeDelta(source->sizeDelta());
}

void OrientationFromRect::Update() {
    Set(rectTransform(), Utils::IsVertical() ? vertical : horizontal);
}

void NestedLayoutsUpdater::Do(SceneObject& root) {
    // Switching such a root off and on would enable its updater, and so come back here without end.
    const bool rootHasUpdater = static_cast<bool>(root.GetComponent<NestedLayoutsUpdater>());
    const auto found = root.GetComponentsInChildren<HorizontalOrVerticalLayoutGroup>();
    for (const Ref<LayoutGroup>& group : std::vector<Ref<LayoutGroup>>(found.begin(), found.end())) {
        if (group && !(rootHasUpdater && &group->object() == &root)) {
            group->object().SetActive(false);
            group->object().SetActive(true);
        }
        if (group)
            group->rectTransform().ForceRebuildLayout();
    }
}

void DisablableLayoutElement::SetShown(bool shown, SceneObject& layoutObject,
                                       const Ref<SceneObject>& shownParent,
                                       Ref<LayoutElement>& layoutElement) {
    Utils::SetActiveSafe(shownParent, shown);
    SetShown(shown, layoutObject, layoutElement);
}

void DisablableLayoutElement::SetShown(bool shown, SceneObject& layoutObject,
                                       Ref<LayoutElement>& layoutElement) {
    if (!layoutElement)
        layoutElement = Utils::GetOrAddComponent<LayoutElement>(layoutObject);
    layoutElement->SetIgnoreLayout(!shown);
}

} // namespace VantorelTools
