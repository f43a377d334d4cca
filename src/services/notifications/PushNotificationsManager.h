#pragma once

#include "engine/async/Task.h"
#include "engine/base/Signal.h"
#include "engine/ports/Notifications.h"
#include "engine/scene/SceneObject.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Keeps local notifications scheduled. Each registered configuration is looked at when it is added and
/// whenever the application goes to the background.
class PushNotificationsManager : public Component {
public:
    static constexpr int NoId = -1;

    enum class Permission { NotDetermined, Granted, Denied };

    /// One notification that comes and goes. What was last scheduled for it is kept in the preferences.
    struct NotificationConfig {
        std::string configId;
        std::function<bool()> getExists;
        /// These may hold sequences such as "0x263A".
        std::function<std::string()> getTitle;
        std::function<std::string()> getDesc;
        std::function<Notification::Time()> getWhen;

        std::string hashId() const { return configId + "_hash"; }

        /// Sends, replaces or cancels the notification as needed.
        void Schedule() const;
        void RemoveNotification(int id) const;
    };

    bool initDefaultChannel = true;
    /// For authoring tools; the game always logs.
    bool loggingInEditor = true;

    static constexpr bool logging = true;
    static constexpr Permission permission = Permission::Granted;

    static const Ref<PushNotificationsManager>& instance();

    /// Null while there is no instance.
    static INotifications* manager();

    static Task<bool> RequestPermission() { co_return true; }

    /// Gives the notification's id, or NoId where none can be sent.
    static int Send(const std::string& title, const std::string& desc, Notification::Time when);

    static void AddNotificationConfig(NotificationConfig config);
    static void DebugScheduleNotifications() { instance()->ScheduleNotifications(); }
    void ScheduleNotifications();

    /// Raised before the configurations are looked at.
    Event<>& onScheduleNotifications() { return _onScheduleNotifications; }

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    Signal<> _onScheduleNotifications;
    std::vector<NotificationConfig> _configs;

    BOOST_DESCRIBE_CLASS(PushNotificationsManager, (Component), (initDefaultChannel, loggingInEditor), (), ())
};

} // namespace VantorelTools
