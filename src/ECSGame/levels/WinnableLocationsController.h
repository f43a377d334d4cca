#pragma once

#include "ECSGame/locations/LocationsController.h"

namespace VantorelTools {

class LocationsView;

/// On the same entity as LocationsData.
struct Level {
    enum class State { inMenu, playing, win, lose };
    BOOST_DESCRIBE_NESTED_ENUM(State, inMenu, playing, win, lose)

    State state = State::inMenu;
    /// How many levels have ended, won or lost.
    int levelsPlayed = 0;

    BOOST_DESCRIBE_CLASS(Level, (), (state, levelsPlayed), (), ())
};

/// The cycle of a level: in the menu, playing, won or lost. An operation that makes no sense in the
/// current state does nothing.
///
/// A won level stays won until its reward has been paid, and in the step that pays the last of it the
/// world moves on to the next level, in the menu; nothing else moves on from a win. The win's payment
/// carries a persistent id, which no other payment has, so every save holds a win either unpaid (no
/// payment with an id), being paid (one with an id), or behind it, whatever other payments still land,
/// and a world loaded in the won state is settled accordingly, exactly once.
class WinnableLocationsController : public LocationsController, public ILocationSet {
public:
    struct Outcome {
        bool win = false;
        bool lose = false;
    };

    static const Ref<LocationsView>& view();

    Level data() const;
    Level::State state() const { return data().state; }
    bool isPlaying() const { return state() == Level::State::playing; }
    int levelsPlayed() const { return data().levelsPlayed; }

    virtual void Play();
    virtual void DoWin();
    virtual void DoLose();
    virtual void ContinueAfterLose();
    virtual void GoToMenu();
    void DebugWin() { DoWin(); }
    void DebugLose() { DoLose(); }

    virtual int winStarsCount() const = 0;
    virtual int levelWinMoney() const = 0;
    /// The chance that an advertisement is offered to triple the reward instead of doubling it.
    virtual float levelWinX3Chance() const = 0;
    /// Pays with the coin effect, whose coins burst after `delay` seconds of game time. In the won state,
    /// that payment is the win's.
    void GiveWinMoney(double multiplier, float delay = 0);
    /// Moves a won level on to the next one, in the menu; nothing in any other state.
    void SettleWin();

    int locationsCount() const override;
    void InitDefault() override;
    void CheckLoadedWorld() override;
    /// A win that a quit or a kill interrupted is credited here: its base reward, unless a payment of it
    /// was saved, which goes on; then the next level, in the menu. Its offer is forfeited.
    void OnInited() override;
    void OnLocationSet(int /*newLocationInd*/) override {}

protected:
    /// Asked in every frame of play; a loss beats a win.
    virtual Outcome CheckWinLose() = 0;
    virtual void OnWin() {}
    virtual void OnLose() {}
    virtual void OnMatchLeft();

    bool canChangePrivate() const override { return false; }
    void OnUpdate() override;

    void SetState(Level::State state);

private:
    /// False unless the level was being played.
    bool End(Level::State result);
    void OnPaymentEnded(Entity payment);

    ListenerId _paymentEndedListener{};

    BOOST_DESCRIBE_CLASS(WinnableLocationsController, (LocationsController, ILocationSet), (), (), ())
};

/// An endless sequence of levels over a finite set of templates.
class LevelBasedController : public WinnableLocationsController {
public:
    bool loop() const override { return true; }

    /// The authored levels in order, then a choice that looks random but is the same in every run.
    int GetPrefabInd(int locationInd) const override;

protected:
    bool canChangePrivate() const override;
    virtual std::int64_t levelsSalt() const { return 48071; }

    BOOST_DESCRIBE_CLASS(LevelBasedController, (WinnableLocationsController), (), (), ())
};

} // namespace VantorelTools
