#include "core/settings/DataVersion.h"

#include "engine/base/Log.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"

#include <charconv>

namespace VantorelTools {

namespace {

constexpr std::string_view VersionField = "_versionInd";

/// What the asset gives in place of the version, if it does not give that one.
std::optional<std::string> Disagreement(const std::string& path, int built) {
    const std::optional<std::string> text = Resources::ReadFile(path);
    if (!text)
        return "there is no such file";
    const auto members = Json::ReadFlatObject(*text);
    if (!members)
        return "it is not a JSON object";
    const auto found = members->find(std::string(VersionField));
    if (found == members->end())
        return fmt::format("it has no {0}", VersionField);
    const std::string& given = found->second;
    int version = 0;
    const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), version);
    if (error != std::errc{} || end != given.data() + given.size())
        return fmt::format("its {0} is not a whole number", VersionField);
    if (version != built)
        return fmt::format("it gives data version {0}", version);
    return std::nullopt;
}

} // namespace

int DataVersion::versionInd() {
    const std::optional<int> built = *_builtVersion;
    if (!built)
        return instance()._versionInd;
    if (!std::exchange(*_assetChecked, true)) {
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
