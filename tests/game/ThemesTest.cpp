/*
 * Builds the landscape and the cameras in a scene of their own and checks two kinds of switching:
 * a raised theme set must reach sky, fog, materials and the seasonal objects, and key presses or a
 * new target must choose and place the camera.
 */
#include "scenes/world/Themes.h"

#include "engine/render/RenderSettings.h"
#include "game/cameras/CameraSwitch.h"
#include "game/themes/SkinSetSetters.h"
#include "scenes/world/Cameras.h"
#include "scenes/world/Landscape.h"
#include "support/Driver.h"

namespace Testing {
namespace {

using namespace Tarquen;

class Stage : public DriverTest {
protected:
    Stage() {
        StartScene([] {
            SceneObject& world = SceneObject::Create("World");
            BuildLandscape(world);
            BuildCameras(world);
        });
        Step();
    }
};

TEST_F(Stage, EverySetterFollowsTheActiveThemeSet) {
    const auto& season = *Scene::Find<TarquenSkinSetSetter>();
    // The seasonal pair is exclusive: the new skin shows at set 1, the old one at sets 0 and 2.
    const auto expectTheme = [&](int index, bool oldSkinShown) {
        const Theme& theme = Themes()[index];
        EXPECT_EQ(SkinSet::activeSet(), index);
        EXPECT_EQ(Camera::main()->backgroundColor, theme.zenith);
        EXPECT_EQ(renderSettings().fogColor, theme.sky.haze);
        EXPECT_EQ(renderSettings().skybox->name, theme.name);
        for (const auto* setter : Scene::FindAll<MaterialSkinSetter>())
            EXPECT_EQ(setter->renderer->sharedMaterial->name, theme.name);
        EXPECT_EQ(season.oldSkin->activeSelf(), oldSkinShown);
        EXPECT_NE(season.newSkin->activeSelf(), oldSkinShown);
    };
    expectTheme(1, false);
    SkinSet::SkinSetChanged().Raise(0);
    expectTheme(0, true);

    // One setter goes and another comes between two changes.
    SceneObject& old = Scene::Find<MaterialSkinSetter>()->object();
    // The copy has to hear the next change, and the destroyed original must not break it.
    old.Instantiate();
    old.DestroyImmediate();
    SkinSet::SkinSetChanged().Raise(2);
    Step();
    expectTheme(2, true);
}

TEST_F(Stage, KeysChooseTheCameraAndANewTargetReturnsToTheFirst) {
    CameraSwitch& cameras = *CameraSwitch::instance();
    PressKey(Key::Alpha4);
    EXPECT_EQ(VirtualCamera::live(), cameras.Cameras[3].get());

    // Both keys go down in one frame, and the camera of Alpha2, at index 1, ends up live.
    platform.input.queued = {KeyInput{Key::Alpha3, true}, KeyInput{Key::Alpha2, true}};
    Step();
    platform.input.queued = {KeyInput{Key::Alpha3, false}, KeyInput{Key::Alpha2, false}};
    Step();
    EXPECT_EQ(VirtualCamera::live(), cameras.Cameras[1].get());

    SceneObject& racer = SceneObject::Create("racer");
    racer.SetPosition({500, 0, 0});
    cameras.SetFolowers(racer);
    Step();
    // One frame is enough to put the camera at its offset of (-9, 7, 0.6) from the racer.
    EXPECT_EQ(Camera::main()->object().position(), Vector3(491, 7, 0.6f));

    cameras.DisablePursuit();
    racer.SetPosition({600, 0, 0});
    Step(5);
    // A camera still in pursuit would have moved on to 591.
    EXPECT_EQ(Camera::main()->object().position().x, 491);
}

} // namespace
} // namespace Testing
