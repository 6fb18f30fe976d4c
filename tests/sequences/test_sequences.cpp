// Random operation sequences from fixed seeds, run against the library and
// the plain reference of the sequence engine; a failing sequence is shrunk and
// printed as a case to paste below.

#include "sequence_engine.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>

namespace
{

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Sequences per shard: STROVA_SEQUENCES overrides, the sanitizer build runs
// fewer.
int SequencesPerShard()
{
    if (const char *given = std::getenv("STROVA_SEQUENCES"))
        return std::max(1, std::atoi(given));
    return kSanitized ? 200 : 500;
}

constexpr int kShards = 8;
constexpr int kLength = 60;

class RandomSequences : public ::testing::TestWithParam<int>
{
};

TEST_P(RandomSequences, AgreeWithTheReference)
{
    int count = SequencesPerShard();
    int failures = 0;
    for (int n = 0; n < count && failures < 2; n++) {
        uint64_t seed = static_cast<uint64_t>(GetParam()) * 1000003u + static_cast<uint64_t>(n);
        seq::Sequence steps = seq::Generate(seed, kLength);
        seq::Outcome outcome = seq::Run(steps);
        if (outcome.difference.empty())
            continue;
        failures++;
        seq::Sequence shrunk = seq::Shrink(steps);
        ADD_FAILURE() << "seed " << seed << ": " << outcome.difference << "\nshrunk to " << shrunk.size()
                      << " steps:\n"
                      << seq::AsGtest(shrunk, "Seed" + std::to_string(seed));
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomSequences, ::testing::Range(0, kShards));

// The version table: one entry per feature, each first version one the
// library writes or reads.
TEST(VersionTable, OneEntryPerFeatureWithinTheReadableVersions)
{
    std::set<int> features;
    for (size_t n = 0; n < seq::kVersionTableSize; n++) {
        const seq::VersionGate &gate = seq::kVersionTable[n];
        EXPECT_TRUE(features.insert(static_cast<int>(gate.feature)).second) << gate.holds;
        EXPECT_GE(gate.firstVersion, 4) << gate.holds;
        EXPECT_LE(gate.firstVersion, 36) << gate.holds;
        EXPECT_TRUE(seq::Holds(gate.feature, 36)) << gate.holds;
        EXPECT_FALSE(seq::Holds(gate.feature, 9)) << gate.holds;
    }
}

// Every operation can be made by the generator and by the fuzz decoder.
TEST(Generator, MakesEveryOperation)
{
    std::set<int> made;
    for (const seq::Step &s : seq::Generate(7, 4000))
        made.insert(static_cast<int>(s.op));
    EXPECT_EQ(made.size(), static_cast<size_t>(seq::Op::Count));
    uint8_t bytes[4 * 48];
    for (int n = 0; n < 4 * 48; n++)
        bytes[n] = static_cast<uint8_t>(n * 37 + 11);
    seq::Sequence decoded = seq::Decode(bytes, sizeof bytes);
    EXPECT_EQ(decoded.size(), 48u);
    for (const seq::Step &s : decoded)
        EXPECT_LT(s.op, seq::Op::Count);
}

// Shrunk sequences of faults found and mended: each ran into a difference
// before its mend.

} // namespace
