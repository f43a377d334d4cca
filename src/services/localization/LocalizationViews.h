#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "utils/Framework.h"

// Marks in the scene for localisation tools; none of them does anything by itself.
namespace VantorelTools {

class WithLocalizationCallbackInRuntime : public Component {
protected:
    WithLocalizationCallbackInRuntime() = default;

    BOOST_DESCRIBE_CLASS(WithLocalizationCallbackInRuntime, (Component), (), (), ())
};

class LocalizableView : public WithLocalizationCallbackInRuntime {
public:
    bool okWithoutLocalization = false;
    std::string localizationKey;
    bool localizeFont = true;

    Event<>& Localized() { return _localized; }

private:
    Signal<> _localized;

    BOOST_DESCRIBE_CLASS(LocalizableView, (WithLocalizationCallbackInRuntime),
                         (okWithoutLocalization, localizationKey, localizeFont), (), ())
};

class LanguageButton : public WithLocalizationCallbackInRuntime {
public:
    Ref<Image> ico;
    Ref<Button> button;
    Ref<SceneObject> selectedParent;

    BOOST_DESCRIBE_CLASS(LanguageButton, (WithLocalizationCallbackInRuntime), (ico, button, selectedParent),
                         (), ())
};

class SwitchLanguagesView : public Component {
public:
    Ref<LanguageButton> buttonPrefab;

    BOOST_DESCRIBE_CLASS(SwitchLanguagesView, (Component), (buttonPrefab), (), ())
};

class LocalizableFontView : public Component {
    BOOST_DESCRIBE_CLASS(LocalizableFontView, (Component), (), (), ())
};

} // namespace VantorelTools
