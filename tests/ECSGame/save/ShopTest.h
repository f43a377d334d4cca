#pragma once

#include "ECSGame/ECS_SAVE_MIGRATION/Serialization.h"
#include "support/Driver.h"
#include "support/ShopGame.h"

namespace Testing {

/// Runs the shop game, which has no root: the test saves and loads by itself.
struct ShopTest : DriverTest {
    ShopTest() { Start(Shop::Install(platform.files)); }

    static World& world() { return World::current(); }

    template <class T>
    static T& Single() {
        return world().Get<T>(world().First(TypeOf<T>()));
    }

    std::string& file() { return platform.files.contents[VantorelTools::Serialization::path()]; }

    bool Load() {
        return VantorelTools::Serialization::TryLoadWorld(
            [this](int from, int to) { migrations.emplace_back(from, to); });
    }

    /// A save that was not loaded is logged as the game is about to write over it.
    std::vector<std::string> ErrorsUpToTheNextSave() {
        VantorelTools::Serialization::SaveWorld();
        return TakeErrors();
    }

    void Store(const VantorelTools::UnversionedWorldData& data) {
        data.SaveVersionIndependant(VantorelTools::Serialization::path());
    }

    std::vector<std::pair<int, int>> migrations;
};

} // namespace Testing
