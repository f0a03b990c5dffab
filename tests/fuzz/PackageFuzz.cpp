// libFuzzer target: an asset package opened from downloaded bytes, registered and read through the
// asset store. Every listed entry must read or read as missing; nothing may crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/AssetStore.h"
#include "engine/pack/AssetPackage.h"
#include "fuzz/FuzzSupport.h"
#include "hotfix/AssetsbundleManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tl::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto pkg = tl::AssetPackage::OpenBytes(std::string(reinterpret_cast<const char*>(data), size));
    if (!pkg) return 0;
    std::vector<std::string> names = pkg->Names();
    tl::AssetsbundleManager::AddBundle("fuzz", std::move(pkg));
    for (const auto& n : names) {
        auto* p = tl::AssetsbundleManager::GetAssetBundle("fuzz");
        if (!p->Has(n)) __builtin_trap();
        (void)p->Read(n);
        (void)tl::AssetStore::ReadText(n);
    }
    (void)tl::AssetsbundleManager::GetTextAssets("fuzz", "a");
    tl::AssetsbundleManager::ClearBundle();
    return 0;
}
