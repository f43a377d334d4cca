/*
 * Builds two touch aids: the canvas of finger markers and a floating joystick. The marker is made
 * once as a template outside the canvas and handed over as the view's prefab. The joystick is
 * built straight into the area it serves, with its base and knob given to the component as
 * separate parts.
 */
#include "scenes/screens/TouchScreens.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"

namespace Tarquen::Screens {
namespace {

TouchView& BuildMarker(SceneObject& root) {
    const auto marker = Kit::Adopt(root).Size(72, 72).With<TouchView>();
    Kit::Glow(marker, "Shadow", Palette::Night.WithAlpha(0.35f), 50).Inset(-14);
    marker->picPressed = Kit::Picture(marker, "Pressed", "circle", Palette::White.WithAlpha(0.6f)).Inset(14);
    marker->picNotPressed = Kit::Picture(marker, "Normal", "ring");

    marker->anim = marker.With<ClipPlayer>();
    // Keeps the markers moving while game time is slowed or stopped.
    marker->anim->useUnscaledTime = true;
    // Keys are pairs of time and scale. Appearing ends at scale 1, where the other two clips
    // begin, and idle also ends at 1, so the clips join and idle repeats without a jump.
    marker->appear = Kit::ScaleClip({{0, 1.6f}, {0.12f, 1}});
    marker->disappear = Kit::ScaleClip({{0, 1}, {0.2f, 0}});
    marker->idle = Kit::ScaleClip({{0, 1}, {0.3f, 0.8f}, {0.6f, 1}});
    return *marker;
}

} // namespace

TouchesView& BuildTouchMarkers() {
    const auto view = Kit::Overlay(SceneObject::Create("Touches"), Depth::Touches).With<TouchesView>();
    view->prefab = BuildMarker(SceneObject::CreateTemplate("TouchMarker"));
    return *view;
}

Joystick& BuildJoystick(SceneObject& area) {
    const auto joystick = Kit::Panel(area, "Joystick", Palette::Clear).With<Joystick>();
    joystick->maxDistance = 70;

    const auto base =
        Kit::Icon(joystick, "Base", "circle", 180, Palette::Night.WithAlpha(0.4f)).AtPercent(50, 75);
    Kit::Picture(base, "Rim", "ring", Palette::White.WithAlpha(0.5f));
    Kit::Icon(base, "Heading", "icon-play", 22)
        .At(Kit::Anchor::Top, {0, 18})
        .object()
        .SetLocalEulerAngles({0, 0, 90});
    joystick->originView = base.rect();

    // A sibling of the base, not its child, so each can be moved without dragging the other; both
    // start at the same point.
    const auto knob = Kit::Group(joystick, "Knob").Size(84, 84).AtPercent(50, 75);
    Kit::Slab(knob, Palette::Pink, 41, 4);
    joystick->pointerView = knob;
    return *joystick;
}

} // namespace Tarquen::Screens
