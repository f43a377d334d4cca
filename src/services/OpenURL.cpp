/*
 * Tries the platform's opener first, and only when that reports failure logs the address and shows
 * the player a notice.
 */
#include "services/OpenURL.h"

#include "engine/base/Log.h"
#include "engine/ports/Device.h"
#include "ui/widgets/InfoNotificationView.h"
#include "utils/Framework.h"

namespace VantorelTools {

void OpenURL(const std::string& url) {
    if (ports().urlOpener->Open(url))
        return;
    Log::Warning("No program could open {0}", url);
    // Else the button would seem dead.
    InfoNotificationView::Show("No program here can open this link");
}

} // namespace VantorelTools
