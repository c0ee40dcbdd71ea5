#include "tests/fuzz/Targets.h"

// FUZZ_TARGET names the target; scripts/fuzz sets it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string target = qgetenv("FUZZ_TARGET").toStdString();
    static auto& targets = *new server::FuzzTargets;  // its threads outlive the other statics
    targets.Run(target, {reinterpret_cast<const char*>(data), size});
    return 0;
}
