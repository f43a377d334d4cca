#pragma once

#include "engine/ui/Text.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// One output that may be wired to either of two labels; the first is preferred.
struct TextOrRichText {
    Ref<Text> _text;
    Ref<Text> _textPro;

    explicit operator bool() const { return _text || _textPro; }
    const std::string& text() const { return label().text(); }
    void SetText(std::string_view text) const { label().SetText(text); }

    Text& label() const { return *(_text ? _text : _textPro); }

    BOOST_DESCRIBE_CLASS(TextOrRichText, (), (_text, _textPro), (), ())
};

} // namespace VantorelTools
