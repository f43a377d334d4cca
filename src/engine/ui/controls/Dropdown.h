#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace Engine {

/// One choice out of a list that opens on a click.
class Dropdown final : public Selectable {
public:
    Ref<Text> captionText;
    /// An inactive child, active while the list is open. A click in it that no option takes closes it.
    Ref<SceneObject> popup;
    /// The list's frame, inside the popup; it is placed below the dropdown, or above when there is no room.
    Ref<RectTransform> listRect;
    /// An inactive button with a text, in a layout group. It is copied for each option, under its name.
    Ref<Button> itemTemplate;
    float maxListHeight = 320;

    const std::vector<std::string>& options() const { return _options; }
    /// Keeps the chosen index if it is still valid, else chooses the first; raises nothing.
    void SetOptions(std::vector<std::string> options);

    int value() const { return _value; }
    /// Kept within the options. A change raises onValueChanged, whether the user made it or the program.
    void SetValue(int index);

    Event<int>& onValueChanged() { return _onValueChanged; }

    void OnPointerClick(const PointerEvent&) override;

private:
    void OnEnable() override { ShowCaption(); }
    void OnDisable() override;

    void Open();
    void PlaceList();
    void Close();
    void ShowCaption();

    std::vector<std::string> _options;
    int _value = 0;
    std::vector<Ref<SceneObject>> _items;
    Signal<int> _onValueChanged;

    BOOST_DESCRIBE_CLASS(Dropdown, (Selectable), (captionText, popup, listRect, itemTemplate, maxListHeight),
                         (), (_options, _value))
};

} // namespace Engine
