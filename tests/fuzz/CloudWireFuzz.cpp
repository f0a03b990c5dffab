// libFuzzer target: the cloud wire records (service answers, configuration documents, request bodies).
// A record read once must write the same text after a second read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/CloudRecords.h"

namespace {
template <class Read>
void RoundTrip(const std::string& text, Read read) {
    if (auto r = read(text)) {
        std::string once = tl::CloudRecords::Write(*r);
        auto again = read(once);
        if (!again || tl::CloudRecords::Write(*again) != once) __builtin_trap();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    RoundTrip(text, tl::CloudRecords::ReadRsp);
    RoundTrip(text, tl::CloudRecords::ReadReq);
    RoundTrip(text, tl::CloudRecords::ReadConfig);
    return 0;
}
