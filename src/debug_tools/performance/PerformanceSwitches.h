/*
 * Components for a debug panel that turn rendering layers, the root's loop or scripts off and on,
 * so that the frame time with and without them can be compared. The layer switch is an abstract
 * base holding the widgets and the list, while its two derived classes supply the filter and the
 * noun. The script switch keeps the components it disabled, and that list doubles as its state.
 */
#pragma once

// Switches that turn whole parts of the frame off, to find out what they cost.

#include "ECSGame/root/GameRoot.h"
#include "engine/scene/ScreenLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"

namespace VantorelTools {

/// Switches the cameras, or the canvases, one by one.
class DebugLayersPerformance : public Component {
public:
    Ref<Text> status;
    Ref<Dropdown> selector;
    Ref<Toggle> selectedOn;

    void UpdateView();
    void OnIndChanged(int ind);
    void OnEnabledChanged(bool on);

protected:
    // Asked about one layer at a time; this filter and the noun below are all that the derived
    // classes must supply.
    virtual bool Lists(const ScreenLayer& layer) const = 0;
    virtual std::string_view pluralName() const = 0;

private:
    void Awake() override;
    void OnEnable() override { UpdateView(); }

    std::vector<Ref<ScreenLayer>> _layers;
    bool _programChange = false;

    BOOST_DESCRIBE_CLASS(DebugLayersPerformance, (Component), (status, selector, selectedOn), (), ())
};

class DebugCamerasPerformance : public DebugLayersPerformance {
public:
    // A second name for the inherited handler, adding nothing to it.
    void OnCameraIndChanged(int ind) { OnIndChanged(ind); }

private:
    bool Lists(const ScreenLayer& layer) const override;
    std::string_view pluralName() const override { return "cameras"; }

    BOOST_DESCRIBE_CLASS(DebugCamerasPerformance, (DebugLayersPerformance), (), (), ())
};

class DebugCanvasPerformance : public DebugLayersPerformance {
    bool Lists(const ScreenLayer& layer) const override;
    std::string_view pluralName() const override { return "canvases"; }

    BOOST_DESCRIBE_CLASS(DebugCanvasPerformance, (DebugLayersPerformance), (), (), ())
};

/// Stops and restarts the root's loop.
class DebugControllersPerformance : public Component {
public:
    Ref<Button> enableButton;
    Ref<Button> disableButton;

    static const Ref<GameRoot>& root() { return GameRoot::instance(); }

    void SetControllersEnabled(bool enabled);
    void ShowEnabled(bool enabled);

private:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(DebugControllersPerformance, (Component), (enableButton, disableButton), (), ())
};

/// Switches off every script but the engine's and the debug tools'.
class DebugBehavioursPerformance : public Component {
public:
    Ref<Button> enableButton;
    Ref<Button> disableButton;

    // Derived from the list instead of a separate flag, so the two cannot disagree; a pass that
    // leaves the list empty still reads as enabled.
    bool monobehsEnabled() const { return _disabled.empty(); }

    void DisableAllScripts();
    void EnableAllScripts();
    void UpdateButtonsView();

private:
    void Awake() override;

    std::vector<Ref<Component>> _disabled;

    BOOST_DESCRIBE_CLASS(DebugBehavioursPerformance, (Component), (enableButton, disableButton), (), ())
};

} // namespace VantorelTools
