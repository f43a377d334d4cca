/*
 * Edits a UTF-8 string at a caret held as a byte offset and shows it through a `Text`. Typing,
 * pasting and deleting all end in `Replace`, which updates the string, the caret and the label
 * before it tells the listeners. `LateUpdate` then places the caret and scrolls the label to keep
 * it in view.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/app/Input.h"
#include "engine/app/Time.h"
#include "engine/ports/Device.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {
namespace {

constexpr float CaretWidth = 2;
constexpr float BlinkPeriod = 1;
constexpr float BlinkVisible = 0.65f;

bool ContinuesCharacter(char byte) {
    // UTF-8 bytes after a character's first have the form 10xxxxxx; the caret must not stop before
    // one.
    return (byte & 0xC0) == 0x80;
}

} // namespace

void InputField::SetText(std::string_view text) {
    if (text != _text)
        Replace(0, _text.size(), text);
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view replacement) {
    if (from == to && replacement.empty())
        return;
    _text.replace(from, to - from, replacement);
    // The caret ends up behind the inserted text: "X" typed at 1 in "abc" gives "aXbc" and 2.
    _caretByte = from + replacement.size();
    Show();
    // Listeners get a copy, so one that sets the text again does not alter the string the others
    // receive.
    _onValueChanged.Raise(std::string(_text));
}

void InputField::Show() {
    if (textComponent)
        textComponent->SetText(_text);
    if (placeholder)
        placeholder->SetActive(_text.empty());
}

void InputField::OnPointerDown(const PointerEvent& event) {
    _caretByte = textComponent->ByteAt(textComponent->rectTransform().ScreenToLocal(event.position));
}

void InputField::OnKey(Key key) {
    if (!_focused)
        return;
    switch (key) {
    case Key::Backspace:
        // At the start of the text both ends are equal and `Replace` returns without an event;
        // Delete at the end does the same.
        return Replace(previousByte(), _caretByte, {});
    case Key::Delete:
        return Replace(_caretByte, nextByte(), {});
    case Key::LeftArrow:
        _caretByte = previousByte();
        return;
    case Key::RightArrow:
        _caretByte = nextByte();
        return;
    case Key::Home:
        _caretByte = 0;
        return;
    case Key::End:
        _caretByte = _text.size();
        return;
    case Key::Return:
        return multiLine ? OnTextTyped("\n") : GiveUpFocus();
    case Key::Escape:
        return GiveUpFocus();
    case Key::V:
        // A release also counts, so a quick Ctrl+V whose Control is already up still pastes.
        if (Input::KeyHeld(Key::Control) || Input::KeyReleased(Key::Control))
            OnTextTyped(ports().clipboard->text().value_or(""));
        return;
    default:
        return;
    }
}

void InputField::OnTextTyped(const std::string& text) {
    if (!_focused)
        return;
    std::string accepted = text;
    // "a\r\nb" becomes "a\nb" in a field of many lines and "ab" in one of a single line.
    std::erase_if(accepted, [this](char byte) { return byte == '\r' || (byte == '\n' && !multiLine); });
    Replace(_caretByte, _caretByte, accepted);
}

void InputField::OnFocusChanged(bool focused) {
    focused &= usable();
    // Only a real change goes on, so repeated calls neither toggle typing nor raise the end of
    // editing twice.
    if (std::exchange(_focused, focused) == focused)
        return;
    ports().input->SetTyping(focused);
    if (!focused)
        _onEndEdit.Raise(std::string(_text));
}

void InputField::GiveUpFocus() {
    // The check keeps this field from taking the focus away from another object.
    if (EventSystem* dispatcher = EventSystem::current(); dispatcher && dispatcher->focused() == &object())
        dispatcher->SetFocused({});
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    GiveUpFocus();
    // Ends the editing even when no event system is there to report the lost focus.
    OnFocusChanged(false);
}

void InputField::Modify(Appearance& appearance) const {
    Selectable::Modify(appearance);
    appearance.ClipTo(rectTransform());
}

void InputField::LateUpdate() {
    if (!textComponent || !caret)
        return;
    RectTransform& label = textComponent->rectTransform();
    Vector2 shift;
    if (_focused) {
        const Rect line = textComponent->CaretAt(_caretByte);
        caret->SetSize({CaretWidth, line.height()});
        caret->object().SetLocalPosition({line.center(), 0});

        const Rect view = label.rect();
        // Changes the old shift only as far as needed. With a view from 0 to 100, a caret at 130
        // gives -30; back at 50 it stays -30, and at 10 it becomes -10. Without focus the shift
        // returns to 0.
        shift = glm::min(glm::max(_shift, view.min - line.min), view.max - line.max);
    }
    // Only the difference is applied, which preserves the label's own position under the
    // scrolling.
    label.SetAnchoredPosition(label.anchoredPosition() + (shift - std::exchange(_shift, shift)));
    caret->object().SetActive(_focused &&
                              Math::Repeat(Time::realtimeSinceStartup(), BlinkPeriod) < BlinkVisible);
}

std::size_t InputField::previousByte() const {
    std::size_t byte = _caretByte > 0 ? _caretByte - 1 : 0;
    // Steps back over whole characters: in "aé" from 3 to 1, as byte 2 continues the "é".
    while (byte > 0 && ContinuesCharacter(_text[byte]))
        --byte;
    return byte;
}

std::size_t InputField::nextByte() const {
    std::size_t byte = std::min(_caretByte + 1, _text.size());
    while (byte < _text.size() && ContinuesCharacter(_text[byte]))
        ++byte;
    return byte;
}

} // namespace Engine
