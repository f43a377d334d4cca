#pragma once

#include "core/balance/BalanceSettings.h"
#include "debug_tools/config/ParamEditors.h"

namespace VantorelTools {

/// A page with a row for each member of an object, found by reflection. Edits go into the object at once.
class DebugPanelConfigEditor : public Component {
public:
    Ref<ConfigEditorPrefabs> prefabs;
    /// Where the rows go; the page's own object when unset.
    Ref<SceneObject> parent;

    /// Makes the rows anew.
    virtual void UpdateView();
    /// Shows the current values; makes the rows anew if a list has changed its length.
    void Show();

protected:
    /// The way to an object inside the configuration. Lists may be replaced at any time, so rows keep the
    /// way and never an address.
    struct Source {
        std::function<Value()> get;
        /// Stores a changed result of `get`, which for a property is only a copy.
        std::function<void(const Value&)> set;
        /// The names and list positions that lead to it, as the balance text's errors give them; empty for
        /// the configuration itself.
        std::string path;
    };

    /// Absent when there is nothing to edit.
    virtual Value configInstance() const = 0;
    virtual void OnValueEdited() {}
    /// A row was given `typed`, which is no value; it keeps `inForce`.
    virtual void OnValueRefused(std::string_view /*field*/, std::string_view /*typed*/,
                                std::string_view /*inForce*/) {}

    void Awake() override { UpdateView(); }

    void CreateParamEditorsForClassMembers(const Source& source, int indent);
    /// For the member `m` of the source or, unless `ind` is -1, for that element of the member.
    void CreateParamEditor(const Source& source, const Member& m, int ind, int indent);
    void CreateLabel(std::function<std::string()> str, int indent);

    template <class T>
    static T GetValue(const Member& m, int ind, const Source& source) {
        return PartOf(source, m, ind).get().template As<T>();
    }

    template <class T>
    static void SetValue(const Member& m, int ind, const Source& source, T value) {
        PartOf(source, m, ind).set(Value::Of(value));
    }

private:
    struct Label {
        std::string shownText;
        std::function<std::string()> text;
    };

    static Source PartOf(const Source& source, const Member& m, int ind);

    template <class T>
    void CreateRow(const DebugPanelParamEditor<T>& prefab, const std::string& name, const Source& source,
                   const Member& m, int ind, int indent);
    void CreateListEditor(const std::string& name, const Source& source, const Member& m, int ind,
                          int indent);

    std::vector<Ref<Component>> _editors;
    std::vector<Label> _labels;

    BOOST_DESCRIBE_CLASS(DebugPanelConfigEditor, (Component), (prefabs, parent), (), ())
};

/// The page of one balance configuration.
class ConfigEditorFromMonoBeh : public DebugPanelConfigEditor {
public:
    Ref<BalanceSettingsBase> config;

    void SetConfig(const Ref<BalanceSettingsBase>& edited);

private:
    Value configInstance() const override { return config ? Value::Of(*config) : Value(); }
    void OnValueEdited() override;
    void OnValueRefused(std::string_view field, std::string_view typed, std::string_view inForce) override;

    BOOST_DESCRIBE_CLASS(ConfigEditorFromMonoBeh, (DebugPanelConfigEditor), (config), (), ())
};

} // namespace VantorelTools
