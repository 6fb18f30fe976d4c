// The main handler's command table and its commands on cells, properties and
// values.

#include "Console.hpp"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CommandTable.hpp"
#include "Dumps.hpp"
#include "Strova2dVector.hpp"
#include "Strova3dVector.hpp"
#include "StrovaArray.h"
#include "StrovaArray2dVector.h"
#include "StrovaArray3dVector.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayShort.h"
#include "StrovaBlockUnit.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"

namespace {

// Geometry g (from 1) of the current block unit (defaulted).
StrovaGeometry *SelectedGeometry(int g)
{
    // Users count geometries from 1 and the library from 0, so "1" selects GridGeometry(0). The
    // result is null when there is no block unit, and callers test for that.
    StrovaBlockUnit *blockUnit = CurrentBlockUnit();
    return blockUnit ? blockUnit->GridGeometry(g - 1) : nullptr;
}

// Property n (from 1) of geometry g; words 3 and 4 of the line. False when a
// word is missing (the command then does nothing).
bool SelectedProperty(char *line, StrovaProperty *&property)
{
    // True means only that both numbers were present; the property may still be null when the
    // geometry or the property does not exist. On false the output argument is left unset, so
    // callers return without reading it.
    int gn[2];
    if (!NumberWords(line, 3, 2, gn))
        return false;
    StrovaGeometry *geometry = SelectedGeometry(gn[0]);
    property = geometry ? geometry->NthStrovaProperty(gn[1] - 1) : nullptr;
    return true;
}

void LoadGeometry(StrovaGeometry *geometry)
{
    if (!geometry->IsLoaded())
        geometry->Load();
}

// Words 3 to 6 are the geometry and the three cell indexes. Only the geometry number is shifted
// from 1 to 0; the cell indexes are passed on as typed.
void CellStatus(char *line)
{
    int w[4];
    if (!NumberWords(line, 3, 4, w))
        return;
    StrovaGeometry *geometry = SelectedGeometry(w[0]);
    if (geometry == nullptr)
        return;
    // The status is read from the geometry's data, so that has to be in memory first.
    LoadGeometry(geometry);
    switch (geometry->CellStatus(w[1], w[2], w[3])) {
    case StrovaGeometry::S_ACTIVE:
        Print("Active cell\n");
        break;
    case StrovaGeometry::S_INACTIVE:
        Print("Inactive cell\n");
        break;
    case StrovaGeometry::S_TRUNCATED:
        Print("Truncated cell\n");
        break;
    default:
        break;
    }
}

// The command is three words long, so its numbers start at word 4 and the status is word 8: "set
// cell status 1 4 5 6 inactive" sets cell 4 5 6 of the first geometry.
void SetCellStatus(char *line)
{
    int w[4];
    char *word = GetToken(line, 8);
    if (!NumberWords(line, 4, 4, w) || word == nullptr)
        return;
    StrovaGeometry *geometry = SelectedGeometry(w[0]);
    if (geometry == nullptr)
        return;
    LoadGeometry(geometry);
    StrovaGeometry::StrovaCellStatus status;
    // The status word must match exactly and in lower case. Anything else returns before the cell
    // is changed or the geometry marked.
    if (strcmp(word, "active") == 0)
        status = StrovaGeometry::S_ACTIVE;
    else if (strcmp(word, "inactive") == 0)
        status = StrovaGeometry::S_INACTIVE;
    else if (strcmp(word, "truncated") == 0)
        status = StrovaGeometry::S_TRUNCATED;
    else
        return;
    geometry->SetCellStatus(w[1], w[2], w[3], status);
    // The library does not mark the geometry for a status change; without
    // the mark a later save would not write it.
    geometry->MarkChanged();
}

void GeometryVersion(char *line)
{
    int g;
    if (!NumberWords(line, 3, 1, &g))
        return;
    StrovaGeometry *geometry = SelectedGeometry(g);
    if (geometry != nullptr)
        Print("Version %d\n", geometry->Version(ReadFlag(GetToken(line, 4)) ? 1 : 0));
}

// Makes the property current and loads its values, which stay in memory until "release" or another
// unload. Naming a property that does not exist clears the current one.
void GetProperty(char *line)
{
    StrovaProperty *property;
    if (!SelectedProperty(line, property))
        return;
    Console().property = property;
    if (property != nullptr && property->Data() != nullptr && !property->Data()->IsLoaded())
        property->Data()->Load();
}

void PropertyVersion(char *line)
{
    StrovaProperty *property;
    if (!SelectedProperty(line, property))
        return;
    // Asking for a version also moves the current property, but unlike GetProperty it does not
    // load the values.
    Console().property = property;
    if (property != nullptr && property->Data() != nullptr)
        Print("Version %d\n", property->Data()->Version(ReadFlag(GetToken(line, 5)) ? 1 : 0));
}

// Looks the property up itself instead of calling SelectedProperty, because the drop has to be
// made on the geometry that holds it.
void DropProperty(char *line)
{
    int gn[2];
    if (!NumberWords(line, 3, 2, gn))
        return;
    StrovaGeometry *geometry = SelectedGeometry(gn[0]);
    StrovaProperty *property = geometry ? geometry->NthStrovaProperty(gn[1] - 1) : nullptr;
    if (property != nullptr)
        geometry->DropStrovaProperty(property);
    // Cleared even when a different property was dropped, so that later commands cannot use a
    // pointer to a dropped one.
    Console().property = nullptr;
}

void ShowProperty(char *)
{
    if (Console().property != nullptr)
        DumpProperty(Console().property);
    else
        Print("no current property\n");
}

void Release(char *)
{
    ConsoleState &c = Console();
    if (c.property == nullptr)
        return;
    // The values are unloaded while the property can still be reached; once the selection is
    // cleared, nothing here leads to the array.
    if (c.property->Data() != nullptr)
        c.property->Data()->Unload();
    c.property = nullptr;
}

// Numbering starts again at 1 for each geometry, matching the second number of "get p". The
// geometry's own number is not printed, only its node counts along the three axes.
void ListProperties(char *)
{
    StrovaBlockUnit *blockUnit = CurrentBlockUnit();
    if (blockUnit == nullptr)
        return;
    for (int g = 0; blockUnit->GridGeometry(g) != nullptr; g++) {
        StrovaGeometry *geometry = blockUnit->GridGeometry(g);
        StrovaGrid *grid = geometry->Grid();
        for (int n = 0; geometry->NthStrovaProperty(n) != nullptr; n++) {
            StrovaArray *array = geometry->NthStrovaProperty(n)->Data();
            Print("%d %s - %s - %s (Geometry %d %d %d)\n", n + 1, array ? TextOf(array->PropertyName()) : "",
                  array ? TextOf(array->PropertyType()) : "", array ? TextOf(array->UnitOfMeasure()) : "",
                  AxisNodes(grid, 0), AxisNodes(grid, 1), AxisNodes(grid, 2));
        }
    }
}

void Read(char *line)
{
    StrovaProperty *property = Console().property;
    StrovaArray *array = property ? property->Data() : nullptr;
    StrovaGrid *grid = array ? array->Grid() : nullptr;
    if (grid == nullptr)
        return;
    // The grid's dimension picks the printer, which reads the rest of the line itself; a grid with
    // any other dimension prints nothing.
    if (grid->Dimensions() == 2)
        PrintValues2D(property, line);
    else if (grid->Dimensions() == 3)
        PrintValues3D(property, line);
}

// "set" i j k value...: the indexes end at a blank or a comma, the values at a
// blank only. A missing word or an index outside the array changes nothing.
void Set(char *line)
{
    StrovaProperty *property = Console().property;
    StrovaArray *array = property ? property->Data() : nullptr;
    if (array == nullptr)
        return;
    std::vector<std::string> words;
    const char *p = line;
    for (int n = 0; *p != '\0'; n++) {
        // The first four words are the command and i, j, k, and only there does a comma separate.
        // "set 1,2,3 0.5" gives "set", "1", "2", "3" and "0.5".
        const char *separators = n < 4 ? " ,\t" : " \t";
        p += strspn(p, separators);
        // Blanks at the end of the line stop here, so they do not add an empty word.
        if (*p == '\0')
            break;
        size_t length = strcspn(p, separators);
        words.emplace_back(p, length);
        p += length;
    }
    // The number of values depends on the array's type: one for scalars, two or three for vectors.
    // Types that cannot be set return here, before anything is loaded.
    int needed;
    switch (array->IsA()) {
    case S_StrovaArrayByte:
    case S_StrovaArrayShort:
    case S_StrovaArrayFloat:
        needed = 1;
        break;
    case S_StrovaArray2dVector:
        needed = 2;
        break;
    case S_StrovaArray3dVector:
        needed = 3;
        break;
    default:
        return;
    }
    // The four leading words come on top of the values, so a 3d vector needs at least 7 words.
    // Further words are ignored.
    if (static_cast<int>(words.size()) < 4 + needed)
        return;
    // The values have to be in memory before one can be overwritten through Value().
    if (!EnsureLoaded(array))
        return;
    int position =
        ValueIndexOf(array, ReadNumber(words[1].c_str()), ReadNumber(words[2].c_str()), ReadNumber(words[3].c_str()));
    if (position < 0) {
        Print("Out of bounds\n");
        return;
    }
    // Marked only after every check has passed, so a refused line does not leave the array looking
    // changed.
    array->MarkChanged();
    const char *v1 = words[4].c_str();
    switch (array->IsA()) {
    case S_StrovaArrayByte:
        static_cast<StrovaArrayByte *>(array)->Value()[position] = static_cast<unsigned char>(ReadNumber(v1));
        break;
    case S_StrovaArrayShort:
        static_cast<StrovaArrayShort *>(array)->Value()[position] = static_cast<unsigned short>(ReadNumber(v1));
        break;
    case S_StrovaArrayFloat:
        static_cast<StrovaArrayFloat *>(array)->Value()[position] = static_cast<float>(atof(v1));
        break;
    case S_StrovaArray2dVector: {
        // A reference into the array, so the assignments below change the stored vector and not a
        // copy.
        Strova2dVector &v = static_cast<StrovaArray2dVector *>(array)->Value()[position];
        v.coord1 = static_cast<float>(atof(v1));
        v.coord2 = static_cast<float>(atof(words[5].c_str()));
        break;
    }
    case S_StrovaArray3dVector: {
        Strova3dVector &v = static_cast<StrovaArray3dVector *>(array)->Value()[position];
        v.coord1 = static_cast<float>(atof(v1));
        v.coord2 = static_cast<float>(atof(words[5].c_str()));
        v.coord3 = static_cast<float>(atof(words[6].c_str()));
        break;
    }
    default:
        break;
    }
}

void Commit(char *)
{
    // No test for a model is needed in this command or in Rollback, since HandleMainCommand has
    // already made it.
    Console().model->Commit();
}

void Rollback(char *)
{
    Console().model->Rollback();
}

// Tested in this order; the first match runs.
const Command kCommands[] = {
    {"cell status", 11, CellStatus},
    {"set cell status", 15, SetCellStatus},
    {"ver g", 5, GeometryVersion},
    {"vrml t", 6, VrmlTriangulatedTop},
    {"vrml g", 6, VrmlGeometry},
    {"drop p", 6, DropProperty},
    {"show p", 6, ShowProperty},
    {"list p", 6, ListProperties},
    {"ver p", 5, PropertyVersion},
    {"get p", 5, GetProperty},
    {"release", 7, Release},
    {"read ", 5, Read},
    {"test edge pointers", 0, TestEdgePointersCommand},
    {"test vertex stubs", 17, TestVertexStubsCommand},
    {"test surface loops", 18, TestSurfaceLoopsCommand},
    {"surface loops", 13, SurfaceLoopsCommand},
    {"set ", 4, Set},
    {"vrml w", 6, VrmlWireframe},
    {"ver s", 5, SectionVersionCommand},
    {"any trunc", 9, AnyTruncatedCommand},
    {"commit", 6, Commit},
    {"rollback", 8, Rollback},
    {"vrml s", 6, VrmlSurface},
    {"vrml p", 6, VrmlProperty},
    {"drop wp", 7, DropWellborePropertyCommand},
    {"get wp", 6, GetWellborePropertyCommand},
    {"get w", 5, GetWellboreCommand},
    {"drop w", 6, DropWellboreCommand},
    {"list wg", 7, ListWellboreGeometriesCommand},
    {"list w", 6, ListWellboresCommand},
};

} // namespace

// Returns 1 for a line it leaves to others, which includes every line while no model is open. The
// order of kCommands matters for overlapping words: "get wp" stands before "get w", and "set cell
// status" before "set ", because the shorter entry would match those lines too.
int HandleMainCommand(char *line)
{
    if (Console().model == nullptr)
        return 1;
    return RunCommand(kCommands, line) ? 0 : 1;
}
