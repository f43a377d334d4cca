#include "ui/UITypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "ui/effects/Outlinable.h"
#include "ui/layout/ScreenSettings.h"
#include "ui/widgets/InfoNotificationView.h"
#include "ui/windows/MessageWindow.h"
#include "ui/windows/NativeWindow.h"
#include "ui/windows/WindowCustomization.h"
#include "ui/windows/Windows.h"
#include "ui/windows/YesNoWindow.h"

namespace VantorelTools {

void RegisterUITypes() {
    TypeScope ui("VantorelTools.UI");
    ui.Add<Windows, Window, WindowOrientation, MessageWindow, YesNoWindow, NativeWindow>();
    ui.Add<MessageWindowSettings, ScreenSettings, InfoNotificationSettings, OutlinableSettings>();
}

} // namespace VantorelTools
