// Persistent object base: type codes, identifiers and the type test.

#include "StrovaObject.h"
#include "StrovaHistoryObject.h"
#include "StrovaHistory.h"
#include "StrovaModel.h"
#include "StrovaBlock.h"
#include "StrovaColorTableList.h"
#include "StrovaContext.h"
#include "test_access.h"
#include "test_files.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <set>
#include <string>

// The codes are stored in files: every one of them is part of the format.
TEST(ObjectTypeCodes, EveryCodeHasItsStoredValue)
{
    // Entries stand in ascending code order, so the index of an entry is the value it must have:
    // S_TOMBSTONE at index 0 must be 0, S_StrovaUnit at index 4 must be 4. A new code belongs at
    // the end, since one put in between would move every later value.
    const _StrovaObjectType inOrder[] = {S_TOMBSTONE,
                                         S_StrovaObject,
                                         S_StrovaModel,
                                         S_StrovaBlock,
                                         S_StrovaUnit,
                                         S_StrovaHorizon,
                                         S_StrovaSection,
                                         S_StrovaBlockUnit,
                                         S_StrovaBlockUnitSide,
                                         S_StrovaProperty,
                                         S_StrovaPropertyGroup,
                                         S_StrovaBlockUnitHorizonSurface,
                                         S_StrovaWellbore,
                                         S_StrovaWellboreProperty,
                                         S_StrovaGrid,
                                         S_StrovaGridAxis,
                                         S_StrovaArray,
                                         S_StrovaTripletArray,
                                         S_StrovaCoordinateSystemAxis,
                                         S_StrovaVertex,
                                         S_StrovaCoordinateSystem,
                                         S_StrovaSurface,
                                         S_StrovaDoubletArray,
                                         S_StrovaTrimVertex,
                                         S_StrovaEdgeSet,
                                         S_StrovaTrimEdge,
                                         S_StrovaPolyLine,
                                         S_StrovaPolyLineNode,
                                         S_StrovaPolyLineNodeUV,
                                         S_StrovaGeometry,
                                         S_StrovaSurfaceCell,
                                         S_StrovaWellboreSampling,
                                         S_StrovaWellboreSurface,
                                         S_StrovaWellboreCell,
                                         S_StrovaReferenceSurface,
                                         S_StrovaLookup,
                                         S_StrovaLookupItem,
                                         S_StrovaLookupString,
                                         S_StrovaLookupTable,
                                         S_StrovaArrayDouble,
                                         S_StrovaArrayByte,
                                         S_StrovaArrayShort,
                                         S_StrovaTrimLoop,
                                         S_StrovaArrayFloat,
                                         S_StrovaMacroVolume,
                                         S_StrovaModelPropertyGroup,
                                         S_StrovaTimeStepGroup,
                                         S_StrovaBitArray,
                                         S_StrovaColor,
                                         S_StrovaHistory,
                                         S_StrovaHistoryObject,
                                         S_StrovaArray2dVector,
                                         S_StrovaArray3dVector,
                                         S_StrovaColorTable,
                                         S_StrovaColorTableList,
                                         S_StrovaGeobody,
                                         S_StrovaGeobodyPart,
                                         S_StrovaGeobodySurface,
                                         S_StrovaGeobodyVolume,
                                         S_StrovaSurfaceToGrid,
                                         S_StrovaPolyLineNodeBUG,
                                         S_StrovaIJSurface,
                                         S_StrovaCellShape,
                                         S_StrovaEventDescr,
                                         S_StrovaLogicalOrder,
                                         S_StrovaFaultIntersection,
                                         S_StrovaPolyLineNodeAvatar,
                                         S_StrovaWireframeStub,
                                         S_StrovaPolyLineStub,
                                         S_StrovaPolyLineNodeAvatarStub,
                                         S_StrovaTrimVertexStub,
                                         S_StrovaEdgeSetStub,
                                         S_StrovaTrimLoopStub,
                                         S_StrovaWireframe,
                                         S_StrovaWireframeOwner,
                                         S_StrovaArrayInt,
                                         S_StrovaGeometryUnit,
                                         S_StrovaReservoir,
                                         S_StrovaQuadrupletArray,
                                         S_StrovaPolyLineNodeUVT,
                                         S_StrovaStairSteppedFault,
                                         S_StrovaLogicalOrderEntry};
    // The loop below runs to the literal 82, so a shorter table would be read past its end. The
    // assertion ends the test before that, and also shows when an entry was added here without
    // raising the bound.
    ASSERT_EQ(82u, sizeof(inOrder) / sizeof(inOrder[0]));
    for (int code = 0; code < 82; code++)
        EXPECT_EQ(code, static_cast<int>(inOrder[code])) << "position " << code;

    // A few spot checks written out, so a shifted table cannot pass by itself.
    EXPECT_EQ(9, S_StrovaProperty);
    // These numbers do not pass through the table. If a code were put in before S_StrovaGeometry
    // in the enum and in the table alike, the loop would still find index and value equal, but
    // this line would see 30 instead of 29.
    EXPECT_EQ(29, S_StrovaGeometry);
    EXPECT_EQ(49, S_StrovaHistory);
    EXPECT_EQ(50, S_StrovaHistoryObject);
    EXPECT_EQ(65, S_StrovaFaultIntersection);
    EXPECT_EQ(73, S_StrovaWireframe);
    EXPECT_EQ(81, S_StrovaLogicalOrderEntry);
}

TEST(ObjectIdentifier, NewObjectsTakeAndAdvanceTheCounter)
{
    // The counter belongs to the context and holds the next identifier to give out. A fresh
    // context starts at 1, so the first object gets 1 and leaves 2 behind.
    StrovaContext context;
    StrovaObject first(&context);
    EXPECT_EQ(1, first.Identifier());
    EXPECT_EQ(2, StrovaTestAccess::IdCounter(context));

    // A derived object draws from the same counter as a plain one, through the shared base
    // constructor, so identifiers are unique across classes within one context.
    StrovaHistoryObject second(&context);
    EXPECT_EQ(2, second.Identifier());
    EXPECT_EQ(3, StrovaTestAccess::IdCounter(context));

    EXPECT_EQ(1, first.IsIdentifiedBy(1));
    EXPECT_EQ(0, first.IsIdentifiedBy(2));
    // A negative number is compared like any other identifier; it is no wildcard.
    EXPECT_EQ(0, first.IsIdentifiedBy(-1));
}

TEST(ObjectIdentifier, PlainObjectAnswersObjectCodeAndNoName)
{
    StrovaContext context;
    StrovaObject plain(&context);
    EXPECT_EQ(S_StrovaObject, plain.IsA());
    char name[] = "";
    char other[] = "anything";
    EXPECT_EQ(0, plain.IsNamed(name));
    EXPECT_EQ(0, plain.IsNamed(other));
}

// One stored identifier in both file forms, with the counter before and after it is read. The
// expected counter is the larger of counterBefore and stored + 1, except at INT_MAX, where adding
// one would overflow.
struct ReadIdCase
{
    int counterBefore;
    int stored;
    // The bytes contain zeros, so this must not be treated as a C string: "\x00\x00\x00\x05" would
    // have length 0. The test passes the length 4 when it builds the std::string.
    const char *binaryBytes; // 4 bytes, big-endian
    const char *textLine;
    int counterAfter;
};

class ObjectReadId : public ::testing::TestWithParam<ReadIdCase>
{
};

TEST_P(ObjectReadId, RaisesTheCounterPastTheStoredIdentifier)
{
    const ReadIdCase &c = GetParam();
    // Each pass gets its own directory, context and object, so the counter and form left by the
    // text pass cannot reach the binary one.
    for (int binary = 0; binary <= 1; binary++) {
        TempDir dir;
        StrovaContext context;
        StrovaTestAccess::SetBinary(context, static_cast<short>(binary));
        std::string bytes = binary ? std::string(c.binaryBytes, 4) : std::string(c.textLine);
        FILE *in = OpenWith(dir.File("id"), bytes);
        ASSERT_NE(nullptr, in);

        StrovaObject object(&context);
        // The counter is set after the object exists because construction itself takes an
        // identifier. Set earlier, a counter of 5 would already stand at 6 when the read starts,
        // and the case that stores 3 would end at 6 instead of 5.
        StrovaTestAccess::IdCounter(context) = c.counterBefore;
        StrovaTestAccess::ReadId(object, context, in);
        fclose(in);

        EXPECT_EQ(c.stored, object.Identifier()) << (binary ? "binary" : "text");
        EXPECT_EQ(c.counterAfter, StrovaTestAccess::IdCounter(context)) << (binary ? "binary" : "text");
    }
}

// An identifier equal to the counter must push it on (5 to 6), while one just below leaves it (6
// with counter 7, since 6 + 1 is 7). 0x01f4 is 500, and 0xfffffffc is -4 in two's complement,
// which is below any counter. The text "; comment\n6\n" also shows that a comment line before the
// number is passed over.
INSTANTIATE_TEST_SUITE_P(Cases, ObjectReadId,
                         ::testing::Values(ReadIdCase{5, 5, "\x00\x00\x00\x05", "5\n", 6},
                                           ReadIdCase{5, 3, "\x00\x00\x00\x03", "3\n", 5},
                                           ReadIdCase{7, 500, "\x00\x00\x01\xf4", "500\n", 501},
                                           ReadIdCase{7, 6, "\x00\x00\x00\x06", "; comment\n6\n", 7},
                                           ReadIdCase{7, -4, "\xff\xff\xff\xfc", "-4\n", 7},
                                           // The largest identifier cannot be passed; the counter stops at it.
                                           ReadIdCase{7, INT_MAX, "\x7f\xff\xff\xff", "2147483647\n", INT_MAX}));

// The largest identifier leaves none for new objects: the read is refused.
TEST(ObjectReadIdLargest, MarksTheReadFailed)
{
    TempDir dir;
    StrovaContext context;
    StrovaTestAccess::SetBinary(context, 1);
    // Two identifiers stand back to back: 2147483646, the last one that still has a successor, and
    // 2147483647, which has none. Reading both from one file puts the border between an accepted
    // and a refused identifier in a single test.
    FILE *in = OpenWith(dir.File("id"), std::string("\x7f\xff\xff\xfe\x7f\xff\xff\xff", 8));
    ASSERT_NE(nullptr, in);
    StrovaObject below(&context);
    StrovaTestAccess::ReadId(below, context, in);
    // After 2147483646 the counter stands at 2147483647 and the read is still good. Checking here,
    // before the second read, proves that the failure seen later comes from the largest identifier
    // alone.
    EXPECT_FALSE(myfreadfailed(&context));
    StrovaObject largest(&context);
    StrovaTestAccess::ReadId(largest, context, in);
    fclose(in);
    EXPECT_TRUE(myfreadfailed(&context));
    EXPECT_EQ(INT_MAX, StrovaTestAccess::IdCounter(context));
    // At the ceiling, construction gives out INT_MAX without advancing, so this object shares its
    // number with the one just read. The failed mark on the context is what tells a caller that
    // identifiers are no longer unique.
    StrovaObject next(&context);
    EXPECT_EQ(INT_MAX, next.Identifier());
}

TEST(ObjectReadIdThenNew, LaterObjectsNeverRepeatAStoredIdentifier)
{
    TempDir dir;
    StrovaContext context;
    StrovaTestAccess::SetBinary(context, 1);
    FILE *in = OpenWith(dir.File("id"), std::string("\x00\x00\x00\x2a", 4));
    ASSERT_NE(nullptr, in);
    // Construction gives this object identifier 1 and moves the counter to 2. The read then
    // replaces the 1 with 0x2a, which is 42, and lifts the counter to 43, the number the next
    // object takes.
    StrovaObject read(&context);
    StrovaTestAccess::ReadId(read, context, in);
    fclose(in);
    StrovaObject next(&context);
    EXPECT_EQ(42, read.Identifier());
    EXPECT_EQ(43, next.Identifier());
}

namespace {

// Asks the object about each code and collects those it says yes to. Comparing the whole set shows
// a wrong yes as well as a missing one, which single checks of expected codes would not.
std::set<int> TypesAnswered(StrovaObject &object)
{
    std::set<int> answered;
    // The loop relies on the codes being contiguous from S_TOMBSTONE to S_StrovaLogicalOrderEntry.
    // A code added after the last one is not asked about until this bound is moved.
    for (int code = S_TOMBSTONE; code <= S_StrovaLogicalOrderEntry; code++) {
        if (object.IsOfType(static_cast<_StrovaObjectType>(code)))
            answered.insert(code);
    }
    return answered;
}

} // namespace

TEST(ObjectIsOfType, EachClassAnswersItsOwnCodeAndItsBases)
{
    StrovaContext context;
    char name[] = "m";
    StrovaModel model(&context, name);
    StrovaObject plain(&context);
    StrovaHistoryObject historyObject(&context);
    char change[] = "change";
    char parsable[] = "parse";
    StrovaHistory *record = new StrovaHistory(&model, change, parsable);

    // The extra parentheses around each set keep commas inside the braces from being taken as
    // separators of macro arguments; the lines below with several codes would not compile without
    // them.
    EXPECT_EQ((std::set<int>{S_StrovaObject}), TypesAnswered(plain));
    EXPECT_EQ((std::set<int>{S_StrovaObject, S_StrovaHistoryObject}), TypesAnswered(historyObject));
    EXPECT_EQ((std::set<int>{S_StrovaObject, S_StrovaHistory, S_StrovaHistoryObject}), TypesAnswered(*record));
    EXPECT_EQ((std::set<int>{S_StrovaObject, S_StrovaModel, S_StrovaHistoryObject}), TypesAnswered(model));
    // A structure object is a history object; the model's colour-table list an object of its own code.
    StrovaBlock *block = new StrovaBlock(name, &model);
    EXPECT_EQ((std::set<int>{S_StrovaObject, S_StrovaBlock, S_StrovaHistoryObject}), TypesAnswered(*block));
    // Here the history object code must be absent: the list answers to its own code and to the
    // plain object code, unlike the model that holds it.
    EXPECT_EQ((std::set<int>{S_StrovaObject, S_StrovaColorTableList}), TypesAnswered(*model.ColorTableList()));
    EXPECT_EQ(S_StrovaColorTableList, model.ColorTableList()->IsA());

    // The answer comes from the object's own class, also through a base pointer.
    StrovaObject *asObject = record;
    EXPECT_EQ(1, asObject->IsOfType(S_StrovaHistory));
    EXPECT_EQ(S_StrovaHistory, asObject->IsA());
    EXPECT_EQ(S_StrovaModel, model.IsA());
}

TEST(ObjectDelete, ThroughTheBasePointerRunsTheWholeDestructor)
{
    StrovaContext context;
    char name[] = "m";
    StrovaModel model(&context, name);
    char change[] = "c";
    StrovaHistory *record = new StrovaHistory(&model, change, change);
    // Held as a StrovaObject pointer, so that the delete below goes through the base class. The
    // downcast in the next statement is valid because the object really was created as a
    // StrovaHistoryObject.
    StrovaObject *object = new StrovaHistoryObject(&context);
    record->AddObjectChanged(static_cast<StrovaHistoryObject *>(object));
    delete object; // must unlink through the virtual destructor
    // The record linked to the object in its slot 0. If only the base part of the destructor ran,
    // the record would keep a pointer to freed memory here instead of answering null.
    EXPECT_EQ(nullptr, record->NthChangedObject(0));
}
