#ifndef TAVISH_CONSOLE_HPP
#define TAVISH_CONSOLE_HPP

// The inspector's console: the state every command handler shares, the word
// splitter, the match helpers and the handler entry points.

#include <cstdio>

#include "StrovaProgressReporter.h"
#include "StrovaWireframeCallBack.h"

class StrovaBlockUnit;
class StrovaContext;
class StrovaGeobody;
class StrovaGeobodyPart;
class StrovaGeometry;
class StrovaModel;
class StrovaProperty;
class StrovaSurface;
class StrovaUnit;
class StrovaWellbore;
class StrovaWireframe;

// Tells the user when the library reads or drops a wireframe's data.
class ConsoleWireframeCallBack : public StrovaWireframeCallBack
{
public:
    void LoadingWireframe(StrovaWireframe *wireframe) override;
    void UnloadingWireframe(StrovaWireframe *wireframe) override;
};

// Prints each progress text of the library on its own line.
class ConsoleProgressReporter : public StrovaProgressReporter
{
public:
    void ReportProgress(const char *text) override;
    ~ConsoleProgressReporter() override {}
};

// One instance for the whole run. Selections may be empty (null).
struct ConsoleState
{
    StrovaContext *context = nullptr; // made before main, never deleted
    StrovaModel *model = nullptr;
    StrovaUnit *unit = nullptr;
    StrovaBlockUnit *blockUnit = nullptr;
    StrovaProperty *property = nullptr;
    StrovaWellbore *wellbore = nullptr;
};

ConsoleState &Console();
StrovaContext *CreateGlobalContext();
ConsoleWireframeCallBack *WireframeCallBack();

// The stream every answer goes to: stdout unless RunConsole was given another.
FILE *ConsoleOut();
void SetConsoleOut(FILE *output);
int Print(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Defaulting: the current selection, or the first candidate, which then stays
// current; null when there is none.
StrovaUnit *CurrentUnit();
StrovaBlockUnit *CurrentBlockUnit(); // defaults the unit first
StrovaWellbore *CurrentWellbore();

// The model's wireframe data, read when not yet in memory.
void LoadModelWireframe(StrovaModel *model);
// Wireframe w of the model, its own data read when needed; null past the end.
StrovaWireframe *LoadedWireframe(StrovaModel *model, int w);

// Empty every selection (open, close).
void ClearSelections();

// Before an object is deleted: empty each selection that is the object or lies
// inside it, so no selection outlives what it points to.
void ForgetProperty(StrovaProperty *victim);
void ForgetGeometry(StrovaGeometry *victim); // its properties and those of its refinements
void ForgetSurface(StrovaSurface *victim);   // properties on the surface
void ForgetGeobodyPart(StrovaGeobodyPart *victim);
void ForgetGeobody(StrovaGeobody *victim);
void ForgetBlockUnit(StrovaBlockUnit *victim); // the block unit and its properties
void ForgetWellbore(StrovaWellbore *victim);

// The n-th word of the line (from 1; n <= 1 gives the first), split at blanks,
// tabs and line feeds; null when the line has fewer words. The word lives in
// storage of its own that stays valid after later calls.
char *GetToken(const char *line, int n);

// A number as the standard integer conversion reads it; 0 for none.
int ReadNumber(const char *word);
// A reload flag: on when the word begins with "t" or "T".
bool ReadFlag(const char *word);
// Words first..first+count-1 read as numbers; false (the command then does
// nothing) when one is missing.
bool NumberWords(const char *line, int first, int count, int *values);
// Word n read as a number, as above.
bool NumberWord(const char *line, int n, int &value);

// Whole-line match.
bool Exact(const char *line, const char *literal);
// The first n characters of the line equal the first n of the literal
// (a literal shorter than n must then match to its end and the line end).
bool Prefix(const char *line, const char *literal, int n);
// Everything after the first n characters (empty when the line is shorter).
char *RestOfLine(char *line, int n);

// Handlers: 0 when the line was handled, 1 when it is for a later one.
int HandleFileCommand(char *line);
int HandleExtendedCommand(char *line);
int HandleModelCommand(char *line);
int HandleMainCommand(char *line);

// The main handler's integrity, model-file and wellbore commands.
class StrovaQuadrupletArray;
class StrovaTrimLoop;
void TestEdgePointers(StrovaModel *model);
void TestVertexStubs(StrovaModel *model);
void TestSurfaceLoops(StrovaSurface *surface);
void CountTrimEdgeVertexStubs(StrovaModel *model, StrovaTrimLoop *loop, int &lost, int &found);
void DumpWellboreTrajectory(StrovaQuadrupletArray *trajectory);
// The commands take the whole command line, as every row of a command table.
void TestEdgePointersCommand(char *line);       // "test edge pointers"
void TestVertexStubsCommand(char *line);        // "test vertex stubs"
void TestSurfaceLoopsCommand(char *line);       // "test surface loops"
void SurfaceLoopsCommand(char *line);           // "surface loops"
void SectionVersionCommand(char *line);         // "ver s"
void AnyTruncatedCommand(char *line);           // "any trunc"
void DropWellborePropertyCommand(char *line);   // "drop wp"
void GetWellborePropertyCommand(char *line);    // "get wp"
void GetWellboreCommand(char *line);            // "get w"
void DropWellboreCommand(char *line);           // "drop w"
void ListWellboreGeometriesCommand(char *line); // "list wg"
void ListWellboresCommand(char *line);          // "list w"

// Runs "list order" (a model is open).
void ListOrder();

// Reads and runs commands until the input ends or "quit"/"exit"; gives the
// program's exit status.
int RunConsole(FILE *input, FILE *output);

// VRML exports the main handler runs.
void VrmlTriangulatedTop(char *line); // "vrml t"
void VrmlGeometry(char *line);        // "vrml g"
void VrmlWireframe(char *line);       // "vrml w"
void VrmlSurface(char *line);         // "vrml s"
void VrmlProperty(char *line);        // "vrml p"

#endif
