#pragma once

#include "engine/ports/Ports.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {

struct ShareRequest {
    std::string text;
    std::optional<std::string> title;
    std::optional<std::string> subject;
};

enum class ShareResult { Undetermined, Shared, NotShared };

/// Lets the user hand a text to another application.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    virtual void Share(const ShareRequest& request, std::function<void(ShareResult)> onResult) = 0;
};

} // namespace Engine
