// One wireframe of N polylines of 10 inner nodes each, chained through N + 1
// trim vertices, with N / 10 trim loops of 10 edges (half of them free, half
// in the owner's outline edge set): the time to save the model in binary, to
// reopen it with delayed loading, to load the model's and the wireframe's
// data and to unload them; against the floors a skilled engineer would write
// for the same files: each file the save wrote written again with one fwrite
// and fsync, and each side file that the loads read taken with one fread and
// its 4-byte words turned round in place. The ratios are medians of the
// ratios within a round. N runs over 25,000, 50,000 and 100,000, so the
// figures also show whether the cost stays linear.
//
// The aims: save and load within 2x of the floors, and linear in N.
// Each figure (a median over the iterations) is a counter; the closing
// summary prints them again. Files live in a fresh directory under $TMPDIR
// (or /tmp) and go at the end.

#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaEdgeSet.h"
#include "StrovaModel.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaReferenceSurface.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaWireframe.h"
#include "cSetStrovaPolyLineNode.h"

#include "bench_common.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kInnerNodes = 10;
constexpr int kEdgesPerLoop = 10;

using namespace bench;

const std::string &Directory()
{
    return bench::Directory("bench_wireframe");
}

double Coordinate(int line, int node, int axis)
{
    return 1000.0 * line + 10.0 * node + 0.125 * axis;
}

// The model with its one wireframe, owned by a reference surface.
StrovaModel *BuildModel(StrovaContext *context, int lines)
{
    StrovaCoordinateSystem *system =
        new StrovaCoordinateSystem(context, Text("Local"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"),
                                   Text("y"), Text("m"), Text("z"), Text("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    StrovaModel *model = new StrovaModel(Text("Bench"), system);
    StrovaReferenceSurface *surface =
        new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, StrovaSurface::HORIZON);
    std::vector<StrovaTrimVertex *> vertices;
    vertices.reserve(static_cast<size_t>(lines) + 1);
    for (int v = 0; v <= lines; v++)
        vertices.push_back(
            new StrovaTrimVertex(surface, Coordinate(v, 0, 0), Coordinate(v, 0, 1), Coordinate(v, 0, 2)));
    StrovaEdgeSet *outline = surface->Edges();
    StrovaTrimLoop *loop = nullptr;
    for (int l = 0; l < lines; l++) {
        StrovaPolyLine *line = new StrovaPolyLine(surface, vertices[l], vertices[l + 1]);
        for (int n = 1; n <= kInnerNodes; n++)
            *line->PolyLineNodes() +=
                new StrovaPolyLineNode(context, Coordinate(l, n, 0), Coordinate(l, n, 1), Coordinate(l, n, 2));
        if (l % kEdgesPerLoop == 0) {
            loop = new StrovaTrimLoop(surface, Text("bench"));
            if ((l / kEdgesPerLoop) % 2 == 1)
                outline->AddBoundaryLoop(loop);
        }
        loop->AddLoopEdge(new StrovaTrimEdge(line, S_LEFT_TO_RIGHT));
    }
    return model;
}

// ---------------------------------------------------------------------------
// The floors, on the files the save wrote: each written again with one
// fwrite and fsync; the side files (what the loads read) each read with one
// fread and byte-swapped in place.

double FloorWriteAll(const std::vector<std::pair<std::string, std::string>> &files)
{
    double seconds = 0;
    int n = 0;
    for (const auto &file : files)
        seconds += FloorWrite(Directory() + "/floor." + std::to_string(n++), file.second);
    return seconds;
}

// ---------------------------------------------------------------------------

void BM_SaveAndLoad(benchmark::State &state)
{
    const int lines = static_cast<int>(state.range(0));
    const std::string path = Directory() + "/wire" + std::to_string(lines) + ".bin";
    std::vector<double> save, reopen, load, unload, rawWrite, rawRead, saveRatio, loadRatio;
    uint32_t kept = 0;
    for (auto _ : state) {
        StrovaContext writing;
        writing.SetAutoBackup(0);
        StrovaModel *model = BuildModel(&writing, lines);
        Clock::time_point start = Clock::now();
        if (!model->ArchiveModel(Text(path.c_str()), 1, 36)) {
            state.SkipWithError("save failed");
            break;
        }
        save.push_back(Seconds(start, Clock::now()));
        delete model;
        auto files = SavedFiles(path);
        rawWrite.push_back(FloorWriteAll(files));

        StrovaContext reading;
        reading.SetAutoBackup(0);
        reading.SetLoadOnDemand(1);
        reading.SetLoadOnDemand2(1);
        start = Clock::now();
        StrovaModel *reopened = StrovaModel::UnarchiveModel(&reading, Text(path.c_str()));
        Clock::time_point opened = Clock::now();
        if (reopened == nullptr || !reopened->LoadWireframe() || reopened->WireframeCount() != 1) {
            state.SkipWithError("reopen failed");
            break;
        }
        StrovaWireframe *wireframe = reopened->NthStrovaWireframe(0);
        if (!wireframe->LoadWireframe() || wireframe->PolyLineCount() != lines) {
            state.SkipWithError("load failed");
            break;
        }
        Clock::time_point loaded = Clock::now();
        if (!wireframe->UnloadWireframe() || !reopened->UnloadWireframe()) {
            state.SkipWithError("unload failed");
            break;
        }
        Clock::time_point unloaded = Clock::now();
        delete reopened;
        rawRead.push_back(FloorReadSideFiles(files, &kept));
        state.SetIterationTime(Seconds(opened, loaded));
        reopen.push_back(Seconds(start, opened));
        load.push_back(Seconds(opened, loaded));
        unload.push_back(Seconds(loaded, unloaded));
        saveRatio.push_back(save.back() / rawWrite.back());
        loadRatio.push_back(load.back() / rawRead.back());
    }
    benchmark::DoNotOptimize(kept);
    if (load.empty())
        return;
    Record(state, "polylines " + std::to_string(lines),
           {{"save_ms", 1e3 * Median(save)},
            {"raw_write_ms", 1e3 * Median(rawWrite)},
            {"save_to_raw", Median(saveRatio)},
            {"reopen_ms", 1e3 * Median(reopen)},
            {"load_ms", 1e3 * Median(load)},
            {"raw_read_ms", 1e3 * Median(rawRead)},
            {"load_to_raw", Median(loadRatio)},
            {"unload_ms", 1e3 * Median(unload)},
            {"load_us_per_line", 1e6 * Median(load) / lines},
            {"save_us_per_line", 1e6 * Median(save) / lines}});
}

BENCHMARK(BM_SaveAndLoad)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return bench::Main(argc, argv,
                       "Summary (medians; aims: save_to_raw <= 2, load_to_raw <= 2, per-line times flat in N)",
                       "bench_wireframe");
}
