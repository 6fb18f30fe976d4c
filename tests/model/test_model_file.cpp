// The model file: its header, sections and trailer byte for byte, the
// versions a save accepts, the save counter, the truncation test and opening
// damaged files.

#include "model_files.hpp"
#include "test_access.h"

#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaHistory.h"
#include "StrovaLogicalOrder.h"
#include "StrovaProgressReporter.h"
#include "cNameValuePair.h"

#include <cstring>
#include <random>
#include <vector>

namespace {

const std::string kBinaryTrailer = StringValue("written by code version 36 ") + StringValue("abracadabra jump jump");
const std::string kTextTrailer = "written by code version 36 \nabracadabra jump jump\n";

// The coordinate-system record of "Local" in text; the identifier from version 20 on.
std::string LocalSystemText(int version)
{
    std::string out = "; Coordinate System\n";
    if (Since(version, kCoordinateSystemIdFrom))
        out += "1\n";
    out += "Local\n6\n"
           "; Coordinate system axis\n2\nx\nm\n"
           "; Coordinate system axis\n3\ny\nm\n"
           "; Coordinate system axis\n4\nz\nm\n"
           "0\n"
           "1\n2\n3\n4\n"
           "6378137\n0.5\n45\n0\n-3.5\n0\n500000\n0\n";
    return out;
}

std::string LocalSystemBinary(int version)
{
    std::string out;
    if (Since(version, kCoordinateSystemIdFrom))
        out += Int32(1);
    out += StringValue("Local") + Int32(6);
    out += Int32(2) + StringValue("x") + StringValue("m");
    out += Int32(3) + StringValue("y") + StringValue("m");
    out += Int32(4) + StringValue("z") + StringValue("m");
    out += Int32(0);
    out += Int32(1) + Int32(2) + Int32(3) + Int32(4);
    for (double d : {6378137.0, 0.5, 45.0, 0.0, -3.5, 0.0, 500000.0, 0.0})
        out += Double64(d);
    return out;
}

} // namespace

// ---------------------------------------------------------------------------
// Whole files of an empty model, written out by hand from the layout.

TEST_F(ModelFileTest, EmptyModelTextFileAtVersion36IsExact)
{
    StrovaModel *model = NewNorth();
    std::string path = Path("North.txt");
    ASSERT_EQ(model->ArchiveModel(Text(path), 0, 36), 1);

    std::string expected = "Strova Model File Version 36\n1\nNorth\n" + LocalSystemText(36) +
                           "0\n0\n0\n0\n0\n" // units, blocks, horizons, wellbores, sections
                           "0\n0\n0\n"       // reference surfaces, lookups, name/value pairs
                           "0\n"             // model property groups
                           "0\n0\n0\n"       // histories, colour tables, geobodies
                           "0\n0\n"          // event descriptions, fault intersections
                           "0\n"             // rotation
                           "0\n0\n0\n"       // global geometries, property groups, reservoirs
                           "; StrovaLogicalOrder\n0\n" +
                           kTextTrailer;
    EXPECT_EQ(ReadFileBytes(path), expected);
    delete model;
}

TEST_F(ModelFileTest, EmptyModelBinaryFileAtVersion36IsExact)
{
    StrovaModel *model = NewNorth();
    model->SetRotation(1.5f);
    std::string path = Path("North.bin");
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);

    std::string expected =
        std::string("\x24Strova Model File", 18) + Int32(1) + StringValue("North") + LocalSystemBinary(36);
    for (int i = 0; i < 8; i++) // units .. name/value pairs
        expected += Int32(0);
    expected += Int32(0);                       // model property groups
    expected += Int32(0) + Int32(0) + Int32(0); // histories, colour tables, geobodies
    expected += Int32(0) + Int32(0);            // event descriptions, fault intersections
    expected += Float32(1.5f);                  // rotation
    expected += Int32(0) + Int32(0) + Int32(0); // global geometries, property groups, reservoirs
    expected += Int32(0);                       // logical order
    expected += kBinaryTrailer;
    EXPECT_EQ(ReadFileBytes(path), expected);
    delete model;
}

// Version 20 keeps histories, colour tables and geobodies, and nothing of
// what later versions added; version 19 not even those, nor the
// coordinate system's identifier.
TEST_F(ModelFileTest, EmptyModelTextFilesAtVersions20And19AreExact)
{
    struct Case
    {
        int version;
        std::string afterSystem;
    };
    const Case cases[] = {
        {20, "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n"},
        {19, "0\n0\n0\n0\n0\n0\n0\n0\n0\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        StrovaContext local;
        StrovaModel *model = NewNorthIn(&local);
        std::string path = Path("North" + std::to_string(c.version) + ".txt");
        ASSERT_EQ(model->ArchiveModel(Text(path), 0, c.version), 1);
        std::string expected = "Strova Model File Version " + std::to_string(c.version) + "\n1\nNorth\n" +
                               LocalSystemText(c.version) + c.afterSystem + kTextTrailer;
        EXPECT_EQ(ReadFileBytes(path), expected);
        delete model;
    }
}

// ---------------------------------------------------------------------------
// Starts and ends of the file in every form the library writes.

TEST_F(ModelFileTest, FileStartsAndEndsAsTheLayoutSays)
{
    struct Case
    {
        short binary;
        int version;
        std::string start;
        std::string end;
    };
    const Case cases[] = {
        {1, 36, std::string("\x24Strova Model File", 18) + Int32(1) + StringValue("North"), kBinaryTrailer},
        {1, 19, std::string("\x13Strova Model File", 18) + Int32(1) + StringValue("North"), kBinaryTrailer},
        // Version 9: no text after the byte and no counter.
        {1, 9, std::string("\x09", 1) + StringValue("North") + StringValue("Local"), kBinaryTrailer},
        {0, 36, "Strova Model File Version 36\n1\nNorth\n; Coordinate System\n1\nLocal\n", kTextTrailer},
        {0, 27, "Strova Model File Version 27\n1\nNorth\n; Coordinate System\n1\nLocal\n", kTextTrailer},
        {0, 9, "File Version 9\nNorth\n; Coordinate System\nLocal\n", kTextTrailer},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.binary) + " " + std::to_string(c.version));
        StrovaContext local;
        StrovaModel *model = NewNorthIn(&local);
        std::string path = Path("N" + std::to_string(c.version) + (c.binary ? ".bin" : ".txt"));
        ASSERT_EQ(model->ArchiveModel(Text(path), c.binary, c.version), 1);
        std::string bytes = ReadFileBytes(path);
        ASSERT_GE(bytes.size(), c.start.size() + c.end.size());
        EXPECT_EQ(bytes.substr(0, c.start.size()), c.start);
        EXPECT_EQ(bytes.substr(bytes.size() - c.end.size()), c.end);
        delete model;
    }
}

TEST_F(ModelFileTest, OnlyReadableVersionsAreWritten)
{
    struct Case
    {
        int version;
        STROVABOOL accepted;
    };
    const Case cases[] = {{-1, 0}, {0, 0},  {4, 0},  {8, 0},  {9, 1},  {10, 0},  {13, 0},
                          {18, 0}, {19, 1}, {30, 1}, {36, 1}, {37, 0}, {100, 0}, {265, 0}};
    for (const Case &c : cases) {
        for (short binary = 0; binary <= 1; binary++) {
            SCOPED_TRACE(std::to_string(c.version) + (binary ? " binary" : " text"));
            StrovaContext local;
            StrovaModel *model = NewNorthIn(&local);
            std::string path = Path("V" + std::to_string(c.version) + (binary ? ".bin" : ".txt"));
            EXPECT_EQ(model->ArchiveModel(Text(path), binary, c.version), c.accepted);
            EXPECT_EQ(FileExists(path), c.accepted != 0);
            EXPECT_EQ(FileExists(path + ".wireframe"), c.accepted != 0 && !IsOldestWritten(c.version));
            // A refused save changes nothing: the model still has no file.
            EXPECT_EQ(model->ExistingModel(), c.accepted);
            delete model;
        }
    }
}

// Without its coordinate-system record a model file cannot be read again.
TEST_F(ModelFileTest, ModelWithoutCoordinateSystemIsNotSaved)
{
    StrovaModel model(&context, Text("Bare"));
    std::string path = Path("Bare.bin");
    EXPECT_EQ(model.ArchiveModel(Text(path), 1, 36), 0);
    EXPECT_EQ(model.ArchiveModel(), 0);
    EXPECT_TRUE(Entries().empty());
}

TEST_F(ModelFileTest, SaveInPlaceWithoutFileFails)
{
    StrovaModel *model = NewNorth();
    EXPECT_EQ(model->ExistingModel(), 0);
    EXPECT_EQ(model->ArchiveModel(), 0);
    EXPECT_TRUE(Entries().empty());
    delete model;
}

// ---------------------------------------------------------------------------
// The save counter

TEST_F(ModelFileTest, ThreeSavesInPlaceCountOneTwoThree)
{
    StrovaModel *model = NewNorth();
    std::string path = Path("North.bin");
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    EXPECT_EQ(ReadFileBytes(path).substr(18, 4), Int32(1));
    ASSERT_EQ(model->ArchiveModel(), 1);
    EXPECT_EQ(ReadFileBytes(path).substr(18, 4), Int32(2));
    ASSERT_EQ(model->ArchiveModel(), 1);
    EXPECT_EQ(ReadFileBytes(path).substr(18, 4), Int32(3));
    EXPECT_EQ(model->Version(0), 3);
    EXPECT_EQ(model->Version(1), 3);
    delete model;

    StrovaModel *opened = StrovaModel::UnarchiveModel(&context, Text(path));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Version(0), 3);
    ASSERT_EQ(opened->ArchiveModel(), 1);
    EXPECT_EQ(ReadFileBytes(path).substr(18, 4), Int32(4));
    delete opened;
}

// Version(1) reads the file in the model's own form, whatever the context
// was last set to, and leaves the context as it was.
TEST_F(ModelFileTest, VersionReloadReadsTheStoredCounterInTheModelsForm)
{
    struct Case
    {
        short binary;
        const char *name;
    };
    const Case cases[] = {{1, "North.bin"}, {0, "North.txt"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StrovaContext local;
        StrovaModel *model = NewNorthIn(&local);
        std::string path = Path(c.name);
        ASSERT_EQ(model->ArchiveModel(Text(path), c.binary, 36), 1);
        ASSERT_EQ(model->ArchiveModel(), 1);

        std::string bytes = ReadFileBytes(path);
        if (c.binary)
            bytes.replace(18, 4, Int32(5));
        else
            bytes.replace(bytes.find("\n2\n"), 3, "\n5\n");
        WriteFileBytes(path, bytes);

        StrovaTestAccess::SetBinary(local, c.binary ? 0 : 1);
        StrovaTestAccess::SetReadVersion(local, 9);
        EXPECT_EQ(model->Version(1), 5);
        EXPECT_EQ(model->Version(0), 2);
        EXPECT_EQ(local.BinaryFlag(), c.binary ? 0 : 1);
        EXPECT_EQ(local.ReadFileVersion(), 9);
        delete model;
    }
}

TEST_F(ModelFileTest, VersionReloadWithoutCounterGivesTheCounterInMemory)
{
    StrovaModel *model = NewNorth();
    std::string path = Path("North.bin");
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 9), 1);
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 9), 1);
    // Version 9 stores no counter; the one in memory did not move either.
    EXPECT_EQ(model->Version(0), 0);
    EXPECT_EQ(model->Version(1), 0);
    std::remove(path.c_str());
    EXPECT_EQ(model->Version(1), 0);
    delete model;
}

// ---------------------------------------------------------------------------
// Opening

TEST_F(ModelFileTest, EmptyModelRoundTripsAtEveryVersionInBothForms)
{
    std::vector<int> versions = {9};
    for (int v = 19; v <= 36; v++)
        versions.push_back(v);
    for (int version : versions) {
        for (short binary = 0; binary <= 1; binary++) {
            SCOPED_TRACE(std::to_string(version) + (binary ? " binary" : " text"));
            StrovaContext local;
            StrovaModel *model = NewNorthIn(&local);
            model->SetRotation(12.25f);
            model->NameValuePairs()->SetNameValuePair(Text("owner"), Text("survey team"));
            model->NameValuePairs()->SetNameValuePair(Text("area"), Text("block 7"));
            new StrovaHistory(model, Text("built"), Text("build 1"));
            std::string path = Path("R" + std::to_string(version) + (binary ? ".bin" : ".txt"));
            ASSERT_EQ(model->ArchiveModel(Text(path), binary, version), 1);
            delete model;

            StrovaModel *opened = StrovaModel::UnarchiveModel(&local, Text(path));
            ASSERT_NE(opened, nullptr);
            EXPECT_STREQ(opened->ModelName()->String(), "North");
            // A new or opened model starts the identifiers again at 1.
            EXPECT_EQ(opened->Identifier(), 1);
            EXPECT_EQ(opened->Version(0), Since(version, kSaveCounterFrom) ? 1 : 0);
            EXPECT_EQ(opened->Rotation(), Since(version, kRotationFrom) ? 12.25f : 0.0f);
            ASSERT_EQ(opened->NameValuePairs()->Count(), 2);
            EXPECT_STREQ(opened->NameValuePairs()->GetNameValuePair(Text("owner")), "survey team");
            EXPECT_STREQ(opened->NameValuePairs()->GetNameValuePair(Text("area")), "block 7");
            ASSERT_EQ(opened->HistoryCount(), Since(version, kHistoriesFrom) ? 1 : 0);
            if (Since(version, kHistoriesFrom)) {
                EXPECT_STREQ(opened->NthStrovaHistory(0)->ChangeDescription()->String(), "built");
            }
            ASSERT_NE(opened->CoordinateSystem(), nullptr);
            EXPECT_STREQ(opened->CoordinateSystem()->Name()->String(), "Local");
            EXPECT_NE(opened->ColorTableList(), nullptr);
            EXPECT_NE(opened->LogicalOrder(), nullptr);
            EXPECT_EQ(opened->LogicalOrder()->Count(), 0);
            EXPECT_EQ(opened->ExistingModel(), 1);
            // Versions up to 13 carry the wireframe data in the model file.
            EXPECT_EQ(opened->IsWireframeLoaded(), Before(version, kWireframeFileFrom) ? 1 : 0);
            delete opened;
        }
    }
}

// The registered coordinate system keeps its stored identifier from
// version 20 on; below that it draws a new one.
TEST_F(ModelFileTest, OpenedCoordinateSystemIsRegisteredWithTheModel)
{
    struct Case
    {
        int version;
        bool keepsIdentifier;
    };
    const Case cases[] = {{36, true}, {20, true}, {19, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        StrovaContext local;
        // A stored identifier that a new one drawn after opening cannot match.
        for (int i = 0; i < 40; i++)
            local.NextId();
        StrovaModel *model = NewNorthIn(&local);
        int stored = model->CoordinateSystem()->Identifier();
        std::string path = Path("C" + std::to_string(c.version) + ".bin");
        ASSERT_EQ(model->ArchiveModel(Text(path), 1, c.version), 1);
        delete model;

        StrovaModel *opened = StrovaModel::UnarchiveModel(&local, Text(path));
        ASSERT_NE(opened, nullptr);
        StrovaCoordinateSystem *system = opened->CoordinateSystem();
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->Identifier() == stored, c.keepsIdentifier);
        EXPECT_EQ(opened->CoordinateSystemIdentifiedBy(system->Identifier()), system);
        delete opened;
    }
}

TEST_F(ModelFileTest, PathsThatNameNoModelFileGiveNull)
{
    WriteFileBytes(Path("old.txt"), "File Version 11\nNorth\n");
    WriteFileBytes(Path("empty.bin"), "");
    WriteFileBytes(Path("v37.bin"), std::string("\x25Strova Model File", 18) + Int32(1));
    WriteFileBytes(Path("v3.bin"), std::string("\x03", 1) + StringValue("North"));
    WriteFileBytes(Path("text37.txt"), "Strova Model File Version 37\n1\nNorth\n");
    const char *names[] = {"old.txt", "empty.bin", "v37.bin", "v3.bin", "text37.txt", "missing.bin"};
    for (const char *name : names) {
        SCOPED_TRACE(name);
        std::string path = Path(name);
        context.NextId();
        EXPECT_EQ(StrovaModel::UnarchiveModel(&context, Text(path)), nullptr);
        // The counter is reset whatever the outcome.
        EXPECT_EQ(StrovaTestAccess::IdCounter(context), 1);
    }
}

// Every prefix of a good file: cut records give null (and free what was
// built, which the leak checker sees); a file that lost only part of its
// trailer opens, and the truncation test tells.
TEST_F(ModelFileTest, TruncatedFilesOpenOnlyWhileTheirRecordsAreWhole)
{
    struct Case
    {
        short binary;
        int version;
        size_t trailer;
    };
    const Case cases[] = {
        {1, 36, kBinaryTrailer.size()}, {0, 36, kTextTrailer.size()},  {1, 19, kBinaryTrailer.size()},
        {0, 25, kTextTrailer.size()},   {1, 9, kBinaryTrailer.size()}, {0, 9, kTextTrailer.size()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        StrovaContext local;
        StrovaModel *model = NewNorthIn(&local);
        model->NameValuePairs()->SetNameValuePair(Text("a"), Text("b"));
        new StrovaHistory(model, Text("built"), Text("build 1"));
        std::string path = Path(std::string("T") + (c.binary ? ".bin" : ".txt"));
        ASSERT_EQ(model->ArchiveModel(Text(path), c.binary, c.version), 1);
        delete model;
        std::string bytes = ReadFileBytes(path);
        size_t records = bytes.size() - c.trailer;

        std::string cut = Path(std::string("cut") + (c.binary ? ".bin" : ".txt"));
        for (size_t size = 0; size < bytes.size(); size++) {
            WriteFileBytes(cut, bytes.substr(0, size));
            StrovaModel *opened = StrovaModel::UnarchiveModel(&local, Text(cut));
            // A file that ends right after its records holds them all, though
            // the text reader looked one byte past their last line end.
            if (size < records) {
                EXPECT_EQ(opened, nullptr) << "size " << size;
            } else {
                EXPECT_NE(opened, nullptr) << "size " << size;
            }
            delete opened;
        }
    }
}

// Damage at every byte of a good file: whatever the reader makes of it, it
// neither crashes nor leaks (the sanitizers see to that).
TEST_F(ModelFileTest, DamagedBytesNeverCrashTheReader)
{
    for (short binary = 0; binary <= 1; binary++) {
        StrovaContext local;
        StrovaModel *model = NewNorthIn(&local);
        model->NameValuePairs()->SetNameValuePair(Text("a"), Text("b"));
        new StrovaHistory(model, Text("built"), Text("build 1"));
        std::string path = Path(binary ? "D.bin" : "D.txt");
        ASSERT_EQ(model->ArchiveModel(Text(path), binary, 36), 1);
        delete model;
        std::string bytes = ReadFileBytes(path);
        std::string damaged = Path(binary ? "damaged.bin" : "damaged.txt");
        const unsigned char patterns[] = {0xFF, 0x7F, 0x00, '9'};
        for (size_t at = 1; at < bytes.size(); at++) {
            for (unsigned char pattern : patterns) {
                std::string copy = bytes;
                copy[at] = static_cast<char>(pattern);
                WriteFileBytes(damaged, copy);
                delete StrovaModel::UnarchiveModel(&local, Text(damaged));
            }
        }
    }
}

// A text reader takes any line for a value, so bytes that are no model file
// read as a model of empty sets: what follows a text file's records must be
// its trailer. Random bytes after a good header, and a good model's records
// followed by such bytes, give null; so does a file with anything but the
// trailer after its records. Files cut in or before their trailer are
// covered above.
TEST_F(ModelFileTest, TextFilesWithJunkAfterTheirHeaderOrRecordsDoNotOpen)
{
    std::mt19937 random(20240101u);
    auto junk = [&random](size_t size) {
        std::string bytes(size, '\0');
        for (char &b : bytes)
            b = static_cast<char>(random() & 0xFF);
        return bytes;
    };
    std::string path = Path("junk.txt");
    const char *headers[] = {"Strova Model File Version 36\n", "Strova Model File Version 29\n",
                             "Strova Model File Version 20\n", "File Version 9\n"};
    for (const char *header : headers) {
        for (int n = 0; n < 20; n++) {
            SCOPED_TRACE(std::string(header) + " junk " + std::to_string(n));
            WriteFileBytes(path, header + junk(50 * 1024));
            StrovaContext local;
            StrovaModel *opened = StrovaModel::UnarchiveModel(&local, Text(path));
            EXPECT_EQ(opened, nullptr);
            delete opened;
        }
    }

    for (int version : {36, 9}) {
        SCOPED_TRACE(version);
        StrovaContext local;
        StrovaModel *model = NewNorthIn(&local);
        model->NameValuePairs()->SetNameValuePair(Text("a"), Text("b"));
        std::string good = Path("good.txt");
        ASSERT_EQ(model->ArchiveModel(Text(good), 0, version), 1);
        delete model;
        std::string bytes = ReadFileBytes(good);
        ASSERT_GE(bytes.size(), kTextTrailer.size());
        std::string records = bytes.substr(0, bytes.size() - kTextTrailer.size());
        ASSERT_EQ(bytes.substr(records.size()).substr(0, 24), "written by code version ");
        const std::vector<std::string> tails = {junk(50 * 1024), "0\n" + kTextTrailer, "abracadabra jump jump\n",
                                                "written by code\n"};
        for (const std::string &tail : tails) {
            WriteFileBytes(path, records + tail);
            StrovaModel *opened = StrovaModel::UnarchiveModel(&local, Text(path));
            EXPECT_EQ(opened, nullptr) << tail.substr(0, 30);
            delete opened;
        }
        // The same records with their trailer, or a comment line before it, open.
        for (const std::string &tail : {kTextTrailer, "; a note\n" + kTextTrailer}) {
            WriteFileBytes(path, records + tail);
            StrovaModel *opened = StrovaModel::UnarchiveModel(&local, Text(path));
            EXPECT_NE(opened, nullptr) << tail;
            delete opened;
        }
    }
}

// The model files the model reader's fuzzing starts from are good files of
// every layout, written by the library or by hand: each opens, but the text
// file of version 11, a version no text file is read at, and the good files
// with a grid axis count that is negative or whose products leave an int
// ("grid-axis-..."), which are refused.
TEST_F(ModelFileTest, EveryModelFileOfTheFuzzCorpusOpens)
{
    namespace fs = std::filesystem;
    fs::path corpus = fs::path(__FILE__).parent_path() / ".." / ".." / "fuzz" / "corpus" / "fuzz_model";
    ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
    int opened = 0;
    for (const fs::directory_entry &entry : fs::directory_iterator(corpus)) {
        std::string name = entry.path().filename().string();
        std::string extension = entry.path().extension().string();
        if (extension != ".bin" && extension != ".txt" && extension != ".mdl")
            continue;
        SCOPED_TRACE(name);
        // Opened from a copy: a reader may finish what it takes for an interrupted save.
        std::string copy = Path(name);
        fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing);
        std::string wireframe = entry.path().string() + ".wireframe";
        if (FileExists(wireframe))
            fs::copy_file(wireframe, copy + ".wireframe", fs::copy_options::overwrite_existing);
        StrovaContext local;
        local.SetFileNameManipulation(0);
        StrovaModel *model = StrovaModel::UnarchiveModel(&local, Text(copy));
        bool refused = name == "old11-text.mdl" || name.rfind("grid-axis-", 0) == 0;
        EXPECT_EQ(model != nullptr, !refused);
        opened += model != nullptr ? 1 : 0;
        delete model;
    }
    EXPECT_GT(opened, 40);
}

// A long name in a text file fills the read buffer; the rest of its line
// must not be taken for the values that follow.
TEST_F(ModelFileTest, LongNameDoesNotShiftTheFollowingFields)
{
    for (short binary = 0; binary <= 1; binary++) {
        SCOPED_TRACE(binary);
        StrovaContext local;
        std::string name(300, 'n');
        name[0] = 'N';
        StrovaModel *model = new StrovaModel(Text(name), NewLocalSystem(&local));
        model->SetRotation(3.5f);
        model->NameValuePairs()->SetNameValuePair(Text("k"), Text("v"));
        std::string path = Path(binary ? "L.bin" : "L.txt");
        ASSERT_EQ(model->ArchiveModel(Text(path), binary, 36), 1);
        delete model;

        StrovaModel *opened = StrovaModel::UnarchiveModel(&local, Text(path));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(std::string(opened->ModelName()->String()), name.substr(0, 254));
        ASSERT_NE(opened->CoordinateSystem(), nullptr);
        EXPECT_STREQ(opened->CoordinateSystem()->Name()->String(), "Local");
        EXPECT_EQ(opened->Rotation(), 3.5f);
        EXPECT_STREQ(opened->NameValuePairs()->GetNameValuePair(Text("k")), "v");
        delete opened;
    }
}

// A model name holding line ends or beginning with ";" is written as every
// record name is: whole in binary files, in text files with each line-end
// character as a blank and a blank before a leading ";". The fields after it
// are read in their place.
TEST_F(ModelFileTest, NamesThatTextLinesCannotHoldReadBackInTheirPlace)
{
    const struct
    {
        const char *name;
        const char *asText;
    } cases[] = {
        {"No\nrth", "No rth"},
        {"No\r\nrth", "No  rth"},
        {"North\r", "North "},
        {";North", " ;North"},
    };
    for (const auto &c : cases) {
        for (short binary = 0; binary <= 1; binary++) {
            SCOPED_TRACE(std::string(c.asText) + (binary ? " binary" : " text"));
            StrovaContext local;
            StrovaModel *model = new StrovaModel(Text(c.name), NewLocalSystem(&local));
            model->SetRotation(3.5f);
            std::string path = Path(binary ? "N.bin" : "N.txt");
            ASSERT_EQ(model->ArchiveModel(Text(path), binary, 36), 1);
            delete model;

            StrovaModel *opened = StrovaModel::UnarchiveModel(&local, Text(path));
            ASSERT_NE(opened, nullptr);
            EXPECT_STREQ(opened->ModelName()->String(), binary ? c.name : c.asText);
            ASSERT_NE(opened->CoordinateSystem(), nullptr);
            EXPECT_STREQ(opened->CoordinateSystem()->Name()->String(), "Local");
            EXPECT_EQ(opened->Rotation(), 3.5f);
            delete opened;
        }
    }
}

// ---------------------------------------------------------------------------
// Truncation test

TEST_F(ModelFileTest, AnyFileTruncatedSeesALostEnd)
{
    for (short binary = 0; binary <= 1; binary++) {
        SCOPED_TRACE(binary);
        StrovaContext local;
        StrovaModel *model = NewNorthIn(&local);
        std::string path = Path(binary ? "A.bin" : "A.txt");
        ASSERT_EQ(model->ArchiveModel(Text(path), binary, 36), 1);
        delete model;

        StrovaModel *opened = StrovaModel::UnarchiveModel(&local, Text(path));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->AnyFileTruncated(), 0);
        EXPECT_EQ(opened->WireframeFileTruncated(), 0);

        std::string bytes = ReadFileBytes(path);
        WriteFileBytes(path, bytes.substr(0, bytes.size() - 5));
        EXPECT_EQ(opened->AnyFileTruncated(), 1);
        WriteFileBytes(path, bytes);
        EXPECT_EQ(opened->AnyFileTruncated(), 0);

        std::string wireframe = path + ".wireframe";
        std::string wireBytes = ReadFileBytes(wireframe);
        WriteFileBytes(wireframe, wireBytes.substr(0, wireBytes.size() - 3));
        EXPECT_EQ(opened->WireframeFileTruncated(), 1);
        EXPECT_EQ(opened->AnyFileTruncated(), 1);
        delete opened;
    }
}

// ---------------------------------------------------------------------------
// Progress texts and the context's memory of the model it read

namespace {

struct Recorder : StrovaProgressReporter
{
    void ReportProgress(const char *phaseDescription) override { texts.push_back(phaseDescription); }
    std::vector<std::string> texts;
};

} // namespace

TEST_F(ModelFileTest, SavingAndOpeningReportTheirSectionsInOrder)
{
    Recorder recorder;
    context.RegisterProgressReporter(&recorder);
    StrovaModel *model = NewNorth();
    std::string path = Path("North.bin");
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    EXPECT_EQ(recorder.texts, (std::vector<std::string>{"Coordinate System", "Lookup Tables", "Name/Value Pairs"}));
    delete model;

    recorder.texts.clear();
    StrovaModel *opened = StrovaModel::UnarchiveModel(&context, Text(path));
    ASSERT_NE(opened, nullptr);
    const std::vector<std::string> expected = {"Coordinate System",
                                               "Lookup Tables",
                                               "Name/Value Pairs",
                                               "Property Model Groups",
                                               "Histories",
                                               "Color Tables",
                                               "GeoBodies",
                                               "Event Descriptions",
                                               "Fault Intersections",
                                               "Global Geometries",
                                               "Global Geometry Property Groups",
                                               "Relinking units",
                                               "Relinking blocks",
                                               "Relinking horizons",
                                               "Relinking sections",
                                               "Relinking wellbores",
                                               "Relinking reference surfaces",
                                               "Relinking lookup tables",
                                               "Relinking property model groups",
                                               "Relinking fault intersections",
                                               "Relinking histories",
                                               "Relinking color tables",
                                               "Relinking geobodies",
                                               "Relinking event descriptions",
                                               "Relinking global geometries",
                                               "Relinking global geometry property groups"};
    EXPECT_EQ(recorder.texts, expected);
    context.RegisterProgressReporter(nullptr);
    delete opened;
}

// The context remembers the model it read last; once that model is deleted,
// cleaning up after an interrupted load must not delete it again.
TEST_F(ModelFileTest, DeletedModelIsForgottenByItsContext)
{
    std::string path = Path("North.txt");
    ASSERT_NO_FATAL_FAILURE(SaveNewNorth(path, 0));
    StrovaModel *opened = StrovaModel::UnarchiveModel(&context, Text(path));
    ASSERT_NE(opened, nullptr);
    delete opened;
    context.CleanFromUnarchive();
    SUCCEED();
}
