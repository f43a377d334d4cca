#pragma once

#include "ECSGame/root/Controller.h"

namespace VantorelTools {

/// The identity of an entity that, unlike its handle, survives a save.
struct Id {
    std::int64_t id = 0;

    BOOST_DESCRIBE_CLASS(Id, (), (id), (), ())
};

struct Ids {
    std::int64_t maxUsedId = 0;

    BOOST_DESCRIBE_CLASS(Ids, (), (maxUsedId), (), ())
};

/// Hands out persistent ids, from 1 upwards, and finds entities by them.
class IdsController : public Controller {
public:
    static constexpr std::int64_t NoId = -1;

    IdsController();
    static IdsController* instance();

    static Id CreateId();
    /// The null entity when none has that id.
    static Entity GetEntity(std::int64_t id);
    static void RemoveEntity(std::int64_t id);

    void CheckLoadedWorld() override;

    BOOST_DESCRIBE_CLASS(IdsController, (Controller), (), (), ())
};

namespace IdsUtils {

/// NoId for the null entity and for one without an id.
std::int64_t GetId(Entity e);

} // namespace IdsUtils
} // namespace VantorelTools
