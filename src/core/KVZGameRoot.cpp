/*
 * Publishes the root component as it wakes, and creates one on demand.
 */
#include "core/KVZGameRoot.h"

#include "core/time/FrameRate.h"
#include "engine/scene/SceneObject.h"

namespace VantorelTools {

namespace {
Static<Ref<KVZGameRoot>> published;
}

const Ref<KVZGameRoot>& KVZGameRoot::instance() {
    return *published;
}

void KVZGameRoot::InitOnStart() {
    // Awake does the publishing, so a scene's own root must have woken before this test.
    if (!instance())
        SceneObject::Create("KVZGameRoot").AddComponent<KVZGameRoot>();
}

void KVZGameRoot::Awake() {
    *published = this;
    object().KeepAcrossScenes();
    FrameRate::Init();
}

} // namespace VantorelTools
