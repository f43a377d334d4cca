#pragma once

#include "engine/reflection/TypeOf.h"

namespace Engine {

/// Behaviour over the entities of the World, which makes one of each class on request.
class System {
public:
    System(const System&) = delete;
    virtual ~System() = default;

    /// While set, the engine updates the system once a frame, in the order of creation.
    bool enabled = true;

protected:
    System() = default;

    virtual void OnCreate() {}
    virtual void OnUpdate() {}

private:
    friend class World;

    BOOST_DESCRIBE_CLASS(System, (), (), (), ())
};

/// The order that a system class asks of whoever schedules it, against `other` and its subclasses.
struct UpdateOrder : Attribute {
    explicit UpdateOrder(TypeGetter other) : other(other) {}
    TypeGetter other;
};

struct UpdateBefore : UpdateOrder {
    using UpdateOrder::UpdateOrder;
};

struct UpdateAfter : UpdateOrder {
    using UpdateOrder::UpdateOrder;
};

} // namespace Engine
