// Integrity tests of the wireframe links, model-file commands and wellbores.

#include "Console.hpp"

#include "Dumps.hpp"
#include "StrovaArray.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayShort.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaEdgeSet.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaHorizon.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaPolyLine.h"
#include "StrovaProperty.h"
#include "StrovaQuadrupletArray.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaSurface.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimLoopStub.h"
#include "StrovaTrimVertexStub.h"
#include "StrovaTripletArray.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreProperty.h"
#include "StrovaWellboreSampling.h"
#include "StrovaWireframe.h"

namespace {

// Wellbore property n (from 1), counted across the wellbore's samplings.
StrovaWellboreProperty *NthWellboreProperty(StrovaWellbore *wellbore, int n)
{
    // The number runs on from one sampling to the next. With 2 properties in the first sampling
    // and 3 in the second, n = 4 gives the second sampling's property at index 1, and n = 6 gives
    // null.
    if (wellbore == nullptr || n < 1)
        return nullptr;
    int seen = 0;
    for (int s = 0; wellbore->NthStrovaWellboreSampling(s) != nullptr; s++) {
        StrovaWellboreSampling *sampling = wellbore->NthStrovaWellboreSampling(s);
        for (int p = 0; sampling->NthStrovaWellboreProperty(p) != nullptr; p++) {
            if (++seen == n)
                return sampling->NthStrovaWellboreProperty(p);
        }
    }
    return nullptr;
}

// Each wireframe of the model, its data read, given to count with the
// running tally, which is printed at the end.
template <class Count>
void TallyWireframes(StrovaModel *model, Count count)
{
    int found = 0, lost = 0;
    for (int w = 0;; w++) {
        StrovaWireframe *wireframe = LoadedWireframe(model, w);
        if (wireframe == nullptr)
            break;
        // The tallies go in as lost, then found. Both are plain int references, so a count
        // function that swapped them would still compile and would report the totals reversed.
        count(wireframe, lost, found);
    }
    Print("Found %d, Lost %d, out of %d\n", found, lost, found + lost);
}

} // namespace

// An edge set counts as found when its StrovaBusinessOwner can be resolved in the model, and as
// lost when it comes back null. The model's wireframe data is expected to be loaded already, as
// TestEdgePointersCommand does.
void TestEdgePointers(StrovaModel *model)
{
    TallyWireframes(model, [model](StrovaWireframe *wireframe, int &lost, int &found) {
        for (int e = 0; wireframe->NthStrovaEdgeSet(e) != nullptr; e++) {
            if (wireframe->NthStrovaEdgeSet(e)->StrovaBusinessOwner(model) != nullptr)
                found++;
            else
                lost++;
        }
    });
}

// Checks that both ends of each edge in the loop are also end vertices of that edge's polyline.
// Each edge adds exactly 2 to the tallies together, so a loop of 4 edges with one polyline missing
// adds 8, of which at least 2 are lost. A null loop adds nothing.
void CountTrimEdgeVertexStubs(StrovaModel *model, StrovaTrimLoop *loop, int &lost, int &found)
{
    if (loop == nullptr)
        return;
    for (int e = 0;; e++) {
        StrovaTrimEdge *edge = loop->NthLoopEdge(e);
        if (edge == nullptr)
            break;
        StrovaPolyLine *polyLine = edge->PolyLine(model);
        StrovaTrimVertexStub *left = polyLine ? polyLine->LeftVertexObj() : nullptr;
        StrovaTrimVertexStub *right = polyLine ? polyLine->RightVertexObj() : nullptr;
        // Without its polyline neither end can be matched: both count as lost.
        if (polyLine == nullptr) {
            lost += 2;
            continue;
        }
        // An edge may run along its polyline in either direction, so each end is compared with
        // both the left and the right vertex. The comparison is by ObjectId, so two separate stub
        // objects with the same id still match.
        StrovaTrimVertexStub *ends[2] = {edge->StartingPointObj(), edge->EndingPointObj()};
        for (StrovaTrimVertexStub *end : ends) {
            // An end that is null is never a match and so counts as lost; the null tests also keep
            // ObjectId from being called on a missing vertex.
            bool matches = end != nullptr && ((left != nullptr && end->ObjectId() == left->ObjectId()) ||
                                              (right != nullptr && end->ObjectId() == right->ObjectId()));
            if (matches)
                found++;
            else
                lost++;
        }
    }
}

// Covers the boundary and interior loops of the edge sets as well as the trim loops held by the
// wireframe itself. The totals printed are edge ends, not distinct vertices: a vertex where two
// edges meet is counted once for each of them.
void TestVertexStubs(StrovaModel *model)
{
    TallyWireframes(model, [model](StrovaWireframe *wireframe, int &lost, int &found) {
        for (int e = 0; wireframe->NthStrovaEdgeSet(e) != nullptr; e++) {
            StrovaEdgeSet *edges = wireframe->NthStrovaEdgeSet(e);
            for (int l = 0; l < edges->CountOfBoundaryLoop(); l++)
                CountTrimEdgeVertexStubs(model, edges->NthBoundaryLoop(l), lost, found);
            for (int l = 0; l < edges->CountOfInteriorLoop(); l++)
                CountTrimEdgeVertexStubs(model, edges->NthInteriorLoop(l), lost, found);
        }
        for (int l = 0; wireframe->NthStrovaTrimLoop(l) != nullptr; l++)
            CountTrimEdgeVertexStubs(model, wireframe->NthStrovaTrimLoop(l), lost, found);
    });
}

// Follows each property's loop stubs to the loop and back to the loop's owner. The owner is right
// when it is the very property the walk started from, wrong when it is another one, and lost when
// there is none.
void TestSurfaceLoops(StrovaSurface *surface)
{
    if (surface == nullptr)
        return;
    StrovaModel *model = surface->ParentModel();
    int right = 0, lost = 0, wrong = 0;
    for (int p = 0; surface->NthStrovaProperty(p) != nullptr; p++) {
        StrovaProperty *property = surface->NthStrovaProperty(p);
        for (int n = 0; n < property->TrimLoopCount(); n++) {
            StrovaTrimLoopStub *stub = property->NthTrimLoop(n);
            StrovaTrimLoop *loop = stub && model ? stub->TrimLoop(model, 1) : nullptr;
            // A stub that leads to no loop enters none of the counts. Of 5 stubs with 1
            // unresolved, 3 owned by this property and 1 by another, the line reads "Found 3, Lost
            // 0, Wrong 1 out of 4".
            if (loop == nullptr)
                continue;
            StrovaProperty *owner = loop->OwnerProperty(model);
            if (owner == property)
                right++;
            else if (owner != nullptr)
                wrong++;
            else
                lost++;
        }
    }
    // This is also the answer when stubs exist but none of them leads to a loop.
    if (right + lost + wrong == 0)
        Print("No loops found\n");
    else
        Print("Found %d, Lost %d, Wrong %d out of %d\n", right, lost, wrong, right + lost + wrong);
}

// Prints the nodes and leaves the trajectory in the load state it had on entry. A missing
// trajectory, grid or axis prints nothing.
void DumpWellboreTrajectory(StrovaQuadrupletArray *trajectory)
{
    if (trajectory == nullptr)
        return;
    bool loadedHere = false;
    if (!trajectory->IsLoaded()) {
        trajectory->Load();
        // A trajectory that does not load has no nodes to print.
        if (!trajectory->IsLoaded())
            return;
        loadedHere = true;
    }
    StrovaGrid *grid = trajectory->Grid();
    StrovaGridAxis *axis = grid ? grid->Axis(0) : nullptr;
    if (axis != nullptr) {
        for (int k = 0; k < axis->Count(); k++) {
            float x = 0, y = 0, z = 0, md = 0;
            // The printed number starts at 0 while the node index starts at the axis's low bound:
            // with a low bound of 5 and a count of 3, nodes 5, 6 and 7 are printed as 0, 1 and 2.
            trajectory->XYZMDAt(axis->LowBound() + k, x, y, z, md);
            Print("   %d - x:%f y:%f z:%f md:%f\n", k, x, y, z, md);
        }
    }
    // Only data loaded by this call is unloaded; unloading unconditionally would take away values
    // that were already in memory for someone else.
    if (loadedHere)
        trajectory->Unload();
}

void TestEdgePointersCommand(char *)
{
    StrovaModel *model = Console().model;
    // The wireframe is loaded first so that the owners can be looked up among its objects. The
    // model itself is not null, since HandleMainCommand runs no command without one.
    LoadModelWireframe(model);
    TestEdgePointers(model);
}

void TestVertexStubsCommand(char *)
{
    StrovaModel *model = Console().model;
    LoadModelWireframe(model);
    TestVertexStubs(model);
}

// Runs the loop test on the reference surfaces, then the sections, then the surfaces under each
// horizon. Each surface prints its own result line, and no total is kept across them.
void TestSurfaceLoopsCommand(char *)
{
    StrovaModel *model = Console().model;
    LoadModelWireframe(model);
    for (int n = 0; model->NthStrovaReferenceSurface(n) != nullptr; n++)
        TestSurfaceLoops(model->NthStrovaReferenceSurface(n));
    for (int n = 0; model->NthStrovaSection(n) != nullptr; n++)
        TestSurfaceLoops(model->NthStrovaSection(n));
    for (int h = 0; model->NthStrovaHorizon(h) != nullptr; h++) {
        StrovaHorizon *horizon = model->NthStrovaHorizon(h);
        for (int s = 0; horizon->NthStrovaBlockUnitHorizonSurface(s) != nullptr; s++)
            TestSurfaceLoops(horizon->NthStrovaBlockUnitHorizonSurface(s));
    }
}

// Checks the loops of the current property. When there is none, the first property with trim loops
// among the reference surfaces is chosen, and it stays the current property for later commands
// such as "show p".
void SurfaceLoopsCommand(char *)
{
    ConsoleState &c = Console();
    LoadModelWireframe(c.model);
    if (c.property == nullptr) {
        // The break below leaves only the inner loop; testing c.property here as well is what
        // stops the outer one, so the first property found is kept.
        for (int n = 0; c.property == nullptr && c.model->NthStrovaReferenceSurface(n) != nullptr; n++) {
            StrovaReferenceSurface *surface = c.model->NthStrovaReferenceSurface(n);
            for (int p = 0; surface->NthStrovaProperty(p) != nullptr; p++) {
                if (surface->NthStrovaProperty(p)->TrimLoopCount() > 0) {
                    c.property = surface->NthStrovaProperty(p);
                    break;
                }
            }
        }
    }
    if (c.property != nullptr)
        CheckPropertyTrimLoops(c.property);
}

// Word 3 is the section's number from 1 and word 4 the flag handed on to Version. If the section,
// its first IJ surface or the geometry is missing, nothing is printed.
void SectionVersionCommand(char *line)
{
    int n;
    if (!NumberWord(line, 3, n))
        return;
    StrovaSection *section = Console().model->NthStrovaSection(n - 1);
    StrovaIJSurface *surface = section ? section->NthIJSurface(0) : nullptr;
    StrovaTripletArray *coordinates = surface ? surface->Geometry() : nullptr;
    if (coordinates != nullptr)
        Print("Version %d\n", coordinates->Version(ReadFlag(GetToken(line, 4)) ? 1 : 0));
}

void AnyTruncatedCommand(char *)
{
    Print(Console().model->AnyFileTruncated() ? "at least one file truncated\n" : "no file truncated\n");
}

void GetWellboreCommand(char *line)
{
    int n;
    if (!NumberWord(line, 3, n))
        return;
    // A number past the last wellbore gives null and so clears the current wellbore, whereas a
    // line without a number leaves it as it was.
    Console().wellbore = Console().model->NthStrovaWellbore(n - 1);
}

void DropWellboreCommand(char *line)
{
    int n;
    if (!NumberWord(line, 3, n))
        return;
    StrovaModel *model = Console().model;
    StrovaWellbore *wellbore = model->NthStrovaWellbore(n - 1);
    if (wellbore != nullptr)
        model->DropStrovaWellbore(wellbore);
    // Cleared whichever wellbore was dropped, even when the number matched none, so the console
    // cannot keep a pointer to a dropped wellbore.
    Console().wellbore = nullptr;
}

// Prints the samples of one property of the current wellbore. Nothing becomes the current
// property, and an array loaded here stays loaded afterwards.
void GetWellborePropertyCommand(char *line)
{
    int n;
    if (!NumberWord(line, 3, n))
        return;
    StrovaWellboreProperty *property = NthWellboreProperty(CurrentWellbore(), n);
    StrovaArray *array = property ? property->Data() : nullptr;
    if (array == nullptr)
        return;
    if (!array->IsLoaded())
        array->Load();
    StrovaWellboreSampling *sampling = property->ParentWellboreSampling();
    // The sample count comes from the grid and the value count from the array, and the smaller one
    // ends the loops: 100 samples with 80 values print 80 lines. A null Value(), as when nothing
    // was loaded, prints none.
    int samples = AxisNodes(sampling ? sampling->SampleGrid() : nullptr, 0);
    // Never past the values in memory.
    switch (array->IsA()) {
    case S_StrovaArrayByte: {
        StrovaArrayByte *a = static_cast<StrovaArrayByte *>(array);
        // Bytes are printed as characters, not numbers: a stored 65 appears as "A".
        for (int s = 0; a->Value() && s < samples && s < a->ValueLength(); s++)
            Print("%d = %c\n", s, a->Value()[s]);
        break;
    }
    case S_StrovaArrayShort: {
        StrovaArrayShort *a = static_cast<StrovaArrayShort *>(array);
        for (int s = 0; a->Value() && s < samples && s < a->ValueLength(); s++)
            Print("%d = %hd\n", s, static_cast<short>(a->Value()[s]));
        break;
    }
    case S_StrovaArrayFloat: {
        StrovaArrayFloat *a = static_cast<StrovaArrayFloat *>(array);
        for (int s = 0; a->Value() && s < samples && s < a->ValueLength(); s++)
            Print("%d = %f\n", s, a->Value()[s]);
        break;
    }
    default:
        // Arrays of other types, vectors among them, print nothing.
        break;
    }
}

// The number is the one NthWellboreProperty counts across samplings, so the sampling that holds
// the property is found through its parent link, and the drop is made there.
void DropWellborePropertyCommand(char *line)
{
    int n;
    if (!NumberWord(line, 3, n))
        return;
    StrovaWellboreProperty *property = NthWellboreProperty(CurrentWellbore(), n);
    if (property != nullptr && property->ParentWellboreSampling() != nullptr)
        property->ParentWellboreSampling()->DropStrovaWellboreProperty(property);
}

void ListWellboreGeometriesCommand(char *)
{
    StrovaModel *model = Console().model;
    for (int n = 0; model->NthStrovaWellbore(n) != nullptr; n++) {
        StrovaWellbore *wellbore = model->NthStrovaWellbore(n);
        // Printed from 1, the number can be typed as it stands after "get w" or "drop w".
        Print("%d - %s\n", n + 1, TextOf(wellbore->WellboreName()));
        DumpWellboreTrajectory(wellbore->WellboreGeometry());
    }
}

// Lists each wellbore with its samplings and, below each sampling, the name, type and unit of its
// properties.
void ListWellboresCommand(char *)
{
    StrovaModel *model = Console().model;
    for (int n = 0; model->NthStrovaWellbore(n) != nullptr; n++) {
        StrovaWellbore *wellbore = model->NthStrovaWellbore(n);
        Print("%d - %s\n", n + 1, TextOf(wellbore->WellboreName()));
        for (int s = 0; wellbore->NthStrovaWellboreSampling(s) != nullptr; s++) {
            StrovaWellboreSampling *sampling = wellbore->NthStrovaWellboreSampling(s);
            StrovaGrid *grid = sampling->SampleGrid();
            StrovaGridAxis *axis = grid ? grid->Axis(0) : nullptr;
            // A nonzero step describes a regular sampling completely by origin and step. With a
            // step of zero the depths follow no such rule, so each one is listed.
            if (axis != nullptr && axis->Step() != 0.0f) {
                Print("  Sampling %f %f\n", axis->Origin(), axis->Step());
            } else if (axis != nullptr) {
                for (int k = 0; k < axis->Count(); k++)
                    Print("  Sampling %d - %f\n", k, sampling->MeasuredDepthAt(k));
            }
            for (int p = 0; sampling->NthStrovaWellboreProperty(p) != nullptr; p++) {
                StrovaArray *array = sampling->NthStrovaWellboreProperty(p)->Data();
                // A property without data still gets its line, with the three texts empty, so the
                // lines can be counted to find the number "get wp" expects.
                Print("    %s %s %s\n", array ? TextOf(array->PropertyName()) : "",
                      array ? TextOf(array->PropertyType()) : "", array ? TextOf(array->UnitOfMeasure()) : "");
            }
        }
    }
}
