#pragma once

#include "ECSGame/ECS_SAVE_MIGRATION/migration/Migration.h"
#include "game/Tarquen.h"

// The steps that bring old saves up to date; see docs/saves.md.
namespace Tarquen {

/// The types are those of version 1. Builds of that version before the win's payment was marked took any
/// payment under way in a won world for the win's own; this step marks the one that can be the win's, so
/// that the win is paid once.
class MigrationV1V2 : public MigrationV1V2Base {
    void OnAfterMigration(const UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) override;

    BOOST_DESCRIBE_CLASS(MigrationV1V2, (MigrationV1V2Base), (), (), ())
};

} // namespace Tarquen
