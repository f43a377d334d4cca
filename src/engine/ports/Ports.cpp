/*
 * Hands its callers one shared Ports record, open to changes.
 */
#include "engine/ports/Ports.h"

#include "engine/base/Static.h"

namespace Engine {

namespace {
Static<Ports> current;
}

Ports& ports() {
    return current;
}

} // namespace Engine
