// The settable clock and the seeded random numbers game rules depend on.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace tl {
namespace {

TEST(ClockTest, FixedNowParsesAndAdvances) {
    // A date without a zone is read as local time, so 23:59:30 at +8 hours is 15:59:30 UTC. Forty
    // seconds later it is 00:00:10 on the 28th locally and 16:00:10 UTC, the instant compared
    // below.
    Clock::SetUtcOffsetMinutes(8 * 60);
    auto t = Clock::ParseIso("2026-12-27T23:59:30");  // a Sunday, local time
    ASSERT_TRUE(t);
    Clock::SetFixed(*t);
    DateTime d = Clock::LocalNow();
    EXPECT_EQ(d.year, 2026);
    EXPECT_EQ(d.dayOfWeek, 0);
    EXPECT_EQ(d.hour, 23);
    EXPECT_EQ(Clock::UtcNow().hour, 15);
    Clock::Advance(std::chrono::seconds(40));
    d = Clock::LocalNow();
    EXPECT_EQ(d.dayOfWeek, 1) << "past midnight it is Monday";
    EXPECT_EQ(d.day, 28);
    EXPECT_EQ(Clock::UnixSeconds(), std::chrono::duration_cast<std::chrono::seconds>(
                                        Clock::ParseIso("2026-12-27T16:00:10Z")->time_since_epoch())
                                        .count());
    // Clock settings are global and would leak into later tests if left fixed.
    Clock::ClearFixed();
    Clock::SetUtcOffsetMinutes(std::nullopt);
}

TEST(ClockTest, RejectsUnreadableDates) {
    for (const char* bad : {"", "tomorrow", "2026-13-01", "2026-12-01T25:00", "2026/12/01"})
        EXPECT_FALSE(Clock::ParseIso(bad)) << bad;
}

TEST(RandomTest, IntegersAreHalfOpenRealsAreClosedAndSeedsRepeat) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // Integer arguments exclude the upper bound, so only 2, 3 and 4 can come up; the float
        // overload below may return both ends.
        int v = Random::Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
        seen.insert(v);
        float f = Random::Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    // Over 2000 draws all three values are practically certain to appear, so a smaller count means
    // one is unreachable.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(Random::Range(4, 4), 4) << "an empty range gives its lower end";
    Random::Seed(42);
    int a = Random::Range(0, 1000000);
    Random::Seed(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

// A seeded run draws the same numbers in the desktop program and in the web page (another standard
// library): the seeded play scripts, such as the whole loop, pass in both.
TEST(RandomTest, ASeedDrawsTheSameIntegersOnEveryBuild) {
    Random::Seed(5);
    std::vector<int> small;
    for (int i = 0; i < 8; ++i) small.push_back(Random::Range(0, 100));
    EXPECT_EQ(small, (std::vector<int>{67, 3, 22, 67, 9, 9, 12, 68}));
    Random::Seed(5);
    std::vector<int> wide;
    for (int i = 0; i < 4; ++i) wide.push_back(Random::Range(-1000000, 2000000000));
    EXPECT_EQ(wide, (std::vector<int>{1345802872, 76027716, 449802402, 1351540303}));
}

}  // namespace
}  // namespace tl
