/*
 * Looks up the balance and runs controllers. A controller's delta spans its skipped frames; it is
 * 0 on the first run or after the clock is set back.
 */
#include "ECSGame/root/Controller.h"

#include "ECSGame/money/PlayerMoneyController.h"

namespace VantorelTools {

double Controller::money() {
    return Require<PlayerMoneyController>().amount();
}

void Controller::Run() {
    const float now = root().time();
    _deltaTime = _time < 0 ? 0 : std::max(0.0f, now - _time);
    _time = now;
    OnUpdate();
}

} // namespace VantorelTools
