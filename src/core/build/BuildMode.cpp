#include "core/build/BuildMode.h"

#include "core/build/BuildModeSettings.h"

namespace VantorelTools::BuildMode {

BuildModeType type() {
    return BuildModeSettings::mode();
}

bool develop() {
    return BuildModeSettings::develop();
}

bool test() {
    return BuildModeSettings::test();
}

bool release() {
    return BuildModeSettings::release();
}

} // namespace VantorelTools::BuildMode
