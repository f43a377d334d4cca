/*
 * Lists files through the files port; the extension is given without its dot and must match in
 * case.
 */
#include "utils/scene/Authoring.h"

#include "engine/ports/Files.h"
#include "utils/Collections.h"

namespace VantorelTools {

std::vector<std::string> Utils::GetFiles(const std::string& folder, const std::string& extension) {
    const auto matches = [&](const std::string& path) { return path.ends_with("." + extension); };
    return SortedBy(Filter(ports().files->List(folder), matches), std::identity());
}

} // namespace VantorelTools
