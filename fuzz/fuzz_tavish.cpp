// Runs arbitrary command lines through the inspector's handlers. A small
// model with one object of most kinds the commands reach is saved once; every
// input gets a fresh copy of its files in a work directory, a fresh context,
// and at most kMaxLines lines of at most kMaxLineLength characters. Every word
// a command takes as a path is mapped into the work directory first, so no
// input reads or writes anything outside it.

#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaColor.h"
#include "StrovaColorTable.h"
#include "StrovaColorTableList.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaEdgeSet.h"
#include "StrovaEventDescr.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodySurface.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaHistory.h"
#include "StrovaHorizon.h"
#include "StrovaLogicalOrder.h"
#include "StrovaModel.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaPolyLine.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaReferenceSurface.h"
#include "StrovaReservoir.h"
#include "StrovaSection.h"
#include "StrovaTriangleFace.h"
#include "StrovaTriangleVertex.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaUnit.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreProperty.h"
#include "StrovaWellboreSampling.h"
#include "cNameValuePair.h"
#include "cSetStrovaTriangleFace.h"
#include "cSetStrovaTriangleVertex.h"

#include "Console.hpp"
#include "fuzz_files.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include <cerrno>
#include <csignal>

#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The length limit applies to the input text before paths are mapped, so a mapped line can be
// longer. Blank lines count towards kMaxLines; the open command put in front does not.
constexpr size_t kMaxLines = 48;
constexpr size_t kMaxLineLength = 300;

char *Text(const char *text)
{
    return const_cast<char *>(text);
}

// Makes a closed loop of two edges: one runs from a to b, the other from b to a, over the same two
// vertex objects. Nothing is freed here; the caller attaches the returned loop to an edge set or a
// property.
StrovaTrimLoop *TwoEdgeLoop(StrovaWireframeOwner *owner, const char *loopClass)
{
    StrovaTrimVertex *a = new StrovaTrimVertex(owner, 0.0, 0.0, 0.0);
    StrovaTrimVertex *b = new StrovaTrimVertex(owner, 1.0, 0.0, 0.0);
    StrovaTrimLoop *loop = new StrovaTrimLoop(owner, Text(loopClass));
    loop->AddLoopEdge(new StrovaTrimEdge(new StrovaPolyLine(owner, a, b), S_LEFT_TO_RIGHT));
    loop->AddLoopEdge(new StrovaTrimEdge(new StrovaPolyLine(owner, b, a), S_LEFT_TO_RIGHT));
    return loop;
}

// Saves into the subdirectory "m" of the given directory, which has to exist because mkdir creates
// one level only. The order of construction follows the arguments: the coordinate system needs the
// context, the model needs the system, and units and blocks need the model.
void BuildModel(const std::string &directory)
{
    // Declared first so that it is destroyed last: objects below are built with its address, and
    // the model is deleted explicitly while the context is still alive.
    StrovaContext context;
    StrovaCoordinateSystem *system = new StrovaCoordinateSystem(
        &context, Text("Local"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"), Text("y"), Text("m"),
        Text("z"), Text("m"), 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    StrovaModel *model = new StrovaModel(Text("Fuzz"), system);
    StrovaUnit *unit = new StrovaUnit(Text("U1"), model);
    StrovaBlock *block = new StrovaBlock(Text("B1"), model);
    // Three nodes on each axis give 2 * 2 * 2 = 8 cells and 3 * 3 * 3 = 27 nodes. The property
    // arrays below have to keep those sizes, so changing a count here means changing them too.
    StrovaBlockUnit *blockUnit = new StrovaBlockUnit(StrovaCoordinateSystem::LUF, block, unit, 0.0f, 10.0f, 0, 3, 0.0f,
                                                     10.0f, 0, 3, 1000.0f, 5.0f, 0, 3, -999.0f);
    StrovaGeometry *geometry = blockUnit->GridGeometry(0);
    float *cells = new float[8];
    for (int n = 0; n < 8; n++)
        cells[n] = 0.25f + 1.5f * static_cast<float>(n);
    new StrovaProperty(geometry, Text("PORO"), Text("porosity"), Text("frac"), -999.0f, cells,
                       StrovaProperty::CELL_CENTERED);
    float *nodes = new float[27];
    for (int n = 0; n < 27; n++)
        nodes[n] = 100.0f + static_cast<float>(n);
    new StrovaProperty(geometry, Text("DEPTH"), Text("depth"), Text("m"), -999.0f, nodes,
                       StrovaProperty::NODE_CENTERED);
    unsigned char *bytes = new unsigned char[8]{65, 66, 67, 68, 69, 70, 71, 72};
    new StrovaProperty(geometry, Text("FACIES"), Text("code"), Text("1"), nullptr, static_cast<unsigned char>(0), bytes,
                       StrovaProperty::CELL_CENTERED);
    StrovaGrid *global = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, 0, 2);
    model->AddGeometry(new StrovaGeometry(model, global, -999.0f));

    StrovaHorizon *top = new StrovaHorizon(Text("Top"), model);
    auto *above = new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, top, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f, 0,
                                                    2, -999.0f, StrovaSurface::HORIZON);
    blockUnit->SetSurfaceAboveMe(above);
    new StrovaProperty(above, Text("AMP"), Text("amplitude"), Text("1"), StrovaProperty::FRONT, -999.0f,
                       new float[4]{1, 2, 3, 4}, StrovaProperty::NODE_CENTERED, nullptr);

    float xyz[12] = {0, 1, 0, 1, 0, 0, 1, 1, 5, 6, 7, 8};
    StrovaSection *fault = new StrovaSection(StrovaCoordinateSystem::LUF, Text("F1"), model, StrovaSurface::FAULT, 0, 2,
                                             0, 2, -999.0f, xyz);
    new StrovaProperty(fault, Text("THROW"), Text("length"), Text("m"), StrovaProperty::BOTH, -999.0f,
                       new float[4]{1, 2, 3, 4}, StrovaProperty::NODE_CENTERED, nullptr);
    fault->Edges()->AddBoundaryLoop(TwoEdgeLoop(fault, "outer"));
    cSetStrovaTriangleVertex *vertices = new cSetStrovaTriangleVertex();
    StrovaTriangleVertex *corner[4] = {
        new StrovaTriangleVertex(&context, 0.0f, 0.0f, 0.0f), new StrovaTriangleVertex(&context, 1.0f, 0.0f, 0.0f),
        new StrovaTriangleVertex(&context, 1.0f, 1.0f, 0.0f), new StrovaTriangleVertex(&context, 0.0f, 1.0f, 1.0f)};
    for (StrovaTriangleVertex *v : corner)
        *vertices += v;
    cSetStrovaTriangleFace *faces = new cSetStrovaTriangleFace();
    *faces += new StrovaTriangleFace(corner[0], corner[1], corner[2]);
    *faces += new StrovaTriangleFace(corner[0], corner[2], corner[3]);
    fault->CreateTriangulatedSurface(vertices, faces);

    StrovaReferenceSurface *reference = new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0.0f, 1.0f, 0, 2,
                                                                   0.0f, 1.0f, 0, 2, -999.0f, StrovaSurface::HORIZON);
    StrovaProperty *trimmed =
        new StrovaProperty(reference, Text("TRIM"), Text("t"), Text("1"), StrovaProperty::FRONT, -999.0f,
                           new float[4]{4, 3, 2, 1}, StrovaProperty::NODE_CENTERED, nullptr);
    trimmed->AddTrimLoop(TwoEdgeLoop(reference, "trim"));

    // Four runs of three values, one entry per trajectory node. The last run, 1000 to 1020, comes
    // back as the listed sampling below, so those samples fall exactly on the nodes.
    float trajectory[12] = {0, 1, 2, 0, 1, 2, 0, 10, 20, 1000, 1010, 1020};
    StrovaWellbore *well =
        new StrovaWellbore(StrovaCoordinateSystem::LUF, model, Text("W1"), -999.0f, trajectory, 0, 3);
    // Four samples from 1000 in steps of 0.5: 1000, 1000.5, 1001 and 1001.5. A sampling's property
    // needs as many values as there are samples, hence four for GR and three for RES.
    StrovaWellboreSampling *regular = new StrovaWellboreSampling(well, 4, 1000.0f, 0.5f);
    new StrovaWellboreProperty(regular, Text("GR"), Text("gamma"), Text("API"), -999.0f, new float[4]{1, 2, 3, 4});
    StrovaWellboreSampling *listed = new StrovaWellboreSampling(well, 3, new float[3]{1000.0f, 1010.0f, 1020.0f});
    new StrovaWellboreProperty(listed, Text("RES"), Text("resistivity"), Text("ohmm"), -999.0f, new float[3]{1, 2, 3});

    // Groups on a block unit, a geobody part and a surface, and a model
    // grouping of them, so that the drops meet properties held by groups.
    StrovaPropertyGroup *unitGroup = new StrovaPropertyGroup(Text("PG1"), blockUnit);
    unitGroup->AddProperty(geometry->NthStrovaProperty(0));
    StrovaGeobody *body = new StrovaGeobody(Text("G1"), model);
    StrovaGeobodyPart *part =
        new StrovaGeobodyPart(StrovaCoordinateSystem::LUF, body, 0.0f, 10.0f, 0, 3, 0.0f, 10.0f, 0, 3, 0, 3, -999.0f);
    StrovaProperty *bodyProperty =
        new StrovaProperty(part->GridGeometry(0), Text("GP"), Text("float type"), Text("u"), -999.0f,
                           new float[8]{1, 2, 3, 4, 5, 6, 7, 8}, StrovaProperty::CELL_CENTERED);
    StrovaPropertyGroup *partGroup = new StrovaPropertyGroup(Text("BG1"), part);
    partGroup->AddProperty(bodyProperty);
    part->NthGeobodyVolume(0)->AddGeobodySurface(fault, StrovaGeobodySurface::TOP);
    StrovaPropertyGroup *surfaceGroup = new StrovaPropertyGroup(Text("SG1"), fault);
    surfaceGroup->AddProperty(fault->NthStrovaProperty(0));
    StrovaModelPropertyGroup *grouping = new StrovaModelPropertyGroup(Text("MG1"), model);
    grouping->AddGroup(unitGroup);
    grouping->AddGroup(partGroup);
    grouping->AddGroup(surfaceGroup);
    new StrovaHistory(model, Text("built"), Text("fuzz model"));

    StrovaReservoir *reservoir = new StrovaReservoir(model, Text("R1"));
    reservoir->AddUnit(unit);
    model->NameValuePairs()->SetNameValuePair(Text("operator"), Text("north"));
    model->LogicalOrder()->InsertAtTop(unit);
    model->LogicalOrder()->InsertAtTop(top);
    model->LogicalOrder()->InsertAtTop(model->MakeUnconformity(Text("Erosion")));
    StrovaColorTable *table = new StrovaColorTable(model, 2, StrovaColorTable::ALL);
    StrovaColor low(&context, 0, 0, 255, Text("blue"));
    StrovaColor high(&context, 255, 0, 0, Text("red"));
    table->AddColorRow(0.0f, 1.0f, &low, &high);
    model->ColorTableList()->AddTableFor(Text("porosity"), table);

    std::string modelDirectory = directory + "/m";
    mkdir(modelDirectory.c_str(), 0755);
    if (!model->ArchiveModel(&modelDirectory[0], 1, 36))
        abort();
    delete model;
}

// The saved model's files by name.
std::map<std::string, std::string> &Template()
{
    static std::map<std::string, std::string> files;
    return files;
}

// Callback for nftw. A failed remove returns non-zero, which ends the walk and leaves the rest of
// the tree in place.
int RemoveEntry(const char *entry, const struct stat *, int, struct FTW *)
{
    return remove(entry);
}

const char kScratchStem[] = "/tmp/fuzz_tavish_";

// One scratch directory a process, named after it. Processes that libFuzzer
// ends in fork mode leave theirs behind; the next one to start removes those.
const std::string &ScratchRoot()
{
    static std::string root;
    if (root.empty()) {
        if (DIR *tmp = opendir("/tmp")) {
            // Directory entries come without "/tmp/", so the comparison skips those five
            // characters. The stem is then 12 long, and in fuzz_tavish_4711 the number starts at
            // position 12.
            const size_t stem = strlen(kScratchStem) - strlen("/tmp/");
            while (dirent *entry = readdir(tmp)) {
                std::string name = entry->d_name;
                if (name.compare(0, stem, kScratchStem + 5) != 0 || name.size() == stem)
                    continue;
                // The number has to reach the end of the name, so fuzz_tavish_12x is left alone.
                // Zero and negative values are left out as well, because kill takes them to mean
                // process groups.
                char *end = nullptr;
                long pid = strtol(name.c_str() + stem, &end, 10);
                // Signal 0 delivers nothing and just tests for the process. ESRCH says that it is
                // gone; another error, such as EPERM for a process of a different user, means that
                // it exists, and its directory stays.
                if (*end == '\0' && pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                    nftw(("/tmp/" + name).c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
            }
            closedir(tmp);
        }
        root = kScratchStem + std::to_string(getpid());
        // An earlier process may have had the same number. The loop above keeps its directory,
        // since this very process now answers for that number, and mkdir would then fail on it.
        nftw(root.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
        if (mkdir(root.c_str(), 0755) != 0)
            abort();
    }
    return root;
}

const std::string &WorkDirectory()
{
    static const std::string work = ScratchRoot() + "/work";
    return work;
}

// Deletes the whole work directory, so files that an earlier input saved or changed cannot
// influence this one. On the first call there is nothing to delete and the walk's error is
// ignored; an incomplete deletion shows up as a failing mkdir.
void FreshCopy()
{
    const std::string &work = WorkDirectory();
    nftw(work.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    if (mkdir(work.c_str(), 0755) != 0 || mkdir((work + "/m").c_str(), 0755) != 0)
        abort();
    for (const auto &file : Template())
        WriteFile(work + "/m/" + file.first, file.second);
}

void RemoveScratch()
{
    nftw(ScratchRoot().c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void LoadTemplate()
{
    atexit(RemoveScratch);
    std::string built = ScratchRoot() + "/template";
    mkdir(built.c_str(), 0755);
    // BuildModel saves under "m", which is why the listing below reads that subdirectory. The
    // files are kept in memory by plain name, so the copy on disk can go afterwards.
    BuildModel(built);
    DIR *directory = opendir((built + "/m").c_str());
    if (directory == nullptr)
        abort();
    while (dirent *entry = readdir(directory)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            Template()[name] = ReadFile(built + "/m/" + name);
    }
    closedir(directory);
    nftw(built.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// A path inside the work directory: no separators, no parent steps.
std::string MapPath(const std::string &path)
{
    // "/etc/x" becomes "_etc_x" and "../m" becomes ".__m". A plain "m" stays as it is, so an input
    // can still name the copied model.
    std::string name = path;
    for (char &c : name) {
        if (c == '/' || c == '\\' || c == '\0')
            c = '_';
    }
    // Each pass turns one dot into an underscore, so the loop ends. "..." becomes "._." in a
    // single pass and holds no pair any more.
    for (size_t at; (at = name.find("..")) != std::string::npos;)
        name[at + 1] = '_';
    return WorkDirectory() + "/" + name;
}

bool Separator(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// The line with its n-th word (as GetToken counts) replaced by its mapping.
std::string MapWord(const std::string &line, int n)
{
    // Words count from 1, and a run of separators counts as one. A line with fewer than n words
    // comes back unchanged. Text around the word is kept, so "save as out now" with n = 3 changes
    // just "out".
    size_t at = 0;
    for (int word = 1;; word++) {
        while (at < line.size() && Separator(line[at]))
            at++;
        if (at >= line.size())
            return line;
        size_t end = at;
        while (end < line.size() && !Separator(line[end]))
            end++;
        if (word == n)
            return line.substr(0, at) + MapPath(line.substr(at, end - at)) + line.substr(end);
        at = end;
    }
}

bool Starts(const std::string &line, const char *literal)
{
    return line.compare(0, strlen(literal), literal) == 0;
}

std::string MapLine(const std::string &line)
{
    // For these the whole remainder is the path, blanks included: "open a b" maps the single name
    // "a b". The table further down picks out one word instead.
    static const char *const kRestIsPath[] = {"release lock ", "check lock ", "version ",
                                              "truncated ",    "provenance ", "open "};
    for (const char *literal : kRestIsPath) {
        if (Starts(line, literal)) {
            size_t n = strlen(literal);
            return line.substr(0, n) + MapPath(line.substr(n));
        }
    }
    struct WordPath
    {
        // A prefix may end inside a word, so "vrml t" covers each subcommand that starts with t.
        // In "vrml t 1 out" the path is word 4, "out".
        const char *literal;
        int word;
    };
    static const WordPath kWordIsPath[] = {{"lock ", 3},
                                           {"force ", 3},
                                           {"save as ", 3},
                                           {"vrml t", 4},
                                           {"vrml g", 4},
                                           {"vrml s", 4},
                                           {"vrml p", 3},
                                           {"vrml w", 3},
                                           {"triangles section", 4},
                                           {"triangulate section", 4},
                                           {"make trisect", 4}};
    // "lock p ..." locks a property; its words are numbers.
    if (Starts(line, "lock p "))
        return line;
    // The return for "lock p " has to come before this loop, as "lock " would match too and turn
    // the third word into a path. The first matching prefix decides. A line that matches none
    // passes unchanged, so a new command with a path argument needs an entry in one of the tables.
    for (const WordPath &w : kWordIsPath) {
        if (Starts(line, w.literal))
            return MapWord(line, w.word);
    }
    return line;
}

} // namespace

// Called by libFuzzer again and again in one process, so statics and the console state carry over
// between calls. Each call therefore refills the work directory and replaces the context before
// the run, and drops the model after it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FILE *sink = fopen("/dev/null", "w");
    if (sink == nullptr)
        abort();
    if (Template().empty())
        LoadTemplate();
    FreshCopy();

    // The lines, bounded in number and length, their paths mapped. The
    // model is opened first so that every handler is reached.
    std::string commands = "open " + WorkDirectory() + "/m\n";
    std::string text(reinterpret_cast<const char *>(data), size);
    size_t lines = 0;
    for (size_t at = 0; at < text.size() && lines < kMaxLines; lines++) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        // The rest of a line longer than 300 characters is dropped and does not become the next
        // line, because the position moves on past the newline. Cutting before MapLine means that
        // a mapped path is never shortened.
        std::string line = text.substr(at, std::min(end - at, kMaxLineLength));
        // Cuts at an embedded null character, so code that reads the line as a C string sees the
        // same text as MapLine.
        if (line.find('\0') != std::string::npos)
            line = line.substr(0, line.find('\0'));
        commands += MapLine(line) + "\n";
        at = end + 1;
    }

    ConsoleState &console = Console();
    // The previous call has already deleted its model, so the old context can go. The new one
    // stays until the next call and outlives this call's model.
    delete console.context;
    console.context = new StrovaContext();
    // The stream reads straight from the buffer of commands, which must not change or go away
    // before fclose. The open line is always there, so the size is never zero.
    FILE *input = fmemopen(&commands[0], commands.size(), "r");
    if (input == nullptr)
        abort();
    RunConsole(input, sink);
    fclose(input);
    // The console state outlives this call, so a pointer left set here would be dangling for the
    // next input.
    delete console.model;
    console.model = nullptr;
    ClearSelections();
    return 0;
}
