#pragma once

// Tools that slow the frames down.

#include "core/scene/BehaviourHasInstance.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"

namespace VantorelTools {

/// Sleeps in every frame, as if the device were slower.
class DebugSleeps : public BehaviourHasInstance<DebugSleeps> {
public:
    /// Any longer, and the panel could hardly be used to end it.
    static constexpr int MaxSleepMS = 1000;

    static int sleepMS();
    /// Makes the sleeper when it is first needed. A sleep that is too long is a RangeError.
    static void SetSleepMS(int ms);

private:
    void Update() override;

    BOOST_DESCRIBE_CLASS(DebugSleeps, (BehaviourHasInstance<DebugSleeps>), (), (), ())
};

/// Shows a whole number and sets it from a field. A text that is no such number is ignored.
class DebugNumberView : public Component {
public:
    Ref<Text> curr;
    Ref<InputField> input;
    Ref<Button> set;

    void Show() { curr->SetText(caption()); }
    void OnSetPressed();

protected:
    virtual std::string caption() const = 0;
    virtual void Change(int value) = 0;

private:
    void Awake() override { set->onClick().Subscribe(*this, &DebugNumberView::OnSetPressed); }
    void OnEnable() override { Show(); }

    BOOST_DESCRIBE_CLASS(DebugNumberView, (Component), (curr, input, set), (), ())
};

class DebugSleepsView : public DebugNumberView {
    std::string caption() const override;
    void Change(int value) override;

    BOOST_DESCRIBE_CLASS(DebugSleepsView, (DebugNumberView), (), (), ())
};

class TargetFrameRateView : public DebugNumberView {
    std::string caption() const override;
    void Change(int value) override;

    BOOST_DESCRIBE_CLASS(TargetFrameRateView, (DebugNumberView), (), (), ())
};

class VSyncView : public Component {
public:
    Ref<Dropdown> view;

    void OnChanged(int count);

private:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(VSyncView, (Component), (view), (), ())
};

enum class HowToChangeFPS { ApplicationTargetFrameRate, Sleep };
BOOST_DESCRIBE_ENUM(HowToChangeFPS, ApplicationTargetFrameRate, Sleep)

/// The frame rate at which authoring tools are to play the scene; the game itself ignores it.
class TargetFrameRateEditorDebug : public Component {
public:
    HowToChangeFPS how = HowToChangeFPS::ApplicationTargetFrameRate;
    int targetFrameRate = 30;

    BOOST_DESCRIBE_CLASS(TargetFrameRateEditorDebug, (Component), (how, targetFrameRate), (), ())
};

} // namespace VantorelTools
