// The properties, lookups and property group of "northern boundary", the lattice wireframe
// of "boundary blocks 2, 3", and the two fault intersections whose loops run along it.

#include "Corvel.hpp"

#include "SKV2DArray.h"
#include "SKVString.h"
#include "StrovaArray2dVector.h"
#include "StrovaArray3dVector.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayShort.h"
#include "StrovaColor.h"
#include "StrovaEdgeSet.h"
#include "StrovaFaultIntersection.h"
#include "StrovaHistory.h"
#include "StrovaLookup.h"
#include "StrovaLookupString.h"
#include "StrovaLookupTable.h"
#include "StrovaModel.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaSection.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaWireframe.h"
#include "SurfaceBuilders.hpp"
#include "TypedArray.hpp"
#include "cSetStrovaPolyLineNode.h"

namespace {

// "northern boundary" has 10 x 7 nodes; each throw buffer holds one value per node, of which
// the face-centred arrays use the first 9 x 6.
const int kNi = 10;
const int kNj = 7;

// A buffer of kNi x kNj values, value(i, j) written through a typed array that borrows it.
template <typename T, typename Value>
T *ThrowBuffer(Value value)
{
    // The buffer has 70 elements and the loops write every one, so it needs no initial values. The
    // caller receives the raw pointer and passes it to Accept.
    T *buffer = new T[kNi * kNj];
    TypedArray2D<T> grid(kNi, kNj, buffer);
    for (int i = 0; i < kNi; i++)
        for (int j = 0; j < kNj; j++)
            value(*grid.Ndx(i, j), i, j);
    // The typed array ends at this return, but the buffer it borrowed lives on for the caller.
    return buffer;
}

} // namespace

// Fills throws[0] to throws[2]. The last two slots wait for MakeLookupsAndSectionGroup, because
// they need the colour lookup, and MakeModelPropertyGroups needs all five.
void MakeNorthernThrows(SampleModel &s)
{
    Strova2dVector missing2 = {0.0f, 0.0f};
    // As no values exist yet, the typed null pointer tells the constructor which kind of value the
    // property will hold.
    s.throws[0] =
        new StrovaProperty(s.northern, Txt("throw"), Txt("throw"), Txt("ftUS"), StrovaProperty::FRONT, missing2,
                           static_cast<Strova2dVector *>(nullptr), StrovaProperty::FACE_CENTERED, nullptr);
    Accept<StrovaArray2dVector>(s.throws[0], missing2, ThrowBuffer<Strova2dVector>([](Strova2dVector &v, int i, int j) {
                                    // Node (4, 3) gets (2.0, 1.5).
                                    v.coord1 = static_cast<float>(0.5 * i);
                                    v.coord2 = static_cast<float>(0.5 * j);
                                }));

    Strova3dVector missing3 = {0.0f, 0.0f, 0.0f};
    s.throws[1] =
        new StrovaProperty(s.northern, Txt("throw"), Txt("throw"), Txt("ftUS"), StrovaProperty::FRONT, missing3,
                           static_cast<Strova3dVector *>(nullptr), StrovaProperty::FACE_CENTERED, nullptr);
    Accept<StrovaArray3dVector>(s.throws[1], missing3, ThrowBuffer<Strova3dVector>([](Strova3dVector &v, int i, int j) {
                                    // Node (4, 3) gets (2.0, 2.25, 12.0); the third coordinate is
                                    // the product of the indices.
                                    v.coord1 = static_cast<float>(0.5 * i);
                                    v.coord2 = static_cast<float>(0.75 * j);
                                    v.coord3 = static_cast<float>(i * j);
                                }));

    // This colour is a local object that ends with the function, whereas the block units are given
    // heap copies.
    StrovaColor fullRed(s.context, 1.0f, 0.0f, 0.0f, Txt("full red"));
    s.northern->SetColor(fullRed);

    s.throws[2] = new StrovaProperty(s.northern, Txt("throw"), Txt("throw"), Txt("ftUS"), StrovaProperty::BACK, -999.0f,
                                     static_cast<float *>(nullptr), StrovaProperty::FACE_CENTERED, nullptr);
    Accept<StrovaArrayFloat>(s.throws[2], -999.0f,
                             ThrowBuffer<float>([](float &v, int i, int j) { v = static_cast<float>(i * j); }));
}

// Creates both lookups before anything that refers to them: the two properties below take the
// colour lookup by pointer, and MakeBlockUnitProperties later finds both by name.
void MakeLookupsAndSectionGroup(SampleModel &s)
{
    StrovaModel *model = s.model;
    // The position is the code stored in coded properties, so 0 means red and 6 violet. Reordering
    // the names would recolour existing codes.
    static const char *const kColourNames[7] = {"red", "orange", "yellow", "green", "blue", "indigo", "violet"};
    StrovaLookup *colours = new StrovaLookup(Txt("Colors"), 7, model);
    for (int n = 0; n < 7; n++)
        colours->SetNthItem(n, new StrovaLookupString(s.context, Txt(kColourNames[n])));

    StrovaLookup *waveforms = new StrovaLookup(Txt("Waveforms"), 5, model);
    for (int n = 0; n < 5; n++) {
        // The tables grow with n: 3, 6, 9, 12 and 15 rows of two columns.
        int rows = 3 * (n + 1);
        float *table = new float[rows * 2];
        SKV2DArray grid(rows, 2, table);
        for (int r = 0; r < rows; r++) {
            // Row 4 of table 2 is (8, 800). Table 0 is all zeros, since n is a factor in both
            // columns.
            grid.Ndx(r, 0) = static_cast<float>(n * r);
            grid.Ndx(r, 1) = static_cast<float>(100 * n * r);
        }
        // Each table has a buffer of its own, which is handed over with its row count and not
        // deleted here.
        waveforms->SetNthItem(n, new StrovaLookupTable(s.context, rows, table));
    }

    StrovaHistory *record = new StrovaHistory(model, Txt("lookup history"), Txt("a string and a table lookup"));
    record->AddObjectChanged(colours);
    record->AddObjectChanged(waveforms);

    s.throws[3] = new StrovaProperty(s.northern, Txt("throw"), Txt("throw"), Txt("ftUS"), StrovaProperty::BACK, colours,
                                     static_cast<unsigned char>(0), static_cast<unsigned char *>(nullptr),
                                     StrovaProperty::FACE_CENTERED, nullptr);
    // The largest product is 9 * 6 = 54, which fits a byte. Along i = 0 and j = 0 the product is
    // 0, the same as the missing value passed here.
    Accept<StrovaArrayByte>(
        s.throws[3], static_cast<unsigned char>(0),
        ThrowBuffer<unsigned char>([](unsigned char &v, int i, int j) { v = static_cast<unsigned char>(i * j); }));

    // The name is "throws", where the other four properties use "throw", so a search by name
    // treats it differently.
    s.throws[4] = new StrovaProperty(s.northern, Txt("throws"), Txt("throw"), Txt("ftUS"), StrovaProperty::BACK,
                                     colours, static_cast<unsigned short>(0), static_cast<unsigned short *>(nullptr),
                                     StrovaProperty::FACE_CENTERED, nullptr);
    Accept<StrovaArrayShort>(
        s.throws[4], static_cast<unsigned short>(0),
        ThrowBuffer<unsigned short>([](unsigned short &v, int i, int j) { v = static_cast<unsigned short>(i * j); }));

    // Two groups share this name: one belongs to the model, the other to the section. The
    // section's group is filled first and then added to the model's.
    StrovaModelPropertyGroup *grouping = new StrovaModelPropertyGroup(Txt("Section 1 group"), model);
    StrovaPropertyGroup *group = new StrovaPropertyGroup(Txt("Section 1 group"), s.northern);
    for (int n = 0; n < 4; n++) {
        SKVString name;
        name << n << " month";
        StrovaTimeStepGroup *step = new StrovaTimeStepGroup(name.String(), group);
        // Every step holds the same two properties, throws[4] ahead of throws[3].
        step->AddProperty(s.throws[4]);
        step->AddProperty(s.throws[3]);
    }
    grouping->AddGroup(group);
}

// Builds a lattice of 2 x 4 x 3 vertices spaced 300 apart, then joins neighbours with polylines.
// MakeFaultIntersections later finds its start points here by coordinates, so it must run
// afterwards and the spacing must stay in step with it.
void MakeFaultLattice(SampleModel &s)
{
    StrovaSection *owner = s.fault23;
    // The nesting order matters, with c innermost, because the vertices are later fetched by their
    // position in the wireframe.
    for (int a = 0; a < 2; a++)
        for (int b = 0; b < 4; b++)
            for (int c = 0; c < 3; c++)
                new StrovaTrimVertex(owner, 300.0 * b, 300.0 * a, 300.0 * c);

    StrovaWireframe *wireframe = owner->Wireframe();
    // Turns lattice indices into creation order: a step in a skips 12 vertices and a step in b
    // skips 3. Vertex (1, 2, 1) is number 12 + 6 + 1 = 19, at (600, 300, 300). This holds only if
    // the section's wireframe had no trim vertices before the loops above.
    auto vertex = [wireframe](int a, int b, int c) { return wireframe->NthStrovaTrimVertex(12 * a + 3 * b + c); };
    auto polyLine = [&](StrovaTrimVertex *left, StrovaTrimVertex *right, double x0, double y0, double z0, double x1,
                        double y1, double z1) {
        // The end points come from the two vertices; the nodes appended next are the points at one
        // and two thirds of the way.
        StrovaPolyLine *line = new StrovaPolyLine(owner, left, right);
        *line->PolyLineNodes() += new StrovaPolyLineNode(s.context, x0, y0, z0);
        *line->PolyLineNodes() += new StrovaPolyLineNode(s.context, x1, y1, z1);
    };
    for (int a = 0; a < 2; a++)
        for (int b = 0; b < 4; b++)
            for (int c = 0; c < 3; c++) {
                double x = 300.0 * b, y = 300.0 * a, z = 300.0 * c;
                // The limits on b and c keep the line from reaching past the last vertex. This
                // direction yields 2 x 3 x 3 = 18 lines and the next one 2 x 4 x 2 = 16.
                if (b < 3)
                    polyLine(vertex(a, b, c), vertex(a, b + 1, c), x + 100, y, z, x + 200, y, z);
                if (c < 2)
                    polyLine(vertex(a, b, c), vertex(a, b, c + 1), x, y, z + 100, x, y, z + 200);
                // Drawn from the first layer only, so each of the 12 cross lines is made once.
                // That layer lies at y = 0, which is why 100 and 200 can be written directly.
                if (a == 0)
                    polyLine(vertex(0, b, c), vertex(1, b, c), x, 100.0, z, x, 200.0, z);
            }
}

// Needs the lattice from MakeFaultLattice and all four side sections. Each loop is owned by the
// first section of the intersection it bounds.
void MakeFaultIntersections(SampleModel &s)
{
    StrovaModel *model = s.model;
    StrovaTrimLoop *loop1 = new StrovaTrimLoop(s.northern, nullptr);
    StrovaTrimLoop *loop2 = new StrovaTrimLoop(s.southern, nullptr);
    // Each loop runs up one lattice polyline and back down it.
    auto upAndDown = [model](StrovaTrimLoop *loop, float x, float y, float z) {
        // The vertex is found by its coordinates in the whole model. If it or a line from it is
        // absent, the loop stays without edges but is still added to its intersection below.
        StrovaTrimVertex *vertex = model->TrimVertexLocatedBy(x, y, z);
        StrovaPolyLine *line = vertex ? PolyLineInDirection(model, vertex, 4) : nullptr;
        if (!line)
            return;
        // The same polyline is used twice in opposite directions, so the loop returns to its
        // starting vertex and closes.
        loop->AddLoopEdge(new StrovaTrimEdge(line, S_LEFT_TO_RIGHT));
        loop->AddLoopEdge(new StrovaTrimEdge(line, S_RIGHT_TO_LEFT));
    };
    // This start is lattice vertex (1, 1, 0), and the next call begins at vertex (0, 0, 0).
    upAndDown(loop1, 300.0f, 300.0f, 0.0f);
    upAndDown(loop2, 0.0f, 0.0f, 0.0f);
    StrovaFaultIntersection *first = new StrovaFaultIntersection(model, s.northern, s.eastern);
    StrovaFaultIntersection *second = new StrovaFaultIntersection(model, s.southern, s.western);
    first->Edges()->AddBoundaryLoop(loop1);
    second->Edges()->AddBoundaryLoop(loop2);
}
