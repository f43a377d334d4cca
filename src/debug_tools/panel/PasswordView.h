#pragma once

#include "debug_tools/panel/DebugPanelSettings.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace VantorelTools {

/// The keypad for the access code. It decides as soon as the entry is as long as the code.
class PasswordView : public Component {
public:
    static std::string password() { return std::to_string(DebugPanelSettings::instance().password); }

    void Show(std::function<void(bool)> onResponse) {
        _onResponse = std::move(onResponse);
        _enteredPassword.clear();
        object().SetActive(true);
        Log::Info("The debug panel asks for its access code");
    }

    void OnDigitPressed(int digit) {
        _enteredPassword += std::to_string(digit);
        if (_enteredPassword.size() >= password().size())
            OnFinished(_enteredPassword == password());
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
