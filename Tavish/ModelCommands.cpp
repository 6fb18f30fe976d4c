// Commands on the open model as a whole: closing and saving, horizons,
// reference surfaces, sections, units and block units, geometries,
// wireframe data, reservoirs and name/value pairs.

#include "Console.hpp"

#include <cstring>

#include "CommandTable.hpp"
#include "Dumps.hpp"
#include "SKVString.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaColor.h"
#include "StrovaEdgeSet.h"
#include "StrovaEdgeSetStub.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaHorizon.h"
#include "StrovaIJSurface.h"
#include "StrovaMacroVolume.h"
#include "StrovaModel.h"
#include "StrovaReferenceSurface.h"
#include "StrovaReservoir.h"
#include "StrovaSection.h"
#include "StrovaSurface.h"
#include "StrovaSurfaceCell.h"
#include "StrovaSurfaceToGrid.h"
#include "StrovaUnit.h"
#include "StrovaWireframe.h"
#include "cNameValuePair.h"

namespace {

// Carries out console commands on the open model, reached through HandleModelCommand, which has a
// handler picked from kCommands by the text of the line. Handlers cut their arguments out of that
// line by word position, look items up in the model by number, then print, select, change or drop
// them. They share the state in Console(): the model, and the unit, block unit and property
// selected in it. Selecting a unit or block unit empties the selections below it, and dropping an
// item empties the selections on it. Handlers use the model pointer without testing it, relying on
// the test in HandleModelCommand.
const char *SurfaceTypeText(int type)
{
    // A type's number is its position here, so the order carries meaning: 0 is AUXILLIARY and 4 is
    // HORIZON.
    static const char *const kTypes[] = {"AUXILLIARY", "FAULT",       "UNCONFORMITY", "LEASE_BOUNDARY",
                                         "HORIZON",    "OIL_CONTACT", "GAS_CONTACT",  "WATER_CONTACT"};
    // Eight names cover types 0 to 7; a type of -1 or 8 gives "UNKNOWN" instead of reading outside
    // the table.
    return type >= 0 && type < 8 ? kTypes[type] : "UNKNOWN";
}

void Close(char *)
{
    ConsoleState &c = Console();
    delete c.model;
    // The null pointer is what makes HandleModelCommand turn down later commands; the old address
    // would let them run on a deleted model.
    c.model = nullptr;
    // The selected unit and block unit were handed out by the model just deleted, so the
    // selections have to go with it.
    ClearSelections();
}

void Save(char *)
{
    Console().model->ArchiveModel();
}

// "save as m.txt 30" gives path m.txt, text form and version 30, while "save as m.dat" gives
// binary form and the default version 36. Without a path nothing is written and nothing is
// printed.
void SaveAs(char *line)
{
    char *path = GetToken(line, 3);
    if (path == nullptr)
        return;
    char *versionWord = GetToken(line, 4);
    int version = versionWord ? ReadNumber(versionWord) : 36;
    // The search covers the whole path, not just its end, so "a.txt.old" is written as text too.
    bool binary = strstr(path, ".txt") == nullptr;
    Console().model->ArchiveModel(path, binary ? 1 : 0, version);
}

// Horizon n (from 1, in word `word`), each of its block-unit surfaces given
// to visit; null when the word or the horizon is missing.
template <class Visit>
StrovaHorizon *ForHorizonSurfaces(char *line, int word, Visit visit)
{
    int n;
    if (!NumberWord(line, word, n))
        return nullptr;
    StrovaHorizon *horizon = Console().model->NthStrovaHorizon(n - 1);
    if (horizon == nullptr)
        return nullptr;
    // The index runs over the horizon's live list and each surface is fetched twice, so visit must
    // not add or remove surfaces of this horizon.
    for (int s = 0; horizon->NthStrovaBlockUnitHorizonSurface(s) != nullptr; s++)
        visit(horizon->NthStrovaBlockUnitHorizonSurface(s));
    return horizon;
}

// The block-unit surfaces are forgotten one by one before the horizon itself is dropped, while
// their pointers still lead to live objects. A missing or unknown number gives null, and nothing
// is dropped.
void DropHorizon(char *line)
{
    StrovaHorizon *horizon = ForHorizonSurfaces(line, 3, [](StrovaSurface *surface) { ForgetSurface(surface); });
    if (horizon != nullptr)
        Console().model->DropStrovaHorizon(horizon);
}

// The command itself takes three words, so the horizon number is word 4, where DropHorizon has it
// in word 3.
void ListHorizonSurfaces(char *line)
{
    ForHorizonSurfaces(line, 4, [](StrovaBlockUnitHorizonSurface *surface) { DumpSurface(surface); });
}

// Prints positions counted from 1, the same numbers that DropHorizon and ListHorizonSurfaces turn
// back into an index by subtracting 1.
void ListHorizons(char *)
{
    StrovaModel *model = Console().model;
    for (int n = 0; model->NthStrovaHorizon(n) != nullptr; n++)
        Print("%d - %s\n", n + 1, TextOf(model->NthStrovaHorizon(n)->HorizonName()));
}

// The first number on a line is the one DropReferenceSurface takes; the second is the surface's
// own identifier and does not select it.
void ListReferenceSurfaces(char *)
{
    StrovaModel *model = Console().model;
    for (int n = 0; model->NthStrovaReferenceSurface(n) != nullptr; n++)
        Print("%d - %d\n", n + 1, model->NthStrovaReferenceSurface(n)->Identifier());
}

// Each section's number and identifier, then its first IJ surface (if any)
// given to visit.
template <class Visit>
void ForSectionSurfaces(Visit visit)
{
    StrovaModel *model = Console().model;
    for (int n = 0; model->NthStrovaSection(n) != nullptr; n++) {
        StrovaSection *section = model->NthStrovaSection(n);
        // Printed ahead of the visit, so what visit prints stands under its section; a section
        // without a surface still gets this line.
        Print("%d - %d\n", n + 1, section->Identifier());
        StrovaIJSurface *surface = section->NthIJSurface(0);
        if (surface != nullptr)
            visit(surface);
    }
}

// Asks each cell for its position through both forms of CellIndex, three separate integers and one
// array, and prints them side by side. Where the two agree, a line reads like "4(4) 7(7) 1(1) 52",
// the last number being the cell's identifier.
void CellSurface(char *)
{
    ForSectionSurfaces([](StrovaIJSurface *surface) {
        for (int c = 0; surface->NthSurfaceCell(c) != nullptr; c++) {
            StrovaSurfaceCell *cell = surface->NthSurfaceCell(c);
            int i = 0, j = 0, k = 0;
            int ijk[3] = {0, 0, 0};
            cell->CellIndex(cell->Geometry(), i, j, k);
            cell->CellIndex(cell->Geometry(), ijk, 3);
            Print("%d(%d) %d(%d) %d(%d) %d\n", i, ijk[0], j, ijk[1], k, ijk[2], cell->Identifier());
        }
    });
}

void CellSList(char *)
{
    ForSectionSurfaces([](StrovaIJSurface *surface) {
        for (int r = 0; surface->NthSurfaceGrid(r) != nullptr; r++) {
            StrovaSurfaceToGrid *record = surface->NthSurfaceGrid(r);
            int *is = record->IList();
            int *js = record->JList();
            int length = record->ListLength();
            // Entries beyond either list's own length are not there to print.
            if (is == nullptr || js == nullptr || length > record->IListLength() || length > record->JListLength())
                length = 0;
            for (int p = 1; p <= length; p++)
                Print("%d - %d, %d\n", p, is[p - 1], js[p - 1]);
        }
    });
}

void ListSections(char *)
{
    StrovaModel *model = Console().model;
    for (int n = 0; model->NthStrovaSection(n) != nullptr; n++) {
        StrovaSection *section = model->NthStrovaSection(n);
        StrovaEdgeSet *edges = section->Edges();
        // A section without an edge set prints 0 boundary loops, so 0 does not tell it apart from
        // an edge set that has none.
        Print("%d - %d %s (%s) (has %d properties) %s triangulatedSurface %d boundary loops\n", n + 1,
              section->Identifier(), TextOf(section->SectionName()), SurfaceTypeText(section->Type()),
              section->PropertyCount(), section->TriangulatedSurface() ? "yes" : "no",
              edges ? edges->CountOfBoundaryLoop() : 0);
    }
}

// Drops surface n (from 1, word 3) of one of the model's lists, emptying
// the selections on it first.
template <class Surface, class Result>
void DropModelSurface(char *line, Surface *(StrovaModel::*nth)(int), Result (StrovaModel::*drop)(Surface *))
{
    int n;
    if (!NumberWord(line, 3, n))
        return;
    StrovaModel *model = Console().model;
    // The lookup and the drop come in as member pointers, which lets reference surfaces and
    // sections share this code. Both must name the same Surface type; the drop's result type is
    // free because the result is ignored.
    Surface *surface = (model->*nth)(n - 1);
    if (surface == nullptr)
        return;
    // Has to come before the drop, while the surface can still be compared with the selections.
    ForgetSurface(surface);
    (model->*drop)(surface);
}

void DropReferenceSurface(char *line)
{
    DropModelSurface(line, &StrovaModel::NthStrovaReferenceSurface, &StrovaModel::DropStrovaReferenceSurface);
}

void DropSection(char *line)
{
    DropModelSurface(line, &StrovaModel::NthStrovaSection, &StrovaModel::DropStrovaSection);
}

void ModelVersion(char *line)
{
    Print("Version %d\n", Console().model->Version(ReadFlag(GetToken(line, 3)) ? 1 : 0));
}

void WireframeVersion(char *line)
{
    Print("Version %d\n", Console().model->WireframeVersion(ReadFlag(GetToken(line, 3)) ? 1 : 0));
}

void ListUnits(char *)
{
    StrovaModel *model = Console().model;
    for (int n = 0; model->NthStrovaUnit(n) != nullptr; n++)
        Print("%d %s\n", n + 1, TextOf(model->NthStrovaUnit(n)->UnitName()));
}

// A missing number leaves the selections alone, but a number past the end of the list stores a
// null unit. The block unit and property are emptied in both the found and the not-found case,
// since they may belong to the unit selected before.
void GetUnit(char *line)
{
    int n;
    if (!NumberWord(line, 3, n))
        return;
    ConsoleState &c = Console();
    c.unit = c.model->NthStrovaUnit(n - 1);
    c.blockUnit = nullptr;
    c.property = nullptr;
}

// A block unit is shown under the name of its block, or with no name when it has no block. The
// number is the one SelectBlockUnit takes.
void ListBlockUnits(char *)
{
    StrovaUnit *unit = CurrentUnit();
    if (unit == nullptr)
        return;
    for (int n = 0; unit->NthBlockUnit(n) != nullptr; n++) {
        StrovaBlock *block = unit->NthBlockUnit(n)->Block();
        Print("%d %s\n", n + 1, block ? TextOf(block->BlockName()) : "");
    }
}

// Block unit n (from 1, word 3) of the current unit becomes the selection
// (null when there is no such one); the unit, or null when the word or the
// unit is missing and nothing was selected.
StrovaUnit *SelectBlockUnit(char *line)
{
    int n;
    if (!NumberWord(line, 3, n))
        return nullptr;
    StrovaUnit *unit = CurrentUnit();
    // The property selection is not touched here, so a caller that settles on the new block unit
    // has to empty it.
    if (unit != nullptr)
        Console().blockUnit = unit->NthBlockUnit(n - 1);
    return unit;
}

// The test is on the unit, not on the block unit: with a number past the end, the block unit
// becomes null and the property is emptied as well.
void GetBlockUnit(char *line)
{
    if (SelectBlockUnit(line) != nullptr)
        Console().property = nullptr;
}

// Works through the selection: the numbered block unit is first selected, then deleted from its
// unit. A number that finds no block unit therefore still replaces the earlier selection with
// null.
void DropBlockUnit(char *line)
{
    StrovaUnit *unit = SelectBlockUnit(line);
    ConsoleState &c = Console();
    if (unit == nullptr || c.blockUnit == nullptr)
        return;
    unit->DeleteBlockUnit(c.blockUnit);
    // The block unit is gone after the delete, so neither it nor a property chosen under it may
    // stay selected.
    c.blockUnit = nullptr;
    c.property = nullptr;
}

void MacroVolumes(char *)
{
    StrovaBlockUnit *blockUnit = CurrentBlockUnit();
    if (blockUnit == nullptr)
        return;
    StrovaModel *model = Console().model;
    // The wireframe data are loaded before the loop below asks any stub for its edge set.
    LoadModelWireframe(model);
    struct Layer
    {
        const char *label;
        StrovaEdgeSetStub *(StrovaMacroVolume::*nth)(int);
    };
    // Each row ties a label to the accessor it describes, so a further layer kind needs just one
    // more row. The label is used as a format string and must hold exactly one %d, for the index
    // n.
    static const Layer kLayers[] = {{"kLayer edge set %d\n", &StrovaMacroVolume::NthKLayerEdge},
                                    {"iLayer edge set %d\n", &StrovaMacroVolume::NthILayerEdge},
                                    {"jLayer edge set %d\n", &StrovaMacroVolume::NthJLayerEdge}};
    for (int v = 0; blockUnit->NthMacroVolume(v) != nullptr; v++) {
        StrovaMacroVolume *volume = blockUnit->NthMacroVolume(v);
        for (const Layer &layer : kLayers) {
            for (int n = 0;; n++) {
                StrovaEdgeSetStub *stub = (volume->*layer.nth)(n);
                if (stub == nullptr)
                    break;
                // A null stub ends the list, but a null edge set does not: it is reported and the
                // loop goes on with the next stub.
                StrovaEdgeSet *edges = stub->EdgeSet(model, 1);
                if (edges != nullptr) {
                    Print(layer.label, n);
                    DumpEdgeSet(model, edges);
                } else {
                    Print("Failed to read StrovaEdgeSet\n");
                }
            }
        }
    }
}

// The colour commands want an explicit selection, not a default.
StrovaBlockUnit *SelectedBlockUnit()
{
    StrovaBlockUnit *blockUnit = Console().blockUnit;
    if (blockUnit == nullptr)
        Print("get block unit first\n");
    return blockUnit;
}

void BlockUnitColor(char *)
{
    StrovaBlockUnit *blockUnit = SelectedBlockUnit();
    if (blockUnit == nullptr)
        return;
    StrovaColor *color = blockUnit->Color();
    if (color == nullptr) {
        Print("No color for block unit\n");
        return;
    }
    int r = 0, g = 0, b = 0;
    color->GetColor(r, g, b);
    // A colour may have no name; the three components are then printed after an empty one.
    Print("%s (%d-%d-%d)\n", color->ColorName() ? color->ColorName() : "", r, g, b);
}

// "b set color sand 200 180 90" has the name in word 4 and the components in words 5 to 7. All
// four are required; if one is missing the colour stays as it was.
void SetBlockUnitColor(char *line)
{
    StrovaBlockUnit *blockUnit = SelectedBlockUnit();
    if (blockUnit == nullptr)
        return;
    char *name = GetToken(line, 4);
    // Left unset because they are read only after all three NumberWord calls have succeeded.
    int r, g, b;
    if (name == nullptr || !NumberWord(line, 5, r) || !NumberWord(line, 6, g) || !NumberWord(line, 7, b))
        return;
    StrovaColor color(Console().context, r, g, b, name);
    blockUnit->SetColor(color);
}

// The grid geometries of the current block unit (defaulted), with their
// 1-based numbers.
template <class Visit>
void ForGeometries(Visit visit)
{
    StrovaBlockUnit *blockUnit = CurrentBlockUnit();
    if (blockUnit == nullptr)
        return;
    // Looks up from 0 but hands visit a number counted from 1.
    for (int n = 0; blockUnit->GridGeometry(n) != nullptr; n++)
        visit(n + 1, blockUnit->GridGeometry(n));
}

void ListGeometries(char *)
{
    ForGeometries([](int n, StrovaGeometry *geometry) {
        StrovaGrid *grid = geometry->Grid();
        // An axis the grid lacks counts 0.
        Print("%d counts %d %d %d\n", n, AxisNodes(grid, 0), AxisNodes(grid, 1), AxisNodes(grid, 2));
    });
}

// Geometries already loaded are passed over, so repeating the command does not load them again.
void LoadGeometries(char *)
{
    ForGeometries([](int, StrovaGeometry *geometry) {
        if (!geometry->IsLoaded())
            geometry->Load();
    });
}

// Drops geometry i (from 0) of the model or of a block unit, emptying the
// selections inside it first.
template <class Owner>
void DropGeometryOf(Owner *owner, int i)
{
    StrovaGeometry *geometry = owner->GridGeometry(i);
    if (geometry == nullptr)
        return;
    // Selections inside the geometry are emptied while it still exists; after the drop its
    // contents could no longer be walked.
    ForgetGeometry(geometry);
    owner->DropGeometry(geometry);
    Print("dropped\n");
}

void DropGlobalGeometry(char *line)
{
    int i;
    if (NumberWord(line, 4, i))
        DropGeometryOf(Console().model, i);
}

// The number is a position from 0, unlike the one ListGeometries prints: the geometry listed as 3
// is dropped with "drop g 2".
void DropGeometry(char *line)
{
    int i;
    if (!NumberWord(line, 3, i))
        return;
    StrovaBlockUnit *blockUnit = CurrentBlockUnit();
    if (blockUnit != nullptr)
        DropGeometryOf(blockUnit, i);
}

void LoadWireframes(char *)
{
    Console().model->LoadWireframe();
}

void UnloadWireframes(char *)
{
    Console().model->UnloadWireframe();
}

// The wireframes "show wireframe box/size" select: one (from the line's
// twentieth character) or all.
template <class Show>
void ForWireframes(char *line, Show show)
{
    StrovaModel *model = Console().model;
    // In "show wireframe box 2" the words take 18 characters and a space, so the number starts at
    // index 19. It counts from 0, while the visitors print i + 1, so this line shows "Wireframe
    // 3".
    if (strlen(line) > 19) {
        int i = ReadNumber(line + 19);
        StrovaWireframe *wireframe = model->NthStrovaWireframe(i);
        if (wireframe != nullptr)
            show(i, wireframe);
        // Ends here even if the wireframe was not found, so a wrong number prints nothing instead
        // of listing them all.
        return;
    }
    for (int i = 0; model->NthStrovaWireframe(i) != nullptr; i++)
        show(i, model->NthStrovaWireframe(i));
}

void ShowWireframeBoxes(char *line)
{
    ForWireframes(line, [](int i, StrovaWireframe *w) {
        Print("Wireframe %d\n", i + 1);
        Print("Box 1: %lf, %lf, %lf, %lf\n", w->X1(), w->Y1(), w->X2(), w->Y2());
        Print("Box 2: %lf, %lf, %lf, %lf\n", w->X3(), w->Y3(), w->X4(), w->Y4());
        Print("Z ref: %lf, %lf\n", w->Z1(), w->Z2());
    });
}

void ShowWireframeSizes(char *line)
{
    ForWireframes(line, [](int i, StrovaWireframe *w) {
        // The cast makes the size match the %d in the format.
        Print("Wireframe %d Size %d\n", i + 1, static_cast<int>(w->WireframeFileSize()));
    });
}

// Serves both reservoir commands. Without chop it lists the units with positions from 0; with chop
// it deletes just the last unit of each reservoir, so one run takes a reservoir from 3 units to 2.
void WalkReservoirs(bool chop)
{
    StrovaModel *model = Console().model;
    for (int n = 0; model->NthStrovaReservoir(n) != nullptr; n++) {
        StrovaReservoir *reservoir = model->NthStrovaReservoir(n);
        int count = reservoir->UnitCount();
        Print("Reservoir: %s, %d units\n", TextOf(reservoir->ReservoirName()), count);
        if (!chop) {
            for (int u = 0; u < count; u++) {
                StrovaUnit *unit = reservoir->NthUnit(model, u);
                if (unit != nullptr)
                    Print("%d) %s\n", u, TextOf(unit->UnitName()));
                else
                    Print("%d) null\n", u);
            }
            continue;
        }
        StrovaUnit *last = reservoir->NthUnit(model, count - 1);
        if (last != nullptr) {
            // The name is printed before DeleteUnit, while the unit is still in the reservoir.
            Print("dropping %s\n", TextOf(last->UnitName()));
            reservoir->DeleteUnit(last);
        } else {
            Print("Failed to read unit\n");
        }
    }
}

void ShowReservoirs(char *)
{
    WalkReservoirs(false);
}

void ChopReservoirs(char *)
{
    WalkReservoirs(true);
}

// "show name " is 10 characters long, and the name is taken from what follows. A model without any
// pairs and a name that is not among them give the same answer, "not found".
void ShowName(char *line)
{
    cNameValuePair *pairs = Console().model->NameValuePairs();
    char *value = pairs ? pairs->GetNameValuePair(RestOfLine(line, 10)) : nullptr;
    if (value != nullptr)
        Print("value is %s\n", value);
    else
        Print("not found\n");
}

// Tested in this order; the first match runs.
const Command kCommands[] = {
    {"close", 0, Close},
    {"save", 0, Save},
    {"save as ", 8, SaveAs},
    {"drop h", 6, DropHorizon},
    {"list horizon surfaces", 21, ListHorizonSurfaces},
    {"list h", 6, ListHorizons},
    {"list r", 6, ListReferenceSurfaces},
    {"drop r", 6, DropReferenceSurface},
    {"cell surface", 12, CellSurface},
    {"cell slist", 10, CellSList},
    {"list s", 6, ListSections},
    {"drop s", 6, DropSection},
    {"ver m", 5, ModelVersion},
    {"ver w", 5, WireframeVersion},
    {"list u", 6, ListUnits},
    {"get u", 5, GetUnit},
    {"list b", 6, ListBlockUnits},
    {"get b", 5, GetBlockUnit},
    {"macroVolume", 11, MacroVolumes},
    {"b color", 7, BlockUnitColor},
    {"b set color", 11, SetBlockUnitColor},
    {"drop b", 6, DropBlockUnit},
    {"list g", 6, ListGeometries},
    {"load g", 6, LoadGeometries},
    {"global drop g", 13, DropGlobalGeometry},
    {"drop g", 6, DropGeometry},
    {"load wireframe", 14, LoadWireframes},
    {"unload wireframe", 14, UnloadWireframes},
    {"show wireframe box", 18, ShowWireframeBoxes},
    {"show wireframe size", 19, ShowWireframeSizes},
    {"show reservoirs", 15, ShowReservoirs},
    {"chop reservoirs", 15, ChopReservoirs},
    {"show name ", 10, ShowName},
};

} // namespace

// Gives 0 when a command was run and 1 when there is no model or no entry fits. Handlers return
// nothing, so a 0 does not tell whether the command found its item.
int HandleModelCommand(char *line)
{
    if (Console().model == nullptr)
        return 1;
    return RunCommand(kCommands, line) ? 0 : 1;
}
