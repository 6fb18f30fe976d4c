// What the model drops leaves nothing pointing at it: every object that named
// a dropped section, reference surface or horizon surface lets go of it, and
// the model still saves and opens again. Drops of another model's objects
// or of null change nothing.

#include "full_model.hpp"

#include "StrovaEventDescr.h"
#include "StrovaStairSteppedFault.h"
#include "cSetString.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class DropTest : public FullModelTest
{
protected:
    StrovaMacroVolume *Volume() { return upper->NthMacroVolume(0); }
    StrovaGeobodyVolume *Body() { return geobody->NthBodyPart(0)->NthGeobodyVolume(0); }

    // Saved and opened again; the open must succeed.
    void SaveAndReopen()
    {
        ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1));
        std::unique_ptr<StrovaModel> opened = Reopen("m.bin");
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->SectionCount(), model->SectionCount());
    }
};

TEST_F(DropTest, ADroppedSectionLeavesEveryObjectThatNamedIt)
{
    StrovaEventDescr *event = model->MakeUnconformity(Text("E1"));
    event->AddSection(fault);
    StrovaBlockUnitSide *side = Volume()->NthBlockUnitSide(0);
    StrovaStairSteppedFault *steps = upper->GridGeometry(0)->NthStairSteppedFault(0);
    StrovaGeobodySurface *named = Body()->NthGeobodySurface(0);
    ASSERT_EQ(named->Surface(), fault);

    ASSERT_EQ(model->DropStrovaSection(fault), 1);
    EXPECT_EQ(side->Section(), nullptr);
    EXPECT_EQ(side->EdgesObj(), nullptr);
    EXPECT_EQ(intersection->MajorSection(), nullptr);
    EXPECT_EQ(intersection->MinorSection(), lease);
    EXPECT_EQ(intersection->EdgesObj(), nullptr);
    EXPECT_EQ(event->SectionCount(), 0);
    EXPECT_EQ(named->Surface(), nullptr);
    EXPECT_EQ(named->EdgesObj(), nullptr);
    EXPECT_EQ(steps->Surface(), nullptr);

    // The interior section too.
    ASSERT_EQ(model->DropStrovaSection(lease), 1);
    EXPECT_EQ(Volume()->NthInteriorSection(0), nullptr);
    EXPECT_EQ(intersection->MinorSection(), nullptr);
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
}

TEST_F(DropTest, ADroppedReferenceSurfaceLeavesGeobodySurfaces)
{
    StrovaGeobodySurface *named = Body()->NthGeobodySurface(1);
    ASSERT_EQ(named->Surface(), reference);
    ASSERT_EQ(model->DropStrovaReferenceSurface(reference), 1);
    EXPECT_EQ(named->Surface(), nullptr);
    EXPECT_EQ(Body()->NthGeobodySurface(0)->Surface(), fault);
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
}

// The horizon goes with its horizon surfaces: the block units above and
// below and a geobody surface naming one let go.
TEST_F(DropTest, ADroppedHorizonLeavesBlockUnitsAndGeobodySurfaces)
{
    Body()->AddGeobodySurface(between, StrovaGeobodySurface::BOTTOM);
    StrovaGeobodySurface *named = Body()->NthGeobodySurface(2);
    ASSERT_EQ(named->Surface(), between);
    ASSERT_EQ(model->DropStrovaHorizon(horizon), 1);
    EXPECT_EQ(upper->SurfaceBelowMe(), nullptr);
    EXPECT_EQ(lower->SurfaceAboveMe(), nullptr);
    EXPECT_EQ(named->Surface(), nullptr);
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
}

// Another model's section or geobody, or null: nothing is dropped, no file
// of either model is scheduled and the other model keeps its object whole.
TEST_F(DropTest, DropsOfForeignAndNullObjectsChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1));
    StrovaModel *other = NewNorth("Other");
    std::string otherPath = Path("other.bin");
    ASSERT_EQ(other->ArchiveModel(Text(otherPath), 1, 36), 1);
    StrovaSection *foreignSection =
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("F9"), other, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
    StrovaGeobody *foreignBody = new StrovaGeobody(Text("G9"), other);
    StrovaGeobodyPart *foreignPart = new StrovaGeobodyPart(StrovaCoordinateSystem::LDF, foreignBody, 0.0f, 1.0f, 0, 2,
                                                           0.0f, 1.0f, 0, 2, 0.0f, 1.0f, 0, 2, -999.0f);
    int foreignProperties = foreignPart->GridGeometry(0)->PropertyCount();

    struct Drop
    {
        const char *what;
        std::function<STROVABOOL()> call;
    };
    std::vector<Drop> drops = {
        {"foreign section", [&] { return model->DropStrovaSection(foreignSection); }},
        {"null section", [&] { return model->DropStrovaSection(nullptr); }},
        {"foreign geobody", [&] { return model->DropStrovaGeobody(foreignBody); }},
        {"null geobody", [&] { return model->DropStrovaGeobody(nullptr); }},
    };
    for (const Drop &drop : drops) {
        SCOPED_TRACE(drop.what);
        EXPECT_EQ(drop.call(), 0);
        EXPECT_EQ(model->SectionCount(), 2);
        EXPECT_EQ(model->GeobodyCount(), 1);
        EXPECT_EQ(other->SectionCount(), 1);
        EXPECT_EQ(other->GeobodyCount(), 1);
        EXPECT_EQ(foreignBody->GeobodyPartCount(), 1);
        EXPECT_EQ(foreignPart->GridGeometry(0)->PropertyCount(), foreignProperties);
        EXPECT_EQ(StrovaTestAccess::FilesDeleted(*model)->Count(), 0);
        EXPECT_EQ(StrovaTestAccess::FilesDeleted(*other)->Count(), 0);
    }
    delete other;
}

// The model's own geobody: its parts' geometry files are scheduled.
TEST_F(DropTest, ADroppedGeobodySchedulesItsPartsFiles)
{
    ASSERT_NO_FATAL_FAILURE(Save("m.bin", 1));
    int geometryId = geobody->NthBodyPart(0)->GridGeometry(0)->Identifier();
    ASSERT_TRUE(FileExists(Path("m.bin") + "." + std::to_string(geometryId)));
    ASSERT_EQ(model->DropStrovaGeobody(geobody), 1);
    EXPECT_EQ(model->GeobodyCount(), 0);
    EXPECT_EQ(upper->CountOfGeobodies(), 0);
    EXPECT_EQ(model->ArchiveModel(), 1);
    EXPECT_FALSE(FileExists(Path("m.bin") + "." + std::to_string(geometryId)));
}

} // namespace
