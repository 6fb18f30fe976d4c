// Model files of the versions the library reads but no longer writes, put
// together by hand (old_files.hpp), opened and walked: the readers are
// checked against layouts no writer of the library produces. The stored
// copies under tests/fixtures/v<N>/<form>/north.mdl are the builders' bytes.

#include "model_files.hpp"
#include "old_files.hpp"

#include "SKVString.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaCoordinateSystemAxis.h"
#include "StrovaEdgeSet.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaHorizon.h"
#include "StrovaIJSurface.h"
#include "StrovaLogicalOrder.h"
#include "StrovaMacroVolume.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaTripletArray.h"
#include "StrovaUnit.h"
#include "StrovaWireframe.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

using oldfiles::North;

struct OldCase
{
    bool binary;
    int version;
};

const OldCase kOldCases[] = {{false, 5}, {false, 4}, {true, 12}, {true, 17}, {true, 5},
                             {true, 4},  {false, 12}, {false, 17}};

std::string CaseName(const OldCase &c)
{
    return "v" + std::to_string(c.version) + (c.binary ? " binary" : " text");
}

std::string StoredPath(const OldCase &c, const std::string &ending = "")
{
    std::filesystem::path fixtures = std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures";
    return (fixtures / ("v" + std::to_string(c.version)) / (c.binary ? "binary" : "text") / "north.mdl").string() +
           ending;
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
    // after Load when it is on; old files hold them in the model file.
    template <typename Data> void Loaded(Data *data, int v, bool delayed)
    {
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->IsLoaded(), v >= 14 && delayed ? 0 : 1);
        if (!data->IsLoaded()) {
            EXPECT_EQ(data->Load(), 1);
        }
    }

    // Every object of NorthModel as the version holds it.
    void CheckNorth(StrovaModel *model, int v, bool delayed)
    {
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(IsText(model->ModelName(), "North"));
        EXPECT_EQ(model->AnyFileTruncated(), 0);
        EXPECT_EQ(model->Version(0), v >= 14 ? North::kSaveCounter : 0);
        EXPECT_EQ(model->IsWireframeLoaded(), v >= 14 && delayed ? 0 : 1);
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
        EXPECT_EQ(cs->InZone(), v > 5 ? 2 : 0);
        EXPECT_EQ(cs->CentralLong(), v > 5 ? -3.5 : 0.0);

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
        EXPECT_EQ(surface->Type(), v >= 10 ? StrovaSurface::HORIZON : StrovaSurface::AUXILLIARY);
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
        if (v >= 14) {
            EXPECT_EQ(geometry->Identifier(), North::kGeometry);
        }
        ASSERT_NO_FATAL_FAILURE(Loaded(geometry, v, delayed));
        EXPECT_EQ(geometry->MissingValue(), -999.25f);
        // The cell status came with the data files.
        EXPECT_EQ(geometry->CellStatus(1, 0, 0), v >= 14 ? StrovaGeometry::S_INACTIVE : StrovaGeometry::S_ACTIVE);
        EXPECT_EQ(geometry->CellStatus(0, 0, 0), StrovaGeometry::S_ACTIVE);
        EXPECT_EQ(geometry->VertexIs(0, 0), StrovaGeometry::S_EQUAL_AXIS);
        EXPECT_EQ(geometry->VertexIs(1, 0), StrovaGeometry::S_UNEQUAL_AXIS);
        EXPECT_EQ(geometry->ZValue(1, 0, 2), 1025.0f);
        // Layer identifiers and the reference fields came with version 5.
        EXPECT_EQ(geometry->KLayerID(1), v >= 5 ? 8 : 0);
        EXPECT_EQ(geometry->LapType(), v >= 5 ? StrovaGeometry::S_OFFLAP : StrovaGeometry::S_ONLAP);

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
        StrovaEdgeSet *edges = side->Edges();
        ASSERT_NE(edges, nullptr);
        EXPECT_EQ(edges->Owner(), wireframe);
        ASSERT_EQ(edges->CountOfBoundaryLoop(), 1);
        // Up to 5 the edges are made into one boundary and one interior loop.
        EXPECT_EQ(edges->CountOfInteriorLoop(), v <= 5 ? 1 : 0);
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

        if (v <= 5) {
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
            EXPECT_EQ(volume->NthKLayerEdge(0) != nullptr, v <= 12 || v >= 17);
            EXPECT_EQ(volume->NthKLayerEdge(1), nullptr);
        }

        // Reference surfaces came with version 5.
        if (v > 4) {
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
        EXPECT_EQ(model->WellboreCount(), 0);
    }
};

// The stored files are what the builders make.
TEST_F(OldFileTest, StoredFilesAreTheBuiltOnes)
{
    for (const OldCase &c : kOldCases) {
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
    for (const OldCase &c : kOldCases) {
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

} // namespace
