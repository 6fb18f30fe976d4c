// A wireframe with its record in the model's wireframe file and its data
// file: both byte for byte, the bounding values, the load number, the
// callback, loading and unloading (also where the data were never read in),
// the owner's link both ways, and the model's searches through its wireframes.

#include "wireframe_fixture.hpp"

#include "FileFormat.hpp"
#include "StrovaEdgeSet.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaWireframe.h"
#include "StrovaWireframeCallBack.h"
#include "StrovaWireframeOwner.h"
#include "cSetStrovaPolyLineNode.h"
#include "cSetString.h"
#include "cSetStrovaWireframe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// This marker closes a data file after its last value. Loading does not depend on it: a file cut
// just before it still loads, while the model's truncation test reports that same file as
// truncated.
const char kEnd[] = "abracadabra jump jump";

// Gives the marker's bytes as a file of that form holds them. In text it is 21 characters and a
// newline, so the values of a text file end 22 bytes before its end. The tests subtract this size
// to find the last place where a cut still leaves all the values.
std::string EndMarker(short binary)
{
    return binary ? StringValue(kEnd) : std::string(kEnd) + "\n";
}

// What a model tells it, in order: "L" and the identifier when a wireframe's
// data are read, "U" and the identifier when they are dropped.
class Recorder : public StrovaWireframeCallBack
{
public:
    void LoadingWireframe(StrovaWireframe *wireframe) override
    {
        told.push_back("L" + std::to_string(wireframe->Identifier()));
    }
    void UnloadingWireframe(StrovaWireframe *wireframe) override
    {
        told.push_back("U" + std::to_string(wireframe->Identifier()));
    }
    // Kept in order of arrival, so a reload after a load shows as L, U, L. Tests clear it between
    // steps to look at one call alone.
    std::vector<std::string> told;
};

// Models are built and saved through the base fixture's context and opened again through the
// second context here. Settings made on one are not made on the other, which is why SetUp turns
// the automatic backup off in both.
class WireframeFileTest : public WireframeTest
{
protected:
    void SetUp() override
    {
        WireframeTest::SetUp();
        context.SetAutoBackup(0);
        reading.SetAutoBackup(0);
    }

    // The data file stands beside the model file and adds the wireframe's identifier to its name:
    // identifier 12 in north.bin gives north.bin.12. A test must therefore take the identifier
    // from the wireframe it saved before it can find the file.
    std::string DataFile(const std::string &name, int identifier) const
    {
        return Path(name) + "." + std::to_string(identifier);
    }

    // The model saved under name, opened in a context of its own with its
    // wireframe data loaded (not those of its wireframes).
    std::unique_ptr<StrovaModel> Reopen(const std::string &name)
    {
        std::string path = Path(name);
        std::unique_ptr<StrovaModel> opened(StrovaModel::UnarchiveModel(&reading, Text(path)));
        // The result may be null, so callers assert on it before use. The load is checked with
        // EXPECT because the ASSERT macros return without a value and cannot stand in a function
        // that returns one.
        if (opened != nullptr && !opened->IsWireframeLoaded()) {
            EXPECT_EQ(opened->LoadWireframe(), 1);
        }
        return opened;
    }

    // The wireframe's record as the model's wireframe file holds it.
    std::string Record(StrovaWireframe *wireframe, int version, short binary)
    {
        FILE *file = tmpfile();
        // Form and version are set on the shared context and stay set after the call. Code that
        // writes through this context later has to set its own, as the other helpers do.
        StrovaTestAccess::SetBinary(context, binary);
        StrovaTestAccess::SetFileVersion(context, version);
        StrovaTestAccess::ArchiveOwn(*wireframe, file);
        std::string bytes = ReadBytes(file);
        fclose(file);
        return bytes;
    }

    // The stream stays open and belongs to the caller. It is flushed and rewound first because a
    // stream that was just written may not be read without a flush or a repositioning in between.
    static std::string ReadBytes(FILE *file)
    {
        std::string bytes;
        fflush(file);
        rewind(file);
        // An int rather than a char, so that a 0xFF byte of a binary file is not taken for EOF and
        // does not end the copy early.
        int c;
        while ((c = fgetc(file)) != EOF)
            bytes.push_back(static_cast<char>(c));
        return bytes;
    }

    // The bounding values from a write of the data body.
    void WriteBody(StrovaWireframe *wireframe)
    {
        FILE *file = tmpfile();
        StrovaTestAccess::SetBinary(context, 1);
        StrovaTestAccess::SetFileVersion(context, 36);
        // The bytes are thrown away. The call is made for its side effect: writing the body
        // recomputes the bounding values held by the wireframe, which Bounds then reads.
        StrovaTestAccess::ArchiveWireframeBody(*wireframe, file);
        fclose(file);
    }

    // Ten values in the order in which the record stores them, four for x, four for y and two for
    // z, so the result can be compared directly with the array given to SetWireframeBounds.
    static std::vector<float> Bounds(StrovaWireframe *w)
    {
        return {w->X1(), w->X2(), w->X3(), w->X4(), w->Y1(), w->Y2(), w->Y3(), w->Y4(), w->Z1(), w->Z2()};
    }

    // Declared before the models opened in it, so that it outlives them.
    StrovaContext reading;
};

// Two trim vertices and a polyline between them in the first surface's wireframe.
struct Line
{
    // Plain pointers that own nothing: they are good only while the model that holds the objects
    // lives and its wireframe data stay loaded.
    StrovaWireframe *wireframe;
    StrovaTrimVertex *left;
    StrovaTrimVertex *right;
    StrovaPolyLine *line;
};

// Asking the surface for its wireframe creates one if it has none. The objects made with new are
// not deleted by the tests, since constructing them with an owner puts them into that owner's
// wireframe. The left vertex is made first and so is written first in the data file.
Line MakeLine(StrovaReferenceSurface *owner)
{
    Line made;
    made.wireframe = owner->Wireframe();
    made.left = new StrovaTrimVertex(owner, 1.0, 2.0, 0.0);
    made.right = new StrovaTrimVertex(owner, 5.0, 2.0, 3.0);
    made.line = new StrovaPolyLine(owner, made.left, made.right);
    return made;
}

// ---------------------------------------------------------------------------
// The data file

TEST_F(WireframeFileTest, BinaryDataFileIsExactAndItsCounterCountsTheWrites)
{
    Line made = MakeLine(first);
    // The save comes after the line is made, because the expected bytes below are built from the
    // identifiers of these objects and from the order in which they were added.
    ASSERT_NO_FATAL_FAILURE(Save("north.bin", 1));
    const int w = made.wireframe->Identifier();
    const int p = made.line->Identifier();
    // With one polyline a vertex takes 52 bytes: three doubles make 24 and seven integers make 28.
    // The last two integers are a stub, the identifier of the wireframe followed by that of the
    // polyline in it.
    auto vertex = [&](StrovaTrimVertex *v, double x, double y, double z) {
        // Position, no surface, layer or triangulated-surface entries, the
        // identifier, and the one polyline ending there.
        return Double64(x) + Double64(y) + Double64(z) + Int32(0) + Int32(0) + Int32(0) + Int32(v->Identifier()) +
               Int32(1) + Int32(w) + Int32(p);
    };
    // The first byte is the version, 0x24 being 36, and 21 characters of title follow without a
    // closing zero, hence the explicit length of 22. The counter then takes bytes 22 to 25 and the
    // polylines start at byte 26. With 28 bytes of polylines, 108 of trim vertices and two empty
    // counts, the values end at byte 170.
    std::string expected = std::string("\x24"
                                       "Strova Wireframe File",
                                       22) +
                           Int32(1) +
                           // polylines: the line, its end stubs, no inner nodes
                           Int32(1) + Int32(p) + Int32(w) + Int32(made.left->Identifier()) + Int32(w) +
                           Int32(made.right->Identifier()) + Int32(0) +
                           // trim vertices
                           Int32(2) + vertex(made.left, 1.0, 2.0, 0.0) + vertex(made.right, 5.0, 2.0, 3.0) +
                           // edge sets, free trim loops
                           Int32(0) + Int32(0) + EndMarker(1);
    std::string written = ReadFileBytes(DataFile("north.bin", w));
    EXPECT_EQ(written, expected);
    EXPECT_EQ(made.wireframe->WireframeVersion(0), 1);

    // Writing leaves the wireframe changed: the next save writes it again.
    EXPECT_EQ(made.wireframe->WireframeHasChanged(), 1);
    // The second save raises the counter from 1 to 2 and changes nothing else, so bytes 22 to 25
    // are compared by themselves and the rest against the first file without them. The sizes are
    // asserted first because substr throws when it starts past the end.
    ASSERT_NO_FATAL_FAILURE(Save("north.bin", 1));
    written = ReadFileBytes(DataFile("north.bin", w));
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_EQ(written.substr(22, 4), Int32(2));
    EXPECT_EQ(written.substr(0, 22) + written.substr(26), expected.substr(0, 22) + expected.substr(26));
    EXPECT_EQ(made.wireframe->WireframeFileSize(), static_cast<unsigned int>(expected.size()));
    EXPECT_EQ(made.wireframe->WireframeFileTruncated(), 0);
}

// An empty wireframe gives the shortest complete file: the header, a counter of 1 and four zero
// counts for polylines, trim vertices, edge sets and free trim loops. Text spells the version out
// in the title line, binary holds it in the first byte, where 0x1c is 28 and 0x24 is 36.
TEST_F(WireframeFileTest, DataFileHeaderCarriesTheModelFilesVersionInEitherForm)
{
    struct Case
    {
        int version;
        short binary;
        std::string expected;
    };
    const Case cases[] = {
        {36, 0, Lines({"Strova Wireframe File Version 36", "1", "0", "0", "0", "0", kEnd})},
        {29, 0, Lines({"Strova Wireframe File Version 29", "1", "0", "0", "0", "0", kEnd})},
        {36, 1,
         std::string("\x24"
                     "Strova Wireframe File",
                     22) +
             Int32(1) + Int32(0) + Int32(0) + Int32(0) + Int32(0) + EndMarker(1)},
        {28, 1,
         std::string("\x1c"
                     "Strova Wireframe File",
                     22) +
             Int32(1) + Int32(0) + Int32(0) + Int32(0) + Int32(0) + EndMarker(1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) + (c.binary ? " binary" : " text"));
        // Each case starts from a new model, so that the save counter is 1 again in each expected
        // file. The old surface pointer goes with the old model and has to be replaced before it
        // is used.
        delete model;
        model = NewNorth();
        first = NewSurface();
        // This request is what creates the wireframe. Without it the surface would have none, and
        // the save would write no data file to compare.
        StrovaWireframe *wireframe = first->Wireframe();
        std::string name = "v" + std::to_string(c.version) + (c.binary ? ".bin" : ".txt");
        ASSERT_NO_FATAL_FAILURE(Save(name, c.binary, c.version));
        EXPECT_EQ(ReadFileBytes(DataFile(name, wireframe->Identifier())), c.expected);
    }
    // The second surface was not made again for the new models, so its pointer is cleared and not
    // left to the model that was deleted.
    second = nullptr;
}

// The model is opened while the data file is still good, and only then is the file replaced. Each
// load reads the disk afresh, so one reopened wireframe can be tried against each header in turn.
TEST_F(WireframeFileTest, ForeignHeadersAreRefusedAndLeaveTheWireframeUnloaded)
{
    Line made = MakeLine(first);
    const int w = made.wireframe->Identifier();
    ASSERT_NO_FATAL_FAILURE(Save("north.bin", 1));
    std::string good = ReadFileBytes(DataFile("north.bin", w));
    std::unique_ptr<StrovaModel> opened = Reopen("north.bin");
    ASSERT_NE(opened, nullptr);
    StrovaWireframe *reopened = opened->WireframeIdentifiedBy(w);
    ASSERT_NE(reopened, nullptr);

    // The cases change one thing at a time: the last letter of the title, the case of its first
    // letter, a misspelt text title, the title of another kind of file, version 0x64 which is 100,
    // a header of 7 bytes, and no bytes. The binary cases with a full title keep a good body, so
    // only the header can be the cause of the refusal.
    const std::string foreign[] = {
        std::string("\x24"
                    "Strova Wireframe Filf",
                    22) +
            good.substr(22),
        std::string("\x24"
                    "strova Wireframe File",
                    22) +
            good.substr(22),
        "Strova Wireframe Fyle Version 36\n1\n0\n0\n0\n0\n",
        "Strova Triplet File Version 3\n1\n",
        // A layout from a version this library does not know.
        std::string("\x64"
                    "Strova Wireframe File",
                    22) +
            good.substr(22),
        std::string("\x24"
                    "Strova",
                    7),
        "",
    };
    for (const std::string &bytes : foreign) {
        WriteFileBytes(DataFile("north.bin", w), bytes);
        EXPECT_EQ(reopened->LoadWireframe(), 0);
        EXPECT_EQ(reopened->IsWireframeLoaded(), 0);
        EXPECT_EQ(reopened->NthStrovaPolyLine(0), nullptr);
        // The load number stays 0, since a header that is refused stops the load before any data
        // count as read. The stored counter also reads as 0, even where a good counter of 1 still
        // follows the bad header.
        EXPECT_EQ(reopened->LoadNo(), 0);
        EXPECT_EQ(reopened->WireframeVersion(1), 0);
    }
    // With the good bytes back the same object loads, which shows that the seven refusals left
    // nothing behind that blocks a later load.
    WriteFileBytes(DataFile("north.bin", w), good);
    EXPECT_EQ(reopened->LoadWireframe(), 1);
    EXPECT_EQ(reopened->PolyLineCount(), 1);
}

// Cut anywhere before the end marker, the file fails its load and nothing of
// it stays; with all its values, however much of the marker is left, it loads.
TEST_F(WireframeFileTest, DataFileCutAtEveryByteFailsCleanly)
{
    for (short binary : {1, 0}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        delete model;
        model = NewNorth();
        first = NewSurface();
        Line made = MakeLine(first);
        *made.line->PolyLineNodes() += new StrovaPolyLineNode(model->Context(), 3.0, 4.0, 5.0);
        // This loop goes into the boundary of the surface's edge set and is then no longer counted
        // as a trim loop of the wireframe. The loop named free stays outside, so polylines, edge
        // sets and trim loops each count exactly 1, and the checks below can compare the counts
        // with the load result itself.
        StrovaTrimLoop *loop = new StrovaTrimLoop(first, Text("outline"));
        loop->AddLoopEdge(new StrovaTrimEdge(made.line, S_LEFT_TO_RIGHT));
        first->Edges()->AddBoundaryLoop(loop);
        new StrovaTrimLoop(first, Text("free"));
        const int w = made.wireframe->Identifier();
        std::string name = binary ? "cut.bin" : "cut.txt";
        ASSERT_NO_FATAL_FAILURE(Save(name, binary));
        const std::string full = ReadFileBytes(DataFile(name, w));
        // The length of all the values without the marker. From here on a cut touches only the
        // marker and the load succeeds; one byte less and it must fail.
        const size_t complete = full.size() - EndMarker(binary).size();

        std::unique_ptr<StrovaModel> opened = Reopen(name);
        ASSERT_NE(opened, nullptr);
        StrovaWireframe *reopened = opened->WireframeIdentifiedBy(w);
        ASSERT_NE(reopened, nullptr);
        Recorder recorder;
        opened->RegisterWireframeCallBack(&recorder);
        // Both ends are included: length 0 is an empty file and the last round is the whole one.
        // The same wireframe goes through all the rounds, so anything a failed load left behind
        // would show in the rounds that follow.
        for (size_t length = 0; length <= full.size(); length++) {
            WriteFileBytes(DataFile(name, w), full.substr(0, length));
            STROVABOOL loaded = reopened->LoadWireframe();
            // An assertion that stops the test, because a wrong result here would make the checks
            // that compare counts with it meaningless and repeat the failure for each further
            // byte.
            ASSERT_EQ(loaded, length >= complete ? 1 : 0) << "cut at " << length;
            EXPECT_EQ(reopened->IsWireframeLoaded(), loaded) << "cut at " << length;
            // The counts are those of the file once loaded; after a failed
            // load they agree with what is there: nothing.
            EXPECT_EQ(reopened->PolyLineCount(), loaded) << "cut at " << length;
            EXPECT_EQ(reopened->EdgeSetCount(), loaded) << "cut at " << length;
            EXPECT_EQ(reopened->TrimLoopCount(), loaded) << "cut at " << length;
            if (!loaded) {
                EXPECT_EQ(reopened->NthStrovaPolyLine(0), nullptr) << "cut at " << length;
                EXPECT_EQ(reopened->TrimVertexLocatedBy(1.0f, 2.0f, 0.0f), nullptr) << "cut at " << length;
            } else {
                EXPECT_NE(reopened->TrimVertexLocatedBy(1.0f, 2.0f, 0.0f), nullptr) << "cut at " << length;
            }
        }
        // Every read the callback was told of was dropped again, but the last.
        int reads = 0, drops = 0;
        // A cut in the body gives a read and then a drop, and loading again drops what the round
        // before had loaded. A cut in the header gives neither. The whole file of the last round
        // stays loaded, which leaves one read without its drop.
        for (const std::string &told : recorder.told)
            (told[0] == 'L' ? reads : drops)++;
        EXPECT_EQ(reads, drops + 1);
        // The recorder is declared after the model and so is destroyed before it. The model must
        // let go of the pointer first, or it would be left with one to an object that is gone.
        opened->RegisterWireframeCallBack(nullptr);
    }
    second = nullptr;
}

// ---------------------------------------------------------------------------
// The record

TEST_F(WireframeFileTest, RecordIsExactAtEachVersionInBothFormsAndReadsBack)
{
    StrovaWireframe *wireframe = first->Wireframe();
    StrovaTrimVertex *a = new StrovaTrimVertex(first, 0.0, 0.0, 0.0);
    StrovaTrimVertex *b = new StrovaTrimVertex(first, 1.0, 0.0, 0.0);
    StrovaTrimVertex *c = new StrovaTrimVertex(first, 2.0, 0.0, 0.0);
    new StrovaPolyLine(first, a, b);
    new StrovaPolyLine(first, b, c);
    new StrovaEdgeSet(first);
    // Four loops beside three vertices, two polylines and one edge set: the counts are all
    // different, so two of them written in the wrong order would show in the bytes.
    for (int n = 0; n < 4; n++)
        new StrovaTrimLoop(first, Text("loop"));
    // Set directly and not computed from the points. The values have exact float forms and short
    // decimal ones, so both the binary and the text record can be compared byte for byte.
    const float bounds[10] = {1.5f, -2.0f, 3.25f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.5f, -10.0f};
    StrovaTestAccess::SetWireframeBounds(*wireframe, bounds);
    const int id = wireframe->Identifier();
    const int ownerId = first->Identifier();

    // Identifier, owner's type code and identifier, then the trim vertex,
    // polyline, edge set and trim loop counts; from 29 on the bounds.
    std::string binaryHead = Int32(id) + Int32(34) + Int32(ownerId) + Int32(3) + Int32(2) + Int32(1) + Int32(4);
    std::string binaryBounds;
    for (float bound : bounds)
        binaryBounds += Float32(bound);
    std::string textHead =
        Lines({"; StrovaWireframe", std::to_string(id), "34", std::to_string(ownerId), "3", "2", "1", "4"});
    std::string textBounds = Lines({"1.5", "-2", "3.25", "4", "5", "6", "7", "8", "9.5", "-10"});
    struct Case
    {
        int version;
        short binary;
        std::string expected;
    };
    // Versions 28 and 29 lie on either side of the change that added the bounds. In binary the
    // record grows there from 28 bytes, seven integers, to 68 with ten floats of 4 bytes each.
    const Case cases[] = {
        {28, 1, binaryHead},
        {28, 0, textHead},
        {29, 1, binaryHead + binaryBounds},
        {29, 0, textHead + textBounds},
        {36, 1, binaryHead + binaryBounds},
        {36, 0, textHead + textBounds},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE("version " + std::to_string(k.version) + (k.binary ? " binary" : " text"));
        std::string written = Record(wireframe, k.version, k.binary);
        EXPECT_EQ(written, k.expected);

        FILE *file = tmpfile();
        fwrite(written.data(), 1, written.size(), file);
        rewind(file);
        StrovaTestAccess::SetBinary(context, k.binary);
        StrovaTestAccess::SetReadVersion(context, k.version);
        std::unique_ptr<StrovaWireframe> read(StrovaTestAccess::ReadNew<StrovaWireframe>(context, file));
        // The reader must stop exactly at the end of its record. The model's wireframe file holds
        // the records of its wireframes, and one byte too many or too few would shift whatever is
        // read next.
        EXPECT_EQ(ftell(file), static_cast<long>(written.size()));
        fclose(file);
        EXPECT_EQ(read->Identifier(), id);
        EXPECT_EQ(read->IsA(), S_StrovaWireframe);
        EXPECT_EQ(StrovaTestAccess::StoredOwnerType(*read), 34);
        EXPECT_EQ(StrovaTestAccess::StoredOwnerId(*read), ownerId);
        // Reading only stores the owner's type code and identifier. The pointers to owner and
        // model are set in a later step, RelinkTo, which is not called here.
        EXPECT_EQ(read->Owner(), nullptr);
        EXPECT_EQ(read->ParentModel(), nullptr);
        // Not loaded: the counts are the record's, the sets give nothing.
        EXPECT_EQ(read->IsWireframeLoaded(), 0);
        EXPECT_EQ(read->WireframeHasChanged(), 0);
        EXPECT_EQ(read->LoadNo(), 0);
        EXPECT_EQ(read->WireframeVersion(0), 0);
        EXPECT_EQ(read->VertexCount(), 3);
        EXPECT_EQ(read->PolyLineCount(), 2);
        EXPECT_EQ(read->EdgeSetCount(), 1);
        EXPECT_EQ(read->TrimLoopCount(), 4);
        EXPECT_EQ(read->NthStrovaTrimVertex(0), nullptr);
        EXPECT_EQ(read->TrimVertexLocatedBy(0.0f, 0.0f, 0.0f), nullptr);
        // A record of 28 holds no bounds: they read as 0.
        std::vector<float> expectedBounds(bounds, bounds + 10);
        if (Before(k.version, kWireframeBoundsFrom))
            expectedBounds.assign(10, 0.0f);
        EXPECT_EQ(Bounds(read.get()), expectedBounds);
    }
}

// A stored owner that names no kind, or no object of its kind, gives no
// owner; the record keeps what it read.
TEST_F(WireframeFileTest, RecordWhoseOwnerIsNotFoundRelinksWithoutOwner)
{
    // The pairs are type code and identifier: two codes that name no kind, then 34, the code of a
    // reference surface, with an identifier that no surface has, then zero for both.
    const int unknownKinds[][2] = {{1869968492, 5}, {-4, 5}, {34, 987654}, {0, 0}};
    for (const auto &stored : unknownKinds) {
        SCOPED_TRACE(stored[0]);
        // A complete record of version 28: identifier 77, the stored owner and four zero counts,
        // with no bounds after them. The read version set below has to be 28 too, or the reader
        // would look for ten more floats.
        std::string bytes = Int32(77) + Int32(stored[0]) + Int32(stored[1]) + Int32(0) + Int32(0) + Int32(0) + Int32(0);
        FILE *file = tmpfile();
        fwrite(bytes.data(), 1, bytes.size(), file);
        rewind(file);
        StrovaTestAccess::SetBinary(context, 1);
        StrovaTestAccess::SetReadVersion(context, 28);
        std::unique_ptr<StrovaWireframe> read(StrovaTestAccess::ReadNew<StrovaWireframe>(context, file));
        fclose(file);
        // Relinking still ties the wireframe to the model when the owner is not found; only the
        // owner stays null. The stored pair is kept, so that a later write of the record can give
        // it back.
        StrovaTestAccess::RelinkTo(*read, model);
        EXPECT_EQ(read->Owner(), nullptr);
        EXPECT_EQ(read->ParentModel(), model);
        EXPECT_EQ(StrovaTestAccess::StoredOwnerType(*read), stored[0]);
        EXPECT_EQ(StrovaTestAccess::StoredOwnerId(*read), stored[1]);
    }
}

// ---------------------------------------------------------------------------
// Bounding values

TEST_F(WireframeFileTest, BoundsOfTheWorkedExampleAndOfASinglePoint)
{
    // (1,2,0) and (5,2,3) are trim vertices, (1,6,9) the line's inner node.
    Line made = MakeLine(first);
    *made.line->PolyLineNodes() += new StrovaPolyLineNode(model->Context(), 1.0, 6.0, 9.0);
    WriteBody(made.wireframe);
    // The first two x values are the lowest and highest x, 1 and 5, and the first two y values are
    // 2 and 6. The last pair is z, 0 to 9. Both y 6 and z 9 come from the inner node alone, so
    // polyline nodes count as well as trim vertices. The third x value, -3, is the x of no point:
    // the middle pairs are not a plain repeat of the box.
    EXPECT_EQ(Bounds(made.wireframe),
              (std::vector<float>{1.0f, 5.0f, -3.0f, 5.0f, 2.0f, 6.0f, 2.0f, 6.0f, 0.0f, 9.0f}));

    // With one point each pair collapses to that point's coordinate, so no value left over from an
    // initial range can hide among the ten.
    StrovaWireframe *single = second->Wireframe();
    StrovaTrimVertex *point = new StrovaTrimVertex(second, 3.0, 7.0, -1.0);
    WriteBody(single);
    EXPECT_EQ(Bounds(single), (std::vector<float>{3.0f, 3.0f, 3.0f, 3.0f, 7.0f, 7.0f, 7.0f, 7.0f, -1.0f, -1.0f}));

    // With no point left the values stay as they were, write after write.
    ASSERT_EQ(single->DropStrovaTrimVertex(point), 1);
    WriteBody(single);
    WriteBody(single);
    EXPECT_EQ(Bounds(single), (std::vector<float>{3.0f, 3.0f, 3.0f, 3.0f, 7.0f, 7.0f, 7.0f, 7.0f, -1.0f, -1.0f}));
    EXPECT_EQ(single->VertexCount(), 0);
}

// ---------------------------------------------------------------------------
// Loading, unloading, the load number and the callback

TEST_F(WireframeFileTest, ReadWireframeAnswersFromItsRecordUntilLoadedAndCountsItsLoads)
{
    Line made = MakeLine(first);
    const int w = made.wireframe->Identifier();
    const int leftId = made.left->Identifier();
    const int lineId = made.line->Identifier();
    const int ownerId = first->Identifier();
    ASSERT_NO_FATAL_FAILURE(Save("north.bin", 1));

    std::unique_ptr<StrovaModel> opened = Reopen("north.bin");
    ASSERT_NE(opened, nullptr);
    // The model has two surfaces but only the first was asked for its wireframe, so one was
    // created and saved, and index 0 is sure to be that one.
    ASSERT_EQ(opened->WireframeCount(), 1);
    StrovaWireframe *wireframe = opened->NthStrovaWireframe(0);
    StrovaReferenceSurface *owner = opened->ReferenceSurfaceIdentifiedBy(ownerId);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(wireframe->Identifier(), w);
    EXPECT_EQ(wireframe->Owner(), owner);
    EXPECT_EQ(wireframe->ParentModel(), opened.get());
    EXPECT_EQ(owner->Wireframe(), wireframe);

    EXPECT_EQ(wireframe->IsWireframeLoaded(), 0);
    EXPECT_EQ(wireframe->LoadNo(), 0);
    // Until the data are read the counts come from the record, while searches look in the sets,
    // which are still empty. A count of 1 next to a null first polyline is therefore the normal
    // state here, and a loop that runs up to the count has to expect null.
    EXPECT_EQ(wireframe->PolyLineCount(), 1);
    EXPECT_EQ(wireframe->VertexCount(), 2);
    EXPECT_EQ(wireframe->EdgeSetCount(), 0);
    EXPECT_EQ(wireframe->TrimLoopCount(), 0);
    EXPECT_EQ(wireframe->NthStrovaPolyLine(0), nullptr);
    EXPECT_EQ(wireframe->PolyLineIdentifiedBy(lineId), nullptr);
    EXPECT_EQ(wireframe->TrimVertexLocatedBy(1.0f, 2.0f, 0.0f), nullptr);
    EXPECT_EQ(opened->TrimVertexLocatedBy(1.0f, 2.0f, 0.0f), nullptr);

    // The stored counter, without changing the one held.
    EXPECT_EQ(wireframe->WireframeVersion(0), 0);
    EXPECT_EQ(wireframe->WireframeVersion(1), 1);
    EXPECT_EQ(wireframe->WireframeVersion(0), 0);
    EXPECT_EQ(wireframe->LoadNo(), 0);

    ASSERT_EQ(wireframe->LoadWireframe(), 1);
    EXPECT_EQ(wireframe->LoadNo(), 1);
    EXPECT_EQ(wireframe->IsWireframeLoaded(), 1);
    EXPECT_EQ(wireframe->WireframeHasChanged(), 0);
    EXPECT_EQ(wireframe->WireframeVersion(0), 1);
    StrovaTrimVertex *left = wireframe->TrimVertexLocatedBy(1.0f, 2.0f, 0.0f);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->Identifier(), leftId);
    EXPECT_EQ(wireframe->TrimVertexIdentifiedBy(leftId), left);
    EXPECT_EQ(opened->TrimVertexLocatedBy(1.0f, 2.0f, 0.0f), left);

    // The held counter is moved away from the stored one on purpose. Argument 1 must read the 1 in
    // the file again, and argument 0 must still give 7 afterwards, so asking for the stored value
    // does not overwrite the held one.
    StrovaTestAccess::WireframeSaveCounter(*wireframe) = 7;
    EXPECT_EQ(wireframe->WireframeVersion(1), 1);
    EXPECT_EQ(wireframe->WireframeVersion(0), 7);

    // Loaded again: a drop, then a read.
    ASSERT_EQ(wireframe->LoadWireframe(), 1);
    EXPECT_EQ(wireframe->LoadNo(), 3);
    // Dropping an object moves it on too, so that no stub hands it out.
    EXPECT_EQ(wireframe->DropStrovaPolyLine(wireframe->NthStrovaPolyLine(0)), 1);
    EXPECT_EQ(wireframe->LoadNo(), 4);
    // A null polyline is refused with 0, and the load number stays at 4 because nothing was
    // removed.
    EXPECT_EQ(wireframe->DropStrovaPolyLine(nullptr), 0);
    EXPECT_EQ(wireframe->LoadNo(), 4);
    EXPECT_EQ(wireframe->PolyLineCount(), 0);
    // Neither a drop of an object nor a version read marks a change.
    EXPECT_EQ(wireframe->WireframeHasChanged(), 0);
    // The data count as unchanged, so they are let go without a write. The data file still holds
    // the polyline dropped above, and the count goes back to 1.
    ASSERT_EQ(wireframe->UnloadWireframe(), 1);
    EXPECT_EQ(wireframe->LoadNo(), 5);
    EXPECT_EQ(wireframe->IsWireframeLoaded(), 0);
    // The counts are again those last written or read from the record.
    EXPECT_EQ(wireframe->PolyLineCount(), 1);
}

// The recorded order shows how a load works: data already in memory are dropped before the new
// ones are reported as read. The first load has nothing to drop, so it is told as L alone.
TEST_F(WireframeFileTest, CallbackIsToldOfEveryReadAndDrop)
{
    Line made = MakeLine(first);
    const int w = made.wireframe->Identifier();
    ASSERT_NO_FATAL_FAILURE(Save("north.bin", 1));
    std::string good = ReadFileBytes(DataFile("north.bin", w));

    std::unique_ptr<StrovaModel> opened = Reopen("north.bin");
    ASSERT_NE(opened, nullptr);
    StrovaWireframe *wireframe = opened->WireframeIdentifiedBy(w);
    ASSERT_NE(wireframe, nullptr);
    Recorder recorder;
    // Registering returns the callback that was there before: null the first time, and the
    // recorder itself when it is taken out at the end.
    EXPECT_EQ(opened->RegisterWireframeCallBack(&recorder), nullptr);
    const std::string load = "L" + std::to_string(w), drop = "U" + std::to_string(w);

    ASSERT_EQ(wireframe->LoadWireframe(), 1);
    ASSERT_EQ(wireframe->LoadWireframe(), 1);
    ASSERT_EQ(wireframe->UnloadWireframe(), 1);
    EXPECT_EQ(recorder.told, (std::vector<std::string>{load, drop, load, drop}));

    // A body cut short: read and dropped again. A missing file: neither.
    recorder.told.clear();
    // Byte 40 falls inside the polyline. After the header of 22 bytes and the counter of 4 come
    // its count, its identifier and the wireframe's, up to byte 38; the left vertex's identifier
    // takes bytes 38 to 41 and is cut in half. The header is whole, so the read starts and is
    // reported before it fails.
    WriteFileBytes(DataFile("north.bin", w), good.substr(0, 40));
    EXPECT_EQ(wireframe->LoadWireframe(), 0);
    EXPECT_EQ(recorder.told, (std::vector<std::string>{load, drop}));
    // Read, dropped and read again, unloaded, then a read that failed.
    EXPECT_EQ(wireframe->LoadNo(), 5);
    EXPECT_EQ(wireframe->IsWireframeLoaded(), 0);
    recorder.told.clear();
    std::remove(DataFile("north.bin", w).c_str());
    EXPECT_EQ(wireframe->LoadWireframe(), 0);
    EXPECT_TRUE(recorder.told.empty());
    EXPECT_EQ(wireframe->LoadNo(), 5);

    // The model unloading its wireframe data has each wireframe drop its own.
    WriteFileBytes(DataFile("north.bin", w), good);
    ASSERT_EQ(wireframe->LoadWireframe(), 1);
    recorder.told.clear();
    // The model reports no wireframes after such an unload, as the owner test shows, so the
    // wireframe pointer is not used again after this call.
    ASSERT_EQ(opened->UnloadWireframe(), 1);
    EXPECT_EQ(recorder.told, (std::vector<std::string>{drop}));
    EXPECT_EQ(opened->RegisterWireframeCallBack(nullptr), &recorder);
}

// Below the version that gives wireframes data files of their own, the
// model's files hold their objects: changed data stay for the model to write.
TEST_F(WireframeFileTest, UnloadKeepsChangedDataAtDesiredVersion27AndWritesThemAbove)
{
    StrovaWireframe *wireframe = first->Wireframe();
    new StrovaTrimVertex(first, 1.0, 2.0, 3.0);
    // Without a model file there is nowhere to write.
    EXPECT_EQ(wireframe->UnloadWireframe(), 0);
    EXPECT_EQ(wireframe->IsWireframeLoaded(), 1);

    ASSERT_NO_FATAL_FAILURE(Save("north.bin", 1, 27));
    EXPECT_FALSE(FileExists(DataFile("north.bin", wireframe->Identifier())));
    EXPECT_EQ(wireframe->WireframeHasChanged(), 1);
    EXPECT_EQ(wireframe->UnloadWireframe(), 0);
    EXPECT_EQ(wireframe->IsWireframeLoaded(), 1);
    EXPECT_EQ(wireframe->VertexCount(), 1);
    EXPECT_EQ(wireframe->LoadNo(), 0);

    // Only the desired version changes between the refused unload and this one. At 36 the
    // wireframe may have its own file, so the same call writes it first and then drops the data,
    // which moves the load number to 1.
    StrovaTestAccess::DesiredVersion(*model) = 36;
    EXPECT_EQ(wireframe->UnloadWireframe(), 1);
    EXPECT_EQ(wireframe->IsWireframeLoaded(), 0);
    EXPECT_EQ(wireframe->LoadNo(), 1);
    EXPECT_TRUE(FileExists(DataFile("north.bin", wireframe->Identifier())));
    ASSERT_EQ(wireframe->LoadWireframe(), 1);
    EXPECT_EQ(wireframe->VertexCount(), 1);
    EXPECT_NE(wireframe->TrimVertexLocatedBy(1.0f, 2.0f, 3.0f), nullptr);
}

// Data never read in hold only what was added since: they never replace the
// data file, which holds the rest.
TEST_F(WireframeFileTest, WireframeNeverLoadedNeverOverwritesItsDataFile)
{
    Line made = MakeLine(first);
    const int w = made.wireframe->Identifier();
    const int ownerId = first->Identifier();
    ASSERT_NO_FATAL_FAILURE(Save("north.bin", 1));
    const std::string saved = ReadFileBytes(DataFile("north.bin", w));

    {
        // The inner block closes this model before the next one is opened from the same files, so
        // each step sees only what was left on disk.
        std::unique_ptr<StrovaModel> opened = Reopen("north.bin");
        ASSERT_NE(opened, nullptr);
        StrovaWireframe *wireframe = opened->WireframeIdentifiedBy(w);
        ASSERT_NE(wireframe, nullptr);
        // Marking the wireframe as changed would normally have the save write it. The data file
        // must keep its bytes all the same, since the wireframe in memory is empty and writing it
        // would wipe out the saved line.
        wireframe->MarkWireframeChanged();
        ASSERT_EQ(opened->ArchiveModel(), 1);
        EXPECT_EQ(ReadFileBytes(DataFile("north.bin", w)), saved);
        // Refused because the wireframe is marked as changed and cannot be written. The model
        // below refuses for the same reason and keeps its own wireframe data loaded.
        EXPECT_EQ(wireframe->UnloadWireframe(), 0);
        EXPECT_EQ(ReadFileBytes(DataFile("north.bin", w)), saved);
        // Nor does the model drop them with its own.
        EXPECT_EQ(opened->UnloadWireframe(), 0);
        EXPECT_EQ(opened->IsWireframeLoaded(), 1);
    }

    // With no data file to read, a vertex added is all the wireframe holds,
    // and the save writes it.
    std::remove(DataFile("north.bin", w).c_str());
    {
        std::unique_ptr<StrovaModel> opened = Reopen("north.bin");
        ASSERT_NE(opened, nullptr);
        StrovaReferenceSurface *owner = opened->ReferenceSurfaceIdentifiedBy(ownerId);
        ASSERT_NE(owner, nullptr);
        // Adding a vertex marks the wireframe as changed but does not make it loaded. Here the
        // save may write it, because there is no data file whose contents it could replace.
        new StrovaTrimVertex(owner, 9.0, 8.0, 7.0);
        StrovaWireframe *wireframe = opened->WireframeIdentifiedBy(w);
        EXPECT_EQ(wireframe->IsWireframeLoaded(), 0);
        EXPECT_EQ(wireframe->WireframeHasChanged(), 1);
        ASSERT_EQ(opened->ArchiveModel(), 1);
        EXPECT_TRUE(FileExists(DataFile("north.bin", w)));
    }
    std::unique_ptr<StrovaModel> opened = Reopen("north.bin");
    ASSERT_NE(opened, nullptr);
    StrovaWireframe *wireframe = opened->WireframeIdentifiedBy(w);
    ASSERT_EQ(wireframe->LoadWireframe(), 1);
    // One vertex and no polyline: the two vertices and the line of the first save were only in the
    // file that was removed.
    EXPECT_EQ(wireframe->VertexCount(), 1);
    EXPECT_EQ(wireframe->PolyLineCount(), 0);
    EXPECT_NE(wireframe->TrimVertexLocatedBy(9.0f, 8.0f, 7.0f), nullptr);
}

// ---------------------------------------------------------------------------
// Owners

TEST_F(WireframeFileTest, OwnerHasAWireframeOnlyWhileTheModelsWireframeDataAreLoaded)
{
    StrovaWireframe *wireframe = first->Wireframe();
    ASSERT_NE(wireframe, nullptr);
    EXPECT_EQ(first->Wireframe(), wireframe);
    EXPECT_EQ(wireframe->Owner(), first);
    EXPECT_EQ(wireframe->ParentModel(), model);
    EXPECT_EQ(wireframe->IsOfType(S_StrovaWireframe), 1);
    EXPECT_EQ(wireframe->IsOfType(S_StrovaHistoryObject), 1);
    EXPECT_EQ(wireframe->IsOfType(S_StrovaWireframeOwner), 0);
    EXPECT_EQ(first->IsOfType(S_StrovaWireframeOwner), 1);
    // A new wireframe: loaded and changed, load number 0.
    EXPECT_EQ(wireframe->IsWireframeLoaded(), 1);
    EXPECT_EQ(wireframe->WireframeHasChanged(), 1);
    EXPECT_EQ(wireframe->LoadNo(), 0);
    EXPECT_EQ(model->WireframeCount(), 1);
    const int w = wireframe->Identifier();

    ASSERT_NO_FATAL_FAILURE(Save("north.bin", 1));
    // The owner's link must be cleared along with the data. The field itself is checked as well as
    // the accessor, because a null from the accessor alone would not show that the old pointer is
    // gone.
    ASSERT_EQ(model->UnloadWireframe(), 1);
    EXPECT_EQ(first->Wireframe(), nullptr);
    EXPECT_EQ(StrovaTestAccess::OwnersWireframe(*static_cast<StrovaWireframeOwner *>(first)), nullptr);
    EXPECT_EQ(model->WireframeCount(), 0);

    ASSERT_EQ(model->LoadWireframe(), 1);
    // Loading builds the wireframes anew and ties them to their owners again. The check compares
    // identifiers and not pointers, since the object need not be at the same address.
    StrovaWireframe *again = first->Wireframe();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Identifier(), w);
    EXPECT_EQ(again->Owner(), first);
    EXPECT_EQ(model->WireframeCount(), 1);
}

TEST_F(WireframeFileTest, DeletedOwnerLeavesTheWireframeWithItsStoredOwner)
{
    StrovaWireframe *wireframe = first->Wireframe();
    const int ownerId = first->Identifier();
    // The surface is gone after this call, so the pointer to it is cleared at once. The wireframe
    // stays in the model and loses only its owner.
    ASSERT_EQ(model->DropStrovaReferenceSurface(first), 1);
    first = nullptr;
    EXPECT_EQ(wireframe->Owner(), nullptr);
    EXPECT_EQ(model->WireframeCount(), 1);
    std::string record = Record(wireframe, 36, 1);
    // Bytes 0 to 3 are the wireframe's identifier, and the next eight are the owner's type code
    // and identifier. They are still those of the deleted surface, so the pair survives a save and
    // a load even though it no longer leads to an object.
    EXPECT_EQ(record.substr(4, 8), Int32(34) + Int32(ownerId));

    ASSERT_NO_FATAL_FAILURE(Save("north.bin", 1));
    std::unique_ptr<StrovaModel> opened = Reopen("north.bin");
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened->WireframeCount(), 1);
    EXPECT_EQ(opened->NthStrovaWireframe(0)->Owner(), nullptr);
    EXPECT_EQ(StrovaTestAccess::StoredOwnerId(*opened->NthStrovaWireframe(0)), ownerId);
}

// The save comes first because the names of data files are built from the model's file, and the
// drop has to list the name it schedules for deletion.
TEST_F(WireframeFileTest, DroppedWireframeIsForgottenByItsOwnerAndByStubs)
{
    ASSERT_NO_FATAL_FAILURE(Save("north.bin", 1));
    StrovaWireframe *wireframe = second->Wireframe();
    const int w = wireframe->Identifier();
    // The outline's stub remembers the wireframe.
    StrovaEdgeSet *outline = second->Edges();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->Owner(), wireframe);

    ASSERT_EQ(model->DropStrovaWireframe(wireframe), 1);
    EXPECT_EQ(model->WireframeCount(), 0);
    EXPECT_EQ(model->WireframeIdentifiedBy(w), nullptr);
    // The owner's field is read directly, since asking the surface for its wireframe would create
    // a new one and hide a link that was left in place.
    EXPECT_EQ(StrovaTestAccess::OwnersWireframe(*static_cast<StrovaWireframeOwner *>(second)), nullptr);
    EXPECT_EQ(model->DropStrovaWireframe(wireframe), 0);
    EXPECT_EQ(model->DropStrovaWireframe(nullptr), 0);
    // Its data file goes with the next commit.
    cSetString *scheduled = StrovaTestAccess::FilesDeleted(*model);
    bool listed = false;
    // The set is searched from end to end, so the test depends neither on the position of the name
    // nor on what else is scheduled.
    for (int i = 0; i < scheduled->Count(); i++)
        listed = listed || DataFile("north.bin", w) == scheduled->NthObject(i)->String();
    EXPECT_TRUE(listed);

    // The surface gets a new wireframe and a new outline in it.
    StrovaEdgeSet *again = second->Edges();
    ASSERT_NE(again, nullptr);
    StrovaWireframe *replacement = second->Wireframe();
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement->Identifier(), w);
    EXPECT_EQ(again->Owner(), replacement);
    EXPECT_EQ(model->WireframeCount(), 1);
    ASSERT_NO_FATAL_FAILURE(Save("north.bin", 1));
}

// Deleting differs from dropping: the wireframe stays in the model, is found by its identifier and
// still writes its record. Its data are let go, which moves the load number to 1, and from then on
// a load is refused.
TEST_F(WireframeFileTest, DeletedWireframeKeepsItsRecordButNoData)
{
    Line made = MakeLine(first);
    ASSERT_NO_FATAL_FAILURE(Save("north.bin", 1));
    const int w = made.wireframe->Identifier();
    made.wireframe->DeleteWireframe();
    EXPECT_EQ(made.wireframe->IsDeleted(), 1);
    EXPECT_EQ(made.wireframe->IsWireframeLoaded(), 0);
    EXPECT_EQ(made.wireframe->LoadNo(), 1);
    EXPECT_EQ(made.wireframe->TrimVertexLocatedBy(1.0f, 2.0f, 0.0f), nullptr);
    EXPECT_EQ(made.wireframe->LoadWireframe(), 0);
    EXPECT_EQ(model->WireframeIdentifiedBy(w), made.wireframe);
    cSetString *scheduled = StrovaTestAccess::FilesDeleted(*model);
    bool listed = false;
    for (int i = 0; i < scheduled->Count(); i++)
        listed = listed || DataFile("north.bin", w) == scheduled->NthObject(i)->String();
    EXPECT_TRUE(listed);
    EXPECT_EQ(Record(made.wireframe, 36, 1).substr(0, 4), Int32(w));
}

// ---------------------------------------------------------------------------
// The model's searches

TEST_F(WireframeFileTest, ModelAsksEachWireframeInTurn)
{
    // Constructing this vertex creates the first surface's wireframe before the second's, which
    // fixes the order of the search. In the second wireframe b has index 0, c index 1 and the
    // repeated point index 2.
    StrovaTrimVertex *a = new StrovaTrimVertex(first, 1.0, 2.0, 3.0);
    StrovaTrimVertex *b = new StrovaTrimVertex(second, 4.0, 5.0, 6.0);
    StrovaTrimVertex *c = new StrovaTrimVertex(second, 7.0, 8.0, 9.0);
    // The same point in a later wireframe is not reached.
    new StrovaTrimVertex(second, 1.0, 2.0, 3.0);
    StrovaPolyLine *line = new StrovaPolyLine(second, b, c);
    EXPECT_EQ(model->TrimVertexLocatedBy(1.0f, 2.0f, 3.0f), a);
    EXPECT_EQ(model->TrimVertexLocatedBy(4.0f, 5.0f, 6.0f), b);
    EXPECT_EQ(model->TrimVertexLocatedBy(4.0f, 5.0f, 6.5f), nullptr);
    EXPECT_EQ(model->PolyLineBetween(b, c), line);
    // A polyline is found from either of its ends, so the order of the two vertices does not
    // matter. The vertices a and b lie in different wireframes and have no line between them.
    EXPECT_EQ(model->PolyLineBetween(c, b), line);
    EXPECT_EQ(model->PolyLineBetween(a, b), nullptr);
    EXPECT_EQ(second->Wireframe()->PolyLineBetween(c, b), line);
    EXPECT_EQ(first->Wireframe()->PolyLineBetween(c, b), nullptr);

    // A deleted wireframe is not searched.
    first->Wireframe()->DeleteWireframe();
    // With the first wireframe deleted, the search goes on to the repeated point at index 2 of the
    // second, which was hidden behind the first match until now.
    EXPECT_EQ(model->TrimVertexLocatedBy(1.0f, 2.0f, 3.0f), second->Wireframe()->NthStrovaTrimVertex(2));
    second->Wireframe()->DeleteWireframe();
    EXPECT_EQ(model->TrimVertexLocatedBy(4.0f, 5.0f, 6.0f), nullptr);
}

// ---------------------------------------------------------------------------
// Truncation and failed loads

// The model's truncation test reaches the wireframes' data files whether or
// not the model's wireframe data are in memory, and reading their records
// for it loads nothing.
TEST_F(WireframeFileTest, TruncationTestCountsTheDataFilesOfWireframesNotLoaded)
{
    for (short binary : {1, 0}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        delete model;
        model = NewNorth();
        first = NewSurface();
        second = NewSurface();
        MakeLine(first);
        // It is the second wireframe's file that gets cut while the first one stays whole, so the
        // test fails if the search for truncated files stops after the first wireframe.
        Line other = MakeLine(second);
        const int w = other.wireframe->Identifier();
        std::string name = binary ? "cut.bin" : "cut.txt";
        ASSERT_NO_FATAL_FAILURE(Save(name, binary));
        const std::string full = ReadFileBytes(DataFile(name, w));
        // The middle case shows how this test differs from loading: all the values are there and a
        // load would succeed, yet the missing end marker alone makes the file count as truncated.
        struct
        {
            const char *what;
            std::string bytes;
            STROVABOOL truncated;
        } cases[] = {
            {"whole", full, 0},
            {"cut before its end marker", full.substr(0, full.size() - EndMarker(binary).size()), 1},
            {"empty", "", 1},
        };
        for (auto &c : cases) {
            SCOPED_TRACE(c.what);
            WriteFileBytes(DataFile(name, w), c.bytes);
            for (short delayed : {1, 0}) {
                SCOPED_TRACE(delayed ? "delayed" : "immediate");
                // A context for each round, because the delay has to be set before the model is
                // opened. It is declared before the model and so outlives it.
                StrovaContext opening;
                opening.SetAutoBackup(0);
                opening.SetLoadOnDemand(delayed);
                opening.SetLoadOnDemand2(delayed);
                std::string path = Path(name);
                std::unique_ptr<StrovaModel> opened(StrovaModel::UnarchiveModel(&opening, Text(path)));
                ASSERT_NE(opened, nullptr);
                EXPECT_EQ(opened->IsWireframeLoaded(), delayed ? 0 : 1);
                EXPECT_EQ(opened->AnyFileTruncated(), c.truncated);
                // Asked again after the truncation test: with delayed loading the data are still
                // not in memory and the model still counts no wireframes, so the records read for
                // the test were not kept.
                EXPECT_EQ(opened->IsWireframeLoaded(), delayed ? 0 : 1);
                EXPECT_EQ(opened->WireframeCount(), delayed ? 0 : 2);
                if (delayed) {
                    // Once the model's wireframe data are loaded, the answer comes from the
                    // wireframes in memory. It has to be the same as the one found from the
                    // records on disk.
                    ASSERT_EQ(opened->LoadWireframe(), 1);
                    EXPECT_EQ(opened->AnyFileTruncated(), c.truncated);
                }
            }
        }
        WriteFileBytes(DataFile(name, w), full);
    }
    second = nullptr;
}

// After a failed load a wireframe holds nothing and counts nothing, whether
// it was loaded before or not; its record keeps the counts it was read with,
// and a later load that succeeds gives them back.
TEST_F(WireframeFileTest, FailedLoadLeavesCountsThatAgreeWithTheContents)
{
    Line made = MakeLine(first);
    new StrovaTrimVertex(first, 7.0, 7.0, 7.0);
    new StrovaTrimVertex(first, 8.0, 8.0, 8.0);
    const int w = made.wireframe->Identifier();
    ASSERT_NO_FATAL_FAILURE(Save("north.bin", 1));
    const std::string full = ReadFileBytes(DataFile("north.bin", w));
    std::unique_ptr<StrovaModel> opened = Reopen("north.bin");
    ASSERT_NE(opened, nullptr);
    StrovaWireframe *reopened = opened->WireframeIdentifiedBy(w);
    ASSERT_NE(reopened, nullptr);
    // Taken before any load, for comparison after the failed ones. Were the zero counts of a
    // failed load to reach the record, the next save of the model would store them.
    const std::string record = Record(reopened, 36, 1);
    for (bool loadedBefore : {false, true}) {
        SCOPED_TRACE(loadedBefore ? "loaded before" : "not loaded before");
        WriteFileBytes(DataFile("north.bin", w), full);
        if (loadedBefore) {
            ASSERT_EQ(reopened->LoadWireframe(), 1);
            EXPECT_EQ(reopened->VertexCount(), 4);
        } else {
            // An unload succeeds although nothing is loaded, because nothing has changed and so
            // nothing can be lost. The count of 4 comes from the record.
            ASSERT_EQ(reopened->UnloadWireframe(), 1);
            EXPECT_EQ(reopened->VertexCount(), 4);
        }
        // The polyline ends at byte 54, after 22 bytes of header, 4 of counter and 7 integers, and
        // the trim vertices follow. Half the file ends beyond that, so the polyline had been read
        // when the load failed, and a count of 0 shows that it was dropped again.
        WriteFileBytes(DataFile("north.bin", w), full.substr(0, full.size() / 2));
        EXPECT_EQ(reopened->LoadWireframe(), 0);
        EXPECT_EQ(reopened->IsWireframeLoaded(), 0);
        EXPECT_EQ(reopened->VertexCount(), 0);
        EXPECT_EQ(reopened->PolyLineCount(), 0);
        EXPECT_EQ(reopened->EdgeSetCount(), 0);
        EXPECT_EQ(reopened->TrimLoopCount(), 0);
        EXPECT_EQ(reopened->NthStrovaTrimVertex(0), nullptr);
        EXPECT_EQ(reopened->NthStrovaPolyLine(0), nullptr);
        EXPECT_EQ(Record(reopened, 36, 1), record);
        WriteFileBytes(DataFile("north.bin", w), full);
        ASSERT_EQ(reopened->LoadWireframe(), 1);
        EXPECT_EQ(reopened->VertexCount(), 4);
        // Index 3 is the last of the four vertices, so the sets really are filled again and the
        // count is not merely the record's.
        EXPECT_NE(reopened->NthStrovaTrimVertex(3), nullptr);
        EXPECT_EQ(reopened->PolyLineCount(), 1);
    }
}

} // namespace
