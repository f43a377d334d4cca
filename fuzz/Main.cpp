#include "Targets.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
Fuzzing::Target target;
}

/// libFuzzer leaves arguments that begin with two dashes alone, so the target is named as in "--save".
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string_view first = *argc > 1 ? (*argv)[1] : "";
    if (!first.starts_with("--") || !Fuzzing::targets().contains(first.substr(2))) {
        std::fputs("The first argument must be -- and the name of a folder in fuzz/corpus.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    target = Fuzzing::targets().at(first.substr(2));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target({reinterpret_cast<const char*>(data), size});
    return 0;
}
