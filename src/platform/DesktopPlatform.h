#pragma once

#include "platform/ArtDecoder.h"
#include "platform/DearImGui.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/LinuxStatistics.h"
#include "platform/desktop/PosixFiles.h"
#include "platform/desktop/SdlInput.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/desktop/SystemClock.h"
#include "platform/gl/GlRenderer.h"
#include "platform/mail/CurlMail.h"

namespace Engine {

/// Owns the real ports of a desktop. It must outlive the Application that is connected to it.
class DesktopPlatform {
public:
    /// Opens the window. Throws an Error that names whatever the program cannot run without.
    DesktopPlatform(const Product& product, Vector2Int windowSize);

    Ports Connect();

private:
    SystemClock _clock;
    PosixFiles _files;
    SdlWindow _window;
    SdlInput _input{_window};
    GlRenderer _renderer{_window, _files};
    ArtDecoder _artDecoder;
    DesktopDevice _device;
    SdlClipboard _clipboard;
    SdlUrlOpener _urlOpener;
    CurlMail _mail;
    UnfilledMediation _adMediation;
    LoggedAnalytics _analytics;
    LoggedSocialEvents _socialEvents;
    NoNotifications _notifications;
    ClipboardShareSheet _shareSheet{_clipboard};
    NoVibrator _vibrator;
    LinuxStatistics _statistics;
    DearImGui _immediateGui;
};

} // namespace Engine
