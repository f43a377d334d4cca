/*
 * Exercises opening, finding and closing windows through a registry built in a small scene. The
 * fixture registers a shop and a yes/no question, then closes everything, so that tests start with
 * no window open. The tests follow how windows displace each other, how templates are copied, how
 * answers come back through tasks and how presses are held back for some frames.
 */
#include "ui/windows/Windows.h"

#include "engine/resources/Templates.h"
#include "engine/ui/events/EventSystem.h"
#include "support/Driver.h"
#include "ui/windows/NativeWindow.h"
#include "ui/windows/UI.h"
#include "ui/windows/YesNoWindow.h"

namespace Testing {
namespace {

using namespace VantorelTools;

class Shop : public Window {
    BOOST_DESCRIBE_CLASS(Shop, (Window), (), (), ())
};

// Derived from Shop so that the tests can ask for Shop and must be given a subclass. The described
// base makes that relation visible to reflection.
class FancyShop : public Shop {
    BOOST_DESCRIBE_CLASS(FancyShop, (Shop), (), (), ())
};

class WindowRegistry : public DriverTest {
protected:
    WindowRegistry() {
        StartScene([this] {
            registry = SceneObject::Create("Windows").AddComponent<Windows>();
            registry->backParent = registry->object().CreateChild("Back");
            shop = registry->object().CreateChild("Shop").AddComponent<FancyShop>();
            question = registry->object().CreateChild("Question").AddComponent<YesNoWindow>();
        });
        Windows::CloseAll();
    }

    Ref<Windows> registry;
    Ref<FancyShop> shop;
    Ref<YesNoWindow> question;
};

TEST_F(WindowRegistry, ShowsOneWindowAtATimeOverTheBackdrop) {
    // The shop exists but is closed, so the lookup by type yields nothing. The lookup by name does
    // find closed windows, as "Question" shows below, and fails here because of the small letter.
    EXPECT_FALSE(Window::Get<Shop>() || Windows::Get("shop"));
    Window::Show<Shop>();
    question->closeOthers = false;
    Windows::Get("Question")->SetShown(true);
    Step();
    EXPECT_TRUE(shop->shown() && question->shown() && registry->backParent->activeSelf());

    // The shop is already open; showing it once more still closes the question, which had been
    // allowed to lie over it.
    shop->SetShown(true);
    EXPECT_FALSE(question->shown());
    shop->OnClosePressed();
    // Input stays blocked until the next frame after closing.
    EXPECT_FALSE(Windows::inputNotBlocked());
    Step();
    EXPECT_TRUE(Windows::inputNotBlocked());
    EXPECT_FALSE(registry->backParent->activeSelf());
}

TEST_F(WindowRegistry, ATemplateIsCopiedOnceEvenIfItsOrientationDoesNotFit) {
    shop->object().DestroyImmediate();
    EXPECT_THROW(Window::Show<Shop>(), NullError);
    Windows::CloseAll();

    // The screen is upright, so this landscape window is shown but cannot be found by type until
    // the screen is turned. Showing it twice must still give the same copy.
    const Ref<Shop> prefab = SceneObject::CreateTemplate("Wide").AddComponent<Shop>();
    prefab->orientation = WindowOrientation::Landscape;
    Shop& copy = Window::Show(prefab);
    EXPECT_EQ(&Window::Show(prefab), &copy);
    EXPECT_FALSE(Window::Get<Shop>());

    platform.display.pixels = {960, 540};
    EXPECT_EQ(Window::Get<Shop>().get(), &copy);
}

TEST_F(WindowRegistry, ADelayedWindowComesInRealTimeOrLogsWhyNot) {
    Window::ShowWithDelay<Shop>(0.5f);
    Step(0.4s);
    EXPECT_FALSE(shop->shown());
    Step(0.2s);
    EXPECT_TRUE(shop->shown());

    shop->object().DestroyImmediate();
    Window::ShowWithDelay<Shop>(0.5f);
    // There is no caller left to catch an exception from a delayed window, so the failure has to
    // appear in the log.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no Shop is registered")));
}

TEST_F(WindowRegistry, OnlyTheYesButtonAnswersYes) {
    // Opens the question, makes sure it is still unanswered after two frames, closes it in the
    // given way and returns the answer. Being pushed aside by another window counts as no.
    const auto ask = [&](const std::function<void()>& close) {
        const Task<bool> answer = YesNoWindow::Show("Sure?");
        Step(2);
        EXPECT_FALSE(answer.done());
        close();
        Step();
        return answer.result();
    };
    EXPECT_FALSE(ask([&] { question->OnNoPressed(); }));
    EXPECT_TRUE(ask([&] { question->OnYesPressed(); }));
    EXPECT_FALSE(ask([&] { shop->SetShown(true); }));
}

class Alert : public NativeWindow {
    BOOST_DESCRIBE_CLASS(Alert, (NativeWindow), (), (), ())
};

TEST_F(WindowRegistry, ANativeWindowLivesFromShowToClose) {
    Templates::Register(
        "Alert", [](SceneObject& root) { root.AddComponent<Alert>().close = root.AddComponent<Button>(); });
    EXPECT_THROW(NativeWindow::Show("Missing"), NullError);

    const Ref<NativeWindow> alert = NativeWindow::Show("Alert");
    // The click destroys the window, after which the reference held here tests as empty.
    alert->close->OnPointerClick({});
    Step();
    EXPECT_FALSE(alert);
}

TEST_F(WindowRegistry, TheGateHoldsPressesBackForSomeFrames) {
    const auto& dispatcher = SceneObject::Create("Events").AddComponent<EventSystem>();
    UI::DelayPressing(3);
    Step(2);
    EXPECT_FALSE(dispatcher.enabled());
    Step();
    EXPECT_TRUE(dispatcher.enabled());
}

} // namespace
} // namespace Testing
