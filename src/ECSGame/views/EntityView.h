/*
 * Connects entities to the components that draw them. EntitiesView keeps an EntityView for each
 * entity, and that view passes the entity on to the components found on its object in Awake. Late
 * updates take the same path but are off unless hasLateUpdate is set.
 */
#pragma once

#include "ECSGame/views/ItemsView.h"

namespace VantorelTools {

class IEntityView {
public:
    virtual ~IEntityView() = default;
    virtual void UpdateView(Entity e) = 0;
};

class IEntityLateUpdateView {
public:
    virtual ~IEntityLateUpdateView() = default;
    virtual void LateUpdateView(Entity e) = 0;
};

/// Hands an entity on to every component of its object that wants to draw it.
class EntityView : public Component {
public:
    /// The entity last given to UpdateView.
    Entity e() const { return _e; }

    virtual void UpdateView(Entity e) {
        // Stored before the loop, so that a component which reads e() while it updates gets the
        // new entity.
        _e = e;
        for (const Ref<Component>& view : _views) {
            // The cast crosses from Component to an interface that is not its base. Awake admits
            // only components that pass it, so the reference form, which throws on failure, fits
            // here.
            if (view)
                dynamic_cast<IEntityView&>(*view).UpdateView(e);
        }
    }

    virtual void LateUpdateView(Entity e) {
        for (const Ref<Component>& view : _lateViews) {
            if (view)
                dynamic_cast<IEntityLateUpdateView&>(*view).LateUpdateView(e);
        }
    }

protected:
    // The lists are built once, so a component added to the object later gets no calls. One that
    // implements both interfaces goes into both lists.
    void Awake() override {
        for (Component* component : object().components()) {
            if (dynamic_cast<IEntityView*>(component))
                _views.emplace_back(component);
            if (dynamic_cast<IEntityLateUpdateView*>(component))
                _lateViews.emplace_back(component);
        }
    }

private:
    std::vector<Ref<Component>> _views;
    std::vector<Ref<Component>> _lateViews;
    Entity _e;

    BOOST_DESCRIBE_CLASS(EntityView, (Component), (), (), ())
};

/// An ItemsView whose views are EntityViews.
template <class TFlag, std::derived_from<EntityView> TView, class TSelf>
class EntitiesView : public ItemsView<TFlag, TView, TSelf> {
public:
    /// Whether the views also get their LateUpdateView.
    bool hasLateUpdate = false;

protected:
    void UpdateView(Entity e, TView& view) override { view.UpdateView(e); }

    void LateUpdate() override {
        if (!hasLateUpdate)
            return;
        this->ForEachView([](TView& view) {
            // The entity may have been destroyed since the view's last UpdateView, so it is
            // checked before it is handed on.
            if (ECSUtils::Exists(view.e()))
                view.LateUpdateView(view.e());
        });
    }

private:
    using Base = ItemsView<TFlag, TView, TSelf>;
    // The alias is needed because the commas between the template arguments would split the name
    // into several macro arguments.
    BOOST_DESCRIBE_CLASS(EntitiesView, (Base), (hasLateUpdate), (), ())
};

} // namespace VantorelTools
