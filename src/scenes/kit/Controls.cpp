/*
 * Builds the interactive controls from the plain pieces of the kit. A builder makes a background
 * or group, attaches the engine's control component, adds the visible parts and stores them in
 * that component's fields. Parts that are pure decoration let pointers through to the control
 * beneath. The returned node is in most cases the control itself, so callers can go on to size it;
 * ScrollList returns the inner column instead.
 */
#include "scenes/kit/Controls.h"

#include "engine/ui/layout/ContentSizeFitter.h"
#include "services/haptics/KVZButton.h"
#include "ui/widgets/ButtonScale.h"
#include "ui/windows/BackKeyButton.h"

namespace Tarquen::Kit {
namespace {

// Shared by inputs, dropdowns, flat buttons and toggles, so that they match when placed side by
// side.
constexpr float FieldHeight = 44;
constexpr float FieldRadius = 10;
constexpr float FieldTextSize = 20;
const Margins FieldMargins{12, 4, 12, 4};

Node<Text> FieldLabel(SceneObject& field, std::string name, std::string_view text, Color color,
                      Vector2 alignment) {
    const LabelLook look{.size = FieldTextSize, .color = color, .alignment = alignment};
    return Label(field, std::move(name), text, look).Inset(FieldMargins);
}

// Serves both Input and TextArea. With multiLine the text starts in the top left corner and wraps;
// without it, it is centred vertically and stays on one line.
Node<InputField> Field(SceneObject& parent, std::string name, std::string_view placeholder, bool multiLine) {
    const auto field = Panel(parent, std::move(name), Palette::White, FieldRadius).With<InputField>();
    const Vector2 alignment = multiLine ? Anchor::TopLeft : Anchor::Left;
    const Margins margins = multiLine ? Margins::All(12) : FieldMargins;
    field->multiLine = multiLine;
    field->placeholder =
        FieldLabel(field, "Placeholder", placeholder, Palette::Slate.base, alignment).Inset(margins);

    const auto text = FieldLabel(field, "Text", "", Palette::Ink, alignment).Inset(margins);
    // LabelLook has no setting for wrapping, so the style that Label made is copied, changed and
    // set again as a whole.
    TextStyle style = text->style();
    style.wrap = multiLine;
    text->SetStyle(style);
    field->textComponent = text;
    // A child of the text, so that its position is relative to the text and not to the field with
    // its margins. It starts hidden and without a size.
    field->caret = Panel(text, "Caret", Palette::Pink.base).Size(0, 0).Hidden().rect();
    return field;
}

// Both states of a switch come from here and differ only in colours and in the side of the knob.
// The numbers rest on the height of 48 that Switch sets: a radius of 24 makes the ends half
// circles, and the track, 3 further in, has a radius of 21 to stay parallel to the edge.
Node<> SwitchState(SceneObject& parent, std::string name, Palette::Swatch swatch, Vector2 knobSide) {
    const auto state = Group(parent, std::move(name));
    Rounded(state, "Edge", swatch.deep, 24);
    Rounded(state, "Track", swatch.base, 21).Inset(3)->bottomColor = swatch.light;
    // The run is inset by 5 on each side, which leaves 48 - 10 = 38 in height, exactly the knob's
    // size.
    const auto knob = Icon(Group(state, "Run").Inset(5), "Knob", "circle", 38).Pin(knobSide);
    knob->edgeColor = swatch.deep;
    knob->SetShadow(2);
    return state;
}

} // namespace

// All proportions follow from the height. The default of 76 gives a corner radius of about 24, a
// thickness of 5 and a label of size 36, so a button of another size keeps its look.
Node<Engine::Button> Button(SceneObject& parent, std::string name, const ButtonLook& look) {
    const float height = look.size.y;
    const auto button = Group(parent, std::move(name)).Size(look.size.x, height).With<Engine::Button>();
    button.With<KVZButton>()->haptic = true;
    const auto scale = button.With<ButtonScale>();
    scale->scale = 1.07f;
    scale->speed = 1.5f;

    // Only a square button without a label becomes round. The cross, at 60 by 60, gets a radius of
    // 28.8, nearly half its height, and no side padding that would push the icon together. A wide
    // button with just an icon keeps the normal corners.
    const bool round = look.label.empty() && look.size.x == height;
    const auto face = Slab(button, look.swatch, height * (round ? 0.48f : 0.32f), std::round(height / 14));
    const float side = round ? 0 : 14;
    const auto content = Row(face, "Content", {.spacing = height / 7, .padding = {side, 0, side, 3}});
    if (!look.icon.empty()) {
        const auto icon = Icon(content, "Icon", look.icon, height * 0.46f);
        icon->edgeColor = look.swatch.deep;
        icon->SetShadow(height / 22);
    }
    if (!look.label.empty())
        Heading(content, "Label", look.label, std::round(height * 0.47f), look.swatch.deep);
    return button;
}

// The content row is the only horizontal group that Button creates, so the first one found is the
// right one. A row added to a button later belongs inside the content, where it is found after it.
SceneObject& ContentOf(SceneObject& button) {
    return Ref(button.GetComponentInChildren<HorizontalLayoutGroup>())->object();
}

// Takes the first text in the control, so the label must come before any other text. The control
// must have one: Button makes no text for an empty label, as with the cross.
Text& LabelOf(SceneObject& control) {
    return *Ref(control.GetComponentInChildren<Text>());
}

Node<Engine::Button> CloseButton(SceneObject& parent) {
    return PressedByBackKey(
        Button(parent, "Close", {.icon = "icon-close", .swatch = Palette::Pink, .size = {60, 60}}));
}

// Hands the same node back, so that it can be wrapped around a builder call.
Node<Engine::Button> PressedByBackKey(Node<Engine::Button> button) {
    button.object().AddComponent<BackKeyButton>();
    return button;
}

Node<Engine::Button> FlatButton(SceneObject& parent, std::string name, std::string_view label, Color color) {
    const auto button = Panel(parent, std::move(name), color, FieldRadius).With<Engine::Button>();
    // AsRow turns stretching off; here it is turned on again, so that the label gets the full
    // height of the button.
    AsRow(button, {.padding = {10, 2, 10, 2}})->stretchAcross = true;
    Label(button, "Label", label, {.size = FieldTextSize, .bold = true, .shrinks = true});
    return button.Height(FieldHeight);
}

// The clear panel spans box and label, so a click on the label counts too.
Node<Engine::Toggle> Toggle(SceneObject& parent, std::string name, std::string_view label) {
    const auto toggle = Panel(parent, std::move(name), Palette::Clear).With<Engine::Toggle>();
    toggle->disabledTint.color.a = 0.55f;
    AsRow(toggle, {.alignment = Anchor::Left});
    const auto box = Rounded(toggle, "Box", Palette::White, 8).Size(32, 32);
    // Fills the whole box, so a checked box turns from white to green, with the mark on top.
    const auto check = Rounded(box, "Check", Palette::Go.base, 8).Hidden();
    Icon(check, "Mark", "icon-check", 22);
    toggle->checkmark = check;
    Label(toggle, "Label", label, {.size = FieldTextSize, .alignment = Anchor::Left});
    return toggle.MinHeight(FieldHeight);
}

// Writes button, onParent and offParent of the view, so each switch needs a view of its own. The
// two states are stacked in the same place and neither is hidden here. They consist of decoration
// only, so it is the clear panel that catches the click.
Node<Engine::Button> Switch(SceneObject& parent, std::string name, ToggleView& view) {
    const auto button = Panel(parent, std::move(name), Palette::Clear).Size(88, 48).With<Engine::Button>();
    view.button = button;
    view.onParent = SwitchState(button, "On", Palette::Go, Anchor::Right);
    view.offParent = SwitchState(button, "Off", Palette::Slate, Anchor::Left);
    return button;
}

Node<InputField> Input(SceneObject& parent, std::string name, std::string_view placeholder) {
    return Field(parent, std::move(name), placeholder, false).Size(160, FieldHeight);
}

Node<InputField> TextArea(SceneObject& parent, std::string name, std::string_view placeholder) {
    return Field(parent, std::move(name), placeholder, true).Size(380, 180);
}

Node<Engine::Dropdown> Dropdown(SceneObject& parent, std::string name) {
    const auto box = Panel(parent, std::move(name), Palette::White, FieldRadius).Size(240, FieldHeight);
    const auto dropdown = box.With<Engine::Dropdown>();
    const LabelLook caption{
        .size = FieldTextSize, .color = Palette::Ink, .alignment = Anchor::Left, .shrinks = true};
    // The right margin of 38 keeps long captions off the arrow, which is 20 wide and 12 from the
    // edge and so takes up 32.
    dropdown->captionText = Label(box, "Caption", "", caption).Inset({12, 2, 38, 2});
    Icon(box, "Arrow", "icon-down", 20, Palette::Ink).Pin(Anchor::Right, {-12, 0});

    // Far larger than any screen, so that a click beside the list closes it.
    constexpr float Reach = 10000;
    const auto popup = Group(box, "Popup").With<Popup>().Hidden();
    // Has to be added before the list, so that the list lies on top and receives the clicks on its
    // options.
    Panel(popup, "Outside", Palette::Night.WithAlpha(0.35f)).Inset(-Reach);
    const auto list = Panel(popup, "List", Palette::Muted, FieldRadius);
    const auto items = ScrollList(list, "Options", {.spacing = 3, .padding = Margins::All(4)});
    dropdown->popup = popup;
    dropdown->listRect = list.rect();
    // A hidden pattern with an empty label, not an option to choose. It sits in the scrolling
    // column.
    dropdown->itemTemplate = FlatButton(items, "Option", "").Hidden();
    return dropdown;
}

// Two nodes are made: a clear frame, which catches pointers between the items too, and the column
// inside it. Size calls on the result therefore act on the column and not on the frame.
Node<VerticalLayoutGroup> ScrollList(SceneObject& parent, std::string name, Flow flow) {
    const auto view = Panel(parent, std::move(name), Palette::Clear).Tall().With<ScrollRect>();
    const auto column = Column(view, "Content", flow);
    // With its pivot at the top and its span between the two top corners, the column takes the
    // frame's width and grows downwards as the fitter sets its height. With a pivot in the middle,
    // added items would push the first ones out at the top.
    column.rect().SetPivot(Anchor::Top);
    column.Span(Anchor::TopLeft, Anchor::TopRight).With<ContentSizeFitter>();
    view->content = column.rect();
    return column;
}

} // namespace Tarquen::Kit
