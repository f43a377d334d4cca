/*
 * Builds the editable rows of a page, where each row reaches its value through a getter and a
 * setter given to Init. A row keeps no copy of the value: Show asks the getter again whenever the
 * control is to be refreshed. User input ends in Set, or in Refuse when a typed text gives no
 * number, and both then show the value in force if the row still exists. The number and bool rows
 * add their own control and decide when its events count as an edit.
 */
#pragma once

// The rows of a configuration's page.

#include "debug_tools/panel/ParseNumber.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"

namespace VantorelTools {

class DebugPanelParamEditorLabel : public Component {
public:
    Ref<Text> title;

    void Show(std::string_view text, int indent) { Show(*title, text, indent); }

    static void Show(Text& label, std::string_view text, int indent) {
        Margins margin = label.style().margin;
        // Indent 0 gives a left margin of 5, indent 2 gives 65. The other margins stay as the
        // label had them.
        margin.left = indent * 30 + 5;
        label.SetMargin(margin);
        label.SetText(text);
    }

    BOOST_DESCRIBE_CLASS(DebugPanelParamEditorLabel, (Component), (title), (), ())
};

// Has no type parameter, so rows of different value types can be refreshed through one interface.
class IDebugPanelParamEditor {
public:
    virtual ~IDebugPanelParamEditor() = default;

    /// Shows the current value again.
    virtual void Show() = 0;
};

template <class T>
class DebugPanelParamEditor : public Component, public IDebugPanelParamEditor {
public:
    Ref<Text> title;

    virtual DebugPanelParamEditor& Init(std::string_view name, int indent, std::function<T()> get,
                                        std::function<void(T)> set) {
        DebugPanelParamEditorLabel::Show(*title, name, indent);
        _get = std::move(get);
        _set = std::move(set);
        // Virtual, so this fills the derived row's control. It reads through `_get`, which must
        // therefore be in place by now.
        Show();
        return *this;
    }

    /// Raised with an entry that gives no value; the row then shows the value in force again.
    Event<const std::string&>& onRefused() { return _onRefused; }

protected:
    T Get() const { return _get(); }

    void Set(T value) {
        _set(value);
        // The setter may lead to this row being destroyed, for instance when a page makes its rows
        // anew, so the row is shown again only if it is still there.
        if (alive())
            Show();
    }

    void Refuse(const std::string& typed) {
        _onRefused.Raise(typed);
        if (alive())
            Show();
    }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
    Signal<const std::string&> _onRefused;

    BOOST_DESCRIBE_CLASS(DebugPanelParamEditor, (Component, IDebugPanelParamEditor), (title), (), ())
};

/// Applies its text when the editing ends, if that is a number; any other text is refused.
template <class T>
class DebugPanelNumberEditor : public DebugPanelParamEditor<T> {
public:
    Ref<InputField> input;

    // fmt writes the shortest text that reads back as the same number, so 0.1f appears as 0.1 and
    // not as a long fraction.
    void Show() override { input->SetText(fmt::to_string(this->Get())); }

    DebugPanelParamEditor<T>& Init(std::string_view name, int indent, std::function<T()> get,
                                   std::function<void(T)> set) override {
        input->onEndEdit().Subscribe(*this, [this](const std::string& text) {
            // Tests whether there is a number, not what it is, so a typed 0 is stored like any
            // other value.
            if (const std::optional<T> value = TryParse(text))
                this->Set(*value);
            else
                this->Refuse(text);
        });
        return DebugPanelParamEditor<T>::Init(name, indent, std::move(get), std::move(set));
    }

protected:
    virtual std::optional<T> TryParse(std::string_view text) const { return TypedNumber<T>(text); }

    BOOST_DESCRIBE_CLASS(DebugPanelNumberEditor, (DebugPanelParamEditor<T>), (input), (), ())
};

using DebugPanelIntEditor = DebugPanelNumberEditor<int>;
using DebugPanelFloatEditor = DebugPanelNumberEditor<float>;
using DebugPanelDoubleEditor = DebugPanelNumberEditor<double>;

class DebugPanelBoolEditor : public DebugPanelParamEditor<bool> {
public:
    Ref<Toggle> toggle;

    void Show() override { toggle->SetIsOn(Get()); }

    DebugPanelParamEditor& Init(std::string_view name, int indent, std::function<bool()> get,
                                std::function<void(bool)> set) override {
        // The base comes first, so the toggle already shows the stored value when the handler is
        // attached, and this first Show cannot count as an edit.
        DebugPanelParamEditor::Init(name, indent, std::move(get), std::move(set));
        toggle->onValueChanged().Subscribe(*this, [this](bool on) {
            // Show sets the toggle too. If that raises the event, `on` equals the value in force
            // and nothing is stored, which also keeps Set and Show from calling each other in a
            // loop.
            if (on != Get())
                Set(on);
        });
        return *this;
    }

    BOOST_DESCRIBE_CLASS(DebugPanelBoolEditor, (DebugPanelParamEditor<bool>), (toggle), (), ())
};

/// The templates of the rows.
class ConfigEditorPrefabs : public Component {
public:
    Ref<DebugPanelBoolEditor> boolPrefab;
    Ref<DebugPanelFloatEditor> floatPrefab;
    Ref<DebugPanelDoubleEditor> doublePrefab;
    Ref<DebugPanelIntEditor> intPrefab;
    Ref<DebugPanelParamEditorLabel> labelPrefab;

    BOOST_DESCRIBE_CLASS(ConfigEditorPrefabs, (Component),
                         (boolPrefab, floatPrefab, doublePrefab, intPrefab, labelPrefab), (), ())
};

} // namespace VantorelTools
