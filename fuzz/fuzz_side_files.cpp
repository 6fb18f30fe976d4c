// Feeds arbitrary bytes to the readers of a model's side files: the data
// file of a grid geometry, the property data file of each typed array (read
// whole and one box at a time, then a box edit merged into it on Unload), the
// side file of a colour table, the data file of a wireframe (whose objects
// are then walked through their stubs) and the TSurf file of a triangulated
// surface with an octree. A good model with one of each is saved
// once; every input replaces one side file, chosen by its first byte, and the
// model is opened with delayed loading so that only that file is read.

#include "StrovaArray.h"
#include "StrovaArrayFragment.h"
#include "StrovaColor.h"
#include "StrovaColorTable.h"
#include "StrovaColorTableList.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaLookup.h"
#include "StrovaModel.h"
#include "StrovaEdgeSet.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaProperty.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaStairSteppedFault.h"
#include "StrovaIJKCellPair.hpp"
#include "StrovaIJSurface.h"
#include "StrovaSOctTreeNode.h"
#include "StrovaTriangleFace.h"
#include "StrovaTriangleVertex.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaWireframe.h"
#include "cSetStrovaPolyLineNode.h"

#include "fuzz_files.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

// Drops const for library parameters declared as char *. The argument is usually a literal, so a
// callee must not write through it.
char *Text(const char *text)
{
    return const_cast<char *>(text);
}

// What each input needs to find the objects again in a freshly opened model. It holds identifiers
// and not pointers, because the model that was built is deleted before the first input runs.
struct GoodModel
{
    std::string directory;
    std::string path;
    int geometryId = 0;
    std::vector<int> propertyIds;
    int colorTableId = 0;
    int wireframeId = 0;
    int tsurfId = 0;
    std::vector<std::pair<std::string, std::string>> files; // name, good bytes
};

// 3 x 2 x 2 nodes, 2 x 1 x 1 cells; one property of each typed array a
// geometry can carry, node-centred so that boxes have room to move.
const GoodModel &Good()
{
    // Built once per process, with a non-empty path as the sign that it is done. The path is set
    // before the work is finished, which holds only because the failures checked below abort
    // instead of returning.
    static GoodModel good;
    if (!good.path.empty())
        return good;
    good.directory = ScratchDirectory("fuzz_side_files");
    good.path = good.directory + "/good.bin";

    StrovaContext context;
    context.SetFileNameManipulation(0);
    context.SetAutoBackup(0);
    StrovaCoordinateSystem *system =
        new StrovaCoordinateSystem(&context, Text("Local"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"),
                                   Text("y"), Text("m"), Text("z"), Text("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    StrovaModel *model = new StrovaModel(Text("Good"), system);
    StrovaGrid *grid = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 1.0f, 0, 3, nullptr, 0.0f,
                                      1.0f, 0, 2, 0.0f, 1.0f, 0, 2);
    StrovaGeometry *geometry = new StrovaGeometry(model, grid, -999.0f);
    model->AddGeometry(geometry);
    // Gives the node column at (1, 1) one value for each of its two layers.
    geometry->SetZValue(1, 1, new float[2]{0.5f, 1.5f});
    good.geometryId = geometry->Identifier();
    // Stair steps on a fault's IJ surface, which the data name by identifier.
    StrovaSection *fault =
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("F"), model, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
    geometry->SetStairSteppedSurface(fault->NthIJSurface(0),
                                     new StrovaIJKCellPair[2]{{0, 0, 0, 1, 1, 0, 0, 2}, {1, 0, 0, 3, 1, 1, 0, 4}}, 2);

    // 3 * 2 * 2 nodes, the length of each array below; it has to follow the grid if that changes.
    const int nodes = 12;
    StrovaProperty::AttachmentPoint at = StrovaProperty::NODE_CENTERED;
    float *floats = new float[nodes];
    int *ints = new int[nodes];
    unsigned char *bytes = new unsigned char[nodes];
    unsigned short *shorts = new unsigned short[nodes];
    Strova2dVector *pairs = new Strova2dVector[nodes];
    Strova3dVector *triples = new Strova3dVector[nodes];
    for (int n = 0; n < nodes; n++) {
        // The patterns differ on purpose of the data they leave in the files: the floats hold 1.0
        // six times and then 1.5 up to 2.75 without repeats, the ints come in three runs of four,
        // the bytes cycle through 0, 1, 2 with no runs, and the shorts, 300 to 311, do not fit in
        // one byte.
        floats[n] = n < 6 ? 1.0f : 0.25f * static_cast<float>(n);
        ints[n] = n / 4;
        bytes[n] = static_cast<unsigned char>(n % 3);
        shorts[n] = static_cast<unsigned short>(300 + n);
        pairs[n] = Strova2dVector{static_cast<float>(n), 2.0f};
        triples[n] = Strova3dVector{1.0f, static_cast<float>(n), -1.0f};
    }
    StrovaLookup *lookup = new StrovaLookup(Text("codes"), 3, model);
    // The type of the null value takes part in choosing the constructor, hence -1.0f beside
    // floats, -1 beside ints and the casts for the byte and short arrays.
    StrovaProperty *made[] = {
        new StrovaProperty(geometry, Text("f"), Text("t"), Text("u"), -1.0f, floats, at),
        new StrovaProperty(geometry, Text("i"), Text("t"), Text("u"), -1, ints, at),
        new StrovaProperty(geometry, Text("b"), Text("t"), Text("u"), lookup, static_cast<unsigned char>(255), bytes,
                           at),
        new StrovaProperty(geometry, Text("s"), Text("t"), Text("u"), lookup, static_cast<unsigned short>(9999), shorts,
                           at),
        new StrovaProperty(geometry, Text("v2"), Text("t"), Text("u"), Strova2dVector{0, 0}, pairs, at),
        new StrovaProperty(geometry, Text("v3"), Text("t"), Text("u"), Strova3dVector{0, 0, 0}, triples, at),
    };
    std::vector<int> ids = {geometry->Identifier()};
    for (StrovaProperty *property : made) {
        // Two identifiers are kept for each property: its own, to look it up in the reopened
        // model, and that of its data array, which names the side file.
        good.propertyIds.push_back(property->Identifier());
        ids.push_back(property->Data()->Identifier());
    }

    StrovaColorTable *table = new StrovaColorTable(model, 4, StrovaColorTable::ALL);
    // Both colours live on the stack until the function returns, so they outlast the model, which
    // is deleted further down.
    StrovaColor red(&context, 1.0f, 0.0f, 0.0f, Text("red"));
    StrovaColor blue(&context, 0.0f, 0.0f, 1.0f, Text("blue"));
    table->AddColorRow(0.0f, 1.0f, &red);
    table->AddColorRow(0, 1.0f, 1, 2.0f, &red, &blue);
    model->ColorTableList()->AddTableFor(Text("porosity"), table);
    good.colorTableId = table->Identifier();

    // A closed outline of three polylines, one with inner nodes, and a free loop.
    StrovaReferenceSurface *surface =
        new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, StrovaSurface::FAULT);
    StrovaTrimVertex *a = new StrovaTrimVertex(surface, 0.0, 0.0, 0.0);
    StrovaTrimVertex *b = new StrovaTrimVertex(surface, 1.0, 0.0, 0.5);
    StrovaTrimVertex *c = new StrovaTrimVertex(surface, 0.0, 1.0, 1.0);
    StrovaPolyLine *ab = new StrovaPolyLine(surface, a, b);
    *ab->PolyLineNodes() += new StrovaPolyLineNode(&context, 0.5, 0.0, 0.25);
    StrovaPolyLine *bc = new StrovaPolyLine(surface, b, c);
    StrovaPolyLine *ca = new StrovaPolyLine(surface, c, a);
    StrovaTrimLoop *outline = new StrovaTrimLoop(surface, Text("outline"));
    // The order matters: a to b, b to c and c to a, all taken left to right, make each edge end
    // where the next begins and so close the outline.
    for (StrovaPolyLine *line : {ab, bc, ca})
        outline->AddLoopEdge(new StrovaTrimEdge(line, S_LEFT_TO_RIGHT));
    surface->Edges()->AddBoundaryLoop(outline);
    StrovaTrimLoop *spare = new StrovaTrimLoop(surface, Text("free"));
    // Uses bc a second time in the opposite direction, so one polyline is shared by two loops.
    spare->AddLoopEdge(new StrovaTrimEdge(bc, S_RIGHT_TO_LEFT));
    good.wireframeId = surface->Wireframe()->Identifier();

    // Two triangles over four vertices, with a (2,2,1) octree and a property
    // on the faces and one on the vertices.
    float corners[12] = {0, 0, 0, 1, 0, 0.5f, 0, 1, 1, 1, 1, 1.5f};
    // Each three entries are indices of corners, themselves three floats apiece. The triangles 0,
    // 1, 2 and 1, 3, 2 share the edge between vertices 1 and 2.
    int triangles[6] = {0, 1, 2, 1, 3, 2};
    StrovaTriangulatedSurface *tsurf = surface->CreateTriangulatedSurface(4, corners, 2, triangles);
    // The pointer is not kept, as the node is attached to tsurf through its constructor and found
    // later with NthOctTree. Its box, 0 to 1, 0 to 1 and 0 to 1.5, encloses all four corners.
    new StrovaSOctTreeNode(tsurf, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.5f, 2, 2, 1);
    // The value counts must match the surface: two for the faces here, four for the vertices in
    // the next property.
    new StrovaProperty(tsurf, Text("dip"), Text("t"), Text("deg"), StrovaProperty::FRONT, -1.0f,
                       new float[2]{10.0f, 20.0f}, StrovaProperty::FACE_CENTERED);
    new StrovaProperty(tsurf, Text("amp"), Text("t"), Text("m"), StrovaProperty::BACK, -1, new int[4]{1, 2, 3, 4},
                       StrovaProperty::NODE_CENTERED);
    good.tsurfId = tsurf->Identifier();

    if (!model->ArchiveModel(&good.path[0], 1, 36))
        abort();
    // Pointers into the model end here, so the identifiers had to be copied out before.
    delete model;

    ids.push_back(good.colorTableId);
    ids.push_back(good.wireframeId);
    ids.push_back(good.tsurfId);
    // A side file is named after the model file with the identifier appended. Objects that wrote
    // none are left out, so the position in files follows the order of ids but need not equal it.
    for (int id : ids) {
        std::string name = good.path + "." + std::to_string(id);
        if (access(name.c_str(), R_OK) == 0)
            good.files.emplace_back(name, ReadFile(name));
    }
    if (good.files.size() < 2)
        abort();
    return good;
}

void Exercise(StrovaArray *array)
{
    (void)array->Version(1);
    (void)array->FileTruncated();
    // Reads the whole array first and lets it go again, so that the box reads below start from an
    // unloaded array.
    if (array->Load())
        (void)array->Unload();
    (void)array->Load(1, 2, 0, 2);
    StrovaArrayFragment *box = array->Load(0, 2, 1, 1, 0, 2);
    // No value is altered; the mark alone makes the array count as changed when it is unloaded.
    if (box != nullptr)
        array->MarkChanged();
    (void)array->Unload();
}

// Follows each edge of a loop to its starting point and nodes, which makes references read from
// the file resolve. A null loop is skipped.
void Walk(StrovaModel *model, StrovaTrimLoop *loop)
{
    if (loop == nullptr)
        return;
    (void)loop->IsLoop(model);
    for (int e = 0; e < loop->CountOfLoopEdge(); e++) {
        StrovaTrimEdge *edge = loop->NthLoopEdge(e);
        (void)edge->StartingPoint(model);
        (void)edge->NodeCount();
        (void)edge->NthNode(0);
    }
}

void Exercise(StrovaModel *model, int wireframeId)
{
    // A failure here, or a wireframe that cannot be found, aborts, whereas the wireframe's own
    // LoadWireframe further down may fail on a damaged data file and just ends the exercise.
    if (!model->LoadWireframe())
        abort();
    StrovaWireframe *wireframe = model->WireframeIdentifiedBy(wireframeId);
    if (wireframe == nullptr)
        abort();
    (void)wireframe->WireframeVersion(1);
    (void)wireframe->WireframeFileTruncated();
    if (!wireframe->LoadWireframe())
        return;
    for (int l = 0; l < wireframe->PolyLineCount(); l++) {
        StrovaPolyLine *line = wireframe->NthStrovaPolyLine(l);
        // Runs over the inner nodes and both ends: a line with one inner node is traversed at 0, 1
        // and 2.
        for (int n = 0; n <= line->InnerNodeCount() + 1; n++)
            (void)line->Traverse(n);
    }
    for (int s = 0; s < wireframe->EdgeSetCount(); s++) {
        StrovaEdgeSet *set = wireframe->NthStrovaEdgeSet(s);
        (void)set->StrovaBusinessOwner(model);
        for (int b = 0; b < set->CountOfBoundaryLoop(); b++)
            Walk(model, set->NthBoundaryLoop(b));
        for (int i = 0; i < set->CountOfInteriorLoop(); i++)
            Walk(model, set->NthInteriorLoop(i));
    }
    // Trim loops are also reached through the wireframe itself, which takes in a loop that no edge
    // set holds, such as the free one.
    for (int f = 0; f < wireframe->TrimLoopCount(); f++)
        Walk(model, wireframe->NthStrovaTrimLoop(f));
    // Marked only after the walks, so that the objects just read from the input go through the
    // unloading of changed data.
    wireframe->MarkWireframeChanged();
    (void)wireframe->UnloadWireframe();
}

void Exercise(StrovaTriangulatedSurface *surface)
{
    // The model file says that the surface exists, whatever its TSurf file holds, so its absence
    // aborts while a failed Load is an accepted outcome.
    if (surface == nullptr)
        abort();
    (void)surface->Version(1);
    (void)surface->FileTruncated();
    if (!surface->Load())
        return;
    for (int f = 0; f < surface->FaceCount(); f++) {
        StrovaTriangleFace *face = surface->NthFace(f);
        for (int c = 0; c < 3; c++)
            (void)face->NthVertex(c);
    }
    int count = 0;
    // The returned arrays belong to the caller and are freed at once; the calls are made for the
    // work of building them.
    delete[] surface->Faces(count);
    delete[] surface->Vertices(count);
    for (int t = 0; t < surface->OctTreeCount(); t++) {
        StrovaSOctTreeNode *root = surface->NthOctTree(t);
        // Looks one level below each root, at its eight possible branches, and a branch may be
        // null.
        for (int leaf = 0; leaf < 8; leaf++) {
            StrovaSOctTreeNode *child = root->Leaf(static_cast<StrovaSOctTreeNode::OctTreeBranches>(leaf));
            if (child != nullptr)
                (void)child->NthVertex(0);
        }
    }
    // Comes after the walks because it changes the surface, and needs the count check because a
    // damaged file may load with no vertices.
    if (surface->VertexCount() > 0)
        (void)surface->DropVertex(surface->NthVertex(0));
    surface->MarkChanged();
    (void)surface->Unload();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Called before the size check, so even an empty first input builds the good model.
    const GoodModel &good = Good();
    if (size == 0)
        return 0;
    // The first byte picks the file and the rest becomes its content. With 8 files, a byte of 10
    // picks index 2; an input of one byte leaves the chosen file empty.
    const auto &target = good.files[data[0] % good.files.size()];
    WriteFile(target.first, std::string(reinterpret_cast<const char *>(data) + 1, size - 1));

    StrovaContext context;
    context.SetFileNameManipulation(0);
    context.SetAutoBackup(0);
    context.SetLoadOnDemand(1);
    context.SetLoadOnDemand2(1);
    StrovaModel *model = StrovaModel::UnarchiveModel(&context, const_cast<char *>(good.path.c_str()));
    // The main model file is never replaced by an input, so failing to open it aborts instead of
    // counting as a rejected input.
    if (model == nullptr)
        abort();
    StrovaGeometry *geometry = model->GridGeometryIdentifiedBy(good.geometryId);
    if (geometry == nullptr)
        abort();
    (void)geometry->Version(1);
    (void)geometry->AnyFileTruncated();
    if (geometry->Load()) {
        (void)geometry->ZValue(1, 1, 1);
        for (int f = 0; f < geometry->StairStepCount(); f++) {
            StrovaStairSteppedFault *fault = geometry->NthStairSteppedFault(f);
            (void)fault->Surface();
            // Goes one index past the last pair on purpose, which is why the result is checked for
            // null before its fields are read.
            for (int p = 0; p <= fault->CellPairCount(); p++) {
                StrovaIJKCellPair *pair = fault->NthCellPair(p);
                if (pair != nullptr)
                    (void)(pair->i1 + pair->face2);
            }
        }
        geometry->MarkChanged();
        (void)geometry->Unload();
    }
    for (int id : good.propertyIds) {
        StrovaProperty *property = geometry->PropertyIdentifiedBy(id);
        // The properties and their array objects come from the main file and must be there even
        // when a data file is damaged.
        if (property == nullptr || property->Data() == nullptr)
            abort();
        Exercise(property->Data());
    }
    // Unlike the geometry and the properties, a missing table is tolerated here and skipped.
    StrovaColorTable *table = model->ColorTableList()->TableFor(Text("porosity"));
    if (table != nullptr) {
        (void)table->Version(1);
        if (table->Load())
            (void)table->Unload();
    }
    Exercise(model, good.wireframeId);
    Exercise(model->NthStrovaReferenceSurface(0)->TriangulatedSurface());
    // Deleted before the file is restored, so that nothing the model still does with its files can
    // fall on the good bytes.
    delete model;

    // The next input starts from the good files again.
    WriteFile(target.first, target.second);
    return 0;
}
