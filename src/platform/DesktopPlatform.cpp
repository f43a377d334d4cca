/*
 * Builds the desktop's ports and hands them out as one set of pointers.
 */
#include "platform/DesktopPlatform.h"

namespace Engine {

// Members are built in the order the class declares them, so the files and the window exist before
// the input and renderer that use them.
DesktopPlatform::DesktopPlatform(const Product& product, Vector2Int windowSize)
    : _files(FindDataFolder(product), FindAssetsFolder()), _window(product.name, windowSize),
      _device(product) {}

// Each pointer is the address of a member, so a repeated call gives the same ports.
Ports DesktopPlatform::Connect() {
    Ports ports;
    ports.clock = &_clock;
    ports.device = &_device;
    ports.display = &_window;
    ports.input = &_input;
    ports.renderer = &_renderer;
    ports.artDecoder = &_artDecoder;
    ports.files = &_files;
    ports.clipboard = &_clipboard;
    ports.urlOpener = &_urlOpener;
    ports.mail = &_mail;
    ports.adMediation = &_adMediation;
    ports.analytics = &_analytics;
    ports.socialEvents = &_socialEvents;
    ports.notifications = &_notifications;
    ports.shareSheet = &_shareSheet;
    ports.vibrator = &_vibrator;
    ports.statistics = &_statistics;
    ports.immediateGui = &_immediateGui;
    return ports;
}

} // namespace Engine
