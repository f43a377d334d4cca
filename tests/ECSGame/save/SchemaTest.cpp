/*
 * Covers the schema that describes the types in a save: how it is built from the registered types,
 * turned into text and back, compared and shortened to readable names. Only the tests that look at
 * registered types start the shop game; the others work on schemas and data alone. The last test
 * checks a version 1 world against its own schema after planting faults in it.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/migration/MigrationManager.h"
#include "ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"
#include "ECSGame/save/ShopTest.h"
#include "engine/reflection/TypeRegistry.h"

using namespace VantorelTools;
using namespace Testing;
using testing::HasSubstr;

namespace {

using Schema = ShopTest;

// Registering a record with a std::string still succeeds; it is the validity check that refuses it
// and names the type.
struct Unsavable {
    std::string text;
};
BOOST_DESCRIBE_STRUCT(Unsavable, (), (text))

TEST_F(Schema, ComesOutOfTheRegisteredTypes) {
    EXPECT_EQ(WorldMetaData::CreateCurrent().ToString(), Shop::Schema(3).ToString());
    EXPECT_TRUE(WorldMetaDataUtils::IsCurrentMetaValid(nullptr));
}

TEST_F(Schema, AFieldThatCannotBeSavedIsNamed) {
    TypeScope("Shop").AddComponentData<Unsavable>();
    std::string lines;
    EXPECT_FALSE(WorldMetaDataUtils::IsCurrentMetaValid(&lines));
    EXPECT_THAT(lines, HasSubstr("type string is not serialized struct"));
}

TEST(SchemaText, RoundTripsAndMarksADamagedHeader) {
    const WorldMetaData meta = Shop::Schema(2);
    EXPECT_EQ(WorldMetaData::DecodeFromString(meta.EncodeToString())->ToString(), meta.ToString());
    EXPECT_FALSE(WorldMetaData::DecodeFromString(""));
    // Text with a damaged header still gives a schema, marked by version -1, so having a result
    // does not mean that it can be used.
    EXPECT_EQ(WorldMetaData::DecodeFromString("AQAAAAIAAAAAAAAAAAAAAAAAAAAAAAAA")->version, -1);
}

TEST(SchemaEquality, IgnoresOrderAndNothingElse) {
    using Edit = void (*)(WorldMetaData&);
    const std::pair<Edit, bool> cases[]{
        {[](WorldMetaData& meta) { std::ranges::reverse(meta.components); }, true},
        {[](WorldMetaData& meta) { std::ranges::reverse(meta.components[0].fields); }, true},
        {[](WorldMetaData& meta) { std::ranges::reverse(meta.enums[0].values); }, true},
        {[](WorldMetaData& meta) { ++meta.version; }, false},
        {[](WorldMetaData& meta) { meta.buffers[0].fields[0].name = "other"; }, false},
        {[](WorldMetaData& meta) { meta.buffers[0].fields[0].typeFullName = "System.Byte"; }, false},
        {[](WorldMetaData& meta) { meta.enums[0].values.push_back("More"); }, false}};
    for (const auto& [edit, equal] : cases) {
        // Each edit gets a fresh version 1, so the edits do not add up.
        WorldMetaData meta = Shop::Schema(1);
        edit(meta);
        EXPECT_EQ(meta == Shop::Schema(1), equal) << meta.ToString();
    }
}

TEST(ShortNames, GainNamespacesOnlyAsNeededAndAlwaysEnd) {
    WorldMetaData meta;
    // Two of the Foo types share X as well, so they need their first namespace too, while C.Foo
    // differs after one step. The x names push a.bc.d and ab.c.d on: bcd and cd are taken, both
    // grow to abcd, and with no namespace left they stay equal.
    for (const char* name :
         {"A.X.Foo", "B.X.Foo", "C.Foo", "N.Level+State", "a.bc.d", "ab.c.d", "x.bc.d", "x.c.d"})
        meta.components.emplace_back(name);
    const ShortNames names = meta.CreateShortNames();
    // A superset, because the result also covers the two x names and types that were not listed
    // above, as System.Int32 shows.
    EXPECT_THAT(names, testing::IsSupersetOf(ShortNames{{"A.X.Foo", "AXFoo"},
                                                        {"B.X.Foo", "BXFoo"},
                                                        {"C.Foo", "CFoo"},
                                                        {"N.Level+State", "Level_State"},
                                                        {"System.Int32", "Int32"},
                                                        {"a.bc.d", "abcd"},
                                                        {"ab.c.d", "abcd"}}));
}

TEST(SchemaDifferences, AreReportedInTheirFixedOrder) {
    std::string lines;
    // Equal schemas must add nothing to lines, as the text compared below starts with the second
    // call's output.
    EXPECT_EQ(MigrationManager::LogDiffs(Shop::Schema(3), Shop::Schema(3), lines), 0);
    EXPECT_EQ(MigrationManager::LogDiffs(Shop::Schema(1), Shop::Schema(3), lines), 8);
    // A path runs from the inside out: price_offer_Shop.Keeper is the price in the offer of
    // Shop.Keeper. Fields are matched by name, so weight in place of mass counts as one addition
    // and one removal.
    EXPECT_EQ(lines, "component Ledger added\n"
                     "component Purse removed\n"
                     "buffer Receipt added\n"
                     "buffer Note removed\n"
                     "mood's enum Mood values changed from Calm, Sulky to Calm, Eager in Shop.Keeper\n"
                     "Int32 -> Double amount field converted in price_offer_Shop.Keeper\n"
                     "Int32 weight field added in Shop.Item\n"
                     "Int32 mass field removed in Shop.Item\n");
}

TEST(Verify, NamesEachFaultWithItsPath) {
    UnversionedWorldData world = Shop::FirstVersionWorld();
    ASSERT_TRUE(world.Verify().ok());
    UnversionedEntity& entity = *world.entities[0];
    entity.components["Shop.Keeper"].Set("mood", "Angry");
    entity.components["Shop.Keeper"].At("offer").As<UnversionedStruct>().Set("stock", 1.5f);
    entity.components["Shop.Purse"].Remove("coins");
    // Merely naming the component creates it without fields, which is why its value is reported as
    // { }.
    entity.components["Shop.Stranger"];
    entity.buffers["Shop.Item"][1].Set("colour", 1);
    EXPECT_EQ(world.Verify().errors,
              "Angry is not a value of enum Shop.Mood [Calm,Sulky] in entity[0].(Shop.Keeper).mood\n"
              "type mismatch: have to be System.Int32 but actually System.Single in "
              "entity[0].(Shop.Keeper).offer.stock\n"
              "missing field coins in struct Shop.Purse in entity[0].(Shop.Purse)\n"
              "unknown Shop.Stranger - it is not recognized by meta(v1), value is { } in "
              "entity[0].(Shop.Stranger)\n"
              "excessive field colour in struct Shop.Item in entity[0].(Shop.Item)[1]\n");

    // A value of a damaged save is quoted in part.
    world = Shop::FirstVersionWorld();
    // The edit goes through world again, because entity refers to the world that was just
    // replaced. Of the 100000 characters the first 100 are quoted and the other 99900 only
    // counted.
    world.entities[0]->components["Shop.Keeper"].Set("mood", std::string(100'000, 'Q'));
    EXPECT_EQ(world.Verify().errors, std::string(100, 'Q') +
                                         "… (99900 bytes more) is not a value of enum "
                                         "Shop.Mood [Calm,Sulky] in entity[0].(Shop.Keeper).mood\n");
}

} // namespace
