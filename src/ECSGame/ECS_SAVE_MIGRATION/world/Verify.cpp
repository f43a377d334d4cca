/*
 * Compares a world's values with its own schema and collects the differences as text instead of
 * stopping at the first. Verify starts one check for each component and buffer item; Check picks
 * the rule by the type's name, and CheckStruct calls it again for the fields, with a longer path
 * each time. The findings gather in one Verdict, which stays ok while nothing was reported.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"
#include "ECSGame/ECS_SAVE_MIGRATION/world/UnversionedWorldData.h"
#include "ECSGame/ECS_SAVE_MIGRATION/world/UnversioningConverter.h"
#include "engine/base/Excerpt.h"
#include "utils/Collections.h"

#include <fmt/ranges.h>

namespace VantorelTools {

namespace {

// Holds the schema by reference, so it must not outlive the world data that it checks.
class Verifier {
public:
    explicit Verifier(const WorldMetaData& meta) : _meta(meta) {}

    Verdict verdict;

    // The path tells where a value sits: field pos of a component in entity 3 is
    // "entity[3].(Game.Unit).pos", and x inside it adds ".x".
    void Check(const Unversioned& value, const std::string& type, const std::string& path) {
        if (WorldMetaDataUtils::PrimitiveTypeIsAllowed(type)) {
            if (value.typeName() != type)
                Report("type mismatch: have to be {0} but actually {1} in {2}", type, value.typeName(), path);
        } else if (const EnumMetaData* enumeration = _meta.GetEnumMeta(type)) {
            CheckEnum(value, *enumeration, path);
        } else if (const SerializedStructMetaData* entry = _meta.GetAnyStructMeta(type)) {
            CheckStruct(value, *entry, path);
        } else {
            Report("unknown {0} - it is not recognized by meta(v{1}), value is {2} in {3}", type,
                   _meta.version, Excerpt(value.ToString()), path);
        }
    }

private:
    // The text must be one of the schema's own enumerators. RestoreEnum is wider: it works by the
    // running program's enum and also takes a number.
    void CheckEnum(const Unversioned& value, const EnumMetaData& entry, const std::string& path) {
        const auto* name = value.TryAs<std::string>();
        if (!name) {
            Report("enum {0} value have to be unversioned as string but its {1} instead, value = {2} in {3}",
                   entry.fullName, value.typeName(), Excerpt(value.ToString()), path);
        } else if (!entry.Has(*name)) {
            Report("{0} is not a value of enum {1} [{2}] in {3}", Excerpt(*name), entry.fullName,
                   fmt::join(entry.values, ","), path);
        }
    }

    void CheckStruct(const Unversioned& value, const SerializedStructMetaData& entry,
                     const std::string& path) {
        const auto* held = value.TryAs<UnversionedStruct>();
        if (!held) {
            // Without a struct there are no fields to compare, so this one line stands for all
            // that would be missing.
            return Report("struct {0} value have to be unversioned as Dictionary<string, object> but its {1} "
                          "instead, value = {2} in {3}",
                          entry.fullName, value.typeName(), Excerpt(value.ToString()), path);
        }
        // Two passes are needed, one for each direction. With a, b in the schema and a, c held,
        // the first reports b as missing; the second checks a and reports c as excessive.
        for (const FieldMetaData& field : entry.fields) {
            if (!held->Find(field.name))
                Report("missing field {0} in struct {1} in {2}", field.name, entry.fullName, path);
        }
        for (const UnversionedStruct::Field& field : held->fields()) {
            // An empty type name means that the schema has no such field; false asks for that
            // answer.
            const std::string type = entry.GetFieldTypeFullName(field.name, false);
            if (type.empty())
                Report("excessive field {0} in struct {1} in {2}", field.name, entry.fullName, path);
            else
                Check(field.value, type, path + "." + field.name);
        }
    }

    // Ends each finding with a line break, so errors holds one line per call as long as the texts
    // themselves have none.
    template <class... Args>
    void Report(fmt::format_string<Args...> format, Args&&... args) {
        verdict.errors += fmt::format(format, std::forward<Args>(args)...) + "\n";
    }

    const WorldMetaData& _meta;
};

} // namespace

Verdict UnversionedWorldData::Verify() const {
    // Also renews the type table that the converter shares, so a check has this effect outside the
    // world data.
    UnversioningConverter::UpdateCurrentTypes();
    Verifier verifier(meta);
    // The index is the entity's place in the list, which is how a report names it. Items of a
    // buffer add their own: "entity[3].(Game.Item)[0]".
    Utils::ForEachWithInd(entities, [&](const EntityPtr& entity, int e) {
        for (const auto& [type, value] : entity->components)
            verifier.Check(value, type, fmt::format("entity[{0}].({1})", e, type));
        for (const auto& [type, buffer] : entity->buffers) {
            for (std::size_t i = 0; i < buffer.size(); ++i)
                verifier.Check(buffer[i], type, fmt::format("entity[{0}].({1})[{2}]", e, type, i));
        }
    });
    return verifier.verdict;
}

} // namespace VantorelTools
