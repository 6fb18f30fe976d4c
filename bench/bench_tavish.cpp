// Two exports of the inspector, run through its command handlers on a model
// reopened from its file, against the same text written with fprintf from
// plain arrays (fclose counted in both):
// - "vrml g" of a block-unit grid of n x n x n nodes (n = 25, 50, 100): a
//   wire box of eight corners per cell;
// - "triangles section" of a triangulated surface of rows x 1000 vertices
//   (rows 250, 500, 1000; the last 1 million vertices and about 2 million
//   faces): every vertex, "faces", then the corner positions of every face.
// Each command runs once untimed (its data are then in memory, so the timed
// runs write only the text); the first run's time, data loading included, is
// reported too. The output is checked against the baseline's text.
//
// The aims: within 2x of fprintf, and the time per cell / per vertex flat as
// the size grows. Files live in a fresh directory under $TMPDIR (or /tmp) and
// go at the end.

#include "Console.hpp"
#include "PlaneGeometry.hpp"

#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaModel.h"
#include "StrovaSection.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaUnit.h"

#include "bench_common.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace bench;

const std::string &Directory()
{
    return bench::Directory("bench_tavish");
}

// Saves the model as directory dir (binary, version 36) and deletes it.
bool Save(StrovaModel *model, const std::string &dir)
{
    mkdir(dir.c_str(), 0755);
    bool saved = model->ArchiveModel(Text(dir.c_str()), 1, 36) != 0;
    delete model;
    return saved;
}

long long FileSize(const std::string &path)
{
    struct stat s;
    return stat(path.c_str(), &s) == 0 ? static_cast<long long>(s.st_size) : -1;
}

bool SameFiles(const std::string &a, const std::string &b)
{
    FILE *fa = fopen(a.c_str(), "rb");
    FILE *fb = fopen(b.c_str(), "rb");
    bool same = fa != nullptr && fb != nullptr;
    std::vector<char> ba(1 << 20), bb(1 << 20);
    while (same) {
        size_t na = fread(ba.data(), 1, ba.size(), fa);
        size_t nb = fread(bb.data(), 1, bb.size(), fb);
        same = na == nb && std::equal(ba.begin(), ba.begin() + static_cast<long>(na), bb.begin());
        if (na == 0)
            break;
    }
    if (fa != nullptr)
        fclose(fa);
    if (fb != nullptr)
        fclose(fb);
    return same;
}

// The console's selections point into model, and answers go to /dev/null.
class ConsoleOn
{
public:
    explicit ConsoleOn(StrovaModel *model)
    {
        sink = fopen("/dev/null", "w");
        SetConsoleOut(sink);
        ClearSelections();
        Console().model = model;
    }
    ~ConsoleOn()
    {
        ClearSelections();
        Console().model = nullptr;
        SetConsoleOut(nullptr);
        if (sink != nullptr)
            fclose(sink);
    }
    ConsoleOn(const ConsoleOn &) = delete;
    ConsoleOn &operator=(const ConsoleOn &) = delete;

private:
    FILE *sink = nullptr;
};

// Builds a model in a context of its own, saves it as dir and opens it
// again in reading; null, with the case skipped, when either fails.
template <class Build>
StrovaModel *SavedAndReopened(benchmark::State &state, const std::string &dir, StrovaContext &reading, Build build)
{
    {
        StrovaContext writing;
        writing.SetAutoBackup(0);
        StrovaModel *model = NewModel(&writing);
        build(model);
        if (!Save(model, dir)) {
            state.SkipWithError("save failed");
            return nullptr;
        }
    }
    reading.SetAutoBackup(0);
    StrovaModel *model = StrovaModel::UnarchiveModel(&reading, Text(dir.c_str()));
    if (model == nullptr)
        state.SkipWithError("reopen failed");
    return model;
}

double Run(void (*command)(char *), const std::string &line)
{
    std::string text = line;
    Clock::time_point start = Clock::now();
    command(&text[0]);
    return Seconds(start, Clock::now());
}

// Runs the command and the baseline (raw writes rawPath and gives its time)
// once per iteration, checks that both wrote the same text, and records the
// medians, the first run's time, the time per item and the extra figures.
template <class Raw>
void TimeAgainstBaseline(benchmark::State &state, const std::string &name, void (*command)(char *),
                         const std::string &line, const std::string &path, const std::string &rawPath, double first,
                         Raw raw, const char *perItem, double items, Figures figures = {})
{
    std::vector<double> commandTimes, rawTimes;
    bool same = true;
    for (auto _ : state) {
        double t = Run(command, line);
        double r = raw();
        same = same && FileSize(path) == FileSize(rawPath) && SameFiles(path, rawPath);
        remove(path.c_str());
        remove(rawPath.c_str());
        state.SetIterationTime(t);
        commandTimes.push_back(t);
        rawTimes.push_back(r);
    }
    if (!same)
        state.SkipWithError("the export's text differs from the baseline's");
    figures["cmd_ms"] = 1e3 * Median(commandTimes);
    figures["first_ms"] = 1e3 * first;
    figures["fprintf_ms"] = 1e3 * Median(rawTimes);
    figures["cmd_to_fprintf"] = Median(commandTimes) / Median(rawTimes);
    figures[perItem] = 1e9 * Median(commandTimes) / items;
    figures["same_text"] = same ? 1.0 : 0.0;
    Record(state, name, figures);
}

// ---------------------------------------------------------------------------
// "vrml g"

const char *const kBoxHead = "Separator { \nCoordinate3 { point [ \n";
const char *const kBoxTail = "] }\n"
                             " Material { diffuseColor [0 0 0] transparency [0]} \n"
                             "IndexedLineSet {\n"
                             "coordIndex [\n"
                             "0, 1, 2, 3, 0, 4, 5, 6, 7, 4, -1, 1, 5, -1, 2, 6, -1, 3, 7, -1, \n"
                             "] }\n"
                             "}\n";

double RawBoxes(const std::string &path, const std::vector<float> &corners)
{
    Clock::time_point start = Clock::now();
    FILE *out = fopen(path.c_str(), "w");
    if (out == nullptr)
        exit(1);
    fprintf(out, "#VRML V1.0 ascii\n");
    fprintf(out, "DEF BackgroundColor Info { string \"1 1 1\"}\n\n");
    for (size_t at = 0; at < corners.size(); at += 24) {
        fprintf(out, "%s", kBoxHead);
        for (int c = 0; c < 8; c++)
            fprintf(out, "%lf %lf %lf,\n", static_cast<double>(corners[at + 3 * c]),
                    static_cast<double>(corners[at + 3 * c + 1]), static_cast<double>(corners[at + 3 * c + 2]));
        fprintf(out, "%s", kBoxTail);
    }
    fclose(out);
    return Seconds(start, Clock::now());
}

void BM_VrmlGeometry(benchmark::State &state)
{
    const int nodes = static_cast<int>(state.range(0));
    const std::string modelDir = Directory() + "/grid" + std::to_string(nodes);
    StrovaContext reading;
    StrovaModel *model = SavedAndReopened(state, modelDir, reading, [nodes](StrovaModel *made) {
        auto *unit = new StrovaUnit(Text("U"), made);
        auto *block = new StrovaBlock(Text("B"), made);
        new StrovaBlockUnit(StrovaCoordinateSystem::LUF, block, unit, 0.0f, 10.0f, 0, nodes, 0.0f, 12.5f, 0, nodes,
                            1000.0f, 2.5f, 0, nodes, -999.0f);
    });
    if (model == nullptr)
        return;
    StrovaUnit *unit = model->NthStrovaUnit(0);
    StrovaBlockUnit *blockUnit = unit != nullptr ? unit->NthBlockUnit(0) : nullptr;
    StrovaGeometry *geometry = blockUnit != nullptr ? blockUnit->GridGeometry(0) : nullptr;
    if (geometry == nullptr) {
        state.SkipWithError("reopen failed");
        delete model;
        return;
    }
    const long long cells = static_cast<long long>(nodes - 1) * (nodes - 1) * (nodes - 1);
    const std::string path = Directory() + "/g" + std::to_string(nodes) + ".wrl";
    const std::string rawPath = Directory() + "/raw" + std::to_string(nodes) + ".wrl";
    const std::string line = "vrml g 1 " + path;
    ConsoleOn console(model);
    double first = Run(VrmlGeometry, line);

    // The baseline's corners, in the export's cell order.
    std::vector<float> corners;
    corners.reserve(static_cast<size_t>(cells) * 24);
    for (int i = 0; i + 1 < nodes; i++)
        for (int j = 0; j + 1 < nodes; j++)
            for (int k = 0; k + 1 < nodes; k++)
                for (int c = 0; c < 8; c++) {
                    float x = 0, y = 0, z = 0;
                    geometry->Values(i, j, k, c, x, y, z);
                    corners.insert(corners.end(), {x, y, z});
                }

    TimeAgainstBaseline(
        state, "vrml g " + std::to_string(nodes) + "^3", VrmlGeometry, line, path, rawPath, first,
        [&] { return RawBoxes(rawPath, corners); }, "ns_per_cell", static_cast<double>(cells));
    delete model;
}

BENCHMARK(BM_VrmlGeometry)->Arg(25)->Arg(50)->Arg(100)->Apply(bench::ThreeTimedRuns);

// ---------------------------------------------------------------------------
// "triangles section"

constexpr int kColumns = 1000;

double RawTriangles(const std::string &path, const Lattice &lattice)
{
    Clock::time_point start = Clock::now();
    FILE *out = fopen(path.c_str(), "w");
    if (out == nullptr)
        exit(1);
    for (size_t v = 0; v < lattice.coordinates.size(); v += 3)
        fprintf(out, "%f %f %f %s\n", static_cast<double>(lattice.coordinates[v]),
                static_cast<double>(lattice.coordinates[v + 1]), static_cast<double>(lattice.coordinates[v + 2]), "");
    fprintf(out, "faces\n");
    for (size_t f = 0; f < lattice.corners.size(); f += 3)
        fprintf(out, "%d %d %d \n", lattice.corners[f], lattice.corners[f + 1], lattice.corners[f + 2]);
    fclose(out);
    return Seconds(start, Clock::now());
}

void BM_TrianglesSection(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    const Lattice lattice(rows, kColumns);
    const std::string modelDir = Directory() + "/tsurf" + std::to_string(rows);
    StrovaContext reading;
    StrovaModel *model = SavedAndReopened(state, modelDir, reading, [&lattice](StrovaModel *made) {
        auto *section =
            new StrovaSection(StrovaCoordinateSystem::LUF, Text("S"), made, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
        std::vector<float> coordinates = lattice.coordinates;
        std::vector<int> corners = lattice.corners;
        section->CreateTriangulatedSurface(lattice.Vertices(), coordinates.data(), lattice.Faces(), corners.data());
    });
    if (model == nullptr)
        return;
    StrovaSection *section = model->NthStrovaSection(0);
    if (section == nullptr || section->TriangulatedSurface() == nullptr) {
        state.SkipWithError("reopen failed");
        delete model;
        return;
    }
    const std::string path = Directory() + "/t" + std::to_string(rows) + ".txt";
    const std::string rawPath = Directory() + "/raw" + std::to_string(rows) + ".txt";
    const std::string line = "triangles section 0 " + path;
    ConsoleOn console(model);
    double first = Run(TrianglesSectionCommand, line);
    StrovaTriangulatedSurface *surface = section->TriangulatedSurface();
    if (surface->VertexCount() != lattice.Vertices() || surface->FaceCount() != lattice.Faces()) {
        state.SkipWithError("load failed");
        delete model;
        return;
    }

    TimeAgainstBaseline(state, "triangles " + std::to_string(lattice.Vertices()), TrianglesSectionCommand, line, path,
                        rawPath, first, [&] { return RawTriangles(rawPath, lattice); }, "ns_per_vertex",
                        lattice.Vertices(), {{"faces", static_cast<double>(lattice.Faces())}});
    delete model;
}

BENCHMARK(BM_TrianglesSection)->Arg(250)->Arg(500)->Arg(1000)->Apply(bench::ThreeTimedRuns);

} // namespace

int main(int argc, char **argv)
{
    return bench::Main(argc, argv,
                       "Summary (medians; aims: cmd_to_fprintf <= 2, ns_per_cell and ns_per_vertex flat, "
                       "same_text = 1)",
                       "bench_tavish");
}
