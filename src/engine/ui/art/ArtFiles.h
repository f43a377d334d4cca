#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Excerpt.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {

/// Makes an `Art` from the bytes of an asset file. A failure is logged and gives none.
template <class Art>
std::shared_ptr<Art> LoadArtFile(const std::string& path) {
    try {
        auto bytes = Resources::ReadFile(path);
        if (!bytes)
            throw IoError("there is no such file");
        return std::make_shared<Art>(std::move(*bytes));
    } catch (const Error& error) {
        Log::Error("the asset {0} cannot be loaded: {1}", Excerpt(path), error.what());
        return nullptr;
    }
}

} // namespace Engine
