#pragma once

#include "debug_tools/panel/DebugPanelSettings.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "utils/Collections.h"

namespace VantorelTools {

/// The base of everything that the debug panel shows. An item is a template listed in DebugPanelSettings;
/// it is copied when its tab is first shown.
class DebugPanelItemView : public Component {
public:
    struct Place {
        std::string tab;
        /// The heading above the item.
        std::string module;
    };

    static DebugPanelSettings& settings() { return DebugPanelSettings::instance(); }

    virtual Place whereToShow() const = 0;
    virtual bool wholeTab() const { return whereToShow().module.empty(); }
    /// Lower comes first within a tab, and moves the whole tab towards the end.
    virtual float sortPriority() const { return 0; }
    virtual bool showInDebugPanel() const { return true; }

    /// Called on the template when the panel is created, whether or not its tab is ever opened.
    virtual void OnDebugPanelAwake() {}

    void UpdateTogglesView();
    void UpdateInputsView();

protected:
    void Awake() override { AwakePlaying(); }
    void OnEnable() override { OnEnablePlaying(); }
    void Update() override { UpdatePlaying(); }

    /// The place to bind controls.
    virtual void AwakePlaying() {}
    /// Refreshes the bound controls.
    virtual void OnEnablePlaying();
    virtual void UpdatePlaying() {}

    // A bound control writes each change at once, and reads the value whenever the item is shown.

    void AddToggle(Toggle& toggle, std::function<bool()> get, std::function<void(bool)> set);
    void AddInput(InputField& input, std::function<std::string()> get,
                  std::function<void(const std::string&)> set);

    /// For int and float. A text that is no such number is logged as an exception and not applied.
    template <class Number>
    void AddNumberInput(InputField& input, std::function<Number()> get, std::function<void(Number)> set);

    /// Binds one toggle for each value of T, in value order, as a radio group.
    template <class T>
    void AddEnumToggles(std::function<T()> get, std::function<void(T)> set,
                        std::vector<Ref<Toggle>> toggles) {
        const std::vector<T> values = Utils::EnumValues<T>();
        AddRadioGroup(
            Utils::CountSafe(values), [=] { return Utils::IndexOf(values, get()); },
            [=](int position) { set(values[position]); }, std::move(toggles));
    }

    /// Has a click call `action`, a callback or a method of the item.
    template <class Self, class Action>
    static void OnClick(Self& item, const Ref<Button>& button, Action action) {
        button->onClick().Subscribe(item, action);
    }

private:
    struct ToggleSetup {
        Ref<Toggle> toggle;
        std::function<bool()> get;

        void UpdateView() const { toggle->SetIsOn(get()); }
    };

    struct TextFieldSetup {
        Ref<InputField> input;
        std::function<std::string()> get;

        void UpdateView() const { input->SetText(get()); }
    };

    void AddRadioGroup(int count, std::function<int()> get, std::function<void(int)> set,
                       std::vector<Ref<Toggle>> toggles);

    std::vector<ToggleSetup> _toggles;
    std::vector<TextFieldSetup> _inputs;

    BOOST_DESCRIBE_CLASS(DebugPanelItemView, (Component), (), (), ())
};

/// An item that belongs to a module of the framework.
class KVZModuleDebugPanel : public DebugPanelItemView {
public:
    static constexpr const char* CommonTab = "common";

    /// The module's define name.
    virtual std::string module() const = 0;
    virtual std::string tab() const = 0;

    Place whereToShow() const override { return {tab(), module()}; }
    bool showInDebugPanel() const override;
    float sortPriority() const override { return -1; }

    BOOST_DESCRIBE_CLASS(KVZModuleDebugPanel, (DebugPanelItemView), (), (), ())
};

/// An item that belongs to a module of the game shell.
class ECSModuleDebugPanel : public KVZModuleDebugPanel {
public:
    static constexpr const char* ShellTab = "ECS";

    std::string tab() const override { return ShellTab; }
    float sortPriority() const override { return -0.5f; }

    BOOST_DESCRIBE_CLASS(ECSModuleDebugPanel, (KVZModuleDebugPanel), (), (), ())
};

} // namespace VantorelTools
