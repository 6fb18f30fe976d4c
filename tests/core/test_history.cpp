// Change history: links between records and objects, the record layout,
// reading and relinking through the model's history set, and unlinking.

#include "StrovaHistory.h"
#include "StrovaHistoryObject.h"
#include "StrovaModel.h"
#include "StrovaContext.h"
#include "StrovaIdTree.h"
#include "SKVString.h"
#include "Extra.hpp"
#include "cSetStrovaHistory.h"
#include "cBagInt.h"
#include "StrovaBlock.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaEventDescr.h"
#include "StrovaHorizon.h"
#include "StrovaUnit.h"
#include "test_access.h"
#include "test_files.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

// Binary values as the record stores them: big-endian ints (BE32); a string
// record is its int length, then the 2-byte length + 1, chars and a zero.
std::string BinaryEmptyRecord(int identifier)
{
    // Seven ints, 28 bytes: the identifier, three zero lengths for the change, parsable and time
    // texts, then zero counts of forward links, changed objects and related objects.
    return BE32(identifier) + BE32(0) + BE32(0) + BE32(0) + BE32(0) + BE32(0) + BE32(0);
}

// A history object of a chosen type code and identifier, as any model
// object that records can name.
class TestHistoryObject : public StrovaHistoryObject
{
public:
    // Both fields are set after the base constructor has run, so the values a test chose replace
    // whatever the base put there. A test can thus reuse an identifier on purpose.
    TestHistoryObject(StrovaContext *context, _StrovaObjectType type, int identifier) : StrovaHistoryObject(context)
    {
        isA = type;
        uniqueID = identifier;
    }
};

// Null and empty text both come back as an empty string. A test that must tell absent text from
// empty text compares String() with nullptr instead.
std::string Text(SKVString *value)
{
    if (value == nullptr || value->String() == nullptr)
        return std::string();
    return value->String();
}

// Gives each test a model on its own context. Records made on the model belong to it: it deletes
// them when they are dropped or when it is deleted itself, so tests must not.
class HistoryTest : public ::testing::Test
{
protected:
    // The body runs after the members below are built, so context and modelName are ready although
    // declared later. The destructor body deletes the model while the context still exists.
    HistoryTest() { model = new StrovaModel(&context, modelName); }
    ~HistoryTest() override { delete model; }

    StrovaHistory *Record(const char *change, const char *parsable)
    {
        // The record's constructor is given writable char pointers, so the literals are copied
        // into strings that die on return. That works because the record copies its texts, which
        // the first test below checks.
        std::string c = change, p = parsable;
        return new StrovaHistory(model, &c[0], &p[0]);
    }

    cSetStrovaHistory *Set() { return StrovaTestAccess::ModelHistory(*model); }

    // Writes the model's set in binary form for 1 and in text form for 0. The flag lives in the
    // context and must be set before Archive runs.
    void ArchiveTo(const std::string &path, short binary)
    {
        FILE *out = fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, out);
        StrovaTestAccess::SetBinary(context, binary);
        Set()->Archive(&context, out);
        fclose(out);
    }

    char modelName[6] = "North";
    TempDir dir;
    StrovaContext context;
    StrovaModel *model = nullptr;
};

// A second model that reads a history set from a file, with identifier
// trees filled as a running load fills them.
class ReadingModel
{
public:
    ReadingModel() { model = new StrovaModel(&context, name); }
    // The order matters: the model goes first, then the context's slots are cleared, then the
    // trees are freed, so the context is not left pointing at a freed tree. Objects that a test
    // declares after the reader are gone by then, having unlinked themselves from the records
    // while the model was alive.
    ~ReadingModel()
    {
        delete model;
        for (_StrovaObjectType type : filled)
            *StrovaTestAccess::ContextTree(context, type) = nullptr;
        for (StrovaIdTree *tree : trees)
            delete tree;
    }

    // Files the object in the tree of its type code, making the tree on first use.
    void File(StrovaHistoryObject *object)
    {
        // The slot is the context's own pointer for this type code, so a tree put there is the one
        // the relink searches. Types are kept apart, so one identifier may be filed under two
        // types.
        StrovaIdTree **slot = StrovaTestAccess::ContextTree(context, object->IsA());
        ASSERT_NE(nullptr, slot);
        if (*slot == nullptr) {
            *slot = new StrovaIdTree();
            trees.push_back(*slot);
            filled.push_back(object->IsA());
        }
        (*slot)->Add(object);
    }

    // UnArchive builds records that hold bare type codes and identifiers; Relink turns these into
    // pointers once all records exist, so a record can link to a later one. Objects found through
    // trees must be filed before this call, or the relink passes over them. With relink false the
    // stored identifiers stay for a test to inspect.
    void Read(const std::string &path, short binary, bool relink = true)
    {
        FILE *in = fopen(path.c_str(), "rb");
        ASSERT_NE(nullptr, in);
        StrovaTestAccess::SetBinary(context, binary);
        StrovaTestAccess::ModelHistory(*model)->UnArchive(&context, in);
        fclose(in);
        if (relink)
            StrovaTestAccess::ModelHistory(*model)->Relink(model);
    }

    cSetStrovaHistory *Set() { return StrovaTestAccess::ModelHistory(*model); }

    char name[2] = "r";
    StrovaContext context;
    StrovaModel *model = nullptr;

private:
    std::vector<StrovaIdTree *> trees;
    std::vector<_StrovaObjectType> filled;
};

} // namespace

TEST_F(HistoryTest, NewRecordJoinsItsModelWithCopiedTextsAndTheCurrentTime)
{
    char change[] = "moved fault";
    char parsable[] = "op=move";
    // The record's stamp is taken between these two readings, so the test accepts the text of
    // either second and does not fail when the clock ticks over in between.
    time_t before = time(nullptr);
    StrovaHistory *record = new StrovaHistory(model, change, parsable);
    time_t after = time(nullptr);
    // Changing the caller's buffers shows that the record copied the texts: a record that kept the
    // pointers would now read "Xoved fault".
    change[0] = 'X';
    parsable[0] = 'X';

    EXPECT_EQ(1, model->HistoryCount());
    EXPECT_EQ(record, model->NthStrovaHistory(0));
    EXPECT_EQ(nullptr, model->NthStrovaHistory(1));
    EXPECT_EQ(model, record->ParentModel());
    EXPECT_EQ("moved fault", Text(record->ChangeDescription()));
    EXPECT_EQ("op=move", Text(record->ParsableDescription()));
    EXPECT_EQ(S_StrovaHistory, record->IsA());

    // The model reset its context's counter and made its colour-table list
    // (identifier 1), so the record takes 2.
    EXPECT_EQ(2, record->Identifier());
    EXPECT_EQ(3, StrovaTestAccess::IdCounter(context));
    EXPECT_EQ(record, model->HistoryIdentifiedBy(2));

    std::string stamp = Text(record->TimeStamp());
    // The stamp has the ctime form: 24 characters and a line end.
    ASSERT_EQ(25u, stamp.size());
    EXPECT_EQ('\n', stamp[24]);
    char early[32];
    char late[32];
    ctime_r(&before, early);
    ctime_r(&after, late);
    EXPECT_TRUE(stamp == early || stamp == late) << stamp;

    EXPECT_EQ(nullptr, record->NthForwardRelatedHistory(0));
    EXPECT_EQ(nullptr, record->NthBackwardRelatedHistory(0));
    EXPECT_EQ(nullptr, record->NthChangedObject(0));
    EXPECT_EQ(nullptr, record->NthRelatedObject(0));
}

TEST_F(HistoryTest, NullTextsGiveStringsWithoutText)
{
    StrovaHistory *record = new StrovaHistory(model, nullptr, nullptr);
    // The string objects exist even without text; it is their String() that is null.
    ASSERT_NE(nullptr, record->ChangeDescription());
    ASSERT_NE(nullptr, record->ParsableDescription());
    EXPECT_EQ(nullptr, record->ChangeDescription()->String());
    EXPECT_EQ(nullptr, record->ParsableDescription()->String());
}

TEST_F(HistoryTest, ChangedAndRelatedObjectsAreLinkedOnBothSides)
{
    StrovaHistory *record = Record("c", "p");
    TestHistoryObject changed(&context, S_StrovaBlock, 40);
    TestHistoryObject related(&context, S_StrovaUnit, 41);
    // The bags are made on the first link. Later tests use this to show that an object was never
    // linked at all.
    EXPECT_FALSE(StrovaTestAccess::HasHistoryBags(changed));

    record->AddObjectChanged(&changed);
    record->AddObjectChanged(&changed); // the bag keeps it once
    record->AddRelatedObject(&related);

    EXPECT_EQ(&changed, record->NthChangedObject(0));
    EXPECT_EQ(nullptr, record->NthChangedObject(1));
    EXPECT_EQ(&related, record->NthRelatedObject(0));
    EXPECT_EQ(nullptr, record->NthRelatedObject(1));
    // One call on the record fills both sides: the record lists the object, and the object lists
    // the record under the matching role. The two roles stay apart, so changed has no related
    // changes.
    EXPECT_EQ(record, changed.NthObjectChanges(0));
    EXPECT_EQ(nullptr, changed.NthObjectChanges(1));
    EXPECT_EQ(nullptr, changed.NthRelatedChanges(0));
    EXPECT_EQ(record, related.NthRelatedChanges(0));
    EXPECT_EQ(nullptr, related.NthObjectChanges(0));
    EXPECT_EQ(nullptr, changed.NthObjectChanges(-1));

    // Removal has to clear the object's side too; a link left on one side would dangle once the
    // other end is deleted.
    record->RemoveObjectChanged(&changed);
    record->RemoveRelatedObject(&related);
    EXPECT_EQ(nullptr, record->NthChangedObject(0));
    EXPECT_EQ(nullptr, record->NthRelatedObject(0));
    EXPECT_EQ(nullptr, changed.NthObjectChanges(0));
    EXPECT_EQ(nullptr, related.NthRelatedChanges(0));
}

TEST_F(HistoryTest, RelatedHistoryLinksForwardAndBackward)
{
    StrovaHistory *earlier = Record("a", "a");
    StrovaHistory *later = Record("b", "b");
    StrovaHistory *latest = Record("c", "c");

    // Links run forward from the receiver to the argument and are mirrored there as backward
    // links. After the four calls earlier points to later and latest, in the order added, and the
    // repeated call adds nothing.
    earlier->AddRelatedHistory(later);
    earlier->AddRelatedHistory(latest);
    later->AddRelatedHistory(latest);
    earlier->AddRelatedHistory(later);

    EXPECT_EQ(later, earlier->NthForwardRelatedHistory(0));
    EXPECT_EQ(latest, earlier->NthForwardRelatedHistory(1));
    EXPECT_EQ(nullptr, earlier->NthForwardRelatedHistory(2));
    EXPECT_EQ(nullptr, earlier->NthBackwardRelatedHistory(0));
    EXPECT_EQ(earlier, later->NthBackwardRelatedHistory(0));
    EXPECT_EQ(earlier, latest->NthBackwardRelatedHistory(0));
    EXPECT_EQ(later, latest->NthBackwardRelatedHistory(1));

    // latest's backward list was earlier, later; with earlier gone, later moves from index 1 to
    // index 0.
    earlier->RemoveRelatedHistory(latest);
    EXPECT_EQ(later, earlier->NthForwardRelatedHistory(0));
    EXPECT_EQ(nullptr, earlier->NthForwardRelatedHistory(1));
    EXPECT_EQ(later, latest->NthBackwardRelatedHistory(0));
    EXPECT_EQ(nullptr, latest->NthBackwardRelatedHistory(1));
}

TEST_F(HistoryTest, NullArgumentsAndUnlinkedObjectsChangeNothing)
{
    StrovaHistory *record = Record("c", "p");
    StrovaHistory *other = Record("o", "o");
    TestHistoryObject object(&context, S_StrovaBlock, 40);
    TestHistoryObject stranger(&context, S_StrovaBlock, 41);
    record->AddObjectChanged(&object);
    record->AddRelatedObject(&object);
    record->AddRelatedHistory(other);

    record->AddObjectChanged(nullptr);
    record->AddRelatedObject(nullptr);
    record->AddRelatedHistory(nullptr);
    record->RemoveObjectChanged(nullptr);
    record->RemoveRelatedObject(nullptr);
    record->RemoveRelatedHistory(nullptr);
    // stranger was never linked, so removing it must leave object's links alone and must not
    // create bags on stranger as a side effect.
    record->RemoveObjectChanged(&stranger);
    record->RemoveRelatedObject(&stranger);
    other->RemoveRelatedHistory(record); // the link runs the other way

    EXPECT_EQ(&object, record->NthChangedObject(0));
    EXPECT_EQ(nullptr, record->NthChangedObject(1));
    EXPECT_EQ(&object, record->NthRelatedObject(0));
    EXPECT_EQ(nullptr, record->NthRelatedObject(1));
    EXPECT_EQ(other, record->NthForwardRelatedHistory(0));
    EXPECT_EQ(record, other->NthBackwardRelatedHistory(0));
    EXPECT_FALSE(StrovaTestAccess::HasHistoryBags(stranger));
}

TEST_F(HistoryTest, DeletingAnObjectTakesItOutOfEveryRecord)
{
    StrovaHistory *first = Record("1", "1");
    StrovaHistory *second = Record("2", "2");
    StrovaHistory *third = Record("3", "3");
    TestHistoryObject before(&context, S_StrovaBlock, 40);
    TestHistoryObject after(&context, S_StrovaBlock, 42);
    auto doomed = std::make_unique<TestHistoryObject>(&context, S_StrovaBlock, 41);

    first->AddObjectChanged(&before);
    first->AddObjectChanged(doomed.get());
    first->AddObjectChanged(&after);
    first->AddRelatedObject(doomed.get());
    second->AddObjectChanged(doomed.get());
    third->AddRelatedObject(doomed.get());
    third->AddRelatedObject(&after);

    // Deleting the object takes it out of the records in both roles. In first the changed list
    // goes from before, doomed, after to before, after, so after moves from index 2 to index 1.
    doomed.reset();

    EXPECT_EQ(&before, first->NthChangedObject(0));
    EXPECT_EQ(&after, first->NthChangedObject(1));
    EXPECT_EQ(nullptr, first->NthChangedObject(2));
    EXPECT_EQ(nullptr, first->NthRelatedObject(0));
    EXPECT_EQ(nullptr, second->NthChangedObject(0));
    EXPECT_EQ(&after, third->NthRelatedObject(0));
    EXPECT_EQ(nullptr, third->NthRelatedObject(1));
    EXPECT_EQ(first, after.NthObjectChanges(0));
    EXPECT_EQ(third, after.NthRelatedChanges(0));
}

TEST_F(HistoryTest, DroppingARecordUnlinksItsObjectsAndNeighbours)
{
    StrovaHistory *earlier = Record("e", "e");
    StrovaHistory *dropped = Record("d", "d");
    StrovaHistory *later = Record("l", "l");
    TestHistoryObject changed(&context, S_StrovaBlock, 40);
    TestHistoryObject related(&context, S_StrovaUnit, 41);
    // The direct link from earlier to later does not pass through dropped, so it must survive the
    // drop.
    earlier->AddRelatedHistory(dropped);
    earlier->AddRelatedHistory(later);
    dropped->AddRelatedHistory(later);
    dropped->AddObjectChanged(&changed);
    dropped->AddRelatedObject(&related);
    later->AddObjectChanged(dropped); // a record is a history object too
    earlier->AddRelatedObject(dropped);

    // The drop gives 1 and deletes the record, so dropped must not be used after this call. Two
    // kinds of links have to go: those it made as a record, and those where later and earlier name
    // it as a changed or related object.
    EXPECT_EQ(1, model->DropStrovaHistory(dropped));

    EXPECT_EQ(2, model->HistoryCount());
    EXPECT_EQ(earlier, model->NthStrovaHistory(0));
    EXPECT_EQ(later, model->NthStrovaHistory(1));
    EXPECT_EQ(later, earlier->NthForwardRelatedHistory(0));
    EXPECT_EQ(nullptr, earlier->NthForwardRelatedHistory(1));
    EXPECT_EQ(earlier, later->NthBackwardRelatedHistory(0));
    EXPECT_EQ(nullptr, later->NthBackwardRelatedHistory(1));
    EXPECT_EQ(nullptr, later->NthChangedObject(0));
    EXPECT_EQ(nullptr, earlier->NthRelatedObject(0));
    EXPECT_EQ(nullptr, changed.NthObjectChanges(0));
    EXPECT_EQ(nullptr, related.NthRelatedChanges(0));
}

TEST_F(HistoryTest, DroppingARecordLinkedToItselfIsClean)
{
    StrovaHistory *keeper = Record("k", "k");
    StrovaHistory *loop = Record("s", "s");
    // Each of these links has the record at both ends, so its own destruction meets lists that
    // name itself. The link to keeper shows that links to others are still cut in that state.
    loop->AddRelatedHistory(loop);
    loop->AddObjectChanged(loop);
    loop->AddRelatedObject(loop);
    loop->AddRelatedHistory(keeper);
    EXPECT_EQ(loop, loop->NthForwardRelatedHistory(0));
    EXPECT_EQ(loop, loop->NthBackwardRelatedHistory(0));
    EXPECT_EQ(loop, loop->NthObjectChanges(0));

    EXPECT_EQ(1, model->DropStrovaHistory(loop));
    EXPECT_EQ(nullptr, keeper->NthBackwardRelatedHistory(0));
    EXPECT_EQ(1, model->HistoryCount());
}

TEST_F(HistoryTest, DroppingARecordOfAnotherModelGivesZeroAndKeepsIt)
{
    StrovaContext otherContext;
    char otherName[] = "other";
    StrovaModel other(&otherContext, otherName);
    std::string c = "x";
    StrovaHistory *foreign = new StrovaHistory(&other, &c[0], &c[0]);
    Record("mine", "mine");

    // A record that is not in this model's own set gives 0 and is left untouched, still owned by
    // its model.
    EXPECT_EQ(0, model->DropStrovaHistory(foreign));
    EXPECT_EQ(1, model->HistoryCount());
    EXPECT_EQ(&other, foreign->ParentModel());
    EXPECT_EQ(foreign, other.NthStrovaHistory(0));
}

TEST_F(HistoryTest, DeletingTheModelUnlinksObjectsThatOutliveIt)
{
    // Here the records go first, with the model, and must take themselves out of the object's
    // bags.
    TestHistoryObject survivor(&context, S_StrovaBlock, 40);
    Record("c", "c")->AddObjectChanged(&survivor);
    Record("r", "r")->AddRelatedObject(&survivor);
    delete model;
    // Lets the fixture's destructor run delete on a null pointer, which does nothing, rather than
    // on the model a second time.
    model = nullptr;
    EXPECT_EQ(nullptr, survivor.NthObjectChanges(0));
    EXPECT_EQ(nullptr, survivor.NthRelatedChanges(0));
}

// Two records: the first with texts, a forward link, the model as changed
// object and a property and the second record as related objects; the
// second with empty and absent texts and nothing linked.
class HistoryLayoutTest : public HistoryTest
{
protected:
    // The identifiers follow from the order of construction: the first record takes 2 and the
    // second 3. The property is given 3 as well, so a link is clear only with its type code next
    // to the identifier.
    void SetUp() override
    {
        first = Record("ab", "x y;");
        second = new StrovaHistory(model, nullptr, nullptr);
        property = std::make_unique<TestHistoryObject>(&context, S_StrovaProperty, 3);
        second->ChangeDescription()->Replace("");
        // Fixed stamps replace the current time, so that the expected bytes can be written out by
        // hand.
        first->TimeStamp()->Replace("Mon Jan  2 03:04:05 2006\n");
        second->TimeStamp()->Replace("Tue Feb 10 23:59:00 2015\n");
        first->AddRelatedHistory(second);
        first->AddObjectChanged(model);
        first->AddRelatedObject(property.get());
        first->AddRelatedObject(second);
    }

    StrovaHistory *first = nullptr;
    StrovaHistory *second = nullptr;
    std::unique_ptr<TestHistoryObject> property;
};

// The literals are split where a text begins because a hex escape takes in all the hex digits that
// follow: the a and b of the first text would be read as part of the length byte. A stamp of 25
// characters is written as 0x19, then 0x1a for the length with its zero, then the text. Linked
// objects are pairs of type code and identifier: 9 and 3 for the property, 0x31 and 3 for the
// record.
const char binaryLayout[] = "\x00\x00\x00\x02" // records in the set
                            "\x00\x00\x00\x02" // identifier
                            "\x00\x00\x00\x02"
                            "\x00\x03"
                            "ab\x00" // change description
                            "\x00\x00\x00\x04"
                            "\x00\x05"
                            "x y;\x00" // parsable description
                            "\x00\x00\x00\x19"
                            "\x00\x1a"
                            "Mon Jan  2 03:04:05 2006\n\x00"
                            "\x00\x00\x00\x01"
                            "\x00\x00\x00\x03" // forward links
                            "\x00\x00\x00\x01"
                            "\x00\x00\x00\x02"
                            "\x00\x00\x00\x01" // changed: the model
                            "\x00\x00\x00\x02"
                            "\x00\x00\x00\x09"
                            "\x00\x00\x00\x03" // related: property 3,
                            "\x00\x00\x00\x31"
                            "\x00\x00\x00\x03" //   record 3
                            "\x00\x00\x00\x03" // second record
                            "\x00\x00\x00\x00"
                            "\x00\x00\x00\x00"
                            "\x00\x00\x00\x19"
                            "\x00\x1a"
                            "Tue Feb 10 23:59:00 2015\n\x00"
                            "\x00\x00\x00\x00"
                            "\x00\x00\x00\x00"
                            "\x00\x00\x00\x00";

// The length of a text counts its escaped form. "x y;" becomes x+y%3b, 6 characters instead of 4,
// and a stamp of 25 characters grows to 31 because two colons and the line end take three
// characters each. Numbers are decimal, so type code 0x31 is 49 here. A length of 0 has no text
// line after it.
const char textLayout[] = "2\n"
                          "; StrovaHistory\n"
                          "2\n"
                          "2\nab\n"
                          "6\nx+y%3b\n"
                          "31\nMon+Jan++2+03%3a04%3a05+2006%0a\n"
                          "1\n3\n"
                          "1\n2\n1\n"
                          "2\n9\n3\n49\n3\n"
                          "; StrovaHistory\n"
                          "3\n"
                          "0\n"
                          "0\n"
                          "31\nTue+Feb+10+23%3a59%3a00+2015%0a\n"
                          "0\n"
                          "0\n"
                          "0\n";

TEST_F(HistoryLayoutTest, BinaryRecordsAreWrittenByteForByte)
{
    std::string path = dir.File("history.bin");
    ArchiveTo(path, 1);
    // The size is given because the layout starts with a zero byte, at which a plain string
    // conversion would stop. The 1 taken off is the literal's own terminator.
    std::string expected(binaryLayout, sizeof(binaryLayout) - 1);
    std::string written = ReadAll(path);
    EXPECT_EQ(Hex(expected), Hex(written));
}

TEST_F(HistoryLayoutTest, TextRecordsAreWrittenLineForLine)
{
    std::string path = dir.File("history.txt");
    ArchiveTo(path, 0);
    EXPECT_EQ(std::string(textLayout), ReadAll(path));
}

TEST_F(HistoryLayoutTest, EmptySetWritesOnlyItsCount)
{
    EXPECT_EQ(1, model->DropStrovaHistory(first));
    EXPECT_EQ(1, model->DropStrovaHistory(second));
    std::string binaryPath = dir.File("empty.bin");
    std::string textPath = dir.File("empty.txt");
    ArchiveTo(binaryPath, 1);
    ArchiveTo(textPath, 0);
    EXPECT_EQ(Hex(std::string("\x00\x00\x00\x00", 4)), Hex(ReadAll(binaryPath)));
    EXPECT_EQ("0\n", ReadAll(textPath));

    ReadingModel reader;
    reader.Read(binaryPath, 1);
    EXPECT_EQ(0, reader.model->HistoryCount());
}

class HistoryLayoutReadTest : public ::testing::TestWithParam<short>
{
};

// The hand-written records read back into the values they were written from.
TEST_P(HistoryLayoutReadTest, HandWrittenRecordsReadBack)
{
    short binary = GetParam();
    TempDir dir;
    std::string path = dir.File("layout");
    if (binary)
        WriteAll(path, std::string(binaryLayout, sizeof(binaryLayout) - 1));
    else
        WriteAll(path, std::string(textLayout));

    ReadingModel reader;
    // Declared after the reader, so it is destroyed first and unlinks itself while the records
    // still exist. It shares identifier 3 with the second record; the type code decides which of
    // the two a link means.
    TestHistoryObject property(&reader.context, S_StrovaProperty, 3);
    reader.File(&property);
    reader.Read(path, binary);
    EXPECT_FALSE(myfreadfailed(&reader.context));

    ASSERT_EQ(2, reader.model->HistoryCount());
    StrovaHistory *first = reader.model->NthStrovaHistory(0);
    StrovaHistory *second = reader.model->NthStrovaHistory(1);
    EXPECT_EQ(2, first->Identifier());
    EXPECT_EQ(3, second->Identifier());
    EXPECT_EQ(reader.model, first->ParentModel());
    EXPECT_EQ("ab", Text(first->ChangeDescription()));
    EXPECT_EQ("x y;", Text(first->ParsableDescription()));
    EXPECT_EQ("Mon Jan  2 03:04:05 2006\n", Text(first->TimeStamp()));
    // Absent text and empty text were both written as length 0, so the difference is lost and both
    // come back as null.
    EXPECT_EQ(nullptr, second->ChangeDescription()->String());
    EXPECT_EQ(nullptr, second->ParsableDescription()->String());
    EXPECT_EQ("Tue Feb 10 23:59:00 2015\n", Text(second->TimeStamp()));

    EXPECT_EQ(second, first->NthForwardRelatedHistory(0));
    EXPECT_EQ(first, second->NthBackwardRelatedHistory(0));
    EXPECT_EQ(reader.model, first->NthChangedObject(0));
    EXPECT_EQ(first, reader.model->NthObjectChanges(0));
    EXPECT_EQ(&property, first->NthRelatedObject(0));
    EXPECT_EQ(second, first->NthRelatedObject(1));
    EXPECT_EQ(first, second->NthRelatedChanges(0));
    // The stored identifiers are dropped once the relink has turned them into pointers.
    EXPECT_EQ(nullptr, StrovaTestAccess::StoredForwardIds(*first));
    EXPECT_EQ(nullptr, StrovaTestAccess::StoredChangedIds(*first));

    // Objects made after the load never repeat an identifier read.
    EXPECT_GT(StrovaTestAccess::IdCounter(reader.context), 3);
}

INSTANTIATE_TEST_SUITE_P(Forms, HistoryLayoutReadTest, ::testing::Values(short(1), short(0)));

class HistoryRoundTripTest : public ::testing::TestWithParam<short>
{
};

TEST_P(HistoryRoundTripTest, RecordsComeBackWithTheirLinksInOrder)
{
    short binary = GetParam();
    TempDir dir;
    std::string path = dir.File("history");

    {
        // The block destroys the source model and its objects before the reading starts, so what
        // is checked below can come from the file alone.
        StrovaContext context;
        char name[] = "source";
        StrovaModel model(&context, name);
        TestHistoryObject property(&context, S_StrovaProperty, 10);
        TestHistoryObject geometry(&context, S_StrovaGeometry, 11);
        TestHistoryObject side(&context, S_StrovaBlockUnitSide, 12);
        // Two links are meant to be lost: property 999 has no counterpart among the reader's
        // objects, and plain has a type code that the relink does not look up.
        TestHistoryObject missingProperty(&context, S_StrovaProperty, 999);
        TestHistoryObject plain(&context, S_StrovaObject, 13);

        // The texts carry characters that the text form has to escape: a semicolon, a line end,
        // spaces and a percent sign. "op=3 %41" must come back as it is; decoding it once too
        // often would give "op=3 A".
        std::string a = "first change; with a line\nend", b = "second", c = "third";
        std::string pa = "op=1", pb = "", pc = "op=3 %41";
        StrovaHistory *first = new StrovaHistory(&model, &a[0], &pa[0]);
        StrovaHistory *second = new StrovaHistory(&model, &b[0], &pb[0]);
        StrovaHistory *third = new StrovaHistory(&model, &c[0], &pc[0]);
        first->TimeStamp()->Replace("Wed Mar  3 10:00:00 2021\n");
        first->AddRelatedHistory(second);
        first->AddRelatedHistory(third);
        second->AddRelatedHistory(third);
        // Closes a cycle, so links point both down and up the file and no order of reading would
        // have the target in place for all of them.
        third->AddRelatedHistory(first);
        first->AddObjectChanged(&geometry);
        first->AddObjectChanged(&missingProperty);
        first->AddObjectChanged(&model);
        first->AddObjectChanged(&property);
        first->AddRelatedObject(&side);
        first->AddRelatedObject(&plain);
        first->AddRelatedObject(third);
        third->AddObjectChanged(&property);

        FILE *out = fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, out);
        StrovaTestAccess::SetBinary(context, binary);
        StrovaTestAccess::ModelHistory(model)->Archive(&context, out);
        fclose(out);
    }

    ReadingModel reader;
    // New objects in a new context, alike to the source's only in type code and identifier. The
    // relink matches on these two values, not on addresses.
    TestHistoryObject property(&reader.context, S_StrovaProperty, 10);
    TestHistoryObject geometry(&reader.context, S_StrovaGeometry, 11);
    TestHistoryObject side(&reader.context, S_StrovaBlockUnitSide, 12);
    reader.File(&property);
    reader.File(&geometry);
    reader.File(&side);
    reader.Read(path, binary);
    EXPECT_FALSE(myfreadfailed(&reader.context));

    ASSERT_EQ(3, reader.model->HistoryCount());
    StrovaHistory *first = reader.model->NthStrovaHistory(0);
    StrovaHistory *second = reader.model->NthStrovaHistory(1);
    StrovaHistory *third = reader.model->NthStrovaHistory(2);
    EXPECT_EQ("first change; with a line\nend", Text(first->ChangeDescription()));
    EXPECT_EQ("op=1", Text(first->ParsableDescription()));
    EXPECT_EQ("Wed Mar  3 10:00:00 2021\n", Text(first->TimeStamp()));
    EXPECT_EQ("second", Text(second->ChangeDescription()));
    EXPECT_EQ(nullptr, second->ParsableDescription()->String());
    EXPECT_EQ("op=3 %41", Text(third->ParsableDescription()));
    EXPECT_EQ(25u, Text(second->TimeStamp()).size());

    EXPECT_EQ(second, first->NthForwardRelatedHistory(0));
    EXPECT_EQ(third, first->NthForwardRelatedHistory(1));
    EXPECT_EQ(nullptr, first->NthForwardRelatedHistory(2));
    EXPECT_EQ(third, second->NthForwardRelatedHistory(0));
    EXPECT_EQ(first, third->NthForwardRelatedHistory(0));
    EXPECT_EQ(third, first->NthBackwardRelatedHistory(0));
    EXPECT_EQ(first, second->NthBackwardRelatedHistory(0));
    EXPECT_EQ(first, third->NthBackwardRelatedHistory(0));
    EXPECT_EQ(second, third->NthBackwardRelatedHistory(1));
    EXPECT_EQ(nullptr, third->NthBackwardRelatedHistory(2));

    // The property that no tree holds is skipped; the rest keep their order.
    EXPECT_EQ(&geometry, first->NthChangedObject(0));
    EXPECT_EQ(reader.model, first->NthChangedObject(1));
    EXPECT_EQ(&property, first->NthChangedObject(2));
    EXPECT_EQ(nullptr, first->NthChangedObject(3));
    EXPECT_EQ(&side, first->NthRelatedObject(0));
    EXPECT_EQ(third, first->NthRelatedObject(1));
    EXPECT_EQ(nullptr, first->NthRelatedObject(2));
    EXPECT_EQ(&property, third->NthChangedObject(0));

    EXPECT_EQ(first, property.NthObjectChanges(0));
    EXPECT_EQ(third, property.NthObjectChanges(1));
    EXPECT_EQ(first, side.NthRelatedChanges(0));
    EXPECT_EQ(first, third->NthRelatedChanges(0));
}

INSTANTIATE_TEST_SUITE_P(Forms, HistoryRoundTripTest, ::testing::Values(short(1), short(0)));

// Stored links to what the model does not hold are dropped while relinking.
TEST(HistoryRelink, SkipsRecordsAndObjectsThatAreNotThere)
{
    // The forward identifiers 77, 5 and 78 leave just the record's link to itself. Of the six
    // changed pairs the property group 10, 6 remains: identifier 6 under codes 1, 200, -3 and 0
    // finds nothing, although the group with that identifier is filed. A skipped entry does not
    // end the relink.
    TempDir dir;
    std::string path = dir.File("dangling.txt");
    WriteAll(path,
             "1\n"
             "; StrovaHistory\n"
             "5\n0\n0\n0\n"
             "3\n77\n5\n78\n" // forward: missing, itself, missing
             "6\n"
             "9\n4\n"   // no property 4
             "1\n6\n"   // plain objects are never looked up
             "200\n6\n" // not a type code
             "-3\n6\n"
             "10\n6\n" // a property group, found
             "0\n6\n"
             "0\n");
    ReadingModel reader;
    TestHistoryObject group(&reader.context, S_StrovaPropertyGroup, 6);
    // Has the identifier that the stored property 4 names, but sits in the geometry tree, so a
    // lookup that ignored the type would link it.
    TestHistoryObject wrongTree(&reader.context, S_StrovaGeometry, 4);
    reader.File(&group);
    reader.File(&wrongTree);
    reader.Read(path, 0);

    ASSERT_EQ(1, reader.model->HistoryCount());
    StrovaHistory *record = reader.model->NthStrovaHistory(0);
    EXPECT_EQ(record, record->NthForwardRelatedHistory(0));
    EXPECT_EQ(nullptr, record->NthForwardRelatedHistory(1));
    EXPECT_EQ(record, record->NthBackwardRelatedHistory(0));
    EXPECT_EQ(&group, record->NthChangedObject(0));
    EXPECT_EQ(nullptr, record->NthChangedObject(1));
    EXPECT_FALSE(StrovaTestAccess::HasHistoryBags(wrongTree));
}

TEST(HistoryRelink, RelinkingTwiceAddsNothing)
{
    TempDir dir;
    std::string path = dir.File("twice.bin");
    WriteAll(path, BE32(2) + BE32(1) + BE32(0) + BE32(0) + BE32(0) + BE32(1) + BE32(2) + BE32(1) +
                       BE32(S_StrovaProperty) + BE32(3) + BE32(0) + BinaryEmptyRecord(2));
    ReadingModel reader;
    TestHistoryObject property(&reader.context, S_StrovaProperty, 3);
    reader.File(&property);
    reader.Read(path, 1);
    // Read has already relinked once. A second run must not add the links again on either side,
    // nor fail because the stored identifiers are gone.
    reader.Set()->Relink(reader.model);

    StrovaHistory *first = reader.model->NthStrovaHistory(0);
    StrovaHistory *second = reader.model->NthStrovaHistory(1);
    EXPECT_EQ(second, first->NthForwardRelatedHistory(0));
    EXPECT_EQ(nullptr, first->NthForwardRelatedHistory(1));
    EXPECT_EQ(&property, first->NthChangedObject(0));
    EXPECT_EQ(nullptr, first->NthChangedObject(1));
    EXPECT_EQ(first, property.NthObjectChanges(0));
    EXPECT_EQ(nullptr, property.NthObjectChanges(1));
}

TEST(HistoryRelink, ARecordReadButNotRelinkedHoldsNoLinksAndDeletesCleanly)
{
    TempDir dir;
    std::string path = dir.File("unlinked.bin");
    WriteAll(path, BE32(1) + BE32(8) + BE32(0) + BE32(0) + BE32(0) + BE32(2) + BE32(3) + BE32(4) + BE32(1) +
                       BE32(S_StrovaProperty) + BE32(3) + BE32(0));
    ReadingModel reader;
    reader.Read(path, 1, false);
    ASSERT_EQ(1, reader.model->HistoryCount());
    StrovaHistory *record = reader.model->NthStrovaHistory(0);
    // The parent model is set by the relink as well, so a record that was only read has none.
    EXPECT_EQ(nullptr, record->ParentModel());
    EXPECT_EQ(nullptr, record->NthForwardRelatedHistory(0));
    EXPECT_EQ(nullptr, record->NthChangedObject(0));
    ASSERT_NE(nullptr, StrovaTestAccess::StoredForwardIds(*record));
    EXPECT_EQ(2, StrovaTestAccess::StoredForwardIds(*record)->Count());
    EXPECT_EQ(4, StrovaTestAccess::StoredForwardIds(*record)->NthObject(1));
    EXPECT_EQ(S_StrovaProperty, StrovaTestAccess::StoredChangedTypes(*record)->NthObject(0));
    EXPECT_EQ(3, StrovaTestAccess::StoredChangedIds(*record)->NthObject(0));
    EXPECT_EQ(0, StrovaTestAccess::StoredRelatedIds(*record)->Count());

    // Linking it before the relink must not fail either.
    TestHistoryObject object(&reader.context, S_StrovaBlock, 50);
    record->AddObjectChanged(&object);
    EXPECT_EQ(&object, record->NthChangedObject(0));
    // The model finds the record in its set even though the record has no parent model yet, and
    // the drop clears the object's side as usual.
    EXPECT_EQ(1, reader.model->DropStrovaHistory(record));
    EXPECT_EQ(nullptr, object.NthObjectChanges(0));
}

// Every kind looked up through a load's identifier trees, each in its own.
TEST_F(HistoryTest, FindObjectLooksEachTreeKindUpInItsOwnTree)
{
    const _StrovaObjectType treeKinds[] = {
        S_StrovaBlockUnitSide, S_StrovaProperty,    S_StrovaPropertyGroup, S_StrovaWellboreProperty,
        S_StrovaGrid,          S_StrovaGeometry,    S_StrovaMacroVolume,   S_StrovaModelPropertyGroup,
        S_StrovaTimeStepGroup, S_StrovaGeobodyPart, S_StrovaGeobodyVolume};
    std::vector<std::unique_ptr<TestHistoryObject>> objects;
    std::vector<std::unique_ptr<StrovaIdTree>> trees;
    int identifier = 100;
    for (_StrovaObjectType kind : treeKinds) {
        // Nothing is found while no load is running.
        EXPECT_EQ(nullptr, StrovaTestAccess::FindHistoryObject(model, kind, identifier)) << kind;
        // The identifiers run from 100 in the order of treeKinds, so the kind at index i has 100 +
        // i in a tree of its own.
        objects.push_back(std::make_unique<TestHistoryObject>(&context, kind, identifier++));
        trees.push_back(std::make_unique<StrovaIdTree>());
        trees.back()->Add(objects.back().get());
        *StrovaTestAccess::ContextTree(context, kind) = trees.back().get();
    }
    for (size_t i = 0; i < objects.size(); i++) {
        _StrovaObjectType kind = treeKinds[i];
        EXPECT_EQ(objects[i].get(), StrovaTestAccess::FindHistoryObject(model, kind, 100 + static_cast<int>(i)))
            << kind;
        // Asks for the identifier of the next kind, which exists but in another tree; the last
        // index wraps to the first, (10 + 1) % 11 = 0. A search of the wrong tree would find it.
        EXPECT_EQ(nullptr, StrovaTestAccess::FindHistoryObject(model, kind, 100 + static_cast<int>((i + 1) % 11)))
            << kind;
    }
    // The trees die with this test's locals, before the fixture's context does, so the slots must
    // not keep pointing at them.
    for (_StrovaObjectType kind : treeKinds)
        *StrovaTestAccess::ContextTree(context, kind) = nullptr;
}

TEST_F(HistoryTest, FindObjectAsksTheModelForTheOtherKinds)
{
    StrovaHistory *record = Record("r", "r");
    // The model kind gives the model itself whatever the identifier, here 12345.
    EXPECT_EQ(model, StrovaTestAccess::FindHistoryObject(model, S_StrovaModel, 12345));
    EXPECT_EQ(record, StrovaTestAccess::FindHistoryObject(model, S_StrovaHistory, record->Identifier()));
    EXPECT_EQ(nullptr, StrovaTestAccess::FindHistoryObject(model, S_StrovaHistory, record->Identifier() + 1));
    EXPECT_EQ(nullptr, StrovaTestAccess::FindHistoryObject(nullptr, S_StrovaModel, 1));

    // Kinds found through the model's lookups: none of them is in this model.
    const _StrovaObjectType modelKinds[] = {S_StrovaBlock,
                                            S_StrovaUnit,
                                            S_StrovaHorizon,
                                            S_StrovaSection,
                                            S_StrovaBlockUnit,
                                            S_StrovaBlockUnitHorizonSurface,
                                            S_StrovaWellbore,
                                            S_StrovaCoordinateSystem,
                                            S_StrovaSurface,
                                            S_StrovaReferenceSurface,
                                            S_StrovaLookup,
                                            S_StrovaGeobody,
                                            S_StrovaIJSurface,
                                            S_StrovaEventDescr,
                                            S_StrovaFaultIntersection,
                                            S_StrovaWireframe};
    for (_StrovaObjectType kind : modelKinds)
        EXPECT_EQ(nullptr, StrovaTestAccess::FindHistoryObject(model, kind, 1)) << kind;

    // Kinds no record can name: never found, even with every tree filled.
    StrovaIdTree tree;
    // Its identifier 1 is the one asked for below, and it lies in the property tree, so a kind
    // that fell through to that tree would find it.
    TestHistoryObject object(&context, S_StrovaObject, 1);
    tree.Add(&object);
    *StrovaTestAccess::ContextTree(context, S_StrovaProperty) = &tree;
    const _StrovaObjectType otherKinds[] = {S_TOMBSTONE,        S_StrovaObject,   S_StrovaHistoryObject,
                                            S_StrovaArrayFloat, S_StrovaPolyLine, S_StrovaLogicalOrderEntry};
    for (_StrovaObjectType kind : otherKinds)
        EXPECT_EQ(nullptr, StrovaTestAccess::FindHistoryObject(model, kind, 1)) << kind;
    *StrovaTestAccess::ContextTree(context, S_StrovaProperty) = nullptr;
}

// The kinds the model keeps in its own sets and registry are found by
// identifier, each only among its own kind.
TEST_F(HistoryTest, FindObjectFindsTheModelsOwnObjects)
{
    char name[] = "Upper";
    StrovaUnit *unit = new StrovaUnit(name, model);
    StrovaBlock *block = new StrovaBlock(name, model);
    StrovaHorizon *horizon = new StrovaHorizon(name, model);
    StrovaEventDescr *event = model->MakeUnconformity(name);
    char x[] = "x";
    // owner has a context of its own, which counts identifiers separately from the fixture's.
    // Declared before owner, it also outlives it.
    StrovaContext ownerContext;
    StrovaCoordinateSystem *system =
        new StrovaCoordinateSystem(&ownerContext, name, StrovaCoordinateSystem::LUF, nullptr, x, x, x, x, x, x, 0, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0);
    StrovaModel owner(name, system);
    StrovaUnit *foreign = new StrovaUnit(name, &owner);

    struct Case
    {
        _StrovaObjectType kind;
        StrovaHistoryObject *object;
        StrovaModel *in;
    };
    const Case cases[] = {
        {S_StrovaUnit, unit, model},
        {S_StrovaBlock, block, model},
        {S_StrovaHorizon, horizon, model},
        {S_StrovaEventDescr, event, model},
        {S_StrovaCoordinateSystem, system, &owner},
        {S_StrovaUnit, foreign, &owner},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.object, StrovaTestAccess::FindHistoryObject(c.in, c.kind, c.object->Identifier())) << c.kind;
        // Another kind with the same identifier is not taken for it.
        for (_StrovaObjectType other : {S_StrovaUnit, S_StrovaBlock, S_StrovaHorizon, S_StrovaEventDescr}) {
            StrovaHistoryObject *found = StrovaTestAccess::FindHistoryObject(c.in, other, c.object->Identifier());
            if (other != c.kind) {
                EXPECT_NE(c.object, found) << c.kind << " as " << other;
            }
        }
    }
    // foreign comes from another context, so its bare identifier may also belong to a unit here.
    // Adding 1000 gives a number past the few that this test has used.
    EXPECT_EQ(nullptr, StrovaTestAccess::FindHistoryObject(model, S_StrovaUnit, foreign->Identifier() + 1000));
    EXPECT_EQ(&owner, StrovaTestAccess::FindHistoryObject(&owner, S_StrovaModel, 0));
}

struct RefusedCountCase
{
    const char *name;
    std::string bytes; // one binary record after its identifier and three empty strings
    int forwardKept;
    int changedKept;
};

class HistoryRefusedCountTest : public ::testing::TestWithParam<RefusedCountCase>
{
};

// A count the rest of the file cannot hold marks the read as failed and
// reads no further pairs.
TEST_P(HistoryRefusedCountTest, MarksTheReadFailedAndStops)
{
    const RefusedCountCase &c = GetParam();
    TempDir dir;
    std::string path = dir.File("refused.bin");
    // After the bytes of the case come 64 more, so the file does not simply end at the refused
    // count. A reader that went on regardless would take 0x01010101 as its next count.
    WriteAll(path, BE32(1) + BE32(1) + BE32(0) + BE32(0) + BE32(0) + c.bytes + std::string(64, '\x01'));
    ReadingModel reader;
    reader.Read(path, 1, false);
    EXPECT_TRUE(myfreadfailed(&reader.context)) << c.name;
    ASSERT_EQ(1, reader.Set()->Count());
    StrovaHistory *record = reader.Set()->NthObject(0);
    EXPECT_EQ(c.forwardKept, StrovaTestAccess::StoredForwardIds(*record)->Count()) << c.name;
    EXPECT_EQ(c.changedKept, StrovaTestAccess::StoredChangedIds(*record)->Count()) << c.name;
    EXPECT_EQ(0, StrovaTestAccess::StoredRelatedIds(*record)->Count()) << c.name;

    // The relink must cope with a half-read record. In the case that keeps one changed pair,
    // property 3 is in no tree, so nothing is linked there either.
    reader.Set()->Relink(reader.model);
    EXPECT_EQ(nullptr, record->NthChangedObject(0));
}

// The 64 bytes left hold 16 forward identifiers of 4 bytes or 8 pairs of 8, so a count of 30 is
// refused. The large pair counts also try the arithmetic: 0x40000000 pairs of 8 bytes are 2^33
// bytes, which a 32-bit product would wrap to 0 and let through. A case that keeps an entry has a
// sound count before the refused one.
INSTANTIATE_TEST_SUITE_P(
    Counts, HistoryRefusedCountTest,
    ::testing::Values(RefusedCountCase{"negative forward", BE32(-1), 0, 0},
                      RefusedCountCase{"huge forward", BE32(0x7fffffff), 0, 0},
                      RefusedCountCase{"just past the file", BE32(30), 0, 0},
                      RefusedCountCase{"huge changed", BE32(1) + BE32(7) + BE32(0x40000000), 1, 0},
                      RefusedCountCase{"negative related",
                                       BE32(0) + BE32(1) + BE32(S_StrovaProperty) + BE32(3) + BE32(-2), 0, 1},
                      RefusedCountCase{"huge related", BE32(0) + BE32(0) + BE32(0x10000000), 0, 0}),
    [](const ::testing::TestParamInfo<RefusedCountCase> &info) {
        // Spaces are not allowed in the names of parameterised tests, so they are replaced; the
        // results must also differ from each other.
        std::string name = info.param.name;
        for (char &ch : name) {
            if (ch == ' ')
                ch = '_';
        }
        return name;
    });

TEST(HistoryRefusedCount, TextCountsAreRefusedToo)
{
    TempDir dir;
    std::string path = dir.File("refused.txt");
    // The two forward identifiers, 4 and 5, are sound; the changed count 999999999 is not,
    // although a whole pair, 9 and 3, follows it. That pair must stay unread.
    WriteAll(path, "1\n; StrovaHistory\n1\n0\n0\n0\n2\n4\n5\n999999999\n9\n3\n0\n");
    ReadingModel reader;
    reader.Read(path, 0, false);
    EXPECT_TRUE(myfreadfailed(&reader.context));
    ASSERT_EQ(1, reader.Set()->Count());
    StrovaHistory *record = reader.Set()->NthObject(0);
    EXPECT_EQ(2, StrovaTestAccess::StoredForwardIds(*record)->Count());
    EXPECT_EQ(0, StrovaTestAccess::StoredChangedIds(*record)->Count());
}

// A text identifier takes only a digit and a line end: six of them in the
// last sixteen bytes of the file are a sound count.
TEST(HistoryRefusedCount, SmallTextIdentifiersNearTheEndAreAccepted)
{
    TempDir dir;
    std::string path = dir.File("small.txt");
    // After the count 6 come 16 bytes: six identifiers of two bytes and the two closing zero
    // counts. Six fit, as 6 * 2 = 12; reckoned at the four bytes of the binary form they would
    // need 24 and be refused.
    WriteAll(path, "1\n; StrovaHistory\n1\n0\n0\n0\n6\n1\n2\n3\n4\n5\n6\n0\n0\n");
    ReadingModel reader;
    reader.Read(path, 0, false);
    EXPECT_FALSE(myfreadfailed(&reader.context));
    ASSERT_EQ(1, reader.Set()->Count());
    EXPECT_EQ(6, StrovaTestAccess::StoredForwardIds(*reader.Set()->NthObject(0))->Count());
}

TEST(HistoryRefusedCount, ValidCountsLeaveTheReadUnmarked)
{
    TempDir dir;
    std::string path = dir.File("valid.bin");
    // The related pair ends the file.
    WriteAll(path, BE32(1) + BE32(1) + BE32(0) + BE32(0) + BE32(0) + BE32(0) + BE32(0) + BE32(1) +
                       BE32(S_StrovaProperty) + BE32(3));
    ReadingModel reader;
    reader.Read(path, 1, false);
    // The pair needs 8 bytes and 8 are left, so a count that fills the file to its last byte is
    // still accepted.
    EXPECT_FALSE(myfreadfailed(&reader.context));
    ASSERT_EQ(1, reader.Set()->Count());
    EXPECT_EQ(1, StrovaTestAccess::StoredRelatedIds(*reader.Set()->NthObject(0))->Count());
}

TEST(HistoryRefusedCount, SetCountBeyondTheFileIsRefused)
{
    TempDir dir;
    std::string path = dir.File("set.bin");
    // The count itself is refused, so not even the one 28-byte record that follows it is read.
    WriteAll(path, BE32(0x7fffffff) + BinaryEmptyRecord(1));
    ReadingModel reader;
    reader.Read(path, 1);
    EXPECT_TRUE(myfreadfailed(&reader.context));
    EXPECT_EQ(0, reader.model->HistoryCount());
}

TEST(HistoryRefusedCount, NegativeSetCountReadsNoRecords)
{
    TempDir dir;
    std::string path = dir.File("negative.bin");
    // A negative count acts as no records at all. The test does not pin whether the read is marked
    // as failed.
    WriteAll(path, BE32(-5) + BinaryEmptyRecord(1));
    ReadingModel reader;
    reader.Read(path, 1);
    EXPECT_EQ(0, reader.model->HistoryCount());
}

TEST(HistoryRefusedCount, TruncatedFileEndsWithoutCrashing)
{
    TempDir dir;
    std::string path = dir.File("truncated.bin");
    std::string full = BE32(2) + BE32(1) + BE32(0) + BE32(0) + BE32(0) + BE32(3) + BE32(2) + BE32(2) + BE32(2) +
                       BE32(0) + BE32(0) + BinaryEmptyRecord(2);
    // The whole file is 18 ints, 72 bytes. Steps of 3 cut it both inside an int, as at 3, and
    // between two, as at 12, and length 0 gives an empty file. The relink runs too, so half-read
    // records go through it.
    for (size_t cut = 0; cut < full.size(); cut += 3) {
        WriteAll(path, full.substr(0, cut));
        ReadingModel reader;
        reader.Read(path, 1);
        EXPECT_LE(reader.model->HistoryCount(), 2) << cut;
    }
}

// The owning set's own behaviour, with records read from a file (a set
// that is not a model's).
class HistorySetTest : public ::testing::Test
{
protected:
    // Reads one bare record, with no set count in front. The caller owns the result until it is
    // added to a set, which then deletes it. files gives every call a new file name.
    StrovaHistory *ReadRecord(int identifier)
    {
        std::string path = dir.File("record" + std::to_string(files++));
        WriteAll(path, BinaryEmptyRecord(identifier));
        FILE *in = fopen(path.c_str(), "rb");
        StrovaTestAccess::SetBinary(context, 1);
        StrovaHistory *record = StrovaTestAccess::ReadHistory(context, in);
        fclose(in);
        return record;
    }

    TempDir dir;
    StrovaContext context;
    int files = 0;
};

TEST_F(HistorySetTest, NewSetIsEmpty)
{
    cSetStrovaHistory set;
    EXPECT_EQ(0, set.Count());
    EXPECT_EQ(10, StrovaTestAccess::SetAllocated(set));
    EXPECT_EQ(nullptr, set.NthObject(0));
    EXPECT_EQ(nullptr, set.NthObject(-1));
    // The literal 0 is an int first and a null pointer only by conversion, so this removes by
    // index and not by record. The 0 returned says that nothing was removed.
    EXPECT_EQ(0, set -= 0);
    EXPECT_EQ(nullptr, set.ObjectIdentifiedBy(1));
    set.EmptySelf();
    EXPECT_EQ(0, set.Count());
}

TEST_F(HistorySetTest, GrowsByTenAndKeepsItsRoomWhenEmptied)
{
    cSetStrovaHistory set;
    for (int i = 1; i <= 10; i++)
        set += ReadRecord(i);
    EXPECT_EQ(10, StrovaTestAccess::SetAllocated(set));
    // The eleventh record does not fit in the ten slots, so the room grows to 20 and the ten
    // records already held must keep their order.
    set += ReadRecord(11);
    EXPECT_EQ(20, StrovaTestAccess::SetAllocated(set));
    EXPECT_EQ(11, set.Count());
    for (int i = 0; i < 11; i++)
        EXPECT_EQ(i + 1, set.NthObject(i)->Identifier());
    set.EmptySelf();
    EXPECT_EQ(0, set.Count());
    EXPECT_EQ(20, StrovaTestAccess::SetAllocated(set));
}

TEST_F(HistorySetTest, RemovalDeletesAndClosesTheGap)
{
    cSetStrovaHistory set;
    StrovaHistory *a = ReadRecord(1);
    StrovaHistory *b = ReadRecord(2);
    StrovaHistory *c = ReadRecord(3);
    set += a;
    set += b;
    set += c;
    // Removal by index: b is deleted and c moves from index 2 to index 1. b must not be used after
    // this.
    EXPECT_EQ(1, set -= 1);
    EXPECT_EQ(a, set.NthObject(0));
    EXPECT_EQ(c, set.NthObject(1));
    EXPECT_EQ(2, set.Count());
    // An index equal to the count is one past the end and removes nothing; the count less one is
    // the last valid index and takes out c.
    EXPECT_EQ(0, set -= set.Count());
    EXPECT_EQ(1, set -= (set.Count() - 1));
    EXPECT_EQ(a, set.NthObject(0));

    StrovaHistory *outsider = ReadRecord(4);
    // Removal by pointer: a record that is not in the set gives 0 and is not deleted, so the test
    // still owns it and frees it.
    EXPECT_EQ(0, set -= outsider);
    EXPECT_EQ(4, outsider->Identifier()); // still alive
    delete outsider;
    EXPECT_EQ(1, set -= a);
    EXPECT_EQ(0, set.Count());
}

TEST_F(HistorySetTest, LookupByIdentifierGivesTheFirstMatch)
{
    cSetStrovaHistory set;
    StrovaHistory *first = ReadRecord(7);
    StrovaHistory *second = ReadRecord(7);
    // The set does not refuse a second record with the same identifier. The one added earlier,
    // here at index 1, wins the lookup.
    set += ReadRecord(3);
    set += first;
    set += second;
    EXPECT_EQ(first, set.ObjectIdentifiedBy(7));
    EXPECT_EQ(nullptr, set.ObjectIdentifiedBy(8));
}

TEST_F(HistorySetTest, NullSlotsArePassedOver)
{
    cSetStrovaHistory set;
    // A null takes a slot and counts, so Count() is 2 with one real record, and null from
    // NthObject does not always mean past the end.
    set += nullptr;
    set += ReadRecord(1);
    EXPECT_EQ(2, set.Count());
    EXPECT_EQ(nullptr, set.NthObject(0));
    EXPECT_EQ(1, set -= 0);
    EXPECT_EQ(1, set.NthObject(0)->Identifier());
    // Leaves a null in the set when it goes out of scope, so its destruction has to pass over one
    // too.
    set += nullptr;
}

TEST_F(HistorySetTest, ReadingReplacesWhatTheSetHeld)
{
    char name[] = "m";
    StrovaModel model(&context, name);
    TestHistoryObject object(&context, S_StrovaBlock, 60);
    char change[] = "old";
    (new StrovaHistory(&model, change, change))->AddObjectChanged(&object);
    ASSERT_EQ(1, model.HistoryCount());

    std::string path = dir.File("replace.bin");
    WriteAll(path, BE32(2) + BinaryEmptyRecord(21) + BinaryEmptyRecord(22));
    FILE *in = fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, in);
    StrovaTestAccess::SetBinary(context, 1);
    // The old record is deleted and unlinked from object, so the set ends with 21 and 22 and not
    // with three records. No relink follows, as the count and the identifiers are there without
    // it.
    StrovaTestAccess::ModelHistory(model)->UnArchive(&context, in);
    fclose(in);

    EXPECT_EQ(nullptr, object.NthObjectChanges(0));
    ASSERT_EQ(2, model.HistoryCount());
    EXPECT_EQ(21, model.NthStrovaHistory(0)->Identifier());
    EXPECT_EQ(22, model.NthStrovaHistory(1)->Identifier());
}
