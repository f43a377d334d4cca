/*
 * Builds an editor for a configuration by walking its members through reflection.
 * CreateParamEditorsForClassMembers and CreateParamEditor call each other to descend into records
 * and lists, adding rows for numbers and bools, and labels for enums, lists and records. A Source
 * reaches one part of the configuration through a pair of closures that read and write it, and
 * carries its path for reports. In ConfigEditorFromMonoBeh an edit is stored, validated and
 * followed by Show, which refreshes the rows or rebuilds them all.
 */
#include "debug_tools/config/DebugPanelConfigEditor.h"

#include "engine/base/Excerpt.h"
#include "utils/reflection/MemberAccess.h"
#include "utils/scene/Hierarchy.h"

namespace VantorelTools {

namespace {

// Passed as ind to mean the member itself; 0 and up mean one of its elements.
constexpr int WholeMember = -1;

bool IsRecord(const Type& type) {
    return type.kind == TypeKind::Record || type.kind == TypeKind::Class;
}

// Leaves out members declared by BalanceSettingsBase or its own bases, statics, properties without
// a setter and those that take parameters.
bool Editable(const Member& member, Member::Kind kind) {
    const bool ofTheBases = TypeOf<BalanceSettingsBase>().Is(*member.declaringType);
    const bool writable = kind == Member::Kind::Field || member.setter;
    return member.kind == kind && !member.isStatic && writable && member.parameters.empty() && !ofTheBases;
}

} // namespace

void DebugPanelConfigEditor::UpdateView() {
    if (!parent)
        parent = object();
    _editors.clear();
    _labels.clear();
    Utils::DestroyChildrenImmediate(*parent);
    // The root's setter does nothing, since writes end in the configuration object itself.
    if (configInstance())
        CreateParamEditorsForClassMembers({[this] { return configInstance(); }, [](const Value&) {}, ""}, 0);
}

void DebugPanelConfigEditor::Show() {
    // A list's label comes before its elements, so those of a list that has shrunk are never asked.
    const auto outdated = [](const Label& label) { return label.text() != label.shownText; };
    // Labels carry list lengths and enum values: when a list shrinks from 3 elements to 2,
    // "waves(3)" no longer matches "waves(2)" and everything is rebuilt.
    if (!configInstance() || std::ranges::any_of(_labels, outdated))
        return UpdateView();
    for (const Ref<Component>& editor : _editors)
        dynamic_cast<IDebugPanelParamEditor&>(*editor).Show();
}

DebugPanelConfigEditor::Source DebugPanelConfigEditor::PartOf(const Source& source, const Member& m,
                                                              int ind) {
    // The closures copy source but refer to m, so m must outlive the rows and labels.
    const auto get = [source, &m, ind] {
        const Value member = ReflectionUtils::GetValue(m, source.get());
        return ind == WholeMember ? member : member.At(ind);
    };
    // Writes back level by level: the changed member goes into its owner, and the owner to
    // source.set, up to the root. Without this, a change inside a record that was read as a copy
    // would be lost.
    const auto set = [source, &m, ind](const Value& value) {
        const Value owner = source.get();
        const Value member = ReflectionUtils::GetValue(m, owner);
        (ind == WholeMember ? member : member.At(ind)).Assign(value);
        ReflectionUtils::SetValue(m, owner, member);
        source.set(owner);
    };
    // For the field delay of element 2 of waves the path is "waves.2.delay".
    std::string path = source.path.empty() ? m.name : source.path + "." + m.name;
    if (ind != WholeMember)
        path += "." + std::to_string(ind);
    return {get, set, std::move(path)};
}

void DebugPanelConfigEditor::CreateParamEditorsForClassMembers(const Source& source, int indent) {
    const std::vector<const Member*> members = source.get().type().allMembers();
    for (const Member::Kind kind : {Member::Kind::Property, Member::Kind::Field}) {
        for (const Member* member : members) {
            if (Editable(*member, kind))
                CreateParamEditor(source, *member, WholeMember, indent);
        }
    }
}

void DebugPanelConfigEditor::CreateParamEditor(const Source& source, const Member& m, int ind, int indent) {
    if (!m.serialized())
        return;
    const Source part = PartOf(source, m, ind);
    const Type& type = ind == WholeMember ? m.type() : m.type().element();
    const std::string name = ind == WholeMember ? m.name : fmt::format("{0}[{1}]", m.name, ind);

    // A type that matches no branch gets neither row nor label.
    if (type == TypeOf<float>()) {
        CreateRow(*prefabs->floatPrefab, name, source, m, ind, indent);
    } else if (type == TypeOf<double>()) {
        CreateRow(*prefabs->doublePrefab, name, source, m, ind, indent);
    } else if (type == TypeOf<int>()) {
        CreateRow(*prefabs->intPrefab, name, source, m, ind, indent);
    } else if (type == TypeOf<bool>()) {
        CreateRow(*prefabs->boolPrefab, name, source, m, ind, indent);
    } else if (type.kind == TypeKind::Enum) {
        CreateLabel([name, part] { return name + " = " + part.get().enumName(); }, indent);
    } else if (type.kind == TypeKind::List || type.kind == TypeKind::Array) {
        CreateListEditor(name, source, m, ind, indent);
    } else if (IsRecord(type)) {
        CreateLabel([caption = name] { return caption; }, indent);
        CreateParamEditorsForClassMembers(part, indent + 1);
    }
}

void DebugPanelConfigEditor::CreateListEditor(const std::string& name, const Source& source, const Member& m,
                                              int ind, int indent) {
    const Source list = PartOf(source, m, ind);
    // A list of 4 at index 1 of the list rows reads "rows[1](4)".
    CreateLabel([name, list] { return fmt::format("{0}({1})", name, list.get().size()); }, indent);
    // Of an array, and of a list inside a list, only the length is shown.
    if (m.type().kind == TypeKind::Array || ind != WholeMember)
        return;
    for (int i = 0; i < static_cast<int>(list.get().size()); ++i) {
        // A record gets its index as a heading, with its members one step further in; other
        // elements carry the index in their name, as in "waves[2]".
        if (IsRecord(m.type().element())) {
            CreateLabel([i] { return std::to_string(i); }, indent + 1);
            CreateParamEditorsForClassMembers(PartOf(source, m, i), indent + 2);
        } else {
            CreateParamEditor(source, m, i, indent + 1);
        }
    }
}

template <class T>
void DebugPanelConfigEditor::CreateRow(const DebugPanelParamEditor<T>& prefab, const std::string& name,
                                       const Source& source, const Member& m, int ind, int indent) {
    const auto get = [source, &m, ind] { return GetValue<T>(m, ind, source); };
    const auto set = [this, source, &m, ind](T value) {
        SetValue(m, ind, source, value);
        OnValueEdited();
    };
    DebugPanelParamEditor<T>& row = Instantiate(prefab, parent.get()).Init(name, indent, get, set);
    row.object().SetName(name);
    // The path is fixed when the row is made, but get runs at the refusal, so the report gives the
    // value in force at that time.
    row.onRefused().Subscribe(*this,
                              [this, get, field = PartOf(source, m, ind).path](const std::string& typed) {
                                  OnValueRefused(field, typed, fmt::to_string(get()));
                              });
    _editors.emplace_back(row);
}

void DebugPanelConfigEditor::CreateLabel(std::function<std::string()> str, int indent) {
    // The shown text is kept beside its function, so that Show can compare the two later.
    const Label& label = _labels.emplace_back(Label{str(), str});
    Instantiate(*prefabs->labelPrefab, parent.get()).Show(label.shownText, indent);
}

void ConfigEditorFromMonoBeh::SetConfig(const Ref<BalanceSettingsBase>& edited) {
    config = edited;
    UpdateView();
}

void ConfigEditorFromMonoBeh::OnValueEdited() {
    // Comes before Show, so that the rows display the values as Validate leaves them.
    config->Validate();
    Show();
}

void ConfigEditorFromMonoBeh::OnValueRefused(std::string_view field, std::string_view typed,
                                             std::string_view inForce) {
    config->ReportBadValue(field, Quote(typed), inForce);
}

} // namespace VantorelTools
