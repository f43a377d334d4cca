#pragma once

#include "engine/ports/Ports.h"

#include <boost/describe.hpp>

#include <optional>
#include <string>

namespace Engine {

enum class RuntimePlatform { Linux, Android, IPhone };
BOOST_DESCRIBE_ENUM(RuntimePlatform, Linux, Android, IPhone)

enum class InstallMode { Unknown, Store, DeveloperBuild, Adhoc, Enterprise, Editor };
BOOST_DESCRIBE_ENUM(InstallMode, Unknown, Store, DeveloperBuild, Adhoc, Enterprise, Editor)

/// What does not change during a run.
struct DeviceFacts {
    RuntimePlatform platform = RuntimePlatform::Linux;
    std::string model;
    /// The user's language and region as in "en" or "zh_TW"; empty when unknown.
    std::string locale;
    bool touchSupported = false;

    std::string productName;
    std::string version;
    std::string bundleIdentifier;
    InstallMode installMode = InstallMode::Unknown;
    std::string installerName;
};

class IDevice {
public:
    virtual ~IDevice() = default;

    virtual const DeviceFacts& facts() const = 0;
    virtual bool networkReachable() const = 0;
};

class IClipboard {
public:
    virtual ~IClipboard() = default;

    /// Nothing when the clipboard holds no text.
    virtual std::optional<std::string> text() const = 0;

    /// False when the system refused it.
    virtual bool SetText(const std::string& text) = 0;
};

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    /// False when the system could not hand the address to any program.
    virtual bool Open(const std::string& url) = 0;
};

} // namespace Engine
