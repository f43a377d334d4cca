#pragma once

namespace Tarquen::Screens {

/// The game's canvas with its head-up display, windows, money counter and coins, and what presses them.
void BuildInterface();

} // namespace Tarquen::Screens
