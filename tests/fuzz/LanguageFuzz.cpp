// libFuzzer target: the language table reader and key look-ups.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "localization/LocalInit.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tl::SetLogLevel("error");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    tl::LocalInit local;
    local.LoadData(text);
    local.inited = true;
    // Each key the table yielded is looked up, then the input's first 64 bytes as a key that need
    // not exist; substr takes a shorter input whole, even an empty one.
    for (const auto& [language, column] : local.maps)
        for (const auto& [key, value] : column) (void)local.Get(key);
    (void)local.Get(text.substr(0, 64));
    (void)tl::LocalInit::TableProblems(text);
    return 0;
}
