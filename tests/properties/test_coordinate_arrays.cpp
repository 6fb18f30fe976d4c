// Coordinate arrays (node positions of IJ surfaces and wellbore trajectories),
// their split corners, their triplet side file and their record in the model file.

#include "SaveBatch.hpp"
#include "Extra.hpp"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaQuadrupletArray.h"
#include "StrovaSplitPoint.h"
#include "StrovaTripletArray.h"
#include "model_files.hpp"
#include "test_files.hpp"
#include "test_access.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Bytes from hexadecimal pairs; blanks are ignored.
std::string Hex(const char *digits)
{
    std::string bytes;
    // high holds the first digit of a pair until its second arrives, and -1 means that no digit is
    // waiting. For "0B" the 0 goes into high, then B completes the byte 0 * 16 + 11 = 11.
    int high = -1;
    for (const char *p = digits; *p != '\0'; p++) {
        int v;
        if (*p >= '0' && *p <= '9')
            v = *p - '0';
        else if (*p >= 'A' && *p <= 'F')
            v = *p - 'A' + 10;
        else if (*p >= 'a' && *p <= 'f')
            v = *p - 'a' + 10;
        else
            continue;
        // Blanks and other characters that are no digit took the continue above and leave high
        // alone, so a pair may even be parted by a blank.
        if (high < 0) {
            high = v;
        } else {
            bytes += static_cast<char>(high * 16 + v);
            high = -1;
        }
    }
    // A single digit left in high at the end adds no byte, so the literals need an even number of
    // digits.
    return bytes;
}

// One byte for the format version and 19 characters of text make 20 bytes. The save counter
// therefore starts at offset 20, which is where the substr(20, 4) checks below read it.
const std::string kHeader = std::string("\x03") + "Strova Triplet File";
// The two bytes 0016 give the length 22, which counts the 21 characters and the closing zero byte.
// The whole marker takes 24 bytes, and tests that look at the end of a file step back by its size.
const std::string kEndMarker = Hex("0016") + "abracadabra jump jump" + Hex("00");

float FloatBits(unsigned int bits)
{
    // The bits are copied, not cast through a pointer, because reading an unsigned int through a
    // float pointer would be undefined. Both types must have the same size.
    float f;
    memcpy(&f, &bits, sizeof f);
    return f;
}

struct Position
{
    float x, y, z;
};

// The fixture owns the model and everything handed to Keep, so tests work with plain pointers and
// never delete them. A new test should pass its arrays and grids through Keep as well.
class CoordinateArrayTest : public ModelFileTest
{
protected:
    void SetUp() override
    {
        ModelFileTest::SetUp();
        model = NewNorth();
    }
    void TearDown() override
    {
        // The order matters: arrays go first, while the grids and the model they were built on
        // still exist. Leaving this to the member destructors would be too late, since those run
        // after the model is deleted here.
        arrays.clear();
        grids.clear();
        delete model;
        ModelFileTest::TearDown();
    }

    StrovaGrid *Keep(StrovaGrid *grid)
    {
        // Ownership passes to the list. The returned pointer stays valid until TearDown clears it.
        grids.emplace_back(grid);
        return grid;
    }
    // A template, so that a StrovaQuadrupletArray comes back as its own type although the list
    // holds pointers to StrovaTripletArray. A StrovaGrid pointer still goes to the overload above,
    // because an ordinary function wins over a template on an equal match.
    template <class A>
    A *Keep(A *array)
    {
        arrays.emplace_back(array);
        return array;
    }
    // I x J nodes from 0, no steps, no related axes.
    StrovaGrid *PlainGrid(int i, int j)
    {
        return Keep(new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, i, 0, j));
    }
    StrovaGrid *LineGrid(int count) { return Keep(new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, count)); }
    StrovaCoordinateSystemAxis *SystemAxis(int n) { return model->CoordinateSystem()->Axis(n); }
    // Axis 0 along x from 100 by 10, axis 1 along y from 200 by 5.
    StrovaGrid *MapGrid(int i, int j)
    {
        // Node (i, j) lies at x = 100 + 10 * i and y = 200 + 5 * j, so node (2, 1) is at 120, 205.
        // Both axes are related to system axes and have a step, which is what makes X and Y
        // calculated coordinates.
        return Keep(new StrovaGrid(&context, StrovaCoordinateSystem::LUF, SystemAxis(0), 100.0f, 10.0f, 0, i,
                                   SystemAxis(1), 200.0f, 5.0f, 0, j));
    }
    StrovaTripletArray *NewTriplet(StrovaGrid *grid, float missing = -999.0f)
    {
        // The array starts without values. Tests that need some set them, or let Load bring them
        // from a side file.
        return Keep(new StrovaTripletArray(&context, grid, missing, model));
    }
    // X 1 1, Y 2 2, Z 3 4 on two nodes.
    StrovaTripletArray *TwoNodeArray()
    {
        // The values come in blocks, all X, then all Y, then all Z. The equal pairs in X and Y are
        // stored as a run in the side file and the unequal pair in Z as literal values, so this
        // one array meets both codings.
        float values[] = {1, 1, 2, 2, 3, 4};
        return Keep(new StrovaTripletArray(PlainGrid(2, 1), -999.0f, values, model));
    }
    std::string Save(const char *name, STROVABOOL binary, int version = 36)
    {
        std::string path = Path(name);
        // An EXPECT is used because the ASSERT macros return without a value and do not compile in
        // a function that returns a string. A failed save is therefore reported and the test goes
        // on.
        EXPECT_EQ(model->ArchiveModel(Text(path), binary, version), 1);
        return path;
    }
    std::string SideFile(const std::string &modelPath, StrovaObject *array)
    {
        // The side file stands beside the model file under the model's name with the identifier
        // added: an array with identifier 12 of a model field.bin has field.bin.12.
        return modelPath + "." + std::to_string(array->Identifier());
    }
    // The stored file of the array, after loading it again.
    std::string Reload(StrovaTripletArray *array, const std::string &modelPath)
    {
        // Loading comes first, so the caller can go on to question the array about what was
        // stored, not only compare the returned bytes.
        EXPECT_EQ(array->Load(), 1);
        return ReadFileBytes(SideFile(modelPath, array));
    }

    // Made in SetUp and deleted in TearDown. It has no file until a test calls Save.
    StrovaModel *model = nullptr;
    std::vector<std::unique_ptr<StrovaTripletArray>> arrays;
    std::vector<std::unique_ptr<StrovaGrid>> grids;
};

// ---------------------------------------------------------------------------
// The triplet file

TEST_F(CoordinateArrayTest, EmptyArrayWritesSixtyFourBytesAndReadsBackEmpty)
{
    // Saving gives the model a path and a form, and without a path Unload has nowhere to write.
    // The array is made after the save, so its side file first appears with the Unload below.
    std::string path = Save("field.bin", 1);
    StrovaTripletArray *array = NewTriplet(PlainGrid(3, 2));
    ASSERT_EQ(array->Unload(), 1);
    EXPECT_EQ(array->IsLoaded(), 0);

    std::string bytes = ReadFileBytes(SideFile(path, array));
    // The sum is 20 bytes of header, 4 for the counter, 3 * 4 for the counts of X, Y and Z, 4 for
    // the split block and 24 for the end marker, together 64.
    EXPECT_EQ(bytes.size(), 64u);
    EXPECT_EQ(bytes, kHeader + Hex("00000001  00000000 00000000 00000000  00000000") + kEndMarker);
    // The values are written under the temporary name first. After a successful write nothing may
    // be left under that name.
    EXPECT_FALSE(FileExists(SavingName(SideFile(path, array))));

    ASSERT_EQ(array->Load(), 1);
    EXPECT_EQ(array->IsLoaded(), 1);
    EXPECT_EQ(array->HasChanged(), 0);
    EXPECT_EQ(array->StrovaGetXValue(), nullptr);
    EXPECT_EQ(array->StrovaGetZValueLength(), 0);
    EXPECT_EQ(array->HasSplitNodes(), 0);
    // The counter in memory is now the 1 that was read from the file.
    EXPECT_EQ(array->Version(0), 1);
    EXPECT_EQ(array->FileTruncated(), 0);
}

TEST_F(CoordinateArrayTest, TextFileHoldsOneValueALine)
{
    std::string path = Save("field.txt", 0);
    StrovaTripletArray *empty = NewTriplet(PlainGrid(3, 2));
    StrovaTripletArray *filled = TwoNodeArray();
    ASSERT_EQ(empty->Unload(), 1);
    ASSERT_EQ(filled->Unload(), 1);

    // The numbers of the empty array are the save counter, the three counts and the split count.
    // In the filled file they group as 1 for the counter, 2 2 1 for X (count, run of 2, value 1),
    // 2 2 2 for Y, 2 253 2 3 4 for Z, and 0 for no split table.
    EXPECT_EQ(ReadFileBytes(SideFile(path, empty)),
              "Strova Triplet File Version 3\n1\n0\n0\n0\n0\nabracadabra jump jump\n");
    // Runs: count, then the run's tag and value; two different values: 253, 2, both.
    EXPECT_EQ(ReadFileBytes(SideFile(path, filled)),
              "Strova Triplet File Version 3\n1\n2\n2\n1\n2\n2\n2\n2\n253\n2\n3\n4\n0\nabracadabra jump jump\n");

    ASSERT_EQ(filled->Load(), 1);
    float x = 0, y = 0, z = 0;
    filled->XYZAt(1, 0, x, y, z);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(z, 4.0f);
}

// Each form of the file is told by its first byte, whatever the model's form.
TEST_F(CoordinateArrayTest, FilesOfEveryFormatVersionAreRead)
{
    // counter, x and split are what the array must report after loading the bytes.
    struct Case
    {
        const char *name;
        std::string bytes;
        int counter;
        std::vector<float> x;
        bool split;
    };
    // In the version 3 entry the counter is 7 and X is a run of two 2.0; Y and Z have count 0. The
    // split table is 2 by 1, node 0 has flag 0 and node 1 has flag 1. Its 12 floats follow as a
    // run of one 1.0 and a run of 0B, that is 11, of 2.0. Corner 0 is thus 1, 2, 2 and corner 3 is
    // 2, 2, 2.
    const std::vector<Case> cases = {
        // Plain floats, no split block (the end marker follows Z).
        {"version 1",
         std::string("\x01") + "Strova Triplet File" + Hex("00000005 00000002 3F800000 40000000 00000000 00000000") +
             kEndMarker,
         5,
         {1, 2},
         false},
        // Run-length coded, still no split block.
        {"version 2",
         std::string("\x02") + "Strova Triplet File" +
             Hex("00000006 00000002 FD 02 3F800000 40000000 00000000 00000000") + kEndMarker,
         6,
         {1, 2},
         false},
        {"version 3",
         kHeader +
             Hex("00000007 00000002 02 40000000 00000000 00000000 00000002 00000001 00000000 00000001 01 3F800000 0B "
                 "40000000") +
             kEndMarker,
         7,
         {2, 2},
         true},
        {"text",
         std::string("Strova Triplet File Version 3\n9\n2\n2\n1\n0\n0\n0\nabracadabra jump jump\n"),
         9,
         {1, 1},
         false},
    };
    std::string path = Save("field.bin", 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StrovaTripletArray *array = NewTriplet(PlainGrid(2, 1));
        // The bytes are put straight under the array's side-file name, so Load is tested without
        // the writer taking part.
        WriteFileBytes(SideFile(path, array), c.bytes);
        // The flag is set again in each round, so that the check after Load can tell whether
        // reading the text file switched the context and left it so.
        StrovaTestAccess::SetBinary(context, 1);
        ASSERT_EQ(array->Load(), 1);
        EXPECT_EQ(context.BinaryFlag(), 1);
        EXPECT_EQ(array->Version(0), c.counter);
        // An ASSERT, because the next check reads two floats through the pointer and must not run
        // on a shorter array.
        ASSERT_EQ(array->StrovaGetXValueLength(), 2);
        EXPECT_EQ(std::vector<float>(array->StrovaGetXValue(), array->StrovaGetXValue() + 2), c.x);
        // A stored count of 0 leaves the coordinate with a null pointer.
        EXPECT_EQ(array->StrovaGetYValue(), nullptr);
        EXPECT_EQ(array->HasSplitNodes(), c.split ? 1 : 0);
        if (c.split) {
            EXPECT_EQ(array->IsSplit(0, 0), 0);
            EXPECT_EQ(array->IsSplit(1, 0), 1);
            float x = 0, y = 0, z = 0;
            // Each corner takes three floats of the twelve, so corner 0 reads floats 0 to 2 and
            // corner 3 reads floats 9 to 11.
            array->XYZCornerAt(1, 0, 0, x, y, z);
            EXPECT_EQ(x, 1.0f);
            EXPECT_EQ(y, 2.0f);
            array->XYZCornerAt(1, 0, 3, x, y, z);
            EXPECT_EQ(z, 2.0f);
        }
    }
}

// Whatever cannot be this array's file fails the load and leaves nothing held.
TEST_F(CoordinateArrayTest, FilesThatCannotBeRightFailTheLoad)
{
    struct Case
    {
        const char *name;
        std::string bytes;
    };
    // The grid has 2 nodes, so a coordinate count must be 0 or 2: 7, 1 and FFFFFFFF, which is -1,
    // all fail. 000003E8 asks for a split table of 1000 by 1000, far more than the few bytes that
    // follow can hold. The remaining entries fail on their header or on having none.
    const std::vector<Case> cases = {
        {"count above the node count",
         kHeader + Hex("00000001 00000007 07 3F800000 00000000 00000000 00000000") + kEndMarker},
        {"count below the node count",
         kHeader + Hex("00000001 00000001 01 3F800000 00000000 00000000 00000000") + kEndMarker},
        {"negative count", kHeader + Hex("00000001 FFFFFFFF 00000000 00000000 00000000") + kEndMarker},
        {"split table larger than the file",
         kHeader + Hex("00000001 00000000 00000000 00000000 000003E8 000003E8 00000000") + kEndMarker},
        {"negative split rows", kHeader + Hex("00000001 00000000 00000000 00000000 00000002 FFFFFFFF") + kEndMarker},
        {"unknown format version", std::string("\x04") + "Strova Triplet File" +
                                       Hex("00000001 00000000 00000000 00000000 00000000") + kEndMarker},
        {"another kind of file", std::string("\x02") + "Strova Property File" + Hex("00000001") + kEndMarker},
        {"text header of another kind", std::string("Strova Property File Version 2\n1\n")},
        {"empty file", std::string()},
    };
    std::string path = Save("field.bin", 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The array holds values before the load, so the checks below also show that a failed load
        // drops what was in memory.
        StrovaTripletArray *array = TwoNodeArray();
        WriteFileBytes(SideFile(path, array), c.bytes);
        EXPECT_EQ(array->Load(), 0);
        EXPECT_EQ(array->IsLoaded(), 0);
        EXPECT_EQ(array->StrovaGetXValue(), nullptr);
        EXPECT_EQ(array->StrovaGetXValueLength(), 0);
        EXPECT_EQ(array->HasSplitNodes(), 0);
        // The failure is told by the return value alone. The context's read-failure mark must not
        // stay set, or a later check of that mark would report a failure that belongs to the side
        // file.
        EXPECT_EQ(myfreadfailed(&context), 0);
    }
}

TEST_F(CoordinateArrayTest, SaveCountersGrowWithEachWrite)
{
    std::string path = Save("field.bin", 1);
    StrovaTripletArray *array = TwoNodeArray();
    std::string file = SideFile(path, array);
    ASSERT_EQ(array->Unload(), 1);
    // The four bytes after the header are the counter, highest byte first. The first write of an
    // array stores 1.
    EXPECT_EQ(ReadFileBytes(file).substr(20, 4), Hex("00000001"));

    // Loaded and unchanged: dropped without writing.
    ASSERT_EQ(array->Load(), 1);
    // With the file gone, a write by the next Unload would show, because the file would be there
    // again.
    std::remove(file.c_str());
    ASSERT_EQ(array->Unload(), 1);
    EXPECT_FALSE(FileExists(file));
    EXPECT_EQ(array->IsLoaded(), 0);

    // A successful write leaves the changed flag set.
    StrovaTripletArray *again = TwoNodeArray();
    std::string second = SideFile(path, again);
    ASSERT_EQ(again->Unload(), 1);
    EXPECT_EQ(again->HasChanged(), 1);
    ASSERT_EQ(again->Load(), 1);
    // Load cleared the changed flag. Without this call the next Unload would drop the values and
    // the counter in the file would stay at 1.
    again->MarkChanged();
    ASSERT_EQ(again->Unload(), 1);
    EXPECT_EQ(ReadFileBytes(second).substr(20, 4), Hex("00000002"));

    // The counter in memory is set to 40 while the file still says 2, so the two can be told
    // apart. Version(1) asks the file and gives 2, Version(0) gives the 40 in memory, and once the
    // file is removed Version(1) falls back to 40 as well.
    StrovaTestAccess::CoordinateCounter(*again) = 40;
    EXPECT_EQ(again->Version(1), 2);
    EXPECT_EQ(again->Version(0), 40);
    std::remove(second.c_str());
    EXPECT_EQ(again->Version(1), 40);
}

// The backup is a second name of the old file: the new one must not be
// written through it.
TEST_F(CoordinateArrayTest, RewriteKeepsTheBackupOfTheCommittedFile)
{
    std::string path = Save("field.bin", 1);
    model->Commit();
    StrovaTripletArray *array = TwoNodeArray();
    std::string file = SideFile(path, array);
    ASSERT_EQ(array->Unload(), 1);
    // This commit makes the file just written, with counter 1, the committed one. The rewrite
    // below must leave exactly these bytes under the .bak name.
    model->Commit();
    std::string first = ReadFileBytes(file);

    ASSERT_EQ(array->Load(), 1);
    array->MarkChanged();
    ASSERT_EQ(array->Unload(), 1);
    // A write into the existing file would change both names at once and the backup would also
    // show counter 2. Here the backup keeps counter 1 and only the new file has 2.
    EXPECT_EQ(ReadFileBytes(file + ".bak"), first);
    EXPECT_EQ(ReadFileBytes(file).substr(20, 4), Hex("00000002"));
}

TEST_F(CoordinateArrayTest, FailedWriteKeepsValuesAndCounter)
{
    std::string path = Save("field.bin", 1);
    struct Case
    {
        const char *name;
        bool full; // the temporary file opens but its writes fail
    };
    // The two rounds fail at different points: the first when the temporary file is opened, the
    // second when data is written to it.
    const Case cases[] = {{"cannot be created", false}, {"device full", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StrovaTripletArray *array = TwoNodeArray();
        std::string file = SideFile(path, array);
        if (c.full) {
            // Systems without this device skip the round and do not fail it.
            if (!FileExists("/dev/full"))
                continue;
            // The temporary name becomes a link to a device that can be opened but answers each
            // write with a no-space error.
            ASSERT_EQ(symlink("/dev/full", SavingName(file).c_str()), 0);
        } else {
            // The temporary file cannot be made where a directory stands.
            ASSERT_EQ(mkdir(SavingName(file).c_str(), 0700), 0);
        }
        // The values in memory are the only copy at this point, so a failed Unload must keep them,
        // leave the changed flag set and not advance the counter. No file may appear under the
        // final name either.
        EXPECT_EQ(array->Unload(), 0);
        EXPECT_EQ(array->IsLoaded(), 1);
        EXPECT_EQ(array->HasChanged(), 1);
        EXPECT_EQ(array->Version(0), 0);
        EXPECT_EQ(array->StrovaGetZValueLength(), 2);
        EXPECT_FALSE(FileExists(file));
    }
    // The failed writes above happened outside a save and must not count against a later save of
    // the model.
    EXPECT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
}

// Inside a save, a side file that cannot be written fails the whole save, so
// that the model file never counts a file that is not there.
TEST_F(CoordinateArrayTest, FailedWriteDuringASaveFailsTheSave)
{
    std::string path = Save("field.bin", 1);
    struct Case
    {
        short saving;
        short failed;
    };
    // The same blocked write runs once with the model marked as saving and once without. Only the
    // first may set the save-failed mark.
    const Case cases[] = {{1, 1}, {0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.saving);
        StrovaTripletArray *array = TwoNodeArray();
        // A directory under the temporary name blocks the write of the side file. Each round makes
        // a new array, so the name is a new one and mkdir succeeds again.
        ASSERT_EQ(mkdir(SavingName(SideFile(path, array)).c_str(), 0700), 0);
        StrovaTestAccess::SetBinary(context, 1);
        StrovaTestAccess::SetFileVersion(context, 36);
        // ArchiveObject is called directly and not through ArchiveModel, so the state of a running
        // save has to be set by hand, together with the form and version above.
        StrovaTestAccess::SavingModel(*model) = c.saving;
        StrovaTestAccess::SaveFailed(*model) = 0;
        FILE *file = tmpfile();
        ASSERT_NE(file, nullptr);
        StrovaTestAccess::ArchiveObject(*array, file);
        fclose(file);
        EXPECT_EQ(StrovaTestAccess::SaveFailed(*model), c.failed);
        EXPECT_EQ(array->IsLoaded(), 1);
        EXPECT_EQ(array->Version(0), 0);
        // Both marks are cleared again, so that neither the next round nor the teardown meets a
        // model that looks as if it were being saved.
        StrovaTestAccess::SavingModel(*model) = 0;
        StrovaTestAccess::SaveFailed(*model) = 0;
    }
}

TEST_F(CoordinateArrayTest, ArrayOfAModelWithoutFile)
{
    // No Save is called in this test, so the model has no path from which a side-file name could
    // be made.
    StrovaTripletArray *array = TwoNodeArray();
    EXPECT_EQ(array->Unload(), 0);
    EXPECT_EQ(array->IsLoaded(), 1);
    EXPECT_EQ(array->StrovaGetXValueLength(), 2);
    // A file that does not exist counts as truncated, and with no file to ask Version(1) gives the
    // 0 held in memory.
    EXPECT_EQ(array->FileTruncated(), 1);
    EXPECT_EQ(array->Version(1), 0);
    StrovaTestAccess::DeleteCoordinateFile(*array);
    EXPECT_EQ(StrovaTestAccess::FilesDeleted(*model)->Count(), 0);

    // Unlike the failed Unload above, a failed Load does discard the values. Calling Load on an
    // array that was never written loses its data.
    EXPECT_EQ(array->Load(), 0);
    EXPECT_EQ(array->IsLoaded(), 0);
    EXPECT_EQ(array->StrovaGetXValue(), nullptr);
}

TEST_F(CoordinateArrayTest, DeletingTheFileIsScheduledWithTheModel)
{
    std::string path = Save("field.bin", 1);
    StrovaTripletArray *array = TwoNodeArray();
    ASSERT_EQ(array->Unload(), 1);
    StrovaTestAccess::DeleteCoordinateFile(*array);
    cSetString *deleted = StrovaTestAccess::FilesDeleted(*model);
    // The call only enters the path in the model's set of files to delete. The file itself stays
    // on disk, as the last check shows.
    ASSERT_EQ(deleted->Count(), 1);
    EXPECT_EQ(std::string(deleted->NthObject(0)->String()), SideFile(path, array));
    EXPECT_TRUE(FileExists(SideFile(path, array)));
}

TEST_F(CoordinateArrayTest, TruncatedFileIsReportedNotDetectedOnRead)
{
    std::string path = Save("field.bin", 1);
    StrovaTripletArray *array = TwoNodeArray();
    ASSERT_EQ(array->Unload(), 1);
    std::string file = SideFile(path, array);
    std::string bytes = ReadFileBytes(file);
    // Only the 24 bytes of the end marker are cut off; counter, values and split count are
    // complete. Load still succeeds on such a file, so a caller who needs to know that the file is
    // whole has to ask FileTruncated.
    WriteFileBytes(file, bytes.substr(0, bytes.size() - kEndMarker.size()));
    EXPECT_EQ(array->FileTruncated(), 1);
    EXPECT_EQ(array->Load(), 1);
    EXPECT_EQ(array->StrovaGetZValueLength(), 2);
}

// Side-file reads and writes leave the form and versions of whatever the
// context is writing or reading at the time.
TEST_F(CoordinateArrayTest, SideFilesLeaveTheContextAsTheyFoundIt)
{
    std::string path = Save("field.txt", 0);
    StrovaTripletArray *array = TwoNodeArray();
    // The context is set against the model on purpose: the model was saved as text, the context
    // says binary and has other versions. The side file must follow the model, and the context
    // must come back unchanged.
    StrovaTestAccess::SetBinary(context, 1);
    StrovaTestAccess::SetFileVersion(context, 22);
    StrovaTestAccess::SetReadVersion(context, 19);
    ASSERT_EQ(array->Unload(), 1);
    // In the text form the title is the very start of the file. In the binary form a version byte
    // would come before it.
    EXPECT_EQ(ReadFileBytes(SideFile(path, array)).substr(0, 19), "Strova Triplet File");
    ASSERT_EQ(array->Load(), 1);
    EXPECT_EQ(array->Version(1), 1);
    EXPECT_EQ(context.BinaryFlag(), 1);
    EXPECT_EQ(context.FileVersion(), 22);
    EXPECT_EQ(context.ReadFileVersion(), 19);

    // A failed read of a model file being read stays marked.
    myfreadfailure(&context);
    ASSERT_EQ(array->Load(), 1);
    EXPECT_EQ(myfreadfailed(&context), 1);
    // The mark was set by hand here and is taken back before the teardown.
    myfresetfailure(&context);
}

// ---------------------------------------------------------------------------
// Split corners

TEST_F(CoordinateArrayTest, SplitCornerStartsAtTheNodeAndIsWritten)
{
    std::string path = Save("field.bin", 1);
    StrovaTripletArray *array = TwoNodeArray();
    EXPECT_EQ(array->HasSplitNodes(), 0);
    // Setting one corner splits the node. All four corners start at the node's position 1, 2, 3,
    // and then corner 2 alone becomes 7, 8, 9.
    array->SetXYZCorner(0, 0, 2, 7, 8, 9);
    EXPECT_EQ(array->HasSplitNodes(), 1);
    EXPECT_EQ(array->IsSplit(0, 0), 1);
    EXPECT_EQ(array->IsSplit(1, 0), 0);

    struct Corner
    {
        int i, corner;
        Position expected;
    };
    // On a split node the corner numbers run from 0 to 3, and other numbers give FLT_MIN in all
    // three coordinates.
    const Corner corners[] = {
        {0, 2, {7, 8, 9}},
        {0, 0, {1, 2, 3}},
        {0, 1, {1, 2, 3}},
        {0, 3, {1, 2, 3}},
        {0, 5, {FLT_MIN, FLT_MIN, FLT_MIN}},
        {0, -1, {FLT_MIN, FLT_MIN, FLT_MIN}},
        // A node that is not split gives its position for any corner number.
        {1, 5, {1, 2, 4}},
        {1, 2, {1, 2, 4}},
    };
    for (const Corner &c : corners) {
        SCOPED_TRACE(testing::Message() << "node " << c.i << " corner " << c.corner);
        // Starting at -1, which no entry of the table expects, shows up an output that was never
        // written.
        Position p{-1, -1, -1};
        array->XYZCornerAt(c.i, 0, c.corner, p.x, p.y, p.z);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
        EXPECT_EQ(p.z, c.expected.z);
    }
    // The smallest positive normal float, bit for bit.
    Position p{0, 0, 0};
    array->XYZCornerAt(0, 0, 4, p.x, p.y, p.z);
    EXPECT_EQ(p.x, FloatBits(0x00800000u));
    EXPECT_EQ(p.x, 1.17549435e-38f);

    ASSERT_EQ(array->Unload(), 1);
    // After Z comes the table size 2 by 1. Node 0 has flag 1 and its 12 floats as literals (FD
    // 0C), corner by corner: 1 2 3 for corners 0 and 1, 7 8 9 for corner 2, 1 2 3 for corner 3.
    // The closing 00000000 is the flag of node 1, which is not split.
    EXPECT_EQ(ReadFileBytes(SideFile(path, array)),
              kHeader +
                  Hex("00000001"
                      "00000002 02 3F800000"
                      "00000002 02 40000000"
                      "00000002 FD 02 40400000 40800000"
                      "00000002 00000001"
                      "00000001 FD 0C 3F800000 40000000 40400000 3F800000 40000000 40400000"
                      "            40E00000 41000000 41100000 3F800000 40000000 40400000"
                      "00000000") +
                  kEndMarker);

    ASSERT_EQ(array->Load(), 1);
    EXPECT_EQ(array->IsSplit(0, 0), 1);
    EXPECT_EQ(array->IsSplit(1, 0), 0);
    p = {0, 0, 0};
    array->XYZCornerAt(0, 0, 2, p.x, p.y, p.z);
    EXPECT_EQ(p.x, 7.0f);
    EXPECT_EQ(p.z, 9.0f);
    array->XYZCornerAt(0, 0, 1, p.x, p.y, p.z);
    EXPECT_EQ(p.z, 3.0f);
}

TEST_F(CoordinateArrayTest, ClearingTheOnlySplitNodeKeepsAnEmptyTable)
{
    std::string path = Save("field.bin", 1);
    StrovaTripletArray *array = TwoNodeArray();
    array->SetXYZCorner(1, 0, 0, 5, 5, 5);
    array->ClearSplitNode(1, 0);
    // Node (7, 7) lies outside the 2 by 1 table, and clearing it does nothing.
    array->ClearSplitNode(7, 7);
    // HasSplitNodes tells whether there is a table, not whether a node in it is split. Only
    // ClearSplitNodes removes the table.
    EXPECT_EQ(array->HasSplitNodes(), 1);
    EXPECT_EQ(array->IsSplit(1, 0), 0);
    ASSERT_EQ(array->Unload(), 1);
    std::string bytes = Reload(array, path);
    // The 16 bytes before the end marker are the table size 2 by 1 and a 0 flag for each of the
    // two nodes, so the empty table survives the file.
    EXPECT_EQ(bytes.substr(bytes.size() - kEndMarker.size() - 16, 16), Hex("00000002 00000001 00000000 00000000"));
    EXPECT_EQ(array->HasSplitNodes(), 1);
    EXPECT_EQ(array->IsSplit(0, 0), 0);

    array->ClearSplitNodes();
    EXPECT_EQ(array->HasSplitNodes(), 0);
    // Clearing does not set the changed flag, and the array is unchanged since its reload. Without
    // this call Unload would write nothing and the old table would stay in the file.
    array->MarkChanged();
    ASSERT_EQ(array->Unload(), 1);
    bytes = Reload(array, path);
    // Without a table a single 0 takes the place of its size; no second dimension and no flags
    // follow.
    EXPECT_EQ(bytes.substr(bytes.size() - kEndMarker.size() - 4, 4), Hex("00000000"));
}

TEST_F(CoordinateArrayTest, CornersOutsideTheTableChangeNothing)
{
    StrovaTripletArray *array = TwoNodeArray();
    // Node 2 is one past the last node of the grid. The call still creates the table, but no node
    // in it becomes split.
    array->SetXYZCorner(2, 0, 0, 5, 5, 5);
    EXPECT_EQ(array->HasSplitNodes(), 1);
    EXPECT_EQ(array->IsSplit(2, 0), 0);
    EXPECT_EQ(array->IsSplit(-1, 0), 0);
    // A corner number outside 0 to 3 still splits the node.
    array->SetXYZCorner(1, 0, 9, 5, 5, 5);
    EXPECT_EQ(array->IsSplit(1, 0), 1);
    Position p{0, 0, 0};
    // The 5, 5, 5 given for corner 9 is stored nowhere; corner 0 has the node's own z of 4.
    array->XYZCornerAt(1, 0, 0, p.x, p.y, p.z);
    EXPECT_EQ(p.z, 4.0f);
    // For a node outside the table the outputs are left alone, so p still holds the 4 from the
    // call before.
    array->XYZCornerAt(3, 3, 0, p.x, p.y, p.z);
    EXPECT_EQ(p.z, 4.0f);
    // The flag is set because the array was built from values and never loaded, not because of the
    // corner calls.
    EXPECT_EQ(array->HasChanged(), 1);
}

// Before its values are loaded a node has no position: its corners start at
// the missing-value marker.
TEST_F(CoordinateArrayTest, NodeSplitWithoutValuesStartsAtTheMarker)
{
    StrovaTripletArray *array = NewTriplet(PlainGrid(2, 2), -7.0f);
    // Only corner 0 gets the given position. The other three keep the -7 with which the array was
    // made.
    array->SetXYZCorner(1, 1, 0, 1, 2, 3);
    Position p{0, 0, 0};
    array->XYZCornerAt(1, 1, 3, p.x, p.y, p.z);
    EXPECT_EQ(p.x, -7.0f);
    EXPECT_EQ(p.y, -7.0f);
    EXPECT_EQ(p.z, -7.0f);
    array->XYZCornerAt(1, 1, 0, p.x, p.y, p.z);
    EXPECT_EQ(p.y, 2.0f);
}

TEST(SplitPointTest, CornersAndTheirRecord)
{
    StrovaContext context;
    std::unique_ptr<StrovaSplitPoint> point(StrovaTestAccess::NewSplitPoint(1, 2, 3));
    // The point starts with all four corners at 1, 2, 3. Corner 3 is moved, while the call for
    // corner 4 has no effect, as the records below show.
    StrovaTestAccess::SetSplitPointCorner(*point, 3, 4, 5, 6);
    StrovaTestAccess::SetSplitPointCorner(*point, 4, 9, 9, 9);
    float x = 0, y = 0, z = 0;
    StrovaTestAccess::SplitPointCorner(*point, 3, x, y, z);
    EXPECT_EQ(z, 6.0f);
    StrovaTestAccess::SplitPointCorner(*point, 4, x, y, z);
    EXPECT_EQ(y, FLT_MIN);

    struct Case
    {
        short compress;
        std::string bytes;
    };
    // Both forms hold the same 12 floats, three for each corner in order. With compress they are
    // led by FD 0C, a literal block of 12; without it the record is the bare 48 bytes.
    const Case cases[] = {
        {1,
         Hex("FD 0C 3F800000 40000000 40400000 3F800000 40000000 40400000 3F800000 40000000 40400000 40800000 40A00000"
             "40C00000")},
        {0, Hex("3F800000 40000000 40400000 3F800000 40000000 40400000 3F800000 40000000 40400000 40800000 40A00000"
                "40C00000")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.compress);
        StrovaTestAccess::SetBinary(context, 1);
        StrovaTestAccess::SetReadVersion(context, 36);
        FILE *file = tmpfile();
        ASSERT_NE(file, nullptr);
        StrovaTestAccess::ArchiveSplitPoint(*point, context, file, c.compress);
        EXPECT_EQ(StreamBytes(file), c.bytes);
        // A stream must be repositioned between writing and reading. The reader gets the same
        // compress value as the writer, since the record itself does not say which form it has.
        rewind(file);
        std::unique_ptr<StrovaSplitPoint> read(StrovaTestAccess::ReadSplitPoint(context, file, c.compress));
        StrovaTestAccess::SplitPointCorner(*read, 3, x, y, z);
        EXPECT_EQ(x, 4.0f);
        EXPECT_EQ(z, 6.0f);
        StrovaTestAccess::SplitPointCorner(*read, 1, x, y, z);
        EXPECT_EQ(y, 2.0f);
        fclose(file);
    }
}

// ---------------------------------------------------------------------------
// Calculated coordinates and node positions

TEST_F(CoordinateArrayTest, WhichCoordinatesAreCalculated)
{
    struct Case
    {
        const char *name;
        int iAxis, jAxis; // coordinate-system axis, -1 for none
        float iStep, jStep;
        STROVABOOL x, y, z;
    };
    // A coordinate is calculated when some grid axis is related to its system axis and has a step
    // other than 0. Which grid axis it is does not matter, so swapping the two changes nothing.
    const Case cases[] = {
        {"map axes", 0, 1, 10, 5, 1, 1, 0},
        {"swapped axes", 1, 0, 10, 5, 1, 1, 0},
        {"step 0 calculates nothing", 0, 1, 0, 5, 0, 1, 0},
        {"regular but unrelated", -1, -1, 10, 5, 0, 0, 0},
        {"along z", 2, -1, 10, 5, 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StrovaGrid *grid = Keep(new StrovaGrid(&context, StrovaCoordinateSystem::LUF,
                                               c.iAxis >= 0 ? SystemAxis(c.iAxis) : nullptr, 0.0f, c.iStep, 0, 2,
                                               c.jAxis >= 0 ? SystemAxis(c.jAxis) : nullptr, 0.0f, c.jStep, 0, 2));
        StrovaTripletArray *array = NewTriplet(grid);
        EXPECT_EQ(array->IsCalculated(0), c.x);
        EXPECT_EQ(array->IsCalculated(1), c.y);
        EXPECT_EQ(array->IsCalculated(2), c.z);
        // 3 is past the last coordinate, z, and simply gives 0.
        EXPECT_EQ(array->IsCalculated(3), 0);
        // IsRegular looks at the step alone. The unrelated grid with step 10 is therefore regular,
        // although nothing on it is calculated.
        EXPECT_EQ(array->IsRegular(0), c.iStep != 0 ? 1 : 0);
    }
}

TEST_F(CoordinateArrayTest, CalculatedCoordinatesAreSkippedThenMadeOnRequest)
{
    std::string path = Save("field.bin", 1);
    StrovaTripletArray *array = Keep(new StrovaTripletArray(&context, MapGrid(3, 2), -999.0f, model));
    // X and Y blocks are skipped but present.
    std::vector<float> values = {-1, -1, -1, -1, -1, -1, -2, -2, -2, -2, -2, -2, 0, 1, 2, 3, 4, 5};
    // The caller must pass all 18 floats even though the first 12 are not stored, because Z is
    // taken from the third block. The missing value given here replaces the -999 from the
    // constructor.
    array->SetValue(-5.0f, values.data());
    EXPECT_EQ(array->MissingValue(), -5.0f);
    EXPECT_EQ(array->StrovaGetXValueLength(), 0);
    EXPECT_EQ(array->StrovaGetZValueLength(), 6);

    float x = 0, y = 0, z = 0;
    // x is 100 + 2 * 10 = 120 and y is 200 + 1 * 5 = 205. Z comes from index 1 * 3 + 2 = 5. Asking
    // for one position works x and y out on the spot and builds no array, so the X length stays 0.
    array->XYZAt(2, 1, x, y, z);
    EXPECT_EQ(x, 120.0f);
    EXPECT_EQ(y, 205.0f);
    EXPECT_EQ(z, 5.0f);
    EXPECT_EQ(array->StrovaGetXValueLength(), 0);

    // The setters keep refusing a calculated coordinate: a copy leaves the
    // caller's array alone, an array handed over is freed (the sanitizer
    // build catches a leak here).
    std::vector<float> refused = {9, 9, 9, 9, 9, 9};
    array->SetXValue(refused.data());
    array->AssignYValue(new float[6]{9, 9, 9, 9, 9, 9});
    EXPECT_EQ(array->StrovaGetYValueLength(), 0);
    EXPECT_EQ(refused, std::vector<float>(6, 9.0f));

    float *made = array->StrovaGetXValue();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(array->StrovaGetXValueLength(), 6);
    EXPECT_EQ(std::vector<float>(made, made + 6), (std::vector<float>{100, 110, 120, 100, 110, 120}));
    EXPECT_EQ(array->IsCalculated(0), 1);
    std::vector<float> buffer(8, 0.0f);
    // The 2 is an offset into the caller's buffer, not into X: the first three X values land in
    // buffer[2] to buffer[4] and the rest of the buffer is untouched.
    array->XValues(buffer.data(), 2, 3);
    EXPECT_EQ(buffer, (std::vector<float>{0, 0, 100, 110, 120, 0, 0, 0}));

    ASSERT_EQ(array->Unload(), 1);
    // Calling a getter changes what is saved. X was built above and is written with its 6 values,
    // while Y was never asked for and is written with count 0.
    EXPECT_EQ(ReadFileBytes(SideFile(path, array)),
              kHeader +
                  Hex("00000001"
                      "00000006 FD 06 42C80000 42DC0000 42F00000 42C80000 42DC0000 42F00000"
                      "00000000"
                      "00000006 FD 06 00000000 3F800000 40000000 40400000 40800000 40A00000"
                      "00000000") +
                  kEndMarker);

    // Read back, X is held; Y, never stored, is made from axis 1.
    ASSERT_EQ(array->Load(), 1);
    EXPECT_EQ(array->StrovaGetXValueLength(), 6);
    EXPECT_EQ(array->StrovaGetYValueLength(), 0);
    float *madeY = array->StrovaGetYValue();
    ASSERT_NE(madeY, nullptr);
    EXPECT_EQ(std::vector<float>(madeY, madeY + 6), (std::vector<float>{200, 200, 200, 205, 205, 205}));
}

// An array handed to a calculated coordinate is freed, unless it is the one the
// coordinate already built; a coordinate that is not calculated takes it.
TEST_F(CoordinateArrayTest, ArraysHandedToACalculatedCoordinateAreFreedUnlessHeld)
{
    StrovaTripletArray *array = NewTriplet(MapGrid(3, 2));
    using Assign = void (StrovaTripletArray::*)(float *);
    using Get = float *(StrovaTripletArray::*)();
    using Length = int (StrovaTripletArray::*)();
    // The member pointers let one loop run the same steps on X, Y and Z, which each have their own
    // methods.
    struct Case
    {
        const char *name;
        Assign assign;
        Get get;
        Length length;
        bool calculated;
    };
    const Case cases[] = {
        {"X", &StrovaTripletArray::AssignXValue, &StrovaTripletArray::StrovaGetXValue,
         &StrovaTripletArray::StrovaGetXValueLength, true},
        {"Y", &StrovaTripletArray::AssignYValue, &StrovaTripletArray::StrovaGetYValue,
         &StrovaTripletArray::StrovaGetYValueLength, true},
        {"Z", &StrovaTripletArray::AssignZValue, &StrovaTripletArray::StrovaGetZValue,
         &StrovaTripletArray::StrovaGetZValueLength, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // After the assign call, given may be read only in the Z round. In the X and Y rounds it
        // has already been freed.
        float *given = new float[6]{1, 2, 3, 4, 5, 6};
        (array->*c.assign)(given);
        if (!c.calculated) {
            EXPECT_EQ((array->*c.get)(), given);
            continue;
        }
        EXPECT_EQ((array->*c.length)(), 0);
        float *built = (array->*c.get)();
        ASSERT_NE(built, nullptr);
        // The contents are copied before the array is handed back to its own coordinate. If the
        // assign freed it, the pointer and values compared below would belong to released memory.
        std::vector<float> before(built, built + 6);
        (array->*c.assign)(built);
        EXPECT_EQ((array->*c.get)(), built);
        EXPECT_EQ(std::vector<float>(built, built + 6), before);
        (array->*c.assign)(nullptr);
        // Assigning null to a calculated coordinate leaves the array it built in place.
        EXPECT_EQ((array->*c.length)(), 6);
    }
}

TEST_F(CoordinateArrayTest, HeldValuesWinOverCalculatedOnes)
{
    StrovaTripletArray *array = TwoNodeArray();
    // On this grid node (1, 0) would be calculated as 110, 200. The array already holds X and Y,
    // so their values 1 and 2 are given instead.
    StrovaTestAccess::SetCoordinateGrid(*array, MapGrid(2, 1));
    float x = 0, y = 0, z = 0;
    array->XYZAt(1, 0, x, y, z);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(z, 4.0f);
}

TEST_F(CoordinateArrayTest, NodeIndexCountsFromTheLowBounds)
{
    // I 3, J 4, K 2 nodes, every low bound 1; axis 0 along x from 0.5 by 2.
    StrovaGrid *grid = Keep(new StrovaGrid(&context, StrovaCoordinateSystem::LUF, SystemAxis(0), 0.5f, 2.0f, 1, 3,
                                           nullptr, 0.0f, 0.0f, 1, 4, 1, 2));
    StrovaTripletArray *array = NewTriplet(grid);
    // One value for each of the 3 * 4 * 2 nodes, equal to its own index, so a Z that is read back
    // names the place it came from.
    std::vector<float> z(24);
    for (int n = 0; n < 24; n++)
        z[n] = static_cast<float>(n);
    array->SetZValue(z.data());
    EXPECT_EQ(array->StrovaGetZValueLength(), 24);

    float px = -1, py = -1, pz = -1;
    // With low bounds of 1 the index is (2 - 1) + (3 - 1) * 3 + (2 - 1) * 3 * 4 = 19. x counts
    // from the low bound too: 0.5 + (2 - 1) * 2 = 2.5.
    array->XYZAt(2, 3, 2, px, py, pz);
    EXPECT_EQ(pz, 19.0f);
    EXPECT_EQ(px, 2.5f);
    // Three axes test neither step nor relation: axis 1 of step 0 gives its origin.
    EXPECT_EQ(py, 0.0f);

    float *x = array->StrovaGetXValue();
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x[19], 2.5f);
    EXPECT_EQ(x[0], 0.5f);
    EXPECT_EQ(x[23], 4.5f);
}

TEST_F(CoordinateArrayTest, PositionsOnAOneAxisGrid)
{
    StrovaGrid *grid = Keep(new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 10.0f, 0.5f, 2, 3));
    StrovaTripletArray *array = NewTriplet(grid);
    std::vector<float> y = {7, 8, 9};
    array->SetYValue(y.data());
    float px = -1, py = -1, pz = -1;
    // The nodes are 2, 3 and 4. Node 3 is one step after the low bound, so x is 10 + 0.5 = 10.5
    // and y is the second value, 8.
    array->XYZAt(3, px, py, pz);
    // X is the axis's value at i when no X is held; Z, neither held nor calculated, stays as it was.
    EXPECT_EQ(px, 10.5f);
    EXPECT_EQ(py, 8.0f);
    EXPECT_EQ(pz, -1.0f);
}

TEST_F(CoordinateArrayTest, SettersCopyOrTakeTheCallersValues)
{
    StrovaTripletArray *array = NewTriplet(PlainGrid(2, 1));
    std::vector<float> z = {3, 4};
    array->SetZValue(z.data());
    // Changing the source after the call shows that SetZValue made its own copy.
    z[0] = 99;
    EXPECT_EQ(array->StrovaGetZValue()[0], 3.0f);
    float *owned = new float[2]{5, 6};
    // AssignXValue takes over the array itself. It must come from new[], and the caller must not
    // delete it afterwards.
    array->AssignXValue(owned);
    EXPECT_EQ(array->StrovaGetXValue(), owned);
    EXPECT_EQ(array->StrovaGetXValueLength(), 2);
    std::vector<float> buffer(2, -1.0f);
    // No Y is held or calculated here, so the buffer keeps its -1 values. A caller cannot tell
    // from the buffer alone that nothing was copied unless it was filled beforehand.
    array->YValues(buffer.data(), 0, 2);
    EXPECT_EQ(buffer, (std::vector<float>{-1, -1}));
}

TEST_F(CoordinateArrayTest, SettersLeaveTheChangedFlagToTheCaller)
{
    std::string path = Save("field.bin", 1);
    StrovaTripletArray *array = TwoNodeArray();
    ASSERT_EQ(array->Unload(), 1);
    // The load is what clears the changed flag. A freshly built array has it set, and the check
    // below would prove nothing.
    ASSERT_EQ(array->Load(), 1);
    std::vector<float> values = {7, 7, 8, 8, 9, 9};
    array->SetValue(-1.0f, values.data());
    array->SetXValue(values.data());
    array->AssignZValue(new float[2]{5, 5});
    array->SetXYZCorner(0, 0, 1, 1, 1, 1);
    array->ClearSplitNode(0, 0);
    // Whoever edits values has to call MarkChanged. Otherwise the next Unload throws the edits
    // away and still returns 1.
    EXPECT_EQ(array->HasChanged(), 0);
    // Unchanged: dropped, and the file keeps the old values.
    ASSERT_EQ(array->Unload(), 1);
    ASSERT_EQ(array->Load(), 1);
    EXPECT_EQ(array->StrovaGetZValue()[1], 4.0f);
    EXPECT_EQ(array->HasSplitNodes(), 0);
}

// ---------------------------------------------------------------------------
// Measured depths

TEST_F(CoordinateArrayTest, MeasuredDepthsFollowTheModelFileVersion)
{
    // X is a run of three 5.0, Y a run of three 6.0, and Z the literals 10, 20, 30. The last 0
    // says that there is no split table; measured depths, where stored, come after it.
    const std::string common = kHeader + Hex("00000001"
                                             "00000003 03 40A00000"
                                             "00000003 03 40C00000"
                                             "00000003 FD 03 41200000 41A00000 41F00000"
                                             "00000000");
    struct Case
    {
        int modelVersion;
        int contextVersion; // what the context last wrote: ignored outside a save
        std::string bytes;
        float md;
    };
    // Depths are stored from model version 30 on. The context versions are chosen to disagree: 36
    // beside model 29, 29 beside model 30 and 9 beside model 36, so a writer that went by the
    // context would fail in each round.
    const Case cases[] = {
        {29, 36, common + kEndMarker, FLT_MAX},
        {30, 29, common + Hex("00000003 FD 03 00000000 41200000 41A00000") + kEndMarker, 10.0f},
        {36, 9, common + Hex("00000003 FD 03 00000000 41200000 41A00000") + kEndMarker, 10.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.modelVersion);
        std::string path = Save(("well" + std::to_string(c.modelVersion) + ".bin").c_str(), 1, c.modelVersion);
        // Four blocks of three values: X, Y, Z and measured depth.
        std::vector<float> values = {5, 5, 5, 6, 6, 6, 10, 20, 30, 0, 10, 20};
        StrovaQuadrupletArray *array = Keep(new StrovaQuadrupletArray(LineGrid(3), -999.0f, values.data(), model));
        EXPECT_EQ(array->IsOfType(S_StrovaQuadrupletArray), 1);
        EXPECT_EQ(array->IsOfType(S_StrovaTripletArray), 1);
        EXPECT_EQ(array->IsOfType(S_StrovaObject), 1);
        EXPECT_EQ(array->IsOfType(S_StrovaArray), 0);
        EXPECT_EQ(array->MDValueLength(), 3);
        StrovaTestAccess::SetFileVersion(context, c.contextVersion);
        ASSERT_EQ(array->Unload(), 1);
        EXPECT_EQ(array->MDValue(), nullptr);
        EXPECT_EQ(ReadFileBytes(SideFile(path, array)), c.bytes);

        // The read version is 36 in each round, yet the version 29 file gives no depths back, so
        // this setting does not decide it either.
        StrovaTestAccess::SetReadVersion(context, 36);
        ASSERT_EQ(array->Load(), 1);
        float x = 0, y = 0, z = 0, md = 0;
        array->XYZMDAt(1, x, y, z, md);
        EXPECT_EQ(z, 20.0f);
        EXPECT_EQ(md, c.md);
        // Where no depths are held, MDValues leaves the buffer as it was and XYZMDAt reports
        // FLT_MAX.
        std::vector<float> depths(3, -1.0f);
        array->MDValues(depths.data(), 0, 3);
        if (c.md == FLT_MAX)
            EXPECT_EQ(depths, (std::vector<float>{-1, -1, -1}));
        else
            EXPECT_EQ(depths, (std::vector<float>{0, 10, 20}));
    }
}

TEST_F(CoordinateArrayTest, EmptyQuadrupletArrayHasNoDepths)
{
    std::string path = Save("well.bin", 1);
    StrovaQuadrupletArray *array = Keep(new StrovaQuadrupletArray(&context, LineGrid(2), -1.0f, model));
    EXPECT_EQ(array->MDValue(), nullptr);
    float x = 0, y = 0, z = 0, md = 0;
    array->XYZMDAt(0, x, y, z, md);
    // FLT_MAX stands for a depth that is not there. Callers must test for it before they calculate
    // with the result.
    EXPECT_EQ(md, FLT_MAX);
    std::vector<float> depths = {4, 8};
    array->SetMDValue(depths.data());
    array->XYZMDAt(1, x, y, z, md);
    EXPECT_EQ(md, 8.0f);
    StrovaTestAccess::DropCoordinates(*array);
    EXPECT_EQ(array->MDValueLength(), 0);
    EXPECT_EQ(array->IsLoaded(), 0);
    array->MarkChanged();
    // Marking the array as changed does not help once its values are dropped: with nothing loaded
    // there is nothing to write, and Unload returns 0.
    EXPECT_EQ(array->Unload(), 0);
}

// ---------------------------------------------------------------------------
// The record in the model file

TEST_F(CoordinateArrayTest, RecordHoldsMarkerAndIdentifier)
{
    StrovaTripletArray *array = TwoNodeArray();
    int id = array->Identifier();
    struct Case
    {
        STROVABOOL binary;
        std::string bytes;
    };
    // C479C000 is the missing value -999 as a float. The identifier follows in four bytes, highest
    // first; the replace puts it into the last of them, which works only for a small identifier,
    // hence the check below.
    const Case cases[] = {
        {1, Hex("C479C000") + Hex("00000000").replace(3, 1, 1, static_cast<char>(id))},
        {0, "; Triplet Array\n-999\n" + std::to_string(id) + "\n"},
    };
    ASSERT_LT(id, 128);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.binary);
        StrovaTestAccess::SetBinary(context, c.binary);
        StrovaTestAccess::SetFileVersion(context, 36);
        FILE *file = tmpfile();
        ASSERT_NE(file, nullptr);
        StrovaTestAccess::ArchiveObject(*array, file);
        EXPECT_EQ(StreamBytes(file), c.bytes);

        rewind(file);
        StrovaTestAccess::SetReadVersion(context, 36);
        // The counter is set back so that the effect of reading shows. Taking in the stored
        // identifier must move it to id + 1, or the next new object could get the same identifier.
        StrovaTestAccess::IdCounter(context) = 1;
        std::unique_ptr<StrovaTripletArray> read(StrovaTestAccess::ReadRecord<StrovaTripletArray>(context, file));
        EXPECT_EQ(read->Identifier(), id);
        EXPECT_EQ(StrovaTestAccess::IdCounter(context), id + 1);
        EXPECT_EQ(read->MissingValue(), -999.0f);
        EXPECT_EQ(read->IsLoaded(), 0);
        EXPECT_EQ(read->HasChanged(), 0);
        // The record carries neither grid nor model. Both stay null until the array is relinked.
        EXPECT_EQ(read->Grid(), nullptr);
        EXPECT_EQ(read->ParentModel(), nullptr);
        fclose(file);
    }
}

// An unchanged array in memory is rewritten with the model only when side
// data are not loaded on demand.
TEST_F(CoordinateArrayTest, RecordWritesAnUnchangedArrayOnlyWithoutDelayedLoading)
{
    struct Case
    {
        STROVABOOL delayed;
        bool written;
    };
    const Case cases[] = {{1, false}, {0, true}};
    std::string path = Save("field.bin", 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.delayed);
        StrovaTripletArray *array = TwoNodeArray();
        std::string side = SideFile(path, array);
        ASSERT_EQ(array->Unload(), 1);
        ASSERT_EQ(array->Load(), 1);
        // After Unload and Load the array is in memory and unchanged. With its file removed,
        // whether the file is there after archiving tells if it was written.
        std::remove(side.c_str());
        context.SetLoadOnDemand2(c.delayed);
        StrovaTestAccess::SetBinary(context, 1);
        StrovaTestAccess::SetFileVersion(context, 36);
        FILE *file = tmpfile();
        ASSERT_NE(file, nullptr);
        StrovaTestAccess::ArchiveObject(*array, file);
        fclose(file);
        EXPECT_EQ(FileExists(side), c.written);
        // Archiving keeps the values in memory in both settings, unlike Unload.
        EXPECT_EQ(array->IsLoaded(), 1);
        // Changed values are written whatever the setting.
        array->MarkChanged();
        context.SetLoadOnDemand2(1);
        file = tmpfile();
        ASSERT_NE(file, nullptr);
        StrovaTestAccess::ArchiveObject(*array, file);
        fclose(file);
        EXPECT_TRUE(FileExists(side));
    }
}

TEST_F(CoordinateArrayTest, VersionNineHoldsTheCoordinatesInline)
{
    std::string path = Save("field.bin", 1);
    StrovaTripletArray *array = TwoNodeArray();
    StrovaTestAccess::SetBinary(context, 1);
    StrovaTestAccess::SetFileVersion(context, 9);
    FILE *file = tmpfile();
    ASSERT_NE(file, nullptr);
    StrovaTestAccess::ArchiveObject(*array, file);
    // At version 9 the record has no identifier and no side file. After the missing value come the
    // three coordinates, each as a count and plain floats without run-length coding.
    EXPECT_EQ(StreamBytes(file), Hex("C479C000"
                                     "00000002 3F800000 3F800000"
                                     "00000002 40000000 40000000"
                                     "00000002 40400000 40800000"));
    EXPECT_FALSE(FileExists(SideFile(path, array)));

    rewind(file);
    StrovaTestAccess::SetReadVersion(context, 9);
    // As the record holds no identifier, reading must draw the next one from the counter. Its
    // value is noted first for the comparison.
    int drawn = StrovaTestAccess::IdCounter(context);
    std::unique_ptr<StrovaTripletArray> read(StrovaTestAccess::ReadRecord<StrovaTripletArray>(context, file));
    EXPECT_EQ(read->Identifier(), drawn);
    // The values came with the record, so the array is loaded at once, without a grid or a model.
    EXPECT_EQ(read->IsLoaded(), 1);
    EXPECT_EQ(read->HasChanged(), 0);
    ASSERT_EQ(read->StrovaGetZValueLength(), 2);
    EXPECT_EQ(read->StrovaGetZValue()[1], 4.0f);
    fclose(file);
}

TEST_F(CoordinateArrayTest, InlineCountLargerThanTheRecordFailsTheRead)
{
    StrovaTestAccess::SetBinary(context, 1);
    StrovaTestAccess::SetReadVersion(context, 13);
    FILE *file = tmpfile();
    ASSERT_NE(file, nullptr);
    // The count 7FFFFFFF is 2147483647, but only one float follows. The read has to fail and keep
    // no array and no length.
    std::string bytes = Hex("C479C000 7FFFFFFF 3F800000");
    fwrite(bytes.data(), 1, bytes.size(), file);
    rewind(file);
    // The mark is cleared first, so that the failure checked below can only come from this read.
    myfresetfailure(&context);
    std::unique_ptr<StrovaTripletArray> read(StrovaTestAccess::ReadRecord<StrovaTripletArray>(context, file));
    EXPECT_EQ(myfreadfailed(&context), 1);
    EXPECT_EQ(read->StrovaGetXValue(), nullptr);
    EXPECT_EQ(read->StrovaGetXValueLength(), 0);
    myfresetfailure(&context);
    fclose(file);
}

// Saved to a new path, an array that is not loaded is read from the old
// files and written beside the new model file, in the new model's form.
TEST_F(CoordinateArrayTest, SaveToANewPathCarriesTheFileOver)
{
    std::string oldPath = Save("old.txt", 0);
    StrovaTripletArray *array = TwoNodeArray();
    // This writes the old side file in text form with counter 1 and leaves the array unloaded.
    ASSERT_EQ(array->Unload(), 1);
    std::string newPath = Save("new.bin", 1);
    StrovaTestAccess::SetImmediateActions(*model, 1);

    StrovaTestAccess::SetBinary(context, 1);
    StrovaTestAccess::SetFileVersion(context, 36);
    FILE *file = tmpfile();
    ASSERT_NE(file, nullptr);
    StrovaTestAccess::ArchiveObject(*array, file);
    // A number is written after the record to test the context. The old side file is text, and if
    // reading it had left the context in text form, this 7 would not appear as four binary bytes.
    myfprintf(&context, file, 7);
    EXPECT_EQ(StreamBytes(file).substr(8), Hex("00000007"));
    fclose(file);
    // The values were loaded only to be carried over, so the array is unloaded again afterwards.
    EXPECT_EQ(array->IsLoaded(), 0);
    // The counter goes on from the old file: 1 was read and 2 is written.
    EXPECT_EQ(ReadFileBytes(SideFile(newPath, array)),
              kHeader +
                  Hex("00000002 00000002 02 3F800000 00000002 02 40000000 00000002 FD 02 40400000 40800000 00000000") +
                  kEndMarker);

    // At version 9 the values come from the old file into the record itself.
    StrovaTestAccess::SetFileVersion(context, 9);
    file = tmpfile();
    ASSERT_NE(file, nullptr);
    StrovaTestAccess::ArchiveObject(*array, file);
    // The first four bytes are the missing value. The next twelve are the X block: count 2 and two
    // floats of 1.0.
    EXPECT_EQ(StreamBytes(file).substr(4, 12), Hex("00000002 3F800000 3F800000"));
    // and stay in memory: no data file of that layout would give them back.
    EXPECT_EQ(array->IsLoaded(), 1);
    fclose(file);
}

TEST_F(CoordinateArrayTest, RelinkLoadsAtOnceOnlyWithItsGrid)
{
    Save("old.bin", 1);
    StrovaTripletArray *array = TwoNodeArray();
    StrovaGrid *grid = array->Grid();
    ASSERT_EQ(array->Unload(), 1);
    // Archived as a save to another path does, relinked as an opening with
    // delayed loading off does.
    std::string newPath = Save("new.bin", 1);
    StrovaTestAccess::SetImmediateActions(*model, 1);
    StrovaTestAccess::SetFileVersion(context, 36);
    FILE *file = tmpfile();
    ASSERT_NE(file, nullptr);
    StrovaTestAccess::ArchiveObject(*array, file);
    rewind(file);
    StrovaTestAccess::SetReadVersion(context, 36);
    std::unique_ptr<StrovaTripletArray> read(StrovaTestAccess::ReadRecord<StrovaTripletArray>(context, file));
    fclose(file);

    // Relinking gives the array its model but no grid. Without the node count the side file cannot
    // be checked, so nothing is loaded yet.
    StrovaTestAccess::Relink(read.get(), model);
    EXPECT_EQ(read->ParentModel(), model);
    EXPECT_EQ(read->IsLoaded(), 0);
    // The grid is the last thing that was lacking, so setting it loads the values. The array read
    // from the record has the identifier of the first one and therefore finds the same side file.
    StrovaTestAccess::SetCoordinateGrid(*read, grid);
    ASSERT_EQ(read->IsLoaded(), 1);
    EXPECT_EQ(read->HasChanged(), 0);
    EXPECT_EQ(read->StrovaGetZValue()[1], 4.0f);
}

TEST_F(CoordinateArrayTest, TypeCodes)
{
    StrovaTripletArray *array = TwoNodeArray();
    EXPECT_EQ(array->IsA(), S_StrovaTripletArray);
    // The numbers themselves are pinned here, so an enumerator inserted or moved in the list of
    // types that shifts them makes this test fail.
    EXPECT_EQ(static_cast<int>(S_StrovaTripletArray), 17);
    EXPECT_EQ(static_cast<int>(S_StrovaQuadrupletArray), 78);
    EXPECT_EQ(array->IsOfType(S_StrovaTripletArray), 1);
    // IsOfType accepts a class and its bases, not derived ones: a quadruplet array counts as a
    // triplet array, but not the other way round.
    EXPECT_EQ(array->IsOfType(S_StrovaQuadrupletArray), 0);
    EXPECT_EQ(array->IsOfType(S_StrovaObject), 1);
    StrovaQuadrupletArray *well = Keep(new StrovaQuadrupletArray(&context, LineGrid(2), 0.0f, model));
    EXPECT_EQ(well->IsA(), S_StrovaQuadrupletArray);
}

} // namespace
