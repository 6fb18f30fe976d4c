// Lookups: their slots, the records they and their items write into the
// model file, and reading those records back.

#include "model_files.hpp"
#include "test_access.h"

#include "Extra.hpp"
#include "SKVString.h"
#include "StrovaLookup.h"
#include "StrovaLookupItem.h"
#include "StrovaLookupString.h"
#include "StrovaLookupTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sets the form flag, the file version and the read version on one context together, so a write
// and a read that follow agree on the form. The setting stays on the context until the next call,
// which is why Record and ReadBack both call this first.
void UseForm(StrovaContext &context, short binary, int version = 36)
{
    StrovaTestAccess::SetBinary(context, binary);
    StrovaTestAccess::SetFileVersion(context, version);
    StrovaTestAccess::SetReadVersion(context, version);
}

const char *FormName(short binary)
{
    return binary ? "binary" : "text";
}

// Text form: one value a line.
std::string Line(const std::string &value)
{
    return value + "\n";
}

// Counts, identifiers and type codes come through here. An enum value converts to int, so
// Line(S_StrovaLookupTable) gives the digits "38" and a newline, not a name.
std::string Line(int value)
{
    return std::to_string(value) + "\n";
}

// Copies the values into an array from new[], the form in which the tests pass rows to
// StrovaLookupTable. The tests do not free it themselves.
float *NewTable(std::initializer_list<float> values)
{
    float *table = new float[values.size()];
    std::copy(values.begin(), values.end(), table);
    return table;
}

class LookupTest : public NorthModelTest
{
protected:
    // Archives the lookup by itself, without the model around it, and returns the raw bytes. The
    // file is opened with "wb", so a second call in the same test starts from an empty file.
    std::string Record(StrovaLookup &lookup, short binary)
    {
        UseForm(context, binary);
        std::string path = Path("record");
        FILE *out = fopen(path.c_str(), "wb");
        EXPECT_NE(out, nullptr);
        StrovaTestAccess::ArchiveOwn(lookup, out);
        // Closing comes before reading back, because buffered output may not have reached the file
        // until then.
        fclose(out);
        return ReadFileBytes(path);
    }

    // Reads a lookup record from bytes; consumed gets how far the read went.
    std::unique_ptr<StrovaLookup> ReadBack(const std::string &bytes, short binary, long &consumed)
    {
        UseForm(context, binary);
        // The failure state lives on the context, which is shared by all reads of a test. Without
        // this reset, a failed read in one round would still show as failed in the next.
        myfresetfailure(&context);
        std::string path = Path("input");
        // Filler follows the record: 64 zero bytes or 32 newlines. A read that goes too far then
        // moves on into the filler, and consumed comes out larger than the record, instead of the
        // read just stopping at the end of the file.
        WriteFileBytes(path, bytes + std::string(binary ? 64 : 32, binary ? '\0' : '\n'));
        FILE *in = fopen(path.c_str(), "rb");
        EXPECT_NE(in, nullptr);
        std::unique_ptr<StrovaLookup> lookup(StrovaTestAccess::ReadNew<StrovaLookup>(context, in));
        // The position has to be taken while the file is still open.
        consumed = ftell(in);
        fclose(in);
        return lookup;
    }

    // A new lookup of the model, which owns it.
    StrovaLookup *NewLookup(const char *name, int size) { return new StrovaLookup(Text(name), size, model); }
};

// "Facies": a string in slot 0, nothing in slot 1, a table of 3 rows in slot 2.
struct MixedLookup
{
    // Plain pointers that own nothing: the model owns the lookup, and the items belong to the
    // slots they are set in. They stay here so that a test can ask for the identifiers later.
    StrovaLookup *lookup;
    StrovaLookupString *sand;
    StrovaLookupTable *curve;
};

MixedLookup NewMixed(StrovaModel *model, StrovaContext &context)
{
    MixedLookup m;
    m.lookup = new StrovaLookup(Text("Facies"), 3, model);
    m.sand = new StrovaLookupString(&context, Text("sand"));
    // Two floats make a row, so 3 rows need 6 values.
    m.curve = new StrovaLookupTable(&context, 3, NewTable({0.5f, 1.0f, 2.0f, 4.0f, -1.5f, 8.0f}));
    m.lookup->SetNthItem(0, m.sand);
    m.lookup->SetNthItem(2, m.curve);
    return m;
}

// Builds the expected record by hand: identifier, name, slot count, then one type code a slot. A
// filled slot goes on with the item's identifier and contents, while the empty slot 1 is just a 0.
// Identifiers are taken from the objects, so the result does not depend on which numbers they were
// given.
std::string MixedRecord(const MixedLookup &m, short binary)
{
    int id = m.lookup->Identifier(), sandId = m.sand->Identifier(), curveId = m.curve->Identifier();
    if (binary)
        return Int32(id) + StringValue("Facies") + Int32(3) + Int32(S_StrovaLookupString) + Int32(sandId) +
               StringValue("sand") + Int32(0) + Int32(S_StrovaLookupTable) + Int32(curveId) + Int32(3) + Float32(0.5f) +
               Float32(1.0f) + Float32(2.0f) + Float32(4.0f) + Float32(-1.5f) + Float32(8.0f);
    // The text form has the same order of values, plus a heading line at the start of each object.
    // An item's type code stands before its heading, so slot 0 starts with 37, then "; Lookup
    // String", then the identifier. Whole floats are written without a decimal point: 1.0f becomes
    // "1".
    return Line("; Lookup") + Line(id) + Line("Facies") + Line(3) + Line(S_StrovaLookupString) +
           Line("; Lookup String") + Line(sandId) + Line("sand") + Line(0) + Line(S_StrovaLookupTable) +
           Line("; Lookup Table") + Line(curveId) + Line(3) + Line("0.5") + Line("1") + Line("2") + Line("4") +
           Line("-1.5") + Line("8");
}

} // namespace

TEST_F(LookupTest, MixedSlotsWriteTheirRecordsAndReadBackWithStoredIdentifiers)
{
    MixedLookup m = NewMixed(model, context);
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        std::string expected = MixedRecord(m, binary);
        std::string written = Record(*m.lookup, binary);
        EXPECT_EQ(written, expected);

        long consumed = 0;
        // The read starts from the hand-built bytes and not from what Record wrote, so an error
        // made alike in writing and reading cannot cancel itself out.
        std::unique_ptr<StrovaLookup> back = ReadBack(expected, binary, consumed);
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(consumed, static_cast<long>(expected.size()));
        EXPECT_EQ(back->Identifier(), m.lookup->Identifier());
        EXPECT_STREQ(back->LookupName()->String(), "Facies");
        ASSERT_EQ(back->Count(), 3);
        // A lookup read by itself has no parent until RelinkTo gives it one further down.
        EXPECT_EQ(back->ParentModel(), nullptr);

        StrovaLookupItem *first = back->NthItem(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->IsA(), S_StrovaLookupString);
        EXPECT_EQ(first->Identifier(), m.sand->Identifier());
        EXPECT_STREQ(static_cast<StrovaLookupString *>(first)->Translation()->String(), "sand");
        EXPECT_EQ(back->NthItem(1), nullptr);
        StrovaLookupItem *third = back->NthItem(2);
        ASSERT_NE(third, nullptr);
        ASSERT_EQ(third->IsA(), S_StrovaLookupTable);
        auto *table = static_cast<StrovaLookupTable *>(third);
        EXPECT_EQ(table->Identifier(), m.curve->Identifier());
        ASSERT_EQ(table->Rows(), 3);
        EXPECT_EQ(table->TranslationLength(), 6);
        // Exact comparison works in the text form too, since these values are exact in binary and
        // have short decimal forms.
        EXPECT_EQ(std::vector<float>(table->Translation(), table->Translation() + 6),
                  (std::vector<float>{0.5f, 1.0f, 2.0f, 4.0f, -1.5f, 8.0f}));

        // Relinked to the model, the copy writes the same record again.
        StrovaTestAccess::RelinkTo(*back, model);
        EXPECT_EQ(back->ParentModel(), model);
        EXPECT_EQ(Record(*back, binary), expected);
    }
}

// A lookup of size 0 and a table of 0 rows write their counts and nothing
// after them.
TEST_F(LookupTest, EmptyLookupsAndEmptyTablesWriteOnlyTheirCounts)
{
    StrovaLookup *none = new StrovaLookup(Text("None"), 0, model);
    StrovaLookup *one = new StrovaLookup(Text("One"), 1, model);
    // A table without rows goes with a null array, and reading it back has to give null again.
    StrovaLookupTable *empty = new StrovaLookupTable(&context, 0, nullptr);
    one->SetNthItem(0, empty);
    // With no slots, code 0 is already out of range and gives null.
    EXPECT_EQ(none->NthItem(0), nullptr);

    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        std::string noneBytes = binary ? Int32(none->Identifier()) + StringValue("None") + Int32(0)
                                       : Line("; Lookup") + Line(none->Identifier()) + Line("None") + Line(0);
        // The last 0 is the table's row count, not the code of an empty slot. The lookup has one
        // slot, and its code is S_StrovaLookupTable.
        std::string oneBytes = binary ? Int32(one->Identifier()) + StringValue("One") + Int32(1) +
                                            Int32(S_StrovaLookupTable) + Int32(empty->Identifier()) + Int32(0)
                                      : Line("; Lookup") + Line(one->Identifier()) + Line("One") + Line(1) +
                                            Line(S_StrovaLookupTable) + Line("; Lookup Table") +
                                            Line(empty->Identifier()) + Line(0);
        EXPECT_EQ(Record(*none, binary), noneBytes);
        EXPECT_EQ(Record(*one, binary), oneBytes);

        long consumed = 0;
        std::unique_ptr<StrovaLookup> backNone = ReadBack(noneBytes, binary, consumed);
        EXPECT_EQ(consumed, static_cast<long>(noneBytes.size()));
        EXPECT_EQ(backNone->Count(), 0);
        EXPECT_EQ(backNone->NthItem(0), nullptr);

        std::unique_ptr<StrovaLookup> backOne = ReadBack(oneBytes, binary, consumed);
        EXPECT_EQ(consumed, static_cast<long>(oneBytes.size()));
        ASSERT_EQ(backOne->Count(), 1);
        auto *table = static_cast<StrovaLookupTable *>(backOne->NthItem(0));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->Rows(), 0);
        EXPECT_EQ(table->Translation(), nullptr);
        EXPECT_FALSE(myfreadfailed(&context));
    }
}

// Unknown item codes leave their slots empty and read nothing more.
TEST_F(LookupTest, UnknownItemCodesLeaveTheirSlotsEmpty)
{
    // Three slots: code 99 is unknown, code 0 is empty, and the third is a string with identifier
    // 8. If the reader took anything more after the 99, it would lose its place and "shale" would
    // not turn up in slot 2.
    std::string bytes = Int32(7) + StringValue("Odd") + Int32(3) + Int32(99) + Int32(0) + Int32(S_StrovaLookupString) +
                        Int32(8) + StringValue("shale");
    long consumed = 0;
    std::unique_ptr<StrovaLookup> back = ReadBack(bytes, 1, consumed);
    EXPECT_EQ(consumed, static_cast<long>(bytes.size()));
    ASSERT_EQ(back->Count(), 3);
    EXPECT_EQ(back->NthItem(0), nullptr);
    EXPECT_EQ(back->NthItem(1), nullptr);
    ASSERT_NE(back->NthItem(2), nullptr);
    EXPECT_STREQ(static_cast<StrovaLookupString *>(back->NthItem(2))->Translation()->String(), "shale");
    // The identifier is the 7 stored in the bytes, not a new one from the context.
    EXPECT_EQ(back->Identifier(), 7);
}

// Slot and row counts that the file cannot hold fail the read before
// anything is made for them.
TEST_F(LookupTest, CountsTheFileCannotHoldFailTheReadCleanly)
{
    struct Case
    {
        const char *what;
        std::string bytes;
    };
    // ReadBack adds 64 zero bytes, room for 16 floats or 8 rows, so none of these counts can be
    // met. The count 0x40000000 tests the arithmetic: at 2 floats of 4 bytes a row it needs 2^33
    // bytes, which is 0 when cut to 32 bits, so a size check done in 32 bits would let it through.
    // Negative counts must fail as well.
    std::vector<Case> cases = {
        {"slots 0x7FFFFFFF", Int32(5) + StringValue("Big") + Int32(0x7FFFFFFF)},
        {"slots -1", Int32(5) + StringValue("Neg") + Int32(-1)},
        {"rows 0x7FFFFFFF",
         Int32(5) + StringValue("T") + Int32(1) + Int32(S_StrovaLookupTable) + Int32(6) + Int32(0x7FFFFFFF)},
        {"rows 0x40000000",
         Int32(5) + StringValue("T") + Int32(1) + Int32(S_StrovaLookupTable) + Int32(6) + Int32(0x40000000)},
        {"rows -3", Int32(5) + StringValue("T") + Int32(1) + Int32(S_StrovaLookupTable) + Int32(6) + Int32(-3)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        long consumed = 0;
        std::unique_ptr<StrovaLookup> back = ReadBack(c.bytes, 1, consumed);
        EXPECT_TRUE(myfreadfailed(&context));
        // Even a failed read returns a lookup that can be asked for its count and items. Slot 0
        // may be empty or hold a table, but such a table must have no rows and no array.
        for (int code = 0; code < back->Count(); code++) {
            auto *item = back->NthItem(code);
            if (item != nullptr && item->IsA() == S_StrovaLookupTable) {
                EXPECT_EQ(static_cast<StrovaLookupTable *>(item)->Rows(), 0);
                EXPECT_EQ(static_cast<StrovaLookupTable *>(item)->Translation(), nullptr);
            }
        }
        // The row cases declare one slot. For the slot cases this shows that the huge count was
        // not kept.
        EXPECT_LE(back->Count(), 1);
    }
}

// Codes outside the slots change nothing and leave the item with the
// caller; the item a slot holds already stays; null empties a slot. The
// sanitizer build sees any item deleted twice or used after its deletion.
TEST_F(LookupTest, SetNthItemReplacesOnlyInsideTheSlots)
{
    StrovaLookup *lookup = NewLookup("Codes", 2);
    auto *kept = new StrovaLookupString(&context, Text("kept"));
    lookup->SetNthItem(0, kept);

    // One below the first slot, one just past the last (the lookup has 2 slots, so 2 is the first
    // bad code), and one far outside.
    for (int outside : {-1, 2, 1000}) {
        auto *stray = new StrovaLookupString(&context, Text("stray"));
        lookup->SetNthItem(outside, stray);
        EXPECT_EQ(lookup->NthItem(outside), nullptr) << outside;
        EXPECT_EQ(lookup->NthItem(0), kept);
        EXPECT_EQ(lookup->NthItem(1), nullptr);
        // The lookup did not take the item, so it is still the test's to delete. Had the lookup
        // kept it, this would lead to a second deletion.
        delete stray;
    }

    // Setting the same item again must not delete it first. If it did, the slot would hold a
    // dangling pointer and the string check below would read freed memory.
    lookup->SetNthItem(0, kept);
    ASSERT_EQ(lookup->NthItem(0), kept);
    EXPECT_STREQ(kept->Translation()->String(), "kept");

    auto *second = new StrovaLookupTable(&context, 1, NewTable({1.0f, 2.0f}));
    lookup->SetNthItem(1, second);
    EXPECT_EQ(lookup->NthItem(1), second);
    // The pointer second is not used after this, because emptying the slot ends the item's life.
    lookup->SetNthItem(1, nullptr);
    EXPECT_EQ(lookup->NthItem(1), nullptr);

    auto *replacement = new StrovaLookupString(&context, Text("new"));
    lookup->SetNthItem(0, replacement);
    EXPECT_EQ(lookup->NthItem(0), replacement);
    EXPECT_EQ(lookup->Count(), 2);
    // Dropping the lookup here, with a replaced slot and an emptied one, brings its cleanup into
    // the test. The pointer is not used afterwards.
    EXPECT_TRUE(model->DropStrovaLookup(lookup));
}

// Case and a trailing space both count as differences, and a null name matches nothing. After the
// rename the model finds the lookup under its new name, and its identifier still leads to it.
TEST_F(LookupTest, NamesCompareExactly)
{
    StrovaLookup *lookup = NewLookup("Facies", 1);
    EXPECT_TRUE(lookup->IsNamed(Text("Facies")));
    EXPECT_FALSE(lookup->IsNamed(Text("facies")));
    EXPECT_FALSE(lookup->IsNamed(Text("FACIES")));
    EXPECT_FALSE(lookup->IsNamed(Text("Facies ")));
    EXPECT_FALSE(lookup->IsNamed(nullptr));
    EXPECT_EQ(model->LookupNamed(Text("Facies")), lookup);
    EXPECT_EQ(model->LookupNamed(Text("facies")), nullptr);
    lookup->SetName(Text("Zones"));
    EXPECT_STREQ(lookup->LookupName()->String(), "Zones");
    EXPECT_EQ(model->LookupNamed(Text("Zones")), lookup);
    EXPECT_EQ(model->LookupIdentifiedBy(lookup->Identifier()), lookup);
    EXPECT_EQ(lookup->ParentModel(), model);
}

TEST_F(LookupTest, EachClassAnswersForItsOwnCodeAndItsBases)
{
    StrovaLookup *lookup = NewLookup("Types", 2);
    auto *text = new StrovaLookupString(&context, Text("t"));
    auto *table = new StrovaLookupTable(&context, 0, nullptr);
    lookup->SetNthItem(0, text);
    lookup->SetNthItem(1, table);
    EXPECT_EQ(lookup->IsA(), S_StrovaLookup);
    EXPECT_EQ(text->IsA(), S_StrovaLookupString);
    EXPECT_EQ(table->IsA(), S_StrovaLookupTable);

    struct Case
    {
        _StrovaObjectType type;
        bool lookup, text, table;
    };
    // Each row gives a type and whether the lookup, the string and the table answer to it.
    // S_StrovaLookupItem is a base of both items but not of the lookup, S_StrovaHistoryObject is a
    // base of the lookup alone, and S_StrovaColorTable is unrelated to all three.
    const Case cases[] = {
        {S_StrovaObject, true, true, true},         {S_StrovaHistoryObject, true, false, false},
        {S_StrovaLookup, true, false, false},       {S_StrovaLookupItem, false, true, true},
        {S_StrovaLookupString, false, true, false}, {S_StrovaLookupTable, false, false, true},
        {S_StrovaColorTable, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Comparing with 1 fixes the return value itself: another nonzero answer would count as
        // no.
        EXPECT_EQ(lookup->IsOfType(c.type) == 1, c.lookup);
        EXPECT_EQ(text->IsOfType(c.type) == 1, c.text);
        EXPECT_EQ(table->IsOfType(c.type) == 1, c.table);
    }
    // The numbers are fixed because item codes are stored in records: 37 and 38 mark what a slot
    // holds. Renumbering the enum would make existing files read differently.
    EXPECT_EQ(static_cast<int>(S_StrovaLookup), 35);
    EXPECT_EQ(static_cast<int>(S_StrovaLookupItem), 36);
    EXPECT_EQ(static_cast<int>(S_StrovaLookupString), 37);
    EXPECT_EQ(static_cast<int>(S_StrovaLookupTable), 38);
}

// Saved with the model in both forms and at old versions (the record has no
// version test of its own), and reopened in a new context: the model's set
// reads every lookup back and relinks it.
TEST_F(LookupTest, LookupsTravelWithTheModelFile)
{
    MixedLookup m = NewMixed(model, context);
    StrovaLookup *none = NewLookup("None", 0);
    int mixedId = m.lookup->Identifier(), noneId = none->Identifier();
    std::vector<std::pair<int, short>> forms;
    // Four versions in two forms give eight files, binary first for each version.
    for (int version : {36, 20, 19, 9})
        forms.insert(forms.end(), {{version, short(1)}, {version, short(0)}});
    for (auto [version, binary] : forms) {
        SCOPED_TRACE(std::string(FormName(binary)) + " version " + std::to_string(version));
        std::string path = Path("Lookups" + std::to_string(version) + (binary ? ".bin" : ".txt"));
        ASSERT_EQ(model->ArchiveModel(Text(path), binary, version), 1);
        std::string file = ReadFileBytes(path);
        // The file also holds the rest of the model, so the record is searched for inside it. The
        // same bytes are expected at all four versions.
        EXPECT_NE(file.find(MixedRecord(m, binary)), std::string::npos);

        // A fresh context has handed out none of the saved identifiers, so the ones checked below
        // must come from the file.
        StrovaContext other;
        StrovaModel *back = StrovaModel::UnarchiveModel(&other, Text(path));
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->LookupCount(), 2);
        StrovaLookup *facies = back->LookupNamed(Text("Facies"));
        ASSERT_NE(facies, nullptr);
        EXPECT_EQ(facies->Identifier(), mixedId);
        EXPECT_EQ(facies->ParentModel(), back);
        // "None" was made second and must come back at index 1, so the order of the lookups is
        // kept.
        EXPECT_EQ(back->LookupIdentifiedBy(noneId), back->NthStrovaLookup(1));
        EXPECT_EQ(back->NthStrovaLookup(1)->Count(), 0);
        ASSERT_EQ(facies->Count(), 3);
        ASSERT_NE(facies->NthItem(2), nullptr);
        EXPECT_EQ(static_cast<StrovaLookupTable *>(facies->NthItem(2))->Translation()[4], -1.5f);
        EXPECT_STREQ(static_cast<StrovaLookupString *>(facies->NthItem(0))->Translation()->String(), "sand");
        // The read has to move the identifier counter past the stored ones. Otherwise an object
        // made later in this context could get the same identifier as the lookup.
        EXPECT_GT(other.NextId(), mixedId);
        // The model goes before its context, which is destroyed at the end of this loop round.
        delete back;
    }
}
