// Random operation sequences from fixed seeds, run against the library and
// the plain reference of the sequence engine; a failing sequence is shrunk and
// printed as a case to paste below.

#include "sequence_engine.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>

namespace {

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
        ADD_FAILURE() << "seed " << seed << ": " << outcome.difference << "\nshrunk to " << shrunk.size() << " steps:\n"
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

// A save at 9 of surface coordinates still in their side file dropped those
// it had read for the inline record, leaving the surface loaded and empty.
TEST(SequenceCases, VersionNineSaveKeepsTheCoordinatesItReads)
{
    const seq::Sequence steps = {
        {seq::Op::AddSection, 171, 359, 658}, // AddSection a=171 b=359 c=658
        {seq::Op::SaveAs, 7, 406, 412},       // save as version 25, text, new directory
        {seq::Op::UnloadSurface, 0, 0, 0},    // UnloadSurface a=0 b=0 c=0
        {seq::Op::SaveAs, 0, 129, 690},       // save as version 9, binary, new directory
        {seq::Op::Save, 0, 0, 0},             // save in place
    };
    EXPECT_EQ(seq::RunToDifference(steps), "");
}

// UnloadWireframe after a wireframe was made since the last save left the
// model's wireframe file, which holds the wireframe's record, unwritten.
TEST(SequenceCases, UnloadWireframeWritesANewWireframesRecord)
{
    const seq::Sequence steps = {
        {seq::Op::AddSection, 474, 897, 624},      // AddSection a=474 b=897 c=624
        {seq::Op::SaveAs, 15, 752, 614},           // save as version 33, text, new directory
        {seq::Op::AddVertex, 634, 19, 428},        // AddVertex a=634 b=19 c=428
        {seq::Op::UnloadWireframe, 333, 923, 304}, // UnloadWireframe a=333 b=923 c=304
        {seq::Op::Reopen, 1, 0, 0},                // reopen, delayed property loading on, delayed geometry loading off
    };
    EXPECT_EQ(seq::RunToDifference(steps), "");
}

// The carry-over flags of a save from an older version stayed set: a
// geometry's Load then loaded its properties again and dropped their boxes.
TEST(SequenceCases, GeometryLoadAfterACarryOverKeepsTheBoxes)
{
    const seq::Sequence steps = {
        {seq::Op::SaveAs, 9, 1, 0},              // save as version 27, binary, new directory
        {seq::Op::AddGeometry, 0, 0, 0},         // AddGeometry a=0 b=0 c=0
        {seq::Op::AddGeometryProperty, 0, 2, 5}, // AddGeometryProperty a=0 b=2 c=5
        {seq::Op::Save, 0, 0, 0},                // save in place
        {seq::Op::EditFragment, 0, 40, 7},       // EditFragment a=0 b=40 c=7
        {seq::Op::UnloadGeometry, 0, 0, 0},      // UnloadGeometry a=0 b=0 c=0
        {seq::Op::LoadGeometry, 0, 0, 0},        // LoadGeometry a=0 b=0 c=0
        {seq::Op::UnloadArray, 0, 0, 0},         // UnloadArray a=0 b=0 c=0
        {seq::Op::Reopen, 1, 0, 0},              // reopen, delayed property loading on, delayed geometry loading off
    };
    EXPECT_EQ(seq::RunToDifference(steps), "");
}

// A save at a version that holds no record of a property loaded it and
// dropped the boxes edited since.
TEST(SequenceCases, SaveAtAVersionWithoutThePropertyKeepsItsBoxes)
{
    const seq::Sequence steps = {
        {seq::Op::AddSection, 312, 230, 660},         // AddSection a=312 b=230 c=660
        {seq::Op::SaveAs, 49, 867, 287},              // save as version 29, binary, same directory
        {seq::Op::AddSurfaceProperty, 849, 276, 274}, // AddSurfaceProperty a=849 b=276 c=274
        {seq::Op::EditFragment, 341, 123, 49},        // EditFragment a=341 b=123 c=49
        {seq::Op::SaveAs, 1, 961, 816},               // save as version 19, binary, new directory
    };
    EXPECT_EQ(seq::RunToDifference(steps), "");
}

// After a save at a version without model-level geometries, an unload
// dropped the geometry unwritten: no file beside the model held it.
TEST(SequenceCases, GeometryUnloadedAfterASaveWithoutItIsWritten)
{
    const seq::Sequence steps = {
        {seq::Op::AddGeometry, 734, 510, 906},    // AddGeometry a=734 b=510 c=906
        {seq::Op::SaveAs, 290, 164, 382},         // save as version 34, text, new directory
        {seq::Op::Reopen, 917, 129, 238},         // reopen, delayed property loading on, delayed geometry loading off
        {seq::Op::SaveAs, 198, 643, 946},         // save as version 26, binary, new directory
        {seq::Op::UnloadGeometry, 408, 871, 786}, // UnloadGeometry a=408 b=871 c=786
        {seq::Op::LoadGeometry, 123, 794, 946},   // LoadGeometry a=123 b=794 c=946
    };
    EXPECT_EQ(seq::RunToDifference(steps), "");
}

// A save below 30 carried an unloaded trajectory over without its measured
// depths, and the next save at 36 had none to write.
TEST(SequenceCases, MeasuredDepthsOutliveASaveBelowThirty)
{
    const seq::Sequence steps = {
        {seq::Op::AddWellbore, 812, 503, 74}, // AddWellbore a=812 b=503 c=74
        {seq::Op::SaveAs, 474, 363, 477},     // save as version 36, binary, same directory
        {seq::Op::Reopen, 750, 870, 796},     // reopen, delayed property loading off, delayed geometry loading on
        {seq::Op::SaveAs, 498, 976, 276},     // save as version 22, text, new directory
        {seq::Op::Save, 299, 453, 92},        // save in place
    };
    EXPECT_EQ(seq::RunToDifference(steps), "");
}

// Opened with its wireframe data unread, the model gave a new trajectory the
// identifier of a wireframe, whose data file the trajectory's then replaced.
TEST(SequenceCases, NewObjectsTakeNoWireframesIdentifier)
{
    const seq::Sequence steps = {
        {seq::Op::AddSection, 802, 220, 745},  // AddSection a=802 b=220 c=745
        {seq::Op::AddVertex, 788, 867, 940},   // AddVertex a=788 b=867 c=940
        {seq::Op::SaveAs, 152, 322, 519},      // save as version 9, text, same directory
        {seq::Op::Reopen, 569, 323, 255},      // reopen, delayed property loading on, delayed geometry loading off
        {seq::Op::SaveAs, 947, 14, 126},       // save as version 36, text, new directory
        {seq::Op::Reopen, 915, 235, 1},        // reopen, delayed property loading on, delayed geometry loading on
        {seq::Op::AddWellbore, 953, 925, 166}, // AddWellbore a=953 b=925 c=166
        {seq::Op::Save, 212, 579, 958},        // save in place
        {seq::Op::SaveAs, 691, 955, 293},      // save as version 25, binary, same directory
    };
    EXPECT_EQ(seq::RunToDifference(steps), "");
}

} // namespace
