/*
 * Words the error thrown when a Ref without a living target is used.
 */
#include "engine/base/Ref.h"

#include "engine/base/Errors.h"

#include <boost/core/demangle.hpp>

namespace Engine {

void RefBase::ThrowUnusable(const std::type_info& pointerType) const {
    std::string name = boost::core::demangle(pointerType.name());
    // Drops the `*` that ends a pointer type's name.
    name.pop_back();
    throw NullError("the {0} being used {1}", name, assigned() ? "has been destroyed" : "is not set");
}

} // namespace Engine
