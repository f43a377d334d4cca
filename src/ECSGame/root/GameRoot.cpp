/*
 * Builds the world and steps it. Awake and ResetWorld both go through InitWorld, which empties the
 * world, makes the controllers, fills the root's fields and makes the view controllers, then loads
 * or creates the data and calls the OnInited hooks. In Auto mode, unless paused, each Update then
 * advances the game clock once and runs the controllers that are due, in run order, with the view
 * controllers after them. The countdowns are matched to controllers by index, so both lists must
 * be rebuilt together.
 */
#include "ECSGame/root/GameRoot.h"

#include "ECSGame/root/Controller.h"
#include "ECSGame/root/ControllerOrder.h"
#include "ECSGame/root/ViewController.h"
#include "engine/app/Time.h"
#include "engine/scene/Scene.h"
#include "utils/ReflectionUtils.h"

namespace VantorelTools {

namespace {

Static<Ref<GameRoot>> published;

/// Enters `item` under its class and each of that class's bases below `root`.
template <class Map>
void RegisterUnderClasses(Map& map, const Type& type, const Type& root,
                          const typename Map::mapped_type& item) {
    // Later entries overwrite earlier ones, so a base shared by two controllers leads to the later
    // one in run order. `root` itself is not entered.
    for (const Type* level = &type; level && *level != root; level = level->base())
        map[level] = item;
}

} // namespace

const Ref<GameRoot>& GameRoot::instance() {
    return *published;
}

Controller* GameRoot::Get(const Type& type) const {
    const auto found = _controllersByType.find(&type);
    return found == _controllersByType.end() ? nullptr : found->second;
}

Controller& GameRoot::Require(const Type& type) const {
    Controller* controller = Get(type);
    if (!controller)
        throw NullError("the game has no {0}", type.name);
    return *controller;
}

ViewControllerBase& GameRoot::GetViewController(const Type& type) const {
    const auto found = _viewsByType.find(&type);
    if (found == _viewsByType.end())
        throw KeyError("the game has no view controller {0}", type.name);
    return *found->second;
}

void GameRoot::Awake() {
    KVZGameRoot::Awake();
    *published = this;
    _sceneLoadedListener = Scene::onLoaded().Subscribe(*this, &GameRoot::OnFirstSceneLoaded);
    InitWorld([this] { LoadOrInitDefault(); });
}

void GameRoot::OnFirstSceneLoaded(int /*buildIndex*/) {
    // Unsubscribing first makes this run for one scene only.
    Scene::onLoaded().Unsubscribe(_sceneLoadedListener);
    ForEachController<IOnSceneLoaded>(std::mem_fn(&IOnSceneLoaded::OnSceneLoaded));
}

void GameRoot::ResetWorld() {
    InitWorld([this] { InitDefault(); });
}

void GameRoot::InitWorld(const std::function<void()>& setWorldData) {
    // If filling the world throws, the flag stays false and SaveIfAllowed writes nothing, so
    // autosave, pause and quit cannot put a half-built world in place of the player's save.
    _worldIsWhole = false;
    OnBeforeWorldInited();
    setWorldData();
    _worldIsWhole = true;
    OnWorldInited();
}

void GameRoot::OnBeforeWorldInited() {
    GameClock::current().time = 0;
    GameClock::current().deltaTime = 0;
    manager().DestroyAllEntities();
    // The order matters: the root's fields are filled from the list of controllers, and view
    // controllers, made last, can already look controllers up.
    CreateControllers();
    AssignControllersToMembers();
    CreateViewControllers();
}

void GameRoot::CreateControllers() {
    const std::vector<const Type*> types = ControllerTypesInRunOrder();
    _controllers.clear();
    _controllersByType.clear();
    for (const Type* type : types) {
        _controllers.push_back(&static_cast<Controller&>(manager().GetOrCreateSystem(*type)));
        RegisterUnderClasses(_controllersByType, *type, TypeOf<Controller>(), _controllers.back());
    }
    _framesToUpdate.assign(_controllers.size(), 1);
}

void GameRoot::AssignControllersToMembers() {
    for (const Member* member : GetTSelf().allMembers()) {
        const Type* declared = ReflectionUtils::GetFieldPropertyType(member);
        const bool writable = member->kind == Member::Kind::Field || member->setter;
        if (!declared || !writable || declared->kind != TypeKind::Pointer ||
            member->visibility != Visibility::Public)
            continue;
        for (const Controller* controller : _controllers) {
            if (const Value target = Value::Of(*controller); target.type() == declared->element()) {
                const Value pointer = declared->Create();
                pointer.Assign(target);
                ReflectionUtils::SetValue(*member, Value::Of(*this), pointer);
            }
        }
    }
}

void GameRoot::CreateViewControllers() {
    _views.clear();
    _viewsByType.clear();
    // The old lists are dropped even in Manual mode, where no new ones are made.
    if (!ViewEnabled())
        return;
    for (const Type* type : InstantiableSubclasses(TypeOf<ViewControllerBase>())) {
        // Called by name, so reflection must find a static EnsureInstance on each view class.
        _views.emplace_back(
            ReflectionUtils::CallStaticMethod(*type, "EnsureInstance").As<ViewControllerBase>());
        RegisterUnderClasses(_viewsByType, *type, TypeOf<ViewControllerBase>(), _views.back());
    }
}

void GameRoot::InitDefault() {
    _firstLaunch = true;
    // Needed again here, because a load that failed partway may have left entities behind.
    manager().DestroyAllEntities();
    std::ranges::for_each(_controllers, &Controller::InitDefault);
    RunViewControllers(&ViewControllerBase::InitDefault);
}

void GameRoot::OnWorldInited() {
    std::ranges::for_each(_controllers, &Controller::OnInited);
    RunViewControllers(&ViewControllerBase::OnInited);
    _onWorldInited.Raise();
}

void GameRoot::RunViewControllers(void (ViewControllerBase::*hook)()) {
    // RunGame switches to Manual while _views may still be filled; this check keeps them from
    // running.
    if (ViewEnabled())
        ForEachViewController<ViewControllerBase>(std::mem_fn(hook));
}

void GameRoot::SetTimeSpeed(float speed) {
    GameClock::current().speed = speed;
    GameTime::UpdateEngineTimeSpeed();
}

void GameRoot::Update() {
    if (runningType == GameRunningType::Auto)
        UpdateManual(Time::deltaTime());
    CountDownToAutosave();
}

void GameRoot::FixedUpdate() {
    for (Controller* controller : _controllers)
        controller->OnFixedUpdate(Time::fixedDeltaTime);
}

void GameRoot::UpdateManual(float deltaTime) {
    if (paused)
        return;
    GameClock::current().time += deltaTime;
    GameClock::current().deltaTime = deltaTime;
    for (std::size_t i = 0; i < _controllers.size(); ++i) {
        // Countdowns start at 1, so every controller runs on the first step; with an updateEvery
        // of 3 it then runs on steps 4 and 7.
        if (--_framesToUpdate[i] > 0)
            continue;
        _framesToUpdate[i] = _controllers[i]->updateEvery();
        _controllers[i]->Run();
    }
    RunViewControllers(&ViewControllerBase::OnUpdate);
}

void GameRoot::RunGame(float duration, float dt) {
    // The negated test refuses NaN too. A step of 0 or an infinite duration would never use up
    // `left`. A duration of 1 in steps of 0.4 gives 0.4, 0.4 and 0.2.
    if (!(dt > 0) || !std::isfinite(duration))
        throw RangeError("the game cannot be run for {0} s in steps of {1} s", duration, dt);
    const GameRunningType before = std::exchange(runningType, GameRunningType::Manual);
    // Counted in double precision, where a small step cannot vanish against a long duration.
    for (double left = duration; left > 0; left -= dt)
        UpdateManual(static_cast<float>(std::min<double>(left, dt)));
    runningType = before;
}

} // namespace VantorelTools
