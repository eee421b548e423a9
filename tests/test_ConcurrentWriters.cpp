// vokta-roster writers that meet on one roster, each changing another
// record: started ahead and released together, round after round, every
// write succeeds and both changes are kept. On Windows each writer's rename
// may meet the other's open of the file, which Windows denies for a moment:
// that must be waited for, not reported. VOKTA_WRITER_ROUNDS sets the
// number of rounds (the suite runs 10).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/TestSupport.h"
#include "tests/support/ToolProcess.h"
#include "tools/sample_roster.h"

using namespace test_support;

namespace {

constexpr int kAgeByte = 14;

int Rounds() {
    const char* rounds = std::getenv("VOKTA_WRITER_ROUNDS");
    return rounds && std::atoi(rounds) > 0 ? std::atoi(rounds) : 10;
}

TEST(ConcurrentWriters, PairsReleasedTogetherKeepBothChanges) {
    TempDir dir;
    const Bytes original = sample_roster::MakeSampleRoster();
    ASSERT_NE(original[5 * 32 + kAgeByte], 1);
    ASSERT_NE(original[6 * 32 + kAgeByte], 2);
    int failedRounds = 0;
    for (int round = 0; round < Rounds(); ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const std::filesystem::path folder = dir / ("round" + std::to_string(round));
        std::filesystem::create_directory(folder);
        const std::string roster = (folder / "busyo.bin").string();
        WriteBytes(roster, original);
        WritersAtABarrier writers(folder, {{"set", roster, "5", "age=1"}, {"set", roster, "6", "age=2"}});
        writers.Release();
        const std::string failures = writers.Failures();
        const Bytes written = ReadBytes(roster);
        const bool kept = written.size() == original.size() && written[5 * 32 + kAgeByte] == 1 &&
                          written[6 * 32 + kAgeByte] == 2;
        EXPECT_EQ(failures, "");
        EXPECT_TRUE(kept) << "a change was lost";
        if (!failures.empty() || !kept) ++failedRounds;
    }
    EXPECT_EQ(failedRounds, 0) << "of " << Rounds() << " rounds";
}

}  // namespace
