// Wellbores, their samplings and their logs: the sampling and log records
// byte for byte in both forms and at old versions, reading them back (kinds,
// identifiers, refused counts, cut records), the drops and the side files
// they schedule, the truncation test, cells let go with their wellbore, and
// whole models saved and opened again.

#include "big_endian.hpp"
#include "structure_fixture.hpp"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaArray.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayInt.h"
#include "StrovaArrayShort.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaIdTree.h"
#include "StrovaQuadrupletArray.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreCell.h"
#include "StrovaWellboreProperty.h"
#include "StrovaWellboreSampling.h"
#include "cBagStrovaWellboreCell.h"
#include "cSetString.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every byte becomes two uppercase digits, high half first, so a failed record comparison prints
// legibly. The loop variable is unsigned because a byte such as 0xFD held in a signed char would
// shift to a negative index into digits.
std::string Hex(const std::string &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Three trajectory nodes: x, y, z of each, then the measured depths.
float *Trajectory()
{
    // The values run column by column: three x, three y, three z, then three depths. Node 2 is
    // therefore (12, 22, -300) at depth 320, which is what Check looks for after a round trip. The
    // caller must release the array with delete[].
    return new float[12]{10, 11, 12, 20, 21, 22, -100, -200, -300, 0, 150, 320};
}

// Wellbores, samplings and logs hook themselves into their parent when constructed, so tests may
// ignore the pointer that new returns and still find the object through the model, wellbore or
// sampling.
class WellboreTest : public StructureTest
{
protected:
    StrovaWellbore *NewWell(const char *name = "W1")
    {
        float *values = Trajectory();
        StrovaWellbore *well =
            new StrovaWellbore(StrovaCoordinateSystem::LUF, model, Text(name), -999.0f, values, 0, 3);
        // The array is gone as soon as the constructor returns, so nothing may lean on it
        // afterwards; later checks of MDValue read the wellbore's own storage. Depths and
        // FloatLog, by contrast, pass arrays that the fixture does not delete.
        delete[] values;
        return well;
    }

    StrovaWellboreSampling *Depths(StrovaWellbore *well)
    {
        return new StrovaWellboreSampling(well, 3, new float[3]{1000, 1010, 1020});
    }

    // No length is passed with the values, so they must match the sampling node for node. Use this
    // only on samplings of three samples, such as those from Depths.
    StrovaWellboreProperty *FloatLog(StrovaWellboreSampling *sampling)
    {
        return new StrovaWellboreProperty(sampling, Text("gr"), Text("gamma"), Text("api"), -999.0f,
                                          new float[3]{30, 45.5f, 60});
    }

    // What write puts into a file in that form and version.
    template <class Write>
    std::string Written(short binary, int version, Write write)
    {
        // The form and version have to be set before write runs, because most callbacks pass only
        // the object and the file to the archive call; the object finds both through the context.
        UseRecordForm(context, binary, version);
        return BytesWrittenBy(write);
    }

    // Tests put this in front of the bytes they expect, so they pin down what follows the grid and
    // leave the grid's own layout unchecked here.
    std::string GridRecord(StrovaGrid *grid, short binary, int version)
    {
        return Written(binary, version, [&](FILE *file) { StrovaTestAccess::ArchiveRecord(*grid, context, file); });
    }

    // A record read back from bytes in that form and version; the read
    // failure flag tells how it went.
    template <class T>
    std::unique_ptr<T> ReadBack(const std::string &bytes, short binary, int version)
    {
        // Reading goes through a context of its own, so identifiers drawn or raised here leave the
        // writing side's counter alone. A failure does not stick either: after many refused reads,
        // a whole record must again read with the flag clear.
        UseRecordForm(reading, binary, version);
        std::unique_ptr<T> read;
        ReadFromBytes(bytes, [&](FILE *file) { read.reset(StrovaTestAccess::ReadRecord<T>(reading, file)); });
        return read;
    }

    std::string SideFile(const std::string &name, StrovaObject *owner) const
    {
        // The owner is the object whose values lie in the file, a log's array or a wellbore's
        // trajectory, not the log or wellbore itself. An array numbered 71 in a model saved as
        // m.bin has its values in m.bin.71.
        return Path(name) + "." + std::to_string(owner->Identifier());
    }

    // Names are compared whole, path included, so pass a name made by SideFile. Being listed means
    // only that the file is due for removal; the next ArchiveModel carries it out.
    bool Scheduled(const std::string &file)
    {
        cSetString *deleted = StrovaTestAccess::FilesDeleted(*model);
        for (int i = 0; i < deleted->Count(); i++) {
            if (file == deleted->NthObject(i)->String())
                return true;
        }
        return false;
    }
};

// ---------------------------------------------------------------------------
// Samplings

// A regular sampling takes its depths from its axis and stores none.
TEST_F(WellboreTest, RegularSamplingStoresNoDepths)
{
    StrovaWellbore *well = NewWell();
    // Depth i is 1000 + 0.5 * i over 11 samples, so sample 4 lies at 1002. Index 20 is well past
    // the last sample, 10, yet the same formula gives 1010.
    StrovaWellboreSampling *sampling = new StrovaWellboreSampling(well, 11, 1000.0f, 0.5f);
    EXPECT_EQ(well->NthStrovaWellboreSampling(0), sampling);
    EXPECT_EQ(sampling->ParentWellbore(), well);
    EXPECT_EQ(sampling->Count(), 11);
    EXPECT_FLOAT_EQ(sampling->MeasuredDepthAt(4), 1002.0f);
    EXPECT_FLOAT_EQ(sampling->MeasuredDepthAt(0), 1000.0f);
    // The axis answers past its nodes too.
    EXPECT_FLOAT_EQ(sampling->MeasuredDepthAt(20), 1010.0f);
    StrovaGridAxis *axis = sampling->SampleGrid()->Axis(0);
    ASSERT_NE(axis, nullptr);
    // The sampling's grid has an orientation of its own: it shows as LUB although the wellbore was
    // built with LUF.
    EXPECT_EQ(sampling->SampleGrid()->DisplayOrientation(), StrovaCoordinateSystem::LUB);
    EXPECT_EQ(axis->LowBound(), 0);
    EXPECT_FLOAT_EQ(axis->Step(), 0.5f);
    EXPECT_EQ(sampling->IsA(), S_StrovaWellboreSampling);
    // IsOfType follows the class's ancestry, not ownership, so the type of the wellbore holding
    // the sampling gives 0.
    EXPECT_EQ(sampling->IsOfType(S_StrovaWellboreSampling), 1);
    EXPECT_EQ(sampling->IsOfType(S_StrovaObject), 1);
    EXPECT_EQ(sampling->IsOfType(S_StrovaWellbore), 0);

    for (short binary : {short(1), short(0)}) {
        for (int version : {36, 19, 9}) {
            SCOPED_TRACE(std::to_string(version) + (binary ? " binary" : " text"));
            std::string grid = GridRecord(sampling->SampleGrid(), binary, version);
            std::string record =
                Written(binary, version, [&](FILE *file) { StrovaTestAccess::ArchiveObject(*sampling, file); });
            // The first 0 is the depth count and the second the number of logs. With no depths
            // there is nothing to run-length code, so the tail is the same at versions 36, 19 and
            // 9.
            std::string tail = binary ? Ints({0, 0}) : Lines({"0", "0"});
            EXPECT_EQ(Hex(record), Hex(grid + tail));

            std::unique_ptr<StrovaWellboreSampling> read = ReadBack<StrovaWellboreSampling>(record, binary, version);
            EXPECT_FALSE(myfreadfailed(&reading));
            // The missing list is what sends MeasuredDepthAt to the axis, so the 1002 below shows
            // that start and step came back with the grid record.
            EXPECT_EQ(StrovaTestAccess::SamplingDepths(*read), nullptr);
            EXPECT_EQ(read->Count(), 11);
            EXPECT_FLOAT_EQ(read->MeasuredDepthAt(4), 1002.0f);
            EXPECT_EQ(read->IsA(), S_StrovaWellboreSampling);
        }
    }
}

// Depths follow the grid record as a count and one float array, run-length
// coded after version 15.
TEST_F(WellboreTest, DepthListIsStoredAfterTheGrid)
{
    StrovaWellbore *well = NewWell();
    StrovaWellboreSampling *sampling = Depths(well);
    EXPECT_EQ(sampling->Count(), 3);
    EXPECT_FLOAT_EQ(sampling->MeasuredDepthAt(1), 1010.0f);
    // A depth list answers only for its samples.
    EXPECT_FLOAT_EQ(sampling->MeasuredDepthAt(3), 0.0f);
    // An index on either side of the list gives 0 rather than a continued depth, unlike a regular
    // sampling, whose axis carries on past its ends.
    EXPECT_FLOAT_EQ(sampling->MeasuredDepthAt(-1), 0.0f);

    struct Case
    {
        int version;
        short binary;
        std::string tail;
    };
    // The closing Int32(0) is the number of logs and not part of the depths. The coded form
    // differs from the plain one only by the two bytes between the count and the first value,
    // which the text form writes as the numbers 253 and 3.
    const std::string coded = Int32(3) + "\xFD\x03" + Float32(1000) + Float32(1010) + Float32(1020) + Int32(0);
    const std::string plain = Int32(3) + Float32(1000) + Float32(1010) + Float32(1020) + Int32(0);
    // Versions 36 and 19 lie after the change to coded arrays and 9 before it, so both layouts are
    // checked in binary and in text.
    const Case cases[] = {
        {36, 1, coded},
        {19, 1, coded},
        {9, 1, plain},
        {36, 0, Lines({"3", "253", "3", "1000", "1010", "1020", "0"})},
        {19, 0, Lines({"3", "253", "3", "1000", "1010", "1020", "0"})},
        {9, 0, Lines({"3", "1000", "1010", "1020", "0"})},
    };
    // This holds the byte helpers themselves to literal digits, since the cases below build their
    // expectations from them. The 18 bytes are 4 for the count, 2 for the coding and 3 * 4 for the
    // depths; 1000 as a big-endian float is 447A0000.
    EXPECT_EQ(Hex(coded.substr(0, 18)), "00000003FD03447A0000447C8000447F0000");
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        std::string grid = GridRecord(sampling->SampleGrid(), c.binary, c.version);
        std::string record =
            Written(c.binary, c.version, [&](FILE *file) { StrovaTestAccess::ArchiveObject(*sampling, file); });
        EXPECT_EQ(Hex(record), Hex(grid + c.tail));

        std::unique_ptr<StrovaWellboreSampling> read = ReadBack<StrovaWellboreSampling>(record, c.binary, c.version);
        EXPECT_FALSE(myfreadfailed(&reading));
        ASSERT_NE(StrovaTestAccess::SamplingDepths(*read), nullptr);
        EXPECT_EQ(read->Count(), 3);
        EXPECT_FLOAT_EQ(read->MeasuredDepthAt(0), 1000.0f);
        EXPECT_FLOAT_EQ(read->MeasuredDepthAt(2), 1020.0f);
    }
}

// A depth count other than 0 and the node count, or one the file cannot
// hold, fails the read; so does a record cut short anywhere.
TEST_F(WellboreTest, SamplingReaderRefusesBadCountsAndCutRecords)
{
    StrovaWellbore *well = NewWell();
    StrovaWellboreSampling *sampling = Depths(well);
    // With one log in the sampling, the cuts below also fall inside a log's record, and the uncut
    // read has a log to count.
    FloatLog(sampling);
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        std::string grid = GridRecord(sampling->SampleGrid(), binary, 36);
        auto count = [&](int n) { return binary ? Int32(n) : N(n) + "\n"; };
        // Three values always follow, whatever count is claimed, so the count alone is wrong in
        // the records below.
        std::string values = binary ? std::string("\xFD\x03", 2) + Float32(1) + Float32(2) + Float32(3)
                                    : Lines({"253", "3", "1", "2", "3"});
        // 2 and 4 miss the grid's three nodes from either side, and -1 is neither 0 nor 3.
        // 0x7FFFFFFF would call for about 8 GB of floats, so the count has to be refused before it
        // is used as a size.
        for (int stored : {2, 4, -1, 0x7FFFFFFF}) {
            SCOPED_TRACE(stored);
            std::unique_ptr<StrovaWellboreSampling> read =
                ReadBack<StrovaWellboreSampling>(grid + count(stored) + values + count(0), binary, 36);
            EXPECT_TRUE(myfreadfailed(&reading));
            // A refused sampling still comes back as an object, which is why it can be asked here,
            // but it must hold no logs. Callers tell success by the failure flag, not by a null
            // pointer.
            EXPECT_EQ(read->WellborePropertyCount(), 0);
        }
        std::string whole = Written(binary, 36, [&](FILE *file) { StrovaTestAccess::ArchiveObject(*sampling, file); });
        // The last round drops a single byte. In text that is just the final line end, and even
        // then the read must fail.
        for (size_t cut = 0; cut < whole.size(); cut++) {
            std::unique_ptr<StrovaWellboreSampling> read =
                ReadBack<StrovaWellboreSampling>(whole.substr(0, cut), binary, 36);
            EXPECT_TRUE(myfreadfailed(&reading)) << "cut at " << cut;
        }
        // The uncut record reads without failure, so the failures above come from the cuts and not
        // from the record itself.
        std::unique_ptr<StrovaWellboreSampling> read = ReadBack<StrovaWellboreSampling>(whole, binary, 36);
        EXPECT_FALSE(myfreadfailed(&reading));
        EXPECT_EQ(read->WellborePropertyCount(), 1);
    }
}

// Ownership is tested against the wellbore that is asked: a sampling of another wellbore, or null,
// returns 0 and stays where it was, while one of its own returns 1 and leaves the list.
TEST_F(WellboreTest, DroppingASamplingOfAnotherWellboreChangesNothing)
{
    StrovaWellbore *first = NewWell("W1");
    StrovaWellbore *second = NewWell("W2");
    StrovaWellboreSampling *own = Depths(first);
    StrovaWellboreSampling *foreign = Depths(second);
    EXPECT_EQ(first->DropStrovaWellboreSampling(foreign), 0);
    EXPECT_EQ(first->DropStrovaWellboreSampling(nullptr), 0);
    EXPECT_EQ(second->WellboreSamplingCount(), 1);
    EXPECT_EQ(second->NthStrovaWellboreSampling(0), foreign);
    EXPECT_EQ(first->DropStrovaWellboreSampling(own), 1);
    EXPECT_EQ(first->WellboreSamplingCount(), 0);
    // An index outside the list gives null, both for 0 in an emptied list and for a negative one.
    EXPECT_EQ(first->NthStrovaWellboreSampling(0), nullptr);
    EXPECT_EQ(first->NthStrovaWellboreSampling(-1), nullptr);
}

// ---------------------------------------------------------------------------
// Logs

// The log's record: comment, identifier from 20 on, the array's kind, then
// the array's own record.
TEST_F(WellboreTest, LogRecordAtEachVersion)
{
    // The model is saved first so that it has a file when the log is built and written. The
    // records expected below name the array by its identifier and hold none of its three values.
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1));
    StrovaWellbore *well = NewWell();
    StrovaWellboreSampling *sampling = Depths(well);
    // The counter is set after the wellbore and sampling have drawn theirs, so the next two
    // numbers are known: the log takes 70 and its array 71.
    StrovaTestAccess::IdCounter(context) = 70;
    StrovaWellboreProperty *log = FloatLog(sampling);
    ASSERT_EQ(log->Identifier(), 70);
    ASSERT_EQ(log->Data()->Identifier(), 71);
    EXPECT_EQ(log->IsA(), S_StrovaWellboreProperty);
    EXPECT_EQ(log->ParentWellboreSampling(), sampling);
    EXPECT_EQ(log->ParentWellbore(), well);
    EXPECT_EQ(log->Data()->Grid(), sampling->SampleGrid());
    EXPECT_EQ(log->Data()->CellCentered(), 0);
    EXPECT_EQ(sampling->NthStrovaWellboreProperty(0), log);

    const std::string arrayText = Lines({"gr", "gamma", "api", "0", "71", "-999"});
    // The binary form has the same fields in the same order as the text, with 16 bits for the 0,
    // 32 bits for the array's identifier and a float for the null value.
    const std::string arrayBinary =
        StringValue("gr") + StringValue("gamma") + StringValue("api") + BE16(0) + Int32(71) + Float32(-999);
    struct Case
    {
        int version;
        short binary;
        std::string record;
    };
    // Going from 20 to 19 removes just the log's own 70; the kind 43 and the array's 71 stay. The
    // comment line belongs to the text form alone.
    const Case cases[] = {
        {36, 0, "; Wellbore Property\n70\n43\n" + arrayText}, {20, 0, "; Wellbore Property\n70\n43\n" + arrayText},
        {19, 0, "; Wellbore Property\n43\n" + arrayText},     {36, 1, Int32(70) + Int32(43) + arrayBinary},
        {20, 1, Int32(70) + Int32(43) + arrayBinary},         {19, 1, Int32(43) + arrayBinary},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        std::string record =
            Written(c.binary, c.version, [&](FILE *file) { StrovaTestAccess::ArchiveObject(*log, file); });
        EXPECT_EQ(Hex(record), Hex(c.record));
    }
}

// The stored kind picks the array: byte, short and int by their codes, floats
// for any other; from 20 on the identifier is the stored one, before a new one.
TEST_F(WellboreTest, LogReaderTakesTheArrayOfTheStoredKind)
{
    const std::string floatArray =
        StringValue("gr") + StringValue("gamma") + StringValue("api") + BE16(0) + Int32(71) + Float32(-999);
    // The byte, short and int arrays share this beginning. Each case then adds its 7 in the width
    // of its kind, one, two or four bytes, and the byte and short cases a further 32-bit 0.
    const std::string lookupArray = StringValue("gr") + StringValue("gamma") + StringValue("api") + BE16(0) + Int32(71);
    struct Case
    {
        int version;
        std::string record;
        int identifier;
        _StrovaObjectType array;
    };
    // Code 99 names no array and must fall back to floats. An identifier of 0 in a case means that
    // the record stores none, as at version 19.
    const Case cases[] = {
        {36, Int32(55) + Int32(40) + lookupArray + "\x07" + Int32(0), 55, S_StrovaArrayByte},
        {36, Int32(55) + Int32(41) + lookupArray + BE16(7) + Int32(0), 55, S_StrovaArrayShort},
        {36, Int32(55) + Int32(75) + lookupArray + Int32(7), 55, S_StrovaArrayInt},
        {36, Int32(55) + Int32(43) + floatArray, 55, S_StrovaArrayFloat},
        {36, Int32(55) + Int32(99) + floatArray, 55, S_StrovaArrayFloat},
        {20, Int32(55) + Int32(43) + floatArray, 55, S_StrovaArrayFloat},
        {19, Int32(41) + lookupArray + BE16(7) + Int32(0), 0, S_StrovaArrayShort},
        {19, Int32(43) + floatArray, 0, S_StrovaArrayFloat},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " kind " + std::to_string(c.array));
        // Reset for every case, because reading moves the counter. Starting at 10, below the
        // stored 55, lets the checks tell a stored identifier from a fresh one.
        StrovaTestAccess::IdCounter(reading) = 10;
        std::unique_ptr<StrovaWellboreProperty> read = ReadBack<StrovaWellboreProperty>(c.record, 1, c.version);
        EXPECT_FALSE(myfreadfailed(&reading));
        EXPECT_EQ(read->IsA(), S_StrovaWellboreProperty);
        if (c.identifier != 0) {
            EXPECT_EQ(read->Identifier(), c.identifier);
            // Reading 55 must push the counter beyond it, or an object made later would draw the
            // same number again.
            EXPECT_GT(StrovaTestAccess::IdCounter(reading), c.identifier);
        } else {
            EXPECT_EQ(read->Identifier(), 10);
        }
        ASSERT_NE(read->Data(), nullptr);
        EXPECT_EQ(read->Data()->IsA(), c.array);
        EXPECT_EQ(read->Data()->Identifier(), 71);
        // A log read on its own has no sampling, and its array no grid. Those links come with the
        // sampling, and Check verifies them on whole models.
        EXPECT_EQ(read->ParentWellboreSampling(), nullptr);
        EXPECT_EQ(read->Data()->Grid(), nullptr);
    }
}

// The oldest files hold only a float array's record, its values inline.
TEST_F(WellboreTest, LogOfTheOldestFilesIsABareFloatArray)
{
    StrovaTestAccess::IdCounter(reading) = 10;
    // After the three names come the null value, a count of 2 and the two values. No kind or
    // identifier is stored, so the log takes the counter's 10.
    std::unique_ptr<StrovaWellboreProperty> read =
        ReadBack<StrovaWellboreProperty>(Lines({"gr", "gamma", "api", "-999", "2", "1.5", "2.5"}), 0, 4);
    EXPECT_FALSE(myfreadfailed(&reading));
    EXPECT_EQ(read->Identifier(), 10);
    StrovaArrayFloat *floats = dynamic_cast<StrovaArrayFloat *>(read->Data());
    ASSERT_NE(floats, nullptr);
    EXPECT_STREQ(floats->PropertyName()->String(), "gr");
    EXPECT_FLOAT_EQ(floats->NullValue(), -999.0f);
    // With no sampling around it, the array can learn its length only from the stored 2.
    ASSERT_EQ(floats->ValueLength(), 2);
    EXPECT_FLOAT_EQ(floats->Value()[1], 2.5f);
}

// While a model is read, a log enters the wellbore-property tree.
TEST_F(WellboreTest, LogReaderEntersTheIdentifierTree)
{
    // This is the address of the context's own tree pointer, so the test can swap in an empty
    // tree. Find(55) can then answer only with the log read below.
    StrovaIdTree **tree = StrovaTestAccess::ContextTree(reading, S_StrovaWellboreProperty);
    ASSERT_NE(tree, nullptr);
    delete *tree;
    *tree = new StrovaIdTree();
    const std::string record = Int32(55) + Int32(43) + StringValue("gr") + StringValue("gamma") + StringValue("api") +
                               BE16(0) + Int32(71) + Float32(-999);
    std::unique_ptr<StrovaWellboreProperty> read = ReadBack<StrovaWellboreProperty>(record, 1, 36);
    EXPECT_EQ((*tree)->Find(55), read.get());
    // The tree goes before read releases the log it points to, and the context's pointer is
    // cleared on the next line so that no later read enters a deleted tree.
    delete *tree;
    *tree = nullptr;
}

// Dropping a log takes it out of its sampling and lists its side file for removal. A log of
// another sampling, or null, must do neither, even when both samplings belong to one wellbore.
TEST_F(WellboreTest, DroppingALogSchedulesItsFileOnlyWhenItIsTheSamplings)
{
    StrovaWellbore *well = NewWell();
    StrovaWellboreSampling *first = Depths(well);
    StrovaWellboreSampling *second = Depths(well);
    StrovaWellboreProperty *own = FloatLog(first);
    StrovaWellboreProperty *foreign = FloatLog(second);
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1));
    // The names are worked out before the drop, since they need the array's identifier and the
    // array should not be touched once its log is dropped.
    std::string ownFile = SideFile("m.bin", own->Data());
    std::string foreignFile = SideFile("m.bin", foreign->Data());
    ASSERT_TRUE(FileExists(ownFile));
    ASSERT_TRUE(FileExists(foreignFile));

    EXPECT_EQ(first->DropStrovaWellboreProperty(foreign), 0);
    EXPECT_EQ(first->DropStrovaWellboreProperty(nullptr), 0);
    EXPECT_FALSE(Scheduled(foreignFile));
    EXPECT_EQ(second->WellborePropertyCount(), 1);

    EXPECT_EQ(first->DropStrovaWellboreProperty(own), 1);
    EXPECT_TRUE(Scheduled(ownFile));
    EXPECT_EQ(first->WellborePropertyCount(), 0);
    // The drop only lists the file; after this save it is gone from disk, while the file of the
    // log that stayed remains.
    EXPECT_EQ(model->ArchiveModel(), 1);
    EXPECT_FALSE(FileExists(ownFile));
    EXPECT_TRUE(FileExists(foreignFile));
}

// Dropping a sampling leaves its logs' files alone.
TEST_F(WellboreTest, DroppingASamplingSchedulesNoFile)
{
    StrovaWellbore *well = NewWell();
    StrovaWellboreSampling *sampling = Depths(well);
    StrovaWellboreProperty *log = FloatLog(sampling);
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1));
    std::string file = SideFile("m.bin", log->Data());
    // To have the files of its logs removed as well, drop the logs one by one before the sampling,
    // or drop the whole wellbore.
    EXPECT_EQ(well->DropStrovaWellboreSampling(sampling), 1);
    EXPECT_FALSE(Scheduled(file));
}

// ---------------------------------------------------------------------------
// Wellbores

TEST_F(WellboreTest, BuildingAWellboreDrawsItsIdentifiersInOrder)
{
    StrovaTestAccess::IdCounter(context) = 40;
    StrovaWellbore *well = NewWell();
    EXPECT_EQ(well->Identifier(), 40);
    EXPECT_EQ(well->WellboreGrid()->Identifier(), 41);
    // Only the order is fixed here: the trajectory draws after the grid's 41, though not
    // necessarily the very next number.
    EXPECT_GT(well->WellboreGeometry()->Identifier(), 41);
    EXPECT_EQ(model->WellboreCount(), 1);
    EXPECT_EQ(model->NthStrovaWellbore(0), well);
    EXPECT_EQ(model->WellboreIdentifiedBy(40), well);
    EXPECT_EQ(well->ParentModel(), model);
    EXPECT_STREQ(well->WellboreName()->String(), "W1");
    well->SetWellboreName(Text("Renamed"));
    EXPECT_STREQ(well->WellboreName()->String(), "Renamed");
    EXPECT_EQ(well->IsOfType(S_StrovaWellbore), 1);
    EXPECT_EQ(well->IsOfType(S_StrovaHistoryObject), 1);
    EXPECT_EQ(well->IsOfType(S_StrovaWellboreSampling), 0);
    EXPECT_EQ(well->WellboreGrid()->Axis(0)->Count(), 3);
    // Trajectory and wellbore share one grid object, so the trajectory's nodes are those of the
    // wellbore's axis.
    EXPECT_EQ(well->WellboreGeometry()->Grid(), well->WellboreGrid());
    ASSERT_EQ(well->WellboreGeometry()->MDValueLength(), 3);
    EXPECT_FLOAT_EQ(well->WellboreGeometry()->MDValue()[2], 320.0f);
    EXPECT_EQ(well->CellIntersections()->Count(), 0);
    EXPECT_EQ(well->WellboreSurfaceCount(), 0);
    EXPECT_EQ(well->NthStrovaWellboreSurface(0), nullptr);

    // Without values the wellbore still joins the model and has a trajectory object, but its
    // depths stay null until given, so callers must test MDValue before indexing it.
    StrovaWellbore *empty = new StrovaWellbore(StrovaCoordinateSystem::LUF, model, Text("Empty"), -999.0f, 0, 4);
    EXPECT_EQ(empty->WellboreGeometry()->MDValue(), nullptr);
    EXPECT_EQ(model->WellboreCount(), 2);
}

// The wellbore record, in text: its comment and grid, identifier, trajectory
// record, name and both lists.
TEST_F(WellboreTest, WellboreRecordInText)
{
    StrovaWellbore *well = NewWell();
    StrovaWellboreSampling *sampling = new StrovaWellboreSampling(well, 2, 5.0f, 1.0f);
    std::string grid = GridRecord(well->WellboreGrid(), 0, 36);
    std::string samplingGrid = GridRecord(sampling->SampleGrid(), 0, 36);
    // The trajectory's record is a comment, its null value and its identifier; none of the twelve
    // floats appears in it.
    std::string trajectory = Lines({"; Triplet Array", "-999", N(well->WellboreGeometry()->Identifier())});
    std::string record = Written(0, 36, [&](FILE *file) { StrovaTestAccess::ArchiveObject(*well, file); });
    // After the name, 1 counts the samplings. The sampling then gives its grid, a 0 for no depth
    // list and a 0 for no logs, and the last 0 is the wellbore's own empty second list.
    EXPECT_EQ(record, "; Wellbore\n" + grid + N(well->Identifier()) + "\n" + trajectory + "W1\n1\n" + samplingGrid +
                          Lines({"0", "0", "0"}));
}

// The files to go are found by walking the whole wellbore: its trajectory, then the array of every
// log in every sampling. The two samplings, one listed and one regular, and the two kinds of log
// make the walk cover more than a first entry.
TEST_F(WellboreTest, DropStrovaWellboreSchedulesTheTrajectoryAndEveryLog)
{
    StrovaWellbore *well = NewWell();
    StrovaWellboreSampling *first = Depths(well);
    StrovaWellboreSampling *second = new StrovaWellboreSampling(well, 3, 0.0f, 1.0f);
    StrovaWellboreProperty *a = FloatLog(first);
    StrovaWellboreProperty *b =
        new StrovaWellboreProperty(second, Text("facies"), Text("code"), Text(""), static_cast<unsigned char>(255),
                                   nullptr, new unsigned char[3]{1, 2, 3});
    StrovaWellbore *other = NewWell("W2");
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1));
    std::vector<std::string> files = {SideFile("m.bin", well->WellboreGeometry()), SideFile("m.bin", a->Data()),
                                      SideFile("m.bin", b->Data())};
    std::string otherFile = SideFile("m.bin", other->WellboreGeometry());
    for (const std::string &file : files)
        ASSERT_TRUE(FileExists(file)) << file;

    // A wellbore of another model, and none, change nothing.
    StrovaContext elsewhere;
    // Declared after its context, so it is destroyed before it; a model must not outlive the
    // context it was made in.
    std::unique_ptr<StrovaModel> stranger(NewNorthIn(&elsewhere));
    StrovaWellbore *foreign = new StrovaWellbore(StrovaCoordinateSystem::LUF, stranger.get(), Text("F"), -999.0f, 0, 2);
    EXPECT_EQ(model->DropStrovaWellbore(foreign), 0);
    EXPECT_EQ(model->DropStrovaWellbore(nullptr), 0);
    EXPECT_EQ(StrovaTestAccess::FilesDeleted(*model)->Count(), 0);
    EXPECT_EQ(stranger->WellboreCount(), 1);

    EXPECT_EQ(model->DropStrovaWellbore(well), 1);
    for (const std::string &file : files)
        EXPECT_TRUE(Scheduled(file)) << file;
    EXPECT_FALSE(Scheduled(otherFile));
    EXPECT_EQ(model->WellboreCount(), 1);
    // The remaining wellbore moves up to index 0, so code that drops wellbores while counting
    // upwards would skip one.
    EXPECT_EQ(model->NthStrovaWellbore(0), other);
    EXPECT_EQ(model->ArchiveModel(), 1);
    for (const std::string &file : files)
        EXPECT_FALSE(FileExists(file)) << file;
    EXPECT_TRUE(FileExists(otherFile));
}

// A wellbore of a model without a file schedules nothing.
TEST_F(WellboreTest, DropStrovaWellboreOfAModelWithoutFile)
{
    StrovaWellbore *well = NewWell();
    FloatLog(Depths(well));
    EXPECT_EQ(model->DropStrovaWellbore(well), 1);
    // Side file names start with the model's file name, so a model never saved has none to list,
    // even with a log in the wellbore.
    EXPECT_EQ(StrovaTestAccess::FilesDeleted(*model)->Count(), 0);
    EXPECT_EQ(model->WellboreCount(), 0);
}

// The answer passes upwards: a cut log file shows in the log, its sampling, the wellbore and the
// model, a cut trajectory only in the wellbore and the model.
TEST_F(WellboreTest, AnyFileTruncatedForACutTrajectoryAndACutLog)
{
    StrovaWellbore *well = NewWell();
    StrovaWellboreSampling *sampling = Depths(well);
    // This sampling has neither a depth list nor logs, hence no side file, and must not count as
    // truncated.
    new StrovaWellboreSampling(well, 3, 0.0f, 1.0f);
    StrovaWellboreProperty *log = FloatLog(sampling);
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1));
    EXPECT_EQ(well->AnyFileTruncated(), 0);
    EXPECT_EQ(sampling->AnyFileTruncated(), 0);
    EXPECT_EQ(log->AnyFileTruncated(), 0);
    EXPECT_EQ(model->AnyFileTruncated(), 0);

    for (StrovaObject *owner :
         {static_cast<StrovaObject *>(well->WellboreGeometry()), static_cast<StrovaObject *>(log->Data())}) {
        std::string file = SideFile("m.bin", owner);
        std::string whole = ReadFileBytes(file);
        ASSERT_GT(whole.size(), 30u);
        // Five bytes off the end are enough to be noticed; the size check above makes sure that
        // plenty remains, so the file is shortened and not emptied.
        WriteFileBytes(file, whole.substr(0, whole.size() - 5));
        EXPECT_EQ(well->AnyFileTruncated(), 1) << file;
        EXPECT_EQ(model->AnyFileTruncated(), 1) << file;
        EXPECT_EQ(sampling->AnyFileTruncated(), owner == log->Data() ? 1 : 0) << file;
        // Putting the bytes back leaves only one damaged file per round, and the 0 that follows
        // shows that the files are examined anew at each call.
        WriteFileBytes(file, whole);
        EXPECT_EQ(well->AnyFileTruncated(), 0) << file;
    }
    std::remove(SideFile("m.bin", log->Data()).c_str());
    // A side file that is missing altogether counts as truncated too.
    EXPECT_EQ(log->AnyFileTruncated(), 1);
}

// A deleted wellbore leaves no cell behind that names it, and the geometry
// holding them counts as changed.
TEST_F(WellboreTest, DroppedWellboreTakesItsCellsOutOfTheGeometries)
{
    StrovaGeometry *geometry =
        new StrovaGeometry(model, new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 10, 0, 20, 0, 5), -999.0f);
    model->AddGeometry(geometry);
    StrovaWellbore *well = NewWell();
    StrovaWellbore *other = NewWell("W2");
    // The other wellbore's cell is set between the two of this one, so the removal has to take
    // cells from both sides of it and close the gap: the kept cell ends at index 0.
    geometry->SetWellboreIntersection(well, 3, 4, 2);
    geometry->SetWellboreIntersection(other, 1, 1, 1);
    geometry->SetWellboreIntersection(well, 5, 4, 2);
    ASSERT_EQ(well->CellIntersections()->Count(), 2);
    ASSERT_EQ(other->CellIntersections()->Count(), 1);
    // The pointer is kept to show that the very same cell survives, not an equal one made again.
    StrovaWellboreCell *kept = other->CellIntersections()->NthObject(0);

    EXPECT_EQ(model->DropStrovaWellbore(well), 1);
    EXPECT_EQ(geometry->NthWellboreCell(0), kept);
    EXPECT_EQ(geometry->NthWellboreCell(1), nullptr);
    EXPECT_EQ(kept->Wellbore(), other);
    EXPECT_EQ(geometry->HasChanged(), 1);
}

// ---------------------------------------------------------------------------
// Whole models

class WellboreModelTest : public WellboreTest
{
protected:
    // The four logs use four different arrays, float and int on the listed sampling, byte and
    // short on the regular one. Check relies on this order and on the values, so change both
    // together. W2 stays without samplings to cover empty lists.
    void Build()
    {
        StrovaWellbore *well = NewWell("W1");
        StrovaWellboreSampling *listed = Depths(well);
        FloatLog(listed);
        new StrovaWellboreProperty(listed, Text("n"), Text("count"), Text("-"), -1, new int[3]{1, -2, 3});
        StrovaWellboreSampling *regular = new StrovaWellboreSampling(well, 3, 2000.0f, 0.25f);
        new StrovaWellboreProperty(regular, Text("facies"), Text("code"), Text(""), static_cast<unsigned char>(255),
                                   nullptr, new unsigned char[3]{1, 2, 250});
        // 65535 here and 250 in the byte log lie above the signed limits of 32767 and 127, so they
        // would come back negative if they were read as signed values.
        new StrovaWellboreProperty(regular, Text("zone"), Text("code"), Text(""), static_cast<unsigned short>(9),
                                   nullptr, new unsigned short[3]{100, 65535, 7});
        NewWell("W2");
    }

    // The opened model is compared with the one still in memory, and version must already name the
    // version it was saved at. A fatal failure ends only this call, not the loops of the test
    // around it.
    void Check(StrovaModel *opened)
    {
        ASSERT_EQ(opened->WellboreCount(), 2);
        StrovaWellbore *original = model->NthStrovaWellbore(0);
        StrovaWellbore *well = opened->NthStrovaWellbore(0);
        EXPECT_EQ(well->Identifier(), original->Identifier());
        EXPECT_STREQ(well->WellboreName()->String(), "W1");
        EXPECT_STREQ(opened->NthStrovaWellbore(1)->WellboreName()->String(), "W2");
        EXPECT_EQ(well->ParentModel(), opened);
        StrovaQuadrupletArray *trajectory = well->WellboreGeometry();
        EXPECT_EQ(trajectory->Grid(), well->WellboreGrid());
        // After a delayed opening the values may still be on disk, after a direct one they may be
        // present already; this accepts both, and the node can then be read.
        ASSERT_EQ(trajectory->IsLoaded() ? 1 : trajectory->Load(), 1);
        float x, y, z, md;
        trajectory->XYZMDAt(2, x, y, z, md);
        EXPECT_FLOAT_EQ(x, 12);
        EXPECT_FLOAT_EQ(y, 22);
        EXPECT_FLOAT_EQ(z, -300);
        // Files older than this version are not held to the measured depths, only to x, y and z.
        if (Since(version, kMeasuredDepthsFrom)) {
            EXPECT_FLOAT_EQ(md, 320);
        }

        ASSERT_EQ(well->WellboreSamplingCount(), 2);
        StrovaWellboreSampling *listed = well->NthStrovaWellboreSampling(0);
        StrovaWellboreSampling *regular = well->NthStrovaWellboreSampling(1);
        EXPECT_EQ(listed->ParentWellbore(), well);
        EXPECT_FLOAT_EQ(listed->MeasuredDepthAt(2), 1020);
        EXPECT_FLOAT_EQ(regular->MeasuredDepthAt(2), 2000.5f);
        ASSERT_EQ(listed->WellborePropertyCount(), 2);
        ASSERT_EQ(regular->WellborePropertyCount(), 2);
        // These are the links that a log read alone lacks: its sampling, the grid of its array and
        // the model the array belongs to.
        for (StrovaWellboreSampling *sampling : {listed, regular}) {
            for (int p = 0; p < 2; p++) {
                StrovaWellboreProperty *log = sampling->NthStrovaWellboreProperty(p);
                EXPECT_EQ(log->ParentWellboreSampling(), sampling);
                EXPECT_EQ(log->Data()->Grid(), sampling->SampleGrid());
                EXPECT_EQ(log->Data()->ParentModel(), opened);
                ASSERT_EQ(log->Data()->IsLoaded() ? 1 : log->Data()->Load(), 1);
            }
        }
        // The casts follow the order in Build. One that gives null means that the array came back
        // as another kind or the logs changed places.
        StrovaArrayFloat *floats = dynamic_cast<StrovaArrayFloat *>(listed->NthStrovaWellboreProperty(0)->Data());
        StrovaArrayInt *ints = dynamic_cast<StrovaArrayInt *>(listed->NthStrovaWellboreProperty(1)->Data());
        StrovaArrayByte *bytes = dynamic_cast<StrovaArrayByte *>(regular->NthStrovaWellboreProperty(0)->Data());
        StrovaArrayShort *shorts = dynamic_cast<StrovaArrayShort *>(regular->NthStrovaWellboreProperty(1)->Data());
        ASSERT_NE(floats, nullptr);
        ASSERT_NE(ints, nullptr);
        ASSERT_NE(bytes, nullptr);
        ASSERT_NE(shorts, nullptr);
        EXPECT_FLOAT_EQ(floats->Value()[1], 45.5f);
        EXPECT_EQ(ints->Value()[1], -2);
        EXPECT_EQ(bytes->Value()[2], 250);
        EXPECT_EQ(shorts->Value()[1], 65535);
        EXPECT_STREQ(floats->PropertyName()->String(), "gr");
        // Older files store no identifier for a log, so the reader draws a new one, which need not
        // equal the original.
        if (Since(version, kWellborePropertyIdsFrom)) {
            EXPECT_EQ(
                listed->NthStrovaWellboreProperty(0)->Identifier(),
                model->NthStrovaWellbore(0)->NthStrovaWellboreSampling(0)->NthStrovaWellboreProperty(0)->Identifier());
        }
    }

    int version = 36;
};

TEST_F(WellboreModelTest, WellboresTravelThroughTheModelFile)
{
    Build();
    // 20 and 19 stand on either side of the stored log identifiers, and 9 comes before the
    // run-length coded arrays.
    for (int v : {36, 29, 20, 19, 9}) {
        for (short binary : {short(1), short(0)}) {
            for (bool delayed : {true, false}) {
                // Check reads this member to decide which comparisons hold, so it has to be set
                // before each call.
                version = v;
                std::string name = std::string("m") + N(v) + (binary ? ".bin" : ".txt");
                SCOPED_TRACE(name + (delayed ? " delayed" : " at once"));
                ASSERT_NO_FATAL_FAILURE(Save(name, binary, v));
                std::unique_ptr<StrovaModel> opened = Reopen(name, delayed);
                ASSERT_NE(opened, nullptr);
                Check(opened.get());
            }
        }
    }
}

// A model file cut at any byte before its trailer fails to open.
TEST_F(WellboreModelTest, CutModelFilesFailCleanly)
{
    Build();
    for (short binary : {short(1), short(0)}) {
        std::string name = binary ? "m.bin" : "m.txt";
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(Save(name, binary));
        std::string whole = ReadFileBytes(Path(name));
        std::string cutName = binary ? "cut.bin" : "cut.txt";
        // The trailer is the model file's own business.
        size_t trailer = whole.rfind("written by code version");
        ASSERT_NE(trailer, std::string::npos);
        // In binary two more bytes stand before the trailer's text and belong to the trailer, so
        // the limit moves back by them.
        if (binary)
            trailer -= 2;
        for (size_t cut = 0; cut < trailer; cut++) {
            // The shortened copy has its own name, so the complete model file stays as saved while
            // every length from 0 to just before the trailer is tried.
            WriteFileBytes(Path(cutName), whole.substr(0, cut));
            std::unique_ptr<StrovaModel> opened = Reopen(cutName, true, false);
            EXPECT_EQ(opened, nullptr) << "cut at " << cut;
        }
    }
}

} // namespace
