/*
 * Names a level by its own text or else by its number, and picks the window that matches how the
 * level ended.
 */
#include "ECSGame/levels/LevelsView.h"

#include "ECSGame/levels/end/LoseLevelWindow.h"
#include "ECSGame/levels/end/WinLevelWindow.h"

namespace VantorelTools {

std::string LevelView::locationName() const {
    if (!_locationName.empty())
        return _locationName;
    const std::int64_t ind = Controller::Require<WinnableLocationsController>().currLocationInd();
    // The index counts from 0, so index 4 reads as "LEVEL 5".
    return fmt::format("LEVEL {0}", ind + 1);
}

void ShowEndLevelWindow(Level::State state) {
    if (state == Level::State::win)
        WinLevelWindow::Show();
    else if (state == Level::State::lose)
        LoseLevelWindow::Show();
}

} // namespace VantorelTools
