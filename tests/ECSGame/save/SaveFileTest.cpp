/*
 * Pins down the save file itself: its exact bytes, what a save does when the disk fails, and how
 * files that cannot be loaded are treated. Tests put bytes straight into the fake file system,
 * often a real schema header with made-up entities behind it, and then load. Loading only notes
 * that a file was not taken in; the following save logs this and keeps a copy before it overwrites
 * the file.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/world/UnversioningConverter.h"
#include "ECSGame/entities/ECSUtils.h"
#include "ECSGame/save/ShopTest.h"
#include "core/build/BuildModeSettings.h"
#include "engine/base/Guarded.h"
#include "engine/reflection/TypeRegistry.h"
#include "utils/binary/SerializationUtils.h"

#include <random>

using namespace VantorelTools;
using namespace Testing;
using namespace Testing::Shop;
using namespace std::literals;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

struct SaveFile : ShopTest {
    std::map<std::string, std::string>& files = platform.files.contents;

    /// A file of the current version with any schema and any bytes for its entities.
    static std::string Forge(const WorldMetaData& meta, std::string_view entities) {
        return *SerializationUtils::DecodeFromString(meta.EncodeToString()) + std::string(entities);
    }

    // The component replaces the shop's own and gets index 0. The buffer Empty has no fields, so a
    // value of it takes no bytes, and it can also serve as the type of a field.
    static WorldMetaData With(SerializedStructMetaData component) {
        WorldMetaData meta = Schema(3);
        meta.components = {std::move(component)};
        meta.buffers = {{"Empty", {}}};
        return meta;
    }
};

TEST_F(SaveFile, IsExactToTheByteAndRestoresEverything) {
    const Ledger ledger{true, 200, u'ż', {1, 2, 3, 0x80020000}, 1.0, -2.0f, -2, 1LL << 40};
    const Entity entity = world().CreateEntity();
    world().Add(entity, ledger);
    world().Add(entity, Keeper{Mood(7), {{2.0}, 4}});
    world().Add(entity, std::vector<Item>{{5}, {6}});
    world().CreateEntity();
    Serialization::SaveWorld();

    // Numbers are little-endian and each list begins with a four-byte count: two entities, then
    // two components. Each component starts with its schema index, so Keeper (0) precedes Ledger
    // (1) although it was added later. Mood 7 has no name and is written as text: \0017 is the
    // length 1 and the character 7. The second entity is just two zero counts, for components and
    // buffers. The sv suffix keeps the embedded zeros.
    EXPECT_EQ(file(), Forge(Schema(3), "\2\0\0\0"
                                       "\2\0\0\0"
                                       "\0\0\0\0\0017\0\0\0\0\0\0\0\x40\4\0\0\0"
                                       "\1\0\0\0\1\xC8\xC5\xBC\1\0\0\0\2\0\0\0\3\0\0\0\0\0\2\x80"
                                       "\0\0\0\0\0\0\xF0\x3F\0\0\0\xC0\xFE\xFF\xFF\xFF\0\0\0\0\0\1\0\0"
                                       "\1\0\0\0\0\0\0\0\2\0\0\0\5\0\0\0\6\0\0\0"
                                       "\0\0\0\0\0\0\0\0"sv));
    Restart();
    // This entity must be gone after the load, which replaces the world: two entities are
    // expected, not three.
    world().CreateEntity();
    ASSERT_TRUE(Load());
    EXPECT_EQ(world().entities().size(), 2u);
    EXPECT_EQ(Single<Ledger>(), ledger);
    EXPECT_EQ(Single<Keeper>().mood, Mood(7));
    EXPECT_EQ(Single<Keeper>().offer.price.amount, 2);
    EXPECT_THAT(Single<std::vector<Item>>(), ElementsAre(Item{5}, Item{6}));
    EXPECT_TRUE(migrations.empty());
}

/// A record of the test's own, which the shop does not register.
struct ScratchData {
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(ScratchData, (), (value))

TEST_F(SaveFile, KeepsARecordOnlyWhenItIsRegistered) {
    ApplicationSetup registering = Install(platform.files);
    // The capture copies the shop's function before the member is overwritten, so the new function
    // can call the old one without calling itself.
    registering.registerContent = [shop = registering.registerContent] {
        shop();
        TypeScope("Shop").AddComponentData<ScratchData>();
    };
    Start(registering);
    ECSUtils::CreateEntity(ScratchData{3});
    Serialization::SaveWorld();
    Restart();
    ASSERT_TRUE(Load());
    ScratchData data;
    EXPECT_TRUE(ECSUtils::TryGet(world().First(TypeOf<ScratchData>()), data));
    EXPECT_EQ(data.value, 3);

    // Registered in the run before, but not in this one.
    Start(Install(platform.files));
    // As a controller's hook runs it: the error is logged and the frame goes on.
    Guarded([] { ECSUtils::CreateEntity(ScratchData{3}); });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ScratchData is not registered as component data")));
    EXPECT_EQ(world().Count(TypeOf<ScratchData>()), 0);
}

TEST_F(SaveFile, StaysWholeWhicheverFileOperationFails) {
    world().Add(world().CreateEntity(), Ledger{.count = 1});
    Serialization::SaveWorld();
    const std::string old = file();
    int failing = 0;
    // Each round fails one operation later than the last: failing 0 hits the first file operation
    // of the save, 3 the fourth. The first round without an error ends the loop, so the final
    // value is the number of operations in a save.
    for (;; ++failing) {
        file() = old;
        Single<Ledger>().count = 2;
        platform.files.failingOperation = platform.files.operations + failing;
        Serialization::SaveWorld();
        platform.files.failingOperation.reset();
        const bool failed = !TakeErrors().empty();
        EXPECT_FALSE(files.contains(Serialization::path() + "~")) << "a temporary holds on to its space";
        ASSERT_TRUE(Load());
        // A failure after the rename leaves the new file in place, so both 1 and 2 are right then.
        // AnyOf(2, 2) gives the two branches of the conditional the same type.
        EXPECT_THAT(Single<Ledger>().count, failed ? testing::AnyOf(1, 2) : testing::AnyOf(2, 2));
        if (!failed)
            break;
    }
    EXPECT_EQ(failing, 4) << "write, sync, rename and sync of the folder";
}

TEST_F(SaveFile, AValueThatCannotBeWrittenLeavesTheOldSave) {
    file() = "old";
    // 0xD800 is half of a surrogate pair and has no UTF-8 form, so it cannot be written, and the
    // save throws instead of logging.
    world().Add(world().CreateEntity(), Ledger{.letter = 0xD800});
    EXPECT_THROW(Serialization::SaveWorld(), RangeError);
    EXPECT_EQ(file(), "old");
}

TEST_F(SaveFile, ABrokenOneIsReportedAndMailedInReleaseBuilds) {
    // One entity with one component of index 0; a case appends the bytes of that component's
    // fields.
    const std::string one = "\1\0\0\0\1\0\0\0\0\0\0\0"s;
    const std::string noBuffers = "\0\0\0\0"s;
    // The first case has three of the four bytes that a number needs. The fourth lists component 0
    // twice in one entity. The sixth claims 0x7FFFFFFF values of Empty, which take no bytes, so
    // the remaining size cannot disprove the count. \xED\xA0\x80 is the surrogate 0xD800 in UTF-8
    // form. The Shop cases carry noBuffers because their bytes are complete and only the
    // registered types contradict them.
    const std::pair<std::string, const char*> cases[]{
        {"\3\0\0"s, "bytes are needed"},
        {Forge(Schema(3), "\xFF\xFF\xFF\x7F"), "bytes are needed"},
        {Forge(Schema(3), "\1\0\0\0\1\0\0\0\2\0\0\0"sv), "index 2"},
        {Forge(With({"A", {}}), "\1\0\0\0\2\0\0\0\0\0\0\0\0\0\0\0"sv), "already holds"},
        {Forge(With({"A", {{"A", "self"}}}), one), "contains itself"},
        {Forge(With({"A", {}}), "\1\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0\xFF\xFF\xFF\x7F"sv), "far more values"},
        {Forge(With({"A", {{"System.String", "s"}}}), one), "neither a primitive"},
        {Forge(With({"A", {{"System.Char", "c"}}}), one + "\xED\xA0\x80"), "saved character"},
        {Forge(With({"Shop.Item", {}}), one + noBuffers), "componentType Shop.Item does not exist"},
        {Forge(With({"Shop.Keeper", {}}), one + noBuffers),
         "fileds count changed (2 in curr version, 0 in save)"},
        {Forge(With({"Shop.Keeper", {{"Empty", "a"}, {"Empty", "b"}}}), one + noBuffers),
         "field mood does not exist"},
        {Forge(With({"Shop.Keeper", {{"Empty", "mood"}, {"Empty", "offer"}}}), one + noBuffers),
         "not of the kind"},
        {Forge(With({"Shop.Keeper", {{"Shop.Mood", "mood"}, {"Empty", "offer"}}}), one + "\1x" + noBuffers),
         "x is not a value"}};

    BuildModeSettings::instance()._mode = BuildModeType::Release;
    platform.files.SetAsset("settings/MailSettings.json",
                            R"({"host": "h", "sender": "a@x", "receiver": "b@x"})");
    for (const auto& [bytes, complaint] : cases) {
        file() = bytes;
        EXPECT_FALSE(Load());
        EXPECT_TRUE(Serialization::migrationFailing());
        EXPECT_THAT(ErrorsUpToTheNextSave(), Contains(HasSubstr(complaint)));
        const MailMessage& mail = platform.mail.submitted.back().second;
        EXPECT_THAT(mail.subject, testing::StartsWith("Broken save from"));
        EXPECT_EQ(SerializationUtils::DecodeFromString(mail.body), bytes);
    }
}

TEST_F(SaveFile, OneThatIsNotLoadedIsCopiedBeforeItIsOverwrittenAndTheLogSaysWhereAndWhy) {
    std::string noise(500, '\0');
    std::ranges::generate(noise, [random = std::minstd_rand(7)]() mutable { return char(random()); });
    const std::string picture = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s;
    const std::string newer = Forge(Schema(4), "\0\0\0\0"sv);
    world().Add(world().CreateEntity(), Ledger{.count = 1});
    Serialization::SaveWorld();
    // The only entity has no buffers, so the file ends in a four-byte count of 0, of which three
    // bytes are left.
    const std::string truncated = file().substr(0, file().size() - 1);
    const std::string notASave = "it does not begin with a data version written twice, as a save does";
    struct Case {
        std::string bytes;
        bool broken;
        std::vector<testing::Matcher<std::string>> errors;
    };
    const Case cases[] = {
        {noise,
         false,
         {fmt::format("/data/SaveWorld.dat could not be loaded ({0}); it is kept as "
                      "/data/SaveWorld.dat.unloaded1, and this run began afresh",
                      notASave)}},
        {picture, false, {HasSubstr("(" + notASave + "); it is kept as /data/SaveWorld.dat.unloaded2")}},
        {newer,
         false,
         {"saved data (v4) is newer than current game version (v3)",
          HasSubstr("(its data version 4 cannot be brought to this build's 3); it is kept as "
                    "/data/SaveWorld.dat.unloaded3")}},
        {noise, false, {HasSubstr("it is kept as /data/SaveWorld.dat.unloaded1,")}},
        {truncated,
         true,
         {HasSubstr("SaveWorld.dat could not be loaded (4 bytes are needed but only 3 remain); it is kept as "
                    "/data/SaveWorld.dat.unloaded4")}},
    };
    // Noise comes twice and is found under unloaded1 both times: equal bytes reuse their copy, so
    // the truncated save gets number 4 and there is no 5. The newer save has two errors, as the
    // load itself logs one before the save reports the copy.
    for (const auto& [bytes, broken, errors] : cases) {
        file() = bytes;
        EXPECT_FALSE(Load());
        EXPECT_EQ(Serialization::migrationFailing(), broken);
        Serialization::SaveWorld();
        EXPECT_TRUE(Load());
        EXPECT_THAT(TakeErrors(), ElementsAreArray(errors));
    }
    EXPECT_EQ(files["/data/SaveWorld.dat.unloaded1"], noise);
    EXPECT_EQ(files["/data/SaveWorld.dat.unloaded2"], picture);
    EXPECT_EQ(files["/data/SaveWorld.dat.unloaded3"], newer);
    EXPECT_EQ(files["/data/SaveWorld.dat.unloaded4"], truncated);
    EXPECT_FALSE(files.contains("/data/SaveWorld.dat.unloaded5"));
}

TEST_F(SaveFile, WhileNoCopyCanBeMadeItIsNotOverwritten) {
    // Version 3 followed by 4, not the same number twice, so this is not taken for a save.
    const std::string unreadable = "\3\0\0\0\4\0\0\0"s;
    for (int failing = 0; failing < 6; ++failing) {
        files.erase("/data/SaveWorld.dat.unloaded1");
        file() = unreadable;
        Load();
        platform.files.failingOperation = platform.files.operations + failing;
        Serialization::SaveWorld();
        EXPECT_EQ(file(), unreadable);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be copied")));
    }
    // The operation chosen in the last round has passed, so nothing fails now. No new load is
    // needed: after the failed attempts the file still counts as not loaded.
    Serialization::SaveWorld();
    EXPECT_NE(file(), unreadable);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it is kept as /data/SaveWorld.dat.unloaded1,")));
}

} // namespace
