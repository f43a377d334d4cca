#pragma once

#include "engine/ports/Device.h"
#include "utils/Framework.h"

namespace VantorelTools {

enum class TargetPlatform { IOS, Android };
BOOST_DESCRIBE_ENUM(TargetPlatform, IOS, Android)

namespace TargetPlatformUtils {

/// Everything that is not Android counts as iOS, a desktop too.
inline TargetPlatform current() {
    const bool android = ports().device->facts().platform == RuntimePlatform::Android;
    return android ? TargetPlatform::Android : TargetPlatform::IOS;
}

/// Whichever of the two belongs to the current platform.
template <class T>
const T& Pick(const T& ios, const T& android) {
    return current() == TargetPlatform::Android ? android : ios;
}

inline RuntimePlatform ToRuntimePlatform(TargetPlatform type) {
    return type == TargetPlatform::Android ? RuntimePlatform::Android : RuntimePlatform::IPhone;
}

} // namespace TargetPlatformUtils
} // namespace VantorelTools
