#include "ECSGame/root/ControllerOrder.h"

#include "ECSGame/root/Controller.h"
#include "utils/Collections.h"
#include "utils/ReflectionUtils.h"
#include "utils/collections/SortPartialOrder.h"

namespace VantorelTools {

namespace {

template <class Order>
bool Declares(const Type& declaring, const Type& other) {
    return std::ranges::any_of(ReflectionUtils::GetAllAttributeInstances<Order>(declaring),
                               [&](const Order* order) { return other.Is(order->other()); });
}

/// Positive when `a` runs later. An UpdateBefore wins over an UpdateAfter; two of a kind that contradict
/// each other show as a cycle, because the sort asks both ways round.
int CompareControllers(const Type* a, const Type* b) {
    if (Declares<UpdateBefore>(*b, *a))
        return 1;
    if (Declares<UpdateBefore>(*a, *b))
        return -1;
    if (Declares<UpdateAfter>(*a, *b))
        return 1;
    return Declares<UpdateAfter>(*b, *a) ? -1 : 0;
}

} // namespace

std::vector<const Type*> InstantiableSubclasses(const Type& base) {
    return Utils::Filter(ReflectionUtils::GetAllDerivedTypes(base),
                         [](const Type* type) { return ReflectionUtils::CanCreateInstance(*type); });
}

std::vector<const Type*> ControllerTypesInRunOrder() {
    std::vector<const Type*> types = InstantiableSubclasses(TypeOf<Controller>());
    Utils::SortPartialOrder(types, CompareControllers, [](const Type* type) { return type->name; });
    return types;
}

} // namespace VantorelTools
