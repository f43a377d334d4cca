#pragma once

#include "ECSGame/ECS_SAVE_MIGRATION/world/UnversionedEntity.h"

#include <memory>

namespace VantorelTools {

/// The outcome of a check or of a migration step: one line for each thing that is wrong.
struct Verdict {
    std::string errors;

    bool ok() const { return errors.empty(); }
};

/// A whole saved world with the schema that its values follow.
struct UnversionedWorldData final : IBinarySerializable {
    /// Shared, so that a migration handler can add and drop entities while others are in hand.
    using EntityPtr = std::shared_ptr<UnversionedEntity>;

    /// A save file whose header is sound.
    struct OpenSave {
        int version = WorldMetaData::NoVersion;
        std::string body;
    };

    WorldMetaData meta;
    std::vector<EntityPtr> entities;

    /// Replaces the file in one step. A failure is logged, and the file then holds a whole old or new save.
    bool SaveVersionIndependant(const std::string& path) const;

    /// Nothing when the file cannot be opened or its two versions differ; any other damage throws.
    static std::optional<UnversionedWorldData> LoadVersionIndependant(const std::string& path);
    static std::optional<OpenSave> StartRead(const std::string& path);
    static int GetVersionFromSave(const std::string& path);

    /// The schema's body and the entities: a save file without its header.
    void Write(BinaryWriter& bw) const override;
    void Read(BinaryReader& br) override;

    /// Checks every value against the schema.
    Verdict Verify() const;

    // For migration handlers. New values are zeros and first enumerators.

    UnversionedEntity* GetSingleEntityWithComponent(std::string_view componentFullName) const;
    UnversionedEntity& AddEntity(const std::vector<std::string>& componentNames);
    UnversionedStruct& AddComponent(std::string_view typeFullName, UnversionedEntity& entity) const;
    UnversionedStruct& AddComponent(const SerializedStructMetaData& entry, UnversionedEntity& entity) const;
    static void OnComponentRenamed(const std::string& newTypeFullname,
                                   const UnversionedStruct& oldComponentValue, UnversionedEntity& newEntity);
    UnversionedStruct CreateUnversionedDict(const SerializedStructMetaData& entry) const;

    /// Logs an error and gives nothing for a type that the schema does not know.
    std::optional<Unversioned> CreateUnversionedData(std::string_view typeFullName) const;
};

} // namespace VantorelTools
