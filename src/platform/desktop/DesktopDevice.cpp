#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Engine {

namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

std::string PreferredLocale() {
    const SdlOwned<SDL_Locale> locale(SDL_GetPreferredLocales());
    if (!locale || !locale->language)
        return {};
    return locale->country ? fmt::format("{}_{}", locale->language, locale->country) : locale->language;
}

std::string Model() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.machine);
}

bool AnyInterfaceConnected() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool running = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        connected = connected || (running && (family == AF_INET || family == AF_INET6));
    }
    freeifaddrs(interfaces);
    return connected;
}

/// Whether a program of that name can be run from the PATH.
bool OnPath(std::string_view command) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(':'), rest.size());
        const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, end)) / command;
        if (end > 0 && access(candidate.c_str(), X_OK) == 0)
            return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

/// Where the user's data folders go. By the XDG base directory rules a relative or empty XDG_DATA_HOME is
/// ignored, as SDL would not: it would put the data under the current folder or at the filesystem's root.
std::filesystem::path DataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_absolute())
        return dataHome;
    const char* home = std::getenv("HOME");
    if (!home || !std::filesystem::path(home).is_absolute())
        throw IoError("cannot find the data folder: neither XDG_DATA_HOME nor HOME is set to a full path");
    return std::filesystem::path(home) / ".local/share";
}

} // namespace

DesktopDevice::DesktopDevice(const Product& product)
    : _facts{.model = Model(),
             .locale = PreferredLocale(),
             .touchSupported = SDL_GetNumTouchDevices() > 0,
             .productName = product.name,
             .version = product.version,
             .bundleIdentifier = product.bundleIdentifier} {}

bool DesktopDevice::networkReachable() const {
    // Callers wait for the network frame by frame, and asking the kernel is not free.
    if (const std::uint64_t now = SDL_GetTicks64(); now >= _nextLookMilliseconds) {
        _reachable = AnyInterfaceConnected();
        _nextLookMilliseconds = now + 1000;
    }
    return _reachable;
}

std::optional<std::string> SdlClipboard::text() const {
    const SdlOwned<char> content(SDL_GetClipboardText());
    if (!content || *content == '\0')
        return std::nullopt;
    return content.get();
}

bool SdlClipboard::SetText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

bool SdlUrlOpener::Open(const std::string& url) {
#ifdef __linux__
    if (!OnPath("xdg-open"))
        return false;
#endif
    return SDL_OpenURL(url.c_str()) == 0;
}

std::string FindDataFolder(const Product& product) {
    const std::filesystem::path folder = DataHome() / product.company / product.name;
    // Private to the user, as the XDG base directory rules ask of every folder made for the data.
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            throw IoError("cannot make the data folder {}: {}", made.string(), std::strerror(errno));
    }
    return folder.string();
}

std::string FindAssetsFolder() {
    const SdlOwned<char> folder(SDL_GetBasePath());
    if (!folder)
        throw IoError("cannot find the program's folder: {}", SDL_GetError());
    return std::string(folder.get()) + "assets";
}

} // namespace Engine
