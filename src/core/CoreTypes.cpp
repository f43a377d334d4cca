/*
 * Enters the framework's core types in the type registry, under two scope names. The components
 * and settings go under the framework's own name, the debug and balance types under a nested one.
 */
#include "core/CoreTypes.h"

#include "core/KVZGameRoot.h"
#include "core/NicknameGenerator.h"
#include "core/VantorelManager.h"
#include "core/balance/ConfigExportImport.h"
#include "core/build/AuthoringData.h"
#include "core/build/BuildInfoView.h"
#include "core/build/BuildModeSettings.h"
#include "core/scene/SmallBehaviours.h"
#include "core/settings/DataVersion.h"
#include "core/settings/KVZSettings.h"
#include "core/time/DebugSettings.h"
#include "core/time/FrameRate.h"
#include "core/touch/TouchView.h"
#include "engine/reflection/TypeRegistry.h"

namespace VantorelTools {

void RegisterCoreTypes() {
    TypeScope core("VantorelTools");
    core.Add<KVZGameRoot, VantorelManager, BuildInfoView, BuildModeType>();
    core.Add<DestroyOnAwake, EnabledWhenDefine, CallOnEnable, LogOnEnable>();
    core.Add<SettingsAsset, KVZSettings, KVZLocalSettings, DefinesSettings, FrameRateSettings, DataVersion,
             BuildModeSettings, BuildInfo, ABTestsConfig, UpdateArtResourcesSettings, NicknameGenerator,
             TouchSettings>();

    // The scope name need not follow the C++ namespace: BalanceSettingsBase and ConfigExportImport
    // are declared directly in VantorelTools.
    TypeScope("VantorelTools.DebugTools").Add<DebugSettings, BalanceSettingsBase, ConfigExportImport>();
}

} // namespace VantorelTools
