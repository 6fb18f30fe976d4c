// Colour tables: their rows, their side file, their record in the model file
// and the model's list of tables by type name.

#include "SaveBatch.hpp"
#include "big_endian.hpp"
#include "model_files.hpp"
#include "test_access.h"

#include "Extra.hpp"
#include "StrovaColor.h"
#include "StrovaColorTable.h"
#include "StrovaColorTableList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Any nonzero value counts as binary. The result is used in trace and failure messages, so that a
// failing pass of a two-form loop says which form it was in.
const char *FormName(short binary)
{
    return binary ? "binary" : "text";
}

// One row as GetColorRow gives it.
struct Row
{
    // The defaults are values that no stored row of these tests has: -7 is neither a flag nor a
    // bound. A field still holding its default after GetColorRow was therefore not written, which
    // is how the test for out-of-range rows can tell "left alone" from "set to zero".
    StrovaColor *low = nullptr;
    StrovaColor *high = nullptr;
    short haveLow = -7;
    float lowValue = -7.0f;
    short haveHigh = -7;
    float highValue = -7.0f;
};

// The two pointers in the result are the table's own colours, not copies. They must not be deleted
// by the caller and must not be used once the table is reset, reloaded or deleted.
Row RowOf(StrovaColorTable &table, int r)
{
    Row row;
    table.GetColorRow(r, &row.low, &row.high, row.haveLow, row.lowValue, row.haveHigh, row.highValue);
    return row;
}

void ExpectColor(StrovaColor *color, const char *name, float red, float green, float blue)
{
    // A failed ASSERT leaves this helper but not the test that called it, so a null colour is
    // reported once and the caller goes on with its next check.
    ASSERT_NE(color, nullptr);
    // Starting at -1, outside the 0 to 1 used for colours here, makes a component that GetColor
    // fails to set show up as a mismatch. Exact comparison is fine because 0 and 1 have exact
    // float forms.
    float r = -1, g = -1, b = -1;
    color->GetColor(r, g, b);
    EXPECT_STREQ(color->ColorName(), name);
    EXPECT_EQ(r, red);
    EXPECT_EQ(g, green);
    EXPECT_EQ(b, blue);
}

class ColorTableTest : public ModelFileTest
{
protected:
    void SetUp() override
    {
        // The base part has to be set up first, since both the model and the colours are made
        // after it and the colours are built on its context.
        ModelFileTest::SetUp();
        model = NewNorth();
        red = std::make_unique<StrovaColor>(&context, 1.0f, 0.0f, 0.0f, Text("red"));
        green = std::make_unique<StrovaColor>(&context, 0.0f, 1.0f, 0.0f, Text("green"));
        blue = std::make_unique<StrovaColor>(&context, 0.0f, 0.0f, 1.0f, Text("blue"));
    }
    void TearDown() override
    {
        // The model goes before the base class tears down what it was built with. The three
        // colours are fixture members, so they outlive this call and are freed when the fixture
        // itself is destroyed. Tests that replace the model must leave a valid or null pointer
        // here.
        delete model;
        ModelFileTest::TearDown();
    }

    // Saves the model in place or at a first path of the given form.
    void SaveAt(const std::string &name, short binary)
    {
        // The path is stored before saving because the tests derive side file names from it
        // afterwards. As in the other helpers, a failed assertion here returns to the calling test
        // without stopping it.
        path = Path(name);
        ASSERT_EQ(model->ArchiveModel(Text(path), binary, 36), 1);
    }

    // A side file is named after the model file plus a dot and the table's identifier: a table
    // with identifier 12 in a model saved as Saved.bin has its rows in Saved.bin.12. The base is a
    // parameter because some tests save one model under several paths.
    std::string SideFile(StrovaColorTable &table, const std::string &base) const
    {
        return base + "." + std::to_string(table.Identifier());
    }

    // The two rows of the worked example: a bounded one-colour row, and a row
    // open upwards shading from blue to green.
    void AddExampleRows(StrovaColorTable &table)
    {
        // This form takes no flags, so both ends are closed: 0.5 to 2.0, with no high colour.
        table.AddColorRow(0.5f, 2.0f, red.get());
        // Here each bound follows a flag that is 1 when that end is open. The low end is closed at
        // 3.0 and the high end is open, yet 9.0 is still stored and must come back, both from
        // memory and from the side file.
        table.AddColorRow(0, 3.0f, 1, 9.0f, blue.get(), green.get());
    }

    void ExpectExampleRows(StrovaColorTable &table)
    {
        // A wrong row count ends the check here, because the rows read below would otherwise hold
        // just the defaults of Row.
        ASSERT_EQ(table.ColorRowCount(), 2);
        Row first = RowOf(table, 0);
        ExpectColor(first.low, "red", 1.0f, 0.0f, 0.0f);
        EXPECT_EQ(first.high, nullptr);
        EXPECT_EQ(first.haveLow, 1);
        EXPECT_EQ(first.lowValue, 0.5f);
        EXPECT_EQ(first.haveHigh, 1);
        EXPECT_EQ(first.highValue, 2.0f);
        Row second = RowOf(table, 1);
        ExpectColor(second.low, "blue", 0.0f, 0.0f, 1.0f);
        ExpectColor(second.high, "green", 0.0f, 1.0f, 0.0f);
        EXPECT_EQ(second.haveLow, 1);
        EXPECT_EQ(second.lowValue, 3.0f);
        // The flag read back has the opposite sense to the one passed in: the row was added with 1
        // for an open high end, and GetColorRow reports 0 for "has a high bound".
        EXPECT_EQ(second.haveHigh, 0);
        EXPECT_EQ(second.highValue, 9.0f);
    }

    StrovaModel *model = nullptr;
    std::string path;
    std::unique_ptr<StrovaColor> red, green, blue;
};

std::string BinaryColor(const char *name, float r, float g, float b)
{
    return StringValue(name) + Float32(r) + Float32(g) + Float32(b);
}

// Builds the expected side file by hand, independently of the writer. The order is header, write
// counter, row count, then for each row a presence number and colour for low, the same for high,
// the low flag and bound, the high flag and bound, and last the end marker. An absent colour is a
// 0 with nothing after it. In binary the presence numbers take 32 bits but the bound flags 16, so
// the two must not be mixed up.
std::string ExampleFile(short binary, int counter)
{
    if (binary)
        return std::string(1, '\x01') + "Strova Color Table File" + Int32(counter) + Int32(2) + Int32(1) +
               BinaryColor("red", 1, 0, 0) + Int32(0) + BE16(1) + Float32(0.5f) + BE16(1) + Float32(2.0f) + Int32(1) +
               BinaryColor("blue", 0, 0, 1) + Int32(1) + BinaryColor("green", 0, 1, 0) + BE16(1) + Float32(3.0f) +
               BE16(0) + Float32(9.0f) + StringValue("abracadabra jump jump");
    return "Strova Color Table File Version 1\n" + std::to_string(counter) +
           "\n2\n"
           "1\nred\n1\n0\n0\n0\n1\n0.5\n1\n2\n"
           "1\nblue\n0\n0\n1\n1\ngreen\n0\n1\n0\n1\n3\n0\n9\n"
           "abracadabra jump jump\n";
}

} // namespace

TEST_F(ColorTableTest, RowsGrowByHalfTheirCapacityAtLeastFive)
{
    // The table is a local built on the fixture's model, so it is destroyed at the end of the test
    // body, before TearDown deletes the model. The same holds for the other local tables below.
    StrovaColorTable small(model, 3, StrovaColorTable::ALL);
    // A requested capacity of 3 is raised to 10, while the 25 asked for further down is taken as
    // it is.
    EXPECT_EQ(StrovaTestAccess::RowCapacity(small), 10);
    // Each pair is a row count and the capacity expected at it. Growth happens when a row no
    // longer fits: the 11th row takes 10 to 15 (half is 5), the 16th takes 15 to 22 (half of 15
    // rounds down to 7), and the 23rd takes 22 to 33.
    std::vector<std::pair<int, int>> steps = {{10, 10}, {11, 15}, {15, 15}, {16, 22}, {23, 33}};
    int added = 0;
    for (auto [rows, capacity] : steps) {
        // Each row's low bound is its own index, which lets the loop after the steps prove that no
        // growth lost, repeated or reordered a row.
        while (added < rows)
            small.AddColorRow(static_cast<float>(added), static_cast<float>(added + 1), red.get()), added++;
        EXPECT_EQ(small.ColorRowCount(), rows);
        EXPECT_EQ(StrovaTestAccess::RowCapacity(small), capacity) << rows << " rows";
    }
    for (int r = 0; r < added; r++)
        EXPECT_EQ(RowOf(small, r).lowValue, static_cast<float>(r));

    StrovaColorTable large(model, 25, StrovaColorTable::RED);
    EXPECT_EQ(StrovaTestAccess::RowCapacity(large), 25);
    EXPECT_EQ(large.ColorRowCount(), 0);
    // A table made in memory counts as loaded although it is empty and has no side file. Its
    // version stays 0 until it is first written.
    EXPECT_EQ(large.IsLoaded(), 1);
    EXPECT_EQ(large.Version(0), 0);
}

// Every form copies its colours, leaves a null colour null and stores both
// bounds as given, with the flags telling which ends are open.
TEST_F(ColorTableTest, EachAddFormStoresItsBoundsAndCopiesOfItsColours)
{
    struct Case
    {
        // The function pointer hides which overload a case calls. The booleans tell which colours
        // the row should hold, and the last two fields are the flags as GetColorRow reports them,
        // so 1 there means a closed end.
        const char *what;
        void (*add)(StrovaColorTable &, StrovaColor *, StrovaColor *);
        bool low, high;
        short haveLow, haveHigh;
    };
    const Case cases[] = {
        {"bounded one colour", [](StrovaColorTable &t, StrovaColor *a, StrovaColor *) { t.AddColorRow(0.5f, 2.0f, a); },
         true, false, 1, 1},
        {"bounded two colours",
         [](StrovaColorTable &t, StrovaColor *a, StrovaColor *b) { t.AddColorRow(0.5f, 2.0f, a, b); }, true, true, 1,
         1},
        {"open below", [](StrovaColorTable &t, StrovaColor *a, StrovaColor *) { t.AddColorRow(1, 0.5f, 0, 2.0f, a); },
         true, false, 0, 1},
        {"open above",
         [](StrovaColorTable &t, StrovaColor *a, StrovaColor *b) { t.AddColorRow(0, 0.5f, 1, 2.0f, a, b); }, true, true,
         1, 0},
        {"open both",
         [](StrovaColorTable &t, StrovaColor *a, StrovaColor *b) { t.AddColorRow(1, 0.5f, 1, 2.0f, a, b); }, true, true,
         0, 0},
        {"flags other than 1 close the ends",
         [](StrovaColorTable &t, StrovaColor *a, StrovaColor *) { t.AddColorRow(2, 0.5f, -1, 2.0f, a); }, true, false,
         1, 1},
        {"null colours", [](StrovaColorTable &t, StrovaColor *, StrovaColor *) { t.AddColorRow(0.5f, 2.0f, nullptr); },
         false, false, 1, 1},
        {"high colour only",
         [](StrovaColorTable &t, StrovaColor *, StrovaColor *b) { t.AddColorRow(0.5f, 2.0f, nullptr, b); }, false, true,
         1, 1},
    };
    // Every case uses the bounds 0.5 and 2.0, so the same two checks on the values serve them all,
    // open ends included. A fresh table per case keeps the row under test at index 0.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        StrovaColorTable table(model, 3, StrovaColorTable::ALL);
        c.add(table, red.get(), blue.get());
        ASSERT_EQ(table.ColorRowCount(), 1);
        Row row = RowOf(table, 0);
        EXPECT_EQ(row.haveLow, c.haveLow);
        EXPECT_EQ(row.lowValue, 0.5f);
        EXPECT_EQ(row.haveHigh, c.haveHigh);
        EXPECT_EQ(row.highValue, 2.0f);
        EXPECT_EQ(row.low != nullptr, c.low);
        EXPECT_EQ(row.high != nullptr, c.high);
        // Different addresses show that the row holds its own copy. For a colour that was not
        // given, the pointer is null and this passes trivially; the null checks above cover that
        // case.
        EXPECT_NE(row.low, red.get());
        EXPECT_NE(row.high, blue.get());
        if (c.low)
            ExpectColor(row.low, "red", 1, 0, 0);
        if (c.high)
            ExpectColor(row.high, "blue", 0, 0, 1);
    }
}

TEST_F(ColorTableTest, RowsOutsideTheTableLeaveTheOutputsAlone)
{
    StrovaColorTable table(model, 3, StrovaColorTable::ALL);
    AddExampleRows(table);
    // With two rows the valid indexes are 0 and 1, so 2 is the first one past the end and -1 the
    // last one before the start.
    for (int r : {-1, 2, 100}) {
        Row row = RowOf(table, r);
        EXPECT_EQ(row.low, nullptr) << r;
        EXPECT_EQ(row.high, nullptr) << r;
        EXPECT_EQ(row.haveLow, -7) << r;
        EXPECT_EQ(row.lowValue, -7.0f) << r;
        EXPECT_EQ(row.haveHigh, -7) << r;
        EXPECT_EQ(row.highValue, -7.0f) << r;
    }
}

// The side file of the worked example, byte for byte in both forms, and the
// rows read back from it; the context's form and versions stay as they were.
TEST_F(ColorTableTest, SideFileHoldsTheRowsByteForByte)
{
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        // The model needs a path before a side file can be written, because the side file's name
        // and form both follow from the saved model.
        SaveAt(binary ? "Tables.bin" : "Tables.txt", binary);
        StrovaColorTable table(model, 3, StrovaColorTable::GREEN);
        AddExampleRows(table);
        // Whatever form and versions the context last saw, the file follows
        // the model's (a version below 15 would leave the colours out).
        StrovaTestAccess::SetBinary(context, binary ? 0 : 1);
        StrovaTestAccess::SetFileVersion(context, 13);
        StrovaTestAccess::SetReadVersion(context, 12);
        // The write switches form and version for its own use and has to put back what it found.
        // The three checks after it would catch a context left in the side file's form, which
        // would upset whatever is read or written next.
        ASSERT_EQ(StrovaTestAccess::WriteSide(table), 1);
        EXPECT_EQ(context.BinaryFlag(), binary ? 0 : 1);
        EXPECT_EQ(context.FileVersion(), 13);
        EXPECT_EQ(context.ReadFileVersion(), 12);
        EXPECT_EQ(ReadFileBytes(SideFile(table, path)), ExampleFile(binary, 1));
        EXPECT_EQ(table.FileTruncated(), 0);
        // Each write raises the counter stored in the file, from 1 to 2 here, though the rows are
        // the same.
        ASSERT_EQ(StrovaTestAccess::WriteSide(table), 1);
        EXPECT_EQ(ReadFileBytes(SideFile(table, path)), ExampleFile(binary, 2));

        // The context is set against the file's form once more, this time for reading, so Load
        // must also choose the form by itself and restore the context afterwards.
        StrovaTestAccess::SetBinary(context, binary ? 0 : 1);
        StrovaTestAccess::SetFileVersion(context, 17);
        StrovaTestAccess::SetReadVersion(context, 13);
        ASSERT_EQ(table.Load(), 1);
        EXPECT_EQ(context.BinaryFlag(), binary ? 0 : 1);
        EXPECT_EQ(context.FileVersion(), 17);
        EXPECT_EQ(context.ReadFileVersion(), 13);
        EXPECT_EQ(table.IsLoaded(), 1);
        EXPECT_EQ(table.HasChanged(), 0);
        // The version now comes from the file's counter, which the second write left at 2.
        EXPECT_EQ(table.Version(0), 2);
        ExpectExampleRows(table);
        // Loading sizes the storage to the row count in the file. The minimum of 10 that applies
        // to a newly made table does not apply here, so the next row added has to grow it.
        EXPECT_EQ(StrovaTestAccess::RowCapacity(table), 2);
    }
}

// A file cut short, one of another kind, a row count the file cannot hold,
// or no file at all: Load gives 0 and leaves no rows.
TEST_F(ColorTableTest, LoadRefusesFilesItCannotRead)
{
    SaveAt("Refuse.bin", 1);
    StrovaColorTable table(model, 3, StrovaColorTable::ALL);
    std::string good = ExampleFile(1, 1);
    struct Case
    {
        const char *what;
        std::string bytes;
        bool write;
    };
    // The cuts follow the binary layout: one byte and 23 letters make a header of 24 bytes, the
    // counter ends at 28 and the row count at 32. Cutting at 24 thus drops the counter, cutting at
    // 28 lets a false row count be put in, and cutting at 60 ends inside the first row. The text
    // case keeps the first row whole and drops the second, while the count still says 2.
    const std::vector<Case> cases = {
        {"no file", "", false},
        {"empty file", "", true},
        {"another kind", std::string(1, '\x02') + "Strova Property File" + Int32(1) + Int32(0), true},
        {"text of another kind", "Strova Property File Version 2\n1\n0\n", true},
        {"header only", good.substr(0, 24), true},
        {"row count too large", good.substr(0, 28) + Int32(0x7FFFFFFF) + std::string(40, '\0'), true},
        {"negative row count", good.substr(0, 28) + Int32(-2) + std::string(40, '\0'), true},
        {"rows cut short", good.substr(0, 60), true},
        {"text rows cut short", ExampleFile(0, 1).substr(0, ExampleFile(0, 1).find("1\nblue")), true},
    };
    std::string side = SideFile(table, path);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The file of the previous case has to go first, or the case without a file would read
        // that one.
        std::filesystem::remove(side);
        if (c.write)
            WriteFileBytes(side, c.bytes);
        // Rows are put in before each attempt so that a refused file is seen to empty the table,
        // not just to add nothing to it.
        AddExampleRows(table);
        EXPECT_EQ(table.Load(), 0);
        EXPECT_EQ(table.ColorRowCount(), 0);
        EXPECT_EQ(table.IsLoaded(), 0);
        EXPECT_EQ(table.FileTruncated(), 1);
        // The read failure must not stay set in the shared context, where it would make later
        // reads with the same context look failed too.
        EXPECT_FALSE(myfreadfailed(&context));
    }
    // A refused load does not spoil the table: the same object reads a good file straight
    // afterwards.
    WriteFileBytes(side, good);
    EXPECT_EQ(table.Load(), 1);
    ExpectExampleRows(table);

    // The end marker is not checked: rows complete without it still load.
    for (short binary : {short(1), short(0)}) {
        std::string file = ExampleFile(binary, 1);
        // The marker is stored differently in the two forms, so its length is worked out for each
        // before it is cut off.
        std::string marker = binary ? StringValue("abracadabra jump jump") : "abracadabra jump jump\n";
        WriteFileBytes(side, file.substr(0, file.size() - marker.size()));
        EXPECT_EQ(table.Load(), 1) << FormName(binary);
        ExpectExampleRows(table);
        // Success and truncation are separate answers. Load returns 1 because all the rows were
        // there, while FileTruncated still reports the missing end, so a caller who cares must ask
        // for both.
        EXPECT_EQ(table.FileTruncated(), 1);
    }
}

// A new table's rows reach its side file at the next save even with delayed
// loading on and no MarkChanged; reopened, the table waits unloaded until
// Load. An unchanged loaded table is not rewritten; a marked one is.
TEST_F(ColorTableTest, NewTablesReachTheirSideFileAndReopenUnloaded)
{
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        // A new model per form starts with an empty list and a table never written, so the count
        // in the record is 1 and the side file's counter is 1 in both passes.
        delete model;
        model = NewNorth();
        auto *table = new StrovaColorTable(model, 3, StrovaColorTable::BLUE);
        AddExampleRows(*table);
        // The return value is 0 because the name is new; an existing name gives 1. From here on
        // the list owns the table, and the test must not delete it.
        ASSERT_EQ(model->ColorTableList()->AddTableFor(Text("Porosity"), table), 0);
        int id = table->Identifier();
        SaveAt(binary ? "Saved.bin" : "Saved.txt", binary);
        EXPECT_EQ(ReadFileBytes(SideFile(*table, path)), ExampleFile(binary, 1));

        // The record is the number of entries, then for each the length of the name, the name, the
        // table's identifier and its role, here 3 for BLUE. The text form has a comment line
        // between the name and the identifier. No rows appear in the model file; they are in the
        // side file alone.
        std::string record = binary ? Int32(1) + Int32(8) + StringValue("Porosity") + Int32(id) + Int32(3)
                                    : "1\n8\nPorosity\n; Color Table\n" + std::to_string(id) + "\n3\n";
        EXPECT_NE(ReadFileBytes(path).find(record), std::string::npos);

        // The second model gets a context of its own, so nothing known to the first can help it.
        // The context must outlive the model, which is why the model is deleted before the end of
        // the scope.
        StrovaContext other;
        StrovaModel *back = StrovaModel::UnarchiveModel(&other, Text(path));
        ASSERT_NE(back, nullptr);
        StrovaColorTableList *list = back->ColorTableList();
        ASSERT_EQ(list->TypeCount(), 1);
        StrovaColorTable *reopened = list->TableFor(Text("POROSITY"));
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->Identifier(), id);
        EXPECT_EQ(reopened->IsLoaded(), 0);
        EXPECT_EQ(reopened->ColorRowCount(), 0);
        // With 0 the table answers from memory, and -1 means that it has not been loaded. With 1
        // it gives the counter in the side file without loading the rows or remembering the
        // number, so asking with 0 again still gives -1.
        EXPECT_EQ(reopened->Version(0), -1);
        EXPECT_EQ(reopened->Version(1), 1);
        EXPECT_EQ(reopened->Version(0), -1);
        ASSERT_EQ(reopened->Load(), 1);
        ExpectExampleRows(*reopened);
        EXPECT_EQ(reopened->Version(0), 1);

        // Saving in place leaves the side file of an unchanged table alone, which the counter
        // proves: it would be 2 after a rewrite. After MarkChanged the same call does raise it to
        // 2, with the same rows.
        ASSERT_EQ(back->ArchiveModel(), 1);
        EXPECT_EQ(reopened->Version(1), 1);
        EXPECT_EQ(ReadFileBytes(SideFile(*reopened, path)), ExampleFile(binary, 1));
        reopened->MarkChanged();
        ASSERT_EQ(back->ArchiveModel(), 1);
        EXPECT_EQ(reopened->Version(1), 2);
        EXPECT_EQ(ReadFileBytes(SideFile(*reopened, path)), ExampleFile(binary, 2));
        delete back;
    }
}

// Saved to another path while unloaded, a table's rows are carried over from
// the old side file, and the new model opens alone.
TEST_F(ColorTableTest, SaveToANewPathCarriesUnloadedRowsOver)
{
    auto *table = new StrovaColorTable(model, 3, StrovaColorTable::ALL);
    AddExampleRows(*table);
    // Ownership passes to the list, but the pointer stays good while the fixture's model holds the
    // table, and it is used further down to name the old side file.
    model->ColorTableList()->AddTableFor(Text("Facies"), table);
    SaveAt("Old.bin", 1);
    std::string oldPath = path;

    StrovaContext other;
    StrovaModel *back = StrovaModel::UnarchiveModel(&other, Text(oldPath));
    ASSERT_NE(back, nullptr);
    StrovaColorTable *reopened = back->ColorTableList()->TableFor(Text("facies"));
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->IsLoaded(), 0);
    std::string newPath = Path("New.txt");
    // The form changes along with the path, from binary to text, so a plain copy of the old side
    // file would not do: the rows have to be read and written again. The old counter 1 becomes 2,
    // and the table still counts as unloaded afterwards.
    ASSERT_EQ(back->ArchiveModel(Text(newPath), 0, 36), 1);
    EXPECT_EQ(reopened->IsLoaded(), 0);
    EXPECT_EQ(ReadFileBytes(SideFile(*reopened, newPath)), ExampleFile(0, 2));
    back->Commit();
    delete back;

    // With the old model and its side file gone, the rows loaded below can have come from nowhere
    // but the new files.
    std::filesystem::remove(oldPath);
    std::filesystem::remove(SideFile(*table, oldPath));
    StrovaContext third;
    StrovaModel *moved = StrovaModel::UnarchiveModel(&third, Text(newPath));
    ASSERT_NE(moved, nullptr);
    StrovaColorTable *movedTable = moved->ColorTableList()->TableFor(Text("FACIES"));
    ASSERT_NE(movedTable, nullptr);
    ASSERT_EQ(movedTable->Load(), 1);
    ExpectExampleRows(*movedTable);
    delete moved;
}

TEST_F(ColorTableTest, UnloadWritesChangedRowsAndKeepsThemWhenItCannot)
{
    // No model path: a changed table cannot be written and keeps its rows.
    StrovaColorTable unsaved(model, 3, StrovaColorTable::ALL);
    AddExampleRows(unsaved);
    EXPECT_EQ(unsaved.Unload(), 0);
    EXPECT_EQ(unsaved.IsLoaded(), 1);
    ExpectExampleRows(unsaved);
    // Load drops the rows in memory before it finds that there is nothing to read. Calling it on a
    // changed table that was never written therefore loses the rows, unlike the failed Unload
    // before it.
    EXPECT_EQ(unsaved.Load(), 0);
    EXPECT_EQ(unsaved.ColorRowCount(), 0);

    SaveAt("Unload.bin", 1);
    StrovaColorTable table(model, 3, StrovaColorTable::ALL);
    AddExampleRows(table);
    // A directory where the side file goes: the write fails, nothing is lost.
    std::string side = SideFile(table, path);
    std::filesystem::create_directory(side);
    EXPECT_EQ(table.Unload(), 0);
    EXPECT_EQ(table.IsLoaded(), 1);
    // The failed write must not raise the version, or the table would claim a file that does not
    // exist.
    EXPECT_EQ(table.Version(0), 0);
    ExpectExampleRows(table);
    std::filesystem::remove_all(side);
    // A failed write may leave something under its working name as well, so both names are cleared
    // before the write is tried again.
    std::filesystem::remove_all(SavingName(side));

    ASSERT_EQ(table.Unload(), 1);
    EXPECT_EQ(table.IsLoaded(), 0);
    EXPECT_EQ(table.ColorRowCount(), 0);
    // Writing during Unload does not clear the change flag; the Load that follows does. Code that
    // looks at HasChanged on an unloaded table must allow for that.
    EXPECT_EQ(table.HasChanged(), 1);
    EXPECT_EQ(ReadFileBytes(side), ExampleFile(1, 1));

    ASSERT_EQ(table.Load(), 1);
    EXPECT_EQ(table.HasChanged(), 0);
    std::string before = ReadFileBytes(side);
    // Having just been loaded, the table is unchanged, so Unload frees the rows without writing.
    // Identical bytes show it, since a write would have raised the counter.
    ASSERT_EQ(table.Unload(), 1);
    EXPECT_EQ(table.IsLoaded(), 0);
    EXPECT_EQ(ReadFileBytes(side), before);
}

// Type names match without regard to case and keep the spelling first
// added; a table replaced under its name is deleted and its side file
// scheduled for deletion; giving the table already held changes nothing.
TEST_F(ColorTableTest, AddTableForReplacesUnderTheSameNameWhateverItsCase)
{
    SaveAt("Names.bin", 1);
    StrovaColorTableList *list = model->ColorTableList();
    auto *t1 = new StrovaColorTable(model, 3, StrovaColorTable::ALL);
    auto *t2 = new StrovaColorTable(model, 3, StrovaColorTable::RED);
    AddExampleRows(*t1);
    ASSERT_EQ(StrovaTestAccess::WriteSide(*t1), 1);
    // The name is taken now because the replacement below deletes t1, after which its identifier
    // can no longer be asked for.
    std::string t1File = SideFile(*t1, path);

    EXPECT_EQ(list->AddTableFor(Text("Porosity"), t1), 0);
    EXPECT_EQ(list->AddTableFor(Text("POROSITY"), t2), 1);
    ASSERT_EQ(list->TypeCount(), 1);
    EXPECT_STREQ(list->TypeNames()[0], "Porosity");
    EXPECT_EQ(list->TableFor(Text("porosity")), t2);
    cSetString *deleted = StrovaTestAccess::FilesDeleted(*model);
    ASSERT_EQ(deleted->Count(), 1);
    EXPECT_STREQ(deleted->NthObject(0)->String(), t1File.c_str());

    // The table already held is given again under another spelling. The answer is 1 as for any
    // known name, but the table must not be deleted as its own replacement: the checks after this
    // use t2, and the list of files to delete stays at one.
    EXPECT_EQ(list->AddTableFor(Text("porOSITY"), t2), 1);
    EXPECT_EQ(list->TableFor(Text("Porosity")), t2);
    EXPECT_EQ(t2->ColorRowCount(), 0);
    EXPECT_EQ(deleted->Count(), 1);
    EXPECT_EQ(list->TypeCount(), 1);

    EXPECT_EQ(list->TableFor(Text("Permeability")), nullptr);
    EXPECT_EQ(list->TableFor(nullptr), nullptr);
    // Up to this point the old side file is merely listed for deletion; Commit is what removes it.
    model->Commit();
    EXPECT_FALSE(FileExists(t1File));
}

TEST_F(ColorTableTest, DeleteTableForKeepsTheOthersInOrder)
{
    SaveAt("Delete.bin", 1);
    StrovaColorTableList *list = model->ColorTableList();
    const char *names[] = {"Alpha", "Beta", "Gamma"};
    StrovaColorTable *tables[3];
    for (int i = 0; i < 3; i++) {
        tables[i] = new StrovaColorTable(model, 3, StrovaColorTable::ALL);
        EXPECT_EQ(list->AddTableFor(Text(names[i]), tables[i]), 0);
    }
    // The file name has to be worked out before the deletion, as the table is gone after it. The
    // middle entry is the one removed, so Gamma must move down from place 2 to place 1 together
    // with its table.
    std::string betaFile = SideFile(*tables[1], path);
    EXPECT_EQ(list->DeleteTableFor(Text("Delta")), 0);
    EXPECT_EQ(list->DeleteTableFor(nullptr), 0);
    EXPECT_EQ(list->DeleteTableFor(Text("bETA")), 1);
    ASSERT_EQ(list->TypeCount(), 2);
    EXPECT_STREQ(list->TypeNames()[0], "Alpha");
    EXPECT_STREQ(list->TypeNames()[1], "Gamma");
    EXPECT_EQ(list->TableFor(Text("alpha")), tables[0]);
    EXPECT_EQ(list->TableFor(Text("gamma")), tables[2]);
    EXPECT_EQ(list->TableFor(Text("beta")), nullptr);
    cSetString *deleted = StrovaTestAccess::FilesDeleted(*model);
    // The table for Beta was never written, yet its side file name is scheduled all the same.
    // Unknown and null names, tried first, add nothing to this list.
    ASSERT_EQ(deleted->Count(), 1);
    EXPECT_STREQ(deleted->NthObject(0)->String(), betaFile.c_str());
}

TEST_F(ColorTableTest, TheListGrowsByHalfItsCapacityAtLeastTen)
{
    StrovaColorTableList list(&context, 10);
    EXPECT_EQ(StrovaTestAccess::RowCapacity(list), 10);
    // The least growth is 10 here, against 5 for rows. The 11th entry takes 10 to 20 since half
    // would be just 5, the 21st takes 20 to 30, and the 31st takes 30 to 45, where half first
    // exceeds the minimum.
    std::vector<std::pair<int, int>> steps = {{10, 10}, {11, 20}, {21, 30}, {31, 45}};
    int added = 0;
    for (auto [entries, capacity] : steps) {
        while (added < entries) {
            // The string lives for one pass of the loop, while the names are compared after all
            // the passes, so the list has to keep its own copy of each.
            std::string name = "type" + std::to_string(added++);
            EXPECT_EQ(list.AddTableFor(Text(name), new StrovaColorTable(model, 3, StrovaColorTable::ALL)), 0);
        }
        EXPECT_EQ(list.TypeCount(), entries);
        EXPECT_EQ(StrovaTestAccess::RowCapacity(list), capacity) << entries << " entries";
    }
    for (int i = 0; i < added; i++)
        EXPECT_EQ(std::string(list.TypeNames()[i]), "type" + std::to_string(i));
}

// Rows with only a high colour, as a side file may hold, lose it too; the
// sanitizer build sees a colour left behind.
TEST_F(ColorTableTest, ResetDeletesEveryColourAndKeepsTheCapacity)
{
    StrovaColorTable table(model, 3, StrovaColorTable::ALL);
    // Twelve rows pass the initial capacity of 10 and, with the one after them, make 13 rows in a
    // capacity of 15. The capacity compared below is thus a grown one, and a reset that went back
    // to the initial size would be noticed.
    for (int i = 0; i < 12; i++)
        table.AddColorRow(0.0f, 1.0f, nullptr, green.get());
    table.AddColorRow(0.0f, 1.0f, red.get(), blue.get());
    int capacity = StrovaTestAccess::RowCapacity(table);
    short changed = table.HasChanged();
    table.ResetColorTable();
    EXPECT_EQ(table.ColorRowCount(), 0);
    EXPECT_EQ(StrovaTestAccess::RowCapacity(table), capacity);
    // Resetting neither marks the table as changed nor clears an earlier mark. A caller who wants
    // the emptied table saved has to see to the mark.
    EXPECT_EQ(table.HasChanged(), changed);
    EXPECT_EQ(table.IsLoaded(), 1);
    AddExampleRows(table);
    ExpectExampleRows(table);
}

// A copy of an unloaded table loads it first and then holds colours of its
// own: deleting the source leaves them intact.
TEST_F(ColorTableTest, CopyOfAnUnloadedTableLoadsItAndOwnsItsColours)
{
    auto *table = new StrovaColorTable(model, 3, StrovaColorTable::GREEN);
    AddExampleRows(*table);
    model->ColorTableList()->AddTableFor(Text("Facies"), table);
    SaveAt("Copy.bin", 1);

    StrovaContext other;
    StrovaModel *back = StrovaModel::UnarchiveModel(&other, Text(path));
    ASSERT_NE(back, nullptr);
    StrovaColorTable *source = back->ColorTableList()->TableFor(Text("Facies"));
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(source->IsLoaded(), 0);
    // Copying changes the source too: it is loaded as a side effect. The copy has a new identifier
    // and so no side file of its own yet, which is why it starts as changed and at version 0.
    auto copy = std::make_unique<StrovaColorTable>(*source);
    EXPECT_EQ(source->IsLoaded(), 1);
    EXPECT_NE(copy->Identifier(), source->Identifier());
    EXPECT_EQ(copy->HasChanged(), 1);
    EXPECT_EQ(copy->IsLoaded(), 1);
    EXPECT_EQ(copy->Version(0), 0);
    EXPECT_NE(RowOf(*copy, 1).high, RowOf(*source, 1).high);
    // This deletes the source, so its pointer must not be used from here on. If the copy shared
    // any colour with it, the check of the rows would read freed memory.
    EXPECT_EQ(back->ColorTableList()->DeleteTableFor(Text("facies")), 1);
    ExpectExampleRows(*copy);
    delete back;
}

// Neither class has a binding for IsOfType; through any base pointer each
// answers 1 for its own code.
TEST_F(ColorTableTest, TablesAndListsAnswerForTheirOwnCodes)
{
    auto table = std::make_unique<StrovaColorTable>(model, 3, StrovaColorTable::ALL);
    // The calls go through StrovaObject pointers so that the virtual answers are tested, not
    // whatever the static type would pick.
    StrovaObject *asTable = table.get();
    StrovaObject *asList = model->ColorTableList();
    EXPECT_EQ(asTable->IsA(), S_StrovaColorTable);
    EXPECT_EQ(asList->IsA(), S_StrovaColorTableList);
    struct Case
    {
        _StrovaObjectType type;
        short table, list;
    };
    const Case cases[] = {{S_StrovaObject, 1, 1},
                          {S_StrovaColorTable, 1, 0},
                          {S_StrovaColorTableList, 0, 1},
                          {S_StrovaColor, 0, 0},
                          {S_StrovaLookup, 0, 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(asTable->IsOfType(c.type), c.table) << static_cast<int>(c.type);
        EXPECT_EQ(asList->IsOfType(c.type), c.list) << static_cast<int>(c.type);
    }
    // The numbers themselves are fixed here, so inserting a type ahead of these two in the
    // enumeration fails the test.
    EXPECT_EQ(static_cast<int>(S_StrovaColorTable), 53);
    EXPECT_EQ(static_cast<int>(S_StrovaColorTableList), 54);
}

// The list's record read back: a count or a name length the file cannot
// hold fails the read cleanly.
TEST_F(ColorTableTest, ListRecordsWithCountsTheFileCannotHoldFailCleanly)
{
    struct Case
    {
        const char *what;
        std::string bytes;
        bool fails;
        int entries;
    };
    // An entry is name length, name, identifier and role, after one count for the whole list. The
    // false counts and the false length are the largest 32-bit integer or negative, so a reader
    // that reserved memory or looped by them before checking would be caught.
    const std::vector<Case> cases = {
        {"empty", Int32(0), false, 0},
        {"one entry", Int32(1) + Int32(3) + StringValue("Phi") + Int32(77) + Int32(2), false, 1},
        // The role is kept as stored, whatever its value.
        {"a role no name has", Int32(1) + Int32(3) + StringValue("Phi") + Int32(77) + Int32(6378137), false, 1},
        {"count too large", Int32(0x7FFFFFFF), true, 0},
        {"negative count", Int32(-1), true, 0},
        {"name length too large", Int32(1) + Int32(0x7FFFFFFF) + StringValue("Phi") + Int32(77) + Int32(2), true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The record is read on its own, without a model file around it to settle the form and
        // version, so both are set by hand. The failure state is cleared as well, to keep one case
        // from deciding the next.
        StrovaTestAccess::SetBinary(context, 1);
        StrovaTestAccess::SetReadVersion(context, 36);
        myfresetfailure(&context);
        std::string input = Path("list");
        WriteFileBytes(input, c.bytes);
        FILE *in = fopen(input.c_str(), "rb");
        ASSERT_NE(in, nullptr);
        std::unique_ptr<StrovaColorTableList> list(StrovaTestAccess::ReadNew<StrovaColorTableList>(context, in));
        fclose(in);
        // The failure is kept in the context and not in the stream, so it can still be asked for
        // after the file is closed.
        EXPECT_EQ(myfreadfailed(&context) != 0, c.fails);
        EXPECT_EQ(list->TypeCount(), c.entries);
        // Even a failed read yields a usable, empty list with room for at least 10 entries, never
        // one sized by the false count.
        EXPECT_GE(StrovaTestAccess::RowCapacity(*list), 10);
        if (c.entries == 1) {
            StrovaColorTable *table = list->TableFor(Text("PHI"));
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->Identifier(), 77);
            EXPECT_EQ(table->IsLoaded(), 0);
            EXPECT_EQ(table->Version(0), -1);
        }
        myfresetfailure(&context);
    }
}

// The model file holds its colour-table list from version 20 on; a save at
// another version writes the rows of a loaded table at once.
TEST_F(ColorTableTest, TheListTravelsWithModelFilesFromVersionTwenty)
{
    auto *table = new StrovaColorTable(model, 3, StrovaColorTable::RED);
    AddExampleRows(*table);
    model->ColorTableList()->AddTableFor(Text("Facies"), table);
    struct Case
    {
        int version;
        short binary;
        bool listed;
    };
    // Versions 20 and 19 lie on either side of the limit, in both forms. The same model is saved
    // each time under a name made from version and form, so no case finds the side file of
    // another.
    const Case cases[] = {{36, 1, true}, {20, 1, true}, {20, 0, true}, {19, 1, false}, {19, 0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(FormName(c.binary)) + " version " + std::to_string(c.version));
        std::string at = Path("V" + std::to_string(c.version) + (c.binary ? ".bin" : ".txt"));
        ASSERT_EQ(model->ArchiveModel(Text(at), c.binary, c.version), 1);
        // At version 19 no side file appears either, and the model read back has an empty list.
        // The table in the model being saved is untouched and is written again by any later save
        // that lists it.
        EXPECT_EQ(FileExists(SideFile(*table, at)), c.listed);

        StrovaContext other;
        StrovaModel *back = StrovaModel::UnarchiveModel(&other, Text(at));
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->ColorTableList()->TypeCount(), c.listed ? 1 : 0);
        if (c.listed) {
            StrovaColorTable *reopened = back->ColorTableList()->TableFor(Text("facies"));
            ASSERT_NE(reopened, nullptr);
            ASSERT_EQ(reopened->Load(), 1);
            ExpectExampleRows(*reopened);
        }
        delete back;
    }
}

// A type name holding line ends or beginning with ";" is written as every
// record name is: whole in binary files; in text files with each line-end
// character as a blank and a blank before a leading ";". Either way the model
// opens again, every entry keeps its table and rows, and the records after
// the list are read in their place.
TEST_F(ColorTableTest, TypeNamesThatTextLinesCannotHoldReadBackInTheirPlace)
{
    struct Case
    {
        const char *what;
        std::string name;
        std::string asText;
    };
    const std::vector<Case> cases = {
        {"plain", "Porosity", "Porosity"},
        {"line feed", "Poro\nsity", "Poro sity"},
        {"carriage return and line feed", "Poro\r\nsity", "Poro  sity"},
        {"carriage return", "Poro\rsity", "Poro sity"},
        {"line end at the end", "Porosity\n", "Porosity "},
        {"leading comment mark", ";Porosity", " ;Porosity"},
    };
    for (const Case &c : cases) {
        for (short binary : {short(1), short(0)}) {
            SCOPED_TRACE(std::string(c.what) + ", " + FormName(binary));
            delete model;
            model = NewNorth();
            auto *odd = new StrovaColorTable(model, 3, StrovaColorTable::BLUE);
            AddExampleRows(*odd);
            odd->MarkChanged();
            auto *next = new StrovaColorTable(model, 3, StrovaColorTable::RED);
            AddExampleRows(*next);
            next->MarkChanged();
            std::string name = c.name;
            ASSERT_EQ(model->ColorTableList()->AddTableFor(Text(name), odd), 0);
            ASSERT_EQ(model->ColorTableList()->AddTableFor(Text("Facies"), next), 0);
            // The rotation serves as a probe after the list: if a name spilled over into a second
            // line in a text file, the reader would fall out of step and this value would not come
            // back. The second entry does the same job within the list.
            model->SetRotation(12.5f);
            int oddId = odd->Identifier();
            int nextId = next->Identifier();
            SaveAt(std::string("Odd") + (binary ? ".bin" : ".txt"), binary);

            // The length in the record is that of the name as stored, not as given. For
            // ";Porosity" the binary file has 9 and the text file 10, because of the added blank;
            // replacing line ends leaves the length as it was.
            std::string stored = binary ? name : c.asText;
            std::string record =
                binary ? Int32(static_cast<int>(stored.size())) + StringValue(stored) + Int32(oddId) + Int32(3)
                       : std::to_string(stored.size()) + "\n" + stored + "\n; Color Table\n" + std::to_string(oddId) +
                             "\n3\n";
            EXPECT_NE(ReadFileBytes(path).find((binary ? Int32(2) : std::string("2\n")) + record), std::string::npos);

            StrovaContext other;
            std::unique_ptr<StrovaModel> back(StrovaModel::UnarchiveModel(&other, Text(path)));
            ASSERT_NE(back, nullptr);
            StrovaColorTableList *list = back->ColorTableList();
            ASSERT_EQ(list->TypeCount(), 2);
            EXPECT_EQ(std::string(list->TypeNames()[0]), stored);
            EXPECT_EQ(std::string(list->TypeNames()[1]), "Facies");
            EXPECT_EQ(back->Rotation(), 12.5f);
            // After a text save the table is found under the stored spelling, for example "Poro
            // sity" in place of the name with the line feed. In binary files the stored and the
            // given name are the same.
            StrovaColorTable *first = list->TableFor(Text(stored));
            StrovaColorTable *second = list->TableFor(Text("Facies"));
            ASSERT_NE(first, nullptr);
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(first->Identifier(), oddId);
            EXPECT_EQ(second->Identifier(), nextId);
            ASSERT_EQ(first->Load(), 1);
            ExpectExampleRows(*first);
            ASSERT_EQ(second->Load(), 1);
            ExpectExampleRows(*second);
        }
    }
}
