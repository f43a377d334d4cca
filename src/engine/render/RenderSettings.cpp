/*
 * Hands out the one settings object that all callers share.
 */
#include "engine/render/RenderSettings.h"

#include "engine/base/Static.h"

namespace Engine {

RenderSettings& renderSettings() {
    static Static<RenderSettings> settings;
    return settings;
}

} // namespace Engine
