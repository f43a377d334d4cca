#pragma once

#include "core/KVZGameRoot.h"
#include "core/scene/ExecutionOrder.h"
#include "core/time/GameTime.h"
#include "engine/base/Signal.h"
#include "engine/base/Static.h"
#include "engine/entities/World.h"
#include "engine/scene/SceneObject.h"

namespace VantorelTools {

class Controller;
class ViewControllerBase;

enum class GameRunningType {
    /// The root runs the loop every frame, and has view controllers.
    Auto,
    /// The loop runs only through UpdateManual and RunGame.
    Manual,
};
BOOST_DESCRIBE_ENUM(GameRunningType, Auto, Manual)

/// The spine of the game: it builds the entity world, owns the order of the controllers, and runs them on
/// the game clock. A game derives its root from GameRootOf.
class GameRoot : public KVZGameRoot {
public:
    GameRunningType runningType = GameRunningType::Auto;
    /// Stops the loop, without touching the engine's time scale.
    bool paused = false;
    /// Develop builds can do without loading or saving; other builds ignore these two.
    bool loadOnAwakeInDebug = true;
    bool saveOnPauseOrExitInDebug = true;

    static const Ref<GameRoot>& instance();

    /// In run order.
    const std::vector<Controller*>& controllers() const { return _controllers; }
    const std::vector<Ref<ViewControllerBase>>& views() const { return _views; }
    bool ViewEnabled() const { return runningType == GameRunningType::Auto; }

    /// The last controller, in run order, of that class or a subclass; null when there is none.
    Controller* Get(const Type& type) const;

    template <class T>
    T* Get() const {
        return static_cast<T*>(Get(TypeOf<T>()));
    }

    /// Like Get, but having none is a NullError.
    template <class T>
    T& Require() const {
        return static_cast<T&>(Require(TypeOf<T>()));
    }

    /// Having none is a KeyError.
    template <class T>
    T& GetViewController() const {
        return static_cast<T&>(GetViewController(TypeOf<T>()));
    }

    /// Calls `action` for each controller that is a Listener, in run order.
    template <class Listener, class Action>
    void ForEachController(Action action) const {
        for (Controller* controller : _controllers) {
            if (auto* listener = dynamic_cast<Listener*>(controller))
                action(*listener);
        }
    }

    /// The same for the view controllers.
    template <class Listener, class Action>
    void ForEachViewController(Action action) const {
        for (const Ref<ViewControllerBase>& view : _views) {
            if (auto* listener = dynamic_cast<Listener*>(view.target()))
                action(*listener);
        }
    }

    /// The world was built from defaults, not loaded.
    bool firstLaunch() const { return _firstLaunch; }
    Event<>& onWorldInited() { return _onWorldInited; }
    virtual void ResetWorld();

    // The world is loaded at the start, and saved on the first frame, at intervals, on pause and on quit.

    virtual void Save();
    /// True when the world now holds a save that every controller can run on.
    bool Load();
    bool SaveExists() const;

    bool loadOnAwake() const;
    bool saveOnPauseOrExit() const;
    bool autosaveEnabled() const { return saveOnPauseOrExit(); }
    /// Seconds of game time; below 0 there is no autosave.
    virtual float autosaveInterval() const { return 60; }

    float time() const { return GameTime::time(); }
    float deltaTime() const { return GameTime::deltaTime(); }
    virtual float timeSpeed() const { return GameClock::current().speed; }
    virtual void SetTimeSpeed(float speed);

    /// One step of the loop.
    void UpdateManual(float deltaTime);
    /// Steps of at most `dt` until `duration` is used up, without the view controllers.
    void RunGame(float duration, float dt);

    int executionOrder() const override { return ExecutionOrder::Root; }

protected:
    static World& manager() { return World::current(); }

    virtual const Type& GetTSelf() const = 0;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// A loaded save has been migrated.
    virtual void OnNewVersion(int /*versionFrom*/, int /*versionTo*/) {}

    virtual void InitWorld(const std::function<void()>& setWorldData);
    virtual void OnBeforeWorldInited();
    virtual void InitDefault();
    virtual void OnWorldInited();

private:
    Controller& Require(const Type& type) const;
    ViewControllerBase& GetViewController(const Type& type) const;
    void CreateControllers();
    void AssignControllersToMembers();
    void CreateViewControllers();
    void RunViewControllers(void (ViewControllerBase::*hook)());
    void OnFirstSceneLoaded(int buildIndex);
    void LoadOrInitDefault();
    void CountDownToAutosave();
    void SaveIfAllowed();

    std::vector<Controller*> _controllers;
    /// A countdown for each controller.
    std::vector<int> _framesToUpdate;
    std::unordered_map<const Type*, Controller*> _controllersByType;
    std::vector<Ref<ViewControllerBase>> _views;
    std::unordered_map<const Type*, Ref<ViewControllerBase>> _viewsByType;
    bool _firstLaunch = false;
    /// False while the world is being filled, and for good if that failed.
    bool _worldIsWhole = false;
    float _remainingToAutoSave = 0;
    Signal<> _onWorldInited;
    ListenerId _sceneLoadedListener{};

    BOOST_DESCRIBE_CLASS(GameRoot, (KVZGameRoot), (runningType, loadOnAwakeInDebug, saveOnPauseOrExitInDebug),
                         (), ())
};

/// The base of a game's root. Each public, described field of TSelf that points to exactly a controller's
/// class is given that controller.
template <class TSelf>
class GameRootOf : public GameRoot {
public:
    static const Ref<TSelf>& instance() { return *_instance; }

protected:
    const Type& GetTSelf() const override { return TypeOf<TSelf>(); }

    void Awake() override {
        *_instance = static_cast<TSelf*>(this);
        GameRoot::Awake();
    }

private:
    static inline Static<Ref<TSelf>> _instance;

    BOOST_DESCRIBE_CLASS(GameRootOf, (GameRoot), (), (), ())
};

} // namespace VantorelTools
