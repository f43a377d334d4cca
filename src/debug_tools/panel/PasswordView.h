#pragma once

#include "debug_tools/panel/DebugPanelSettings.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace VantorelTools {

/// The keypad for the access code. It decides as soon as the entry is as long as the code.
class PasswordView : public Component {
public:
    /// The code's decimal text, or none when the settings file gave no code of its own: the built-in one is
    /// there in the sources for anyone to read. Without a code every entry is wrong.
    static std::optional<std::string> password() {
        const DebugPanelSettings& settings = DebugPanelSettings::instance();
        if (!settings.Authored("password"))
            return std::nullopt;
        return std::to_string(settings.password);
    }

    void Show(std::function<void(bool)> onResponse) {
        _onResponse = std::move(onResponse);
        _enteredPassword.clear();
        object().SetActive(true);
        Log::Info("The debug panel asks for its access code");
    }

    void OnDigitPressed(int digit) {
        _enteredPassword += std::to_string(digit);
        const std::optional<std::string> code = password();
        if (!code || _enteredPassword.size() >= code->size())
            OnFinished(_enteredPassword == code);
    }

    void OnFinished(bool success) {
        object().SetActive(false);
        if (_onResponse)
            _onResponse(success);
    }

private:
    std::function<void(bool)> _onResponse;
    std::string _enteredPassword;

    BOOST_DESCRIBE_CLASS(PasswordView, (Component), (), (), ())
};

} // namespace VantorelTools
