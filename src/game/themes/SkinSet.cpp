/*
 * Keeps the active theme index in one static value and announces changes through a shared signal.
 */
#include "game/themes/SkinSet.h"

namespace Tarquen {

namespace {
Static<int> activeIndex;
Static<Signal<int>> changed;
} // namespace

int SkinSet::activeSet() {
    return activeIndex;
}

Signal<int>& SkinSet::SkinSetChanged() {
    return changed;
}

void SkinSet::Awake() {
    BehaviourHasInstance::Awake();
    changed->Subscribe(*this, [](int index) { activeIndex = index; });
    activeIndex = StartSet;
}

void SkinSetSetter::Init() {
    // The signal tells only of later changes, so the current set is applied here first.
    UpdateView();
    SkinSet::SkinSetChanged().Subscribe(*this, &SkinSetSetter::OnSkinSetChanged);
}

} // namespace Tarquen
