#pragma once

#include "utils/Framework.h"

// Two ways to the load of the whole machine, in percent, since the previous reading; -1 when it is unknown.

namespace VantorelTools {

namespace CPUAndroid {

/// From the kernel's counters. The first reading covers the time since the device started.
int ReadCPUAndroid();

} // namespace CPUAndroid

namespace CPUPC {

/// From the processor times of all processes. The first reading has nothing to compare with.
int ReadCPUPC();

} // namespace CPUPC
} // namespace VantorelTools
