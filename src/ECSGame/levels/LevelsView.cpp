#include "ECSGame/levels/LevelsView.h"

namespace VantorelTools {

std::string LevelView::locationName() const {
    if (!_locationName.empty())
        return _locationName;
    const std::int64_t ind = Controller::Require<WinnableLocationsController>().currLocationInd();
    return fmt::format("LEVEL {0}", ind + 1);
}

void ShowEndLevelWindow([[maybe_unused]] Level::State state) {
    // TODO: WinLevelWindow::Show() for win, LoseLevelWindow::Show() for lose.
}

} // namespace VantorelTools
