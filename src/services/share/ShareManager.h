#pragma once

#include "engine/ui/Text.h"
#include "services/ConfirmNativeWindow.h"

namespace VantorelTools {

namespace ShareManager {

/// Hears false only when it is known that nothing was shared.
using OnResponse = std::function<void(bool)>;

/// Where the platform has no share sheet and copies the text instead, a notice tells the player so.
void Share(const std::string& text, const std::string& title = {}, OnResponse onResponse = nullptr);
void Share(const std::string& text, OnResponse onResponse);

/// Shows a pretended share dialog instead of the system's.
Task<> ShowEmulation(std::string text, std::string title, OnResponse onResponse);

} // namespace ShareManager

class ShareNativeWindow : public ConfirmNativeWindow {
public:
    static constexpr const char* TemplateName = "ShareNativeWindow";

    Ref<Text> title;
    Ref<Text> text;

    static Task<bool> Show(const std::string& title, const std::string& text);

protected:
    using ConfirmNativeWindow::Show;

    BOOST_DESCRIBE_CLASS(ShareNativeWindow, (ConfirmNativeWindow), (title, text), (), ())
};

/// Shares a text when the button on the same object is clicked.
class ShareButton : public Component {
public:
    std::string title;
    std::string text;
    bool addGameLink = true;

    void OnSharePressed();

private:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(ShareButton, (Component), (title, text, addGameLink), (), ())
};

} // namespace VantorelTools
