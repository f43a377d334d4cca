#pragma once

#include "core/scene/BehaviourHasInstance.h"
#include "engine/base/Signal.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// Says which of the scene's theme sets is active.
class SkinSet : public BehaviourHasInstance<SkinSet> {
public:
    int StartSet = 1;

    static int activeSet();

    /// Raised, by whoever chooses a set, with its index.
    static Signal<int>& SkinSetChanged();

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(SkinSet, (BehaviourHasInstance<SkinSet>), (StartSet), (), ())
};

/// Dresses one thing in the active set when it starts and whenever another set is chosen.
class SkinSetSetter : public Component {
public:
    void OnSkinSetChanged(int ind) { SetSkin(ind); }
    void UpdateView() { SetSkin(SkinSet::activeSet()); }

protected:
    virtual void Init();
    virtual void SetSkin(int ind) = 0;

    void Start() override { Init(); }

    BOOST_DESCRIBE_CLASS(SkinSetSetter, (Component), (), (), ())
};

} // namespace Tarquen
