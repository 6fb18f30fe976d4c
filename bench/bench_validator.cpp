// The validator against models of about 10,000, 30,000 and 100,000 objects,
// built through the public API and saved once in binary. A slice of the
// model is a unit and a horizon in the logical order, a fault section whose
// IJ surface carries two grouped properties and a closed trim loop with
// parameters on it, a block unit whose macro volume has a side on that
// section and top, bottom and side edge sets closing it, a horizon
// surface below the horizon, a property group of the block unit with two time
// steps, and a stair step of the section on one of four model grids. Every
// tenth slice adds a block and a refinement (distinct reference identifiers,
// half of them nested) under a model grid, each grid holding an "LGRID"
// property. Two model property groups lay one or two time steps on all the
// sections, and a model property group joins them.
//
// Measured, each sample on a model freshly opened from its binary file with
// delayed loading (so that every load a rule makes is counted): the whole
// classification (apply with every rule reported, into a reporter that
// drops the text), each standard rule alone on a context of its own, and the
// open itself as the reference.
//
// The aims: time per object flat from 10,000 to 100,000 objects (within
// 1.5x) for apply and for each rule, and apply no slower than the open.

#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaEdgeSet.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaHorizon.h"
#include "StrovaIJKCellPair.hpp"
#include "StrovaIJSurface.h"
#include "StrovaLogicalOrder.h"
#include "StrovaMacroVolume.h"
#include "StrovaModel.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaPolyLine.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaSection.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaUnit.h"

#include "StrovaBUHRule.h"
#include "StrovaBlockAndUnitNumbersNOrMoreRule.h"
#include "StrovaBlockAndUnitNumbersRule.h"
#include "StrovaBlockNameRule.h"
#include "StrovaClassificationContext.h"
#include "StrovaClassifier.h"
#include "StrovaFaultLimitRule.h"
#include "StrovaGoodVolumeRule.h"
#include "StrovaHaveFaultRelationshipsRule.h"
#include "StrovaHaveFaultRule.h"
#include "StrovaHaveTipLoopRule.h"
#include "StrovaLGRIDRule.h"
#include "StrovaLayerToUnitRule.h"
#include "StrovaMultiBlockRule.h"
#include "StrovaNoGlobalsRule.h"
#include "StrovaOneBUPerURule.h"
#include "StrovaParameterizedSurfaceRule.h"
#include "StrovaRefIdRule.h"
#include "StrovaReporter.h"
#include "StrovaSplitNodesRule.h"
#include "StrovaStandardModelPropertyGroupingRule.h"
#include "StrovaStandardPropertyGroupingRule.h"
#include "StrovaUnitNameRule.h"

#include "bench_common.hpp"

#include <cstdio>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace bench;

const std::vector<int> kSizes = {10000, 30000, 100000};
constexpr int kGrids = 4;

const std::string &Directory()
{
    return bench::Directory("bench_validator");
}

// Takes every text and keeps only their number.
class DroppingReporter : public StrovaReporter
{
public:
    long writes = 0;

protected:
    void print(const SKVString &) override { writes++; }
    void print(const char *) override { writes++; }
};

struct Built
{
    std::string path;
    long objects = 0;
};

StrovaGeometry *NewModelGrid(StrovaModel *model, StrovaContext *context, int n, long *made)
{
    StrovaGeometry *grid =
        new StrovaGeometry(model, new StrovaGrid(context, StrovaCoordinateSystem::LUF, 0, 3, 0, 3, 0, 3), -999.0f);
    model->AddGeometry(grid);
    int cells = grid->Grid()->NodeCount(1);
    int *values = new int[static_cast<size_t>(cells)];
    for (int c = 0; c < cells; c++)
        values[c] = n;
    new StrovaProperty(grid, Text("LGRID"), Text("refinement"), Text(""), -1, values, StrovaProperty::CELL_CENTERED);
    *made += 3;
    return grid;
}

// A node property of the section's IJ surface (2 x 2 nodes).
StrovaProperty *OnSection(StrovaSection *section, StrovaIJSurface *surface, const char *name, const char *type)
{
    return new StrovaProperty(section, Text(name), Text(type), Text("m"), StrovaProperty::FRONT, -999.0f,
                              new float[4]{1.0f, 2.0f, 3.0f, 4.0f}, StrovaProperty::NODE_CENTERED, surface);
}

// Two polylines between two vertices of the owner, forth and back.
void TwoLines(StrovaWireframeOwner *owner, double at, StrovaPolyLine **forth, StrovaPolyLine **back,
              StrovaTrimVertex **ends)
{
    ends[0] = new StrovaTrimVertex(owner, at, 0.0, 0.0);
    ends[1] = new StrovaTrimVertex(owner, at + 1.0, 0.0, 0.0);
    *forth = new StrovaPolyLine(owner, ends[0], ends[1]);
    *back = new StrovaPolyLine(owner, ends[1], ends[0]);
}

StrovaTrimLoop *Ring(StrovaWireframeOwner *owner, StrovaPolyLine *forth, StrovaPolyLine *back)
{
    StrovaTrimLoop *loop = new StrovaTrimLoop(owner, Text(""));
    loop->AddLoopEdge(new StrovaTrimEdge(forth, S_LEFT_TO_RIGHT));
    loop->AddLoopEdge(new StrovaTrimEdge(back, S_LEFT_TO_RIGHT));
    return loop;
}

// Builds the model of about that many objects, saves it in binary and gives
// its path and the number of objects made.
Built BuildAndSave(int objects)
{
    constexpr int kPerSlice = 46;
    const int slices = objects / kPerSlice;
    StrovaContext context;
    context.SetAutoBackup(0);
    StrovaCoordinateSystem *system =
        new StrovaCoordinateSystem(&context, Text("Local"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"),
                                   Text("y"), Text("m"), Text("z"), Text("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    StrovaModel *model = new StrovaModel(Text("Bench"), system);
    long made = 1;
    StrovaLogicalOrder *order = model->LogicalOrder();
    StrovaGeometry *grids[kGrids];
    for (int g = 0; g < kGrids; g++)
        grids[g] = NewModelGrid(model, &context, g, &made);
    StrovaPropertyGroup *both = new StrovaPropertyGroup(Text("Surfaces"), model);
    StrovaTimeStepGroup *depths = new StrovaTimeStepGroup("T0", both);
    StrovaTimeStepGroup *amplitudes = new StrovaTimeStepGroup("T1", both);
    StrovaPropertyGroup *single = new StrovaPropertyGroup(Text("Amplitudes"), model);
    StrovaTimeStepGroup *only = new StrovaTimeStepGroup("T0", single);
    StrovaModelPropertyGroup *all = new StrovaModelPropertyGroup(Text("All"), model);
    all->AddGroup(both);
    all->AddGroup(single);
    made += 6;

    StrovaBlock *block = nullptr;
    StrovaGeometry *lastRefinement = nullptr;
    int refinements = 0;
    for (int n = 0; n < slices; n++) {
        std::string name = std::to_string(n);
        if (n % 10 == 0) {
            block = new StrovaBlock(Text(("B" + name).c_str()), model);
            // Every other refinement lies under the one before, the rest under a model grid.
            StrovaGeometry *parent = refinements % 2 == 1 ? lastRefinement : grids[(refinements / 2) % kGrids];
            lastRefinement = new StrovaGeometry(parent, 1 + refinements++);
            made += 2;
        }
        StrovaUnit *unit = new StrovaUnit(Text(("U" + name).c_str()), model);
        StrovaHorizon *horizon = new StrovaHorizon(Text(("H" + name).c_str()), model);
        order->InsertAtBase(horizon);
        order->InsertAtBase(unit);
        StrovaSection *section = new StrovaSection(StrovaCoordinateSystem::LUF, Text(("S" + name).c_str()), model,
                                                   StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
        StrovaIJSurface *surface = section->NthIJSurface(0);
        StrovaBlockUnit *blockUnit = new StrovaBlockUnit(block, unit);
        StrovaMacroVolume *volume = blockUnit->NthMacroVolume(0);
        StrovaBlockUnitSide *side = new StrovaBlockUnitSide(section);
        volume->AddBlockUnitSide(side);
        StrovaBlockUnitHorizonSurface *below =
            new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, horizon, -999.0f, StrovaSurface::HORIZON);
        below->SetBlockUnitBelowMe(blockUnit);
        blockUnit->SetSurfaceAboveMe(below);
        made += 9;

        StrovaProperty *depth = OnSection(section, surface, ("D" + name).c_str(), "depth");
        StrovaProperty *amplitude = OnSection(section, surface, ("A" + name).c_str(), "amplitude");
        depths->AddProperty(depth);
        amplitudes->AddProperty(amplitude);
        only->AddProperty(amplitude);
        StrovaPropertyGroup *group = new StrovaPropertyGroup(Text(("G" + name).c_str()), blockUnit);
        new StrovaTimeStepGroup("T0", group);
        new StrovaTimeStepGroup("T1", group);
        group->NthTimeStepGroup(0)->AddProperty(depth);
        group->NthTimeStepGroup(1)->AddProperty(amplitude);
        made += 5;

        StrovaIJKCellPair *pairs = new StrovaIJKCellPair[1]{{0, 0, 0, 1, 1, 0, 0, 2}};
        grids[n % kGrids]->SetStairSteppedSurface(surface, pairs, 1);
        made += 1;

        // The section's boundary: a closed loop whose nodes all have parameters on its IJ surface.
        StrovaPolyLine *forth, *back;
        StrovaTrimVertex *ends[2];
        TwoLines(section, n, &forth, &back, ends);
        for (StrovaTrimVertex *end : ends)
            end->SetUVValue(surface, 0.5f, 0.5f);
        section->EdgesObj();
        section->Edges()->AddBoundaryLoop(Ring(section, forth, back));
        made += 8;

        // The volume closed by its top, bottom and side: each polyline is used by two edges,
        // one of the top or bottom ring and one of the side's loop. The side's edge set lies
        // in the section's wireframe, so the volume's lines and loops go there too.
        StrovaPolyLine *lower, *upper;
        TwoLines(section, n + 0.25, &forth, &back, ends);
        TwoLines(section, n + 0.5, &lower, &upper, ends);
        StrovaEdgeSet *top = new StrovaEdgeSet(section);
        top->AddBoundaryLoop(Ring(section, forth, back));
        StrovaEdgeSet *bottom = new StrovaEdgeSet(section);
        bottom->AddBoundaryLoop(Ring(section, lower, upper));
        volume->SetTopEdge(top);
        volume->SetBottomEdge(bottom);
        StrovaTrimLoop *around = Ring(section, forth, back);
        around->AddLoopEdge(new StrovaTrimEdge(lower, S_LEFT_TO_RIGHT));
        around->AddLoopEdge(new StrovaTrimEdge(upper, S_LEFT_TO_RIGHT));
        side->EdgesObj();
        side->Edges()->AddBoundaryLoop(around);
        made += 23;
    }

    Built built;
    built.path = Directory() + "/model" + std::to_string(objects) + ".bin";
    built.objects = made;
    if (!model->ArchiveModel(Text(built.path.c_str()), 1, 36)) {
        fprintf(stderr, "save of %s failed\n", built.path.c_str());
        exit(1);
    }
    delete model;
    return built;
}

const Built &ModelOf(int objects)
{
    static std::map<int, Built> built;
    auto found = built.find(objects);
    if (found == built.end())
        found = built.emplace(objects, BuildAndSave(objects)).first;
    return found->second;
}

// A model opened from its file with delayed loading, in a context of its own.
struct Opened
{
    StrovaContext context;
    StrovaModel *model = nullptr;
    double seconds = 0;

    explicit Opened(const std::string &path)
    {
        context.SetAutoBackup(0);
        context.SetLoadOnDemand(1);
        context.SetLoadOnDemand2(1);
        // The heap freed by the model before would otherwise be tidied up inside
        // whichever timed call first asks for a larger block.
        malloc_trim(0);
        Clock::time_point start = Clock::now();
        model = StrovaModel::UnarchiveModel(&context, Text(path.c_str()));
        seconds = Seconds(start, Clock::now());
        malloc_trim(0);
    }
    ~Opened() { delete model; }
    Opened(const Opened &) = delete;
    Opened &operator=(const Opened &) = delete;
};

struct RuleCase
{
    std::string name;
    std::function<StrovaRule *()> make;
};

// Every rule of the three standard flavours, each setting they use once.
const std::vector<RuleCase> &Rules()
{
    static const std::vector<RuleCase> rules = {
        {"BlockName", [] { return new StrovaBlockNameRule(); }},
        {"UnitName", [] { return new StrovaUnitNameRule(); }},
        {"BlockAndUnitNumbers(1)", [] { return new StrovaBlockAndUnitNumbersRule(1); }},
        {"BlockAndUnitNumbersNOrMore(1)", [] { return new StrovaBlockAndUnitNumbersNOrMoreRule(1); }},
        {"SplitNodes(0)", [] { return new StrovaSplitNodesRule(0); }},
        {"SplitNodes(1)", [] { return new StrovaSplitNodesRule(1); }},
        {"MultiBlock", [] { return new StrovaMultiBlockRule(); }},
        {"NoGlobals", [] { return new StrovaNoGlobalsRule(); }},
        {"BUH", [] { return new StrovaBUHRule(); }},
        {"FaultLimit", [] { return new StrovaFaultLimitRule(); }},
        {"HaveTipLoop", [] { return new StrovaHaveTipLoopRule(); }},
        {"GoodVolume", [] { return new StrovaGoodVolumeRule(); }},
        {"ParameterizedSurface", [] { return new StrovaParameterizedSurfaceRule(); }},
        {"StandardPropertyGrouping", [] { return new StrovaStandardPropertyGroupingRule(); }},
        {"StandardModelPropertyGrouping", [] { return new StrovaStandardModelPropertyGroupingRule(); }},
        {"LGRID", [] { return new StrovaLGRIDRule(); }},
        {"RefId", [] { return new StrovaRefIdRule(); }},
        {"OneBUPerU", [] { return new StrovaOneBUPerURule(); }},
        {"LayerToUnit", [] { return new StrovaLayerToUnitRule(); }},
        {"HaveFault", [] { return new StrovaHaveFaultRule(); }},
        {"HaveFaultRelationships", [] { return new StrovaHaveFaultRelationshipsRule(); }},
    };
    return rules;
}

// Per-object medians in microseconds, by case and size, for the aims.
std::map<std::string, std::map<int, double>> &PerObject()
{
    static std::map<std::string, std::map<int, double>> perObject;
    return perObject;
}

std::string SizeText(int objects)
{
    char text[16];
    snprintf(text, sizeof text, "%06d", objects);
    return text;
}

void Keep(benchmark::State &state, const std::string &what, int objects, long made, const std::vector<double> &samples,
          Figures extra = {})
{
    double median = Median(samples);
    PerObject()[what][objects] = 1e6 * median / static_cast<double>(made);
    extra["ms"] = 1e3 * median;
    extra["us_per_object"] = 1e6 * median / static_cast<double>(made);
    Record(state, what + " " + SizeText(objects), extra);
}

void BM_Open(benchmark::State &state)
{
    const int objects = static_cast<int>(state.range(0));
    const Built &built = ModelOf(objects);
    std::vector<double> samples;
    for (auto _ : state) {
        Opened opened(built.path);
        if (opened.model == nullptr) {
            state.SkipWithError("open failed");
            return;
        }
        state.SetIterationTime(opened.seconds);
        samples.push_back(opened.seconds);
    }
    Keep(state, "open", objects, built.objects, samples, {{"objects", static_cast<double>(built.objects)}});
}

void BM_Apply(benchmark::State &state)
{
    const int objects = static_cast<int>(state.range(0));
    const Built &built = ModelOf(objects);
    StrovaClassifier classifier(nullptr, 0);
    std::vector<double> samples;
    STVERR code = 0;
    long writes = 0;
    for (auto _ : state) {
        Opened opened(built.path);
        if (opened.model == nullptr) {
            state.SkipWithError("open failed");
            return;
        }
        DroppingReporter reporter;
        StrovaClassificationContext context(opened.model, built.path.c_str(), &reporter);
        Clock::time_point start = Clock::now();
        code = classifier.apply(&context, 1);
        double seconds = Seconds(start, Clock::now());
        writes = reporter.writes;
        state.SetIterationTime(seconds);
        samples.push_back(seconds);
    }
    Keep(state, "apply", objects, built.objects, samples,
         {{"code", static_cast<double>(code)}, {"writes", static_cast<double>(writes)}});
}

void BM_Rule(benchmark::State &state)
{
    const int objects = static_cast<int>(state.range(0));
    const RuleCase &rule = Rules()[static_cast<size_t>(state.range(1))];
    const Built &built = ModelOf(objects);
    std::unique_ptr<StrovaRule> made(rule.make());
    std::vector<double> samples;
    STVERR code = 0;
    for (auto _ : state) {
        Opened opened(built.path);
        if (opened.model == nullptr) {
            state.SkipWithError("open failed");
            return;
        }
        DroppingReporter reporter;
        StrovaClassificationContext context(opened.model, built.path.c_str(), &reporter);
        Clock::time_point start = Clock::now();
        code = made->apply(&context);
        double seconds = Seconds(start, Clock::now());
        state.SetIterationTime(seconds);
        samples.push_back(seconds);
    }
    Keep(state, rule.name, objects, built.objects, samples, {{"code", static_cast<double>(code)}});
}

// Runs last: the aims as figures of the closing summary.
void BM_Aims(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(0);
    const int small = kSizes.front();
    const int large = kSizes.back();
    const std::map<int, double> &open = PerObject()["open"];
    for (const auto &entry : PerObject()) {
        const std::map<int, double> &times = entry.second;
        if (times.count(small) == 0 || times.count(large) == 0 || times.at(small) <= 0)
            continue;
        // Against the middle size too: a model of 10,000 objects still fits the caches.
        Figures figures;
        for (int size : kSizes) {
            if (size != large && times.count(size) != 0 && times.at(size) > 0)
                figures["per_object_" + std::to_string(large / 1000) + "k_to_" + std::to_string(size / 1000) + "k"] =
                    times.at(large) / times.at(size);
        }
        if (entry.first == "apply") {
            for (int size : kSizes) {
                if (times.count(size) != 0 && open.count(size) != 0 && open.at(size) > 0)
                    figures["to_open_" + std::to_string(size / 1000) + "k"] = times.at(size) / open.at(size);
            }
        }
        Record(state, "~aim " + entry.first, figures);
    }
}

void Register()
{
    for (int objects : kSizes) {
        benchmark::RegisterBenchmark(("Open/" + std::to_string(objects)).c_str(), BM_Open)
            ->Arg(objects)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark(("Apply/" + std::to_string(objects)).c_str(), BM_Apply)
            ->Arg(objects)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        for (size_t r = 0; r < Rules().size(); r++)
            benchmark::RegisterBenchmark((Rules()[r].name + "/" + std::to_string(objects)).c_str(), BM_Rule)
                ->Args({objects, static_cast<int64_t>(r)})
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
    }
    benchmark::RegisterBenchmark("Aims", BM_Aims)->UseManualTime()->Iterations(1);
}

} // namespace

int main(int argc, char **argv)
{
    Register();
    return bench::Main(argc, argv, "Summary (medians; aims: per_object_100k_to_10k <= 1.5, apply to_open <= 1)",
                       "bench_validator");
}
