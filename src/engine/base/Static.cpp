#include "engine/base/Static.h"

namespace Engine {

namespace {
StaticBase* lastUsed = nullptr;
}

void StaticBase::Enlist() {
    _previous = std::exchange(lastUsed, this);
}

void StaticBase::ResetAll() {
    // A destructor may use a Static that was already reset; it then joins the chain again.
    while (lastUsed) {
        StaticBase* current = std::exchange(lastUsed, lastUsed->_previous);
        current->Reset();
    }
}

} // namespace Engine
