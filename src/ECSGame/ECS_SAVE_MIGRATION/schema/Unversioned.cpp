/*
 * Implements values that carry their own kind, and structs that find such values by field name.
 * Lookups run through the const Find, on which At and Set build. Printing visits the held kind and
 * picks a Print overload; for a struct that leads back into ToString, one level deeper for each
 * nesting.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/schema/Unversioned.h"

#include "ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"
#include "engine/reflection/TypeOf.h"
#include "utils/text/PrintCollection.h"
#include "utils/text/StringUtils.h"

namespace VantorelTools {

namespace {

// The unused depth gives the overloads one signature, so ToString can call them alike for every
// kind. The overloads below win over this template for their own types.
std::string Print(const auto& value, int) {
    return fmt::to_string(value);
}

std::string Print(char16_t unit, int) {
    return fmt::format("U+{0:04X}", static_cast<int>(unit));
}

// Bit 31 of the flags is the sign and bits 16 to 23 are the decimal scale. High 1, middle 2, low 3
// and flags 0x80020000 print as -0x10000000200000003e-2; the padding keeps the digits of the lower
// words in place.
std::string Print(const Decimal& number, int) {
    return fmt::format("{0}0x{1:X}{2:08X}{3:08X}e-{4}", number.flags >> 31 ? "-" : "", number.high,
                       number.middle, number.low, number.flags >> 16 & 0xFF);
}

std::string Print(const UnversionedStruct& value, int depth) {
    const std::string indent = StringUtils::Repeat("  ", depth);
    if (value.fields().empty())
        return indent + "{ }";
    const auto line = [&](const UnversionedStruct::Field& field) {
        return indent + field.name + ":" + field.value.ToString(depth + 1);
    };
    return fmt::format("{0}{{\n{1}\n{0}}}", indent,
                       Utils::PrintCollection(value.fields(), {.separator = ",\n", .toString = line}));
}

} // namespace

Unversioned* UnversionedStruct::Find(std::string_view name) {
    // Casting const away is sound here, since this overload is only called on a struct that is not
    // const.
    return const_cast<Unversioned*>(std::as_const(*this).Find(name));
}

const Unversioned* UnversionedStruct::Find(std::string_view name) const {
    const auto field = std::ranges::find(_fields, name, &Field::name);
    return field == _fields.end() ? nullptr : &field->value;
}

Unversioned& UnversionedStruct::At(std::string_view name) {
    return const_cast<Unversioned&>(std::as_const(*this).At(name));
}

const Unversioned& UnversionedStruct::At(std::string_view name) const {
    if (const Unversioned* value = Find(name))
        return *value;
    throw KeyError("the saved struct has no field {0}", name);
}

// A replaced value keeps its place among the fields, while a new one goes to the end.
void UnversionedStruct::Set(std::string_view name, Unversioned value) {
    if (Unversioned* existing = Find(name))
        *existing = std::move(value);
    else
        Append(std::string(name), std::move(value));
}

void UnversionedStruct::Remove(std::string_view name) {
    std::erase_if(_fields, [&](const Field& field) { return field.name == name; });
}

// A name appended twice would leave the second value out of reach, since Find stops at the first,
// whereas Remove would erase both.
void UnversionedStruct::Append(std::string name, Unversioned value) {
    _fields.push_back({std::move(name), std::move(value)});
}

std::optional<Unversioned> Unversioned::From(const Value& value) {
    using namespace boost::mp11;
    std::optional<Unversioned> result;
    // Tries each kind in turn and keeps the first that matches. Unversioned is added as a last
    // candidate, so a value that is already wrapped is taken as it is. The mp_identity wrapper
    // lets the loop pass a type without constructing an object of it.
    mp_for_each<mp_transform<mp_identity, mp_push_back<Kinds, Unversioned>>>([&]<class T>(mp_identity<T>) {
        if (!result && value.Is<T>())
            result = value.As<T>();
    });
    return result;
}

Value Unversioned::held() const {
    return std::visit([](const auto& value) { return Value::Of(value); }, _value);
}

std::string Unversioned::typeName() const {
    return WorldMetaDataUtils::SavedName(held().type());
}

std::string Unversioned::ToString(int indent) const {
    return std::visit([&](const auto& value) { return Print(value, indent); }, _value);
}

} // namespace VantorelTools
