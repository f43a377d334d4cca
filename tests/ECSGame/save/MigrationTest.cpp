/*
 * Checks how a save of data version 1 is brought up to version 3. The fixture writes the old save
 * before each test; most tests then spoil a shipped schema text or the registered types and load.
 * A load can end in success, in a refusal that is only logged, or in a broken save, and
 * migrationFailing tells the last two apart.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/migration/Migration.h"

#include "ECSGame/ECS_SAVE_MIGRATION/migration/MigrationSettings.h"
#include "ECSGame/save/ShopTest.h"
#include "engine/reflection/TypeRegistry.h"

using namespace VantorelTools;
using namespace Testing;
using namespace Testing::Shop;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

struct Migrating : ShopTest {
    Migrating() { Store(FirstVersionWorld()); }

    // Versions count from 1 and the list from 0, so version 2 is metaDatas[1]. The reference lets
    // a test overwrite the text that the next load reads.
    static std::string& ShippedText(int version) {
        return Migration::settings().metaDatas[version - 1].metaData;
    }
};

struct SecondStep : MigrationV1V2Base {
    BOOST_DESCRIBE_CLASS(SecondStep, (MigrationV1V2Base), (), (), ())
};

TEST_F(Migrating, RunsEveryKindOfHandlerOverSeveralVersions) {
    ASSERT_TRUE(Load());
    EXPECT_THAT(migrations, ElementsAre(Pair(1, 3)));
    EXPECT_EQ(Single<Keeper>().mood, Mood::Eager);
    // The amount is an Int32 in version 1, so 2.5 can only come from a handler.
    EXPECT_EQ(Single<Keeper>().offer.price.amount, 2.5);
    EXPECT_EQ(Single<Keeper>().offer.stock, 5);
    EXPECT_EQ(Single<Ledger>(), Ledger{.count = ~7});
    EXPECT_THAT(Single<std::vector<Item>>(), ElementsAre(Item{10}, Item{20}));
    EXPECT_EQ(Single<std::vector<Receipt>>().size(), 2u);
}

TEST_F(Migrating, AStepThatCannotBeTakenIsLoggedButIsNoBrokenSave) {
    const std::pair<void (*)(), const char*> cases[]{
        {[] { ShippedText(2) = ""; }, "cant find meta for version 2"},
        {[] { ShippedText(3) = Schema(2).EncodeToString(); }, "cant find meta for version 3"},
        {[] { ShippedText(1) = Schema(2).EncodeToString(); }, "save is done not on verson 1"},
        {[] { TypeScope("Shop").Add<SecondStep>(); },
         "Only one class should be derived from MigrationV1V2Base, but found 2 MigrationV1V2,SecondStep"},
        {[] {
             WorldMetaData meta = Schema(2);
             meta.enums[0].values[1] = "Keen";
             ShippedText(2) = meta.EncodeToString();
         },
         "Eager is not a value of enum Shop.Mood"}};
    for (const auto& [spoil, complaint] : cases) {
        // The cases edit settings and types that belong to the whole run, so each begins with a
        // restart; otherwise its one expected complaint could be that of an earlier case.
        Restart();
        spoil();
        EXPECT_FALSE(Load());
        EXPECT_FALSE(Serialization::migrationFailing());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(complaint)));
    }
    EXPECT_TRUE(migrations.empty());
}

TEST_F(Migrating, AMissingOrFailingHandlerMakesABrokenSave) {
    WorldMetaData meta = Schema(2);
    meta.components.emplace_back("Shop.Till");
    ShippedText(2) = meta.EncodeToString();
    EXPECT_FALSE(Load());
    EXPECT_THAT(ErrorsUpToTheNextSave(), ElementsAre(HasSubstr("no handler OnComponent_Till_Added")));

    // ErrorsUpToTheNextSave has just written over the old save, so the version 1 world is stored
    // again.
    Store(FirstVersionWorld());
    meta = Schema(2);
    meta.components[1].fields[0].typeFullName = "Shop.NoValues";
    meta.enums.emplace_back("Shop.NoValues");
    ShippedText(2) = meta.EncodeToString();
    EXPECT_FALSE(Load());
    EXPECT_TRUE(Serialization::migrationFailing());
    EXPECT_THAT(ErrorsUpToTheNextSave(),
                ElementsAre(HasSubstr("(the migration handler OnComponent_Ledger_Added failed: index 0 is "
                                      "outside a list of 0 items)")));
}

TEST_F(Migrating, TheDebugSwitchAnnouncesEveryLoad) {
    Serialization::SaveWorld();
    // The save is already current, so only the switch can cause the report of 2 to 3.
    Migration::settings().debugShowMigrationFrom = 2;
    ASSERT_TRUE(Load());
    EXPECT_THAT(migrations, ElementsAre(Pair(2, 3)));
}

} // namespace
