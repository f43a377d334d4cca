#include "Targets.h"

#include "ECSGame/ECS_SAVE_MIGRATION/Serialization.h"
#include "core/balance/ConfigExportImport.h"
#include "core/settings/SettingsScriptable.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/resources/Json.h"
#include "engine/resources/Preferences.h"
#include "game/TarquenRoot.h"
#include "scenes/Balance.h"
#include "scenes/MainScene.h"
#include "support/FakePlatform.h"
#include "support/ShopGame.h"
#include "utils/reflection/TypeDiscovery.h"

namespace Fuzzing {

using namespace Tarquen;
using Testing::FakePlatform;

namespace {

constexpr const char* SavePath = "/data/SaveWorld.dat";

void Expect(bool holds, const std::string& complaint) {
    if (!holds)
        throw std::logic_error(complaint);
}

/// The game's types without its scene, to turn hopeless inputs away quickly.
ApplicationSetup WithoutScene(void (*build)() = [] {}) {
    return {.registerContent = GameSetup().registerContent, .scenes = {build}};
}

/// Starts the real game, races, wins and saves. Gives the first exception that it logged, if any.
std::string Play(FakePlatform& device) {
    std::string exception;
    Log::onMessage().Subscribe([&](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Exception && exception.empty())
            exception = message;
    });
    Random::Seed(1);
    Application game(device.Connect(), GameSetup());
    const auto step = [&] {
        device.clock.Advance(0.3);
        game.Step();
    };
    step();
    Guarded([] { TarquenRoot::instance()->levels->Play(); });
    step();
    Guarded([] { TarquenRoot::instance()->levels->DoWin(); });
    step();
    Application::Quit();
    step();
    return exception;
}

void ExpectPlayable(FakePlatform& device) {
    const std::string exception = Play(device);
    Expect(exception.empty(), "the game fails with " + exception);
}

/// Whatever loads must load again after it has been saved.
bool LoadsAndRoundTrips() {
    if (!Serialization::TryLoadWorld(nullptr))
        return false;
    Serialization::SaveWorld();
    Expect(Serialization::TryLoadWorld(nullptr), "a world that was loaded and saved does not load");
    return true;
}

/// A save of a game with a history, so that old versions run through their migrations.
void Migration(std::string_view input) {
    FakePlatform device;
    device.files.contents[SavePath] = input;
    const Application shop(device.Connect(), Testing::Shop::Install(device.files));
    LoadsAndRoundTrips();
}

bool LoadsWithoutScene(FakePlatform& device, std::string_view input) {
    device.files.contents[SavePath] = input;
    const Application bare(device.Connect(), WithoutScene());
    return LoadsAndRoundTrips();
}

void Save(std::string_view input) {
    FakePlatform device;
    if (LoadsWithoutScene(device, input))
        ExpectPlayable(device);
}

void Balance(std::string_view input) {
    FakePlatform device;
    std::string path;
    {
        const Application bare(device.Connect(), WithoutScene(BuildBalance));
        const std::string before = ConfigExportImport::Export();
        ConfigExportImport::Import(input);
        if (ConfigExportImport::Export() == before)
            return;
        path = ConfigExportImport::path();
    }
    device.files.contents[path] = input;
    ExpectPlayable(device);
}

void StoredPreferences(std::string_view input) {
    FakePlatform device;
    device.files.contents[std::string("/data/") + Preferences::FileName] = input;
    bool matters = false;
    {
        const Application bare(device.Connect(), {.scenes = {[] {}}});
        matters = Preferences::HasKey("level_count") && Preferences::HasKey("defaultFPSSet");
        Preferences::SetString("probe", "kept");
        Preferences::Save();
    }
    {
        const Application restarted(device.Connect(), {.scenes = {[] {}}});
        Expect(Preferences::GetString("probe") == "kept", "the preferences were saved but cannot be read");
    }
    // A value that cannot be read may be reported once, but must not trouble the next run.
    if (matters && !Play(device).empty())
        ExpectPlayable(device);
}

/// The name of a settings class on one line, and then its JSON.
void Settings(std::string_view input) {
    const std::string name(input.substr(0, input.find('\n')));
    const std::string json(input.substr(name.size()));
    FakePlatform device;
    {
        const Application bare(device.Connect(), WithoutScene());
        const Type* type = ReflectionUtils::GetTypeByName(name);
        if (!type || !type->Is(TypeOf<SettingsAsset>()) || type->isAbstract())
            return;
        const Value settings = type->Create();
        const std::string defaults = Json::Write(settings);
        try {
            Json::OverwriteWhatFits(json, settings, name);
        } catch (const FormatError&) {
            return Expect(Json::Write(settings) == defaults, "a text that was refused changed the settings");
        }
        if (Json::Write(settings) == defaults)
            return;
    }
    // Settings may leave out what the game needs, and a logged exception is the right answer to that.
    device.files.SetAsset("settings/" + name + ".json", json);
    Play(device);
}

} // namespace

bool SaveReachesTheGame(std::string_view input) {
    FakePlatform device;
    return LoadsWithoutScene(device, input);
}

const std::map<std::string_view, Target>& targets() {
    static const std::map<std::string_view, Target> all{{"migration", Migration},
                                                        {"save", Save},
                                                        {"balance", Balance},
                                                        {"preferences", StoredPreferences},
                                                        {"settings", Settings}};
    return all;
}

} // namespace Fuzzing
