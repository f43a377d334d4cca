#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Static.h"
#include "engine/reflection/TypeOf.h"
#include "utils/Framework.h"

namespace Engine {
class SceneObject;
}

namespace VantorelTools {

/// The untyped half of SettingsScriptable: where the asset of a settings class lives.
class SettingsAsset {
public:
    virtual ~SettingsAsset() = default;

    virtual std::optional<std::string> SubFolder() const { return std::nullopt; }
    virtual std::string ParentFolder() const;
    virtual std::string AssetName() const;
    /// Whether the asset is loaded at run time.
    virtual bool inResources() const { return true; }
    /// Whether the class's defaults serve when there is no asset.
    virtual bool canUseDefault() const { return true; }
    /// False for settings that each developer or build keeps to itself.
    virtual bool inRepository() const { return true; }
    virtual bool inKVZGeneratedFolder() const { return true; }

    /// Where authoring tools keep the asset; the game itself goes by ResoucesPath alone.
    std::string GeneratedFolderName() const;
    std::string AssetNameWithExtension() const;
    std::string AssetPath() const;

    std::optional<std::string> ResoucesPath() const;
    /// The file among the assets that the game reads, when it reads one.
    std::optional<std::string> AssetFile() const;

    /// Whether the asset gave the field a value: false for a field that it leaves out or whose value does
    /// not fit, and for every field when there is no asset or it is not JSON.
    bool Authored(std::string_view field) const;

protected:
    /// Overwrites the defaults with what the asset holds. False when there is none, or it is not JSON, which
    /// is logged; a value that does not fit is logged and costs only its own field or list entry.
    bool ReadAsset();

private:
    std::vector<std::string> _authoredFields;

    BOOST_DESCRIBE_CLASS(SettingsAsset, (), (), (), ())
};

/// The base of every settings class. Its one instance is read from `settings/<ClassName>.json` among the
/// assets on first use; fields that the file leaves out keep their defaults.
template <class TSelf>
class SettingsScriptable : public SettingsAsset {
public:
    static TSelf& instance() {
        std::shared_ptr<TSelf>& cached = _instance;
        if (!cached) [[unlikely]]
            cached = Require(LoadFromResources());
        return *cached;
    }

    /// One attempt to load, which leaves the cached instance alone.
    static std::shared_ptr<TSelf> LoadFromResources() {
        const auto settings = TypeOf<TSelf>().Create().template Share<TSelf>();
        const SettingsAsset& asset = *settings;
        return settings->ReadAsset() || asset.canUseDefault() ? settings : nullptr;
    }

private:
    static std::shared_ptr<TSelf> Require(std::shared_ptr<TSelf> settings) {
        if (!settings)
            throw NullError("the settings asset {0} is missing", TypeOf<TSelf>().name);
        return settings;
    }

    static inline Static<std::shared_ptr<TSelf>> _instance;

    BOOST_DESCRIBE_CLASS(SettingsScriptable, (SettingsAsset), (), (), ())
};

namespace SettingsScriptableUtils {

/// Tells authoring tools that an object has changed; the game has none to tell.
inline void SetChanged(SceneObject& /*tr*/) {}

} // namespace SettingsScriptableUtils
} // namespace VantorelTools
