/*
 * Keeps one static list of named groups, which markers join in Awake and leave in OnDestroy.
 * DebugSceneObjectsDisabling makes a row for each group, and a row remembers just the name,
 * looking the group up again when it counts or switches objects. A row thus follows objects that
 * join or leave while it is shown.
 */
#include "debug_tools/chroma_key/ObjectGroups.h"

#include "engine/base/Static.h"
#include "utils/scene/SafeSetters.h"
#include "utils/scene/ViewRecyclers.h"

namespace VantorelTools {

namespace {

using Group = DebugDisablerToggleView::Group;

Static<std::vector<Group>> groups;

} // namespace

void DisablableSceneObject::Awake() {
    DebugDisablerToggleView::Add(*this);
}

void DisablableSceneObject::OnDestroy() {
    DebugDisablerToggleView::Remove(*this);
}

const std::vector<Group>& DebugDisablerToggleView::goToDisable() {
    return *groups;
}

void DebugDisablerToggleView::Add(const DisablableSceneObject& marker) {
    // Markers with the same name share a group; the first of a name appends it.
    const auto found = std::ranges::find(*groups, marker.name(), &Group::name);
    (found == groups->end() ? groups->emplace_back(Group{marker.name()}) : *found)
        .objects.emplace_back(marker.object());
}

void DebugDisablerToggleView::Remove(const DisablableSceneObject& marker) {
    // From every group, as the object may have been renamed since it joined one.
    for (Group& group : *groups)
        std::erase(group.objects, &marker.object());
}

std::vector<Ref<SceneObject>> DebugDisablerToggleView::objects() const {
    // Returned as a copy, so SetEnabled can finish its loop even if switching an object makes
    // markers join or leave.
    return Utils::Find(*groups, [this](const Group& group) { return group.name == _name; }).objects;
}

void DebugDisablerToggleView::Show(const std::string& name) {
    _name = name;
    nameLabel->SetText(name);
}

void DebugDisablerToggleView::SetEnabled(bool enabled) {
    for (const Ref<SceneObject>& member : objects())
        Utils::SetActiveSafe(member, enabled);
}

void DebugDisablerToggleView::Update() {
    const std::vector<Ref<SceneObject>> members = objects();
    // Counts the objects' own switches, so one that is on beneath an inactive parent is enabled
    // here. Of 5 members with 3 on, the label says "5 total 3 enabled 2 disabled".
    const auto active = std::ranges::count_if(members, &SceneObject::activeSelf);
    countLabel->SetText(fmt::format("{0} total {1} enabled {2} disabled", members.size(), active,
                                    std::ssize(members) - active));
}

void DebugSceneObjectsDisabling::Update() {
    Utils::UpdatePrefabsList(_shown, *groups, *prefab, &object(),
                             [](const Group& group, DebugDisablerToggleView& row) { row.Show(group.name); });
    layout->rectTransform().MarkLayoutDirty();
}

} // namespace VantorelTools
