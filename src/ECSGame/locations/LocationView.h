#pragma once

#include "core/balance/BalanceSettings.h"

#include <map>

namespace VantorelTools {

/// The root of one location's template or scene object.
class LocationView : public Component {
public:
    virtual std::string locationName() const { return object().name(); }
    virtual void OnLocationShown() {}

    /// The location's balance settings of exactly that class, or null.
    template <class T>
    T* GetBalance() {
        return static_cast<T*>(GetBalance(TypeOf<T>()));
    }

private:
    Component* GetBalance(const Type& type);

    std::optional<std::map<const Type*, Ref<Component>>> _locationBalance;

    BOOST_DESCRIBE_CLASS(LocationView, (Component), (), (), ())
};

} // namespace VantorelTools
