/*
 * Fills a popup with one button per option and turns a click on one into a new value. The buttons
 * live only while the list is open: `Open` copies them from the template and `Close` destroys
 * them.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/app/Screen.h"

namespace Engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    if (options == _options)
        return;
    // The open items carry indices into the old options, so they go before the options change.
    Close();
    _options = std::move(options);
    if (_value >= std::ssize(_options))
        _value = 0;
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // The outer `max` comes last so that an empty list, whose upper bound is -1, gives 0.
    index = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    if (std::exchange(_value, index) == index)
        return;
    ShowCaption();
    _onValueChanged.Raise(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (popup->activeSelf())
        Close();
    else if (usable() && !_options.empty())
        Open();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::Open() {
    for (int index = 0; index < std::ssize(_options); ++index) {
        Button& item = Instantiate(*itemTemplate, itemTemplate->object().parent());
        item.object().SetName(_options[index]);
        item.object().SetActive(true);
        item.object().GetComponentInChildren<Text>()->SetText(_options[index]);
        item.onClick().Subscribe(*this, [this, index] {
            // Closing first lets listeners of the change find the list shut. `Button` keeps itself
            // in memory during its click, so the item outlives this.
            Close();
            SetValue(index);
        });
        _items.emplace_back(item.object());
    }
    popup->SetActive(true);
    // Placed last, since the height is measured from the items just added.
    PlaceList();
}

void Dropdown::PlaceList() {
    const Rect box = rectTransform().rect();
    const float wanted = Layout::PreferredHeight(*itemTemplate->object().parent(), box.width());
    const float height = std::min(wanted, maxListHeight);

    const Vector2 lowestPoint = object().TransformPoint({box.center().x, box.min.y - height, 0});
    const bool fitsBelow = Rect{{}, Screen::size()}.Contains(lowestPoint);
    // The list hangs from the dropdown's bottom edge or stands on its top edge. At height 200 its
    // offsets are -200 to 0 below, or 0 to 200 above.
    const float edge = fitsBelow ? 0 : 1;
    listRect->SetAnchors({0, edge}, {1, edge});
    listRect->SetOffsets({0, fitsBelow ? -height : 0}, {0, fitsBelow ? 0 : height});
}

void Dropdown::Close() {
    if (popup)
        popup->SetActive(false);
    // `_items` is emptied before the loop, so a `Close` set off by an item's deactivation finds
    // nothing left to do.
    for (const Ref<SceneObject>& item : std::exchange(_items, {})) {
        if (item) {
            item->SetActive(false);
            item->Destroy();
        }
    }
}

void Dropdown::ShowCaption() {
    if (captionText)
        captionText->SetText(_options.empty() ? "" : _options[_value]);
}

} // namespace Engine
