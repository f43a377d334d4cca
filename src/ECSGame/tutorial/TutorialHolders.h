/*
 * Declares components and settings that hold references and tuning values for a tutorial, and
 * describes their fields to Boost.Describe. The code that drives a tutorial reads these fields and
 * acts on them.
 */
#pragma once

// The scene data of a guided tutorial, for games that drive one. None of it has behaviour of its own.

#include "core/scene/BehaviourHasInstance.h"
#include "core/settings/SettingsScriptable.h"

namespace Engine {
// Forward declarations are enough for the Ref fields below; code that uses the objects behind them
// needs the full headers.
class Animator;
class RectTransform;
class Text;
} // namespace Engine

namespace VantorelTools {

class Highlighter : public BehaviourHasInstance<Highlighter> {
public:
    Ref<Text> helpText;
    Ref<RectTransform> dimMaskRect;
    Vector2 margin;

    // The macro does not find members by itself. A new field has to be added to this list too, or
    // code that works through the description will not see it.
    BOOST_DESCRIBE_CLASS(Highlighter, (BehaviourHasInstance<Highlighter>), (helpText, dimMaskRect, margin),
                         (), ())
};

class TutorialButton : public Component {
public:
    bool showTouch = false;
    Vector3 touchShift;

    BOOST_DESCRIBE_CLASS(TutorialButton, (Component), (showTouch, touchShift), (), ())
};

class TutorialAssistantView : public BehaviourHasInstance<TutorialAssistantView> {
public:
    Ref<Text> textLabel;
    Ref<SceneObject> parent;
    Ref<Animator> anim;
    Ref<SceneObject> canCloseParent;
    float letterDelay = 0.1f;
    // Held by Ref, so the button is a separate component and not part of this view.
    Ref<TutorialButton> tutorialButton;

    BOOST_DESCRIBE_CLASS(TutorialAssistantView, (BehaviourHasInstance<TutorialAssistantView>),
                         (textLabel, parent, anim, canCloseParent, letterDelay, tutorialButton), (), ())
};

class TutorialSettings : public SettingsScriptable<TutorialSettings> {
public:
    bool enabledByDefaultInDevelop = true;

    BOOST_DESCRIBE_CLASS(TutorialSettings, (SettingsScriptable<TutorialSettings>),
                         (enabledByDefaultInDevelop), (), ())
};

enum class Orientation { RT, LB, RB, LT };
// Repeats the enumerators by hand; one added above and not here has no name in the description.
BOOST_DESCRIBE_ENUM(Orientation, RT, LB, RB, LT)

/// Says, for authoring tools, which way an object faces.
class OrientationView : public Component {
public:
    Orientation orientation = Orientation::RT;
    float length = 1;
    float width = 10;
    Color color{1, 0, 1, 1};

    BOOST_DESCRIBE_CLASS(OrientationView, (Component), (orientation, length, width, color), (), ())
};

} // namespace VantorelTools
