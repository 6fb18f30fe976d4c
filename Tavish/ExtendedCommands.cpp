// The extended command handler: history, model property groups, colour
// tables, geobodies, structural surfaces, sections and property locks, with
// the triangulated-surface and refined-grid commands in their places of the
// test order.

#include "CommandTable.hpp"
#include "Console.hpp"
#include "Dumps.hpp"
#include "PlaneGeometry.hpp"
#include "RefinementListings.hpp"

#include "SKVString.h"
#include "StrovaArray.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaColorTableList.h"
#include "StrovaEventDescr.h"
#include "StrovaFaultIntersection.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodySurface.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaHistory.h"
#include "StrovaModel.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaProperty.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"

namespace {
// Reads the model from the console state on every call, so no handler keeps an old pointer between
// commands. HandleExtendedCommand turns away a null model before a handler runs, which is why the
// handlers here use the result unchecked.
StrovaModel *Model()
{
    return Console().model;
}

// Shared by the three lock tests: body, section and block-unit properties. It dereferences the
// property at once, so callers test for null first.
void PrintLockState(StrovaProperty *property)
{
    Print(property->TestLock() ? "Property is locked\n" : "Property not locked\n");
}

// History.

void History(char *)
{
    // The index runs from 0 until the model returns null. That null is the only end of the loop,
    // as no count is asked for; the other listings that walk an Nth call end the same way.
    for (int n = 0;; n++) {
        StrovaHistory *record = Model()->NthStrovaHistory(n);
        if (record == nullptr)
            break;
        DumpHistory("", record);
    }
}

// Model property groups.

StrovaModelPropertyGroup *GroupAt(const char *line, int word)
{
    // The word position varies by command: the number is word 3 in "show group 2" and word 4 in
    // "set lock group 2".
    int n = 0;
    if (!NumberWord(line, word, n))
        return nullptr;
    // Typed numbers start at 1 and the model's index at 0, so "show group 2" asks for index 1.
    // Callers test the result for null, which also covers a missing number.
    return Model()->NthStrovaModelPropertyGroup(n - 1);
}

// Told apart from "show groups" by the eleventh character, a blank here and an "s" there, so the
// blank in the table entry matters.
void ShowGroup(char *line)
{
    if (StrovaModelPropertyGroup *group = GroupAt(line, 3))
        DumpModelPropertyGroup(group);
}

void ShowGroups(char *)
{
    ListModelPropertyGroups(Model());
}

void ShowGlobalGroups(char *)
{
    ListGlobalPropertyGroups(Model());
}

// Prints nothing either way; a missing number or group leaves all locks as they were.
void SetLockGroup(char *line)
{
    if (StrovaModelPropertyGroup *group = GroupAt(line, 4))
        group->SetLock();
}

void ResetLockGroup(char *line)
{
    if (StrovaModelPropertyGroup *group = GroupAt(line, 4))
        group->ResetLock();
}

// Colour tables; a type name is the rest of the line, blanks included.

void ColorTables(char *)
{
    StrovaColorTableList *list = Model()->ColorTableList();
    int count = list->TypeCount();
    Print("%d color table types\n", count);
    // The count is printed before the names are looked at, so a null name array still gives the
    // count line and no names. A null entry prints as an empty line, which keeps the number of
    // lines equal to the count.
    char **names = list->TypeNames();
    for (int n = 0; n < count && names != nullptr; n++)
        Print("%s\n", names[n] != nullptr ? names[n] : "");
}

void ColorTable(char *line)
{
    // 12 is the length of "color table " with its trailing blank, so the type name starts right
    // after it. The offset has to change together with the command text in the table.
    StrovaColorTable *table = Model()->ColorTableList()->TableFor(RestOfLine(line, 12));
    if (table != nullptr)
        DumpColorTable(table);
}

void DeleteColorTable(char *line)
{
    // 19 is the length of "delete color table ", again with the trailing blank.
    Model()->ColorTableList()->DeleteTableFor(RestOfLine(line, 19));
}

// Geobodies.

struct BodyPath
{
    StrovaGeobody *body = nullptr;
    StrovaGeobodyPart *part = nullptr;
    StrovaGeometry *geometry = nullptr;
    StrovaGeobodyVolume *volume = nullptr;
    StrovaGeobodySurface *surface = nullptr;
    StrovaProperty *property = nullptr;
};

// Takes the number as typed, from 1: body 1 is index 0. Callers test the result for null before
// going further down the path.
StrovaGeobody *BodyAt(int b)
{
    return Model()->NthStrovaGeobody(b - 1);
}

// Reads two numbers from the given word on, body then part. The body is handed back as well
// because deleting a part goes through its owner. It can be set while the part is null, so callers
// test the returned part.
StrovaGeobodyPart *PartAt(const char *line, int word, StrovaGeobody **body)
{
    int numbers[2];
    if (!NumberWords(line, word, 2, numbers))
        return nullptr;
    *body = BodyAt(numbers[0]);
    return *body != nullptr ? (*body)->NthBodyPart(numbers[1] - 1) : nullptr;
}

// Geobody b, part p, geometry g, property q from word first on.
StrovaProperty *BodyPropertyAt(const char *line, int first, StrovaGeometry **geometry)
{
    int numbers[4];
    if (!NumberWords(line, first, 4, numbers))
        return nullptr;
    // Each step runs only if the one before it found something, so a wrong number anywhere ends in
    // null. For "drop body property 1 2 1 3" the indexes are body 0, part 1, geometry 0, property
    // 2.
    StrovaGeobody *body = BodyAt(numbers[0]);
    StrovaGeobodyPart *part = body != nullptr ? body->NthBodyPart(numbers[1] - 1) : nullptr;
    *geometry = part != nullptr ? part->GridGeometry(numbers[2] - 1) : nullptr;
    // The geometry may be set although no property is found, so callers test the property. Unlike
    // the section and block-unit selectors, this leaves the console's current property alone.
    return *geometry != nullptr ? (*geometry)->NthStrovaProperty(numbers[3] - 1) : nullptr;
}

void Bodies(char *)
{
    StrovaModel *model = Model();
    // Called once ahead of the walk, so each DumpGeobody sees the model as it is after this call.
    LoadModelWireframe(model);
    for (int n = 0;; n++) {
        StrovaGeobody *body = model->NthStrovaGeobody(n);
        if (body == nullptr)
            break;
        DumpGeobody(body);
    }
}

void ListBodyGeometries(char *line)
{
    StrovaGeobody *body = nullptr;
    StrovaGeobodyPart *part = PartAt(line, 4, &body);
    if (part == nullptr)
        return;
    for (int g = 0;; g++) {
        StrovaGeometry *geometry = part->GridGeometry(g);
        if (geometry == nullptr)
            break;
        StrovaGrid *grid = geometry->Grid();
        // Prints g + 1, the same number "drop body g" takes as its third. The counts are nodes,
        // not cells: a grid of 10 by 20 by 5 cells as geometry 2 gives "2 counts 11 21 6". A
        // geometry without a grid gives three zeros.
        Print("%d counts %d %d %d\n", g + 1, AxisNodes(grid, 0), AxisNodes(grid, 1), AxisNodes(grid, 2));
    }
}

void DropBodyGeometry(char *line)
{
    int numbers[3];
    if (!NumberWords(line, 4, 3, numbers))
        return;
    StrovaGeobody *body = BodyAt(numbers[0]);
    StrovaGeobodyPart *part = body != nullptr ? body->NthBodyPart(numbers[1] - 1) : nullptr;
    StrovaGeometry *geometry = part != nullptr ? part->GridGeometry(numbers[2] - 1) : nullptr;
    if (geometry == nullptr)
        return;
    // Comes before the drop, while the pointer still refers to a geometry held by the part. The
    // part and body drops below keep the same order.
    ForgetGeometry(geometry);
    part->DropGeometry(geometry);
}

void DropBodyPart(char *line)
{
    StrovaGeobody *body = nullptr;
    StrovaGeobodyPart *part = PartAt(line, 4, &body);
    if (part == nullptr)
        return;
    ForgetGeobodyPart(part);
    // The body that PartAt handed back is the owner; it is not null here, since a part is only
    // found through it.
    body->DeleteBodyPart(part);
}

void DropBodyVolume(char *line)
{
    int numbers[3];
    if (!NumberWords(line, 4, 3, numbers))
        return;
    StrovaGeobody *body = BodyAt(numbers[0]);
    StrovaGeobodyPart *part = body != nullptr ? body->NthBodyPart(numbers[1] - 1) : nullptr;
    // The third number counts volumes within the part, from 1, where "drop body g" counts grid
    // geometries.
    StrovaGeobodyVolume *volume = part != nullptr ? part->NthGeobodyVolume(numbers[2] - 1) : nullptr;
    if (volume != nullptr)
        part->DropGeobodyVolume(volume);
}

void DropBodySurface(char *line)
{
    int numbers[4];
    if (!NumberWords(line, 4, 4, numbers))
        return;
    StrovaGeobody *body = BodyAt(numbers[0]);
    StrovaGeobodyPart *part = body != nullptr ? body->NthBodyPart(numbers[1] - 1) : nullptr;
    StrovaGeobodyVolume *volume = part != nullptr ? part->NthGeobodyVolume(numbers[2] - 1) : nullptr;
    // Surfaces hang below a volume, so this path has four numbers: "drop body surface 1 2 1 3" is
    // body 0, part 1, volume 0, surface 2 by index. The volume, not the part, does the drop.
    StrovaGeobodySurface *surface = volume != nullptr ? volume->NthGeobodySurface(numbers[3] - 1) : nullptr;
    if (surface != nullptr)
        volume->DropGeobodySurface(surface);
}

// "drop body " is also the start of the longer drop commands, so the table must list those first.
// Otherwise "drop body part 1 2" would come here, with "part" as the word read for the body
// number.
void DropBody(char *line)
{
    int b = 0;
    if (!NumberWord(line, 3, b))
        return;
    StrovaGeobody *body = BodyAt(b);
    if (body == nullptr)
        return;
    ForgetGeobody(body);
    Model()->DropStrovaGeobody(body);
}

void DropBodyProperty(char *line)
{
    StrovaGeometry *geometry = nullptr;
    StrovaProperty *property = BodyPropertyAt(line, 4, &geometry);
    if (property == nullptr)
        return;
    // The current property stays unless it is the one dropped.
    ForgetProperty(property);
    // The property is dropped through the geometry that BodyPropertyAt found it in, which is set
    // whenever the property is.
    geometry->DropStrovaProperty(property);
}

void SetLockBodyProperty(char *line)
{
    StrovaGeometry *geometry = nullptr;
    if (StrovaProperty *property = BodyPropertyAt(line, 5, &geometry))
        property->SetLock();
}

// Only reports the state; the current property does not change, whereas the section and block-unit
// lock tests also select.
void TestLockBodyProperty(char *line)
{
    StrovaGeometry *geometry = nullptr;
    if (StrovaProperty *property = BodyPropertyAt(line, 5, &geometry))
        PrintLockState(property);
}

void ResetLockBodyProperty(char *line)
{
    StrovaGeometry *geometry = nullptr;
    if (StrovaProperty *property = BodyPropertyAt(line, 5, &geometry))
        property->ResetLock();
}

// Structural surfaces and sections.

void ShowSurfaceAbove(char *)
{
    // Without a current block unit the command is silent; the message below means that there is a
    // unit but nothing above it.
    StrovaBlockUnit *blockUnit = CurrentBlockUnit();
    if (blockUnit == nullptr)
        return;
    StrovaBlockUnitHorizonSurface *surface = blockUnit->SurfaceAboveMe();
    if (surface != nullptr)
        DumpSurface(surface);
    else
        Print("No surface above\n");
}

void ShowUnconformities(char *)
{
    for (int n = 0;; n++) {
        StrovaEventDescr *event = Model()->NthStrovaEventDescr(n);
        if (event == nullptr)
            break;
        DumpEventDescr(event);
    }
}

void ShowFaultIntersections(char *)
{
    for (int n = 0;; n++) {
        StrovaFaultIntersection *intersection = Model()->NthStrovaFaultIntersection(n);
        if (intersection == nullptr)
            break;
        DumpFaultIntersection(intersection);
    }
}

void ShowReferenceSurfaces(char *)
{
    for (int n = 0;; n++) {
        StrovaReferenceSurface *surface = Model()->NthStrovaReferenceSurface(n);
        if (surface == nullptr)
            break;
        // Reference surfaces, horizon surfaces and sections all go through DumpSurface as their
        // common base StrovaSurface, so their full class headers must stay included for the
        // conversion.
        DumpSurface(surface);
    }
}

// The number is used as the index itself, from 0, while the "sp" commands count sections from 1:
// "show section 0" and "get sp 1 1" reach the same section.
StrovaSection *SectionByIndex(const char *line)
{
    int i = 0;
    if (!NumberWord(line, 3, i))
        return nullptr;
    return Model()->NthStrovaSection(i);
}

void NameSection(char *line)
{
    if (StrovaSection *section = SectionByIndex(line))
        Print("Section named %s\n", TextOf(section->SectionName()));
}

void ShowSection(char *line)
{
    if (StrovaSection *section = SectionByIndex(line))
        DumpSurface(section);
}

// Section properties: once the section is found, the current property becomes
// what the property ordinal selects (nothing when it is out of range).
StrovaProperty *SelectSectionProperty(const char *line, int first, StrovaSection **sectionOut = nullptr)
{
    int numbers[2];
    if (!NumberWords(line, first, 2, numbers))
        return nullptr;
    // Both numbers count from 1 here. When a number is missing or the section is not found, the
    // function returns before the assignment below and the earlier current property stays.
    StrovaSection *section = Model()->NthStrovaSection(numbers[0] - 1);
    if (section == nullptr)
        return nullptr;
    StrovaProperty *property = section->NthStrovaProperty(numbers[1] - 1);
    // Assigned before any null test, so an ordinal that selects nothing also clears the earlier
    // selection.
    Console().property = property;
    if (sectionOut != nullptr)
        *sectionOut = section;
    return property;
}

void GetSectionProperty(char *line)
{
    StrovaProperty *property = SelectSectionProperty(line, 3);
    // The property is already current at this point, even if it has no array to load.
    if (property != nullptr && property->Data() != nullptr)
        property->Data()->Load();
}

void ResetLockSectionProperty(char *line)
{
    if (StrovaProperty *property = SelectSectionProperty(line, 4))
        property->ResetLock();
}

void SetLockSectionProperty(char *line)
{
    if (StrovaProperty *property = SelectSectionProperty(line, 4))
        property->SetLock();
}

// Testing a lock also selects: the property stays current after its state is printed.
void TestLockSectionProperty(char *line)
{
    if (StrovaProperty *property = SelectSectionProperty(line, 4))
        PrintLockState(property);
}

void DropSectionProperty(char *line)
{
    StrovaSection *section = nullptr;
    // The section is asked for as well because it is the owner that does the drop.
    StrovaProperty *property = SelectSectionProperty(line, 3, &section);
    if (property == nullptr)
        return;
    ForgetProperty(property);
    section->DropStrovaProperty(property);
    // The selection above made this property current, so the command leaves no current property,
    // whatever was selected before it.
    Console().property = nullptr;
}

// Block-unit properties: geometry g of the current block unit, property q.
StrovaProperty *SelectBlockUnitProperty(const char *line)
{
    int numbers[2];
    if (!NumberWords(line, 3, 2, numbers))
        return nullptr;
    StrovaBlockUnit *blockUnit = CurrentBlockUnit();
    // A missing block unit or geometry returns before the console is touched, so the current
    // property survives.
    StrovaGeometry *geometry = blockUnit != nullptr ? blockUnit->GridGeometry(numbers[0] - 1) : nullptr;
    if (geometry == nullptr)
        return nullptr;
    StrovaProperty *property = geometry->NthStrovaProperty(numbers[1] - 1);
    // From here the rule is that of the section properties: the selected property becomes current,
    // or none if the ordinal finds nothing.
    Console().property = property;
    return property;
}

// "lock p 1 2" locks the second property of the first geometry in the current block unit and
// leaves it current.
void LockProperty(char *line)
{
    if (StrovaProperty *property = SelectBlockUnitProperty(line))
        property->SetLock();
}

void UnlockProperty(char *line)
{
    if (StrovaProperty *property = SelectBlockUnitProperty(line))
        property->ResetLock();
}

void TestProperty(char *line)
{
    if (StrovaProperty *property = SelectBlockUnitProperty(line))
        PrintLockState(property);
}

// Tested in this order; the first match runs.
const Command kCommands[] = {
    {"history", 0, History},
    {"show group ", 11, ShowGroup},
    {"show groups", 11, ShowGroups},
    {"show global groups", 18, ShowGlobalGroups},
    {"set lock group", 14, SetLockGroup},
    {"reset lock group", 16, ResetLockGroup},
    {"color tables", 0, ColorTables},
    {"color table ", 12, ColorTable},
    {"delete color table ", 19, DeleteColorTable},
    {"bodies", 0, Bodies},
    {"show surface above", 0, ShowSurfaceAbove},
    {"show unconformities", 0, ShowUnconformities},
    {"show fault intersections", 0, ShowFaultIntersections},
    {"show reference surfaces", 0, ShowReferenceSurfaces},
    {"name section ", 13, NameSection},
    {"show section ", 13, ShowSection},
    {"triangle property", 17, TrianglePropertyCommand},
    {"bound triangles", 15, BoundTrianglesCommand},
    {"list uvt", 8, ListUvtCommand},
    {"list uv", 7, ListUvCommand},
    {"list bug", 8, ListBugCommand},
    {"all bug corners", 15, AllBugCornersCommand},
    {"bug corners", 11, BugCornersCommand},
    {"rule bugs", 9, RuleBugsCommand},
    {"weight bugs", 9, WeightBugsCommand},
    {"unconstrained bugs", 9, UnconstrainedBugsCommand},
    {"list lgrs", 10, ListLgrsCommand},
    {"drop lgr", 8, DropLgrCommand},
    {"radial bugs", 12, RadialBugsCommand},
    {"unstructured bugs", 12, UnstructuredBugsCommand},
    {"add ubug", 8, AddUbugCommand},
    {"list stair step bug", 19, ListStairStepBugCommand},
    {"drop index", 10, DropIndexCommand},
    {"add index", 9, AddIndexCommand},
    {"indexes section", 15, IndexesSectionCommand},
    {"triangles section", 17, TrianglesSectionCommand},
    {"triangulate section", 19, TriangulateSectionCommand},
    {"make trisect", 12, MakeTrisectCommand},
    {"get sp", 6, GetSectionProperty},
    {"reset lock sp", 13, ResetLockSectionProperty},
    {"set lock sp", 11, SetLockSectionProperty},
    {"test lock sp", 12, TestLockSectionProperty},
    {"drop sp", 7, DropSectionProperty},
    {"drop body property ", 19, DropBodyProperty},
    {"set lock body property ", 23, SetLockBodyProperty},
    {"test lock body property ", 24, TestLockBodyProperty},
    {"reset lock body property ", 25, ResetLockBodyProperty},
    {"list body g ", 12, ListBodyGeometries},
    {"drop body g ", 12, DropBodyGeometry},
    {"drop body part ", 15, DropBodyPart},
    {"drop body volume ", 17, DropBodyVolume},
    {"drop body surface ", 18, DropBodySurface},
    {"drop body ", 10, DropBody},
    {"lock p", 6, LockProperty},
    {"unlock p", 6, UnlockProperty},
    {"test p", 6, TestProperty},
};
} // namespace

// Returns 0 when RunCommand reports a command and 1 otherwise. The handlers return nothing, so a
// missing number or an object that is not found does not show in this result.
int HandleExtendedCommand(char *line)
{
    // With no line or no model nothing is looked up, and the caller gets the same 1 as for an
    // unknown command. The handlers rely on this test for a model that is not null.
    if (line == nullptr || Model() == nullptr)
        return 1;
    return RunCommand(kCommands, line) ? 0 : 1;
}
