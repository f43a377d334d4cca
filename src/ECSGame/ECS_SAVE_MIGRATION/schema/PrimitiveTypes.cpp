/*
 * Keeps one table row per primitive type, tying its saved name to the functions that write and
 * read it. Writing finds the row by the type of the held value, reading by the name a schema
 * gives, so both directions meet in the same row. The general templates pass the value to the
 * stream as it is, while char16_t and Decimal have their own encodings. Those specialisations
 * stand before the table, which takes the address of each function.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"
#include "engine/base/Static.h"
#include "engine/reflection/TypeOf.h"
#include "utils/text/Utf8.h"

namespace VantorelTools::WorldMetaDataUtils {

namespace {

template <class T>
void Write(BinaryWriter& bw, const Unversioned& value) {
    bw.Write(value.As<T>());
}

template <class T>
Unversioned Read(BinaryReader& br) {
    return br.Read<T>();
}

template <>
void Write<char16_t>(BinaryWriter& bw, const Unversioned& value) {
    for (const char byte : Utf8::Encode(value.As<char16_t>()))
        bw.Write(byte);
}

template <>
Unversioned Read<char16_t>(BinaryReader& br) {
    std::string bytes(br.ReadBytes(1));
    // The leading one bits of the first byte give the length: 0x41 has none and stands alone, 0xC3
    // has two and brings one more byte, 0xE2 has three and brings two.
    const int announced = std::countl_one(static_cast<std::uint8_t>(bytes[0]));
    if (announced == 2 || announced == 3)
        bytes += br.ReadBytes(announced - 1);
    const char32_t character = Utf8::Decode(bytes).front();
    // Only bytes that the encoder itself would produce pass, so a character has a single saved
    // form. They number three at most, which keeps the character within 0xFFFF and the cast below
    // lossless.
    if (Utf8::Encode(character) != bytes)
        throw FormatError("a saved character is not one UTF-8 character of the basic plane");
    return static_cast<char16_t>(character);
}

template <>
void Write<Decimal>(BinaryWriter& bw, const Unversioned& value) {
    const auto& number = value.As<Decimal>();
    for (const std::uint32_t word : {number.low, number.middle, number.high, number.flags})
        bw.Write(word);
}

template <>
Unversioned Read<Decimal>(BinaryReader& br) {
    const auto word = [&] { return br.Read<std::uint32_t>(); };
    // Items in braces are evaluated from left to right, so the words are taken in the order in
    // which they were written. Arguments of a function call would not promise that.
    return Decimal{word(), word(), word(), word()};
}

template <class T>
void AddPrimitiveType(std::vector<PrimitiveType>& types, const char* fullName) {
    types.push_back({&TypeOf<T>(), fullName, &Write<T>, &Read<T>});
}

Static<std::vector<PrimitiveType>> primitives([] {
    std::vector<PrimitiveType> types;
    // The names end up in schemas through SavedName and come back to ReadPrimitive, so renaming
    // one makes the fields saved under the old name unreadable.
    AddPrimitiveType<bool>(types, "System.Boolean");
    AddPrimitiveType<std::uint8_t>(types, "System.Byte");
    AddPrimitiveType<char16_t>(types, "System.Char");
    AddPrimitiveType<Decimal>(types, "System.Decimal");
    AddPrimitiveType<double>(types, "System.Double");
    AddPrimitiveType<float>(types, "System.Single");
    AddPrimitiveType<std::int32_t>(types, "System.Int32");
    AddPrimitiveType<std::int64_t>(types, "System.Int64");
    return types;
});

const PrimitiveType* FindPrimitive(const auto& key, auto field) {
    const auto found = std::ranges::find(*primitives, key, field);
    return found == primitives->end() ? nullptr : &*found;
}

} // namespace

const std::vector<PrimitiveType>& allowedPrimitiveTypes() {
    return primitives;
}

const PrimitiveType* GetPrimitiveType(std::string_view typeFullName) {
    return FindPrimitive(typeFullName, &PrimitiveType::fullName);
}

const PrimitiveType* GetPrimitiveType(const Type& type) {
    // Types are matched by address, not by name.
    return FindPrimitive(&type, &PrimitiveType::type);
}

bool PrimitiveTypeIsAllowed(std::string_view typeFullName) {
    return GetPrimitiveType(typeFullName);
}

void WritePrimitive(BinaryWriter& bw, const Unversioned& value) {
    const PrimitiveType* primitive = GetPrimitiveType(value.held().type());
    // Structs and enumeration names, which are held as strings, have no row and end here. Callers
    // have to write those themselves.
    if (!primitive)
        throw FormatError("a {0} cannot be written as a primitive", value.typeName());
    primitive->write(bw, value);
}

Unversioned ReadPrimitive(BinaryReader& br, std::string_view fullTypeName) {
    const PrimitiveType* primitive = GetPrimitiveType(fullTypeName);
    if (!primitive)
        throw FormatError("{0} is neither a primitive nor a type of the schema", fullTypeName);
    return primitive->read(br);
}

} // namespace VantorelTools::WorldMetaDataUtils
