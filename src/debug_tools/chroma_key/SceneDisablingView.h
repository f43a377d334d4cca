#pragma once

#include "debug_tools/panel/DebugPanelItemView.h"
#include "engine/ui/Text.h"

namespace Engine {
class Camera;
class EventSystem;
} // namespace Engine

namespace VantorelTools {

class SceneDisablingView;

/// One object in the browser.
class TransformView : public Component {
public:
    Ref<Toggle> enabledCheckbox;
    Ref<Text> nameLabel;
    Ref<Text> childCountLabel;
    Ref<SceneObject> toChildrenParent;

    void Show(SceneObject& shown, SceneDisablingView& view);
    void OnEnabledChanged(bool on);
    void OnToChildrenPressed();

private:
    void Awake() override {
        enabledCheckbox->onValueChanged().Subscribe(*this, &TransformView::OnEnabledChanged);
    }

    Ref<SceneObject> _curr;
    Ref<SceneDisablingView> _view;

    BOOST_DESCRIBE_CLASS(TransformView, (Component),
                         (enabledCheckbox, nameLabel, childCountLabel, toChildrenParent), (), ())
};

/// A browser of the scene's hierarchy that switches objects on and off, except those that the debug panel
/// itself needs.
class SceneDisablingView : public Component {
public:
    static constexpr std::string_view PathSeparator = "->";

    Ref<Text> depthLabel;
    Ref<Text> pathLabel;
    Ref<TransformView> transformPrefab;
    Ref<SceneObject> viewsParent;
    /// Holds the button that goes up a level.
    Ref<SceneObject> backParent;

    /// Of null, the top level, they are 0 and empty.
    static int GetDepth(const SceneObject* object);
    static std::string GetPath(const SceneObject* object);
    static std::pair<int, std::string> GetDepthPath(const SceneObject* object) {
        return {GetDepth(object), GetPath(object)};
    }

    /// The active roots, and those that were active when the browser last looked.
    const std::vector<Ref<SceneObject>>& roots();
    const std::vector<Ref<EventSystem>>& eventSystems() const { return _eventSystems; }
    const Ref<Camera>& debugPanelCamera() const { return _debugPanelCamera; }
    bool IsProtected(const SceneObject& object);

    /// The rows are being filled, so what their checkboxes report is not the user's doing.
    bool programChange() const { return _programChange; }

    void SetTransformEnabled(SceneObject& object, bool enabled);
    Event<SceneObject&, bool>& onSetTransformEnabled() { return _onSetTransformEnabled; }

    /// Lists the children of the object; of null, the roots.
    void ShowTransform(SceneObject* object);
    void OnToParentPressed() { ShowTransform(_curr ? _curr->parent() : nullptr); }
    void UpdateView();

private:
    void OnEnable() override { ShowTransform(nullptr); }
    void OnDisable() override { _transformsInited = false; }

    void InitTransformsIfNeeded();
    void UpdateProtectedTransforms();
    void ProtectTransformAndParents(SceneObject& object);

    std::vector<Ref<SceneObject>> _roots;
    std::vector<Ref<SceneObject>> _protectedTransforms;
    bool _transformsInited = false;
    std::vector<Ref<EventSystem>> _eventSystems;
    Ref<Camera> _debugPanelCamera;
    Ref<SceneObject> _curr;
    bool _programChange = false;
    std::vector<Ref<TransformView>> _transformViews;
    Signal<SceneObject&, bool> _onSetTransformEnabled;

    BOOST_DESCRIBE_CLASS(SceneDisablingView, (Component),
                         (depthLabel, pathLabel, transformPrefab, viewsParent, backParent), (), ())
};

/// The ChromaKey tab, for filming chosen parts of the scene.
class ChromaKeyDebugView : public KVZModuleDebugPanel {
public:
    Ref<Toggle> enabledCheckbox;
    Ref<SceneObject> enabledParent;
    Ref<SceneDisablingView> sceneDisabling;

    std::string tab() const override { return "ChromaKey"; }
    std::string module() const override { return "CHROMA_KEY"; }
    bool wholeTab() const override { return true; }

    BOOST_DESCRIBE_CLASS(ChromaKeyDebugView, (KVZModuleDebugPanel),
                         (enabledCheckbox, enabledParent, sceneDisabling), (), ())
};

} // namespace VantorelTools
