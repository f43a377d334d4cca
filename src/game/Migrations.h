#pragma once

#include "ECSGame/ECS_SAVE_MIGRATION/migration/Migration.h"
#include "game/Tarquen.h"

// The steps that bring old saves up to date; see docs/saves.md.
namespace Tarquen {

/// Ready for the handlers of the first change to the saved types.
class MigrationV1V2 : public MigrationV1V2Base {
    BOOST_DESCRIBE_CLASS(MigrationV1V2, (MigrationV1V2Base), (), (), ())
};

} // namespace Tarquen
