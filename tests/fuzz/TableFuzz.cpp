// libFuzzer target: configuration table text, every record kind, the Config settings and the
// reading-rule check a downloaded table passes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/ConfigInit.h"
#include "config/IConfig.h"
#include "config/ICustomerConfig.h"
#include "config/IFishConfig.h"
#include "config/IHookConfig.h"
#include "config/IHookMatConfig.h"
#include "config/IKnifeConfig.h"
#include "config/ILightConfig.h"
#include "config/IMapConfig.h"
#include "config/IPropConfig.h"
#include "config/IRodConfig.h"
#include "config/IRoleConfig.h"
#include "config/IShipConfig.h"
#include "config/ISinkerConfig.h"
#include "config/IStarRewardConfig.h"
#include "engine/core/Log.h"
#include "frame/NumberText.h"
#include "frame/TableText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tl::SetLogLevel("error");
    return 0;
}

// Reads the row into a new record and drops it. There is no check on the values: the point is that
// Read returns whatever the cells hold.
template <class T>
static void ReadAs(const tl::TableRow& row) {
    T record;
    record.Read(row);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& row : tl::TableText::Rows(text)) {
        ReadAs<tl::IMapConfig>(row);
        ReadAs<tl::IFishConfig>(row);
        ReadAs<tl::ICustomerConfig>(row);
        ReadAs<tl::IKnifeConfig>(row);
        ReadAs<tl::IRodConfig>(row);
        ReadAs<tl::IHookConfig>(row);
        ReadAs<tl::IHookMatConfig>(row);
        ReadAs<tl::ISinkerConfig>(row);
        ReadAs<tl::ILightConfig>(row);
        ReadAs<tl::IPropConfig>(row);
        ReadAs<tl::IRoleConfig>(row);
        ReadAs<tl::IShipConfig>(row);
        ReadAs<tl::IStarRewardConfig>(row);
        tl::IConfig config;
        config.Set(row.Text(0), row.Text(1));
        for (const auto& cell : row.cells()) {
            auto i = tl::NumberText::TryParseInt(cell);
            auto f = tl::NumberText::TryParseFloat(cell);
            // Every integer text is also a decimal text.
            if (i && !f) __builtin_trap();
        }
    }
    // The judgement of a downloaded table: one line per rule broken, never a crash.
    for (const auto& name : tl::ConfigInit::TableNames()) (void)tl::ConfigInit::TableProblems(name, text);
    return 0;
}
