// libFuzzer target: save files, through the cipher and the JSON reader. A record read once must write
// the same text after a second read (the save form is stable).
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/DataCenter.h"
#include "data/Encryption.h"
#include "data/SaveJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto plain = tl::Encryption::TryDecrypt(text, tl::DataCenter::kDefaultSaveKey);
    for (const std::string* input : {&text, &plain.text}) {
        if (auto map = tl::SaveJson::ReadMap(*input)) {
            std::string once = tl::SaveJson::Write(*map);
            auto again = tl::SaveJson::ReadMap(once);
            if (!again || tl::SaveJson::Write(*again) != once) __builtin_trap();
        }
        if (auto u = tl::SaveJson::ReadUnion(*input)) {
            std::string once = tl::SaveJson::Write(*u);
            auto again = tl::SaveJson::ReadUnion(once);
            if (!again || tl::SaveJson::Write(*again) != once) __builtin_trap();
        }
    }
    return 0;
}
