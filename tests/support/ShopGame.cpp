/*
 * Builds the data of a small game at three schema versions, together with the two migrations that
 * carry a world from one version to the next. Install writes the version number and the three
 * encoded schemas into the fake settings and hands RegisterTypes to the application, which
 * registers the types and migrations under one scope. The migration handlers are not called here:
 * their names spell out the schema change they answer, and the class descriptions expose them to
 * reflection. Old data arrives through const references, while results are returned or written
 * into the new structs, entities and world.
 */
#include "support/ShopGame.h"

#include "ECSGame/ECS_SAVE_MIGRATION/migration/Migration.h"
#include "engine/reflection/TypeRegistry.h"

namespace Testing::Shop {

namespace {

using Old = const UnversionedStruct&;
using New = UnversionedStruct&;
using OldEntity = const UnversionedEntity&;
using NewEntity = UnversionedEntity&;
using OldWorld = const UnversionedWorldData&;
using NewWorld = UnversionedWorldData&;

class MigrationV1V2 : public MigrationV1V2Base {
    // Makes an entity that carries just the new component. OnComponent_Purse_Removed looks this
    // entity up, so it has to exist before a purse is moved.
    void OnComponent_Ledger_Added(const SerializedStructMetaData& entry, OldWorld, NewWorld world) {
        world.AddEntity({entry.fullName});
    }

    // Carries the coins over to the ledger's entity rather than the purse's own: 7 coins become a
    // count of 7.
    void OnComponent_Purse_Removed(Old purse, OldEntity, NewEntity, OldWorld, NewWorld world) {
        world.GetSingleEntityWithComponent("Shop.Ledger")
            ->components["Shop.Ledger"]
            .Set("count", purse.At("coins"));
    }

    // Stays empty because the receipts are made in OnBuffer_Note_Removed, where the notes they
    // replace can be counted.
    void OnBuffer_Receipt_Added(const SerializedStructMetaData&, OldWorld, NewWorld) {}

    // Keeps the number of notes but not their contents: two notes give two copies of one newly
    // made receipt, whatever their paid fields held.
    void OnBuffer_Note_Removed(const UnversionedBuffer& notes, OldEntity, NewEntity entity, OldWorld,
                               NewWorld world) {
        const auto unpaid = world.CreateUnversionedDict(*world.meta.GetBufferMeta("Shop.Receipt"));
        entity.buffers["Shop.Receipt"].assign(notes.size(), unpaid);
    }

    // Returns the name of the value that replaces the removed one, which has to be a name that
    // Schema(2) lists for the enum.
    std::string On_Field_Mood_mood_Value_Sulky_Removed_In_Keeper(Old, New, OldEntity, NewEntity, OldWorld,
                                                                 NewWorld) {
        return "Eager";
    }

    // The structs come as old and new pairs from the innermost outwards: price, offer, keeper. An
    // amount of 5 is returned as 2.5, the divisor being a double so that the half survives, while
    // the undivided 5 goes into the stock of the enclosing new offer.
    double OnField_amount_ConvertFrom_Int32_To_Double_In_price_offer_Keeper(int amount, Old, New, Old,
                                                                            New offer, Old, New, OldEntity,
                                                                            NewEntity, OldWorld, NewWorld) {
        offer.Set("stock", amount);
        return amount / 2.0;
    }

    BOOST_DESCRIBE_CLASS(MigrationV1V2, (MigrationV1V2Base), (), (),
                         (OnComponent_Ledger_Added, OnComponent_Purse_Removed, OnBuffer_Receipt_Added,
                          OnBuffer_Note_Removed, On_Field_Mood_mood_Value_Sulky_Removed_In_Keeper,
                          OnField_amount_ConvertFrom_Int32_To_Double_In_price_offer_Keeper))
};

class MigrationV2V3Base : public Migration {
    BOOST_DESCRIBE_CLASS(MigrationV2V3Base, (Migration), (), (), ())
};

class MigrationV2V3 : public MigrationV2V3Base {
    // The rename shows up as one field added and another removed. This half reads the old item's
    // "mass", so 10 stays 10 under the new name, and the removal handler has nothing left to do.
    int OnField_Int32_weight_Added_In_Item(Old item, New, OldEntity, NewEntity, OldWorld, NewWorld) {
        return GetFieldRenamedFrom<int>("mass", item);
    }

    void OnField_Int32_mass_Removed_In_Item(int, Old, New, OldEntity, NewEntity, OldWorld, NewWorld) {}

    // Flips the bits of the count, so the 7 coins brought over by MigrationV1V2 end as -8. A
    // second pass would turn -8 back into 7, which makes a repeated run visible.
    void OnAfterMigration(OldWorld, NewWorld) override {
        ChangeComponentField<int>("Shop.Ledger", "count", [](int coins) { return ~coins; });
    }

    BOOST_DESCRIBE_CLASS(MigrationV2V3, (MigrationV2V3Base), (), (),
                         (OnField_Int32_weight_Added_In_Item, OnField_Int32_mass_Removed_In_Item))
};

void RegisterTypes() {
    TypeScope("Shop")
        .Add<Mood, MigrationV1V2Base, MigrationV1V2, MigrationV2V3Base, MigrationV2V3>()
        .AddSerializable<Offer, Price>()
        .AddComponentData<Keeper, Ledger>()
        .AddBufferElement<Item>()
        .AddBufferElement<Receipt>();
}

} // namespace

// Version 2 replaces the purse, the note, one mood and the type of the amount; apart from the
// number, version 3 changes only the item's field name. A difference added here needs a matching
// handler in the migrations above.
WorldMetaData Schema(int version) {
    const bool first = version == 1;
    // These fields follow Ledger's members one for one, in the same order.
    const SerializedStructMetaData ledger("Shop.Ledger", {{"System.Boolean", "flag"},
                                                          {"System.Byte", "byte"},
                                                          {"System.Char", "letter"},
                                                          {"System.Decimal", "decimal"},
                                                          {"System.Double", "wide"},
                                                          {"System.Single", "narrow"},
                                                          {"System.Int32", "count"},
                                                          {"System.Int64", "total"}});
    const SerializedStructMetaData purse("Shop.Purse", {{"System.Int32", "coins"}});

    WorldMetaData meta;
    meta.version = version;
    meta.components = {{"Shop.Keeper", {{"Shop.Mood", "mood"}, {"Shop.Offer", "offer"}}},
                       first ? purse : ledger};
    meta.serializedStructs = {{"Shop.Offer", {{"Shop.Price", "price"}, {"System.Int32", "stock"}}},
                              {"Shop.Price", {{first ? "System.Int32" : "System.Double", "amount"}}}};
    meta.buffers = {{"Shop.Item", {{"System.Int32", version < 3 ? "mass" : "weight"}}},
                    {first ? "Shop.Note" : "Shop.Receipt", {{"System.Boolean", "paid"}}}};
    meta.enums = {{"Shop.Mood", {"Calm", first ? "Sulky" : "Eager"}}};
    return meta;
}

UnversionedWorldData FirstVersionWorld() {
    UnversionedWorldData world;
    world.meta = Schema(1);
    UnversionedEntity& entity = world.AddEntity({"Shop.Keeper", "Shop.Purse"});
    entity.components["Shop.Purse"].Set("coins", 7);
    entity.components["Shop.Keeper"].Set("mood", "Sulky");
    entity.Change<UnversionedStruct>("Shop.Keeper", "offer", [](New offer) {
        offer.At("price").As<UnversionedStruct>().Set("amount", 5);
    });
    for (const int mass : {10, 20}) {
        entity.buffers["Shop.Item"].emplace_back().Set("mass", mass);
        entity.buffers["Shop.Note"].emplace_back().Set("paid", true);
    }
    return world;
}

ApplicationSetup Install(FakeFiles& files) {
    const auto entry = [](int version) {
        // Doubled braces come out as single ones, so the text is a JSON object holding the number
        // and the schema in encoded form.
        return fmt::format(R"({{"version": {0}, "metaData": "{1}"}})", version,
                           Schema(version).EncodeToString());
    };
    files.useRealAssets = false;
    files.SetAsset("settings/DataVersion.json", R"({"_versionInd": 3})");
    files.SetAsset("settings/MigrationSettings.json",
                   fmt::format(R"({{"metaDatas": [{0}, {1}, {2}]}})", entry(1), entry(2), entry(3)));
    return {.registerContent = RegisterTypes, .scenes = {[] {}}};
}

} // namespace Testing::Shop
