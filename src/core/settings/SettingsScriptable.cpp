/*
 * Builds the paths of a settings asset and fills a settings object from its JSON file. The virtual
 * switches of the class shape two separate results: AssetPath for authoring tools, and AssetFile
 * for the game, which ReadAsset opens.
 */
#include "core/settings/SettingsScriptable.h"

#include "core/VantorelManager.h"
#include "engine/base/Log.h"
#include "engine/resources/Json.h"

namespace VantorelTools {

std::string SettingsAsset::ParentFolder() const {
    return GeneratedFolderName() + (inResources() ? "/Resources" : "");
}

std::string SettingsAsset::AssetName() const {
    return Value::Of(*this).type().name;
}

// The parts are appended in a fixed order: root, LocalSettings, subfolder. ParentFolder then adds
// Resources, so DebugSettings, which is not in the repository, ends in /LocalSettings/Resources.
std::string SettingsAsset::GeneratedFolderName() const {
    std::string folder =
        inKVZGeneratedFolder() ? VantorelManager::GeneratedFolder : VantorelManager::AssetsFolder;
    if (!inRepository())
        folder += "/LocalSettings";
    if (const auto subFolder = SubFolder())
        folder += "/" + *subFolder;
    return folder;
}

std::string SettingsAsset::AssetNameWithExtension() const {
    return AssetName() + ".asset";
}

std::string SettingsAsset::AssetPath() const {
    return ParentFolder() + "/" + AssetNameWithExtension();
}

std::optional<std::string> SettingsAsset::ResoucesPath() const {
    return inResources() ? std::optional(AssetName()) : std::nullopt;
}

std::optional<std::string> SettingsAsset::AssetFile() const {
    const std::optional<std::string> name = ResoucesPath();
    return name ? std::optional("settings/" + *name + ".json") : std::nullopt;
}

bool SettingsAsset::Authored(std::string_view field) const {
    return std::ranges::count(_authoredFields, field) > 0;
}

bool SettingsAsset::ReadAsset() {
    const std::optional<std::string> path = AssetFile();
    if (!path)
        return false;
    const std::optional<std::string> text = Resources::ReadFile(*path);
    if (!text)
        return false;
    try {
        // Assigned only when the text parses, so after a FormatError on a new object the list
        // stays empty and Authored answers false for every field.
        _authoredFields = Json::OverwriteWhatFits(*text, Value::Of(*this), *path);
        return true;
    } catch (const FormatError& error) {
        Log::Error("{0} is ignored: {1}", *path, error.what());
        // False leaves the decision to LoadFromResources, which accepts the object if
        // canUseDefault allows it.
        return false;
    }
}

} // namespace VantorelTools
