// A triangulated surface of a 1000 x 1000 lattice of vertices (1 million) and
// its 2 x 999 x 999 triangles (about 2 million), with a (6,6,6) vertex
// octree: the time to Load its TSurf file (binary, the model reopened with
// delayed loading) and to Unload it after MarkChanged (which writes the file
// again), against the floors a skilled engineer would write for the same
// files: each side file that the Unload wrote written again with one fwrite
// and fsync, and read with one fread and its 4-byte words turned round in
// place (ratios: medians of the ratios within a round). Rows of 250, 500 and
// 1000 lattice lines show whether the cost stays linear. The heap the loaded surface holds is reported per
// vertex (a surface of vertices only), per triangle (what the triangles add)
// and per octree bag entry (what the octree adds), to compare with the fields
// a vertex and a face hold.
//
// The aims: Load and Unload within 2x of the floors, linear in the vertex count,
// and the bytes held within 2x of the fields. Files live in a fresh directory
// under $TMPDIR (or /tmp) and go at the end.

#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaModel.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSOctTreeNode.h"
#include "StrovaTriangleFace.h"
#include "StrovaTriangleVertex.h"
#include "StrovaTriangulatedSurface.h"

#include "bench_common.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kColumns = 1000;

using namespace bench;

const std::string &Directory()
{
    return bench::Directory("bench_tsurf");
}

long long HeapInUse()
{
    malloc_trim(0);
    return static_cast<long long>(mallinfo2().uordblks);
}

StrovaTriangulatedSurface *AddSurface(StrovaModel *model, const Lattice &lattice, bool withFaces,
                                      bool withOctTree = true)
{
    StrovaReferenceSurface *surface =
        new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, StrovaSurface::HORIZON);
    std::vector<float> coordinates = lattice.coordinates;
    std::vector<int> corners = lattice.corners;
    StrovaTriangulatedSurface *triangulated = surface->CreateTriangulatedSurface(
        lattice.Vertices(), coordinates.data(), withFaces ? lattice.Faces() : 0, corners.data());
    float top = 10.0f * static_cast<float>(lattice.Vertices() / kColumns);
    if (withOctTree)
        new StrovaSOctTreeNode(triangulated, 0.0f, 10.0f * kColumns, 0.0f, top, 1000.0f, 1010.0f, 6, 6, 6);
    return triangulated;
}

// ---------------------------------------------------------------------------
// The octree's nodes and bag entries, for the heap it holds per entry.

struct OctTreeShape
{
    long long nodes = 0;
    long long entries = 0;
};

void Measure(StrovaSOctTreeNode *node, OctTreeShape &shape)
{
    shape.nodes++;
    if (node->TerminalNode()) {
        shape.entries += node->VertexCount();
        return;
    }
    for (int leaf = 0; leaf < 8; leaf++) {
        StrovaSOctTreeNode *child = node->Leaf(static_cast<StrovaSOctTreeNode::OctTreeBranches>(leaf));
        if (child != nullptr)
            Measure(child, shape);
    }
}

// The floors, on the side files the Unload wrote (what a Load reads): each
// written again with one fwrite and fsync, and read with one fread, its
// 4-byte words turned round in place.
double FloorWriteSideFiles(const std::vector<std::pair<std::string, std::string>> &files)
{
    double seconds = 0;
    for (size_t n = 1; n < files.size(); n++)
        seconds += FloorWrite(Directory() + "/floor." + std::to_string(n), files[n].second);
    return seconds;
}

// ---------------------------------------------------------------------------

// Heap held by a loaded surface of vertices only, by one with faces too, and
// by one with the octree as well: per vertex, per face and per bag entry.
void HeapFigures(const std::string &path, const Lattice &lattice, double *perVertex, double *perFace, double *perEntry)
{
    long long held[3] = {0, 0, 0};
    long long entries = 0;
    for (int stage = 0; stage < 3; stage++) {
        std::string name = path + ".heap" + std::to_string(stage) + ".bin";
        {
            StrovaContext writing;
            writing.SetAutoBackup(0);
            StrovaModel *model = NewModel(&writing);
            AddSurface(model, lattice, stage >= 1, stage == 2);
            if (!model->ArchiveModel(Text(name.c_str()), 1, 36))
                exit(3);
            delete model;
        }
        StrovaContext reading;
        reading.SetAutoBackup(0);
        reading.SetLoadOnDemand(1);
        reading.SetLoadOnDemand2(1);
        StrovaModel *model = StrovaModel::UnarchiveModel(&reading, Text(name.c_str()));
        StrovaTriangulatedSurface *surface = model->NthStrovaReferenceSurface(0)->TriangulatedSurface();
        long long before = HeapInUse();
        if (!surface->Load())
            exit(4);
        held[stage] = HeapInUse() - before;
        if (stage == 2) {
            OctTreeShape shape;
            Measure(surface->NthOctTree(0), shape);
            entries = shape.entries;
        }
        delete model;
    }
    *perVertex = static_cast<double>(held[0]) / lattice.Vertices();
    *perFace = static_cast<double>(held[1] - held[0]) / lattice.Faces();
    *perEntry = entries > 0 ? static_cast<double>(held[2] - held[1]) / static_cast<double>(entries) : 0.0;
}

void BM_LoadAndUnload(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    const Lattice lattice(rows, kColumns);
    const std::string path = Directory() + "/tsurf" + std::to_string(rows) + ".bin";
    {
        StrovaContext writing;
        writing.SetAutoBackup(0);
        StrovaModel *model = NewModel(&writing);
        AddSurface(model, lattice, true);
        if (!model->ArchiveModel(Text(path.c_str()), 1, 36)) {
            state.SkipWithError("save failed");
            delete model;
            return;
        }
        delete model;
    }
    std::vector<double> load, unload, rawWrite, rawRead, loadRatio, unloadRatio;
    uint32_t kept = 0;
    for (auto _ : state) {
        StrovaContext reading;
        reading.SetAutoBackup(0);
        reading.SetLoadOnDemand(1);
        reading.SetLoadOnDemand2(1);
        StrovaModel *model = StrovaModel::UnarchiveModel(&reading, Text(path.c_str()));
        StrovaTriangulatedSurface *surface =
            model != nullptr ? model->NthStrovaReferenceSurface(0)->TriangulatedSurface() : nullptr;
        if (surface == nullptr) {
            state.SkipWithError("reopen failed");
            delete model;
            break;
        }
        Clock::time_point start = Clock::now();
        if (!surface->Load() || surface->VertexCount() != lattice.Vertices() ||
            surface->FaceCount() != lattice.Faces()) {
            state.SkipWithError("load failed");
            delete model;
            break;
        }
        Clock::time_point loaded = Clock::now();
        surface->MarkChanged();
        if (!surface->Unload()) {
            state.SkipWithError("unload failed");
            delete model;
            break;
        }
        Clock::time_point unloaded = Clock::now();
        delete model;
        auto files = SavedFiles(path);
        rawWrite.push_back(FloorWriteSideFiles(files));
        rawRead.push_back(FloorReadSideFiles(files, &kept));
        state.SetIterationTime(Seconds(start, loaded));
        load.push_back(Seconds(start, loaded));
        unload.push_back(Seconds(loaded, unloaded));
        loadRatio.push_back(load.back() / rawRead.back());
        unloadRatio.push_back(unload.back() / rawWrite.back());
    }
    benchmark::DoNotOptimize(kept);
    if (load.empty())
        return;
    double perVertex = 0, perFace = 0, perEntry = 0;
    HeapFigures(path, lattice, &perVertex, &perFace, &perEntry);
    Record(state, "vertices " + std::to_string(lattice.Vertices()),
           {{"load_ms", 1e3 * Median(load)},
            {"raw_read_ms", 1e3 * Median(rawRead)},
            {"load_to_raw", Median(loadRatio)},
            {"unload_ms", 1e3 * Median(unload)},
            {"raw_write_ms", 1e3 * Median(rawWrite)},
            {"unload_to_raw", Median(unloadRatio)},
            {"load_ns_per_vertex", 1e9 * Median(load) / lattice.Vertices()},
            {"bytes_per_vertex", perVertex},
            {"bytes_per_face", perFace},
            {"octree_bytes_per_entry", perEntry}});
}

BENCHMARK(BM_LoadAndUnload)->Arg(250)->Arg(500)->Arg(1000)->Apply(bench::ThreeTimedRuns);

} // namespace

int main(int argc, char **argv)
{
    return bench::Main(argc, argv,
                       "Summary (medians; aims: load_to_raw <= 2, unload_to_raw <= 2, per-vertex time flat, "
                       "bytes within 2x of the fields)",
                       "bench_tsurf");
}
