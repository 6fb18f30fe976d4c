// Model files of the versions the library reads but no longer writes, put
// together by hand (old_files.hpp), opened and walked: the readers are
// checked against layouts no writer of the library produces. The stored
// copies under tests/fixtures/v<N>/<form>/north.mdl (handmade-<form> for the
// versions the library also writes) are the builders' bytes.

#include "model_files.hpp"
#include "old_files.hpp"

#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaArrayFloat.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaColor.h"
#include "StrovaEventDescr.h"
#include "StrovaFaultIntersection.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodySurface.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaCoordinateSystemAxis.h"
#include "StrovaEdgeSet.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaHorizon.h"
#include "StrovaIJSurface.h"
#include "StrovaLogicalOrder.h"
#include "StrovaMacroVolume.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaReferenceSurface.h"
#include "StrovaReservoir.h"
#include "StrovaSection.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaTripletArray.h"
#include "StrovaUnit.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreProperty.h"
#include "StrovaWellboreSampling.h"
#include "StrovaWellboreSurface.h"
#include "StrovaQuadrupletArray.h"
#include "StrovaWireframe.h"

#include <cfloat>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using oldfiles::North;

struct OldCase
{
    bool binary;
    int version;
};

const OldCase kOldCases[] = {{false, 5},  {false, 4},  {true, 12}, {true, 17},  {true, 5},   {true, 4},
                             {false, 12}, {false, 17}, {true, 22}, {false, 22}, {true, 24},  {false, 24},
                             {true, 27},  {false, 27}, {true, 29}, {false, 29}, {false, 10}, {true, 11},
                             {true, 13},  {false, 13}, {true, 15}, {false, 15}, {true, 10}};

// Built like the others, but no text file of version 11 is a model file.
const OldCase kUnreadableCases[] = {{false, 11}};

std::vector<OldCase> StoredCases()
{
    std::vector<OldCase> cases(std::begin(kOldCases), std::end(kOldCases));
    cases.insert(cases.end(), std::begin(kUnreadableCases), std::end(kUnreadableCases));
    return cases;
}

std::string CaseName(const OldCase &c)
{
    return "v" + std::to_string(c.version) + (c.binary ? " binary" : " text");
}

std::string StoredPath(const OldCase &c, const std::string &ending = "")
{
    std::filesystem::path fixtures = std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures";
    // From 19 on the library writes the version too; its files take the plain folders.
    std::string form = c.binary ? "binary" : "text";
    if (Since(c.version, kWritableFrom))
        form = "handmade-" + form;
    return (fixtures / ("v" + std::to_string(c.version)) / form / "north.mdl").string() + ending;
}

std::string TrailerBytes(const OldCase &c)
{
    oldfiles::OldFile f(c.binary, c.version);
    oldfiles::Trailer(f);
    return f.Bytes();
}

bool IsText(SKVString *string, const char *text)
{
    return string != nullptr && string->String() != nullptr && std::string(string->String()) == text;
}

class OldFileTest : public ModelFileTest
{
protected:
    std::unique_ptr<StrovaModel> Open(const std::string &path, bool delayed)
    {
        context.SetLoadOnDemand(delayed ? 1 : 0);
        context.SetLoadOnDemand2(delayed ? 1 : 0);
        std::string name = path;
        return std::unique_ptr<StrovaModel>(StrovaModel::UnarchiveModel(&context, Text(name)));
    }

    // Writes every file of the model into the scratch directory; gives the model file's path.
    std::string WriteNorth(const OldCase &c)
    {
        std::string path = Path("north.mdl");
        for (const auto &file : oldfiles::NorthFiles(c.binary, c.version))
            WriteFileBytes(path + file.first, file.second);
        return path;
    }

    // Side data are in memory at once when delayed loading is off, and
    // after Load when it is on; files before filesFrom (geometry data and
    // coordinates 14, property values 12) hold them in the model file.
    template <typename Data>
    void Loaded(Data *data, int v, bool delayed, int filesFrom = kGeometryFilesFrom)
    {
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->IsLoaded(), Since(v, filesFrom) && delayed ? 0 : 1);
        if (!data->IsLoaded()) {
            EXPECT_EQ(data->Load(), 1);
        }
    }

    // Every object of NorthModel as the version holds it.
    void CheckNorth(StrovaModel *model, int v, bool delayed)
    {
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(IsText(model->ModelName(), "North"));
        // A complete file is not truncated, also at 13, which has no geometry
        // or wireframe file yet.
        EXPECT_EQ(model->AnyFileTruncated(), 0);
        EXPECT_EQ(model->Version(0), Since(v, kSaveCounterFrom) ? North::kSaveCounter : 0);
        EXPECT_EQ(model->IsWireframeLoaded(), Since(v, kWireframeFileFrom) && delayed ? 0 : 1);
        if (!model->IsWireframeLoaded()) {
            ASSERT_EQ(model->LoadWireframe(), 1);
        }

        StrovaCoordinateSystem *cs = model->CoordinateSystem();
        ASSERT_NE(cs, nullptr);
        EXPECT_TRUE(IsText(cs->Name(), "Local"));
        EXPECT_EQ(cs->OrientationIs(), StrovaCoordinateSystem::RDF);
        ASSERT_NE(cs->Axis(2), nullptr);
        EXPECT_EQ(cs->Axis(2)->Identifier(), North::kZAxis);
        EXPECT_TRUE(IsText(cs->Axis(2)->UnitOfMeasure(), "ft"));
        // The projection came with version 6.
        EXPECT_EQ(cs->InZone(), Since(v, kProjectionFrom) ? 2 : 0);
        EXPECT_EQ(cs->CentralLong(), Since(v, kProjectionFrom) ? -3.5 : 0.0);

        ASSERT_EQ(model->UnitCount(), 1);
        StrovaUnit *unit = model->NthStrovaUnit(0);
        EXPECT_EQ(unit->Identifier(), North::kUnit);
        EXPECT_TRUE(IsText(unit->UnitName(), "Upper"));

        ASSERT_EQ(model->SectionCount(), 1);
        StrovaSection *section = model->NthStrovaSection(0);
        EXPECT_EQ(section->Identifier(), North::kSection);
        EXPECT_TRUE(IsText(section->SectionName(), "F1"));
        // An old fault flag, the section's own type and the surface's kind all say fault.
        EXPECT_EQ(section->Type(), StrovaSurface::FAULT);
        // Surfaces hold colours from 15 on; the section has one at 15.
        if (v == 15) {
            ASSERT_NE(section->Color(), nullptr);
            EXPECT_STREQ(section->Color()->ColorName(), "ochre");
        } else {
            EXPECT_EQ(section->Color(), nullptr);
        }
        ASSERT_EQ(section->IJSurfaceCount(), 1);
        float x = 0, y = 0, z = 0;
        ASSERT_NO_FATAL_FAILURE(Loaded(section->NthIJSurface(0)->Geometry(), v, delayed));
        section->NthIJSurface(0)->Geometry()->XYZAt(1, 1, x, y, z);
        EXPECT_EQ(x, 150.0f);
        EXPECT_EQ(y, 250.0f);
        EXPECT_EQ(z, 1100.0f);

        ASSERT_EQ(model->BlockCount(), 1);
        StrovaBlock *block = model->NthStrovaBlock(0);
        EXPECT_EQ(block->Identifier(), North::kBlock);
        EXPECT_TRUE(IsText(block->BlockName(), "East"));
        ASSERT_EQ(block->BlockUnitCount(), 1);
        StrovaBlockUnit *blockUnit = block->NthStrovaBlockUnit(0);
        EXPECT_EQ(blockUnit->Identifier(), North::kBlockUnit);
        EXPECT_EQ(blockUnit->Block(), block);
        EXPECT_EQ(blockUnit->Unit(), unit);
        EXPECT_EQ(unit->NthBlockUnit(0), blockUnit);

        ASSERT_EQ(model->HorizonCount(), 1);
        StrovaHorizon *horizon = model->NthStrovaHorizon(0);
        EXPECT_EQ(horizon->Identifier(), North::kHorizon);
        EXPECT_TRUE(IsText(horizon->HorizonName(), "Top"));
        ASSERT_EQ(horizon->BlockUnitHorizonSurfaceCount(), 1);
        StrovaBlockUnitHorizonSurface *surface = horizon->NthStrovaBlockUnitHorizonSurface(0);
        EXPECT_EQ(surface->Identifier(), North::kHorizonSurface);
        EXPECT_EQ(surface->ParentHorizon(), horizon);
        EXPECT_EQ(surface->BlockUnitBelowMe(), blockUnit);
        EXPECT_EQ(surface->BlockUnitAboveMe(), nullptr);
        EXPECT_EQ(surface->Type(), Since(v, kSurfaceKindFrom) ? StrovaSurface::HORIZON : StrovaSurface::AUXILLIARY);
        EXPECT_EQ(blockUnit->SurfaceAboveMe(), surface);
        EXPECT_EQ(blockUnit->SurfaceBelowMe(), nullptr);
        ASSERT_EQ(surface->IJSurfaceCount(), 1);
        ASSERT_NO_FATAL_FAILURE(Loaded(surface->NthIJSurface(0)->Geometry(), v, delayed));
        EXPECT_EQ(surface->NthIJSurface(0)->ZValueAt(1, 1), 993.5f);
        EXPECT_EQ(surface->NthIJSurface(0)->Grid()->Identifier(), North::kHorizonSurfaceGrid);

        // The logical order is built from the horizon's unit below.
        EXPECT_EQ(model->LogicalOrder()->UnitBelow(horizon), unit);

        // One geometry on the block unit's grid, its data inline.
        ASSERT_EQ(blockUnit->GeometryCount(), 1);
        StrovaGeometry *geometry = blockUnit->GridGeometry(0);
        StrovaGrid *grid = geometry->Grid();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->Identifier(), North::kBlockUnitGrid);
        ASSERT_EQ(grid->Dimensions(), 3);
        EXPECT_EQ(grid->Axis(2)->Count(), 3);
        EXPECT_EQ(grid->Axis(1)->Origin(), 200.0f);
        EXPECT_EQ(grid->Axis(0)->RelatedCoordinateSystemAxis(), cs->Axis(0));
        if (Since(v, kGeometryFilesFrom)) {
            EXPECT_EQ(geometry->Identifier(), North::kGeometry);
        }
        ASSERT_NO_FATAL_FAILURE(Loaded(geometry, v, delayed));
        EXPECT_EQ(geometry->MissingValue(), -999.25f);
        // The cell status came with the data files.
        EXPECT_EQ(geometry->CellStatus(1, 0, 0),
                  Since(v, kCellStatusFrom) ? StrovaGeometry::S_INACTIVE : StrovaGeometry::S_ACTIVE);
        EXPECT_EQ(geometry->CellStatus(0, 0, 0), StrovaGeometry::S_ACTIVE);
        EXPECT_EQ(geometry->VertexIs(0, 0), StrovaGeometry::S_EQUAL_AXIS);
        EXPECT_EQ(geometry->VertexIs(1, 0), StrovaGeometry::S_UNEQUAL_AXIS);
        EXPECT_EQ(geometry->ZValue(1, 0, 2), 1025.0f);
        // Layer identifiers and the reference fields came with version 5.
        EXPECT_EQ(geometry->KLayerID(1), Since(v, kReferenceSurfacesFrom) ? 8 : 0);
        EXPECT_EQ(geometry->LapType(),
                  Since(v, kReferenceSurfacesFrom) ? StrovaGeometry::S_OFFLAP : StrovaGeometry::S_ONLAP);

        ASSERT_NO_FATAL_FAILURE(CheckProperties(model, v, delayed, unit, blockUnit, geometry));

        // The macro volume: read whole from 6 on, made by the reader before.
        ASSERT_EQ(blockUnit->CountOfVolumes(), 1);
        StrovaMacroVolume *volume = blockUnit->NthMacroVolume(0);
        EXPECT_EQ(volume->ParentBlockUnit(), blockUnit);
        EXPECT_EQ(volume->NthInteriorSection(0), section);
        EXPECT_EQ(volume->NthInteriorSection(1), nullptr);
        ASSERT_EQ(volume->CountOfSides(), 1);
        StrovaBlockUnitSide *side = volume->NthBlockUnitSide(0);
        EXPECT_EQ(side->Section(), section);

        StrovaWireframe *wireframe = blockUnit->Wireframe();
        ASSERT_NE(wireframe, nullptr);
        // A file of 13 holds the edge sets neither inline nor in a wireframe
        // file: the side's comes back empty, and the old lists, which no edge
        // uses, go with no wireframe to take them.
        if (Since(v, kInlineEdgeSetsDroppedFrom) && Before(v, kWireframeFileFrom)) {
            ASSERT_NE(side->Edges(), nullptr);
            EXPECT_EQ(side->Edges()->CountOfBoundaryLoop(), 0);
            EXPECT_EQ(side->Edges()->CountOfInteriorLoop(), 0);
            EXPECT_EQ(wireframe->PolyLineCount(), 0);
            EXPECT_EQ(wireframe->VertexCount(), 0);
        } else {
            ASSERT_NO_FATAL_FAILURE(CheckSideEdges(model, v, side, wireframe));
        }

        if (Since(v, kInlineEdgeSetsDroppedFrom) && Before(v, kWireframeFileFrom)) {
            EXPECT_EQ(volume->TopEdges(), nullptr);
            EXPECT_EQ(volume->BottomEdges(), nullptr);
            EXPECT_EQ(volume->NthKLayerEdge(0), nullptr);
        } else if (Before(v, kHorizonSurfaceEdgeSetDroppedFrom)) {
            // The horizon surface's inline edge set tops the block unit below it.
            ASSERT_NE(volume->TopEdges(), nullptr);
            EXPECT_EQ(volume->TopEdges()->CountOfBoundaryLoop(), 1);
            EXPECT_EQ(volume->BottomEdges(), nullptr);
            EXPECT_EQ(volume->NthKLayerEdge(0), nullptr);
        } else {
            ASSERT_NE(volume->TopEdges(), nullptr);
            EXPECT_EQ(volume->TopEdges()->CountOfBoundaryLoop(), 1);
            EXPECT_EQ(volume->TopEdges()->NthBoundaryLoop(0)->CountOfLoopEdge(), 0);
            EXPECT_EQ(volume->BottomEdges(), nullptr);
            // The wireframe file holds K-layer edge sets from 17 on.
            EXPECT_EQ(volume->NthKLayerEdge(0) != nullptr,
                      Before(v, kInlineEdgeSetsDroppedFrom) || Since(v, kKLayerEdgesFrom));
            EXPECT_EQ(volume->NthKLayerEdge(1), nullptr);
        }

        // Reference surfaces came with version 5.
        if (Since(v, kReferenceSurfacesFrom)) {
            ASSERT_EQ(model->ReferenceSurfaceCount(), 1);
            StrovaReferenceSurface *reference = model->NthStrovaReferenceSurface(0);
            EXPECT_EQ(reference->Identifier(), North::kReference);
            ASSERT_EQ(reference->IJSurfaceCount(), 1);
            // The geometry's Load above loaded the coordinates of its reference surface.
            EXPECT_EQ(reference->NthIJSurface(0)->Geometry()->IsLoaded(), 1);
            // The geometry's depths hang from it, 1.5 below, 12 thick.
            EXPECT_EQ(geometry->IsReferenced(), 1);
            EXPECT_EQ(geometry->ReferenceSurface(), reference);
            EXPECT_EQ(geometry->SurfaceOffset(), 1.5f);
            EXPECT_EQ(geometry->KLayerThickness(), 12.0f);
            EXPECT_EQ(reference->NthIJSurface(0)->ZValueAt(0, 1), 1202.0f);
        } else {
            EXPECT_EQ(model->ReferenceSurfaceCount(), 0);
            EXPECT_EQ(geometry->IsReferenced(), 0);
        }
        EXPECT_EQ(model->LookupCount(), 0);
        ASSERT_NO_FATAL_FAILURE(CheckWellbore(model, v, delayed, section));

        // Sides and volumes keep their identifiers from 20 on; IJ surfaces from 23.
        if (Since(v, kVolumeIdsFrom)) {
            EXPECT_EQ(volume->Identifier(), North::kVolume);
            EXPECT_EQ(side->Identifier(), North::kSide);
        }
        if (Since(v, kIJSurfacesFrom)) {
            EXPECT_EQ(surface->NthIJSurface(0)->Identifier(), North::kHorizonIJSurface);
            EXPECT_EQ(section->NthIJSurface(0)->Identifier(), North::kSectionIJSurface);
            EXPECT_EQ(model->NthStrovaReferenceSurface(0)->NthIJSurface(0)->Identifier(), North::kReferenceIJSurface);
        }
        // The block unit's colour: its own from 22 on; at 15 its geometry's
        // data hold it; none in the other older files.
        if (Since(v, kOwnerColorsFrom) || v == 15) {
            ASSERT_NE(blockUnit->Color(), nullptr);
            EXPECT_STREQ(blockUnit->Color()->ColorName(), "ochre");
            float red = 0, green = 0, blue = 0;
            blockUnit->Color()->GetColor(red, green, blue);
            EXPECT_EQ(red, 0.8f);
            EXPECT_EQ(green, 0.5f);
            EXPECT_EQ(blue, 0.2f);
        } else {
            EXPECT_EQ(blockUnit->Color(), nullptr);
        }
        // From 28 on the wireframes have records and data files of their own.
        if (Since(v, kWireframeRecordsFrom)) {
            StrovaEdgeSet *edges = side->Edges();
            StrovaTrimLoop *loop = edges->NthBoundaryLoop(0);
            StrovaTrimEdge *edge = loop->NthLoopEdge(0);
            EXPECT_EQ(wireframe->Identifier(), North::kBlockUnitWireframe);
            EXPECT_EQ(edges->Identifier(), North::kSideEdges);
            EXPECT_EQ(edges->StrovaBusinessOwner(model), side);
            EXPECT_EQ(loop->Identifier(), North::kSideLoop);
            EXPECT_EQ(edge->Identifier(), North::kTrimEdge);
            EXPECT_EQ(volume->TopEdges()->Identifier(), North::kTopEdges);
            EXPECT_EQ(volume->TopEdges()->StrovaBusinessOwner(model), volume);
            EXPECT_EQ(wireframe->EdgeSetCount(), 3);
            EXPECT_EQ(wireframe->TrimLoopCount(), 0);
            // The bounds as stored.
            EXPECT_EQ(wireframe->X1(), 100.0f);
            EXPECT_EQ(wireframe->X4(), 115.25f);
            EXPECT_EQ(wireframe->Y3(), 200.0f);
            EXPECT_EQ(wireframe->Y4(), 300.0f);
            EXPECT_EQ(wireframe->Z2(), 1010.0f);
            ASSERT_NE(section->Edges(), nullptr);
            ASSERT_NE(section->Edges()->Owner(), nullptr);
            EXPECT_EQ(section->Edges()->Owner()->Identifier(), North::kSectionWireframe);
            EXPECT_EQ(section->Edges()->Identifier(), North::kSectionEdges);
        }
        ASSERT_NO_FATAL_FAILURE(CheckLaterSections(model, v, section, blockUnit, unit));
    }

    // The side's edge set: one boundary loop of one edge along the polyline
    // between the two trim vertices, all in the block unit's wireframe.
    void CheckSideEdges(StrovaModel *model, int v, StrovaBlockUnitSide *side, StrovaWireframe *wireframe)
    {
        StrovaEdgeSet *edges = side->Edges();
        ASSERT_NE(edges, nullptr);
        EXPECT_EQ(edges->Owner(), wireframe);
        ASSERT_EQ(edges->CountOfBoundaryLoop(), 1);
        // Up to 5 the edges are made into one boundary and one interior loop.
        EXPECT_EQ(edges->CountOfInteriorLoop(), Before(v, kEdgeSetLoopsFrom) ? 1 : 0);
        StrovaTrimLoop *loop = edges->NthBoundaryLoop(0);
        ASSERT_EQ(loop->CountOfLoopEdge(), 1);
        StrovaTrimEdge *edge = loop->NthLoopEdge(0);
        StrovaPolyLine *line = edge->PolyLine(model);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Identifier(), North::kPolyLine);
        EXPECT_EQ(line->Owner(), wireframe);
        ASSERT_EQ(line->InnerNodeCount(), 1);
        EXPECT_EQ(line->NthInnerNode(0)->X(), 125.5);
        EXPECT_EQ(line->NthInnerNode(0)->Y(), 210.25);
        ASSERT_NE(edge->StartingPoint(model), nullptr);
        EXPECT_EQ(edge->StartingPoint(model)->Identifier(), North::kLeftVertex);
        ASSERT_NE(edge->EndingPoint(model), nullptr);
        EXPECT_EQ(edge->EndingPoint(model)->Identifier(), North::kRightVertex);
        EXPECT_EQ(edge->EndingPoint(model)->Z(), 1010.0);
        EXPECT_EQ(wireframe->PolyLineCount(), 1);
        EXPECT_EQ(wireframe->VertexCount(), 2);
    }

    // Versions 10 to 27 hold the porosity on the block unit's geometry: at 10
    // inside the unit's group; from 11 beside the geometry, at 11 with a time
    // step naming it and a model group. Its values are inline up to 11, in
    // its data file from 12.
    void CheckProperties(StrovaModel *model, int v, bool delayed, StrovaUnit *unit, StrovaBlockUnit *blockUnit,
                         StrovaGeometry *geometry)
    {
        if (v < 10 || Since(v, kOwnerPropertiesDroppedFrom)) {
            EXPECT_EQ(unit->PropertyGroupCount(), 0);
            EXPECT_EQ(geometry->PropertyCount(), 0);
            EXPECT_EQ(model->NthStrovaModelPropertyGroup(0), nullptr);
            return;
        }
        ASSERT_EQ(geometry->PropertyCount(), 1);
        StrovaProperty *property = geometry->NthStrovaProperty(0);
        EXPECT_EQ(property->Geometry(), geometry);
        EXPECT_EQ(property->ParentBlockUnit(), blockUnit);
        EXPECT_EQ(property->HowApplies(), StrovaProperty::NA);
        EXPECT_EQ(property->PropertyAttachedTo(), StrovaProperty::CELL_CENTERED);
        EXPECT_EQ(property->TestLock(), 0);
        EXPECT_EQ(property->ColorTable(), nullptr);
        // Records before 11 hold no identifier: the reader's counter gives one.
        if (Since(v, kPropertyIdsFrom)) {
            EXPECT_EQ(property->Identifier(), North::kProperty);
        } else {
            EXPECT_NE(property->Identifier(), 0);
            EXPECT_NE(property->Identifier(), North::kGroup);
        }
        StrovaArray *array = property->Data();
        ASSERT_NE(array, nullptr);
        ASSERT_TRUE(array->IsOfType(S_StrovaArrayFloat));
        EXPECT_TRUE(IsText(array->PropertyName(), "Porosity"));
        EXPECT_TRUE(IsText(array->UnitOfMeasure(), "frac"));
        EXPECT_EQ(array->CellCentered(), 1);
        EXPECT_EQ(array->Grid(), geometry->Grid());
        if (Since(v, kPropertyFilesFrom)) {
            EXPECT_EQ(array->Identifier(), North::kPorosityArray);
        }
        ASSERT_NO_FATAL_FAILURE(Loaded(array, v, delayed, kPropertyFilesFrom));
        StrovaArrayFloat *values = static_cast<StrovaArrayFloat *>(array);
        EXPECT_EQ(values->NullValue(), -1.0f);
        ASSERT_EQ(values->ValueLength(), 2);
        ASSERT_NE(values->Value(), nullptr);
        EXPECT_EQ(values->Value()[0], 0.25f);
        EXPECT_EQ(values->Value()[1], 0.125f);
        EXPECT_EQ(property->AnyFileTruncated(), 0);

        if (v >= 12) {
            EXPECT_EQ(unit->PropertyGroupCount(), 0);
            EXPECT_EQ(model->NthStrovaModelPropertyGroup(0), nullptr);
            return;
        }
        ASSERT_EQ(unit->PropertyGroupCount(), 1);
        StrovaPropertyGroup *group = unit->NthStrovaPropertyGroup(0);
        EXPECT_EQ(group->Identifier(), North::kGroup);
        EXPECT_TRUE(IsText(group->GroupName(), "Rock"));
        ASSERT_EQ(group->TimeStepCount(), 1);
        StrovaTimeStepGroup *step = group->NthTimeStepGroup(0);
        // The old record's properties go to a time step of the reader's.
        EXPECT_TRUE(IsText(step->TimeStepName(), Before(v, kPropertyGroupStepsFrom) ? "Default Group" : "Initial"));
        if (Since(v, kPropertyGroupStepsFrom)) {
            EXPECT_EQ(step->Identifier(), North::kTimeStep);
        }
        ASSERT_EQ(step->StrovaPropertyCount(), 1);
        EXPECT_EQ(step->NthStrovaProperty(0), property);

        // The model's groups are read from 11 on.
        if (Before(v, kPropertyModelGroupsFrom)) {
            EXPECT_EQ(model->NthStrovaModelPropertyGroup(0), nullptr);
            return;
        }
        StrovaModelPropertyGroup *all = model->NthStrovaModelPropertyGroup(0);
        ASSERT_NE(all, nullptr);
        EXPECT_EQ(model->NthStrovaModelPropertyGroup(1), nullptr);
        EXPECT_EQ(all->Identifier(), North::kModelGroup);
        EXPECT_TRUE(IsText(all->GroupName(), "Everything"));
        ASSERT_EQ(all->GroupCount(), 1);
        EXPECT_EQ(all->NthGroup(0), group);
    }

    // The wellbore: its trajectory (inline up to 13, in its triplet file
    // later, no measured depths before 30), a sampling by three measured
    // depths with the gamma-ray log (inline up to 11), a regular sampling of
    // five and one crossing of the section's IJ surface.
    void CheckWellbore(StrovaModel *model, int v, bool delayed, StrovaSection *section)
    {
        ASSERT_EQ(model->WellboreCount(), 1);
        StrovaWellbore *wellbore = model->NthStrovaWellbore(0);
        EXPECT_EQ(wellbore->Identifier(), North::kWellbore);
        EXPECT_EQ(model->WellboreIdentifiedBy(North::kWellbore), wellbore);
        EXPECT_EQ(wellbore->ParentModel(), model);
        EXPECT_TRUE(IsText(wellbore->WellboreName(), "W-1"));
        StrovaGrid *grid = wellbore->WellboreGrid();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->Identifier(), North::kWellboreGrid);
        ASSERT_EQ(grid->Dimensions(), 1);
        EXPECT_EQ(grid->Axis(0)->Count(), 3);

        StrovaQuadrupletArray *track = wellbore->WellboreGeometry();
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->Grid(), grid);
        EXPECT_EQ(track->ParentModel(), model);
        EXPECT_EQ(track->MissingValue(), -999.25f);
        if (Since(v, kGeometryFilesFrom)) {
            EXPECT_EQ(track->Identifier(), North::kTrajectory);
        }
        ASSERT_NO_FATAL_FAILURE(Loaded(track, v, delayed));
        float x = 0, y = 0, z = 0, md = 0;
        track->XYZMDAt(2, x, y, z, md);
        EXPECT_EQ(x, 120.0f);
        EXPECT_EQ(y, 210.0f);
        EXPECT_EQ(z, 1100.0f);
        EXPECT_EQ(md, FLT_MAX);
        EXPECT_EQ(track->MDValue(), nullptr);

        ASSERT_EQ(wellbore->WellboreSamplingCount(), 2);
        StrovaWellboreSampling *byDepths = wellbore->NthStrovaWellboreSampling(0);
        EXPECT_EQ(byDepths->ParentWellbore(), wellbore);
        EXPECT_EQ(byDepths->SampleGrid()->Identifier(), North::kDepthGrid);
        ASSERT_EQ(byDepths->Count(), 3);
        EXPECT_EQ(byDepths->MeasuredDepthAt(0), 1000.0f);
        EXPECT_EQ(byDepths->MeasuredDepthAt(2), 1100.5f);
        ASSERT_EQ(byDepths->WellborePropertyCount(), 1);
        StrovaWellboreProperty *log = byDepths->NthStrovaWellboreProperty(0);
        EXPECT_EQ(log->ParentWellboreSampling(), byDepths);
        EXPECT_EQ(log->ParentWellbore(), wellbore);
        EXPECT_TRUE(log->IsOfType(S_StrovaWellboreProperty));
        // The record holds the log's identifier from 20 on, its array's from 12.
        if (Since(v, kWellborePropertyIdsFrom)) {
            EXPECT_EQ(log->Identifier(), North::kLog);
        }
        StrovaArray *array = log->Data();
        ASSERT_NE(array, nullptr);
        ASSERT_TRUE(array->IsOfType(S_StrovaArrayFloat));
        if (Since(v, kPropertyFilesFrom)) {
            EXPECT_EQ(array->Identifier(), North::kLogArray);
        }
        EXPECT_TRUE(IsText(array->PropertyName(), "GR"));
        EXPECT_TRUE(IsText(array->PropertyType(), "gamma ray"));
        EXPECT_TRUE(IsText(array->UnitOfMeasure(), "API"));
        EXPECT_EQ(array->CellCentered(), 0);
        EXPECT_EQ(array->Grid(), byDepths->SampleGrid());
        EXPECT_EQ(array->ParentModel(), model);
        ASSERT_NO_FATAL_FAILURE(Loaded(array, v, delayed, kPropertyFilesFrom));
        StrovaArrayFloat *values = static_cast<StrovaArrayFloat *>(array);
        EXPECT_EQ(values->NullValue(), -1.0f);
        ASSERT_EQ(values->ValueLength(), 3);
        ASSERT_NE(values->Value(), nullptr);
        EXPECT_EQ(values->Value()[0], 45.5f);
        EXPECT_EQ(values->Value()[2], 60.25f);

        StrovaWellboreSampling *regular = wellbore->NthStrovaWellboreSampling(1);
        EXPECT_EQ(regular->SampleGrid()->Identifier(), North::kRegularGrid);
        ASSERT_EQ(regular->Count(), 5);
        EXPECT_EQ(regular->MeasuredDepthAt(4), 1002.0f);
        EXPECT_EQ(regular->WellborePropertyCount(), 0);

        ASSERT_EQ(wellbore->WellboreSurfaceCount(), 1);
        StrovaWellboreSurface *crossing = wellbore->NthStrovaWellboreSurface(0);
        EXPECT_EQ(crossing->Wellbore(), wellbore);
        EXPECT_EQ(crossing->Surface(), section->NthIJSurface(0));
        EXPECT_EQ(crossing->U(), 0.25f);
        EXPECT_EQ(crossing->V(), 0.75f);
        EXPECT_EQ(crossing->MD(), 1050.0f);

        EXPECT_EQ(wellbore->AnyFileTruncated(), 0);
    }

    // The geobody (from 20), event and fault intersection (from 24), rotation
    // (from 25) and reservoir (from 29).
    void CheckLaterSections(StrovaModel *model, int v, StrovaSection *section, StrovaBlockUnit *blockUnit,
                            StrovaUnit *unit)
    {
        if (Before(v, kGeobodiesFrom)) {
            EXPECT_EQ(model->GeobodyCount(), 0);
            EXPECT_EQ(blockUnit->CountOfGeobodies(), 0);
            return;
        }
        StrovaReferenceSurface *reference = model->NthStrovaReferenceSurface(0);
        ASSERT_EQ(model->GeobodyCount(), 1);
        StrovaGeobody *body = model->NthStrovaGeobody(0);
        EXPECT_EQ(body->Identifier(), North::kGeobody);
        EXPECT_TRUE(IsText(body->BodyName(), "Lens"));
        ASSERT_EQ(body->GeobodyPartCount(), 1);
        StrovaGeobodyPart *part = body->NthBodyPart(0);
        EXPECT_EQ(part->Identifier(), North::kGeobodyPart);
        EXPECT_EQ(part->Body(), body);
        EXPECT_EQ(part->GeometryCount(), 0);
        EXPECT_EQ(part->Color(), nullptr);
        ASSERT_EQ(part->BlockUnitCount(), 1);
        EXPECT_EQ(part->NthBlockUnit(0), blockUnit);
        ASSERT_EQ(blockUnit->CountOfGeobodies(), 1);
        EXPECT_EQ(blockUnit->NthPart(0), part);
        ASSERT_EQ(part->CountOfVolumes(), 1);
        StrovaGeobodyVolume *volume = part->NthGeobodyVolume(0);
        EXPECT_EQ(volume->Identifier(), North::kGeobodyVolume);
        EXPECT_EQ(volume->ParentPart(), part);
        EXPECT_EQ(volume->KLayerEdgeCount(), 0);
        ASSERT_EQ(volume->SurfaceCount(), 1);
        StrovaGeobodySurface *bounding = volume->NthGeobodySurface(0);
        EXPECT_EQ(bounding->Identifier(), North::kGeobodySurface);
        EXPECT_EQ(bounding->Surface(), reference);
        EXPECT_EQ(bounding->SurfaceRole(), StrovaGeobodySurface::BOTTOM);
        EXPECT_EQ(model->GeobodySurfaceIdentifiedBy(North::kGeobodySurface), bounding);
        // Its edge set came with the wireframe file.
        ASSERT_NE(bounding->Edges(), nullptr);
        EXPECT_EQ(bounding->Edges()->CountOfBoundaryLoop(), 0);

        if (Before(v, kEventsFrom)) {
            EXPECT_EQ(model->EventDescrCount(), 0);
            EXPECT_EQ(model->FaultIntersectionCount(), 0);
        } else {
            ASSERT_EQ(model->EventDescrCount(), 1);
            StrovaEventDescr *event = model->NthStrovaEventDescr(0);
            EXPECT_EQ(event->Identifier(), North::kEvent);
            // Names came with version 25.
            if (Since(v, kEventNamesFrom)) {
                EXPECT_TRUE(IsText(event->EventDescrName(), "Slide"));
            } else {
                EXPECT_FALSE(IsText(event->EventDescrName(), "Slide"));
            }
            ASSERT_EQ(event->SectionCount(), 1);
            EXPECT_EQ(event->NthSection(0), section);

            // The section's outline holds the loop the intersection names.
            ASSERT_NE(section->Edges(), nullptr);
            ASSERT_EQ(section->Edges()->CountOfBoundaryLoop(), 1);
            EXPECT_EQ(section->Edges()->NthBoundaryLoop(0)->Identifier(), North::kLoop);
            EXPECT_TRUE(IsText(section->Edges()->NthBoundaryLoop(0)->LoopClass(), "fault"));

            ASSERT_EQ(model->FaultIntersectionCount(), 1);
            StrovaFaultIntersection *intersection = model->NthStrovaFaultIntersection(0);
            EXPECT_EQ(intersection->Identifier(), North::kFaultIntersection);
            EXPECT_EQ(intersection->MajorSection(), section);
            EXPECT_EQ(intersection->MinorSection(), nullptr);
            // The old entry's loop becomes an edge set of the intersection's own.
            StrovaEdgeSet *traced = intersection->Edges();
            ASSERT_NE(traced, nullptr);
            EXPECT_NE(traced, section->Edges());
            ASSERT_EQ(traced->CountOfBoundaryLoop(), 1);
            EXPECT_TRUE(IsText(traced->NthBoundaryLoop(0)->LoopClass(), "fault"));
            EXPECT_EQ(traced->NthBoundaryLoop(0)->CountOfLoopEdge(), 0);
        }
        EXPECT_EQ(model->Rotation(), Since(v, kRotationFrom) ? 12.5f : 0.0f);

        if (Before(v, kReservoirsFrom)) {
            EXPECT_EQ(model->ReservoirCount(), 0);
        } else {
            ASSERT_EQ(model->ReservoirCount(), 1);
            StrovaReservoir *reservoir = model->NthStrovaReservoir(0);
            EXPECT_EQ(reservoir->Identifier(), North::kReservoir);
            EXPECT_TRUE(IsText(reservoir->ReservoirName(), "Main"));
            ASSERT_EQ(reservoir->UnitCount(), 1);
            EXPECT_EQ(reservoir->NthUnit(model, 0), unit);
        }
    }
};

// The stored files are what the builders make.
TEST_F(OldFileTest, StoredFilesAreTheBuiltOnes)
{
    for (const OldCase &c : StoredCases()) {
        SCOPED_TRACE(CaseName(c));
        for (const auto &file : oldfiles::NorthFiles(c.binary, c.version)) {
            std::string stored = StoredPath(c, file.first);
            ASSERT_TRUE(FileExists(stored)) << stored;
            EXPECT_EQ(ReadFileBytes(stored), file.second) << stored;
        }
    }
}

// Writes the stored files again from the builders (run by hand).
TEST_F(OldFileTest, DISABLED_StoreFiles)
{
    for (const OldCase &c : StoredCases()) {
        std::filesystem::create_directories(std::filesystem::path(StoredPath(c)).parent_path());
        for (const auto &file : oldfiles::NorthFiles(c.binary, c.version))
            WriteFileBytes(StoredPath(c, file.first), file.second);
    }
}

TEST_F(OldFileTest, OpensEveryObjectWithDelayedLoadingOnAndOff)
{
    for (const OldCase &c : kOldCases) {
        for (bool delayed : {true, false}) {
            SCOPED_TRACE(CaseName(c) + (delayed ? ", delayed" : ", at once"));
            std::unique_ptr<StrovaModel> model = Open(WriteNorth(c), delayed);
            ASSERT_NO_FATAL_FAILURE(CheckNorth(model.get(), c.version, delayed));
        }
    }
}

TEST_F(OldFileTest, StoredFilesOpen)
{
    for (const OldCase &c : kOldCases) {
        SCOPED_TRACE(CaseName(c));
        std::unique_ptr<StrovaModel> model = Open(StoredPath(c), true);
        ASSERT_NO_FATAL_FAILURE(CheckNorth(model.get(), c.version, true));
    }
}

// Cut at every byte: a file that lost part of its records gives null; one
// that lost part of its trailer, which the reader does not read, may open,
// and then the truncation test tells.
TEST_F(OldFileTest, EveryPrefixFailsCleanly)
{
    for (const OldCase &c : kOldCases) {
        SCOPED_TRACE(CaseName(c));
        // The side files stay whole beside the cut model file.
        std::string path = WriteNorth(c);
        std::string bytes = ReadFileBytes(path);
        size_t records = bytes.size() - TrailerBytes(c).size();
        for (size_t size = 0; size < bytes.size(); size++) {
            WriteFileBytes(path, bytes.substr(0, size));
            std::unique_ptr<StrovaModel> opened = Open(path, size % 2 == 0);
            if (size < records) {
                EXPECT_EQ(opened, nullptr) << "size " << size;
            } else if (opened != nullptr) {
                EXPECT_EQ(opened->AnyFileTruncated(), 1) << "size " << size;
            }
        }
    }
}

// No text file of version 11 is a model file: neither with the old header
// that text files below 11 have nor with the one of 12 and later.
TEST_F(OldFileTest, TextFilesOfVersion11DoNotOpen)
{
    for (const OldCase &c : kUnreadableCases) {
        SCOPED_TRACE(CaseName(c));
        EXPECT_EQ(Open(StoredPath(c), true), nullptr);
        std::string bytes = oldfiles::NorthModel(c.binary, c.version);
        std::string records = bytes.substr(bytes.find('\n') + 1);
        std::string path = Path("north.mdl");
        for (const char *header : {"File Version 11\n", "Strova Model File Version 11\n"}) {
            SCOPED_TRACE(header);
            WriteFileBytes(path, header + records);
            for (bool delayed : {true, false})
                EXPECT_EQ(Open(path, delayed), nullptr);
        }
    }
}

// Every side file's data loaded again; false when any load fails. Geometry
// data, coordinates and wireframes have files from 14, property values from
// 12, each wireframe its own from 28.
bool LoadsEverySideFile(StrovaModel *model, int v)
{
    StrovaBlockUnit *blockUnit = model->NthStrovaBlock(0)->NthStrovaBlockUnit(0);
    StrovaSection *section = model->NthStrovaSection(0);
    StrovaWellbore *wellbore = model->NthStrovaWellbore(0);
    bool loaded = true;
    if (Since(v, kGeometryFilesFrom)) {
        loaded = model->LoadWireframe() == 1 && loaded;
        loaded = blockUnit->GridGeometry(0)->Load() == 1 && loaded;
        StrovaSurface *surfaces[] = {model->NthStrovaHorizon(0)->NthStrovaBlockUnitHorizonSurface(0), section,
                                     model->NthStrovaReferenceSurface(0)};
        for (StrovaSurface *surface : surfaces)
            loaded = surface->NthIJSurface(0)->Geometry()->Load() == 1 && loaded;
        loaded = wellbore->WellboreGeometry()->Load() == 1 && loaded;
    }
    if (Since(v, kWireframeRecordsFrom)) {
        for (StrovaWireframeOwner *owner :
             {static_cast<StrovaWireframeOwner *>(blockUnit), static_cast<StrovaWireframeOwner *>(section)}) {
            StrovaWireframe *wireframe = owner->Wireframe();
            loaded = wireframe != nullptr && wireframe->LoadWireframe() == 1 && loaded;
        }
    }
    if (Since(v, kPropertyFilesFrom)) {
        if (Before(v, kOwnerPropertiesDroppedFrom))
            loaded = blockUnit->GridGeometry(0)->NthStrovaProperty(0)->Data()->Load() == 1 && loaded;
        loaded = wellbore->NthStrovaWellboreSampling(0)->NthStrovaWellboreProperty(0)->Data()->Load() == 1 && loaded;
    }
    return loaded;
}

// The truncation tests that see a cut side file: the model's from 13 on;
// before, the property's and the wellbore's own.
bool CutReported(StrovaModel *model, int v)
{
    if (Since(v, kSideFilesCheckedFrom))
        return model->AnyFileTruncated() == 1;
    StrovaProperty *property = model->NthStrovaBlock(0)->NthStrovaBlockUnit(0)->GridGeometry(0)->NthStrovaProperty(0);
    return property->AnyFileTruncated() == 1 || model->NthStrovaWellbore(0)->AnyFileTruncated() == 1;
}

// Each side file cut at its start, after one byte, halfway and before its
// last byte, the other files whole: the model opens with delayed loading
// (with it off it may also fail), the truncation test tells, and a cut before
// the end marker makes a load fail.
TEST_F(OldFileTest, CutSideFilesFailCleanly)
{
    for (const OldCase &c : kOldCases) {
        // The end marker string value: 2 length bytes, the text, a zero byte; a line in text.
        size_t marker = c.binary ? 24 : 22;
        for (const auto &file : oldfiles::NorthFiles(c.binary, c.version)) {
            // Nothing reads the geometry wireframe file (".23.wireframe").
            bool geometryWireframe = file.first != ".wireframe" && file.first.find(".wireframe") != std::string::npos;
            if (file.first.empty() || geometryWireframe)
                continue;
            const std::string &bytes = file.second;
            for (size_t size : {size_t{0}, size_t{1}, bytes.size() / 2, bytes.size() - 1}) {
                for (bool delayed : {true, false}) {
                    SCOPED_TRACE(CaseName(c) + ", north.mdl" + file.first + " cut to " + std::to_string(size) +
                                 (delayed ? ", delayed" : ", at once"));
                    std::string path = WriteNorth(c);
                    WriteFileBytes(path + file.first, bytes.substr(0, size));
                    std::unique_ptr<StrovaModel> model = Open(path, delayed);
                    if (delayed) {
                        ASSERT_NE(model, nullptr);
                    } else if (model == nullptr) {
                        continue;
                    }
                    // The model learns its wireframes from the model wireframe file: with
                    // delayed loading its test sees their data files once that is loaded.
                    bool wireframeData = file.first == "." + std::to_string(North::kBlockUnitWireframe) ||
                                         file.first == "." + std::to_string(North::kSectionWireframe);
                    if (delayed && wireframeData) {
                        ASSERT_EQ(model->LoadWireframe(), 1);
                    }
                    EXPECT_TRUE(CutReported(model.get(), c.version));
                    if (size < bytes.size() - marker) {
                        EXPECT_FALSE(LoadsEverySideFile(model.get(), c.version));
                    }
                }
            }
        }
    }
}

} // namespace
