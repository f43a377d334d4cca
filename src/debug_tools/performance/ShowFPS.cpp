/*
 * Collects the duration of each frame, and at every refresh averages over the latest ones that
 * together fill the integration period.
 */
#include "debug_tools/performance/ShowFPS.h"

#include "engine/app/Time.h"
#include "utils/math/Numbers.h"

namespace VantorelTools {

int ShowFPS::fps() const {
    return Utils::RoundToInt(_fpsFloat);
}

void ShowFPS::UpdateFPSVisible() {
    if (fpsToggle)
        showFPSParent->SetActive(fpsToggle->isOn());
}

void ShowFPS::Start() {
    if (fpsToggle)
        fpsToggle->onValueChanged().Subscribe(*this, [this](bool) { UpdateFPSVisible(); });
    UpdateFPSVisible();
}

void ShowFPS::Update() {
    _dts.push_back(Time::unscaledDeltaTime());
    const double now = Time::preciseRealtime();
    if (now < _updateTime)
        return;
    _updateTime = now + updateInterval;

    // Walks back from the newest frame and drops the rest. With a period of 3, frames of 0.5 s
    // keep six: 6 / 3 = 2 FPS.
    float sum = 0;
    auto oldestUsed = _dts.end();
    while (oldestUsed != _dts.begin() && sum < integrationPeriod)
        sum += *--oldestUsed;
    _dts.erase(_dts.begin(), oldestUsed);

    _fpsFloat = sum > 0 ? _dts.size() / sum : 0;
    if (text)
        text.SetText(fmt::format("FPS={0}", fps()));
}

} // namespace VantorelTools
