/*
 * Decides which data version the program goes by. Once a built version has been set, it is the
 * answer and the asset is read just to compare the two; before that, the settings instance
 * supplies the number. ReadVersion is the strict parser, and Disagreement turns its errors into
 * text, so that a bad file ends in a log entry and not in an exception.
 */
#include "core/settings/DataVersion.h"

#include "engine/base/Excerpt.h"
#include "engine/base/Log.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"

#include <charconv>

namespace VantorelTools {

namespace {

constexpr std::string_view VersionField = "_versionInd";

/// What the asset gives in place of the version, if it does not give that one.
std::optional<std::string> Disagreement(const std::string& path, int built) {
    try {
        const std::optional<std::string> text = Resources::ReadFileOrThrow(path);
        if (!text)
            return "there is no such file";
        const int version = DataVersion::ReadVersion(*text);
        if (version != built)
            return fmt::format("it gives data version {0}", version);
        return std::nullopt;
    } catch (const IoError& error) {
        return error.what();
    } catch (const FormatError& error) {
        return error.what();
    }
}

} // namespace

int DataVersion::ReadVersion(std::string_view text) {
    const std::map<std::string, std::string> members = Json::ReadMembers(text);
    const auto found = members.find(std::string(VersionField));
    if (found == members.end())
        throw FormatError("it has no {0}", VersionField);
    // The field is known to be present here, so a second member can only be a foreign one.
    if (members.size() > 1)
        throw FormatError("it holds more than {0}", VersionField);
    // The member's JSON text: a number written with a fraction, an exponent or quotes is refused here.
    const std::string& given = found->second;
    int version = 0;
    const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), version);
    // from_chars stops at the first character it cannot use: "2.5" yields 2 with `end` at the
    // point, which the second test refuses. A number too large for an int sets `error`, and 0
    // parses but falls below 1.
    if (error != std::errc{} || end != given.data() + given.size() || version < 1)
        throw FormatError("its {0}, {1}, is not a whole number from 1 that an int holds", VersionField,
                          Excerpt(given));
    return version;
}

int DataVersion::versionInd() {
    const std::optional<int> built = *_builtVersion;
    if (!built)
        return instance()._versionInd;
    // The flag is set before the file is read, so the comparison runs once, whatever its outcome.
    if (!std::exchange(*_assetChecked, true)) {
        // A temporary object is enough to get the path, and leaves the cached instance unloaded.
        const std::string path = *DataVersion().AssetFile();
        if (const std::optional<std::string> why = Disagreement(path, *built))
            Log::Error(
                "The data version asset {0} does not hold this build's version ({1}); the build was made "
                "with data version {2}, which it goes on reading and writing",
                path, *why, *built);
    }
    return *built;
}

} // namespace VantorelTools
