// The VRML 1.0 exports: surface nets, wire boxes of grid cells, coloured boxes
// of a float property's cells, and the wireframes' polylines and trim vertices.

#include <cmath>
#include <cstdio>
#include <memory>

#include "Console.hpp"

#include "StrovaArray.h"
#include "StrovaArrayFloat.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaProperty.h"
#include "StrovaSection.h"
#include "StrovaTripletArray.h"
#include "StrovaTrimVertex.h"
#include "StrovaWireframe.h"
#include "cSetStrovaPolyLineNode.h"

namespace {
// Deleter for OutFile. A unique_ptr calls its deleter just for a non-null pointer, so std::fclose
// never gets the null of a failed open, and early returns in the exports need no close of their
// own.
struct FileCloser
{
    void operator()(FILE *file) const { std::fclose(file); }
};
using OutFile = std::unique_ptr<FILE, FileCloser>;

// The file created, or none after "Unable to open %s\n".
OutFile CreateFile(const char *path)
{
    // Mode "w" empties an existing file at once, so a check made before this call leaves the old
    // file as it was, and one made after it does not.
    FILE *out = std::fopen(path, "w");
    if (out == nullptr)
        Print("Unable to open %s\n", path);
    return OutFile(out);
}

void WriteHeader(FILE *out)
{
    // VRML 1.0 wants this line first in the file, so the header goes out before any node.
    std::fputs("#VRML V1.0 ascii\n", out);
    std::fputs("DEF BackgroundColor Info { string \"1 1 1\"}\n\n", out);
}

// The file created with the VRML header written, or none as CreateFile.
OutFile CreateVrmlFile(const char *path)
{
    OutFile file = CreateFile(path);
    if (file != nullptr)
        WriteHeader(file.get());
    return file;
}

// Falling back to one node, not zero, lets WriteSurfaceNet treat a missing axis as a single row or
// column, while CellCounts turns the same one into zero cells.
int AxisNodes(StrovaGrid *grid, int axis)
{
    StrovaGridAxis *a = grid != nullptr ? grid->Axis(axis) : nullptr;
    return a != nullptr ? a->Count() : 1;
}

int AxisLow(StrovaGrid *grid, int axis)
{
    // The fallback of 0 pairs with the single node of AxisNodes: a missing axis has just index 0.
    StrovaGridAxis *a = grid != nullptr ? grid->Axis(axis) : nullptr;
    return a != nullptr ? a->LowBound() : 0;
}

// Cells along each axis of a grid; an axis it lacks has one node, no cells.
void CellCounts(StrovaGrid *grid, int &ci, int &cj, int &ck)
{
    // An axis of 4 nodes gives 3 cells. A count of 0 or less makes the callers' loops, or the test
    // in WriteColouredCells, write no box.
    ci = AxisNodes(grid, 0) - 1;
    cj = AxisNodes(grid, 1) - 1;
    ck = AxisNodes(grid, 2) - 1;
}

// The net of rows and columns of an IJ surface's nodes.
void WriteSurfaceNet(FILE *out, StrovaTripletArray *coordinates, int identifier)
{
    // The coordinates must be non-null and already loaded; both callers see to that first.
    StrovaGrid *grid = coordinates->Grid();
    int ni = AxisNodes(grid, 0);
    int nj = AxisNodes(grid, 1);
    // The coordinate array counts its nodes from each axis's low bound.
    int lowI = AxisLow(grid, 0);
    int lowJ = AxisLow(grid, 1);
    std::fprintf(out, "DEF Refsurface%d Coordinate3 { point [ \n", identifier);
    // Points are written with j running fastest, so node (i, j) becomes point i * nj + j counted
    // from 0, whatever the low bounds are. The index lists below depend on this order.
    for (int i = 0; i < ni; i++) {
        for (int j = 0; j < nj; j++) {
            float x = 0.0f, y = 0.0f, z = 0.0f;
            coordinates->XYZAt(lowI + i, lowJ + j, x, y, z);
            std::fprintf(out, "%.1f %.1f %.1f, \n", x, y, z);
        }
    }
    std::fputs("] }\n", out);
    std::fputs("IndexedLineSet {\n", out);
    std::fputs("coordIndex [\n", out);
    // One line per i, each ended by -1. With ni = 2 and nj = 3 this gives 0, 1, 2 and 3, 4, 5.
    for (int i = 0; i < ni; i++) {
        for (int j = 0; j < nj; j++)
            std::fprintf(out, "%d, \n", i * nj + j);
        std::fputs("-1, \n", out);
    }
    // The crossing lines, one per j over the same points: for ni = 2 and nj = 3 they are 0, 3 then
    // 1, 4 then 2, 5.
    for (int j = 0; j < nj; j++) {
        for (int i = 0; i < ni; i++)
            std::fprintf(out, "%d, \n", i * nj + j);
        std::fputs("-1, \n", out);
    }
    std::fputs("] }\n", out);
}

// A diffuse colour as VRML takes it, each part from 0 to 1.
struct Colour
{
    double red;
    double green;
    double blue;
};

// One cell as a box from its eight corners: black edges, and faces in the
// colour given for a property box.
void WriteCellBox(FILE *out, StrovaGeometry *geometry, int i, int j, int k, const Colour *colour)
{
    // The Separator keeps this box's points and materials from carrying over to the nodes after
    // it. Faces and edges inside it share the one point list.
    std::fputs("Separator { \nCoordinate3 { point [ \n", out);
    for (int c = 0; c < 8; c++) {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        // The index lists below need corners 0 to 3 to run round one face and 4 to 7 round the
        // opposite one in step, with corner c joined to c + 4.
        geometry->Values(i, j, k, c, x, y, z);
        std::fprintf(out, "%lf %lf %lf,\n", static_cast<double>(x), static_cast<double>(y), static_cast<double>(z));
    }
    std::fputs("] }\n", out);
    // Without a colour the faces are left out and the box is a bare wire frame.
    if (colour != nullptr) {
        std::fprintf(out, "  Material { diffuseColor [%lf %lf %lf] transparency [0]} \n", colour->red, colour->green,
                     colour->blue);
        std::fputs("IndexedFaceSet { \n"
                   "coordIndex [ \n"
                   "0, 1, 2, 3, -1, \n"
                   "4, 5, 6, 7, -1, \n"
                   "0, 1, 5, 4, -1, \n"
                   "1, 2, 6, 5, -1, \n"
                   "2, 3, 7, 6, -1, \n"
                   "3, 0, 4, 7, -1, \n"
                   "] } \n",
                   out);
    }
    // Black must be set again here, or the edges would take the face colour still in force. The
    // first line draws both rings and edge 0-4 in one stroke, 9 edges; the three short ones 1-5,
    // 2-6 and 3-7 make up the 12.
    std::fputs(" Material { diffuseColor [0 0 0] transparency [0]} \n"
               "IndexedLineSet {\n"
               "coordIndex [\n"
               "0, 1, 2, 3, 0, 4, 5, 6, 7, 4, -1, 1, 5, -1, 2, 6, -1, 3, 7, -1, \n"
               "] }\n"
               "}\n",
               out);
}

void WriteColouredCells(FILE *out, StrovaProperty *property)
{
    StrovaGeometry *geometry = property->Geometry();
    if (geometry == nullptr)
        return;
    // The state is asked again after Load, so a geometry that did not load ends the export with no
    // boxes.
    if (!geometry->IsLoaded())
        geometry->Load();
    if (!geometry->IsLoaded())
        return;
    // The cast relies on VrmlProperty having checked IsA for S_StrovaArrayFloat before calling.
    auto *array = static_cast<StrovaArrayFloat *>(property->Data());
    // Values dropped by an earlier command are read again first.
    if (!array->IsLoaded())
        array->Load();
    int ci, cj, ck;
    CellCounts(geometry->Grid(), ci, cj, ck);
    if (ci <= 0 || cj <= 0 || ck <= 0)
        return;
    const float *values = array->Value();
    // Widening the first factor makes the whole product long long: 2000 x 2000 x 1000 cells would
    // overflow an int. The length test then keeps each index below inside the array.
    long long cells = static_cast<long long>(ci) * cj * ck;
    if (values == nullptr || array->ValueLength() < cells)
        return;
    // Values lie with i fastest, then j, then k. For 4 x 3 x 2 cells, cell (1, 2, 1) is 1 + 4 * (2
    // + 3 * 1) = 21, and the last, (3, 2, 1), is 23.
    auto at = [&](int i, int j, int k) {
        return values[i + static_cast<long long>(ci) * (j + static_cast<long long>(cj) * k)];
    };
    // Cell (0, 0, 0) exists because empty grids have returned above. The range has to be complete
    // before the first box is written, hence two passes over the cells.
    float largest = at(0, 0, 0);
    float smallest = largest;
    for (int i = 0; i < ci; i++) {
        for (int j = 0; j < cj; j++) {
            for (int k = 0; k < ck; k++) {
                float v = at(i, j, k);
                if (v > largest)
                    largest = v;
                if (!(v >= smallest))
                    smallest = v;
            }
        }
    }
    float middle = (largest + smallest) / 2.0f;
    for (int i = 0; i < ci; i++) {
        for (int j = 0; j < cj; j++) {
            for (int k = 0; k < ck; k++) {
                float v = at(i, j, k);
                Colour colour{0.5, 1.0, 0.5};
                // All cells equal: each takes the middle colour.
                if (largest != smallest) {
                    // Blue for the smallest, green in the middle, red for the largest. With values
                    // from 10 to 30 the middle is 20: 10 gives (0, 0, 1), 20 gives (0.5, 1, 0.5),
                    // 25 gives (0.75, 0.5, 0.25) and 30 gives (1, 0, 0).
                    double t = (static_cast<double>(v) - smallest) / (static_cast<double>(largest) - smallest);
                    colour.red = t;
                    colour.green =
                        1.0 - std::fabs(static_cast<double>(v) - middle) / (static_cast<double>(middle) - smallest);
                    colour.blue = 1.0 - t;
                }
                WriteCellBox(out, geometry, i, j, k, &colour);
            }
        }
    }
}

void WriteWireframes(FILE *out, StrovaModel *model)
{
    // Polylines of all wireframes come first, trim vertices in a second pass. Each loop has no
    // count to go by and ends at the first null.
    for (int w = 0;; w++) {
        // The model's wireframe file holds the records; each wireframe's own
        // objects are read with its data.
        StrovaWireframe *wireframe = LoadedWireframe(model, w);
        if (wireframe == nullptr)
            break;
        for (int l = 0;; l++) {
            StrovaPolyLine *polyLine = wireframe->NthStrovaPolyLine(l);
            if (polyLine == nullptr)
                break;
            StrovaTrimVertex *left = polyLine->LeftVertex();
            StrovaTrimVertex *right = polyLine->RightVertex();
            // A polyline whose ends cannot be found has no line to draw.
            if (left == nullptr || right == nullptr)
                continue;
            cSetStrovaPolyLineNode *nodes = polyLine->PolyLineNodes();
            int inner = nodes != nullptr ? nodes->Count() : 0;
            std::fprintf(out, "DEF poly%d Coordinate3 { point [ \n", l + 1);
            std::fprintf(out, "%.0lf %.0lf %.0lf, \n", left->X(), left->Y(), left->Z());
            // Counts the nodes really printed, not those in the set, since a null node is skipped
            // and the indices must match the points.
            int written = 0;
            for (int n = 0; n < inner; n++) {
                StrovaPolyLineNode *node = nodes->NthObject(n);
                if (node == nullptr)
                    continue;
                std::fprintf(out, "%.0lf %.0lf %.0lf, \n", node->X(), node->Y(), node->Z());
                written++;
            }
            std::fprintf(out, "%.0lf %.0lf %.0lf, \n", right->X(), right->Y(), right->Z());
            std::fputs("] }\n", out);
            std::fputs("IndexedLineSet {\n", out);
            std::fputs("coordIndex [\n", out);
            // The points are the left end, the written nodes and the right end, so the last index
            // is written + 1: three nodes give 0 to 4, none gives 0 and 1.
            for (int n = 0; n <= written + 1; n++)
                std::fprintf(out, "%d, ", n);
            std::fputs("\n", out);
            std::fputs("] }\n", out);
        }
    }
    // Wireframes are fetched here without LoadedWireframe, as the first pass has already gone
    // through it for each of them.
    for (int w = 0;; w++) {
        StrovaWireframe *wireframe = model->NthStrovaWireframe(w);
        if (wireframe == nullptr)
            break;
        for (int v = 0;; v++) {
            StrovaTrimVertex *vertex = wireframe->NthStrovaTrimVertex(v);
            if (vertex == nullptr)
                break;
            // Each sphere needs its own Separator: without it the translations would add up from
            // one vertex to the next.
            std::fputs("Separator {\n", out);
            std::fputs("Material { diffuseColor 0 0 1 }\n", out);
            std::fprintf(out, "Translation { translation %.0lf %.0lf %.0lf}\n", vertex->X(), vertex->Y(), vertex->Z());
            std::fputs("Sphere { radius 0.25 }\n", out);
            std::fputs("}\n", out);
        }
    }
}
} // namespace

// A text the library throws ends the export in the console loop; an open file
// is closed on the way out.
void VrmlTriangulatedTop(char *line)
{
    char *index = GetToken(line, 3);
    char *path = GetToken(line, 4);
    if (index == nullptr || path == nullptr)
        return;
    StrovaBlockUnit *blockUnit = CurrentBlockUnit();
    if (blockUnit == nullptr)
        return;
    StrovaBlockUnitHorizonSurface *top = blockUnit->SurfaceAboveMe();
    // The index is passed on as typed, whereas VrmlSurface and VrmlGeometry take one off the
    // number they are given.
    StrovaIJSurface *surface = top != nullptr ? top->NthIJSurface(ReadNumber(index)) : nullptr;
    if (surface == nullptr)
        return;
    OutFile file = CreateFile(path);
    if (file == nullptr)
        return;
    FILE *out = file.get();
    StrovaTripletArray *coordinates = surface->Geometry();
    if (coordinates != nullptr && !coordinates->IsLoaded())
        coordinates->Load();
    // The header waits for this test too, so coordinates that are absent or do not load leave an
    // empty file.
    if (coordinates != nullptr && coordinates->IsLoaded()) {
        WriteHeader(out);
        WriteSurfaceNet(out, coordinates, surface->Identifier());
    }
}

void VrmlSurface(char *line)
{
    char *number = GetToken(line, 3);
    char *path = GetToken(line, 4);
    StrovaModel *model = Console().model;
    if (number == nullptr || path == nullptr || model == nullptr)
        return;
    // Sections are numbered from 1 on the command line: 1 picks section 0. The net comes from the
    // section's first surface.
    StrovaSection *section = model->NthStrovaSection(ReadNumber(number) - 1);
    StrovaIJSurface *surface = section != nullptr ? section->NthIJSurface(0) : nullptr;
    StrovaTripletArray *coordinates = surface != nullptr ? surface->Geometry() : nullptr;
    if (coordinates == nullptr)
        return;
    if (!coordinates->IsLoaded())
        coordinates->Load();
    if (!coordinates->IsLoaded())
        return;
    // Opened last, once the coordinates are loaded, so a failed lookup or load does not touch an
    // existing file.
    OutFile file = CreateVrmlFile(path);
    // The net is named after the section's identifier, while VrmlTriangulatedTop uses the
    // surface's.
    if (file != nullptr)
        WriteSurfaceNet(file.get(), coordinates, section->Identifier());
}

void VrmlGeometry(char *line)
{
    char *number = GetToken(line, 3);
    char *path = GetToken(line, 4);
    if (number == nullptr || path == nullptr)
        return;
    StrovaBlockUnit *blockUnit = CurrentBlockUnit();
    StrovaGeometry *geometry = blockUnit != nullptr ? blockUnit->GridGeometry(ReadNumber(number) - 1) : nullptr;
    if (geometry == nullptr)
        return;
    OutFile file = CreateVrmlFile(path);
    if (file == nullptr)
        return;
    FILE *out = file.get();
    // Reading the data again would drop changes not yet saved.
    if (!geometry->IsLoaded())
        geometry->Load();
    int ci, cj, ck;
    // The grid is asked for after the load above. If any count is zero the file holds just the
    // header.
    CellCounts(geometry->Grid(), ci, cj, ck);
    for (int i = 0; i < ci; i++)
        for (int j = 0; j < cj; j++)
            for (int k = 0; k < ck; k++)
                WriteCellBox(out, geometry, i, j, k, nullptr);
}

void VrmlProperty(char *line)
{
    char *path = GetToken(line, 3);
    if (path == nullptr)
        return;
    // Created before the property is looked at, so a missing or non-float property still leaves a
    // file with the header.
    OutFile file = CreateVrmlFile(path);
    if (file == nullptr)
        return;
    StrovaProperty *property = Console().property;
    if (property != nullptr && property->Data() != nullptr) {
        if (property->Data()->IsA() != S_StrovaArrayFloat)
            Print("Property is not floating point type.");
        else
            WriteColouredCells(file.get(), property);
    }
}

void VrmlWireframe(char *line)
{
    char *path = GetToken(line, 3);
    StrovaModel *model = Console().model;
    if (path == nullptr || model == nullptr)
        return;
    OutFile file = CreateVrmlFile(path);
    if (file == nullptr)
        return;
    // The model's wireframe data must be in place before WriteWireframes walks it, and is unloaded
    // once the file has been written and closed.
    LoadModelWireframe(model);
    WriteWireframes(file.get(), model);
    file.reset();
    model->UnloadWireframe();
}
