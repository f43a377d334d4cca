#pragma once

#include "core/balance/BalanceSettings.h"
#include "game/Tarquen.h"

namespace Tarquen {

class GeneralViewConfig : public BalanceSettings<GeneralViewConfig> {
public:
    /// The follow camera that the debug tab has chosen.
    int CameraIndex = 0;

    BOOST_DESCRIBE_CLASS(GeneralViewConfig, (BalanceSettings<GeneralViewConfig>), (CameraIndex), (), ())
};

} // namespace Tarquen
