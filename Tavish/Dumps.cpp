// Object dumps, type names, value printers and the history print.

#include "Dumps.hpp"

#include <string>
#include <vector>

#include "Console.hpp"
#include "SKVString.h"
#include "Strova2dVector.hpp"
#include "Strova3dVector.hpp"
#include "StrovaArray.h"
#include "StrovaArray2dVector.h"
#include "StrovaArray3dVector.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayShort.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaColor.h"
#include "StrovaColorTable.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaCoordinateSystemAxis.h"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaEventDescr.h"
#include "StrovaFaultIntersection.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodySurface.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaHistory.h"
#include "StrovaModel.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaObject.h"
#include "StrovaPolyLineNode.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaSection.h"
#include "StrovaSurface.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimLoopStub.h"
#include "StrovaTrimVertex.h"
#include "StrovaTrimVertexStub.h"
#include "StrovaUnit.h"

// Both a missing string object and one without text give "", so the result can go straight to a
// %s.
const char *TextOf(SKVString *string)
{
    const char *text = string ? string->String() : nullptr;
    return text ? text : "";
}

namespace {

// The type code is the index, so the order is fixed: a name inserted in the middle would shift all
// later ones. The empty entry at 60 keeps StrovaIJSurface at 61.
const char *const kTypeNames[] = {
    "TOMBSTONE",
    "StrovaObject",
    "StrovaModel",
    "StrovaBlock",
    "StrovaUnit",
    "StrovaHorizon",
    "StrovaSection",
    "StrovaBlockUnit",
    "StrovaBlockUnitSide",
    "StrovaProperty",
    "StrovaPropertyGroup",
    "StrovaBlockUnitHorizonSurface",
    "StrovaWellbore",
    "StrovaWellboreProperty",
    "StrovaGrid",
    "StrovaGridAxis",
    "StrovaArray",
    "StrovaTripletArray",
    "StrovaCoordinateSystemAxis",
    "StrovaVertex",
    "StrovaCoordinateSystem",
    "StrovaSurface",
    "StrovaDoubletArray",
    "StrovaTrimVertex",
    "StrovaEdgeSet",
    "StrovaTrimEdge",
    "StrovaPolyLine",
    "StrovaPolyLineNode",
    "StrovaPolyLineNodeUV",
    "StrovaGeometry",
    "StrovaSurfaceCell",
    "StrovaWellboreSampling",
    "StrovaWellboreSurface",
    "StrovaWellboreCell",
    "StrovaReferenceSurface",
    "StrovaLookup",
    "StrovaLookupItem",
    "StrovaLookupString",
    "StrovaLookupTable",
    "StrovaArrayDouble",
    "StrovaArrayByte",
    "StrovaArrayShort",
    "StrovaTrimLoop",
    "StrovaArrayFloat",
    "StrovaMacroVolume",
    "StrovaModelPropertyGroup",
    "StrovaTimeStepGroup",
    "StrovaBitArray",
    "StrovaColor",
    "StrovaHistory",
    "StrovaHistoryObject",
    "StrovaArray2dVector",
    "StrovaArray3dVector",
    "StrovaColorTable",
    "StrovaColorTableList",
    "StrovaGeobody",
    "StrovaGeobodyPart",
    "StrovaGeobodySurface",
    "StrovaGeobodyVolume",
    "StrovaSurfaceToGrid",
    "", // 60
    "StrovaIJSurface",
};

// The number of values in memory; 0 for none or a kind not printed.
int ValueCount(StrovaArray *array)
{
    // The casts are unchecked and rely on IsA naming the real class. A count of 0 makes
    // ValueIndexOf refuse every position, which keeps the printers away from an array without
    // values. The array itself must not be null.
    switch (array->IsA()) {
    case S_StrovaArrayByte: {
        StrovaArrayByte *a = static_cast<StrovaArrayByte *>(array);
        return a->Value() ? a->ValueLength() : 0;
    }
    case S_StrovaArrayShort: {
        StrovaArrayShort *a = static_cast<StrovaArrayShort *>(array);
        return a->Value() ? a->ValueLength() : 0;
    }
    case S_StrovaArrayFloat: {
        StrovaArrayFloat *a = static_cast<StrovaArrayFloat *>(array);
        return a->Value() ? a->ValueLength() : 0;
    }
    case S_StrovaArray2dVector: {
        StrovaArray2dVector *a = static_cast<StrovaArray2dVector *>(array);
        return a->Value() ? a->ValueLength() : 0;
    }
    case S_StrovaArray3dVector: {
        StrovaArray3dVector *a = static_cast<StrovaArray3dVector *>(array);
        return a->Value() ? a->ValueLength() : 0;
    }
    default:
        return 0;
    }
}

bool PrintedKind(StrovaArray *array)
{
    // The five kinds here are those of ValueCount and PrintValueAt. A new kind has to be added to
    // all three: missing here, it prints nothing; missing in ValueCount, each of its positions is
    // out of bounds.
    switch (array->IsA()) {
    case S_StrovaArrayByte:
    case S_StrovaArrayShort:
    case S_StrovaArrayFloat:
    case S_StrovaArray2dVector:
    case S_StrovaArray3dVector:
        return true;
    default:
        return false;
    }
}

// The numbers after the text's first word, split at blanks and commas; false
// when fewer than wanted follow.
bool ReadIndexes(const char *text, int want, int *indexes)
{
    std::string copy = text ? text : "";
    std::vector<std::string> words;
    std::string word;
    for (char c : copy) {
        if (c == ' ' || c == ',' || c == '\t' || c == '\n') {
            // Only non-empty words are kept, so the comma and blank in "1, 1" separate once. "show
            // 1, 1, 1" yields the four words show, 1, 1 and 1.
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty())
        words.push_back(word);
    // The extra one is the leading command word. Three indexes need four words; words beyond that
    // are ignored, and on failure the caller's indexes stay as they were.
    if (static_cast<int>(words.size()) < want + 1)
        return false;
    // A word that is no number reads as 0 and thus asks for the first position on that axis.
    for (int n = 0; n < want; n++)
        indexes[n] = ReadNumber(words[n + 1].c_str());
    return true;
}

// Prints the value at the position with the label already printed; the
// formats are those of the kind, with "%c" for bytes of three-index reads.
void PrintValueAt(StrovaArray *array, int position, bool byteAsCharacter)
{
    // No bounds are tested here: the position must come from ValueIndexOf, called after the values
    // were loaded, and must not be negative.
    switch (array->IsA()) {
    case S_StrovaArrayByte: {
        unsigned char v = static_cast<StrovaArrayByte *>(array)->Value()[position];
        if (byteAsCharacter)
            Print("%c\n", v);
        else
            Print("%d\n", v);
        break;
    }
    case S_StrovaArrayShort:
        // The narrowing matches the %hd format, since a short passed through variable arguments
        // travels as an int.
        Print("%hd\n", static_cast<short>(static_cast<StrovaArrayShort *>(array)->Value()[position]));
        break;
    case S_StrovaArrayFloat:
        Print("%f\n", static_cast<StrovaArrayFloat *>(array)->Value()[position]);
        break;
    case S_StrovaArray2dVector: {
        Strova2dVector v = static_cast<StrovaArray2dVector *>(array)->Value()[position];
        Print("%f,%f\n", v.coord1, v.coord2);
        break;
    }
    case S_StrovaArray3dVector: {
        Strova3dVector v = static_cast<StrovaArray3dVector *>(array)->Value()[position];
        Print("%f,%f,%f\n", v.coord1, v.coord2, v.coord3);
        break;
    }
    default:
        break;
    }
}

// One printer for the three index counts.
void PrintValues(StrovaProperty *property, const char *text, int indexCount)
{
    StrovaArray *array = property ? property->Data() : nullptr;
    // A kind that cannot be printed is turned away before anything is loaded for it.
    if (array == nullptr || !PrintedKind(array))
        return;
    // Indexes that are not asked for stay 0, the one value ValueIndexOf accepts on an axis the
    // grid lacks. That lets one function serve one, two and three indexes.
    int idx[3] = {0, 0, 0};
    // The text is parsed first, so an incomplete request does not load the array. Loading has to
    // precede ValueIndexOf, which checks the position against the values in memory.
    if (!ReadIndexes(text, indexCount, idx) || !EnsureLoaded(array))
        return;
    int position = ValueIndexOf(array, idx[0], idx[1], idx[2]);
    if (position < 0) {
        Print("Out of bounds\n");
        return;
    }
    if (indexCount == 1)
        Print("%d = ", idx[0]);
    else if (indexCount == 2)
        Print("%d,%d = ", idx[0], idx[1]);
    else
        Print("%d,%d,%d = ", idx[0], idx[1], idx[2]);
    // Bytes print as characters only when three indexes were used; with one or two they print as
    // numbers.
    PrintValueAt(array, position, indexCount == 3);
}

// The second flag counts only when the link is present: an absent link is "broken", one that leads
// to another object is "wrong".
void BackLink(const char *what, bool present, bool same)
{
    Print("%s back link %s\n", what, !present ? "is broken" : same ? "available" : "is wrong");
}

void PrintColor(StrovaColor *color, const char *none)
{
    if (color == nullptr) {
        Print("%s", none);
        return;
    }
    int r = 0, g = 0, b = 0;
    color->GetColor(r, g, b);
    Print(" %s (%d, %d, %d) ", color->ColorName() ? color->ColorName() : "", r, g, b);
}

// Prints one record and then, two blanks deeper, each later record that follows from it. The path
// holds the records from the starting one down to the current one and must be the same vector
// through the whole recursion.
void DumpHistoryOnPath(const std::string &indent, StrovaHistory *record, std::vector<StrovaHistory *> &path)
{
    Print("%sDescription:%s\n", indent.c_str(), TextOf(record->ChangeDescription()));
    Print("%sParsable:%s\n", indent.c_str(), TextOf(record->ParsableDescription()));
    Print("%sTimestamp:%s\n", indent.c_str(), TextOf(record->TimeStamp()));
    Print("%sObjects >>>>>>>>>>>>>>>>>>>\n", indent.c_str());
    for (int n = 0; record->NthChangedObject(n) != nullptr; n++)
        PrintObjectTypeAndId(indent.c_str(), record->NthChangedObject(n));
    Print("%sRelated Objects >>>>>>>>>>>\n", indent.c_str());
    for (int n = 0; record->NthRelatedObject(n) != nullptr; n++)
        PrintObjectTypeAndId(indent.c_str(), record->NthRelatedObject(n));
    // The record goes on the path before its successors are visited, so that one leading back to
    // it is recognised. With A followed by B and B by A, the output is A, B and then stops.
    path.push_back(record);
    for (int n = 0;; n++) {
        StrovaHistory *later = record->NthForwardRelatedHistory(n);
        if (later == nullptr)
            break;
        // A record already printed above this one would repeat without end.
        bool onPath = false;
        for (StrovaHistory *above : path)
            onPath = onPath || above == later;
        if (!onPath)
            DumpHistoryOnPath(indent + "  ", later, path);
    }
    // Taken off again so that only ancestors block a record. If D follows both B and C, it is
    // printed under each of them.
    path.pop_back();
}

} // namespace

// Turns up to three zero-based indexes into a position in the array's values, or gives -1 when
// there is no grid, an index is out of range or the values in memory do not reach that far. The
// values must be loaded first.
int ValueIndexOf(StrovaArray *array, int i, int j, int k)
{
    StrovaGrid *grid = array ? array->Grid() : nullptr;
    if (grid == nullptr)
        return -1;
    int index[3] = {i, j, k};
    // The first axis varies fastest. On a node-centered 4 x 3 x 2 grid, (1, 2, 1) gives 1 + 4 * 2
    // + 12 * 1 = 21, with the stride going 1, 4, 12.
    long position = 0;
    long stride = 1;
    bool cells = array->CellCentered() != 0;
    for (int a = 0; a < 3; a++) {
        // Axes beyond the grid's dimensions count as having one entry, so their index has to be 0
        // and they leave the stride unchanged.
        StrovaGridAxis *axis = a < grid->Dimensions() ? grid->Axis(a) : nullptr;
        int count = 1;
        if (axis != nullptr) {
            count = axis->Count();
            // Cells lie between nodes, so there is one fewer: 4 x 3 nodes give 3 x 2 cells, and
            // cell (1, 1) is at 1 + 3 * 1 = 4. An axis with a single node keeps its count of 1, or
            // no index on it would be valid.
            if (cells && count > 1)
                count--;
        }
        // Each axis is tested by itself, because the final position alone would not show the
        // error: index 4 on a first axis of 4 would land on the start of the next row.
        if (index[a] < 0 || index[a] >= count)
            return -1;
        position += stride * index[a];
        stride *= count;
    }
    // The grid may promise more values than the array holds in memory, so the position is checked
    // against the real count as well.
    if (position >= ValueCount(array))
        return -1;
    return static_cast<int>(position);
}

// Gives the node count even when the values lie in cells; the one fewer for cells is taken in
// ValueIndexOf. Axes are numbered from 0, and a missing grid or axis gives 0.
int AxisNodes(StrovaGrid *grid, int axis)
{
    StrovaGridAxis *a = grid != nullptr ? grid->Axis(axis) : nullptr;
    return a != nullptr ? a->Count() : 0;
}

bool EnsureLoaded(StrovaArray *array)
{
    if (array == nullptr)
        return false;
    if (!array->IsLoaded())
        array->Load();
    // Asked again after the load, so a load that did not succeed comes back as false and the
    // caller can leave the values alone.
    return array->IsLoaded() != 0;
}

const char *TypeName(int typeCode)
{
    // The size is cast to int so that the comparison stays signed. Codes outside the table give
    // "", which is also the name at 60.
    if (typeCode < 0 || typeCode >= static_cast<int>(sizeof kTypeNames / sizeof kTypeNames[0]))
        return "";
    return kTypeNames[typeCode];
}

const char *LockText(bool locked)
{
    return locked ? "locked" : "not locked";
}

const char *SideText(int howApplies)
{
    static const char *const kSides[] = {"front", "back", "both", "not applicable"};
    // The limit 4 is written out and has to follow the table if it changes; any other code prints
    // as an empty text. LocationText does the same with 9.
    return howApplies >= 0 && howApplies < 4 ? kSides[howApplies] : "";
}

const char *LocationText(int attachedTo)
{
    static const char *const kPlaces[] = {"cell-centered", "face-centered", "node-centered", "I1 Face", "I2 Face",
                                          "J1 Face",       "J2 Face",       "K1 Face",       "K2 Face"};
    return attachedTo >= 0 && attachedTo < 9 ? kPlaces[attachedTo] : "";
}

void PrintPropertyLine(StrovaProperty *property)
{
    // Name, type and unit come from the data array, while lock, side and location come from the
    // property. Without an array the line still appears, with the first three empty. The array
    // does not have to be loaded.
    StrovaArray *array = property->Data();
    Print("%s - %s - %s (%s,%s,%s)\n", array ? TextOf(array->PropertyName()) : "",
          array ? TextOf(array->PropertyType()) : "", array ? TextOf(array->UnitOfMeasure()) : "",
          LockText(property->TestLock() != 0), SideText(property->HowApplies()),
          LocationText(property->PropertyAttachedTo()));
}

void PrintObjectTypeAndId(const char *indent, StrovaObject *object)
{
    if (object == nullptr)
        return;
    // The type name may be empty for an unknown code; the identifier is printed all the same.
    std::string text = std::string(TypeName(object->IsA())) + " id:" + std::to_string(object->Identifier());
    Print("%s%s\n", indent, text.c_str());
}

void DumpHistory(const char *indent, StrovaHistory *history)
{
    if (history == nullptr)
        return;
    // Each call starts with an empty path, so what one dump has printed does not hide records from
    // the next. A null indent counts as none.
    std::vector<StrovaHistory *> path;
    DumpHistoryOnPath(indent ? indent : "", history, path);
}

void DumpSurface(StrovaSurface *surface)
{
    if (surface == nullptr)
        return;
    PrintObjectTypeAndId("", surface);
    StrovaTriangulatedSurface *triangles = surface->TriangulatedSurface();
    if (triangles != nullptr && !triangles->IsLoaded())
        triangles->Load();
    DumpEdgeSet(surface->ParentModel(), surface->Edges());
    Print("%d Properties\n", surface->PropertyCount());
    // The loop runs until the first null property rather than to the count printed above. The
    // property group loop below ends the same way.
    for (int n = 0; surface->NthStrovaProperty(n) != nullptr; n++)
        DumpProperty(surface->NthStrovaProperty(n));
    Print("%d Block Unit Property Groups\n", surface->CountOfPropertyGroup());
    for (int n = 0; surface->NthPropertyGroup(n) != nullptr; n++)
        DumpPropertyGroup(surface->NthPropertyGroup(n));
}

void DumpEdgeSet(StrovaModel *model, StrovaEdgeSet *edgeSet)
{
    if (edgeSet == nullptr)
        return;
    Print("Edges\n");
    Print("%d Boundary loops\n", edgeSet->CountOfBoundaryLoop());
    for (int i = 0; i < edgeSet->CountOfBoundaryLoop(); i++) {
        StrovaTrimLoop *loop = edgeSet->NthBoundaryLoop(i);
        // A missing loop is passed over but keeps its number: if the second of three is null, the
        // output shows loops 1 and 3.
        if (loop == nullptr)
            continue;
        // Checks that the loop points back to the set it was reached from. The loop is dumped
        // whatever the answer is.
        BackLink("TrimLoop->EdgeSet", loop->OwnerSet() != nullptr, loop->OwnerSet() == edgeSet);
        DumpTrimLoop(model, i, loop);
    }
    // Numbering starts again for the interior loops, so "Loop 1" can occur under both headings.
    Print("%d Interior loops\n", edgeSet->CountOfInteriorLoop());
    for (int i = 0; i < edgeSet->CountOfInteriorLoop(); i++) {
        StrovaTrimLoop *loop = edgeSet->NthInteriorLoop(i);
        if (loop == nullptr)
            continue;
        BackLink("TrimLoop->EdgeSet", loop->OwnerSet() != nullptr, loop->OwnerSet() == edgeSet);
        DumpTrimLoop(model, i, loop);
    }
}

void DumpTrimLoop(StrovaModel *model, int loopIndex, StrovaTrimLoop *loop)
{
    if (loop == nullptr)
        return;
    // The caller passes a zero-based index; loops, edges and nodes are all printed from 1.
    int L = loopIndex + 1;
    SKVString *loopClass = loop->LoopClass();
    if (loopClass != nullptr && loopClass->String() != nullptr)
        Print("Classification:%s\n", loopClass->String());
    Print("FaceHint %d\n", loop->FaceHint());
    // Remembers the vertex object where the last edge ended, so that a shared corner is printed
    // once. Edges V1 to V2 and V2 to V3 print start V1, end V2, end V3.
    StrovaTrimVertex *previousEnd = nullptr;
    for (int e = 0;; e++) {
        StrovaTrimEdge *edge = loop->NthLoopEdge(e);
        if (edge == nullptr)
            break;
        int E = e + 1;
        BackLink("TrimEdge->TrimLoop", edge->ParentLoop() != nullptr, edge->ParentLoop() == loop);
        // The identifiers in the stub are printed before the vertex is looked up, so they appear
        // even when the vertex itself cannot be found.
        if (StrovaTrimVertexStub *stub = edge->StartingPointObj())
            Print("Starting point stub %d - %d\n", stub->WireframeId(), stub->ObjectId());
        // A vertex that does not resolve prints no line.
        StrovaTrimVertex *start = edge->StartingPoint(model);
        // Vertices are compared as objects, not by coordinates. An edge that starts at another
        // vertex object than the last one ended at gets its own start line, even at the same
        // place.
        if (start != nullptr && (e == 0 || start != previousEnd))
            Print("Loop %d, edge %d, start, x %f, y %f, z %f\n", L, E, start->X(), start->Y(), start->Z());
        for (int n = 0; n < edge->NodeCount(); n++) {
            StrovaPolyLineNode *node = edge->NthNode(n);
            if (node != nullptr)
                Print("Loop %d, edge %d, node %d, x %f, y %f, z %f\n", L, E, n + 1, node->X(), node->Y(), node->Z());
        }
        if (StrovaTrimVertexStub *stub = edge->EndingPointObj())
            Print("Ending point stub %d - %d\n", stub->WireframeId(), stub->ObjectId());
        StrovaTrimVertex *end = edge->EndingPoint(model);
        if (end != nullptr)
            Print("Loop %d, edge %d, end, x %f, y %f, z %f\n", L, E, end->X(), end->Y(), end->Z());
        // Stored even when null. The next edge then differs from it and prints its start, so the
        // corner is not lost when only one of the two lookups succeeds.
        previousEnd = end;
    }
}

void DumpFaultIntersection(StrovaFaultIntersection *intersection)
{
    if (intersection == nullptr)
        return;
    Print("Fault Intersection start ****************\n");
    // A missing section prints no line.
    if (StrovaSection *major = intersection->MajorSection())
        Print("Major section %s\n", TextOf(major->SectionName()));
    if (StrovaSection *minor = intersection->MinorSection())
        Print("Minor section %s\n", TextOf(minor->SectionName()));
    if (StrovaEdgeSetStub *stub = intersection->EdgesObj()) {
        // When the stub does not lead to an edge set, nothing is printed here; DumpGeobodyVolume
        // reports that case with a line of its own.
        StrovaEdgeSet *edges = stub->EdgeSet(intersection->ParentModel(), 1);
        if (edges != nullptr)
            DumpEdgeSet(intersection->ParentModel(), edges);
    }
}

void DumpEventDescr(StrovaEventDescr *event)
{
    if (event == nullptr)
        return;
    Print("EventDescr id %d name:%s\n", event->Identifier(), TextOf(event->EventDescrName()));
    Print("Associated section count %d\n", event->SectionCount());
    for (int n = 0; n < event->SectionCount(); n++) {
        StrovaSection *section = event->NthSection(n);
        // Sections that are missing are left out, so fewer names than the printed count can
        // follow.
        if (section != nullptr)
            Print("%s\n", TextOf(section->SectionName()));
    }
}

void DumpGeobody(StrovaGeobody *body)
{
    if (body == nullptr)
        return;
    Print("Body named %s\n", TextOf(body->BodyName()));
    Print("%d BlockUnitPropertyGroups\n", body->PropertyGroupCount());
    // DumpPropertyGroup and DumpGeobodyPart accept null, so the results of the indexed calls need
    // no test of their own.
    for (int n = 0; n < body->PropertyGroupCount(); n++)
        DumpPropertyGroup(body->NthStrovaPropertyGroup(n));
    Print("%d StrovaBodyParts\n", body->GeobodyPartCount());
    for (int n = 0; n < body->GeobodyPartCount(); n++)
        DumpGeobodyPart(body->NthBodyPart(n));
}

void DumpGeobodyPart(StrovaGeobodyPart *part)
{
    if (part == nullptr)
        return;
    // A part without a body prints an empty name, and the dump goes on.
    Print("GeobodyPart Review %s - %d\n", part->Body() ? TextOf(part->Body()->BodyName()) : "", part->Identifier());
    Print("%d Block Units\n", part->BlockUnitCount());
    for (int n = 0; n < part->BlockUnitCount(); n++) {
        StrovaBlockUnit *blockUnit = part->NthBlockUnit(n);
        if (blockUnit == nullptr)
            continue;
        Print("Block Unit %s - %s, %d\n", blockUnit->Unit() ? TextOf(blockUnit->Unit()->UnitName()) : "",
              blockUnit->Block() ? TextOf(blockUnit->Block()->BlockName()) : "", blockUnit->Identifier());
    }
    Print("%d Volumes\n", part->CountOfVolumes());
    for (int n = 0; n < part->CountOfVolumes(); n++)
        DumpGeobodyVolume(part->NthGeobodyVolume(n));
    Print("%d Properties\n", part->PropertyCount());
    // The properties are gathered from the part's grid geometries, one geometry after another
    // until the first null one. The count above comes from the part itself.
    for (int g = 0; part->GridGeometry(g) != nullptr; g++) {
        StrovaGeometry *geometry = part->GridGeometry(g);
        for (int n = 0; geometry->NthStrovaProperty(n) != nullptr; n++)
            DumpProperty(geometry->NthStrovaProperty(n));
    }
    Print("%d Geometries\n", part->GeometryCount());
    for (int n = 0; n < part->GeometryCount(); n++)
        DumpGeometry(part->GridGeometry(n));
    Print("%d Block Unit Property Groups\n", part->CountOfPropertyGroup());
    for (int n = 0; n < part->CountOfPropertyGroup(); n++)
        DumpPropertyGroup(part->NthPropertyGroup(n));
}

void DumpGeobodyVolume(StrovaGeobodyVolume *volume)
{
    if (volume == nullptr)
        return;
    Print("GeobodyVolume %d\n", volume->Identifier());
    Print("%d Surfaces\n", volume->SurfaceCount());
    for (int n = 0; n < volume->SurfaceCount(); n++)
        DumpGeobodySurface(volume->NthGeobodySurface(n));
    Print("%d KLayerEdges\n", volume->KLayerEdgeCount());
    StrovaGeobodyPart *part = volume->ParentPart();
    // The volume reaches the model through its part and that part's body. If either is missing,
    // the model is null and each edge set is reported as not available without a lookup.
    StrovaModel *model = part && part->Body() ? part->Body()->ParentModel() : nullptr;
    for (int n = 0; n < volume->KLayerEdgeCount(); n++) {
        StrovaEdgeSetStub *stub = volume->NthKLayerEdge(n);
        if (stub == nullptr)
            continue;
        StrovaEdgeSet *edges = model ? stub->EdgeSet(model, 1) : nullptr;
        // The identifiers come from the stub, so the line names the edge set and its wireframe
        // even though the set could not be reached.
        if (edges != nullptr)
            DumpEdgeSet(model, edges);
        else
            Print("EdgeSet %d of wireframe %d is not available\n", stub->BestIdentifier(), stub->WireframeId());
    }
}

void DumpGeobodySurface(StrovaGeobodySurface *surface)
{
    if (surface == nullptr)
        return;
    // Each text brings its own line feed, since the format that prints it has none. The limit 5
    // below has to match this table.
    static const char *const kRoles[] = {"Top Surface\n", "Bottom Surface\n", "Side Surface\n", "Interior Surface\n",
                                         "Unknown\n"};
    int role = surface->SurfaceRole();
    Print("Role: %s", role >= 0 && role < 5 ? kRoles[role] : "");
    Print("Surface: ");
    PrintObjectTypeAndId(" ", surface->Surface());
    // The model is needed to resolve the trim vertices and is taken from the surface this object
    // refers to.
    StrovaModel *model = surface->Surface() ? surface->Surface()->ParentModel() : nullptr;
    DumpEdgeSet(model, surface->Edges());
}

void DumpGeometry(StrovaGeometry *geometry)
{
    if (geometry == nullptr)
        return;
    Print("StrovaGeometry %d\n", geometry->Identifier());
    DumpGrid(geometry->Grid());
}

void DumpGrid(StrovaGrid *grid)
{
    if (grid == nullptr)
        return;
    Print("StrovaGrid with %d dimensions\n", grid->Dimensions());
    // Axes are counted from 0 in the calls and from 1 in the output. DumpGridAxis ignores a null
    // axis, whose heading is printed all the same.
    for (int a = 0; a < grid->Dimensions(); a++) {
        Print("axis %d\n", a + 1);
        DumpGridAxis(grid->Axis(a));
    }
}

void DumpGridAxis(StrovaGridAxis *axis)
{
    if (axis == nullptr)
        return;
    if (axis->RelatedCoordinateSystemAxis() != nullptr)
        DumpCoordinateSystemAxis(axis->RelatedCoordinateSystemAxis());
    // Origin and step are printed only for a regular axis; a parametric one shows just its low
    // bound and count.
    if (axis->IsRegular())
        Print("Regular, %d, %d - %f, %f\n", axis->LowBound(), axis->Count(), axis->Origin(), axis->Step());
    else
        Print("Parametric, %d, %d\n", axis->LowBound(), axis->Count());
}

void DumpCoordinateSystemAxis(StrovaCoordinateSystemAxis *axis)
{
    if (axis == nullptr)
        return;
    Print("Name %s, uom %s\n", TextOf(axis->AxisName()), TextOf(axis->UnitOfMeasure()));
    StrovaCoordinateSystem *system = axis->ParentCoordinateSystem();
    Print("Of %s\n", system ? TextOf(system->Name()) : "");
}

void DumpColorTable(StrovaColorTable *table)
{
    if (table == nullptr)
        return;
    // The two calls stand in statements of their own to fix their order. As arguments of one Print
    // they could run in either order.
    int stored = table->Version(0);
    int reread = table->Version(1);
    Print("Version %d - %d, %hd\n", stored, reread, static_cast<short>(table->FileTruncated()));
    // Done before the rows are counted, so the count is the one the table gives after the load.
    // The version line above is printed without needing the rows.
    if (!table->IsLoaded())
        table->Load();
    Print("Color table with %d rows\n", table->ColorRowCount());
    for (int r = 0; r < table->ColorRowCount(); r++) {
        // Colors and hints are declared inside the loop, so each row starts from null and zero,
        // and a row that sets none cannot show those of the row before.
        StrovaColor *low = nullptr;
        StrovaColor *high = nullptr;
        STROVABOOL hasLowHint = 0, hasHighHint = 0;
        float lowHint = 0.0f, highHint = 0.0f;
        table->GetColorRow(r, &low, &high, hasLowHint, lowHint, hasHighHint, highHint);
        Print("Row %d) ", r + 1);
        PrintColor(low, " (null low color) ");
        // A hint's value is printed only when its flag is set, because 0.0 alone could not be told
        // from a real hint of zero.
        if (hasLowHint)
            Print("lowHint %f ", lowHint);
        else
            Print(" (no low hint) ");
        PrintColor(high, " (null high color) ");
        if (hasHighHint)
            Print("highHint %f ", highHint);
        else
            Print("(no high hint) ");
        Print("\n");
    }
}

void DumpProperty(StrovaProperty *property)
{
    if (property == nullptr)
        return;
    PrintPropertyLine(property);
    // The property line above needs only the array's descriptive texts; the values are loaded here
    // for the samples further down.
    StrovaArray *array = property->Data();
    if (array != nullptr && !array->IsLoaded())
        array->Load();
    // The owner is looked for in a fixed order: block unit, geobody part, and otherwise a surface.
    // The first that is found decides which lines follow.
    if (StrovaBlockUnit *blockUnit = property->ParentBlockUnit()) {
        Print("Parent block unit %s - %s\n", blockUnit->Unit() ? TextOf(blockUnit->Unit()->UnitName()) : "",
              blockUnit->Block() ? TextOf(blockUnit->Block()->BlockName()) : "");
        Print("Geometry is %d\n", property->Geometry() ? property->Geometry()->Identifier() : 0);
        Print("Sample data\n");
        // The text has the form of a typed command, because the reader skips the first word.
        // Indexes start at 0, so the sample is the second value along each axis, and an axis with
        // a single value answers "Out of bounds".
        PrintValues3D(property, "show 1, 1, 1");
    } else if (StrovaGeobodyPart *part = property->ParentGeobodyPart()) {
        Print("Parent geobody part %s\n", part->Body() ? TextOf(part->Body()->BodyName()) : "");
        Print("Geometry is %d\n", property->Geometry() ? property->Geometry()->Identifier() : 0);
        Print("Sample data\n");
        PrintValues3D(property, "show 1, 1, 1");
    } else {
        Print("Parent surface with id %d\n", property->ParentSurface() ? property->ParentSurface()->Identifier() : 0);
        // Trim loops are checked only in this branch, for a property with neither a block unit nor
        // a geobody part. The check may load the model's wireframe data.
        CheckPropertyTrimLoops(property);
        Print("Sample data\n");
        StrovaGrid *grid = array ? array->Grid() : nullptr;
        // The number of indexes must suit the grid: a second index of 1 would be out of range on a
        // grid with one axis.
        if (grid != nullptr && grid->Dimensions() == 1)
            PrintValues1D(property, "show 1");
        else
            PrintValues2D(property, "show 1, 1");
    }
    DumpColorTable(property->ColorTable());
}

void CheckPropertyTrimLoops(StrovaProperty *property)
{
    if (property == nullptr)
        return;
    // The model is reached through the data array. For a property without one it stays null, and
    // every loop stub is reported as not available.
    StrovaModel *model = property->Data() ? property->Data()->ParentModel() : nullptr;
    // The loops live in wireframes and the property holds only stubs of them, so the wireframe
    // data is read before the stubs are resolved.
    if (model != nullptr && !model->IsWireframeLoaded())
        model->LoadWireframe();
    if (property->TrimLoopCount() <= 0) {
        Print("No loops\n");
        return;
    }
    for (int i = 0; i < property->TrimLoopCount(); i++) {
        StrovaTrimLoopStub *stub = property->NthTrimLoop(i);
        if (stub == nullptr)
            continue;
        StrovaTrimLoop *loop = model ? stub->TrimLoop(model, 1) : nullptr;
        if (loop != nullptr) {
            // The loop names its owner through the model, and the result is compared with the
            // property the search began from. The three outcomes are those of BackLink.
            StrovaProperty *owner = loop->OwnerProperty(model);
            BackLink("TrimLoop->StrovaProperty", owner != nullptr, owner == property);
            DumpTrimLoop(model, i, loop);
        } else {
            Print("TrimLoop %d of wireframe %d is not available\n", stub->BestIdentifier(), stub->WireframeId());
        }
    }
}

void DumpTimeStepGroup(StrovaTimeStepGroup *group)
{
    if (group == nullptr)
        return;
    Print("StrovaTimeStepGroup named %s %s\n", TextOf(group->TimeStepName()), LockText(group->TestLock() != 0));
    StrovaPropertyGroup *parent = group->ParentGroup();
    Print("Parent Group %s\n", parent ? TextOf(parent->GroupName()) : "");
    // The parent group can belong to a block unit, a geobody part or a surface, tested in that
    // order. The last branch takes the rest, including a time step group that has no parent group.
    if (parent != nullptr && parent->ParentBlockUnit() != nullptr) {
        StrovaBlockUnit *blockUnit = parent->ParentBlockUnit();
        Print("Parent block unit %s - %s\n", blockUnit->Unit() ? TextOf(blockUnit->Unit()->UnitName()) : "",
              blockUnit->Block() ? TextOf(blockUnit->Block()->BlockName()) : "");
    } else if (parent != nullptr && parent->ParentGeobodyPart() != nullptr) {
        StrovaGeobodyPart *part = parent->ParentGeobodyPart();
        Print("Parent geobody part %s\n", part->Body() ? TextOf(part->Body()->BodyName()) : "");
    } else if (parent != nullptr && parent->ParentSurface() != nullptr) {
        Print("Parent surface with id %d\n", parent->ParentSurface()->Identifier());
    } else {
        Print("Parent is StrovaModel\n");
    }
    // One line per property and no DumpProperty, so listing groups does not load the values of
    // their arrays.
    for (int n = 0; group->NthStrovaProperty(n) != nullptr; n++)
        PrintPropertyLine(group->NthStrovaProperty(n));
}

void DumpPropertyGroup(StrovaPropertyGroup *group)
{
    if (group == nullptr)
        return;
    Print("StrovaPropertyGroup named %s %s\n", TextOf(group->GroupName()), LockText(group->TestLock() != 0));
    Print("%d StrovaTimeStepGroups \n", group->TimeStepCount());
    for (int n = 0; n < group->TimeStepCount(); n++)
        DumpTimeStepGroup(group->NthTimeStepGroup(n));
}

void DumpModelPropertyGroup(StrovaModelPropertyGroup *group)
{
    if (group == nullptr)
        return;
    Print("StrovaModelPropertyGroup named %s %s\n", TextOf(group->GroupName()), LockText(group->TestLock() != 0));
    Print("  %d StrovaPropertyGroups\n", group->GroupCount());
    // The listing goes down one level per function: model group, property group, time step group
    // and then a line for each property.
    for (int n = 0; n < group->GroupCount(); n++)
        DumpPropertyGroup(group->NthGroup(n));
}

void ListModelPropertyGroups(StrovaModel *model)
{
    if (model == nullptr)
        return;
    Print("%d StrovaModelPropertyGroups\n", model->PropertyGroupCount());
    for (int n = 0; n < model->PropertyGroupCount(); n++)
        DumpModelPropertyGroup(model->NthStrovaModelPropertyGroup(n));
}

void ListGlobalPropertyGroups(StrovaModel *model)
{
    if (model == nullptr)
        return;
    // These are the property groups the model hands out directly, as opposed to those
    // ListModelPropertyGroups finds inside model property groups.
    Print("%d Global StrovaPropertyGroups\n", model->StrovaPropertyGroupCount());
    for (int n = 0; n < model->StrovaPropertyGroupCount(); n++)
        DumpPropertyGroup(model->NthStrovaPropertyGroup(n));
}

void PrintValues1D(StrovaProperty *property, const char *text)
{
    PrintValues(property, text, 1);
}

void PrintValues2D(StrovaProperty *property, const char *text)
{
    PrintValues(property, text, 2);
}

void PrintValues3D(StrovaProperty *property, const char *text)
{
    StrovaArray *array = property ? property->Data() : nullptr;
    StrovaGrid *grid = array ? array->Grid() : nullptr;
    if (grid == nullptr)
        return;
    // The grid decides how many indexes are used, not the text. "show 1, 1, 1" on a grid with two
    // axes takes the first two and prints "1,1 = " before the value; a text with too few indexes
    // prints nothing.
    if (grid->Dimensions() == 1)
        PrintValues(property, text, 1);
    else if (grid->Dimensions() == 2)
        PrintValues(property, text, 2);
    else
        PrintValues(property, text, 3);
}
