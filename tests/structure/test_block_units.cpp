// Block units: how they are built, their record at every version whose
// layout differs (and what writing an old version does to the model), old
// records read back, relinking after a reopen, and the links a deleted block
// unit or unit leaves behind.

#include "structure_fixture.hpp"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaColor.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaMacroVolume.h"
#include "StrovaProperty.h"
#include "cBagInt.h"
#include "cSetString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Most tests here compare bytes: one helper writes an object to a temporary file and hands back
// the bytes, and the expected record is joined from integers, comment lines and the records of the
// parts. Reading goes the other way, from bytes to a new block unit linked to B1. The form and
// version sit in the shared context, so a helper that sets them changes what later calls write.
// The raw pointers to block units built in the tests belong to the block they join, while those
// that come from a read belong to the test.
class BlockUnitTest : public StructureTest
{
protected:
    // Sets the form in the shared context, where it stays until the next call. A writer or reader
    // called without it uses whatever the last call left behind.
    void Form(short binary, int version) { UseRecordForm(context, binary, version); }

    // A small grid of two nodes per axis in the model's context.
    StrovaGrid *SmallGrid(int nodes = 2)
    {
        // The caller must pass the grid on to a geometry or hold it in a smart pointer. The three
        // axes share the same origin, step and lower bound and differ in nothing, so a test that
        // must tell axes apart needs a grid of its own.
        return new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 1.0f, 0, nodes, nullptr, 0.0f, 1.0f,
                              0, nodes, 0.0f, 1.0f, 0, nodes);
    }

    // A block unit of B1 in U1 with one geometry on a grid of two nodes per axis.
    StrovaBlockUnit *WithGeometry(StrovaBlock *in = nullptr, StrovaUnit *of = nullptr)
    {
        // A null block or unit falls back to B1 or U1 of the fixture. The constructor enters the
        // new block unit in both lists, so tests remove it with DropBlockUnit and do not delete
        // it.
        return new StrovaBlockUnit(StrovaCoordinateSystem::LUF, in != nullptr ? in : block, of != nullptr ? of : unit,
                                   0.0f, 1.0f, 0, 2, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f, 0, 2, -999.0f);
    }

    // Creating the property already attaches it to the geometry, which is why some tests ignore
    // the returned pointer. It carries a single value, 0.25, however many cells the grid has.
    StrovaProperty *NewProperty(StrovaGeometry *on, const char *name)
    {
        return new StrovaProperty(on, Text(name), Text("porosity"), Text("frac"), -1.0f, new float[1]{0.25f},
                                  StrovaProperty::CELL_CENTERED);
    }

    // Writing is not free of effects: before version 23 it can add a default geometry, and at
    // version 21 it changes the colours of the geometries. Expected bytes that include a geometry
    // must therefore be built after this call.
    std::string Written(StrovaBlockUnit &blockUnit, short binary, int version)
    {
        Form(binary, version);
        return BytesWrittenBy([&](FILE *file) { StrovaTestAccess::ArchiveOwn(blockUnit, file); });
    }

    // Gives the bytes of one part on its own, so that an expected record can be joined from the
    // parts' real records instead of spelling them out. It leaves the context at the given form
    // and version.
    template <class T>
    std::string RecordOf(T &object, short binary, int version)
    {
        Form(binary, version);
        return BytesWrittenBy([&](FILE *file) { StrovaTestAccess::ArchiveOwn(object, file); });
    }

    // Grids are written through an access function that takes the context, unlike the objects
    // RecordOf handles, so they need this separate helper.
    std::string GridRecord(StrovaGrid &grid, short binary, int version)
    {
        Form(binary, version);
        return BytesWrittenBy([&](FILE *file) { StrovaTestAccess::ArchiveWith(grid, context, file); });
    }

    // Sets no form itself. It must follow a call that has chosen the same form and version as the
    // record it is compared with.
    std::string ColorRecord(StrovaColor &color)
    {
        return BytesWrittenBy([&](FILE *file) { StrovaTestAccess::ArchiveColor(color, context, file); });
    }

    // A block unit read from bytes into this model at that version and
    // relinked with B1; consumed gets how far the reader went.
    StrovaBlockUnit *Read(const std::string &bytes, short binary, int version, long *consumed = nullptr)
    {
        // The form must be that of the bytes, since a block unit's record carries no version that
        // the reader could go by.
        Form(binary, version);
        // The model is set just for the length of the read and cleared straight after, so that no
        // later read picks it up by accident.
        StrovaTestAccess::SetUnarchivingModel(context, model);
        StrovaBlockUnit *read = nullptr;
        // The lambda stores the new object in read, while the helper returns the position the
        // reader reached. Tests compare that position with the number of bytes to see that the
        // record was used up exactly.
        long went =
            ReadFromBytes(bytes, [&](FILE *file) { read = StrovaTestAccess::ReadNew<StrovaBlockUnit>(context, file); });
        StrovaTestAccess::SetUnarchivingModel(context, nullptr);
        if (consumed != nullptr)
            *consumed = went;
        // Relinking turns the stored identifiers into pointers. It also runs on a block unit whose
        // read failed, so it has to cope with half-filled objects.
        if (read != nullptr)
            StrovaTestAccess::RelinkTo(*read, block);
        // The caller owns the result. It often has the same identifier as the block unit it was
        // written from, and both exist side by side for a while.
        return read;
    }

    // Values as the form stores them: big-endian ints or one line each.
    static std::string Values(short binary, std::initializer_list<int> values)
    {
        if (binary)
            return Ints(values);
        std::string text;
        for (int v : values)
            text += N(v) + "\n";
        return text;
    }

    // Binary records hold no comment lines, so this gives an empty string there and one expression
    // can describe both forms.
    static std::string Comment(short binary, const char *text)
    {
        return binary ? std::string() : std::string(text) + "\n";
    }

    // The head of a block unit's record after its comment: identifier, block,
    // unit, surfaces above and below, no property groups.
    std::string Head(short binary, StrovaBlockUnit &blockUnit, int above = 0, int below = 0)
    {
        // Block and unit identifiers come from the fixture and not from the block unit passed in,
        // so this fits block units of B1 in U1. The final 0 is the count of property groups, with
        // no identifiers after it.
        return Values(binary, {blockUnit.Identifier(), block->Identifier(), unit->Identifier(), above, below, 0});
    }

    // The macro-volume set of one empty volume: with its identifier from
    // version 20, with empty edge-set lists at version 9.
    static std::string OneEmptyVolume(short binary, int version, int volumeId)
    {
        // The leading 1 is the count of volumes in the set. For version 36 the numbers are 1, the
        // identifier, 0, 0; for version 9 they are 1, 0, 0, 0, 0, 0.
        std::string set = Values(binary, {1}) + Comment(binary, "; Macro Volume");
        // Below version 20 the volumeId argument is not used, which is why the version 17 tests
        // can pass 0.
        if (Since(version, kVolumeIdsFrom))
            set += Values(binary, {volumeId});
        set += Values(binary, {0, 0});
        if (IsOldestWritten(version))
            set += Values(binary, {0, 0, 0});
        return set;
    }

    static int Id(StrovaObject *object) { return object != nullptr ? object->Identifier() : -1; }
};

// Binary first, then text. Loops take the value directly as the binary argument.
const short kForms[] = {1, 0};

// ---------------------------------------------------------------------------
// Building

TEST_F(BlockUnitTest, BuiltWithoutGeometryJoinsBlockAndUnitWithOneVolume)
{
    // The constructor does all the joining: no call adds the block unit to the block or the unit.
    // The checks below look at the link from both ends.
    StrovaBlockUnit *made = new StrovaBlockUnit(block, unit);
    EXPECT_EQ(made->IsA(), 7);
    EXPECT_TRUE(made->IsOfType(S_StrovaBlockUnit));
    EXPECT_EQ(block->NthStrovaBlockUnit(0), made);
    EXPECT_EQ(unit->NthBlockUnit(0), made);
    EXPECT_EQ(made->Block(), block);
    EXPECT_EQ(made->Unit(), unit);
    EXPECT_EQ(made->ParentModel(), model);
    EXPECT_EQ(made->GeometryCount(), 0);
    // Asking for a geometry or grid that does not exist gives null, so callers can test the result
    // without checking the count first.
    EXPECT_EQ(made->GridGeometry(0), nullptr);
    EXPECT_EQ(made->BlockUnitGrid(0), nullptr);
    // A block unit starts with one empty macro volume even without geometry. DropMacroVolume keeps
    // to the same rule by replacing the last one.
    ASSERT_EQ(made->CountOfVolumes(), 1);
    EXPECT_EQ(made->NthMacroVolume(0)->ParentBlockUnit(), made);
    EXPECT_EQ(made->NthMacroVolume(1), nullptr);
    EXPECT_EQ(made->Color(), nullptr);
    EXPECT_EQ(block->BlockUnitForUnit(unit), made);
}

TEST_F(BlockUnitTest, EveryGridFormBuildsOneGeometryOnTheModelsAxes)
{
    StrovaCoordinateSystem::Orientation o = StrovaCoordinateSystem::RDF;
    std::unique_ptr<StrovaGrid> topGrid(SmallGrid());
    // A typed null pointer selects the constructors that take reference surfaces while giving them
    // none, so this also shows that null surfaces are accepted.
    StrovaReferenceSurface *top = nullptr;
    // The forms differ in how the third axis is given: origin and step, bounds alone, two surfaces
    // with offsets, or one surface with an offset, a layer thickness and a lap type. Bounds and
    // counts are the same in all four, and differ from axis to axis, so the loop can check one set
    // of numbers and still notice swapped axes.
    StrovaBlockUnit *forms[] = {
        new StrovaBlockUnit(o, block, unit, 1.0f, 2.0f, 0, 3, 4.0f, 5.0f, 1, 4, 6.0f, 7.0f, 2, 5, -9.0f),
        new StrovaBlockUnit(o, block, unit, 1.0f, 2.0f, 0, 3, 4.0f, 5.0f, 1, 4, 2, 5, -9.0f),
        new StrovaBlockUnit(o, block, unit, 1.0f, 2.0f, 0, 3, 4.0f, 5.0f, 1, 4, 2, 5, -9.0f, top, 0.5f, top, 1.5f),
        new StrovaBlockUnit(o, block, unit, 1.0f, 2.0f, 0, 3, 4.0f, 5.0f, 1, 4, 2, 5, -9.0f, top, 0.5f, 2.0f,
                            StrovaGeometry::S_OFFLAP),
    };
    StrovaCoordinateSystem *system = model->CoordinateSystem();
    for (int f = 0; f < 4; f++) {
        SCOPED_TRACE(f);
        StrovaBlockUnit *made = forms[f];
        // The block units were built in array order, so position f in the block and in the unit
        // must be form f. This shows that new ones are appended.
        EXPECT_EQ(block->NthStrovaBlockUnit(f), made);
        EXPECT_EQ(unit->NthBlockUnit(f), made);
        ASSERT_EQ(made->GeometryCount(), 1);
        StrovaGeometry *geometry = made->GridGeometry(0);
        EXPECT_EQ(geometry->ParentBlockUnit(), made);
        EXPECT_EQ(geometry->MissingValue(), -9.0f);
        StrovaGrid *grid = made->BlockUnitGrid(0);
        ASSERT_EQ(grid, geometry->Grid());
        EXPECT_EQ(grid->DisplayOrientation(), o);
        // The first two grid axes must point to the model's own coordinate axes, the very same
        // objects and not equal ones.
        EXPECT_EQ(grid->Axis(0)->RelatedCoordinateSystemAxis(), system->Axis(0));
        EXPECT_EQ(grid->Axis(1)->RelatedCoordinateSystemAxis(), system->Axis(1));
        EXPECT_EQ(grid->Axis(0)->Count(), 3);
        EXPECT_EQ(grid->Axis(1)->LowBound(), 1);
        EXPECT_EQ(grid->Axis(2)->LowBound(), 2);
        EXPECT_EQ(grid->Axis(2)->Count(), 5);
        EXPECT_EQ(made->CountOfVolumes(), 1);
    }
    // What follows holds for single forms: the first form alone is given a step for the third
    // axis, here 7, and the last two carry offsets, thickness or lap type.
    EXPECT_FLOAT_EQ(forms[0]->BlockUnitGrid(0)->Axis(2)->Step(), 7.0f);
    EXPECT_EQ(forms[3]->GridGeometry(0)->LapType(), StrovaGeometry::S_OFFLAP);
    EXPECT_FLOAT_EQ(forms[3]->GridGeometry(0)->KLayerThickness(), 2.0f);
    EXPECT_FLOAT_EQ(forms[2]->GridGeometry(0)->BottomOffset(), 1.5f);
}

TEST_F(BlockUnitTest, LookupsWalkGeometriesVolumesAndBlockUnitsInOrder)
{
    StrovaUnit *lower = new StrovaUnit(Text("U2"), model);
    StrovaBlockUnit *first = WithGeometry();
    // Placed in a second unit of the same block, so that lookups through the block have to go past
    // the first block unit to reach it.
    StrovaBlockUnit *second = WithGeometry(block, lower);
    StrovaGeometry *extra = new StrovaGeometry(model, SmallGrid(), -1.0f);
    // AddGeometry also sets the geometry's parent, which the next check relies on. The geometry
    // was built without a block unit.
    second->AddGeometry(extra);
    EXPECT_EQ(extra->ParentBlockUnit(), second);
    StrovaProperty *onFirst = NewProperty(first->GridGeometry(0), "a");
    StrovaProperty *onExtra = NewProperty(extra, "b");
    NewProperty(extra, "c");

    // Geometry 0 of second has no property and the added one has two, so the count of 2 shows that
    // the geometries are summed and not just the first one counted.
    EXPECT_EQ(second->PropertyCount(), 2);
    EXPECT_EQ(second->PropertyIdentifiedBy(onExtra->Identifier()), onExtra);
    // A block unit looks through its own geometries and gives null for a property of its
    // neighbour. The block finds both, as it asks each of its block units in turn.
    EXPECT_EQ(second->PropertyIdentifiedBy(onFirst->Identifier()), nullptr);
    EXPECT_EQ(block->PropertyIdentifiedBy(onExtra->Identifier()), onExtra);
    EXPECT_EQ(block->PropertyIdentifiedBy(onFirst->Identifier()), onFirst);
    EXPECT_EQ(block->PropertyIdentifiedBy(-5), nullptr);
    EXPECT_EQ(second->GeometryIdentifiedBy(extra->Identifier()), extra);
    EXPECT_EQ(first->GeometryIdentifiedBy(extra->Identifier()), nullptr);

    // The new volume goes behind the one made at construction, so it has index 1.
    StrovaMacroVolume *added = second->AddMacroVolume();
    EXPECT_EQ(second->CountOfVolumes(), 2);
    EXPECT_EQ(second->NthMacroVolume(1), added);
    EXPECT_EQ(second->MacroVolumeIdentifiedBy(added->Identifier()), added);
    EXPECT_EQ(block->MacroVolumeIdentifiedBy(added->Identifier()), added);
    EXPECT_EQ(block->MacroVolumeIdentifiedBy(first->NthMacroVolume(0)->Identifier()), first->NthMacroVolume(0));
    // An identifier that nothing has gives null at block level too, after all block units have
    // been asked without success.
    EXPECT_EQ(block->MacroVolumeIdentifiedBy(-1), nullptr);
    EXPECT_EQ(block->BlockUnitSideIdentifiedBy(-1), nullptr);

    EXPECT_EQ(block->BlockUnitForUnit(lower), second);
    EXPECT_EQ(block->BlockUnitForUnit(unit), first);
    // A null unit gives null instead of matching some block unit without a unit. A unit that has
    // no block unit in this block, such as U3 below, gives null as well.
    EXPECT_EQ(block->BlockUnitForUnit(nullptr), nullptr);
    StrovaUnit *empty = new StrovaUnit(Text("U3"), model);
    EXPECT_EQ(block->BlockUnitForUnit(empty), nullptr);
    EXPECT_EQ(second->NthPart(0), nullptr);
    EXPECT_EQ(second->CountOfGeobodies(), 0);
    EXPECT_EQ(second->NthPropertyGroup(0), nullptr);
}

// ---------------------------------------------------------------------------
// The record

// From version 23 a block unit without geometry writes an empty set; before
// it, one default geometry is made, written and kept. Properties stand
// beside the geometries from 11 to 27, the colour flag from 22.
TEST_F(BlockUnitTest, RecordWithoutGeometryAtEachVersion)
{
    for (short binary : kForms) {
        // These versions lie on both sides of the step at 28: 23 and 27 still write a property
        // count, 28 and 36 do not. At 36 the numbers after the head are 0 geometries, the volume
        // set and a colour flag of 0.
        for (int version : {23, 27, 28, 36}) {
            SCOPED_TRACE(std::to_string(binary) + " v" + std::to_string(version));
            StrovaBlockUnit *made = new StrovaBlockUnit(block, unit);
            int volume = made->NthMacroVolume(0)->Identifier();
            std::string expected = Comment(binary, "; Block Unit") + Head(binary, *made) + Values(binary, {0}) +
                                   OneEmptyVolume(binary, version, volume);
            // The count of properties is written even when it is 0, so versions 23 and 27 have one
            // integer more than 28 and 36.
            if (Before(version, kOwnerPropertiesDroppedFrom))
                expected += Values(binary, {0});
            expected += Values(binary, {0});
            EXPECT_EQ(Written(*made, binary, version), expected);
            // At these versions writing must leave the block unit as it was, with no default
            // geometry added.
            EXPECT_EQ(made->GeometryCount(), 0);
            block->DropBlockUnit(made);
        }
        // Both versions need a geometry in the record, but 22 already has the colour flag and 21
        // does not.
        for (int version : {21, 22}) {
            SCOPED_TRACE(std::to_string(binary) + " v" + std::to_string(version));
            StrovaBlockUnit *made = new StrovaBlockUnit(block, unit);
            int volume = made->NthMacroVolume(0)->Identifier();
            // Must come before the expected bytes are built, because this call creates the
            // geometry whose record goes into them.
            std::string written = Written(*made, binary, version);
            ASSERT_EQ(made->GeometryCount(), 1);
            StrovaGeometry *added = made->GridGeometry(0);
            EXPECT_EQ(added->ParentBlockUnit(), made);
            // The default geometry has fixed properties: missing value -9999, orientation LDF and
            // ten nodes from 0 on each axis. They end up in written files, so a change here
            // changes what old versions store.
            EXPECT_EQ(added->MissingValue(), -9999.0f);
            StrovaGrid *grid = added->Grid();
            EXPECT_EQ(grid->DisplayOrientation(), StrovaCoordinateSystem::LDF);
            for (int axis = 0; axis < 3; axis++) {
                EXPECT_EQ(grid->Axis(axis)->LowBound(), 0);
                EXPECT_EQ(grid->Axis(axis)->Count(), 10);
            }
            // The geometry count is 1 although the block unit was built with none. The 0 after the
            // volumes is the property count, which both versions still have.
            std::string expected = Comment(binary, "; Block Unit") + Head(binary, *made) + Values(binary, {1}) +
                                   RecordOf(*added, binary, version) + OneEmptyVolume(binary, version, volume) +
                                   Values(binary, {0});
            if (Since(version, kOwnerColorsFrom))
                expected += Values(binary, {0});
            EXPECT_EQ(written, expected);
            // Written again, the geometry made the first time serves.
            Written(*made, binary, version);
            EXPECT_EQ(made->GeometryCount(), 1);
            block->DropBlockUnit(made);
        }
    }
}

// The old layout: the grid of geometry 0 before the identifier, geometry 0
// alone without a count, the volumes with their empty edge-set lists, no
// properties and no colour.
TEST_F(BlockUnitTest, OldLayoutWritesTheGridFirstAndOneGeometryWithoutCount)
{
    for (short binary : kForms) {
        SCOPED_TRACE(binary);
        StrovaBlockUnit *made = WithGeometry();
        // A different node count makes this geometry's record differ from the first one's. It must
        // leave no trace in the bytes, and neither must the property or the colour set below.
        StrovaGeometry *second = new StrovaGeometry(model, SmallGrid(3), -1.0f);
        made->AddGeometry(second);
        NewProperty(made->GridGeometry(0), "a");
        StrovaColor blue(&context, 0, 0, 255, Text("blue"));
        made->SetColor(blue);
        int volume = made->NthMacroVolume(0)->Identifier();
        // Version 9 stands for the old layout, the oldest one that is written.
        std::string written = Written(*made, binary, 9);
        // Geometry 0's grid comes right after the comment and before the identifiers. The
        // geometry's own record follows later with no count in front of it.
        std::string expected = Comment(binary, "; Block Unit") + GridRecord(*made->BlockUnitGrid(0), binary, 9) +
                               Head(binary, *made) + RecordOf(*made->GridGeometry(0), binary, 9) +
                               OneEmptyVolume(binary, 9, volume);
        EXPECT_EQ(written, expected);
        // What the old layout cannot hold is left out of the file and not removed from the model.
        EXPECT_EQ(made->GeometryCount(), 2);
        block->DropBlockUnit(made);
    }
}

TEST_F(BlockUnitTest, RecordWithGeometriesPropertiesGroupsSurfacesAndColour)
{
    // Made once and used by every block unit in the loops. Its identifier is the surface-above
    // entry in each expected head.
    StrovaBlockUnitHorizonSurface *above =
        new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, horizon, -1.0f, StrovaSurface::HORIZON);
    for (short binary : kForms) {
        // The four versions cover the combinations that matter: 20 has properties but no colour,
        // 27 has both, 28 and 36 have colour but no properties.
        for (int version : {20, 27, 28, 36}) {
            SCOPED_TRACE(std::to_string(binary) + " v" + std::to_string(version));
            StrovaBlockUnit *made = WithGeometry();
            StrovaGeometry *second = new StrovaGeometry(model, SmallGrid(), -1.0f);
            made->AddGeometry(second);
            // Created in the order a, b, c but spread over two geometries, so the expected order
            // in the record is a, c, b. A writer that went by age or identifier would be noticed.
            StrovaProperty *a = NewProperty(made->GridGeometry(0), "a");
            StrovaProperty *b = NewProperty(second, "b");
            StrovaProperty *c = NewProperty(made->GridGeometry(0), "c");
            made->SetSurfaceAboveMe(above);
            StrovaColor *red = new StrovaColor(&context, 255, 0, 0, Text("red"));
            // The pointer form of SetColor keeps this very object, so red is still valid when its
            // record is built further down.
            made->SetColor(red);
            int volume = made->NthMacroVolume(0)->Identifier();
            std::string written = Written(*made, binary, version);

            // The geometries' records are taken after the writing, since version 20 also gives
            // each geometry a copy of the colour and the comparison must see the same state.
            std::string expected = Comment(binary, "; Block Unit") + Head(binary, *made, above->Identifier()) +
                                   Values(binary, {2}) + RecordOf(*made->GridGeometry(0), binary, version) +
                                   RecordOf(*second, binary, version) + OneEmptyVolume(binary, version, volume);
            if (Before(version, kOwnerPropertiesDroppedFrom)) {
                // Geometry by geometry, each geometry's in its order.
                expected += Values(binary, {3}) + RecordOf(*a, binary, version) + RecordOf(*c, binary, version) +
                            RecordOf(*b, binary, version);
            }
            // ColorRecord uses the form already set in the context, which at this point is that of
            // the version being tested.
            if (Since(version, kOwnerColorsFrom))
                expected += Values(binary, {1}) + ColorRecord(*red);
            Form(binary, version);
            EXPECT_EQ(written, expected);
            // The property set let go of them: the geometries still hold them.
            EXPECT_EQ(made->PropertyCount(), 3);
            EXPECT_EQ(b->Geometry(), second);
            block->DropBlockUnit(made);
        }
    }
}

// Versions 15 to 21 keep the colour in the geometries' data: every geometry
// gets a copy, or loses its colour when the block unit has none; they keep it.
TEST_F(BlockUnitTest, WritingVersion21PutsTheColourIntoEveryGeometry)
{
    StrovaBlockUnit *coloured = WithGeometry();
    coloured->AddGeometry(new StrovaGeometry(model, SmallGrid(), -1.0f));
    coloured->SetColor(new StrovaColor(&context, 1, 2, 3, Text("dark")));
    StrovaBlockUnit *plain = WithGeometry();
    // The field is set directly so that the geometry has a colour of its own while its block unit
    // has none.
    StrovaTestAccess::GeometryColorField(*plain->GridGeometry(0)) = new StrovaColor(&context, 9, 9, 9, Text("old"));

    Written(*coloured, 1, 21);
    Written(*plain, 1, 21);
    for (int g = 0; g < 2; g++) {
        StrovaColor *copy = coloured->GridGeometry(g)->GetColor();
        ASSERT_NE(copy, nullptr);
        // Each geometry needs its own copy. If geometry and block unit shared one object, both
        // would hold the same pointer and one could outlive the other's colour.
        EXPECT_NE(copy, coloured->Color());
        EXPECT_STREQ(copy->ColorName(), "dark");
    }
    // The old colour is gone: with no colour in the block unit, the writer clears those of the
    // geometries, so the file says what the block unit says.
    EXPECT_EQ(plain->GridGeometry(0)->GetColor(), nullptr);

    // From 22 on the geometries are left as they are.
    coloured->SetColor(new StrovaColor(&context, 4, 5, 6, Text("light")));
    // The block unit is now light, yet geometry 0 still has the dark copy from the version 21
    // write, which shows that version 22 does not touch it.
    Written(*coloured, 1, 22);
    EXPECT_STREQ(coloured->GridGeometry(0)->GetColor()->ColorName(), "dark");
}

// ---------------------------------------------------------------------------
// Reading

TEST_F(BlockUnitTest, RecordsReadBackWhatTheirVersionKeeps)
{
    for (short binary : kForms) {
        // Chosen around the steps in the layout: 9 for the old one, 21 and 22 for the colour, 22
        // and 23 for the default geometry, 27 and 28 for the properties, and 36.
        for (int version : {9, 21, 22, 23, 27, 28, 36}) {
            SCOPED_TRACE(std::to_string(binary) + " v" + std::to_string(version));
            StrovaBlockUnit *made = WithGeometry();
            NewProperty(made->GridGeometry(0), "a");
            made->SetColor(new StrovaColor(&context, 10, 20, 30, Text("tan")));
            int geometryId = made->GridGeometry(0)->Identifier();
            std::string bytes = Written(*made, binary, version);
            long consumed = 0;
            std::unique_ptr<StrovaBlockUnit> read(Read(bytes, binary, version, &consumed));
            ASSERT_NE(read, nullptr);
            EXPECT_FALSE(myfreadfailed(&context));
            // The reader must stop exactly at the end of the record. If it took one integer too
            // few or too many, everything after it in a model file would be misread.
            EXPECT_EQ(consumed, static_cast<long>(bytes.size()));
            EXPECT_EQ(read->Identifier(), made->Identifier());
            EXPECT_EQ(read->Block(), block);
            EXPECT_EQ(read->Unit(), unit);
            ASSERT_EQ(read->GeometryCount(), 1);
            StrovaGeometry *geometry = read->GridGeometry(0);
            EXPECT_EQ(geometry->ParentBlockUnit(), read.get());
            EXPECT_EQ(geometry->Grid()->Axis(0)->Count(), 2);
            // Earlier versions do not bring the geometry's identifier back, so it is compared from
            // kGeometryFilesFrom on.
            if (Since(version, kGeometryFilesFrom)) {
                EXPECT_EQ(geometry->Identifier(), geometryId);
            }
            // From version 28 the geometry's own record holds it.
            EXPECT_EQ(read->PropertyCount(), Since(version, kOwnerPropertiesFrom) ? 1 : 0);
            if (Since(version, kOwnerColorsFrom)) {
                ASSERT_NE(read->Color(), nullptr);
                EXPECT_STREQ(read->Color()->ColorName(), "tan");
            } else {
                // At version 21 the block unit had a colour when written, but it went to the
                // geometry and the record itself holds none.
                EXPECT_EQ(read->Color(), nullptr);
            }
            EXPECT_EQ(read->CountOfVolumes(), 1);
            // The flag says that a colour may still come from the geometry's data. Of the versions
            // in this loop it is set at 21 alone, as 9 has no colours and 22 has the block unit's
            // own.
            EXPECT_EQ(StrovaTestAccess::BlockUnitColorFromGeometry(*read),
                      Since(version, kColorsFrom) && Before(version, kOwnerColorsFrom));
            block->DropBlockUnit(made);
        }
    }
}

// A version-17 record: the grid first, then the geometry's own record with
// a grid of its own; the block unit's grid is the one the geometry keeps.
TEST_F(BlockUnitTest, Version17GridComesFirstAndIsTheGeometrysGrid)
{
    for (short binary : kForms) {
        SCOPED_TRACE(binary);
        // The counts 4, 5 and 6 set this grid apart from the geometry's own grid of two nodes per
        // axis, so the checks below can tell which of the two was kept.
        std::unique_ptr<StrovaGrid> first(new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 4, 0, 5, 0, 6));
        std::unique_ptr<StrovaGeometry> geometry(new StrovaGeometry(model, SmallGrid(), -1.0f));
        // Fixed identifiers, 300 for the block unit and 301 for the geometry, make it easy to see
        // which object each number in the record belongs to.
        StrovaTestAccess::SetIdentifier(*geometry, 301);
        // The record is joined by hand and not produced by the writer. In text the grid stands in
        // front of the block unit's comment here, while version 9 has it behind. The last 0 is the
        // property count.
        std::string bytes = GridRecord(*first, binary, 17) + Comment(binary, "; Block Unit") +
                            Values(binary, {300, block->Identifier(), unit->Identifier(), 0, 0, 0}) +
                            RecordOf(*geometry, binary, 17) + OneEmptyVolume(binary, 17, 0) + Values(binary, {0});
        long consumed = 0;
        std::unique_ptr<StrovaBlockUnit> read(Read(bytes, binary, 17, &consumed));
        ASSERT_NE(read, nullptr);
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(consumed, static_cast<long>(bytes.size()));
        EXPECT_EQ(read->Identifier(), 300);
        ASSERT_EQ(read->GeometryCount(), 1);
        EXPECT_EQ(read->GridGeometry(0)->Identifier(), 301);
        StrovaGrid *grid = read->BlockUnitGrid(0);
        ASSERT_NE(grid, nullptr);
        // Identifier and counts both come from the first grid, so the geometry's two-node grid has
        // been replaced.
        EXPECT_EQ(grid->Identifier(), first->Identifier());
        EXPECT_EQ(grid->Axis(0)->Count(), 4);
        EXPECT_EQ(grid->Axis(2)->Count(), 6);
        EXPECT_EQ(read->CountOfVolumes(), 1);
    }
}

// Version 20: each property goes to the geometry whose identifier it was
// saved with; one that names no geometry of the block unit is dropped.
TEST_F(BlockUnitTest, Version20PropertiesFollowTheirGeometryIdentifiers)
{
    for (short binary : kForms) {
        SCOPED_TRACE(binary);
        StrovaBlockUnit *source = WithGeometry();
        StrovaGeometry *g1 = source->GridGeometry(0);
        StrovaGeometry *g2 = new StrovaGeometry(model, SmallGrid(), -1.0f);
        source->AddGeometry(g2);
        StrovaGeometry *g99 = new StrovaGeometry(model, SmallGrid(), -1.0f);
        // This geometry exists in the source so that p3 can name it, but its record is left out of
        // the bytes. For the reader, 99 is an identifier with no geometry.
        StrovaTestAccess::SetIdentifier(*g99, 99);
        source->AddGeometry(g99);
        // The properties are crossed on purpose: the first belongs to the second geometry and the
        // second to the first. Handing them out by position would put both in the wrong place.
        StrovaProperty *p1 = NewProperty(g2, "p1");
        StrovaProperty *p2 = NewProperty(g1, "p2");
        StrovaProperty *p3 = NewProperty(g99, "p3");
        int volume = source->NthMacroVolume(0)->Identifier();
        // Two geometries but three properties: the count of properties includes the one that will
        // be dropped, and the reader still has to go through its bytes to reach the end.
        std::string bytes = Comment(binary, "; Block Unit") + Head(binary, *source) + Values(binary, {2}) +
                            RecordOf(*g1, binary, 20) + RecordOf(*g2, binary, 20) + OneEmptyVolume(binary, 20, volume) +
                            Values(binary, {3}) + RecordOf(*p1, binary, 20) + RecordOf(*p2, binary, 20) +
                            RecordOf(*p3, binary, 20);
        long consumed = 0;
        std::unique_ptr<StrovaBlockUnit> read(Read(bytes, binary, 20, &consumed));
        ASSERT_NE(read, nullptr);
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(consumed, static_cast<long>(bytes.size()));
        ASSERT_EQ(read->GeometryCount(), 2);
        StrovaGeometry *r1 = read->GridGeometry(0);
        StrovaGeometry *r2 = read->GridGeometry(1);
        ASSERT_EQ(r1->PropertyCount(), 1);
        ASSERT_EQ(r2->PropertyCount(), 1);
        EXPECT_EQ(r2->NthStrovaProperty(0)->Identifier(), p1->Identifier());
        EXPECT_EQ(r1->NthStrovaProperty(0)->Identifier(), p2->Identifier());
        EXPECT_EQ(read->PropertyIdentifiedBy(p3->Identifier()), nullptr);
        // Moving a property to its geometry must also set its links upwards, to the new geometry
        // and through it to the new block unit, not to the source.
        EXPECT_EQ(r2->NthStrovaProperty(0)->Geometry(), r2);
        EXPECT_EQ(r2->NthStrovaProperty(0)->ParentBlockUnit(), read.get());
        block->DropBlockUnit(source);
    }
}

// Before version 18 a property names no geometry: the one geometry takes all.
TEST_F(BlockUnitTest, Version17PropertiesGoToTheOneGeometry)
{
    StrovaBlockUnit *source = WithGeometry();
    StrovaProperty *p = NewProperty(source->GridGeometry(0), "p");
    std::unique_ptr<StrovaGrid> first(SmallGrid());
    // In binary there is no comment, so the head follows the grid directly. The last part is a
    // property count of 1 and that property's record.
    std::string bytes = GridRecord(*first, 1, 17) + Head(1, *source) + RecordOf(*source->GridGeometry(0), 1, 17) +
                        OneEmptyVolume(1, 17, 0) + Values(1, {1}) + RecordOf(*p, 1, 17);
    long consumed = 0;
    std::unique_ptr<StrovaBlockUnit> read(Read(bytes, 1, 17, &consumed));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(myfreadfailed(&context));
    EXPECT_EQ(consumed, static_cast<long>(bytes.size()));
    ASSERT_EQ(read->GeometryCount(), 1);
    // The property must have been handed from the block unit to its geometry, even though its
    // record says nothing about where it belongs.
    ASSERT_EQ(read->GridGeometry(0)->PropertyCount(), 1);
    EXPECT_EQ(read->GridGeometry(0)->NthStrovaProperty(0)->Identifier(), p->Identifier());
}

// Version 5 and before: no volume set, one volume's content without its
// identifier; the block unit makes the volume with a new identifier. Binary
// floats are doubles there.
TEST_F(BlockUnitTest, Version5ReadsOnePartialVolume)
{
    // One axis as version 5 stores it: three integers, the last being the count of 2, then two
    // doubles. The grid uses the same axis three times, after its identifier 309.
    std::string axis = Ints({0, 0, 2}) + Double64(0.0) + Double64(1.0);
    std::string grid = Int32(309) + Double64(0.0) + Ints({0, 3}) + axis + axis + axis + Int32(0);
    // Missing value, nodes 2 x 2 x 2, four equal-axis columns, no surface or
    // wellbore cells, two K-layer identifiers, no reference surfaces.
    std::string geometry = Double64(-1.0) + Ints({2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + Double64(0.0) +
                           Double64(0.0) + Double64(0.0) + Int32(0);
    // One interior section (42), one side (an empty edge set, section 8), no
    // K-layer edge sets.
    std::string volume = Ints({1, 42, 1, 0, 0, 8, 0});
    // The volume's content follows the geometry with no count and no identifier, and nothing comes
    // after it: neither property count nor colour flag.
    std::string bytes = grid + Ints({310, block->Identifier(), unit->Identifier(), 0, 0, 0}) + geometry + volume;
    // Taken before the read. An identifier given out during the read must be at least this high,
    // which is how the check below knows a new one from one found in the bytes.
    int next = StrovaTestAccess::IdCounter(context);
    long consumed = 0;
    std::unique_ptr<StrovaBlockUnit> read(Read(bytes, 1, 5, &consumed));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(myfreadfailed(&context));
    EXPECT_EQ(consumed, static_cast<long>(bytes.size()));
    EXPECT_EQ(read->Identifier(), 310);
    ASSERT_EQ(read->CountOfVolumes(), 1);
    StrovaMacroVolume *made = read->NthMacroVolume(0);
    EXPECT_GE(made->Identifier(), next);
    EXPECT_NE(made->Identifier(), 310);
    EXPECT_EQ(made->ParentBlockUnit(), read.get());
    // The side shows that the volume made for the block unit was filled from the record and is not
    // just the empty one a new block unit gets.
    EXPECT_EQ(made->CountOfSides(), 1);
    ASSERT_EQ(read->GeometryCount(), 1);
    EXPECT_EQ(read->BlockUnitGrid(0)->Identifier(), 309);
    EXPECT_EQ(read->BlockUnitGrid(0)->Axis(2)->Count(), 2);
    EXPECT_EQ(read->GridGeometry(0)->ParentBlockUnit(), read.get());
}

TEST_F(BlockUnitTest, CountOfPropertyGroupsTheFileCannotHoldFailsTheRead)
{
    // The head announces a million property groups, but just two identifiers follow. The reader
    // has to compare the count with what is left of the file before it trusts it.
    std::string bytes = Ints({320, block->Identifier(), unit->Identifier(), 0, 0, 1000000}) + Ints({1, 2});
    std::unique_ptr<StrovaBlockUnit> read(Read(bytes, 1, 36));
    // A failed read still gives an object, so callers must ask the context whether it failed and
    // not rely on a null pointer.
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(myfreadfailed(&context));
    // No list of group identifiers is kept after the failure, so relinking has nothing half-read
    // to work through.
    EXPECT_EQ(StrovaTestAccess::BlockUnitGroupIds(*read), nullptr);
}

TEST_F(BlockUnitTest, RecordsCutAtAnyByteFailTheReadCleanly)
{
    // Geometry, property and colour are all present, so the cuts also fall inside those parts at
    // the versions that store them.
    StrovaBlockUnit *made = WithGeometry();
    NewProperty(made->GridGeometry(0), "a");
    made->SetColor(new StrovaColor(&context, 1, 1, 1, Text("c")));
    for (int version : {9, 20, 27, 36}) {
        SCOPED_TRACE(version);
        std::string bytes = Written(*made, 1, version);
        // Runs from the empty record to one byte short of the full one. At each length the partial
        // object is also relinked and deleted, so both must cope with parts that were not read.
        for (size_t cut = 0; cut < bytes.size(); cut++) {
            std::unique_ptr<StrovaBlockUnit> read(Read(bytes.substr(0, cut), 1, version));
            EXPECT_TRUE(myfreadfailed(&context)) << cut;
        }
    }
}

// ---------------------------------------------------------------------------
// Relinking

// Identifiers that name nothing leave the links null and are written back as
// they were read: the unit (the block unit then stays in its block, in no
// unit), the horizon surfaces; property groups that are not found are skipped.
TEST_F(BlockUnitTest, UnresolvedIdentifiersAreKeptAndWrittenBack)
{
    for (short binary : kForms) {
        SCOPED_TRACE(binary);
        // After the identifiers of the block unit and its block come the unit 77, the surfaces 55
        // and 56, two property groups 5 and 6, and 0 geometries. None of 77, 55, 56, 5 and 6
        // exists in the model.
        std::string bytes = Comment(binary, "; Block Unit") +
                            Values(binary, {330, block->Identifier(), 77, 55, 56, 2, 5, 6, 0}) +
                            OneEmptyVolume(binary, 36, 331) + Values(binary, {0});
        std::unique_ptr<StrovaBlockUnit> read(Read(bytes, binary, 36));
        ASSERT_NE(read, nullptr);
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(read->Unit(), nullptr);
        EXPECT_EQ(unit->NthBlockUnit(0), nullptr);
        EXPECT_EQ(read->SurfaceAboveMe(), nullptr);
        EXPECT_EQ(read->SurfaceBelowMe(), nullptr);
        EXPECT_EQ(read->CountOfPropertyGroup(), 0);
        // The group identifiers are needed until relinking and are gone afterwards, whether or not
        // the groups were found.
        EXPECT_EQ(StrovaTestAccess::BlockUnitGroupIds(*read), nullptr);
        // Unit and surfaces come back as 77, 55 and 56, but the group count is now 0: groups are
        // written from the list of those found, not from the identifiers read.
        std::string again = Comment(binary, "; Block Unit") +
                            Values(binary, {330, block->Identifier(), 77, 55, 56, 0, 0}) +
                            OneEmptyVolume(binary, 36, 331) + Values(binary, {0});
        EXPECT_EQ(Written(*read, binary, 36), again);
    }
}

TEST_F(BlockUnitTest, ReopenedModelLinksBlockUnitsUnitsAndSurfaces)
{
    StrovaUnit *lower = new StrovaUnit(Text("U2"), model);
    StrovaBlockUnit *upper = WithGeometry();
    StrovaBlockUnit *below = new StrovaBlockUnit(block, lower);
    StrovaBlockUnitHorizonSurface *surface =
        new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, horizon, -1.0f, StrovaSurface::HORIZON);
    // Surface and block units each keep their own link, and the setters are called for both ends.
    // All four links are saved as identifiers and checked again after the reopen.
    surface->SetBlockUnitAboveMe(below);
    surface->SetBlockUnitBelowMe(upper);
    upper->SetSurfaceBelowMe(surface);
    below->SetSurfaceAboveMe(surface);
    for (short binary : kForms) {
        SCOPED_TRACE(binary);
        std::string name = binary ? "north.bin" : "north.txt";
        // Save makes checks of its own. The macro ends this test if one of them fails, so that no
        // missing or broken file is opened next.
        ASSERT_NO_FATAL_FAILURE(Save(name, binary));
        std::unique_ptr<StrovaModel> opened = Reopen(name);
        ASSERT_NE(opened, nullptr);
        StrovaBlock *b = opened->NthStrovaBlock(0);
        StrovaUnit *u1 = opened->NthStrovaUnit(0);
        StrovaUnit *u2 = opened->NthStrovaUnit(1);
        ASSERT_EQ(b->BlockUnitCount(), 2);
        StrovaBlockUnit *r0 = b->NthStrovaBlockUnit(0);
        StrovaBlockUnit *r1 = b->NthStrovaBlockUnit(1);
        EXPECT_EQ(r0->Identifier(), upper->Identifier());
        EXPECT_EQ(r0->Block(), b);
        // Parent, block and unit must be objects of the opened model. The first model is still
        // alive with the same identifiers, so a link into it would look right by number alone.
        EXPECT_EQ(r0->ParentModel(), opened.get());
        EXPECT_EQ(r0->Unit(), u1);
        EXPECT_EQ(r1->Unit(), u2);
        EXPECT_EQ(u1->NthBlockUnit(0), r0);
        EXPECT_EQ(u2->NthBlockUnit(0), r1);
        // Each unit lists its own block unit and no more, so none was entered twice, once while
        // reading and once while relinking.
        EXPECT_EQ(u2->NthBlockUnit(1), nullptr);
        StrovaBlockUnitHorizonSurface *rs = opened->NthStrovaHorizon(0)->NthStrovaBlockUnitHorizonSurface(0);
        ASSERT_NE(rs, nullptr);
        EXPECT_EQ(r0->SurfaceBelowMe(), rs);
        EXPECT_EQ(r1->SurfaceAboveMe(), rs);
        EXPECT_EQ(r0->SurfaceAboveMe(), nullptr);
        // The links from the surface can be set once both horizons and block units exist,
        // whichever of them the file holds first.
        EXPECT_EQ(rs->BlockUnitAboveMe(), r1);
        EXPECT_EQ(rs->BlockUnitBelowMe(), r0);
        EXPECT_EQ(opened->BlockUnitIdentifiedBy(r1->Identifier()), r1);
        ASSERT_EQ(r0->GeometryCount(), 1);
        EXPECT_EQ(r0->GridGeometry(0)->ParentBlockUnit(), r0);
        EXPECT_EQ(r0->NthMacroVolume(0)->ParentBlockUnit(), r0);
        EXPECT_EQ(r0->NthMacroVolume(0)->Identifier(), upper->NthMacroVolume(0)->Identifier());
    }
}

// The colour that files of versions 15 to 21 keep in geometry 0's data comes
// to the block unit once the data are read: at the open when geometry data
// are loaded at once, at the first load otherwise.
TEST_F(BlockUnitTest, ColourOfAVersion21FileMovesToTheBlockUnit)
{
    StrovaBlockUnit *made = WithGeometry();
    made->SetColor(new StrovaColor(&context, 7, 8, 9, Text("olive")));
    // The writer moves the colour into geometry 0's data at this version. The one file is then
    // opened in both ways below.
    ASSERT_NO_FATAL_FAILURE(Save("old.bin", 1, 21));
    for (bool delayed : {false, true}) {
        SCOPED_TRACE(delayed);
        std::unique_ptr<StrovaModel> opened = Reopen("old.bin", delayed);
        ASSERT_NE(opened, nullptr);
        StrovaBlockUnit *read = opened->NthStrovaBlock(0)->NthStrovaBlockUnit(0);
        ASSERT_NE(read, nullptr);
        StrovaGeometry *geometry = read->GridGeometry(0);
        ASSERT_NE(geometry, nullptr);
        if (delayed) {
            // Until the data are loaded the block unit does not know its colour and gives null.
            // Code that shows colours must be ready for the value to appear later.
            EXPECT_EQ(read->Color(), nullptr);
            ASSERT_EQ(geometry->Load(), 1);
        }
        ASSERT_NE(read->Color(), nullptr);
        EXPECT_STREQ(read->Color()->ColorName(), "olive");
        // The colour is moved and not copied: the geometry gives it up and the flag is cleared, so
        // a later load does not bring it again.
        EXPECT_EQ(geometry->GetColor(), nullptr);
        EXPECT_FALSE(StrovaTestAccess::BlockUnitColorFromGeometry(*read));

        // Saved at the current version, the colour is the block unit's own.
        std::string again = Path(delayed ? "delayed.bin" : "direct.bin");
        // Each way of opening gets a file of its own, so the second pass cannot pass by reading
        // the result of the first.
        ASSERT_EQ(opened->ArchiveModel(Text(again), 1, 36), 1);
        std::unique_ptr<StrovaModel> current = Reopen(delayed ? "delayed.bin" : "direct.bin", false);
        ASSERT_NE(current, nullptr);
        StrovaBlockUnit *kept = current->NthStrovaBlock(0)->NthStrovaBlockUnit(0);
        ASSERT_NE(kept->Color(), nullptr);
        EXPECT_STREQ(kept->Color()->ColorName(), "olive");
        EXPECT_EQ(kept->GridGeometry(0)->GetColor(), nullptr);
    }
}

TEST_F(BlockUnitTest, GeometryColourIsAdoptedOnlyFromGeometryZeroAndOnlyOnce)
{
    StrovaBlockUnit *made = WithGeometry();
    StrovaGeometry *second = new StrovaGeometry(model, SmallGrid(), -1.0f);
    made->AddGeometry(second);
    StrovaGeometry *first = made->GridGeometry(0);
    // A reference to the field itself, so it follows each change the calls below make and can be
    // used to set the flag as well.
    bool &flag = StrovaTestAccess::BlockUnitColorFromGeometry(*made);
    flag = true;

    // Geometry 0 without a colour yet leaves the flag set.
    StrovaTestAccess::AdoptGeometryColor(*made, first);
    EXPECT_TRUE(flag);
    EXPECT_EQ(made->Color(), nullptr);

    StrovaColor *onSecond = new StrovaColor(&context, 1, 1, 1, Text("second"));
    StrovaTestAccess::GeometryColorField(*second) = onSecond;
    // The flag is still set, but this is geometry 1, so its colour stays where it is.
    StrovaTestAccess::AdoptGeometryColor(*made, second);
    EXPECT_EQ(made->Color(), nullptr);
    EXPECT_EQ(second->GetColor(), onSecond);

    StrovaColor *onFirst = new StrovaColor(&context, 2, 2, 2, Text("first"));
    StrovaTestAccess::GeometryColorField(*first) = onFirst;
    StrovaTestAccess::AdoptGeometryColor(*made, first);
    // The same object changes owner: the block unit holds the pointer and the geometry's field
    // becomes null, so it is not deleted twice.
    EXPECT_EQ(made->Color(), onFirst);
    EXPECT_EQ(first->GetColor(), nullptr);
    EXPECT_FALSE(flag);

    StrovaTestAccess::GeometryColorField(*first) = new StrovaColor(&context, 3, 3, 3, Text("later"));
    // With the flag cleared by the first adoption, geometry 0's new colour is ignored. It stays in
    // the geometry, where the check further down meets it again.
    StrovaTestAccess::AdoptGeometryColor(*made, first);
    EXPECT_EQ(made->Color(), onFirst);

    // A colour the caller sets is not replaced by one the data bring.
    flag = true;
    // Setting no colour counts as a choice too. It clears the flag, so the colour still waiting in
    // geometry 0 is not taken by the next call. The cast names the pointer form of SetColor.
    made->SetColor(static_cast<StrovaColor *>(nullptr));
    EXPECT_FALSE(flag);
    StrovaTestAccess::AdoptGeometryColor(*made, first);
    EXPECT_EQ(made->Color(), nullptr);
    flag = true;
    StrovaColor grey(&context, 5, 5, 5, Text("grey"));
    // The form that takes a reference must clear the flag just as the pointer form does.
    made->SetColor(grey);
    EXPECT_FALSE(flag);
}

TEST_F(BlockUnitTest, SetColorWithTheHeldColourKeepsIt)
{
    StrovaBlockUnit *made = new StrovaBlockUnit(block, unit);
    StrovaColor *held = new StrovaColor(&context, 1, 2, 3, Text("held"));
    made->SetColor(held);
    // The setter must notice that it already holds this object. If it deleted the old colour
    // first, it would then store a pointer to freed memory.
    made->SetColor(held);
    ASSERT_EQ(made->Color(), held);
    EXPECT_STREQ(made->Color()->ColorName(), "held");
    // Here the source of the copy is the held colour itself, so the copy has to be made before the
    // old one goes. The name is compared and not the pointer, as the object may be a new one.
    made->SetColor(*made->Color());
    ASSERT_NE(made->Color(), nullptr);
    EXPECT_STREQ(made->Color()->ColorName(), "held");
    StrovaColor other(&context, 4, 5, 6, Text("copy"));
    made->SetColor(other);
    // The reference form stores a copy, so a colour on the stack, like this one, may end before
    // the block unit does.
    ASSERT_NE(made->Color(), &other);
    EXPECT_STREQ(made->Color()->ColorName(), "copy");
    made->SetColor(static_cast<StrovaColor *>(nullptr));
    EXPECT_EQ(made->Color(), nullptr);
}

// ---------------------------------------------------------------------------
// Deleting and dropping

// A deleted block unit leaves its unit's list and every horizon surface that
// names it; a deleted unit leaves its block units without unit, their stored
// identifier kept.
TEST_F(BlockUnitTest, DeletedBlockUnitsAndUnitsLeaveNoDanglingLinks)
{
    StrovaBlockUnit *gone = WithGeometry();
    StrovaBlockUnit *kept = new StrovaBlockUnit(block, unit);
    StrovaBlockUnitHorizonSurface *surface =
        new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, horizon, -1.0f, StrovaSurface::HORIZON);
    // The same block unit stands on both sides of the surface, so its deletion has to clear both
    // links and cannot stop after the first match.
    surface->SetBlockUnitAboveMe(gone);
    surface->SetBlockUnitBelowMe(gone);
    gone->SetSurfaceAboveMe(surface);
    ASSERT_EQ(block->DropBlockUnit(gone), 1);
    EXPECT_EQ(surface->BlockUnitAboveMe(), nullptr);
    EXPECT_EQ(surface->BlockUnitBelowMe(), nullptr);
    // The unit's list closes up: kept moves from index 1 to index 0 and no empty place is left.
    EXPECT_EQ(unit->NthBlockUnit(0), kept);
    EXPECT_EQ(unit->NthBlockUnit(1), nullptr);

    // Read now, because the unit is deleted by the next call. The fixture's pointer is set to null
    // afterwards for the same reason.
    int unitId = unit->Identifier();
    ASSERT_EQ(model->DropStrovaUnit(unit), 1);
    unit = nullptr;
    EXPECT_EQ(kept->Unit(), nullptr);
    // Entry 1 of the stored identifiers is the unit's. The pointer is cleared while the number
    // stays, so the block unit would still be written with it.
    EXPECT_EQ(StrovaTestAccess::BlockUnitStoredIds(*kept)[1], unitId);
    // Deleting the block unit now touches no deleted unit.
    EXPECT_EQ(block->DropBlockUnit(kept), 1);
}

TEST_F(BlockUnitTest, DroppingHonoursOnlyWhatIsOwn)
{
    StrovaBlock *other = new StrovaBlock(Text("B2"), model);
    StrovaUnit *otherUnit = new StrovaUnit(Text("U2"), model);
    StrovaBlockUnit *mine = WithGeometry();
    StrovaBlockUnit *foreign = WithGeometry(other, otherUnit);
    NewProperty(mine->GridGeometry(0), "mine");
    NewProperty(foreign->GridGeometry(0), "foreign");
    // Geometries need files on disk before dropping them can schedule anything for deletion. Both
    // block units are therefore complete before this save.
    ASSERT_NO_FATAL_FAILURE(Save("drops.bin", 1));
    cSetString *deleted = StrovaTestAccess::FilesDeleted(*model);
    // Looks for a scheduled file name that ends in a dot and the geometry's identifier. The dot
    // belongs to the comparison: for geometry 12 a name ending in .12 matches, one ending in .112
    // does not.
    auto scheduled = [&](int geometryId) {
        std::string ending = "." + std::to_string(geometryId);
        for (int i = 0; deleted != nullptr && i < deleted->Count(); i++) {
            std::string name = deleted->NthObject(i)->String();
            if (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
                return true;
        }
        return false;
    };

    // DropGeometry: a foreign or null geometry changes nothing.
    StrovaGeometry *foreignGeometry = foreign->GridGeometry(0);
    mine->DropGeometry(foreignGeometry);
    mine->DropGeometry(nullptr);
    EXPECT_EQ(foreign->GridGeometry(0), foreignGeometry);
    EXPECT_EQ(foreign->PropertyCount(), 1);
    EXPECT_EQ(mine->GeometryCount(), 1);
    EXPECT_FALSE(scheduled(foreignGeometry->Identifier()));
    StrovaGeometry *own = mine->GridGeometry(0);
    // Kept before the drop, since own must not be used after it.
    int ownId = own->Identifier();
    mine->DropGeometry(own);
    EXPECT_EQ(mine->GeometryCount(), 0);
    // Dropping a geometry also schedules its file, which the dropped foreign geometry above did
    // not do.
    EXPECT_TRUE(scheduled(ownId));

    // DropMacroVolume: the last one is replaced by a new empty one.
    StrovaMacroVolume *foreignVolume = foreign->NthMacroVolume(0);
    mine->DropMacroVolume(foreignVolume);
    mine->DropMacroVolume(nullptr);
    EXPECT_EQ(foreign->NthMacroVolume(0), foreignVolume);
    EXPECT_EQ(mine->CountOfVolumes(), 1);
    StrovaMacroVolume *extra = mine->AddMacroVolume();
    // With two volumes one can go without a replacement. The count returns to 1 and the first
    // volume is still there.
    mine->DropMacroVolume(extra);
    ASSERT_EQ(mine->CountOfVolumes(), 1);
    int lastId = mine->NthMacroVolume(0)->Identifier();
    mine->DropMacroVolume(mine->NthMacroVolume(0));
    ASSERT_EQ(mine->CountOfVolumes(), 1);
    // The replacement has a new identifier and no sides, so it is a fresh volume and not the old
    // one emptied. Identifiers held from before no longer find anything here.
    EXPECT_NE(mine->NthMacroVolume(0)->Identifier(), lastId);
    EXPECT_EQ(mine->NthMacroVolume(0)->CountOfSides(), 0);

    // DeleteBlockUnit: the files go in every case, the list only holds its own.
    EXPECT_EQ(unit->DeleteBlockUnit(nullptr), 0);
    // Returns 0 because U1 does not list this block unit, and its links stay as they are. Its
    // geometry's file is scheduled all the same, so the return value does not tell whether files
    // are affected.
    EXPECT_EQ(unit->DeleteBlockUnit(foreign), 0);
    EXPECT_TRUE(scheduled(foreignGeometry->Identifier()));
    EXPECT_EQ(otherUnit->NthBlockUnit(0), foreign);
    EXPECT_EQ(foreign->Unit(), otherUnit);
    EXPECT_EQ(otherUnit->DeleteBlockUnit(foreign), 1);
    EXPECT_EQ(otherUnit->NthBlockUnit(0), nullptr);
    // DeleteBlockUnit takes the block unit out of the unit's list but does not destroy it. The
    // block still holds it, and DropBlockUnit on the block is what ends it.
    EXPECT_EQ(other->NthStrovaBlockUnit(0), foreign);

    // DropBlockUnit: another block's block unit or none gives 0.
    EXPECT_EQ(block->DropBlockUnit(foreign), 0);
    EXPECT_EQ(block->DropBlockUnit(nullptr), 0);
    EXPECT_EQ(other->BlockUnitCount(), 1);
    EXPECT_EQ(block->BlockUnitCount(), 1);
    // mine lost its one geometry earlier, and that file is already on the list, so dropping the
    // block unit must add nothing.
    int scheduledBefore = deleted->Count();
    EXPECT_EQ(block->DropBlockUnit(mine), 1);
    EXPECT_EQ(block->BlockUnitCount(), 0);
    EXPECT_EQ(unit->NthBlockUnit(0), nullptr);
    EXPECT_EQ(deleted->Count(), scheduledBefore);
    // The block unit is in no unit any more, so dropping it must not count on finding itself in a
    // unit's list.
    EXPECT_EQ(other->DropBlockUnit(foreign), 1);
}

TEST_F(BlockUnitTest, PropertyGroupListsAndNullArguments)
{
    StrovaBlockUnit *made = new StrovaBlockUnit(block, unit);
    // Adding null is ignored and does not leave an empty entry in the list, so loops over groups
    // or geometries meet no null from here.
    made->AddPropertyGroup(nullptr);
    EXPECT_EQ(made->CountOfPropertyGroup(), 0);
    EXPECT_EQ(made->DeletePropertyGroup(nullptr), 0);
    made->AddGeometry(nullptr);
    EXPECT_EQ(made->GeometryCount(), 0);
    EXPECT_EQ(made->PropertyCount(), 0);
    EXPECT_EQ(made->AnyFileTruncated(), 0);

    // A surface set and cleared on purpose is written as none.
    StrovaBlockUnitHorizonSurface *surface =
        new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, horizon, -1.0f, StrovaSurface::HORIZON);
    made->SetSurfaceAboveMe(surface);
    EXPECT_EQ(made->SurfaceAboveMe(), surface);
    EXPECT_EQ(StrovaTestAccess::BlockUnitStoredIds(*made)[2], surface->Identifier());
    made->SetSurfaceAboveMe(nullptr);
    // Clearing the link on purpose also sets the stored identifier to 0. That differs from a
    // surface that was not found or a unit that was deleted, where the number is kept and written
    // back.
    EXPECT_EQ(StrovaTestAccess::BlockUnitStoredIds(*made)[2], 0);
    // Setting a surface on the block unit does not enter the block unit in the surface. The two
    // ends are separate, and callers who need both must set both.
    EXPECT_EQ(surface->BlockUnitAboveMe(), nullptr);
}

} // namespace
