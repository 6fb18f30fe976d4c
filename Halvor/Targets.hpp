#ifndef HALVOR_TARGETS_HPP
#define HALVOR_TARGETS_HPP

// The two objects Halvor's reading commands walk to in the model "build" wrote:
// the block unit's grid geometry (three dimensions) and the first reference
// surface (two). A model that lacks them is reported, not dereferenced.

#include "StrovaContext.h"

#include <cstdio>

class StrovaArray;
class StrovaBlockUnit;
class StrovaGeometry;
class StrovaGrid;
class StrovaIJSurface;
class StrovaModel;
class StrovaProperty;
class StrovaReferenceSurface;

enum ValueKind
{
    kFloatKind,
    kShortKind,
    kByteKind,
    kVector2Kind,
    kVector3Kind
};

class Target
{
public:
    // Opens the model at path and reaches the block unit's geometry (threeD)
    // or the reference surface; prints what is missing and notes the failure.
    Target(char *path, bool threeD);
    ~Target();
    Target(const Target &) = delete;
    Target &operator=(const Target &) = delete;

    bool Ready() const { return grid != nullptr; }
    // Property n of the target, null (reported) when it is absent.
    StrovaProperty *Property(int n);
    // The array of property n when it has the kind given, else null (reported).
    StrovaArray *Array(int n, ValueKind kind);

    bool threeD;
    StrovaContext context;
    StrovaModel *model = nullptr;
    StrovaBlockUnit *blockUnit = nullptr;
    StrovaGeometry *geometry = nullptr;
    StrovaReferenceSurface *surface = nullptr;
    StrovaIJSurface *ijSurface = nullptr;
    StrovaGrid *grid = nullptr;
    int ni = 0;
    int nj = 0;
    int count = 0;
};

// One line of "v27000.txt": its number text, its value text (which keeps the
// line end) and that value.
struct ValueLine
{
    char buffer[255];
    char *number;
    char *text;
    float value;
};

// Reads the next line; false at the end of the file.
bool ReadValueLine(FILE *file, ValueLine &line);

// Prints that the model lacks what, and notes the failure.
void ReportMissing(const char *what);

#endif
