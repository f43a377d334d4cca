#pragma once

#include "engine/ports/Ports.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    using Time = std::chrono::local_time<std::chrono::microseconds>;

    std::string title;
    std::string body;
    Time deliveryTime;
};

/// Notifications that the device delivers by itself, also while the application is closed.
class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;

    /// Nothing where notifications cannot be sent.
    virtual std::optional<Notification> Create() = 0;

    /// Gives the id by which it can be cancelled.
    virtual int Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
};

} // namespace Engine
