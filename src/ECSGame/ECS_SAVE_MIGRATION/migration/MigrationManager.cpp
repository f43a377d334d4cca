/*
 * Compares two world schemas and reports each difference through a callback, either to migration
 * code or, through LogDiffs, as readable text. A Comparison first matches components and buffers
 * by full name, then walks the fields of those found in both schemas, going down into nested
 * structs. Its methods share a single MetaDataChange, whose type names and field path are updated
 * as the walk proceeds, so the callback sees the state of that moment. The order of reports is
 * fixed by the code, and handlers may depend on it.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/migration/MigrationManager.h"

#include "ECSGame/ECS_SAVE_MIGRATION/migration/MigrationSettings.h"
#include "utils/Collections.h"

namespace VantorelTools {

namespace {

using Entries = std::vector<SerializedStructMetaData>;

class Comparison {
public:
    Comparison(const WorldMetaData& oldMeta, const WorldMetaData& newMeta,
               const std::function<void(const MetaDataChange&)>& onChange)
        : _old(oldMeta), _new(newMeta), _onChange(onChange) {
        // The short names are worked out once for each schema, since they stay the same for every
        // change reported.
        _change.oldToShort = oldMeta.CreateShortNames();
        _change.newToShort = newMeta.CreateShortNames();
    }

    void Run() {
        CompareTypes(_old.components, _new.components, ChangeType::AddComponent, ChangeType::RemoveComponent);
        CompareTypes(_old.buffers, _new.buffers, ChangeType::AddBuffer, ChangeType::RemoveBuffer);
        for (const SerializedStructMetaData& entry : _new.components)
            CompareRoots(_old.GetComponentMeta(entry.fullName), entry);
        for (const SerializedStructMetaData& entry : _new.buffers)
            CompareRoots(_old.GetBufferMeta(entry.fullName), entry);
    }

private:
    // Full names found in the first list but not in the second, in the order of the first. Calling
    // it both ways round gives the additions and the removals.
    static std::vector<std::string> OnlyIn(const Entries& entries, const Entries& others) {
        const auto otherNames = Utils::ConvertAll(others, &SerializedStructMetaData::fullName);
        return Utils::Filter(Utils::ConvertAll(entries, &SerializedStructMetaData::fullName),
                             [&](const std::string& name) { return Utils::IndexOf(otherNames, name) < 0; });
    }

    void CompareTypes(const Entries& oldEntries, const Entries& newEntries, ChangeType added,
                      ChangeType removed) {
        // Additions are reported before removals, so whoever handles a new type can still find the
        // data of the types about to go.
        for (const std::string& name : OnlyIn(newEntries, oldEntries)) {
            _change.parentTypeFullName = name;
            Report(added, "", name);
        }
        for (const std::string& name : OnlyIn(oldEntries, newEntries)) {
            _change.parentTypeFullName = name;
            Report(removed, name, "");
        }
    }

    // Sets the root under which all changes below it are reported. The old entry is null for a
    // type that was just added; its fields are then not reported one by one.
    void CompareRoots(const SerializedStructMetaData* oldEntry, const SerializedStructMetaData& newEntry) {
        _change.parentTypeFullName = newEntry.fullName;
        CompareFields(oldEntry, newEntry);
    }

    void CompareFields(const SerializedStructMetaData* oldEntry, const SerializedStructMetaData& newEntry) {
        if (!oldEntry)
            return;
        // Starts with all new fields and loses each one matched by name, so what is left over was
        // added. With old {hp: int, speed: float} and new {hp: float, armor: int}, armor is added,
        // speed is removed and hp is converted. A renamed field therefore counts as one removed
        // and one added.
        std::vector<FieldMetaData> added = newEntry.fields;
        std::vector<FieldMetaData> removed;
        std::vector<std::pair<FieldMetaData, std::string>> converted;
        for (const FieldMetaData& field : oldEntry->fields) {
            const auto match = std::ranges::find(added, field.name, &FieldMetaData::name);
            if (match == added.end()) {
                removed.push_back(field);
                continue;
            }
            // Copied before the erase, which invalidates the iterator.
            const std::string newType = match->typeFullName;
            added.erase(match);
            // A type that kept its name but was an enum in only one of the schemas also counts as
            // converted. This leaves CompareKeptType with types that are enums in both or in
            // neither.
            if (field.typeFullName != newType || _old.IsEnum(newType) != _new.IsEnum(newType))
                converted.emplace_back(field, newType);
            else
                Within(field, [&] { CompareKeptType(newType); });
        }
        // Changes inside kept fields have been reported by now, during the loop above; the field
        // list's own additions, removals and conversions follow in that order.
        for (const FieldMetaData& field : added)
            Within(field, [&] { Report(ChangeType::AddField, "", field.typeFullName); });
        for (const FieldMetaData& field : removed)
            Within(field, [&] { Report(ChangeType::RemoveField, field.typeFullName, ""); });
        for (const auto& pair : converted)
            Within(pair.first,
                   [&] { Report(ChangeType::ConvertField, pair.first.typeFullName, pair.second); });
    }

    /// Looks inside a field whose type has kept its name. That type may also be a component or an element.
    void CompareKeptType(const std::string& type) {
        if (const EnumMetaData* enumeration = _new.GetEnumMeta(type)) {
            // The old enum can be dereferenced because CompareFields sends here only types whose
            // enum status is the same in both schemas.
            if (!enumeration->SameAs(*_old.GetEnumMeta(type)))
                Report(ChangeType::EnumChanged, type, type);
        } else if (const SerializedStructMetaData* nested = _new.GetAnyStructMeta(type)) {
            // A struct used by several fields is compared again under each of them, so its change
            // is reported once for every path that leads to it. Types that are neither enum nor
            // struct have nothing to look into.
            CompareFields(_old.GetAnyStructMeta(type), *nested);
        }
    }

    // Puts the field at the front of the path for the duration of the action. Nested calls thus
    // build the path innermost first: x inside pos inside body gives {x, pos, body}.
    void Within(const FieldMetaData& field, auto action) {
        _change.parentFields.insert(_change.parentFields.begin(), field.name);
        action();
        _change.parentFields.erase(_change.parentFields.begin());
    }

    void Report(ChangeType type, const std::string& oldType, const std::string& newType) {
        _change.changeType = type;
        _change.oldTypeFullName = oldType;
        _change.newTypeFullName = newType;
        _onChange(_change);
    }

    // Both schemas and the callback are held by reference, so they must outlive the comparison.
    const WorldMetaData& _old;
    const WorldMetaData& _new;
    const std::function<void(const MetaDataChange&)>& _onChange;
    MetaDataChange _change;
};

std::string Describe(const MetaDataChange& change, const WorldMetaData& oldMeta,
                     const WorldMetaData& newMeta) {
    // Component and buffer changes have no field path, hence the lookup that tolerates an empty
    // list.
    const std::string field = Utils::GetElementSafe(change.parentFields, 0);
    const std::string where = change.enclosingFieldsPrefix() + change.parentTypeFullName;
    const std::string oldType = change.oldTypeShort();
    const std::string newType = change.newTypeShort();
    switch (change.changeType) {
    case ChangeType::AddComponent:
        return fmt::format("component {0} added", newType);
    case ChangeType::RemoveComponent:
        return fmt::format("component {0} removed", oldType);
    case ChangeType::AddBuffer:
        return fmt::format("buffer {0} added", newType);
    case ChangeType::RemoveBuffer:
        return fmt::format("buffer {0} removed", oldType);
    case ChangeType::AddField:
        return fmt::format("{0} {1} field added in {2}", newType, field, where);
    case ChangeType::RemoveField:
        return fmt::format("{0} {1} field removed in {2}", oldType, field, where);
    case ChangeType::ConvertField:
        return fmt::format("{0} -> {1} {2} field converted in {3}", oldType, newType, field, where);
    case ChangeType::EnumChanged:
        break;
    }
    // Both schemas are sure to know the enum, since EnumChanged is reported only after finding it
    // in each.
    return fmt::format("{0}'s enum {1} values changed from {2} to {3} in {4}", field, oldType,
                       oldMeta.GetEnumMeta(change.oldTypeFullName)->PrintValues(),
                       newMeta.GetEnumMeta(change.newTypeFullName)->PrintValues(), where);
}

} // namespace

std::string MetaDataChange::oldTypeShort() const {
    return Utils::GetValueWithDefault(oldToShort, oldTypeFullName);
}

std::string MetaDataChange::newTypeShort() const {
    return Utils::GetValueWithDefault(newToShort, newTypeFullName);
}

// Skips the changed field itself: {x, pos, body} gives "pos_body_", and a field directly in the
// root gives an empty prefix.
std::string MetaDataChange::enclosingFieldsPrefix() const {
    std::string prefix;
    for (const std::string& name : parentFields | std::views::drop(1))
        prefix += name + "_";
    return prefix;
}

void MigrationManager::IterateMetaDataDiffs(const WorldMetaData& oldMeta, const WorldMetaData& newMeta,
                                            const std::function<void(const MetaDataChange&)>& onChange) {
    Comparison(oldMeta, newMeta, onChange).Run();
}

int MigrationManager::LogDiffs(const WorldMetaData& oldMeta, const WorldMetaData& newMeta, std::string& sb) {
    int count = 0;
    IterateMetaDataDiffs(oldMeta, newMeta, [&](const MetaDataChange& change) {
        sb += Describe(change, oldMeta, newMeta) + "\n";
        ++count;
    });
    return count;
}

MigrationSettings& MigrationManager::settings() {
    return MigrationSettings::instance();
}

} // namespace VantorelTools
