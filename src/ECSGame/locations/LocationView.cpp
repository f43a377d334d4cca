/*
 * Looks up a location's balance settings by their exact class, in a map built on the first request
 * and kept from then on.
 */
#include "ECSGame/locations/LocationView.h"

#include "engine/base/Errors.h"

namespace VantorelTools {

Component* LocationView::GetBalance(const Type& type) {
    if (!_locationBalance) {
        std::map<const Type*, Ref<Component>> byType;
        for (auto* settings : object().GetComponentsInChildren<ILocationBalanceSettings>(Inactive::Include)) {
            auto& component = dynamic_cast<Component&>(*settings);
            if (!byType.emplace(&component.type(), component).second)
                throw ArgumentError("the location {0} has two of {1}", object().name(),
                                    component.type().name);
        }
        // Stored only once complete, so a duplicate class throws again on a later call instead of
        // leaving a half-filled map.
        _locationBalance = std::move(byType);
    }
    const auto found = _locationBalance->find(&type);
    return found == _locationBalance->end() ? nullptr : found->second.get();
}

} // namespace VantorelTools
