#pragma once

#include "ECSGame/levels/CoreGameView.h"
#include "ECSGame/money/views/CurrencyViews.h"
#include "game/Tarquen.h"

// The game's own classes for views that it takes from the shell as they are.
namespace Tarquen {

class TarquenCoreGameView : public CoreGameView {
    BOOST_DESCRIBE_CLASS(TarquenCoreGameView, (CoreGameView), (), (), ())
};

class TarquenMoneyView : public PlayerMoneyView {
    BOOST_DESCRIBE_CLASS(TarquenMoneyView, (PlayerMoneyView), (), (), ())
};

} // namespace Tarquen
