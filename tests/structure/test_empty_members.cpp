// A unit, a horizon and a section with nothing in their lists answer every
// accessor as empty lists do, new and after a save and reopen in either form,
// and take their first member after the reopen as before it.

#include "structure_fixture.hpp"

#include "StrovaBlockUnit.h"
#include "StrovaSection.h"

namespace {

// Puts the same questions to a unit, a horizon and a section that hold nothing, through one
// ExpectEmpty overload for each type, so the test body can ask them of the model in memory, of
// each reopened model and of one saved a second time. A fatal assertion only leaves the helper it
// stands in, so callers wrap the helpers in ASSERT_NO_FATAL_FAILURE to end the test as well.
class EmptyMembersTest : public StructureTest
{
protected:
    static void ExpectEmpty(StrovaUnit *unit)
    {
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->PropertyGroupCount(), 0);
        EXPECT_EQ(unit->NthStrovaPropertyGroup(0), nullptr);
        EXPECT_EQ(unit->NthStrovaPropertyGroup(-1), nullptr);
        // The unit's own identifier is one that exists in the model, so a hit here would mean the
        // search had matched something other than a property group of this unit.
        EXPECT_EQ(unit->PropertyGroupIdentifiedBy(unit->Identifier()), nullptr);
        EXPECT_EQ(unit->DropStrovaPropertyGroup(nullptr), 0);
        EXPECT_EQ(unit->NthBlockUnit(0), nullptr);
        EXPECT_EQ(unit->NthBlockUnit(-1), nullptr);
        EXPECT_EQ(unit->DeleteBlockUnit(nullptr), 0);
    }

    static void ExpectEmpty(StrovaHorizon *horizon)
    {
        ASSERT_NE(horizon, nullptr);
        EXPECT_EQ(horizon->BlockUnitHorizonSurfaceCount(), 0);
        EXPECT_EQ(horizon->NthStrovaBlockUnitHorizonSurface(0), nullptr);
        // In an empty list 0 is already one past the end and -1 lies before the start; both have
        // to give null.
        EXPECT_EQ(horizon->NthStrovaBlockUnitHorizonSurface(-1), nullptr);
        EXPECT_EQ(horizon->HorizonSurfaceIdentifiedBy(horizon->Identifier()), nullptr);
        EXPECT_EQ(horizon->SurfaceIJIdentifiedBy(1), nullptr);
        EXPECT_EQ(horizon->SurfaceTriangulatedIdentifiedBy(1), nullptr);
        EXPECT_EQ(horizon->PropertyIdentifiedBy(1), nullptr);
        EXPECT_EQ(horizon->DropStrovaBlockUnitHorizonSurface(nullptr), 0);
        EXPECT_EQ(horizon->AnyFileTruncated(), 0);
    }

    static void ExpectEmpty(StrovaSection *section)
    {
        ASSERT_NE(section, nullptr);
        char name[] = "P1";
        EXPECT_EQ(section->PropertyCount(), 0);
        EXPECT_EQ(section->NthStrovaProperty(0), nullptr);
        EXPECT_EQ(section->NthStrovaProperty(-1), nullptr);
        EXPECT_EQ(section->PropertyIdentifiedBy(section->Identifier()), nullptr);
        EXPECT_EQ(section->PropertyNamed(name), nullptr);
        EXPECT_EQ(section->DropStrovaProperty(nullptr), 0);
        EXPECT_EQ(section->CountOfPropertyGroup(), 0);
        EXPECT_EQ(section->NthPropertyGroup(0), nullptr);
        EXPECT_EQ(section->DeletePropertyGroup(nullptr), 0);
        EXPECT_EQ(section->TriangulatedSurface(), nullptr);
        EXPECT_EQ(section->SurfaceTriangulatedIdentifiedBy(1), nullptr);
        // The first IJ surface comes with every section.
        EXPECT_EQ(section->IJSurfaceCount(), 1);
        EXPECT_NE(section->NthIJSurface(0), nullptr);
        // The list holds one surface, so 0 is its last valid index and 1 the first one past the
        // end.
        EXPECT_EQ(section->NthIJSurface(1), nullptr);
    }
};

TEST_F(EmptyMembersTest, AnswerAsEmptyListsNewAndReopenedAndTakeTheirFirstMember)
{
    // The pointer is not kept: the constructor enters the section in the model, where it is found
    // below as NthStrovaSection(0).
    new StrovaSection(StrovaCoordinateSystem::LUF, Text("S1"), model, StrovaSurface::FAULT, -999.0f);
    ASSERT_NO_FATAL_FAILURE(ExpectEmpty(unit));
    ASSERT_NO_FATAL_FAILURE(ExpectEmpty(horizon));
    ASSERT_NO_FATAL_FAILURE(ExpectEmpty(model->NthStrovaSection(0)));
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        std::string name = binary ? "empty.bin" : "empty.txt";
        ASSERT_NO_FATAL_FAILURE(Save(name, binary));
        // Both passes open the same saved file, so a difference between them can come only from
        // the loading mode.
        for (bool delayed : {true, false}) {
            SCOPED_TRACE(delayed ? "delayed" : "immediate");
            std::unique_ptr<StrovaModel> opened = Reopen(name, delayed);
            ASSERT_NE(opened, nullptr);
            ASSERT_NO_FATAL_FAILURE(ExpectEmpty(opened->NthStrovaUnit(0)));
            ASSERT_NO_FATAL_FAILURE(ExpectEmpty(opened->NthStrovaHorizon(0)));
            ASSERT_NO_FATAL_FAILURE(ExpectEmpty(opened->NthStrovaSection(0)));
            EXPECT_EQ(opened->NthStrovaSection(0)->AnyFileTruncated(), 0);

            // The first member of a list still empty after the open.
            StrovaUnit *reopenedUnit = opened->NthStrovaUnit(0);
            // The constructor alone links both ways: the unit lists the block unit at index 0, and
            // the block unit names the unit.
            StrovaBlockUnit *blockUnit = new StrovaBlockUnit(opened->NthStrovaBlock(0), reopenedUnit);
            EXPECT_EQ(reopenedUnit->NthBlockUnit(0), blockUnit);
            EXPECT_EQ(reopenedUnit->NthBlockUnit(1), nullptr);
            EXPECT_EQ(blockUnit->Unit(), reopenedUnit);
            // The second save has a file of its own, such as againempty.bin, so the next pass
            // still opens the first file with its empty lists.
            std::string again = "again" + name;
            std::string againPath = Path(again);
            ASSERT_EQ(opened->ArchiveModel(Text(againPath), binary, 36), 1);
            std::unique_ptr<StrovaModel> twice = Reopen(again, delayed);
            ASSERT_NE(twice, nullptr);
            StrovaUnit *twiceUnit = twice->NthStrovaUnit(0);
            ASSERT_NE(twiceUnit, nullptr);
            ASSERT_NE(twiceUnit->NthBlockUnit(0), nullptr);
            // The link back has to lead to the unit of the newly opened model, not just to a unit
            // with equal contents.
            EXPECT_EQ(twiceUnit->NthBlockUnit(0)->Unit(), twiceUnit);
            EXPECT_EQ(twiceUnit->NthBlockUnit(1), nullptr);
            ASSERT_NO_FATAL_FAILURE(ExpectEmpty(twice->NthStrovaHorizon(0)));
            ASSERT_NO_FATAL_FAILURE(ExpectEmpty(twice->NthStrovaSection(0)));
        }
    }
}

} // namespace
