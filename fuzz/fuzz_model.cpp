// Feeds arbitrary bytes to the model file reader: as they are (the first byte
// decides the form and version), after a binary header and after a text
// header; a model that opens is saved again and asked for its counters and
// its truncation test. The same bytes also serve as the model wireframe file
// of a good model with a surface outline in a wireframe, which then loads its
// wireframe data and resolves the outline. Every model that opens is also
// classified against the standard flavours, which walk and load all of it.

#include "SKVString.h"
#include "StrovaClassificationContext.h"
#include "StrovaClassifier.h"
#include "StrovaReporter.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaLogicalOrder.h"
#include "StrovaEdgeSet.h"
#include "StrovaModel.h"
#include "StrovaPolyLine.h"
#include "StrovaReferenceSurface.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "cSetString.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "fuzz_files.hpp"

namespace {

const std::string &Directory()
{
    return ScratchDirectory("fuzz_model");
}

// Takes the report and drops it.
class NullReporter : public StrovaReporter
{
protected:
    void print(const SKVString &) override {}
    void print(const char *) override {}
};

void Classify(StrovaModel *model, std::string &path)
{
    NullReporter reporter;
    StrovaClassificationContext context(model, path.c_str(), &reporter);
    StrovaClassifier classifier(nullptr, 0);
    (void)classifier.apply(&context, 1);
    cSetString failed;
    for (int i = 0; i < classifier.Flavours()->Count(); i++)
        (void)classifier.IsFlavour(&context, classifier.Flavours()->NthObject(i)->getName(), &failed);
}

void Open(const std::string &bytes, bool saveAgain)
{
    std::string path = Directory() + "/input.bin";
    WriteFile(path, bytes);
    StrovaContext context;
    context.SetFileNameManipulation(0);
    context.SetAutoBackup(0);
    StrovaModel *model = StrovaModel::UnarchiveModel(&context, &path[0]);
    if (model == nullptr)
        return;
    (void)model->Version(1);
    (void)model->WireframeVersion(1);
    (void)model->AnyFileTruncated();
    (void)model->LogicalOrder()->Count();
    Classify(model, path);
    if (saveAgain) {
        std::string copy = Directory() + "/copy.bin";
        (void)model->ArchiveModel(&copy[0], context.BinaryFlag(), 36);
    }
    delete model;
}

// A good model whose wireframe file the input replaces.
void LoadAsWireframeFile(const std::string &bytes)
{
    static std::string path;
    if (path.empty()) {
        path = Directory() + "/good.bin";
        StrovaContext context;
        context.SetFileNameManipulation(0);
        StrovaCoordinateSystem *system = new StrovaCoordinateSystem(
            &context, const_cast<char *>("Local"), StrovaCoordinateSystem::LUF, nullptr, const_cast<char *>("x"),
            const_cast<char *>("m"), const_cast<char *>("y"), const_cast<char *>("m"), const_cast<char *>("z"),
            const_cast<char *>("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        StrovaModel model(const_cast<char *>("Good"), system);
        StrovaReferenceSurface *surface =
            new StrovaReferenceSurface(&model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, StrovaSurface::FAULT);
        StrovaTrimVertex *a = new StrovaTrimVertex(surface, 0.0, 0.0, 0.0);
        StrovaTrimVertex *b = new StrovaTrimVertex(surface, 1.0, 0.0, 0.0);
        StrovaTrimLoop *outline = new StrovaTrimLoop(surface, const_cast<char *>("outline"));
        outline->AddLoopEdge(new StrovaTrimEdge(new StrovaPolyLine(surface, a, b), S_LEFT_TO_RIGHT));
        outline->AddLoopEdge(new StrovaTrimEdge(new StrovaPolyLine(surface, b, a), S_LEFT_TO_RIGHT));
        surface->Edges()->AddBoundaryLoop(outline);
        if (!model.ArchiveModel(&path[0], 1, 36))
            abort();
    }
    WriteFile(path + ".wireframe", bytes);
    StrovaContext context;
    context.SetFileNameManipulation(0);
    StrovaModel *model = StrovaModel::UnarchiveModel(&context, &path[0]);
    if (model == nullptr)
        abort();
    (void)model->WireframeVersion(1);
    (void)model->LoadWireframe();
    (void)model->IsWireframeLoaded();
    StrovaReferenceSurface *surface = model->NthStrovaReferenceSurface(0);
    StrovaEdgeSet *outline = surface != nullptr ? surface->Edges() : nullptr;
    if (outline != nullptr && outline->NthBoundaryLoop(0) != nullptr)
        (void)outline->NthBoundaryLoop(0)->IsLoop(model);
    Classify(model, path);
    delete model;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string bytes(reinterpret_cast<const char *>(data), size);
    // Saving costs a disk write: only for inputs that ask for it.
    bool saveAgain = size > 0 && (data[size - 1] & 1) != 0;
    Open(bytes, saveAgain);
    Open(std::string("\x24Strova Model File", 18) + bytes, false);
    Open("Strova Model File Version 36\n" + bytes, false);
    LoadAsWireframeFile(bytes);
    return 0;
}
