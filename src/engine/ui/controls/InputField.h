#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// An editable text, clipped to its rectangle. Besides typing it knows the arrow keys, Home and End,
/// Backspace and Delete, and Control+V.
class InputField final : public Selectable, public IKeyboardHandler {
public:
    /// A direct child, which is shifted to keep the caret in view.
    Ref<Text> textComponent;
    /// Active while the text is empty; may be unset.
    Ref<SceneObject> placeholder;
    /// A child of the text.
    Ref<RectTransform> caret;
    /// Return starts a new line instead of ending the editing.
    bool multiLine = false;

    const std::string& text() const { return _text; }
    /// A change raises onValueChanged, whether the user made it or the program.
    void SetText(std::string_view text);

    bool isFocused() const { return _focused; }

    Event<const std::string&>& onValueChanged() { return _onValueChanged; }
    /// Raised when the field loses the focus.
    Event<const std::string&>& onEndEdit() { return _onEndEdit; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnKey(Key key) override;
    void OnTextTyped(const std::string& text) override;
    void OnFocusChanged(bool focused) override;
    void Modify(Appearance& appearance) const override;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void LateUpdate() override;

    void Show();
    void Replace(std::size_t from, std::size_t to, std::string_view replacement);
    void GiveUpFocus();

    /// The start of the character before the caret, and of the one after the next.
    std::size_t previousByte() const;
    std::size_t nextByte() const;

    std::string _text;
    std::size_t _caretByte = 0;
    bool _focused = false;
    Vector2 _shift;
    Signal<const std::string&> _onValueChanged;
    Signal<const std::string&> _onEndEdit;

    BOOST_DESCRIBE_CLASS(InputField, (Selectable), (textComponent, placeholder, caret, multiLine), (),
                         (_text))
};

} // namespace Engine
