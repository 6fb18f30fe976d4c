#ifndef TAVISH_MODELS_HPP
#define TAVISH_MODELS_HPP

// Small models the inspector tests open: built with the library in a scratch
// directory and saved there as the model directory "m" (file m/m.bin or
// m/m.txt), then read back with the library to check what a command wrote.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <sys/stat.h>

#include "Strova2dVector.hpp"
#include "Strova3dVector.hpp"
#include "StrovaArray.h"
#include "StrovaArrayFloat.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaUnit.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreProperty.h"
#include "StrovaWellboreSampling.h"

namespace tavish_models {

inline char *Text(const char *text)
{
    return const_cast<char *>(text);
}

// An empty model (LUF, metres) in the context, which must outlive it.
inline StrovaModel *NewModel(StrovaContext &context, const char *name)
{
    StrovaCoordinateSystem *system = new StrovaCoordinateSystem(
        &context, Text("Local"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"), Text("y"), Text("m"),
        Text("z"), Text("m"), 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    return new StrovaModel(Text(name), system);
}

// What the builder made, for the extra step and for the test's expectations.
struct Small
{
    StrovaContext *context = nullptr;
    StrovaModel *model = nullptr;
    StrovaUnit *unit = nullptr;
    StrovaBlock *block = nullptr;
    StrovaBlockUnit *blockUnit = nullptr;
    StrovaGeometry *geometry = nullptr;  // 3 x 3 x 3 nodes, 2 x 2 x 2 cells
    StrovaProperty *cellFloat = nullptr; // property 1: "PORO", 8 cell values
    StrovaProperty *nodeFloat = nullptr; // property 2: "DEPTH", 27 node values
    StrovaWellbore *wellbore = nullptr;  // "W1": a regular sampling with "GR", a listed one with "RES"
};

// The value of cell n of "PORO" and of node n of "DEPTH".
inline float CellValue(int n)
{
    return 0.25f + 1.5f * static_cast<float>(n);
}
inline float NodeValue(int n)
{
    return 100.0f + static_cast<float>(n);
}
// The samples of "GR" (regular sampling of 4 from 1000 by 0.5) and "RES"
// (measured depths 1000, 1010, 1020).
constexpr float kGamma[4] = {10.0f, 20.0f, 30.0f, 40.0f};
constexpr float kResistivity[3] = {1.5f, 2.5f, 3.5f};

// Builds the small model in a context of its own, lets extra add to it, and
// saves it as <dir>/m at version 36 (binary unless text). Gives whether the
// save worked.
inline bool BuildSmallModel(const std::string &dir, const std::function<void(Small &)> &extra = nullptr,
                            bool text = false)
{
    StrovaContext context;
    Small s;
    s.context = &context;
    s.model = NewModel(context, "Small");
    s.unit = new StrovaUnit(Text("U1"), s.model);
    s.block = new StrovaBlock(Text("B1"), s.model);
    s.blockUnit = new StrovaBlockUnit(StrovaCoordinateSystem::LUF, s.block, s.unit, 0.0f, 10.0f, 0, 3, 0.0f, 10.0f, 0,
                                      3, 1000.0f, 5.0f, 0, 3, -999.0f);
    s.geometry = s.blockUnit->GridGeometry(0);
    float *cells = new float[8];
    for (int n = 0; n < 8; n++)
        cells[n] = CellValue(n);
    s.cellFloat = new StrovaProperty(s.geometry, Text("PORO"), Text("porosity"), Text("frac"), -999.0f, cells,
                                     StrovaProperty::CELL_CENTERED);
    float *nodes = new float[27];
    for (int n = 0; n < 27; n++)
        nodes[n] = NodeValue(n);
    s.nodeFloat = new StrovaProperty(s.geometry, Text("DEPTH"), Text("depth"), Text("m"), -999.0f, nodes,
                                     StrovaProperty::NODE_CENTERED);

    float trajectory[12] = {0, 1, 2, 0, 1, 2, 0, 10, 20, 1000, 1010, 1020};
    s.wellbore = new StrovaWellbore(StrovaCoordinateSystem::LUF, s.model, Text("W1"), -999.0f, trajectory, 0, 3);
    StrovaWellboreSampling *regular = new StrovaWellboreSampling(s.wellbore, 4, 1000.0f, 0.5f);
    new StrovaWellboreProperty(regular, Text("GR"), Text("gamma"), Text("API"), -999.0f,
                               new float[4]{kGamma[0], kGamma[1], kGamma[2], kGamma[3]});
    StrovaWellboreSampling *listed = new StrovaWellboreSampling(s.wellbore, 3, new float[3]{1000.0f, 1010.0f, 1020.0f});
    new StrovaWellboreProperty(listed, Text("RES"), Text("resistivity"), Text("ohmm"), -999.0f,
                               new float[3]{kResistivity[0], kResistivity[1], kResistivity[2]});

    if (extra)
        extra(s);

    std::string modelDir = dir + "/m";
    mkdir(modelDir.c_str(), 0755);
    bool saved = s.model->ArchiveModel(Text(modelDir.c_str()), text ? 0 : 1, 36) != 0;
    delete s.model;
    return saved;
}

// The model at <dir>/m (or another path) opened with the library in a fresh
// context that the holder keeps; null when it does not open.
class Reopened
{
public:
    explicit Reopened(const std::string &path)
    {
        context.SetLoadOnDemand(0);
        context.SetLoadOnDemand2(0);
        model = StrovaModel::UnarchiveModel(&context, Text(path.c_str()));
    }
    ~Reopened() { delete model; }
    Reopened(const Reopened &) = delete;
    Reopened &operator=(const Reopened &) = delete;

    StrovaGeometry *Geometry() const
    {
        StrovaUnit *unit = model ? model->NthStrovaUnit(0) : nullptr;
        StrovaBlockUnit *blockUnit = unit ? unit->NthBlockUnit(0) : nullptr;
        return blockUnit ? blockUnit->GridGeometry(0) : nullptr;
    }
    // The float values of property n (from 0) of the geometry; null when absent.
    float *FloatValues(int n) const
    {
        StrovaGeometry *geometry = Geometry();
        StrovaProperty *property = geometry ? geometry->NthStrovaProperty(n) : nullptr;
        if (property == nullptr)
            return nullptr;
        StrovaArrayFloat *array = static_cast<StrovaArrayFloat *>(property->Data());
        if (!array->IsLoaded())
            array->Load();
        return array->Value();
    }

    StrovaContext context;
    StrovaModel *model = nullptr;
};

} // namespace tavish_models

#endif
