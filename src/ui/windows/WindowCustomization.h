/*
 * Applies the look held in a settings asset to the widgets of a window when the component wakes.
 * The base class supplies the moment and the setters, which skip whatever is missing, and a
 * subclass supplies the pairs of widget and setting.
 */
#pragma once

#include "core/settings/SettingsScriptable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VantorelTools {

/// Dresses a window in the fonts and pictures of a settings asset. What is unset there stays as authored.
class WindowCustomization : public Component {
protected:
    // Calling the virtual from Awake and not from a constructor lets the subclass's version run.
    void Awake() override { Customize(); }
    virtual void Customize() = 0;

    // Either side may be empty: a window without this text or an asset without this font leaves
    // things as they are.
    static void SetFont(const Ref<Text>& text, const FontPtr& font) {
        if (text && font)
            text->SetFont(font);
    }

    static void SetPic(const Ref<Image>& img, const SpritePtr& pic) {
        if (img && pic)
            img->SetSprite(pic);
    }

    BOOST_DESCRIBE_CLASS(WindowCustomization, (Component), (), (), ())
};

class MessageWindowSettings : public SettingsScriptable<MessageWindowSettings> {
public:
    FontPtr headerFont;
    FontPtr messageFont;
    FontPtr okFont;
    SpritePtr windowPic;
    SpritePtr buttonPic;

    BOOST_DESCRIBE_CLASS(MessageWindowSettings, (SettingsScriptable<MessageWindowSettings>),
                         (headerFont, messageFont, okFont, windowPic, buttonPic), (), ())
};

class MessageWindowCustomization : public WindowCustomization {
public:
    Ref<Text> header;
    Ref<Text> message;
    Ref<Text> okText;
    Ref<Image> window;
    Ref<Image> button;

private:
    // The asset is read once, on waking, so a later change to it does not reach a window that is
    // already awake.
    void Customize() override {
        const MessageWindowSettings& settings = MessageWindowSettings::instance();
        SetFont(header, settings.headerFont);
        SetFont(message, settings.messageFont);
        SetFont(okText, settings.okFont);
        SetPic(window, settings.windowPic);
        SetPic(button, settings.buttonPic);
    }

    BOOST_DESCRIBE_CLASS(MessageWindowCustomization, (WindowCustomization),
                         (header, message, okText, window, button), (), ())
};

} // namespace VantorelTools
