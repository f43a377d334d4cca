#pragma once

#include "ECSGame/root/GameRoot.h"
#include "engine/entities/System.h"

namespace VantorelTools {

/// A game system. The root finds every registered subclass, makes one of each, and alone runs them, in
/// the order that their UpdateBefore and UpdateAfter attributes ask for.
class Controller : public System {
public:
    static GameRoot& root() { return *GameRoot::instance(); }
    static World& manager() { return World::current(); }

    template <class T>
    static T* Get() {
        return root().Get<T>();
    }

    template <class T>
    static T& Require() {
        return root().Require<T>();
    }

    /// The player's soft currency.
    static double money();

    /// The game time between this controller's last two runs.
    float deltaTime() const { return _deltaTime; }
    /// The game clock at its last run; -1 before the first.
    float time() const { return _time; }

    /// Creates this system's entities in a fresh world.
    virtual void InitDefault() {}
    /// Throws when this system could not run on the world that was just loaded, which then counts as a
    /// broken save. That costs the player their progress, so be no stricter than running needs: a single
    /// odd record that can be mended or dropped is, with an error in the log that names it.
    virtual void CheckLoadedWorld() {}
    /// The world is ready, whether loaded or fresh.
    virtual void OnInited() {}
    /// Runs on every n-th frame.
    virtual int updateEvery() const { return 1; }
    virtual void OnFixedUpdate(float /*fixedDeltaTime*/) {}

    /// For the root.
    void Run();

protected:
    Controller() = default;

    void OnCreate() override { enabled = false; }

    /// For CheckLoadedWorld.
    static void Demand(bool holds, std::string_view expectation) {
        if (!holds)
            throw FormatError("the saved world breaks the rule that {0}", expectation);
    }

private:
    float _deltaTime = 0;
    float _time = -1;

    BOOST_DESCRIBE_CLASS(Controller, (System), (), (), ())
};

/// For a controller that wants to know when the first scene has been loaded.
class IOnSceneLoaded {
public:
    virtual ~IOnSceneLoaded() = default;
    virtual void OnSceneLoaded() = 0;
};

} // namespace VantorelTools
