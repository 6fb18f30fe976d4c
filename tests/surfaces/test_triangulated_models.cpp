// Whole models with a triangulated surface through save and reopen: its
// vertices, faces and octree in the TSurf file, a property on its faces and
// one on its vertices, and surface cells of a grid geometry on the surface's
// IJ surface, at the layouts these have had, in both forms, reopened with
// delayed loading on and off.

#include "model_files.hpp"
#include "test_access.h"

#include "FileFormat.hpp"
#include "StrovaArrayFloat.h"
#include "StrovaArrayInt.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaIJSurface.h"
#include "StrovaProperty.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSOctTreeNode.h"
#include "StrovaSurfaceCell.h"
#include "StrovaTriangleFace.h"
#include "StrovaTriangleVertex.h"
#include "StrovaTriangulatedSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Five vertices, four triangles around the middle one.
const std::vector<float> kCoordinates = {0, 0, 100, 10, 0, 101, 10, 10, 102, 0, 10, 103, 5, 5, 104.5f};
// Every three numbers are one face, as indices into the five vertices above. Each triple ends in
// 4, the middle vertex, which is why the checks later find four faces on it.
const std::vector<int> kCorners = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
// Four dips, one per face, and five codes below, one per vertex. The two lengths differ, so a
// property laid on the wrong grid could not compare equal after reopening.
const std::vector<float> kDips = {10.5f, 20.5f, 30.5f, 40.5f};
const std::vector<int> kCodes = {7, 8, 9, 10, 11};
// Eight floats make up the UV array of a single surface cell, and ExpectModel reads back that
// many.
const std::vector<float> kUVs = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};

// Objects are remembered by identifier rather than by pointer, because the model that was built is
// destroyed before the checks run on a reopened one.
struct Built
{
    int surfaceId = 0;
    int geometryId = 0;
    int dipId = 0;
    int codeId = 0;
};

// Adds the surface, its octree, two properties and a geometry with two surface cells to the model.
// The order of the two cells matters, since ExpectModel finds them by position.
Built BuildModel(StrovaModel *model)
{
    StrovaContext *context = model->Context();
    Built b;
    StrovaReferenceSurface *surface =
        new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, StrovaSurface::FAULT);
    // Local copies are passed so that the constants stay untouched for the comparison after
    // reopening.
    std::vector<float> coordinates = kCoordinates;
    std::vector<int> corners = kCorners;
    StrovaTriangulatedSurface *triangulated =
        surface->CreateTriangulatedSurface(5, coordinates.data(), 4, corners.data());
    // The bounds enclose all five vertices: x and y run from 0 to 10, and z from 100 to 105 with
    // the highest vertex at 104.5. The pointer is not kept, because the node is reached later as
    // the surface's octree 0.
    new StrovaSOctTreeNode(triangulated, 0.0f, 10.0f, 0.0f, 10.0f, 100.0f, 105.0f, 2, 2, 1);
    float *dips = new float[4];
    std::copy(kDips.begin(), kDips.end(), dips);
    int *codes = new int[5];
    std::copy(kCodes.begin(), kCodes.end(), codes);
    // The float null value and float array make this a float property, and the int ones below make
    // an int property. ExpectModel casts each property's data on that basis.
    StrovaProperty *dip = new StrovaProperty(triangulated, Text("dip"), Text("dip"), Text("deg"), StrovaProperty::FRONT,
                                             -1.0f, dips, StrovaProperty::FACE_CENTERED);
    StrovaProperty *code = new StrovaProperty(triangulated, Text("code"), Text("code"), Text(""), StrovaProperty::BOTH,
                                              -1, codes, StrovaProperty::NODE_CENTERED);

    StrovaGrid *grid = new StrovaGrid(context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 1.0f, 0, 6, nullptr, 0.0f,
                                      1.0f, 0, 5, 0.0f, 1.0f, 0, 3);
    StrovaGeometry *geometry = new StrovaGeometry(model, grid, -999.0f);
    model->AddGeometry(geometry);
    // Three Z values are given for column 1, 1, matching the 3 that ends the grid's last axis.
    geometry->SetZValue(1, 1, new float[3]{1000.0f, 1001.0f, 1002.0f});
    float *uvs = new float[8];
    std::copy(kUVs.begin(), kUVs.end(), uvs);
    // Cell 0 carries a full set of values: side BACK, index 2, 3, 1, face 4 and eight UVs. Cell 1
    // below has no UV array, so its absence has to survive the save as well.
    geometry->SetSurfaceIntersection(surface->NthIJSurface(0), StrovaSurfaceCell::BACK, 2, 3, 1, 4, uvs);
    geometry->SetSurfaceIntersection(surface->NthIJSurface(0), StrovaSurfaceCell::FRONT, 0, 0, 0, 1, nullptr);

    b.surfaceId = surface->Identifier();
    b.geometryId = geometry->Identifier();
    b.dipId = dip->Identifier();
    b.codeId = code->Identifier();
    return b;
}

// Before version 28 the model holds no grid geometries of its own (they
// belong to block units), so the cells come back from 28 on only.
void ExpectModel(StrovaModel *model, const Built &b, int version)
{
    // The assertions that stop on failure leave only this function, so the calling test carries on
    // after it.
    StrovaReferenceSurface *surface = model->ReferenceSurfaceIdentifiedBy(b.surfaceId);
    ASSERT_NE(surface, nullptr);
    StrovaTriangulatedSurface *triangulated = surface->TriangulatedSurface();
    ASSERT_NE(triangulated, nullptr);
    // With delayed loading the vertices and faces may not be in memory yet, so they are loaded
    // before anything is counted.
    if (!triangulated->IsLoaded()) {
        ASSERT_EQ(triangulated->Load(), 1);
    }
    int count = 0;
    // The caller owns the returned array, and count is set by the call. Five vertices at three
    // floats each give the 15 values compared; the faces below give 4 times 3, or 12.
    std::unique_ptr<float[]> coordinates(triangulated->Vertices(count));
    ASSERT_EQ(count, 5);
    EXPECT_EQ(std::vector<float>(coordinates.get(), coordinates.get() + 15), kCoordinates);
    std::unique_ptr<int[]> corners(triangulated->Faces(count));
    ASSERT_EQ(count, 4);
    EXPECT_EQ(std::vector<int>(corners.get(), corners.get() + 12), kCorners);
    // The middle vertex is a corner of every face.
    EXPECT_EQ(triangulated->NthVertex(4)->FaceCount(), 4);

    ASSERT_EQ(triangulated->OctTreeCount(), 1);
    StrovaSOctTreeNode *root = triangulated->NthOctTree(0);
    // The root has been split, so it holds no vertex itself and its four children are the terminal
    // nodes.
    EXPECT_EQ(root->TerminalNode(), 0);
    EXPECT_EQ(root->VertexCount(), 0);
    // Each outer vertex falls in one quarter, which makes 4. The middle one at 5, 5 sits on both
    // dividing lines of the 0 to 10 square and is counted once per quarter, which makes 4 more, so
    // the sum is 8 for five vertices.
    int held = 0;
    for (int leaf = 0; leaf < 4; leaf++) {
        StrovaSOctTreeNode *child = root->Leaf(static_cast<StrovaSOctTreeNode::OctTreeBranches>(leaf));
        ASSERT_NE(child, nullptr) << leaf;
        EXPECT_EQ(child->TerminalNode(), 1) << leaf;
        held += child->VertexCount();
    }
    // The middle vertex lies in all four quarters.
    EXPECT_EQ(held, 4 + 4);

    // The properties were constructed on the triangulated surface but are found through the
    // reference surface that owns it.
    StrovaProperty *dip = surface->PropertyIdentifiedBy(b.dipId);
    StrovaProperty *code = surface->PropertyIdentifiedBy(b.codeId);
    ASSERT_NE(dip, nullptr);
    ASSERT_NE(code, nullptr);
    // The arrays are loaded before Value is read, and Load has to report 1 whether or not loading
    // was delayed.
    ASSERT_EQ(dip->Data()->Load(), 1);
    ASSERT_EQ(code->Data()->Load(), 1);
    float *dips = static_cast<StrovaArrayFloat *>(dip->Data())->Value();
    int *codes = static_cast<StrovaArrayInt *>(code->Data())->Value();
    ASSERT_NE(dips, nullptr);
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(std::vector<float>(dips, dips + 4), kDips);
    EXPECT_EQ(std::vector<int>(codes, codes + 5), kCodes);

    StrovaGeometry *geometry = model->GridGeometryIdentifiedBy(b.geometryId);
    // The runs at versions 23 and 20 end in this branch, while those at 36 and 31 go on to the
    // cells.
    if (Before(version, kModelGeometriesFrom)) {
        EXPECT_EQ(geometry, nullptr);
        EXPECT_EQ(surface->NthIJSurface(0)->SurfaceCellCount(), 0);
        return;
    }
    ASSERT_NE(geometry, nullptr);
    if (!geometry->IsLoaded()) {
        ASSERT_EQ(geometry->Load(), 1);
    }
    // Cell 1 is checked for null here because its UV array is read further down without another
    // check.
    ASSERT_NE(geometry->NthSurfaceCell(1), nullptr);
    StrovaSurfaceCell *cell = geometry->NthSurfaceCell(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Surface(), surface->NthIJSurface(0));
    EXPECT_EQ(cell->Side(), StrovaSurfaceCell::BACK);
    EXPECT_EQ(cell->CellFaceNumber(), 4);
    // The starting values of -1 match no expected index, so an output that CellIndex leaves alone
    // shows up in the comparison.
    int i = -1, j = -1, k = -1;
    cell->CellIndex(geometry, i, j, k);
    EXPECT_EQ(std::vector<int>({i, j, k}), std::vector<int>({2, 3, 1}));
    ASSERT_NE(cell->UVArray(), nullptr);
    EXPECT_EQ(std::vector<float>(cell->UVArray(), cell->UVArray() + 8), kUVs);
    EXPECT_EQ(geometry->NthSurfaceCell(1)->UVArray(), nullptr);
    // The cells are counted from the surface's end too, so the link between geometry and IJ
    // surface must be restored in both directions.
    EXPECT_EQ(surface->NthIJSurface(0)->SurfaceCellCount(), 2);
}

using Layout = std::tuple<int, short, short>; // version, binary, delayed loading

// Each parameter set gives one complete run of saving, reopening, saving in place and reopening.
class TriangulatedModelTest : public ModelFileTest, public ::testing::WithParamInterface<Layout>
{
};

TEST_P(TriangulatedModelTest, SurfaceOctreePropertiesAndCellsComeBack)
{
    const int version = std::get<0>(GetParam());
    const short binary = std::get<1>(GetParam());
    const short delayed = std::get<2>(GetParam());
    Built built;
    {
        // The built model lives only in this block, so what is checked afterwards comes from the
        // file and the identifiers in built.
        std::unique_ptr<StrovaModel> model(NewNorth());
        built = BuildModel(model.get());
        std::string path = Path("m.mdl");
        ASSERT_EQ(model->ArchiveModel(Text(path), binary, version), 1);
    }
    // The context is declared before the model read with it and so outlives it. The loading
    // switches are set before the file is opened, since they decide what is read at that point.
    StrovaContext reading;
    reading.SetAutoBackup(0);
    reading.SetLoadOnDemand(delayed);
    reading.SetLoadOnDemand2(delayed);
    std::string path = Path("m.mdl");
    std::unique_ptr<StrovaModel> reopened(StrovaModel::UnarchiveModel(&reading, Text(path)));
    ASSERT_NE(reopened, nullptr);
    ExpectModel(reopened.get(), built, version);

    // Saved again in place and reopened once more.
    ASSERT_EQ(reopened->ArchiveModel(Text(path), binary, version), 1);
    // The first reopened model is released before the file is read again, so the second check
    // rests on the rewritten file alone.
    reopened.reset();
    StrovaContext again;
    again.SetLoadOnDemand(delayed);
    again.SetLoadOnDemand2(delayed);
    std::unique_ptr<StrovaModel> second(StrovaModel::UnarchiveModel(&again, Text(path)));
    ASSERT_NE(second, nullptr);
    ExpectModel(second.get(), built, version);
}

// Four versions, two forms and two loading modes give 16 runs.
INSTANTIATE_TEST_SUITE_P(Layouts, TriangulatedModelTest,
                         ::testing::Combine(::testing::Values(36, 31, 23, 20), ::testing::Values(1, 0),
                                            ::testing::Values(1, 0)),
                         [](const ::testing::TestParamInfo<Layout> &info) {
                             // Test names have to be unique and limited to letters, digits and
                             // underscores. Version 36, binary 1 and delayed 1 give
                             // v36_binary_delayed.
                             return "v" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_binary" : "_text") +
                                    (std::get<2>(info.param) ? "_delayed" : "_immediate");
                         });

} // namespace
