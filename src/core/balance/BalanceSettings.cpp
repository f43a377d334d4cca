#include "core/balance/BalanceSettings.h"

#include "core/balance/ConfigExportImport.h"
#include "core/build/BuildMode.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace VantorelTools {

namespace {

Static<std::vector<Ref<BalanceSettingsBase>>> registered;

/// A scene is built whole before anything in it wakes, so it already holds every configuration that the
/// balance text will hold once they have all woken.
bool AllOfTheSceneHaveWoken() {
    return std::ranges::all_of(Scene::FindAll<BalanceSettingsBase>(), [](BalanceSettingsBase* config) {
        return std::ranges::find(*registered, config) != registered->end();
    });
}

} // namespace

std::vector<Ref<BalanceSettingsBase>>& BalanceSettingsBase::instances() {
    return registered;
}

void BalanceSettingsBase::Awake() {
    registered->emplace_back(this);
    Validate();
}

void BalanceSettingsBase::OnDestroy() {
    std::erase(*registered, this);
}

void BalanceSettingsBase::ImportWhenAllRegistered(std::string& loadedText) {
    if (BuildMode::release() || !AllOfTheSceneHaveWoken())
        return;
    if (loadedText.empty()) {
        std::optional<std::string> file = ConfigExportImport::TryReadFile();
        if (!file)
            return;
        loadedText = std::move(*file);
    }
    ConfigExportImport::ImportAtStart(loadedText);
}

void BalanceSettingsBase::ReportBadValue(std::string_view name, std::string_view value,
                                         std::string_view replacement) const {
    Log::Error("{0}.{1} cannot be {2}; {3} is used instead", type().name, name, value, replacement);
}

} // namespace VantorelTools
