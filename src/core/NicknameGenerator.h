#pragma once

#include "core/settings/SettingsScriptable.h"

namespace VantorelTools {

/// Names for computer opponents. An empty list gives none.
class NicknameGenerator : public SettingsScriptable<NicknameGenerator> {
public:
    NicknameGenerator();

    std::vector<std::string> options;

    static std::optional<std::string> GetRandomNickname();

    /// Always the same one for an id, whatever its sign.
    static std::optional<std::string> GetNickname(int id);

    BOOST_DESCRIBE_CLASS(NicknameGenerator, (SettingsScriptable<NicknameGenerator>), (options), (), ())
};

} // namespace VantorelTools
