/*
 * Ties an icon to the window that offers the next location. The base class refreshes the view on
 * every update and leaves the button press to a subclass; the template below fills that in by
 * showing the window class it is given.
 */
#pragma once

#include "ECSGame/locations/ChangeLocationsWindow.h"
#include "engine/ui/Text.h"
#include "ui/layout/LayoutHelpers.h"

namespace VantorelTools {

/// An icon that shows while the next location can be entered. Any of its parts may be left unset.
class ChangeLocationIco : public Component {
public:
    Ref<SceneObject> canChangeParent;
    Ref<DisablableLayoutElement> canChangeInLayout;
    Ref<Text> currMultiplier;
    Ref<Text> nextMultiplier;
    Ref<Button> changeLocationButton;

protected:
    void Start() override;
    void Update() override { UpdateView(); }

    virtual void UpdateView();
    virtual void OnChangeLocationPressed() = 0;

    BOOST_DESCRIBE_CLASS(ChangeLocationIco, (Component),
                         (canChangeParent, canChangeInLayout, currMultiplier, nextMultiplier,
                          changeLocationButton),
                         (), ())
};

template <class TChangeLocationWindow>
class ChangeLocationIcoOf : public ChangeLocationIco {
protected:
    // The press only opens the window; the move itself waits for the window's own button.
    void OnChangeLocationPressed() override { ChangeLocationsWindow::Show<TChangeLocationWindow>(); }

    BOOST_DESCRIBE_CLASS(ChangeLocationIcoOf, (ChangeLocationIco), (), (), ())
};

} // namespace VantorelTools
