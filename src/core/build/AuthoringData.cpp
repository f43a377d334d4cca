#include "core/build/AuthoringData.h"

#include "engine/scene/Scene.h"
#include "utils/scene/Hierarchy.h"

namespace VantorelTools {

std::string TestConfig::GetOptionName(int i) const {
    if (i < 0 || i >= std::ssize(options))
        throw RangeError("the test {0} has no option {1}", name, i);
    return GetOptionName(options[i]);
}

std::string TestConfig::GetOptionName(const TestOptionConfig& option) const {
    return name + "_" + option.optionSuffix;
}

bool UpdateArtResourcesSettings::setupDone() const {
    const auto isSet = [](const std::string& folder) {
        return !folder.empty() && folder != PlaceholderFolder;
    };
    return isSet(folder_in_assets) && isSet(folder_external);
}

bool AssetsIterator::IterateOpenedScene(const std::function<void(SceneObject&)>& action) {
    if (!Scene::isLoaded())
        return false;
    for (SceneObject* root : Scene::activeSceneRoots())
        Utils::IterateChildren(*root, action);
    return true;
}

} // namespace VantorelTools
