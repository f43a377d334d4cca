#pragma once

#include "ECSGame/ECS_SAVE_MIGRATION/schema/Unversioned.h"
#include "utils/binary/BinaryStream.h"

/// Which types of the running build are saved, and how primitives are. It is read off the type registry
/// at first use, so registering a component is all it takes to have it saved.
namespace VantorelTools::WorldMetaDataUtils {

struct PrimitiveType {
    const Type* type = nullptr;
    std::string fullName;
    void (*write)(BinaryWriter& bw, const Unversioned& value) = nullptr;
    Unversioned (*read)(BinaryReader& br) = nullptr;
};

const std::vector<PrimitiveType>& allowedPrimitiveTypes();

/// Null for any other type.
const PrimitiveType* GetPrimitiveType(std::string_view typeFullName);
const PrimitiveType* GetPrimitiveType(const Type& type);
bool PrimitiveTypeIsAllowed(std::string_view typeFullName);

/// Both throw FormatError where there is no codec.
void WritePrimitive(BinaryWriter& bw, const Unversioned& value);
Unversioned ReadPrimitive(BinaryReader& br, std::string_view fullTypeName);

const std::vector<const Type*>& componentTypes();
const std::vector<const Type*>& bufferItemTypes();
const std::vector<const Type*>& serializedStructs();
const std::vector<const Type*>& enumTypes();

/// The first three lists in one.
const std::vector<const Type*>& allStructTypes();

/// The full name under which a schema knows the type.
const std::string& SavedName(const Type& type);

std::vector<const Member*> GetFieldsToSerialize(const Type& type);

// Whether types can be saved. Each problem adds a line to `sb`, when there is one.
bool IsCurrentMetaValid(std::string* sb);
bool TypeAllowed(const Type& type, std::string* sb);
bool SerializedStructDataTypeAllowed(const Type& type, std::string* sb);

} // namespace VantorelTools::WorldMetaDataUtils
