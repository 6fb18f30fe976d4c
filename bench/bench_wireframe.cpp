// One wireframe of N polylines of 10 inner nodes each, chained through N + 1
// trim vertices, with N / 10 trim loops of 10 edges (half of them free, half
// in the owner's outline edge set): the time to save the model in binary, to
// reopen it with delayed loading, to load the model's and the wireframe's
// data and to unload them; against the same values written and read with
// plain stdio, one fwrite / fread per value as the library does (fflush,
// fsync and fclose counted when writing). N runs over 25,000, 50,000 and
// 100,000, so the figures also show whether the cost stays linear.
//
// The aims: save and load within 2x of the raw stdio time, and linear in N.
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

namespace
{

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
    StrovaCoordinateSystem *system = new StrovaCoordinateSystem(
        context, Text("Local"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"), Text("y"), Text("m"),
        Text("z"), Text("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    StrovaModel *model = new StrovaModel(Text("Bench"), system);
    StrovaReferenceSurface *surface =
        new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, StrovaSurface::HORIZON);
    std::vector<StrovaTrimVertex *> vertices;
    vertices.reserve(static_cast<size_t>(lines) + 1);
    for (int v = 0; v <= lines; v++)
        vertices.push_back(new StrovaTrimVertex(surface, Coordinate(v, 0, 0), Coordinate(v, 0, 1), Coordinate(v, 0, 2)));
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
// The raw baseline: the same values, one fwrite per value, in the same order.

struct RawNode
{
    double x, y, z;
};

struct RawLine
{
    int id, leftFrame, left, rightFrame, right;
    std::vector<RawNode> nodes;
};

struct RawEdge
{
    int id, lineFrame, line, leftFrame, left, rightFrame, right, direction;
};

struct RawLoop
{
    int id, hint, property;
    std::string loopClass;
    std::vector<RawEdge> edges;
};

struct RawWireframe
{
    std::vector<RawLine> lines;
    std::vector<RawNode> vertices;
    std::vector<int> vertexIds;
    std::vector<std::vector<std::pair<int, int>>> vertexLines;
    std::vector<RawLoop> loops;
};

RawWireframe RawValues(int lines)
{
    RawWireframe raw;
    for (int v = 0; v <= lines; v++) {
        raw.vertices.push_back({Coordinate(v, 0, 0), Coordinate(v, 0, 1), Coordinate(v, 0, 2)});
        raw.vertexIds.push_back(v + 1);
        std::vector<std::pair<int, int>> meeting;
        if (v > 0)
            meeting.push_back({1, v});
        if (v < lines)
            meeting.push_back({1, v + 1});
        raw.vertexLines.push_back(meeting);
    }
    for (int l = 0; l < lines; l++) {
        RawLine line{l + 1, 1, l + 1, 1, l + 2, {}};
        for (int n = 1; n <= kInnerNodes; n++)
            line.nodes.push_back({Coordinate(l, n, 0), Coordinate(l, n, 1), Coordinate(l, n, 2)});
        raw.lines.push_back(line);
        if (l % kEdgesPerLoop == 0)
            raw.loops.push_back({l, -1, 0, "bench", {}});
        raw.loops.back().edges.push_back({l, 1, l + 1, 1, l + 1, 1, l + 2, 1});
    }
    return raw;
}

void PutNode(FILE *file, const RawNode &node)
{
    Put(file, node.x);
    Put(file, node.y);
    Put(file, node.z);
    Put(file, 0); // surface, layer and triangulated-surface lists
    Put(file, 0);
    Put(file, 0);
}

RawNode GetNode(FILE *file)
{
    RawNode node;
    node.x = Get<double>(file);
    node.y = Get<double>(file);
    node.z = Get<double>(file);
    for (int list = 0; list < 3; list++)
        (void)Get<int>(file);
    return node;
}

double RawWrite(const std::string &path, const RawWireframe &raw)
{
    Clock::time_point start = Clock::now();
    FILE *file = fopen(path.c_str(), "wb");
    if (file == nullptr)
        exit(1);
    Put(file, static_cast<int>(raw.lines.size()));
    for (const RawLine &line : raw.lines) {
        for (int value : {line.id, line.leftFrame, line.left, line.rightFrame, line.right})
            Put(file, value);
        Put(file, static_cast<int>(line.nodes.size()));
        for (const RawNode &node : line.nodes) {
            Put(file, 27);
            PutNode(file, node);
        }
    }
    Put(file, static_cast<int>(raw.vertices.size()));
    for (size_t v = 0; v < raw.vertices.size(); v++) {
        PutNode(file, raw.vertices[v]);
        Put(file, raw.vertexIds[v]);
        Put(file, static_cast<int>(raw.vertexLines[v].size()));
        for (const auto &stub : raw.vertexLines[v]) {
            Put(file, stub.first);
            Put(file, stub.second);
        }
    }
    Put(file, static_cast<int>(raw.loops.size()));
    for (const RawLoop &loop : raw.loops) {
        Put(file, loop.id);
        uint16_t length = static_cast<uint16_t>(loop.loopClass.size() + 1);
        Put(file, length);
        fwrite(loop.loopClass.c_str(), 1, length, file);
        Put(file, loop.hint);
        Put(file, loop.property);
        Put(file, static_cast<int>(loop.edges.size()));
        for (const RawEdge &edge : loop.edges) {
            for (int value : {edge.id, edge.lineFrame, edge.line, edge.leftFrame, edge.left, edge.rightFrame,
                              edge.right, edge.direction})
                Put(file, value);
        }
    }
    fflush(file);
    fsync(fileno(file));
    fclose(file);
    return Seconds(start, Clock::now());
}

double RawRead(const std::string &path, size_t *objects)
{
    Clock::time_point start = Clock::now();
    FILE *file = fopen(path.c_str(), "rb");
    if (file == nullptr)
        exit(1);
    RawWireframe raw;
    raw.lines.resize(static_cast<size_t>(Get<int>(file)));
    for (RawLine &line : raw.lines) {
        line.id = Get<int>(file);
        line.leftFrame = Get<int>(file);
        line.left = Get<int>(file);
        line.rightFrame = Get<int>(file);
        line.right = Get<int>(file);
        line.nodes.resize(static_cast<size_t>(Get<int>(file)));
        for (RawNode &node : line.nodes) {
            (void)Get<int>(file);
            node = GetNode(file);
        }
    }
    size_t vertices = static_cast<size_t>(Get<int>(file));
    for (size_t v = 0; v < vertices; v++) {
        raw.vertices.push_back(GetNode(file));
        raw.vertexIds.push_back(Get<int>(file));
        std::vector<std::pair<int, int>> meeting(static_cast<size_t>(Get<int>(file)));
        for (auto &stub : meeting) {
            stub.first = Get<int>(file);
            stub.second = Get<int>(file);
        }
        raw.vertexLines.push_back(meeting);
    }
    raw.loops.resize(static_cast<size_t>(Get<int>(file)));
    for (RawLoop &loop : raw.loops) {
        loop.id = Get<int>(file);
        uint16_t length = Get<uint16_t>(file);
        std::string text(length, '\0');
        if (fread(&text[0], 1, length, file) != length)
            exit(2);
        loop.loopClass = text;
        loop.hint = Get<int>(file);
        loop.property = Get<int>(file);
        loop.edges.resize(static_cast<size_t>(Get<int>(file)));
        for (RawEdge &edge : loop.edges) {
            edge.id = Get<int>(file);
            edge.lineFrame = Get<int>(file);
            edge.line = Get<int>(file);
            edge.leftFrame = Get<int>(file);
            edge.left = Get<int>(file);
            edge.rightFrame = Get<int>(file);
            edge.right = Get<int>(file);
            edge.direction = Get<int>(file);
        }
    }
    fclose(file);
    *objects = raw.lines.size() + raw.vertices.size() + raw.loops.size();
    return Seconds(start, Clock::now());
}

// ---------------------------------------------------------------------------

void BM_SaveAndLoad(benchmark::State &state)
{
    const int lines = static_cast<int>(state.range(0));
    const std::string path = Directory() + "/wire" + std::to_string(lines) + ".bin";
    const std::string rawPath = Directory() + "/raw" + std::to_string(lines) + ".bin";
    RawWireframe raw = RawValues(lines);
    std::vector<double> save, reopen, load, unload, rawWrite, rawRead;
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
        rawWrite.push_back(RawWrite(rawPath, raw));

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
        size_t objects = 0;
        rawRead.push_back(RawRead(rawPath, &objects));
        state.SetIterationTime(Seconds(opened, loaded));
        reopen.push_back(Seconds(start, opened));
        load.push_back(Seconds(opened, loaded));
        unload.push_back(Seconds(loaded, unloaded));
    }
    if (load.empty())
        return;
    Record(state, "polylines " + std::to_string(lines),
           {{"save_ms", 1e3 * Median(save)},
            {"raw_write_ms", 1e3 * Median(rawWrite)},
            {"save_to_raw", Median(save) / Median(rawWrite)},
            {"reopen_ms", 1e3 * Median(reopen)},
            {"load_ms", 1e3 * Median(load)},
            {"raw_read_ms", 1e3 * Median(rawRead)},
            {"load_to_raw", Median(load) / Median(rawRead)},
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
