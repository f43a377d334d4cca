/*
 * Saves and loads a whole world together with its schema, and builds new entities and values for
 * migration. A save is the version header, then the schema, then the entities, whose parts refer
 * to the schema by index, so the schema has to come first. StartRead takes off the header for both
 * LoadVersionIndependant and GetVersionFromSave. New values come from CreateUnversionedDict and
 * CreateUnversionedData, which call each other down through nested structs.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/world/UnversionedWorldData.h"

#include "ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"
#include "ECSGame/ECS_SAVE_MIGRATION/world/EntityReader.h"
#include "engine/ports/Files.h"
#include "utils/Collections.h"
#include "utils/binary/SerializationUtils.h"

namespace VantorelTools {

namespace {

// Turns an IoError alone into an empty result; other exceptions go on to the caller.
std::optional<std::string> TryReadFile(const std::string& path) {
    try {
        return ports().files->Read(path);
    } catch (const IoError&) {
        return std::nullopt;
    }
}

} // namespace

// The whole save is built in memory before the file is touched. A FormatError from Write therefore
// reaches the caller with the old file unchanged; only an IoError from the file itself becomes
// false.
bool UnversionedWorldData::SaveVersionIndependant(const std::string& path) const {
    BinaryWriter bw;
    meta.WriteVersion(bw);
    Write(bw);
    try {
        ports().files->WriteSafely(path, bw.bytes());
        return true;
    } catch (const IoError& error) {
        Log::Error("The game could not be saved: {0}", error.what());
        return false;
    }
}

std::optional<UnversionedWorldData> UnversionedWorldData::LoadVersionIndependant(const std::string& path) {
    const std::optional<OpenSave> save = StartRead(path);
    if (!save)
        return std::nullopt;
    UnversionedWorldData world;
    // The version stands in the header, which StartRead has already consumed, so it is carried
    // over by hand before the body is read.
    world.meta.version = save->version;
    BinaryReader br(save->body);
    world.Read(br);
    return world;
}

std::optional<UnversionedWorldData::OpenSave> UnversionedWorldData::StartRead(const std::string& path) {
    const std::optional<std::string> bytes = TryReadFile(path);
    if (!bytes)
        return std::nullopt;
    BinaryReader br(*bytes);
    const int version = WorldMetaData::ReadVersion(br);
    if (version == WorldMetaData::NoVersion)
        return std::nullopt;
    // The rest is copied into a string of its own, because the bytes that br reads from end with
    // this function.
    return OpenSave{version, std::string(br.ReadBytes(br.remaining()))};
}

// Gives NoVersion when StartRead gives nothing, as that is the default in OpenSave. The whole file
// is read even though the version alone is wanted.
int UnversionedWorldData::GetVersionFromSave(const std::string& path) {
    return StartRead(path).value_or(OpenSave{}).version;
}

void UnversionedWorldData::Write(BinaryWriter& bw) const {
    meta.Write(bw);
    SerializationUtils::WriteList(entities, bw, [&](const EntityPtr& entity) { entity->Write(bw, meta); });
}

void UnversionedWorldData::Read(BinaryReader& br) {
    meta.Read(br);
    // The reader works by the schema, so meta has to be read before it is made. One reader serves
    // the whole list, so all entities draw on the same budget.
    EntityReader reader(br, meta);
    SerializationUtils::ReadList(entities, br,
                                 [&] { return std::make_shared<UnversionedEntity>(reader.ReadEntity()); });
}

// Compares the exact full name, unlike UnversionedEntity::HasComponent, which accepts an ending.
// The pointer does not own the entity: it is good while a shared pointer still holds it.
UnversionedEntity*
UnversionedWorldData::GetSingleEntityWithComponent(std::string_view componentFullName) const {
    const auto holds = [&](const EntityPtr& entity) {
        return entity->components.contains(componentFullName);
    };
    return Utils::Find(entities, holds).get();
}

// The entity joins the list after its last component was added, so an unknown or repeated name
// throws and leaves the list as it was. The reference outlives growth of the list, which moves the
// shared pointers and not the entities.
UnversionedEntity& UnversionedWorldData::AddEntity(const std::vector<std::string>& componentNames) {
    auto entity = std::make_shared<UnversionedEntity>();
    for (const std::string& name : componentNames)
        AddComponent(name, *entity);
    return *entities.emplace_back(std::move(entity));
}

UnversionedStruct& UnversionedWorldData::AddComponent(std::string_view typeFullName,
                                                      UnversionedEntity& entity) const {
    const SerializedStructMetaData* entry = meta.GetComponentMeta(typeFullName);
    if (!entry)
        throw KeyError("{0} is not a component of data version {1}", typeFullName, meta.version);
    return AddComponent(*entry, entity);
}

UnversionedStruct& UnversionedWorldData::AddComponent(const SerializedStructMetaData& entry,
                                                      UnversionedEntity& entity) const {
    return entity.Add(entry.fullName, CreateUnversionedDict(entry));
}

// The old value is copied, so the entity it came from is not changed. Throws ArgumentError when
// the new entity already holds that name.
void UnversionedWorldData::OnComponentRenamed(const std::string& newTypeFullname,
                                              const UnversionedStruct& oldComponentValue,
                                              UnversionedEntity& newEntity) {
    newEntity.Add(newTypeFullname, oldComponentValue);
}

UnversionedStruct UnversionedWorldData::CreateUnversionedDict(const SerializedStructMetaData& entry) const {
    UnversionedStruct value;
    // A field whose type the schema does not know is logged and left out, so the result can have
    // fewer fields than the entry; Verify then reports it as missing.
    for (const FieldMetaData& field : entry.fields) {
        if (auto fieldValue = CreateUnversionedData(field.typeFullName))
            value.Set(field.name, std::move(*fieldValue));
    }
    return value;
}

// Tries primitives, then enums, then structs. An enum value is held as text, so one listed as
// Idle, Run starts as "Idle".
std::optional<Unversioned> UnversionedWorldData::CreateUnversionedData(std::string_view typeFullName) const {
    if (const auto* primitive = WorldMetaDataUtils::GetPrimitiveType(typeFullName))
        return Unversioned::From(primitive->type->Create());
    if (const EnumMetaData* entry = meta.GetEnumMeta(typeFullName))
        return Utils::At(entry->values, 0);
    if (const SerializedStructMetaData* entry = meta.GetAnyStructMeta(typeFullName))
        return CreateUnversionedDict(*entry);
    Log::Error("CreateUnversionedData failed to create {0}, its not in current metadata", typeFullName);
    return std::nullopt;
}

} // namespace VantorelTools
