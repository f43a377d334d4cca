#pragma once

#include "ECSGame/locations/ChangeLocationsWindow.h"
#include "ECSGame/locations/LocationView.h"
#include "ECSGame/locations/LocationsController.h"
#include "ECSGame/root/ViewController.h"
#include "core/scene/BehaviourHasInstance.h"
#include "utils/Collections.h"
#include "utils/scene/Hierarchy.h"

namespace VantorelTools {

/// Shows the location that the world's index names, whatever changes that index. A game derives its view
/// from LocationsViewOf.
class LocationsView : public BehaviourHasInstance<LocationsView> {
public:
    enum class Mode {
        /// The shown location is a copy of a template.
        instantiateProjectPrefabs,
        /// The locations are children of the view, of which one is active.
        showHideScenePrefabs,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, instantiateProjectPrefabs, showHideScenePrefabs)

    Mode mode = Mode::instantiateProjectPrefabs;

    /// Null when there is no root.
    static LocationsController* controller();

    /// Has the location shown anew in the next frame.
    virtual void Reset();

    virtual int locationsCount() const = 0;
    virtual LocationView* ShowLocation(int locationInd) = 0;
    /// The current location's template or scene object, whether or not it has been shown yet.
    virtual LocationView* _currLocationView() const = 0;
    /// Of the current location; nothing when there is none.
    virtual std::optional<std::string> LocationName() const = 0;

    template <class T>
    T* GetBalance() const {
        return Ref<LocationView>(_currLocationView())->GetBalance<T>();
    }

    int executionOrder() const override { return ExecutionOrder::BeforeRoot; }

protected:
    void Start() override;
    void Update() override { UpdateView(); }

    virtual void OnLocationShown() = 0;
    virtual void OnLocationChanged(int /*newLocationInd*/) {}
    virtual void OnChangeLocationBecomeAvailable() {}

private:
    static constexpr int NothingShown = -2;

    void UpdateView();

    int _prevLocationInd = NothingShown;
    bool _prevCanChange = false;

    BOOST_DESCRIBE_CLASS(LocationsView, (BehaviourHasInstance<LocationsView>), (mode), (), ())
};

template <std::derived_from<LocationView> TLocationView,
          std::derived_from<ChangeLocationsWindow> TChangeLocationWindow>
class LocationsViewOf : public LocationsView {
public:
    /// The templates, or the scene objects, by template index.
    std::vector<Ref<TLocationView>> locations;

    static const Ref<LocationsViewOf>& instance() { return *_instance; }

    const Ref<TLocationView>& shownLocationView() const { return _shownLocationView; }

    /// Where templates are copied, this is the template and not the copy.
    Ref<TLocationView> currLocationView() const {
        if (!controller())
            return nullptr;
        if (mode == Mode::showHideScenePrefabs)
            return Utils::At(locations, controller()->currSourceLocationInd());
        return GetPrefab(controller()->currLocationInd());
    }

    virtual Ref<TLocationView> GetPrefab(int locationInd) const {
        if (mode == Mode::showHideScenePrefabs)
            return nullptr;
        return Utils::GetElementSafe(locations,
                                     Controller::Require<LocationsController>().GetPrefabInd(locationInd));
    }

    virtual void ShowChangeLocationWindow() { ChangeLocationsWindow::Show<TChangeLocationWindow>(); }

    int locationsCount() const override { return Utils::CountSafe(locations); }
    LocationView* _currLocationView() const override { return currLocationView().get(); }

    TLocationView* ShowLocation(int locationInd) override {
        if (locations.empty())
            return nullptr;
        _shownLocationView = nullptr;
        if (mode == Mode::showHideScenePrefabs) {
            Utils::ForEachWithInd(locations, [&](const Ref<TLocationView>& location, int i) {
                Utils::SetDefaultLocalPosition(location->object());
                location->object().SetActive(i == locationInd);
            });
            _shownLocationView = Utils::GetElementSafe(locations, locationInd);
        } else {
            Utils::DestroyChildrenImmediate(object());
            if (const Ref<TLocationView> prefab = GetPrefab(locationInd))
                _shownLocationView = Instantiate(*prefab, &object());
        }
        return _shownLocationView.get();
    }

    std::optional<std::string> LocationName() const override {
        const Ref<TLocationView> view = currLocationView();
        return view ? std::optional(view->locationName()) : std::nullopt;
    }

protected:
    void Awake() override {
        LocationsView::Awake();
        *_instance = this;
        if (mode == Mode::instantiateProjectPrefabs)
            return Utils::DestroyChildrenImmediate(object());
        for (SceneObject* child : Utils::Clone(object().children()))
            child->SetActive(false);
    }

    void OnLocationShown() override {
        if (LocationView* shown = _shownLocationView.get())
            shown->OnLocationShown();
    }

    void OnChangeLocationBecomeAvailable() override { ShowChangeLocationWindow(); }

private:
    static inline Static<Ref<LocationsViewOf>> _instance;

    Ref<TLocationView> _shownLocationView;

    BOOST_DESCRIBE_CLASS(LocationsViewOf, (LocationsView), (locations), (), ())
};

/// Has the view show a location anew also when the same index is set again.
class LocationsViewController : public ViewController<LocationsViewController>, public ILocationSet {
public:
    void OnLocationSet(int newLocationInd) override;

    BOOST_DESCRIBE_CLASS(LocationsViewController, (ViewController<LocationsViewController>, ILocationSet), (),
                         (), ())
};

/// Balance values that differ from location to location, as a component under the location's object.
template <class TSelf>
class LocationSettings : public BalanceSettings<TSelf>, public ILocationBalanceSettings {
public:
    /// Those of the current location.
    static Ref<TSelf> instance() { return LocationsView::instance()->GetBalance<TSelf>(); }

    BOOST_DESCRIBE_CLASS(LocationSettings, (BalanceSettings<TSelf>, ILocationBalanceSettings), (), (), ())
};

} // namespace VantorelTools
