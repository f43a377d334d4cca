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

bool SettingsAsset::ReadAsset() {
    const std::optional<std::string> name = ResoucesPath();
    if (!name)
        return false;
    const std::string path = "settings/" + *name + ".json";
    const std::optional<std::string> text = Resources::ReadFile(path);
    if (!text)
        return false;
    try {
        Json::OverwriteWhatFits(*text, Value::Of(*this), path);
        return true;
    } catch (const FormatError& error) {
        Log::Error("{0} is ignored: {1}", path, error.what());
        return false;
    }
}

} // namespace VantorelTools
