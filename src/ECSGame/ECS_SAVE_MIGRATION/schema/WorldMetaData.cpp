/*
 * Gathers the schema of the running build, or reads one back from a stream or from text, and
 * answers lookups by full name. The version travels apart from the body: text holds the version
 * first, then the four lists, and decoding follows the same order. Writing, reading, hashing and
 * printing all walk the lists through one helper, which keeps them in step. Short names are worked
 * out from the lists together with the primitives.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaData.h"

#include "ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"
#include "core/settings/DataVersion.h"
#include "utils/Collections.h"
#include "utils/Hash.h"
#include "utils/binary/SerializationUtils.h"
#include "utils/text/PrintCollection.h"
#include "utils/text/StringUtils.h"

#include <fmt/ranges.h>

namespace VantorelTools {

namespace {

/// Visits the four lists with their names, in the order of the file.
void ForEachList(auto& meta, auto visit) {
    // This order is the layout of a stored schema. Swapping two lines would make Read put stored
    // entries into the wrong lists.
    visit(meta.components, "components");
    visit(meta.serializedStructs, "serializedStructs");
    visit(meta.buffers, "buffers");
    visit(meta.enums, "enums");
}

// Returns a pointer into the list, good only until the list changes. If a name occurs twice, the
// first entry is found.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, std::string_view fullName) {
    const auto found = std::ranges::find(entries, fullName, &Entry::fullName);
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
std::vector<Entry> Describe(const std::vector<const Type*>& types) {
    return Utils::ConvertAll(types, [](const Type* type) { return Entry::CreateFromType(*type); });
}

/// The last `partCount` dot-separated parts of the name, run together.
std::string Shorten(std::string_view fullName, std::size_t partCount) {
    // "A.B.C+D" with two parts gives "BC_D". Asking for more parts than there are takes the whole
    // name.
    const auto parts = StringUtils::Split(fullName, '.');
    const auto kept = std::span(parts).last(std::min(partCount, parts.size()));
    return StringUtils::Replace(fmt::to_string(fmt::join(kept, "")), "+", "_");
}

} // namespace

// The order within each list is that of the type registry helpers, and it matters because saves
// refer to entries by index.
WorldMetaData WorldMetaData::CreateCurrent() {
    WorldMetaData meta;
    meta.version = DataVersion::versionInd();
    meta.components = Describe<SerializedStructMetaData>(WorldMetaDataUtils::componentTypes());
    meta.serializedStructs = Describe<SerializedStructMetaData>(WorldMetaDataUtils::serializedStructs());
    meta.buffers = Describe<SerializedStructMetaData>(WorldMetaDataUtils::bufferItemTypes());
    meta.enums = Describe<EnumMetaData>(WorldMetaDataUtils::enumTypes());
    return meta;
}

// The version is written twice so that ReadVersion can notice damage: 7 and 7 give 7, but 7 and 9
// give NoVersion.
void WorldMetaData::WriteVersion(BinaryWriter& wr) const {
    wr.Write(version);
    wr.Write(version);
}

int WorldMetaData::ReadVersion(BinaryReader& br) {
    const auto version = br.Read<std::int32_t>();
    return br.Read<std::int32_t>() == version ? version : NoVersion;
}

void WorldMetaData::Write(BinaryWriter& bw) const {
    ForEachList(*this, [&](const auto& list, auto) { SerializationUtils::WriteList(list, bw); });
}

void WorldMetaData::Read(BinaryReader& br) {
    ForEachList(*this, [&](auto& list, auto) { SerializationUtils::ReadList(list, br); });
}

std::string WorldMetaData::EncodeToString() const {
    BinaryWriter bw;
    WriteVersion(bw);
    Write(bw);
    return SerializationUtils::EncodeToString(bw.bytes());
}

std::optional<WorldMetaData> WorldMetaData::DecodeFromString(std::optional<std::string_view> str) {
    const std::optional<std::string> bytes = SerializationUtils::DecodeFromString(str);
    if (!bytes)
        return std::nullopt;
    BinaryReader br(*bytes);
    WorldMetaData meta;
    // Copies that differ do not stop the decoding. The result then carries NoVersion, so a caller
    // has to look at the version as well as at the optional.
    meta.version = ReadVersion(br);
    meta.Read(br);
    return meta;
}

const SerializedStructMetaData* WorldMetaData::GetComponentMeta(std::string_view fullName) const {
    return FindEntry(components, fullName);
}

const SerializedStructMetaData* WorldMetaData::GetBufferMeta(std::string_view fullName) const {
    return FindEntry(buffers, fullName);
}

const SerializedStructMetaData* WorldMetaData::GetSerializedStructMeta(std::string_view fullName) const {
    return FindEntry(serializedStructs, fullName);
}

const SerializedStructMetaData* WorldMetaData::GetAnyStructMeta(std::string_view fullName) const {
    // A name present in several lists is answered from the first of them, components before
    // buffers before the other structs.
    for (const auto* list : {&components, &buffers, &serializedStructs}) {
        if (const auto* entry = FindEntry(*list, fullName))
            return entry;
    }
    return nullptr;
}

const EnumMetaData* WorldMetaData::GetEnumMeta(std::string_view fullName) const {
    return FindEntry(enums, fullName);
}

ShortNames WorldMetaData::CreateShortNames() const {
    ShortNames names;
    const auto addAll = [&](const auto& entries, auto) {
        for (const auto& entry : entries)
            names[entry.fullName] = Shorten(entry.fullName, 1);
    };
    ForEachList(*this, addAll);
    addAll(WorldMetaDataUtils::allowedPrimitiveTypes(), "primitives");

    // Names that differ only in where their dots stand can never be told apart, so the passes stop when
    // the longest name has run out of namespaces.
    const auto partsOf = [](const auto& entry) { return StringUtils::Split(entry.first, '.').size(); };
    // The primitives have been added by now, so there is at least one name to take the maximum of.
    const std::size_t mostParts = Utils::Max(names, partsOf);
    for (std::size_t partCount = 2; partCount <= mostParts; ++partCount) {
        std::map<std::string, int> users;
        for (const auto& [fullName, shortName] : names)
            ++users[shortName];
        // The counts were taken before any name of this pass changed, so all users of a clashing
        // name grow together. Lengthening as they were counted would leave the last one short.
        for (auto& [fullName, shortName] : names) {
            if (users[shortName] > 1)
                shortName = Shorten(fullName, partCount);
        }
    }
    return names;
}

// Turns "A.B+C" into "A.B.C".
std::string WorldMetaData::ToWriteableFullName(std::string_view typeFullName) {
    return StringUtils::Replace(typeFullName, "+", ".");
}

std::int32_t WorldMetaData::GetHashCode() const {
    // The version seeds the hash, so two schemas with the same entries but different versions
    // normally compare unequal.
    std::int64_t hash = Utils::ToHash(version);
    ForEachList(*this, [&]<class Entry>(const std::vector<Entry>& list, auto) {
        // Sorts a copy, because the real order holds the indices that saves use.
        const auto sorted = Utils::SortedBy(Utils::Clone(list), &Entry::fullName);
        hash = Utils::ToHash(Utils::ToHash(sorted, &Entry::GetHashCode), hash);
    });
    return static_cast<std::int32_t>(hash);
}

std::string WorldMetaData::ToString() const {
    std::string text = fmt::format("metadata:\nversion {0}\n", version);
    ForEachList(*this, [&]<class Entry>(const std::vector<Entry>& list, const char* name) {
        const auto indented = [](const Entry& entry) { return "\t\t" + entry.ToString(); };
        text += fmt::format(
            "\t{0} {1}\n{2}\n", list.size(), name,
            Utils::PrintCollection(list, {.separator = "\n", .whenNoItems = "", .toString = indented}));
    });
    return text;
}

} // namespace VantorelTools
