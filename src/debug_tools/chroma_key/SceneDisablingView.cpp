/*
 * Lists one level of the scene hierarchy at a time and switches objects from their checkboxes. A
 * checkbox leads to SetTransformEnabled, which refuses protected objects, refills the rows and
 * then notifies listeners. The root and protected lists are collected on first need, and again
 * after the browser has been disabled. While rows are being filled, _programChange keeps the
 * checkboxes from calling back in.
 */
#include "debug_tools/chroma_key/SceneDisablingView.h"

#include "engine/render/Camera.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/layout/UIUtils.h"
#include "utils/scene/Hierarchy.h"
#include "utils/scene/ViewRecyclers.h"

namespace VantorelTools {

namespace {

template <class T>
std::vector<Ref<T>> Watch(const std::ranges::range auto& objects) {
    return {objects.begin(), objects.end()};
}

} // namespace

void TransformView::Show(SceneObject& shown, SceneDisablingView& view) {
    // Both are set before the checkbox, whose change can call OnEnabledChanged, which reads them.
    _curr = shown;
    _view = view;
    enabledCheckbox->SetIsOn(shown.activeInHierarchy());
    enabledCheckbox->SetInteractable(!view.IsProtected(shown));
    nameLabel->SetText(shown.name());
    childCountLabel->SetText(std::to_string(shown.children().size()));
    toChildrenParent->SetActive(!shown.children().empty());
}

void TransformView::OnEnabledChanged(bool on) {
    if (!_view || _view->programChange())
        return;
    // The checkbox shows activeInHierarchy, so an object that is on beneath an inactive parent
    // appears unchecked. Switching it on would change nothing, so the rows are refilled to put the
    // checkbox back.
    const bool hiddenByParent = _curr && _curr->activeSelf() && !_curr->activeInHierarchy();
    if (_curr && !hiddenByParent)
        _view->SetTransformEnabled(*_curr, on);
    else
        _view->UpdateView();
}

void TransformView::OnToChildrenPressed() {
    _view->ShowTransform(_curr.get());
}

// Counts the levels up to the top: a root gives 1, its child 2.
int SceneDisablingView::GetDepth(const SceneObject* object) {
    return object ? GetDepth(object->parent()) + 1 : 0;
}

std::string SceneDisablingView::GetPath(const SceneObject* object) {
    if (!object)
        return {};
    // For a child B of the root A this gives "A->B".
    return object->parent() ? GetPath(object->parent()).append(PathSeparator) + object->name()
                            : object->name();
}

const std::vector<Ref<SceneObject>>& SceneDisablingView::roots() {
    InitTransformsIfNeeded();
    // Roots destroyed or given a parent since the collection drop out here; a root created since
    // then waits for the next collection.
    std::erase_if(_roots, [](const Ref<SceneObject>& root) { return !root || root->parent(); });
    return _roots;
}

bool SceneDisablingView::IsProtected(const SceneObject& object) {
    InitTransformsIfNeeded();
    return std::ranges::count(_protectedTransforms, &object) > 0;
}

void SceneDisablingView::InitTransformsIfNeeded() {
    if (std::exchange(_transformsInited, true))
        return;
    // The search finds active roots only, so the earlier ones are added back. Otherwise a root
    // switched off here would be gone from the list on reopening and could not be switched on
    // again.
    const auto previous =
        std::exchange(_roots, Watch<SceneObject>(Utils::GetAllEnabledRootTransformsOnScene()));
    Utils::AddRangeIfNotExists(_roots, previous);
    UpdateProtectedTransforms();
}

void SceneDisablingView::UpdateProtectedTransforms() {
    _protectedTransforms.clear();
    ProtectTransformAndParents(object());
    _eventSystems = Watch<EventSystem>(Scene::FindAll<EventSystem>());
    for (const Ref<EventSystem>& events : _eventSystems)
        ProtectTransformAndParents(events->object());
    _debugPanelCamera = UIUtils::GetUICamera(object());
    if (_debugPanelCamera)
        ProtectTransformAndParents(_debugPanelCamera->object());
}

void SceneDisablingView::ProtectTransformAndParents(SceneObject& object) {
    // Parents are included, since switching one off would hide the object beneath it.
    for (SceneObject* level = &object; level; level = level->parent())
        _protectedTransforms.emplace_back(level);
}

void SceneDisablingView::SetTransformEnabled(SceneObject& object, bool enabled) {
    if (IsProtected(object) || object.activeSelf() == enabled)
        return;
    object.SetActive(enabled);
    UpdateView();
    _onSetTransformEnabled.Raise(object, enabled);
}

void SceneDisablingView::ShowTransform(SceneObject* object) {
    _curr = object;
    UpdateView();
}

void SceneDisablingView::UpdateView() {
    _programChange = true;
    const auto [depth, path] = GetDepthPath(_curr.get());
    depthLabel->SetText(std::to_string(depth));
    pathLabel->SetText(path);
    backParent->SetActive(static_cast<bool>(_curr));

    const std::vector<Ref<SceneObject>> models = _curr ? Watch<SceneObject>(_curr->children()) : roots();
    Utils::UpdatePrefabsList(
        _transformViews, models, *transformPrefab, viewsParent.get(),
        [this](const Ref<SceneObject>& model, TransformView& row) { row.Show(*model, *this); });
    _programChange = false;
}

} // namespace VantorelTools
