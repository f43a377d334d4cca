#pragma once

#include "core/settings/SettingsScriptable.h"

namespace VantorelTools {

/// The version of the saved data that this build reads and writes.
class DataVersion : public SettingsScriptable<DataVersion> {
public:
    int _versionInd = 1;

    /// The version that a game was built with, once it has said so; otherwise the asset's.
    static int versionInd();

    /// Tells which version the game's saves are of, as it registers its content. From then on the asset
    /// beside the program decides nothing: a save must not be set aside as newer because that file was lost
    /// or damaged. The first use checks the asset against it and logs one error where they disagree.
    static void SetBuiltVersion(int version) { _builtVersion = version; }

    /// The version that a text of the asset gives: it must be a JSON object that holds _versionInd alone, a
    /// whole number from 1 that an int holds. The build's configure reads the asset by the same rule, in
    /// cmake/DataVersion.cmake. Any other text is a FormatError that says why.
    static int ReadVersion(std::string_view text);

private:
    static inline Static<std::optional<int>> _builtVersion;
    static inline Static<bool> _assetChecked;

    BOOST_DESCRIBE_CLASS(DataVersion, (SettingsScriptable<DataVersion>), (_versionInd), (), ())
};

} // namespace VantorelTools
