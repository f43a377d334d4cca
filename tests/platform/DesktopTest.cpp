#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiMesh.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/PosixFiles.h"
#include "platform/desktop/SdlInput.h"
#include "platform/gl/GlRenderer.h"
#include "support/Driver.h"

#include <SDL.h>
#include <sanitizer/lsan_interface.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The order of the fields matters: the leak check is switched off before the window opens, and
// because members are destroyed in reverse, it comes back on only after the window has closed.
class Desktop : public SceneTest {
protected:
    static SdlWindow OpenWindow() {
        // SDL picks its video driver as it starts up, so the hint has to be set before the window
        // is made. The override priority makes it win over an SDL_VIDEODRIVER in the environment
        // of whoever runs the tests.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        return {"Test", {200, 200}};
    }

    // OpenGL counts rows from the bottom, so (10, 10) is near the lower left corner of the window.
    static std::array<std::uint8_t, 4> PixelAt(int x, int y) {
        std::array<std::uint8_t, 4> pixel{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }

    static auto Shows(int red, int green, int blue) {
        const auto about = [](int value) {
            // Drivers round colours differently, so a channel may be off by 3 either way: 127
            // accepts 124 to 130. Alpha is not compared.
            return testing::AllOf(testing::Ge(value - 3), testing::Le(value + 3));
        };
        return ElementsAre(about(red), about(green), about(blue), testing::_);
    }

    /// The graphics driver and the message bus keep memory until the process ends.
    __lsan::ScopedDisabler driverLeaks;
    SdlWindow window = OpenWindow();
};

// The checked pixels fit a view of 20 pixels a unit with the world's origin at (100, 100). Pixel
// (80, 140) is then the point (-1, 2), which the red box and the green one behind it both cover,
// while (140, 140) is (2, 2), which the green box alone covers.
TEST_F(Desktop, TheRendererDrawsDepthFogAndAClippedCanvasOverThem) {
    platform.display.pixels = window.size();
    auto& camera = SceneObject::Create("camera").AddComponent<Camera>();
    camera.projection = Camera::Projection::Orthographic;
    camera.backgroundColor = {0, 0, 1};
    // The green box's front is 100 away, and (100 - 50) / (150 - 50) = 0.5, so half of its 255 is
    // left, about 127. The other two boxes start at 5, nearer than the fog, and keep their
    // colours.
    renderSettings() = {.fog = true, .fogColor = {0, 0, 0}, .fogStartDistance = 50, .fogEndDistance = 150};
    const auto addBox = [](Color color, bool lit, Vector3 min, Vector3 max) {
        auto& box = SceneObject::Create("box").AddComponent<MeshRenderer>();
        box.mesh = MeshBuilder().Box(min, max).Build();
        box.sharedMaterial = std::make_shared<Material>(Material{.color = color, .lit = lit});
    };
    addBox({1, 0, 0}, false, {-4, 0, 5}, {0, 4, 6});
    addBox({0, 1, 0}, false, {-2, 0, 100}, {4, 4, 140});
    addBox({1, 1, 1}, true, {2, -4, 5}, {4, -2, 6});
    // The camera looks along the same axis, so the light comes from behind the boxes and the faces
    // in view get none of it directly. Just the lit white box shows the difference.
    renderSettings().towardsLight = Axis::Forward;

    // The colour is already multiplied by its alpha. Over the blue background that gives 128 + 0
    // for red and green, and 128 + 255 * (1 - 128 / 255) = 255 for blue; with a colour not yet
    // multiplied, red would come out near 64.
    const std::array<std::uint8_t, 4> halfWhite{128, 128, 128, 128};
    const UiMesh canvas{
        .vertices = {{{0, 0}, {}, halfWhite}, {{90, 0}, {}, halfWhite}, {{0, 90}, {}, halfWhite}},
        .indices = {0, 1, 2},
        .batches = {{.clip = Rect{{0, 0}, {20, 20}}, .indexCount = 3}}};
    GlRenderer renderer(window, platform.files);
    // The list arrives by value, so the canvas joins this copy, after what the scene put there.
    // The real renderer thus draws, within the step below, the very frame that the scene produced.
    platform.renderer.inspect = [&](DrawList list) {
        list.Add(canvas);
        renderer.Draw(list);
    };
    Step();

    EXPECT_THAT(PixelAt(80, 140), Shows(255, 0, 0)) << "the nearer box hides the farther";
    EXPECT_THAT(PixelAt(140, 140), Shows(0, 127, 0)) << "half lost in the fog";
    EXPECT_THAT(PixelAt(160, 40), Shows(173, 173, 209)) << "turned away from the light";
    EXPECT_THAT(PixelAt(10, 10), Shows(128, 128, 255)) << "the canvas over the background";
    EXPECT_THAT(PixelAt(30, 10), Shows(0, 0, 255)) << "outside the canvas's clip";
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(Desktop, AMissingOrMalformedShaderIsAnErrorThatNamesIt) {
    // Constructing the renderer is enough to load the shaders, so nothing has to be drawn for the
    // error to appear.
    const auto start = [&] { GlRenderer renderer(window, platform.files); };
    platform.files.SetAsset("shaders/ui.glsl", "not a shader");
    EXPECT_THAT(start, ThrowsMessage<FormatError>(HasSubstr("shaders/ui.glsl")));
    // The mesh shader now fails before the malformed UI shader is reached. A file that is absent
    // gives an IoError, one that does not compile a FormatError.
    platform.files.useRealAssets = false;
    EXPECT_THAT(start, ThrowsMessage<IoError>(HasSubstr("shaders/mesh.glsl")));
}

TEST_F(Desktop, FingersTakeTheLowestFreeIdAndSigtermIsAQuit) {
    SdlInput input(window);
    std::vector<InputEvent> events;
    // Opening the window may have queued events of its own; they are drained and dropped, as the
    // final check lists every event.
    input.Poll(events);
    events.clear();
    // Finger 70 gets id 0 and 80 gets 1. Lifting 70 frees 0 without renumbering 80, whose motion
    // still carries 1, and 90 then takes the freed 0 and not 2.
    for (const auto& [type, finger] : {std::pair{SDL_FINGERDOWN, 70},
                                       {SDL_FINGERDOWN, 80},
                                       {SDL_FINGERUP, 70},
                                       {SDL_FINGERMOTION, 80},
                                       {SDL_FINGERDOWN, 90}}) {
        // SDL gives a finger's place as a fraction of the window with y downwards. In 200 by 200
        // pixels, 0.25 becomes x = 50, and y = 200 - 50 = 150, as input counts y from the bottom.
        SDL_Event event{.tfinger = {.type = type, .fingerId = finger, .x = 0.25f, .y = 0.25f}};
        SDL_PushEvent(&event);
    }
    // The handler runs before raise returns, so the quit is already waiting when the next poll
    // begins. With no handler in place the signal would end the test process.
    std::raise(SIGTERM);
    input.Poll(events);
    // Polling again shows that nothing is delivered twice: the expected list has room for a single
    // quit.
    input.Poll(events);

    const auto finger = [](int id) {
        return testing::VariantWith<PointerInput>(testing::FieldsAre(testing::_, id, Vector2(50, 150)));
    };
    EXPECT_THAT(events, ElementsAre(finger(0), finger(1), finger(0), finger(1), finger(0),
                                    testing::VariantWith<QuitInput>(testing::_)));
}

using DesktopStandIns = SceneTest;

TEST_F(DesktopStandIns, SharingCopiesTheTextAndSaysSoUnlessTheClipboardRefusesIt) {
    ClipboardShareSheet sheet(platform.clipboard);
    std::vector<ShareResult> results;
    // The results are checked without a step in between, so the callback has to run before Share
    // returns.
    const auto share = [&] {
        sheet.Share({.text = "Race me"}, [&](ShareResult result) { results.push_back(result); });
    };
    share();
    platform.clipboard.refuses = true;
    share();
    EXPECT_THAT(results, ElementsAre(ShareResult::Copied, ShareResult::NotShared));
    EXPECT_EQ(platform.clipboard.content, "Race me");
    EXPECT_THAT(messages, testing::Contains(HasSubstr("The clipboard refused the text to share")));
}

/// Sets environment variables for as long as it lives, and puts back what was there; null unsets one.
class Variables {
public:
    Variables(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* earlier = std::getenv(name);
            // The old value is copied before the variable changes, since the pointer from getenv
            // may not outlive a setenv. List a name once only: values go back in the order listed,
            // so a repeated name would end up with the first value set here.
            _earlier.emplace_back(name, earlier ? std::optional<std::string>(earlier) : std::nullopt);
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    // A copy would put the old values back a second time, perhaps over newer ones. Returning a
    // braced list from a function still works, as it builds the object directly in the caller.
    Variables(const Variables&) = delete;
    ~Variables() {
        for (const auto& [name, value] : _earlier)
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    // An empty optional means that the variable was unset, which differs from one set to an empty
    // string.
    std::vector<std::pair<const char*, std::optional<std::string>>> _earlier;
};

/// Leaves SDL only that display, or none, and that video driver.
Variables DisplayVariables(const char* display, const char* videoDriver,
                           const char* waylandSocket = nullptr) {
    return {{"DISPLAY", display},
            {"WAYLAND_DISPLAY", nullptr},
            {"WAYLAND_SOCKET", waylandSocket},
            {"SDL_VIDEODRIVER", videoDriver}};
}

TEST(DesktopDisplay, WithoutOneTheWindowRefusesToOpenAndSaysWhatToDoUnlessADriverWasChosen) {
    __lsan::ScopedDisabler driverLeaks;
    struct Case {
        const char* display;
        const char* waylandSocket;
        const char* why;
    };
    // The socket is no open descriptor, so it leads nowhere, but it is looked for as a display would be.
    const Case missing[] = {
        {nullptr, nullptr, "none of DISPLAY, WAYLAND_DISPLAY and WAYLAND_SOCKET is set"},
        {":4711", nullptr, "none answers, and SDL would draw for nobody through its offscreen driver"},
        {nullptr, "987654", "none answers, and SDL would draw for nobody through its offscreen driver"},
    };
    for (const auto& [display, waylandSocket, why] : missing) {
        SCOPED_TRACE(fmt::format("DISPLAY {0}, WAYLAND_SOCKET {1}", display ? display : "unset",
                                 waylandSocket ? waylandSocket : "unset"));
        // Lives for one round, so the next case starts from the original environment. With
        // SDL_VIDEODRIVER unset, no driver counts as chosen.
        const Variables variables = DisplayVariables(display, nullptr, waylandSocket);
        EXPECT_THAT(
            [] {
                SdlWindow("Test", {200, 200});
            },
            ThrowsMessage<Error>(fmt::format("no display can be reached ({0}); set DISPLAY, or run it "
                                             "under xvfb-run (from the package xvfb), or choose a video "
                                             "driver with SDL_VIDEODRIVER",
                                             why)));
    }
    // Still no display, but the offscreen driver is now named explicitly, and the same window that
    // was refused above has to open.
    const Variables variables = DisplayVariables(nullptr, "offscreen");
    EXPECT_NO_THROW(SdlWindow("Test", {200, 200}));
}

TEST(DesktopLinks, OpenOnlyWhereTheDesktopHasAnOpener) {
    // mkdtemp writes over the six X characters in this very string, so `folder` names the new
    // folder afterwards.
    std::string folder = std::filesystem::temp_directory_path() / "tarquen-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::string path = std::getenv("PATH");
    SdlUrlOpener opener;

    // PATH now holds a single, empty folder, so even an opener installed on this machine cannot be
    // found.
    setenv("PATH", folder.c_str(), 1);
    const bool openedWithout = opener.Open("https://example.org/terms");
    const std::filesystem::path command = std::filesystem::path(folder) / "xdg-open";
    // The temporary stream closes at the end of the statement; Linux refuses to run a file that is
    // still open for writing. The script names its shell by full path and uses a builtin, so it
    // needs nothing from PATH.
    std::ofstream(command) << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(command, std::filesystem::perms::owner_all);
    const bool openedWith = opener.Open("https://example.org/terms");
    // The results wait in variables until PATH is back and the folder is gone, so the checks run
    // in a restored environment.
    setenv("PATH", path.c_str(), 1);
    std::filesystem::remove_all(folder);

    EXPECT_FALSE(openedWithout);
    EXPECT_TRUE(openedWith);
}

TEST(DesktopDataFolder, IsMadeUnderXdgDataHomeOnlyWhenThatIsAFullPath) {
    std::string folder = std::filesystem::temp_directory_path() / "tarquen-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::string home = folder + "/home";
    const std::string dataHome = folder + "/data";
    const std::string underHome = home + "/.local/share/Vantorel/Tarquen";
    const Product product{.company = "Vantorel", .name = "Tarquen"};
    struct Case {
        const char* dataHome;
        std::string found;
    };
    const Case cases[] = {
        {nullptr, underHome},
        // Else at the filesystem's root, and under the current folder.
        {"", underHome},
        {"data", underHome},
        {dataHome.c_str(), dataHome + "/Vantorel/Tarquen"},
    };
    for (const auto& [value, found] : cases) {
        SCOPED_TRACE(value ? fmt::format("XDG_DATA_HOME \"{0}\"", value) : "XDG_DATA_HOME unset");
        const Variables variables{{"HOME", home.c_str()}, {"XDG_DATA_HOME", value}};
        EXPECT_EQ(FindDataFolder(product), found);
        // The new folder must be open to its owner and to nobody else.
        EXPECT_EQ(std::filesystem::status(found).permissions(), std::filesystem::perms::owner_all);
        // Both trees go after each round, or a folder made by an earlier case would pass for one
        // made by the next. Removing a tree that was not created is no error.
        std::filesystem::remove_all(home);
        std::filesystem::remove_all(dataHome);
    }
    const Variables variables{{"HOME", nullptr}, {"XDG_DATA_HOME", ""}};
    EXPECT_THAT([&] { FindDataFolder(product); },
                ThrowsMessage<IoError>(HasSubstr("neither XDG_DATA_HOME nor HOME is set to a full path")));
    // remove deletes a folder only when it is empty, so this also shows that the failed search
    // left nothing behind.
    EXPECT_TRUE(std::filesystem::remove(folder));
}

TEST(RealFiles, ContentComesBackAndFailuresNameThePath) {
    std::string folder = std::filesystem::temp_directory_path() / "tarquen-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    PosixFiles files(folder, folder);
    const std::string path = folder + "/save";
    // Zero bytes show that content is not cut off at a terminator.
    const std::string bytes(200'000, '\0');

    EXPECT_EQ(files.Read(path), std::nullopt);
    // The longer content goes first, so a tail left over from it would show up in the read below.
    files.WriteSafely(path, bytes + "longer");
    files.WriteSafely(path, bytes);
    EXPECT_EQ(files.Read(path), bytes);
    EXPECT_THAT([&] { files.Read(folder); }, ThrowsMessage<IoError>(HasSubstr(folder)));
    // Linux lets /dev/full be opened but fails every write to it for lack of space, so the error
    // has to come from the write itself.
    EXPECT_THAT([&] { files.Write("/dev/full", "x"); }, ThrowsMessage<IoError>(HasSubstr("/dev/full")));
    // A name that no file can have comes from outside, and is quoted in its first hundred bytes.
    EXPECT_THAT([&] { files.Read(folder + "/" + std::string(100'000, 'n')); },
                ThrowsMessage<IoError>(testing::AllOf(HasSubstr("nnn… (99"), HasSubstr("File name too long"),
                                                      testing::SizeIs(testing::Lt(200)))));
    files.Remove(path);
    // Removing a file that is already gone must not throw.
    files.Remove(path);
    EXPECT_TRUE(std::filesystem::remove(folder));
}

/// The message of the IoError that `action` throws, or nothing.
std::string IoFailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const IoError& error) {
        return error.what();
    }
    // An empty string means that no IoError came. Exceptions of other types are not caught here
    // and reach the caller.
    return {};
}

/// Runs `action` while files may grow to only `bytes`: a write past that stops part-way, as on a full disk.
/// Nothing is checked inside, as the test's own output may be going to a file.
std::string IoFailureWithFilesLimitedTo(rlim_t bytes, const std::function<void()>& action) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops. An ordinary process could not raise a lowered hard limit again,
    // and the rest of the run would be stuck with it.
    const rlimit limited{.rlim_cur = bytes, .rlim_max = usual.rlim_max};
    // Passing the limit raises SIGXFSZ, which ends the process by default. While it is ignored the
    // write returns an error instead, so this has to come before the limit is set and be undone
    // after the limit is lifted.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    std::string failure = IoFailureOf(action);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    return failure;
}

TEST(RealFiles, AWriteThatFailsTakesItsTemporaryAwayAndNamesWhatItCouldNotWrite) {
    std::string folder = std::filesystem::temp_directory_path() / "tarquen-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    PosixFiles files(folder, folder);
    const std::string path = folder + "/Preferences.json";
    const std::string bytes(60'000, 'x');
    const auto leftOver = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename());
        return names;
    };

    files.WriteSafely(path, "old");
    // Of the 60,000 bytes at most 4096 fit, so the temporary is cut short. It must never be
    // renamed over the file, which therefore still reads "old" below.
    const std::string full = IoFailureWithFilesLimitedTo(4096, [&] { files.WriteSafely(path, bytes); });
    EXPECT_THAT(full, HasSubstr("cannot write " + path));
    EXPECT_THAT(leftOver(), ElementsAre("Preferences.json"));
    EXPECT_EQ(files.Read(path), "old");

    // A folder in the way makes the rename fail, once the temporary is whole.
    files.Remove(path);
    std::filesystem::create_directory(path);
    EXPECT_THAT(IoFailureOf([&] { files.WriteSafely(path, bytes); }), HasSubstr("cannot rename " + path));
    EXPECT_THAT(leftOver(), ElementsAre("Preferences.json"));

    // A folder in the temporary's place can be neither written nor removed: the error is the write's.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path + "~");
    EXPECT_THAT(IoFailureOf([&] { files.WriteSafely(path, bytes); }),
                AllOf(HasSubstr("cannot open " + path + "~"), HasSubstr("Is a directory")));

    // The folder in the temporary's place is still there, so the whole tree has to go; the count
    // of removed entries is not zero, which passes as true.
    EXPECT_TRUE(std::filesystem::remove_all(folder));
}

} // namespace
} // namespace Testing
