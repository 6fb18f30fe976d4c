// File commands: versions, provenance, truncation, and the lock commands
// between two running programs.

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "tavish_models.hpp"
#include "tavish_run.hpp"

namespace {

// Each test gets its own directory with a freshly saved small model "m". The directory member is
// constructed with the fixture, so it exists before SetUp builds into it, and a failed build keeps
// the test body from running.
class FileCommandTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(tavish_models::BuildSmallModel(dir.path)); }
    TempDir dir{"tavish_files_"};
};

TEST_F(FileCommandTest, VersionProvenanceAndTruncationOfModelFiles)
{
    std::string whole = ReadAll(dir.File("m/m.bin"));
    // The cut below removes 30 bytes. This bound keeps the subtraction from wrapping and leaves
    // more than 30 bytes in the shortened copy.
    ASSERT_GT(whole.size(), 60u);
    ASSERT_EQ(mkdir(dir.File("t").c_str(), 0755), 0);
    WriteAll(dir.File("t/t.bin"), whole.substr(0, whole.size() - 30));
    WriteAll(dir.File("junk.bin"), "no model here\n");

    TavishResult r = RunTavishIn(dir.path, "version m\nprovenance m\ntruncated m\n"
                                           "truncated t\nversion junk.bin\nprovenance junk.bin\n"
                                           "version nothing\ntruncated nothing\nprovenance nothing\n");
    EXPECT_EQ(r.status, 0);
    // A file that is no model and a missing one both answer -1 for the versions, and the missing
    // one also counts as truncated. The program still ends with status 0.
    EXPECT_EQ(r.out, Expect({"File version 36\n", "Software version 36\n", "not truncated\n", "is truncated\n",
                             "File version -1\n", "Software version -1\n", "File version -1\n", "is truncated\n",
                             "Software version -1\n"}));
}

TEST_F(FileCommandTest, ALockIsHeldUntilReleasedAndCheckedPerProcess)
{
    TavishResult r = RunTavishIn(dir.path, "check lock m\nlock w m\ncheck lock m\nrelease lock m\ncheck lock m\n"
                                           "lock \nlock w\nforce r\n");
    EXPECT_EQ(r.out, Expect({"Not locked by you\n", "Successful\n", "Locked by you\n", "", "Not locked by you\n", "",
                             "", ""}));
}

TEST_F(FileCommandTest, AnyKindButWriteTakesAReadLock)
{
    // The first program's lock files stay after it ends.
    TavishResult first = RunTavishIn(dir.path, "lock x m\n");
    EXPECT_EQ(first.out, Expect({"Successful\n"}));
    TavishResult second = RunTavishIn(dir.path, "lock r m\nlock W m\n");
    ASSERT_EQ(second.out.compare(0, 6 + 11 + 6, "ready\nSuccessful\nready\n"), 0) << second.out;
    // The three texts before this are 6 + 11 + 6 = 23 characters long. The read lock was granted
    // beside the one "x" left behind, while "W" is refused as a write lock.
    EXPECT_EQ(second.out.compare(23, 14, "Lock owned by "), 0) << second.out;
}

TEST_F(FileCommandTest, TwoProgramsWriteLockThenForce)
{
    TavishSession a(dir.path);
    ASSERT_TRUE(a.Send("lock w m\n", "Successful\n"));
    ASSERT_TRUE(a.Send("check lock m\n", "Locked by you\n"));

    TavishResult b = RunTavishIn(dir.path, "lock r m\nforce r m\ncheck lock m\n");
    // The text after the tab is not fixed here, so only this start and the tail are compared.
    std::string owner = "ready\nLock owned by " + std::to_string(a.Pid()) + "\t";
    ASSERT_EQ(b.out.compare(0, owner.size(), owner), 0) << b.out;
    std::string tail = "ready\nSuccessful\nready\nLocked by you\nready\n";
    ASSERT_GE(b.out.size(), tail.size());
    EXPECT_EQ(b.out.substr(b.out.size() - tail.size()), tail);

    // The forced lock of the second program has taken the lock from this one, which is still
    // running.
    ASSERT_TRUE(a.Send("check lock m\n", "Not locked by you\n"));
    TavishResult end = a.Finish();
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(end.out, Expect({"Successful\n", "Locked by you\n", "Not locked by you\n"}));
}

} // namespace
