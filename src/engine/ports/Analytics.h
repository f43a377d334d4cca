#pragma once

#include "engine/ports/Ports.h"

#include <boost/describe.hpp>

#include <functional>
#include <map>
#include <string>

namespace Engine {

enum class ProgressionStatus { Start, Complete, Fail };
BOOST_DESCRIBE_ENUM(ProgressionStatus, Start, Complete, Fail)

/// The service that follows players through the levels.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Initialize() = 0;
    virtual void SetBuild(const std::string& build) = 0;
    virtual void SendProgression(ProgressionStatus status, const std::string& name) = 0;
};

/// A social network's record of what happens in the application.
class ISocialEvents {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~ISocialEvents() = default;

    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void LogAppEvent(const std::string& name, const Parameters& parameters) = 0;
};

} // namespace Engine
