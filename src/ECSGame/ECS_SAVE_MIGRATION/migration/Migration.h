#pragma once

#include "ECSGame/ECS_SAVE_MIGRATION/migration/MigrationManager.h"
#include "ECSGame/ECS_SAVE_MIGRATION/world/UnversionedWorldData.h"
#include "engine/reflection/TypeOf.h"

namespace VantorelTools {

/// One step from a data version to the next. For each difference between the two schemas it calls a handler:
/// a private method, listed in the class's description, whose name is built from the difference.
/// docs/saves.md lists the names and arguments.
class Migration {
public:
    using OnMigrated = std::function<void(int versionFrom, int versionTo)>;

    virtual ~Migration() = default;

    // The whole chain. A step that cannot be taken is logged; a handler that is missing or fails throws.

    /// Replaces the data by its migrated copy if it is old. False when it is too new or cannot be migrated.
    static bool EnsureUpToDate(UnversionedWorldData& versionIndependantData,
                               const OnMigrated& onMigratedFromTo);
    static std::optional<UnversionedWorldData> Migrate(const UnversionedWorldData& dataToMigrate);
    static void ShowMigrationForDebug(const OnMigrated& onMigratedFromTo);

    static std::string GetMigrationBaseClassName(int versionFrom, int versionTo);
    static const Type* GetMigrationBaseClassType(std::string_view baseClassName);
    /// The one class derived from it; otherwise null, and a line in `sb` says why.
    static const Type* GetMigrationClass(const Type& baseClass, std::string& sb);
    static MigrationSettings& settings();

    // One step.

    /// Fills `newWorld`, which holds the next version's schema and no entities yet.
    Verdict Migrate(const UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld);

protected:
    Migration() = default;

    /// After each difference has been handled.
    virtual void OnMetaDataChange(const MetaDataChange&, const UnversionedWorldData& /*oldWorld*/,
                                  UnversionedWorldData& /*newWorld*/) {}

    /// After all of them, before the new world is checked.
    virtual void OnAfterMigration(const UnversionedWorldData& /*oldWorld*/,
                                  UnversionedWorldData& /*newWorld*/) {}

    // For handlers.

    const UnversionedWorldData& oldWorld() const { return *_oldWorld; }
    UnversionedWorldData& newWorld() const { return *_newWorld; }

    /// Null for an entity that has no counterpart.
    const UnversionedEntity* GetOldEntity(const UnversionedEntity& newEntity) const;
    UnversionedEntity* GetNewEntity(const UnversionedEntity& oldEntity) const;

    static Unversioned CloneUnversioned(const Unversioned& unversioned) { return unversioned; }
    void RenameComponent(const std::string& oldFullName, const std::string& newFullName);

    /// Stores `change(old value)` in the field of every new counterpart; false when there was none.
    template <class T>
    bool ChangeComponentField(const std::string& compFullName, const std::string& fieldName, auto change) {
        bool changed = false;
        for (const auto& oldEntity : oldWorld().entities) {
            if (!oldEntity->components.contains(compFullName))
                continue;
            const T& oldValue = oldEntity->components.at(compFullName).At(fieldName).template As<T>();
            GetNewEntity(*oldEntity)->components.at(compFullName).Set(fieldName, change(oldValue));
            changed = true;
        }
        return changed;
    }

    template <class T>
    static T GetFieldRenamedFrom(std::string_view oldFieldName, const UnversionedStruct& oldOwner) {
        return oldOwner.At(oldFieldName).As<T>();
    }

private:
    using EntityPtr = UnversionedWorldData::EntityPtr;

    /// Where a changed field occurs: in a component of a new entity, or in one element of its buffer.
    struct Place {
        EntityPtr oldEntity;
        EntityPtr newEntity;
        std::optional<int> bufferInd;
    };

    void CopyEntities();
    void Handle(const MetaDataChange& change);
    void HandleTypeAdded(const std::string& handlerName, const SerializedStructMetaData& entry);
    void HandleComponentRemoved(const MetaDataChange& change);
    void HandleBufferRemoved(const MetaDataChange& change);
    void HandleField(const MetaDataChange& change, const Place& place);

    void IterateEntititesWithParent(const std::string& parentTypeFullName,
                                    const std::function<void(const Place&)>& onFound) const;
    std::vector<Value> GetFieldEditing(const Place& place, const MetaDataChange& change) const;
    std::vector<Value> EntityArguments(const UnversionedEntity& oldEntity,
                                       UnversionedEntity& newEntity) const;

    const Member* GetMigrationMethod(std::string_view name) const;
    Value CallHandler(const std::string& name, const std::vector<Value>& arguments);

    const UnversionedWorldData* _oldWorld = nullptr;
    UnversionedWorldData* _newWorld = nullptr;
    std::map<const UnversionedEntity*, EntityPtr> _oldEntities;
    std::map<const UnversionedEntity*, EntityPtr> _newEntities;

    BOOST_DESCRIBE_CLASS(Migration, (), (), (), ())
};

/// The step from data version 1 to 2 is the one class derived from this.
class MigrationV1V2Base : public Migration {
protected:
    MigrationV1V2Base() = default;

    BOOST_DESCRIBE_CLASS(MigrationV1V2Base, (Migration), (), (), ())
};

} // namespace VantorelTools
