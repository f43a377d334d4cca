#pragma once

// Named groups of scene objects that one toggle switches together.

#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Puts its object into a group.
class DisablableSceneObject : public Component {
public:
    /// When empty, the group is named after the object.
    std::string nameOverride;

    const std::string& name() const { return nameOverride.empty() ? object().name() : nameOverride; }

private:
    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(DisablableSceneObject, (Component), (nameOverride), (), ())
};

/// The row of one group.
class DebugDisablerToggleView : public Component {
public:
    struct Group {
        std::string name;
        std::vector<Ref<SceneObject>> objects;
    };

    Ref<Toggle> toggle;
    Ref<Text> nameLabel;
    Ref<Text> countLabel;

    /// In the order of first appearance; a group that has been emptied stays.
    static const std::vector<Group>& goToDisable();
    static void Add(const DisablableSceneObject& marker);
    static void Remove(const DisablableSceneObject& marker);

    void Show(const std::string& name);
    /// Switches the group's objects, not this row.
    void SetEnabled(bool enabled);

private:
    void Awake() override { toggle->onValueChanged().Subscribe(*this, &DebugDisablerToggleView::SetEnabled); }
    void Update() override;
    std::vector<Ref<SceneObject>> objects() const;

    std::string _name;

    BOOST_DESCRIBE_CLASS(DebugDisablerToggleView, (Component), (toggle, nameLabel, countLabel), (), ())
};

/// Keeps a row for each group under its own object.
class DebugSceneObjectsDisabling : public Component {
public:
    Ref<DebugDisablerToggleView> prefab;
    Ref<HorizontalOrVerticalLayoutGroup> layout;

private:
    void Update() override;

    std::vector<Ref<DebugDisablerToggleView>> _shown;

    BOOST_DESCRIBE_CLASS(DebugSceneObjectsDisabling, (Component), (prefab, layout), (), ())
};

} // namespace VantorelTools
