#pragma once

#include "debug_tools/panel/DebugPanelItemView.h"
#include "engine/ui/Text.h"

namespace VantorelTools {

class DebugPanelItemHeader : public Component {
public:
    Ref<Text> header;

    BOOST_DESCRIBE_CLASS(DebugPanelItemHeader, (Component), (header), (), ())
};

/// One page of the panel. It makes its items when it is first shown.
class DebugPanelTabView : public Component {
public:
    using Prefabs = std::vector<Ref<DebugPanelItemView>>;

    Ref<DebugPanelItemHeader> headerPrefab;
    /// Shown for a page of headed items, which go under the transform.
    Ref<SceneObject> multipleItemsParentSceneObject;
    Ref<SceneObject> multipleItemsParentTransform;
    /// Shown instead for an item that fills the page.
    Ref<SceneObject> singleItemParent;

    static DebugPanelSettings& settings() { return DebugPanelSettings::instance(); }

    void SetItems(Prefabs prefabs);

private:
    void OnEnable() override;
    void BuildWholeTab();
    void BuildHeadedItems();

    Prefabs _prefabs;
    bool _built = false;

    BOOST_DESCRIBE_CLASS(DebugPanelTabView, (Component),
                         (headerPrefab, multipleItemsParentSceneObject, multipleItemsParentTransform,
                          singleItemParent),
                         (), ())
};

} // namespace VantorelTools
