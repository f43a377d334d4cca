#pragma once

#include "engine/reflection/TypeOf.h"
#include "utils/Framework.h"

/// Controls for quick developer screens: call them in every frame in which they are to be seen. A width
/// below 0 leaves the width to the layout.
namespace VantorelTools::GUIUtils {

template <class T>
struct OptionsData {
    std::vector<T> values;
    std::vector<std::string> texts;
    /// -1 for a value without a name.
    int index = -1;
};

template <class T>
OptionsData<T> GetOptionsData(T currValue) {
    OptionsData<T> data;
    for (const Enumerator& enumerator : TypeOf<T>().enumerators) {
        if (data.index < 0 && static_cast<T>(enumerator.value) == currValue)
            data.index = static_cast<int>(data.values.size());
        data.values.push_back(static_cast<T>(enumerator.value));
        data.texts.push_back(enumerator.name);
    }
    return data;
}

/// A button that opens a link.
void URL(const std::string& name, const std::string& url);

/// Gives the selected text; an empty one when none is.
std::string Toolbar(const std::string& val, const std::vector<std::string>& options, float width = -1);

template <class T>
requires std::is_enum_v<T> T Toolbar(T val, float width = -1) {
    return ParseEnum<T>(Toolbar(EnumName(val), GetOptionsData(val).texts, width)).value_or(val);
}

/// These give true, and set `changed` (which they never clear), when the user has changed the value.
bool IntField(const std::string& title, int& value, bool& changed, float width = -1);
bool TextField(const std::string& title, std::string& value, bool& changed, float width = -1);

} // namespace VantorelTools::GUIUtils
