#pragma once

#include "engine/scene/Component.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// The framework's root component: it survives scene loads and applies the stored frame rate.
class KVZGameRoot : public Component {
public:
    static const Ref<KVZGameRoot>& instance();

    /// Makes a bare root when the first scene has brought none.
    static void InitOnStart();

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(KVZGameRoot, (Component), (), (), ())
};

} // namespace VantorelTools
