#pragma once

#include "core/settings/SettingsScriptable.h"

namespace VantorelTools {

/// The version of the saved data that this build reads and writes.
class DataVersion : public SettingsScriptable<DataVersion> {
public:
    int _versionInd = 1;

    static int versionInd() { return instance()._versionInd; }

    BOOST_DESCRIBE_CLASS(DataVersion, (SettingsScriptable<DataVersion>), (_versionInd), (), ())
};

} // namespace VantorelTools
