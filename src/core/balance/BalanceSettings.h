#pragma once

#include "core/scene/ExecutionOrder.h"
#include "engine/base/Static.h"
#include "engine/scene/SceneObject.h"
#include "utils/Framework.h"

#include <fmt/format.h>

namespace VantorelTools {

/// Marks balance values that differ from location to location; they stay out of the balance text.
class ILocationBalanceSettings {
public:
    virtual ~ILocationBalanceSettings() = default;
};

/// The untyped half of BalanceSettings.
class BalanceSettingsBase : public Component {
public:
    /// Every configuration that has woken and has not been destroyed.
    static std::vector<Ref<BalanceSettingsBase>>& instances();

    /// The caption of its page in the debug panel.
    virtual std::string tabName() const { return object().name(); }

    /// Logs each value that makes no sense and replaces it with one that does. Whoever changes the values
    /// from outside calls it.
    virtual void Validate() {}

    int executionOrder() const override { return ExecutionOrder::BeforeRoot; }

    /// Logs that `name` cannot be `value`, and what it is instead. `value` is logged as it stands, so a text
    /// from outside comes quoted (Engine::Quote).
    void ReportBadValue(std::string_view name, std::string_view value, std::string_view replacement) const;

protected:
    void Awake() override;
    void OnDestroy() override;

    /// Applies the saved balance text once every configuration of the scene has woken, and only when it has
    /// a block for each of them; a saved text with another number of blocks is logged.
    static void ImportWhenAllRegistered(std::string& loadedText);

    /// For Validate: puts `value` within the limits, and logs it if it was not.
    template <class T>
    void KeepWithin(std::string_view name, T& value, T min, T max, std::optional<T> fallback = {}) const {
        if (value >= min && value <= max)
            return;
        const T safe = fallback.value_or(value > max ? max : min);
        ReportBadValue(name, fmt::to_string(std::exchange(value, safe)), fmt::to_string(safe));
    }

    BOOST_DESCRIBE_CLASS(BalanceSettingsBase, (Component), (tabName), (), ())
};

/// The base of a component that holds tuning values, which the debug panel edits and exports.
template <class TSelf>
class BalanceSettings : public BalanceSettingsBase {
public:
    /// The last one to have woken.
    static const Ref<TSelf>& instance() { return *_instance; }

    void LoadDebugBalanceIfNeeded() { ImportWhenAllRegistered(_loadedText); }

protected:
    void Awake() override {
        BalanceSettingsBase::Awake();
        *_instance = static_cast<TSelf*>(this);
        LoadDebugBalanceIfNeeded();
    }

private:
    static inline Static<Ref<TSelf>> _instance;
    static inline Static<std::string> _loadedText;

    BOOST_DESCRIBE_CLASS(BalanceSettings, (BalanceSettingsBase), (), (), ())
};

} // namespace VantorelTools
