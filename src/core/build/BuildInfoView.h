#pragma once

#include "core/build/BuildInfo.h"
#include "engine/ui/Text.h"

namespace VantorelTools {

/// Shows the build string.
class BuildInfoView : public Component {
public:
    Ref<Text> buildInfo;

private:
    void OnEnable() override {
        if (buildInfo)
            buildInfo->SetText(BuildInfoManager::buildInfo());
    }

    BOOST_DESCRIBE_CLASS(BuildInfoView, (Component), (buildInfo), (), ())
};

} // namespace VantorelTools
