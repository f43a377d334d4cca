#include "services/notifications/PushNotificationsManager.h"

#include "engine/base/Static.h"
#include "engine/resources/Preferences.h"
#include "utils/Collections.h"
#include "utils/Hash.h"
#include "utils/text/StringUtils.h"

#include <fmt/chrono.h>

namespace VantorelTools {

namespace {

Static<Ref<PushNotificationsManager>> current;

std::int32_t ContentHash(const std::string& title, const std::string& desc, Notification::Time when) {
    // In steps of 100 ns since the year 1.
    const auto ticks =
        static_cast<std::uint64_t>(when.time_since_epoch().count()) * 10 + 621'355'968'000'000'000;
    const auto timeHash = static_cast<std::int32_t>(ticks ^ ticks >> 32);
    return static_cast<std::int32_t>(Utils::ToHash(Utils::ToHash(title), Utils::ToHash(desc), timeHash));
}

} // namespace

void PushNotificationsManager::NotificationConfig::Schedule() const {
    const int storedId = Preferences::GetInt(configId, NoId);
    if (!getExists()) {
        if (storedId != NoId)
            RemoveNotification(storedId);
        return;
    }

    const std::string title = StringUtils::WithUTF32Support(getTitle());
    const std::string desc = StringUtils::WithUTF32Support(getDesc());
    const Notification::Time when = getWhen();
    const int hash = ContentHash(title, desc, when);
    // The hash outlives a notification that was cancelled or never sent, so it counts only beside an id.
    if (storedId != NoId) {
        if (hash == Preferences::GetInt(hashId(), -1))
            return;
        RemoveNotification(storedId);
    }
    Preferences::SetInt(configId, Send(title, desc, when));
    Preferences::SetInt(hashId(), hash);
}

void PushNotificationsManager::NotificationConfig::RemoveNotification(int id) const {
    ports().notifications->Cancel(id);
    Preferences::SetInt(configId, NoId);
}

const Ref<PushNotificationsManager>& PushNotificationsManager::instance() {
    return current;
}

INotifications* PushNotificationsManager::manager() {
    return instance() ? &*ports().notifications : nullptr;
}

int PushNotificationsManager::Send(const std::string& title, const std::string& desc,
                                   Notification::Time when) {
    std::optional<Notification> notification = manager() ? manager()->Create() : std::nullopt;
    if (!notification) {
        Log::Info("Cant send notifications on this platform");
        return NoId;
    }
    *notification = {title, desc, when};
    const auto timeOfDay =
        std::chrono::floor<std::chrono::seconds>(when - std::chrono::floor<std::chrono::days>(when));
    Log::Info("Sent notification title = {0}, desc={1}, time={2:%T}", title, desc, timeOfDay);
    return manager()->Schedule(*notification);
}

void PushNotificationsManager::AddNotificationConfig(NotificationConfig config) {
    instance()->_configs.push_back(config);
    config.Schedule();
}

void PushNotificationsManager::ScheduleNotifications() {
    _onScheduleNotifications.Raise();
    for (const NotificationConfig& config : Utils::Clone(_configs))
        Guarded([&] { config.Schedule(); });
}

void PushNotificationsManager::Awake() {
    if (instance())
        return object().Destroy();
    *current = this;
    object().KeepAcrossScenes();

    std::vector<NotificationChannel> channels;
    if (initDefaultChannel)
        channels.push_back({"main_notifications_channel", "Main notifications", "Important game events"});
    manager()->Initialize(channels);
}

void PushNotificationsManager::OnApplicationPause(bool paused) {
    if (paused)
        ScheduleNotifications();
}

} // namespace VantorelTools
