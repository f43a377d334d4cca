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

/// `Copied`: there was no sheet, and the text went to the clipboard for the user to paste.
enum class ShareResult { Undetermined, Shared, NotShared, Copied };

/// Lets the user hand a text to another application.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    virtual void Share(const ShareRequest& request, std::function<void(ShareResult)> onResult) = 0;
};

} // namespace Engine
