#pragma once

#include "engine/reflection/TypeRegistry.h"
#include "utils/Framework.h"

/// Types and members as text, for a developer to read.
namespace VantorelTools::ReflectionUtils {

std::string GetVisibilityString(bool isPublic, bool isPrivate, bool isProtected, bool isInternal);
std::string GetVisibilityString(const Member& member);

std::string GetFieldDescription(const Member& field);
std::string GetPropertyDescription(const Member& property);
/// C++ does not keep the names of parameters, so they are numbered.
std::string GetMethodDescription(const Member& method);

std::string GetMembersDescription(const Type& type);
std::string GetNameWithBaseTypes(const Type& type);
std::string GetTypeDescription(const Type& type);

/// The filters ignore case, and an empty one passes everything.
std::string GetAssemblyDescription(const Assembly& assembly, std::string_view searchInTypeNames = {},
                                   std::string_view searchInTypeDescriptions = {});
std::string GetAllAssembliesDescription(std::string_view searchInTypeNames = {},
                                        std::string_view searchInTypeDescriptions = {});

} // namespace VantorelTools::ReflectionUtils
