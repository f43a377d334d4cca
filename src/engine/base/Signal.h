#pragma once

#include "engine/base/Guarded.h"
#include "engine/base/Ref.h"

#include <functional>
#include <list>
#include <memory>

namespace Engine {

/// Names one listener of one event, for unsubscribing.
enum class ListenerId : unsigned { None };

/// The listeners' side of a Signal: an owner keeps the Signal private and hands this out.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ListenerId Subscribe(Listener listener) { return Add({}, std::move(listener)); }

    /// The listener ends with `owner`.
    ListenerId Subscribe(const Object& owner, Listener listener) {
        return Add(RefBase(&owner), std::move(listener));
    }

    /// Calls a method of `owner` for as long as it lives.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> ListenerId Subscribe(Owner& owner, Method method) {
        return Subscribe(owner, [&owner, method](Args... args) { std::invoke(method, owner, args...); });
    }

    void Unsubscribe(ListenerId id) {
        if (!_state)
            return;
        for (Slot& slot : _state->slots) {
            if (slot.id == id)
                slot.id = ListenerId::None;
        }
        _state->Sweep();
    }

protected:
    struct Slot {
        ListenerId id;
        RefBase owner;
        Listener listener;

        bool ended() const { return id == ListenerId::None || (owner.assigned() && !owner); }
    };

    struct State {
        std::list<Slot> slots;
        unsigned lastId = 0;
        int raising = 0;

        void Sweep() {
            if (raising == 0)
                slots.remove_if([](const Slot& slot) { return slot.ended(); });
        }
    };

    Event() = default;
    ~Event() = default;

    std::shared_ptr<State> _state;

private:
    ListenerId Add(RefBase owner, Listener listener) {
        if (!_state)
            _state = std::make_shared<State>();
        const auto id = static_cast<ListenerId>(++_state->lastId);
        _state->slots.push_back({id, std::move(owner), std::move(listener)});
        return id;
    }
};

/// An event together with the right to raise it. While it is raised, listeners may subscribe (they hear
/// the next raise), unsubscribe, or destroy the signal itself. An error in one listener is logged and the
/// others still hear.
template <class... Args>
class Signal : public Event<Args...> {
public:
    void Raise(Args... args) {
        const auto state = this->_state;
        if (!state)
            return;
        ++state->raising;
        auto slot = state->slots.begin();
        for (std::size_t left = state->slots.size(); left > 0; --left, ++slot) {
            if (!slot->ended())
                Guarded([&] { slot->listener(args...); });
        }
        --state->raising;
        state->Sweep();
    }
};

} // namespace Engine
