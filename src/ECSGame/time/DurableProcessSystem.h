/*
 * Moves processes forward in two ways: by the frame's time in OnUpdate, and by a whole absence at
 * once in ApplyOfflineTime. Both go through Tick, which calls OnFinished for a process that
 * reaches its end. Subclasses react there.
 */
#pragma once

#include "ECSGame/root/Controller.h"
#include "ECSGame/time/DurableProcess.h"
#include "ECSGame/time/OfflineTime.h"

namespace VantorelTools {

/// Advances every process of one component type. A finished one stays until its owner removes it.
template <IDurableProcess TDurableProcess>
class AbstractDurableProcessSystem : public Controller, public IOfflineTimeReceiver {
public:
    void Tick(float deltaTime, bool offline) {
        manager().template ForEach<TDurableProcess>([&](Entity e, TDurableProcess& p) {
            // Skipping finished processes makes OnFinished fire only in the tick that crosses the
            // end. With duration 10 and elapsed 9, five seconds away at speed 1 give 14 and one
            // call; the next tick passes it over.
            if ((offline && !p.ticksOffline) || p.paused || p.finished())
                return;
            DurableProcessUtils::Tick(p, deltaTime);
            if (p.finished())
                OnFinished(e, p);
        });
    }

    void ApplyOfflineTime(float seconds, OfflineType type) final {
        if (type != OfflineType::FirstLaunch)
            Tick(seconds, true);
    }

protected:
    AbstractDurableProcessSystem() = default;

    void OnUpdate() override { Tick(deltaTime(), false); }
    virtual void OnFinished(Entity /*e*/, const TDurableProcess& /*p*/) {}

    BOOST_DESCRIBE_CLASS(AbstractDurableProcessSystem, (Controller, IOfflineTimeReceiver), (), (), ())
};

class DurableProcessSystem : public AbstractDurableProcessSystem<DurableProcess> {
    BOOST_DESCRIBE_CLASS(DurableProcessSystem, (AbstractDurableProcessSystem<DurableProcess>), (), (), ())
};

} // namespace VantorelTools
