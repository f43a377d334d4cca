#pragma once

// The collection helpers of Utils. Those that only read take any range; those that edit take a vector.
// A lookup that finds nothing gives a value-initialised item: zero, an empty Ref, a null pointer.

#include "utils/collections/Converting.h"
#include "utils/collections/Dictionaries.h"
#include "utils/collections/Editing.h"
#include "utils/collections/Indexing.h"
#include "utils/collections/Iterating.h"
#include "utils/collections/Searching.h"
#include "utils/collections/Sorting.h"
