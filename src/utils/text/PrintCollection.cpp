#include "utils/text/PrintCollection.h"

#include "engine/base/Static.h"
#include "utils/collections/Pool.h"

namespace VantorelTools::Utils {

namespace {

struct Builders : Pool<std::string> {
    Builders() : Pool(0, [] { return std::string(); }) {}
};

Static<Builders> pcSB;

} // namespace

std::string GetPCSB() {
    return pcSB->Get();
}

void ReturnPCSB(std::string sb) {
    sb.clear();
    pcSB->Return(std::move(sb));
}

} // namespace VantorelTools::Utils
