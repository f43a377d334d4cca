#pragma once

#include "engine/reflection/TypeOf.h"

#include <map>

/// JSON for any described type. Fields are keys; an enumeration is written as its number and read from a
/// number or a name; assets and templates go by their resource names.
namespace Engine::Json {

/// One line, with the fields in the order of their description.
std::string Write(const Value& value);

/// Gives the fields that the text names their values and leaves the others alone. A text that is
/// malformed or does not fit the type is a FormatError that names the field, and then nothing changes.
void Overwrite(std::string_view text, const Value& target);

/// The same for files that people write, where one slip must not cost the rest: a value that does not fit
/// is an error in the log and its field is left as it was (inside a list entry, as it was in the entry at
/// that place, or its default where none stood), a list entry that does not fit is an error and is left out,
/// and a key that names no field is a warning. Each message begins with `source` and names the field; past
/// the tenth, one error counts the rest, so that a text far off floods no log. Only a text that is not JSON,
/// or not an object, is a FormatError, and then nothing changes. Gives the names of the top-level fields that
/// took a value from the text.
std::vector<std::string> OverwriteWhatFits(std::string_view text, const Value& target,
                                           std::string_view source);

/// The members of a JSON object as texts, without those that are null; nothing for any other text.
std::optional<std::map<std::string, std::string>> ReadFlatObject(std::string_view text);

/// The members of a JSON object, each as its JSON text, so that `2`, `2.0` and `"2"` stay apart. A text that
/// is not JSON, or not an object, is a FormatError.
std::map<std::string, std::string> ReadMembers(std::string_view text);

} // namespace Engine::Json
