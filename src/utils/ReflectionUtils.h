#pragma once

// All of ReflectionUtils.

#include "utils/reflection/AttributeLookup.h"
#include "utils/reflection/MemberAccess.h"
#include "utils/reflection/TypeDescriptions.h"
#include "utils/reflection/TypeDiscovery.h"
