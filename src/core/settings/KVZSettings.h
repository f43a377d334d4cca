/*
 * Declares two settings classes, one for values the game uses and one for the state of authoring
 * tools. Both get their loading and their single instance from SettingsScriptable, which fills the
 * fields through reflection.
 */
#pragma once

#include "core/settings/SettingsScriptable.h"

namespace VantorelTools {

class KVZSettings : public SettingsScriptable<KVZSettings> {
public:
    /// Seconds that pretended network requests take outside release builds.
    float simulatedInternetDelay = 0.5f;
    std::string appleAppId;

    // Reflection knows only the members listed here, so a new field has to be added to the list as
    // well as to the class.
    BOOST_DESCRIBE_CLASS(KVZSettings, (SettingsScriptable<KVZSettings>), (simulatedInternetDelay, appleAppId),
                         (), ())
};

/// The state of one developer's authoring tools; the game reads none of it.
class KVZLocalSettings : public SettingsScriptable<KVZLocalSettings> {
public:
    bool showAllModules = false;
    bool alphabetOrder = false;
    std::string shownParentModuleDefine;
    bool KVZEditable = false;
    bool updatesShown = true;
    bool updatesShowOnlyNotCompleted = true;
    bool updatesShowOnlyRelevant = true;
    bool wizardShown = true;
    int wizardQuestionInd = 0;
    // A deque holds real bool elements, where std::vector<bool> would pack them into bits and hand
    // out proxies.
    std::deque<bool> wizardAnswers;
    Ref<SceneObject> lastOpenedTemplate;

    // Adds LocalSettings to the authoring path; the file name that AssetFile gives does not depend
    // on it.
    bool inRepository() const override { return false; }

    BOOST_DESCRIBE_CLASS(KVZLocalSettings, (SettingsScriptable<KVZLocalSettings>),
                         (showAllModules, alphabetOrder, shownParentModuleDefine, KVZEditable, updatesShown,
                          updatesShowOnlyNotCompleted, updatesShowOnlyRelevant, wizardShown,
                          wizardQuestionInd, wizardAnswers, lastOpenedTemplate),
                         (), ())
};

} // namespace VantorelTools
