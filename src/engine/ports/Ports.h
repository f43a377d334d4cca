#pragma once

#include "engine/base/Errors.h"

namespace Engine {

class IAdMediation;
class IAnalytics;
class IArtDecoder;
class IClipboard;
class IClock;
class IDevice;
class IDisplay;
class IFiles;
class IImmediateGui;
class IInput;
class IMail;
class INotifications;
class IRenderer;
class IShareSheet;
class ISocialEvents;
class IStatistics;
class IUrlOpener;
class IVibrator;

/// A borrowed connection to one service outside the process. Using one that was not given is an error.
template <class Service>
class Port {
public:
    Port() = default;
    Port(Service* service) : _service(service) {}

    Service* operator->() const {
        if (!_service)
            throw NullError("a platform service is used that this application was not given");
        return _service;
    }
    Service& operator*() const { return *operator->(); }
    explicit operator bool() const { return _service != nullptr; }

private:
    Service* _service = nullptr;
};

/// Everything outside the process. The platform supplies the real services and tests supply fakes.
struct Ports {
    Port<IClock> clock;
    Port<IDevice> device;
    Port<IDisplay> display;
    Port<IInput> input;
    Port<IRenderer> renderer;
    Port<IArtDecoder> artDecoder;
    Port<IFiles> files;
    Port<IClipboard> clipboard;
    Port<IUrlOpener> urlOpener;
    Port<IMail> mail;
    Port<IAdMediation> adMediation;
    Port<IAnalytics> analytics;
    Port<ISocialEvents> socialEvents;
    Port<INotifications> notifications;
    Port<IShareSheet> shareSheet;
    Port<IVibrator> vibrator;
    Port<IStatistics> statistics;
    Port<IImmediateGui> immediateGui;
};

/// The ports of the running Application.
Ports& ports();

} // namespace Engine
