/*
 * Show replaces the last notice with a fresh copy of the template, and Play then waits, fades and
 * destroys that copy. The static `shown` lets the next Show find it. Play checks its Ref after
 * each wait, as a newer notice may have destroyed this one meanwhile.
 */
#include "ui/widgets/InfoNotificationView.h"

#include "engine/app/Time.h"
#include "engine/async/Waits.h"
#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/resources/Templates.h"
#include "ui/layout/UIUtils.h"

namespace VantorelTools {
namespace {

constexpr float FadeSeconds = 0.4f;

Static<Ref<InfoNotificationView>> shown;

} // namespace

InfoNotificationSettings::InfoNotificationSettings() {
    prefab = Templates::Load<InfoNotificationView>("InfoNotification");
}

void InfoNotificationView::Show(std::string text) {
    Log::Info("Notice: {0}", text);
    const Ref<InfoNotificationView> prefab = InfoNotificationSettings::instance().prefab;
    if (!prefab) {
        Log::Warning("There is no notice template, so nobody sees: {0}", text);
        return;
    }
    if (*shown)
        (*shown)->object().Destroy();
    InfoNotificationView& notice = Instantiate(*prefab);
    notice.label->SetText(text);
    notice.object().SetActive(true);
    *shown = notice;
    // Not awaited, so Show returns without waiting for the notice to end.
    Play(notice);
}

Task<> InfoNotificationView::Play(Ref<InfoNotificationView> notice) {
    co_await RealSeconds(notice->duration);
    if (!notice)
        co_return;
    // The starting alphas are kept because each frame scales from them: 0.8 at 0.1 of the 0.4
    // seconds gives 0.6. Scaling the current alpha would compound.
    std::vector<std::pair<Ref<Graphic>, float>> fading;
    for (const Ref<Graphic>& item : notice->fadeOutItems) {
        if (item)
            fading.emplace_back(item, item->color.a);
    }
    for (float elapsed = 0; notice && elapsed < FadeSeconds; elapsed += Time::unscaledDeltaTime()) {
        for (const auto& [item, alpha] : fading) {
            if (item)
                UIUtils::SetAlpha(*item, alpha * (1 - elapsed / FadeSeconds));
        }
        co_await EndOfFrame();
    }
    if (notice)
        notice->object().Destroy();
}

} // namespace VantorelTools
