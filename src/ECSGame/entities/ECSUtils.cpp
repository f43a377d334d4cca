/*
 * Gives short functions over the current world for entities, for components whose type is chosen
 * at run time, and for text kept on an entity. Component values are handed out as clones, so an
 * edit reaches the world only through SetComponentData or AddComponentData. Text is stored as a
 * buffer of UTF-16 units: ChangeString splits UTF-8 into them and GetString joins them again.
 * AddString makes the buffer that ChangeString needs.
 */
#include "ECSGame/entities/ECSUtils.h"

#include "ECSGame/time/DurableProcess.h"
#include "utils/text/Utf8.h"

namespace VantorelTools::ECSUtils {

namespace {

// UTF-16 writes a character beyond the basic plane as two surrogates of ten bits each.
constexpr int FirstHighSurrogate = 0xD800;
// High surrogates run from 0xD800 to 0xDBFF and low ones from here to 0xDFFF, so this is the end
// of one range and the start of the next.
constexpr int FirstLowSurrogate = 0xDC00;
constexpr int SurrogatesEnd = 0xE000;
constexpr int BasicPlaneEnd = 0x10000;
constexpr int ReplacementCharacter = 0xFFFD;

// The end itself is outside, so neighbouring ranges can share a bound without overlapping.
bool Within(int unit, int first, int end) {
    return unit >= first && unit < end;
}

} // namespace

bool Exists(Entity e) {
    return World::current().Exists(e);
}

void RemoveEntity(Entity e) {
    World::current().DestroyEntity(e);
}

// Each value is cloned on the way, so later edits to the copy do not reach the source.
Entity Clone(Entity source) {
    if (!source)
        return {};
    const std::vector<const Type*> types = World::current().ComponentTypes(source);
    const Entity copy = CreateEntity();
    for (const Type* type : types)
        AddComponentData(copy, *type, GetComponentData(source, *type));
    return copy;
}

// False without a DurableProcess, and also once elapsed equals duration: 3 of 3 is finished.
bool IsInProcess(Entity e) {
    DurableProcess process;
    return TryGet(e, process) && process.elapsed < process.duration;
}

bool HasComponent(Entity e, const Type& componentType) {
    return World::current().Has(e, componentType);
}

Value GetComponentData(Entity e, const Type& componentType) {
    return World::current().Get(e, componentType).Clone();
}

// When the component is absent, data is overwritten with an absent value, so nothing from an
// earlier call remains in it.
bool TryGetComponent(Entity e, const Type& componentType, Value& data) {
    data = HasComponent(e, componentType) ? GetComponentData(e, componentType) : Value();
    return static_cast<bool>(data);
}

void SetComponentData(Entity e, const Type& componentType, const Value& data) {
    World::current().Get(e, componentType).Assign(data);
}

void AddComponentData(Entity e, const Type& componentType, const Value& data) {
    World::current().Add(e, componentType).Assign(data);
}

Entity GetSingleEntity(const Type& componentType, bool canBeNull) {
    const int count = World::current().Count(componentType);
    if (count > 1 || (count == 0 && !canBeNull)) {
        throw InvalidOperationError("GetSingleEntity<{0}>() failed, its {1} entities actually",
                                    componentType.name, count);
    }
    return World::current().First(componentType);
}

bool HasString(Entity e) {
    return HasComponent<DynamicBuffer<StringChar>>(e);
}

std::string GetString(Entity e) {
    const DynamicBuffer<StringChar>& units = GetBuffer<StringChar>(e);
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        int character = units[i].charInt & 0xFFFF;
        // After the last unit, 0 stands in for the next one. It is no low surrogate, so a high one
        // at the end counts as unpaired.
        const int next = i + 1 < units.size() ? units[i + 1].charInt : 0;
        if (Within(character, FirstHighSurrogate, FirstLowSurrogate) &&
            Within(next, FirstLowSurrogate, SurrogatesEnd)) {
            // Each half gives ten bits: 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600. The low unit is then used up, so the index skips it.
            character = BasicPlaneEnd + ((character - FirstHighSurrogate) << 10) + (next - FirstLowSurrogate);
            ++i;
        }
        // A surrogate that is still here had no partner and is no character by itself, so the
        // replacement character is written for it.
        text += Utf8::Encode(Within(character, FirstHighSurrogate, SurrogatesEnd) ? ReplacementCharacter
                                                                                  : character);
    }
    return text;
}

void AddString(Entity e, std::string_view str) {
    AddBuffer<StringChar>(e);
    ChangeString(e, str);
}

// The entity must already have the buffer; the old text is dropped first.
void ChangeString(Entity e, std::string_view str) {
    DynamicBuffer<StringChar>& units = GetBuffer<StringChar>(e);
    units.clear();
    for (const int character : Utf8::Decode(str)) {
        if (character < BasicPlaneEnd) {
            units.push_back({character});
        } else {
            // Reverses GetString: 0x1F600 - 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D.
            // The low half needs no subtraction, as 0x10000 has no bits among the lowest ten:
            // 0x200 gives 0xDE00.
            units.push_back({FirstHighSurrogate + ((character - BasicPlaneEnd) >> 10)});
            units.push_back({FirstLowSurrogate + (character & 0x3FF)});
        }
    }
}

void SetString(Entity e, std::string_view str) {
    // Adding keeps a buffer that is already there.
    AddString(e, str);
}

} // namespace VantorelTools::ECSUtils
