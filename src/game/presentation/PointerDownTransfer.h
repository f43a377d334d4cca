#pragma once

#include "engine/ui/events/PointerHandlers.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// Hands a press on its object on to another.
class PointerDownTransfer : public Component, public IPressHandler {
public:
    Ref<SceneObject> playButton;

    void OnPointerDown(const PointerEvent& event) override {
        SendToHandlers(playButton, &IPressHandler::OnPointerDown, event);
    }

    BOOST_DESCRIBE_CLASS(PointerDownTransfer, (Component), (playButton), (), ())
};

} // namespace Tarquen
