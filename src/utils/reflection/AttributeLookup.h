#pragma once

#include "engine/reflection/Type.h"
#include "utils/Framework.h"

#include <algorithm>

/// Reading the attributes of types and members. T also matches the kinds derived from it.
namespace VantorelTools::ReflectionUtils {

/// The type's own, then those it inherits.
template <class T>
std::vector<const T*> GetAllAttributeInstances(const Type& type) {
    std::vector<const T*> found;
    for (const Type* level = &type; level; level = level->base()) {
        for (const auto& attribute : level->attributes) {
            const auto* match = dynamic_cast<const T*>(attribute.get());
            if (match && (level == &type || attribute->inherited()))
                found.push_back(match);
        }
    }
    return found;
}

template <class T>
bool TryGetAttribute(const Type& type, const T*& attribute) {
    const std::vector<const T*> all = GetAllAttributeInstances<T>(type);
    attribute = all.empty() ? nullptr : all.front();
    return attribute != nullptr;
}

template <class T>
bool HasAttribute(const Type& m) {
    return !GetAllAttributeInstances<T>(m).empty();
}

template <class T>
bool HasAttribute(const Member& m) {
    return std::ranges::any_of(m.attributes,
                               [](const auto& attribute) { return dynamic_cast<const T*>(attribute.get()); });
}

/// The public fields that carry a T, then the public properties that do.
template <class T>
std::vector<const Member*> GetMembersWithAttribute(const Type& type) {
    std::vector<const Member*> found;
    for (const Member::Kind kind : {Member::Kind::Field, Member::Kind::Property}) {
        for (const Member* member : type.allMembers()) {
            if (member->kind == kind && member->visibility == Visibility::Public && HasAttribute<T>(*member))
                found.push_back(member);
        }
    }
    return found;
}

} // namespace VantorelTools::ReflectionUtils
