/*
 * Adds a new child to one shared folder under the root; the folder is made on first use and found
 * by name afterwards.
 */
#include "ECSGame/root/ViewController.h"

#include "utils/scene/Hierarchy.h"

namespace VantorelTools {

SceneObject& ViewControllerBase::CreateHome(const std::string& name) {
    constexpr const char* FolderName = "ViewControllers";
    SceneObject& root = GameRoot::instance()->object();
    SceneObject* folder = Utils::GetChild(root, FolderName);
    return (folder ? *folder : root.CreateChild(FolderName)).CreateChild(name);
}

} // namespace VantorelTools
