#pragma once

#include "utils/Framework.h"

#include <boost/describe.hpp>

namespace VantorelTools {

enum class BuildModeType { Develop, Test, Release };
BOOST_DESCRIBE_ENUM(BuildModeType, Develop, Test, Release)

/// The mode of this build. The debug panel can change it, so ask anew each time.
namespace BuildMode {

BuildModeType type();
bool develop();
bool test();
bool release();

} // namespace BuildMode
} // namespace VantorelTools
