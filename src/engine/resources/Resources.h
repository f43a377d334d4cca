#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

namespace Engine {

/// Shared data that scenes and settings can refer to by name: a sprite, a font, a material.
struct Asset {
    /// The resource name; empty for an asset that was not loaded by name.
    std::string name;
};

/// Assets and files by name. Each asset is made on first use and then shared for the run.
namespace Resources {

using Factory = std::function<std::shared_ptr<Asset>()>;

void Register(const std::type_info& type, const std::string& name, Factory make);
std::shared_ptr<Asset> Load(const std::type_info& type, const std::string& name, const Factory& fallback);

/// Names an asset that is authored in code.
template <std::derived_from<Asset> T>
void Register(const std::string& name, std::function<std::shared_ptr<T>()> make) {
    Register(typeid(T), name, std::move(make));
}

/// The registered asset, else what `T::FromFile(name)` gives if T has that; null when there is none.
template <std::derived_from<Asset> T>
std::shared_ptr<T> Load(const std::string& name) {
    Factory fromFile;
    if constexpr (requires { T::FromFile(name); })
        fromFile = [&name] { return T::FromFile(name); };
    return std::static_pointer_cast<T>(Load(typeid(T), name, fromFile));
}

/// The bytes of a file in the assets folder, as in "settings/KVZSettings.json". Nothing when it is missing,
/// or when it cannot be read, which is logged.
std::optional<std::string> ReadFile(const std::string& path);

/// The same for a reader that tells why in words of its own: a file that cannot be read is an IoError.
std::optional<std::string> ReadFileOrThrow(const std::string& path);

} // namespace Resources
} // namespace Engine
