#pragma once

#include "engine/ports/Device.h"

namespace Engine {

/// Who the program is, for its window, its data folder and the device facts.
struct Product {
    std::string company;
    std::string name;
    std::string version;
    std::string bundleIdentifier;
};

class DesktopDevice final : public IDevice {
public:
    explicit DesktopDevice(const Product& product);

    const DeviceFacts& facts() const override { return _facts; }

    /// Whether any interface but the loopback is connected; nothing is sent to find out.
    bool networkReachable() const override;

private:
    DeviceFacts _facts;
    mutable bool _reachable = false;
    mutable std::uint64_t _nextLookMilliseconds = 0;
};

class SdlClipboard final : public IClipboard {
public:
    std::optional<std::string> text() const override;
    bool SetText(const std::string& text) override;
};

/// Hands links to the desktop's opener. On Linux that is xdg-open, whose absence SDL does not report, so
/// a link counts as opened only when the command is there.
class SdlUrlOpener final : public IUrlOpener {
public:
    bool Open(const std::string& url) override;
};

/// The user's folder for the product's data, made if need be, without a closing slash: under XDG_DATA_HOME
/// when that is a full path, else under ~/.local/share.
std::string FindDataFolder(const Product& product);

/// The folder "assets" beside the program.
std::string FindAssetsFolder();

} // namespace Engine
