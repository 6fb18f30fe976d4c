// The wireframe data of a model opened from an older file. Unloading them:
// what the layout of that version cannot hold (wireframes kept in the model
// file up to 13, a fault intersection's own edge set below 30) stays in
// memory, and the next save writes it. Saving them: an old intersection's
// loop rebuilt while the save reads them comes from the files it lies in.

#include "test_files.hpp"
#include "model_files.hpp"
#include "old_files.hpp"

#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaEdgeSet.h"
#include "StrovaFaultIntersection.h"
#include "StrovaTrimLoop.h"
#include "StrovaWireframe.h"

#include <memory>
#include <string>

namespace {

using oldfiles::North;

class OldWireframeUnloadTest : public ModelFileTest
{
protected:
    // Every file of the hand-made model of that version; the model file's path.
    std::string WriteNorth(bool binary, int v, const std::string &name = "north.mdl")
    {
        std::string path = Path(name);
        for (const auto &file : oldfiles::NorthFiles(binary, v))
            WriteFileBytes(path + file.first, file.second);
        return path;
    }

    std::unique_ptr<StrovaModel> Open(const std::string &path, bool delayed = true)
    {
        StrovaContext *context = contexts.emplace_back(std::make_unique<StrovaContext>()).get();
        context->SetAutoBackup(0);
        context->SetLoadOnDemand(delayed ? 1 : 0);
        context->SetLoadOnDemand2(delayed ? 1 : 0);
        std::string name = path;
        std::unique_ptr<StrovaModel> model(StrovaModel::UnarchiveModel(context, Text(name)));
        if (model != nullptr && !model->IsWireframeLoaded()) {
            EXPECT_EQ(model->LoadWireframe(), 1);
        }
        return model;
    }

    // The wireframes of the model at path, with their edge sets and polylines.
    void ExpectWireframes(const std::string &path, int count, int edgeSets, int polyLines)
    {
        std::unique_ptr<StrovaModel> model = Open(path);
        ASSERT_NE(model, nullptr);
        ASSERT_EQ(model->IsWireframeLoaded(), 1);
        ASSERT_EQ(model->WireframeCount(), count);
        int edgeSetsFound = 0, polyLinesFound = 0;
        for (int i = 0; i < model->WireframeCount(); i++) {
            StrovaWireframe *wireframe = model->NthStrovaWireframe(i);
            if (!wireframe->IsWireframeLoaded()) {
                EXPECT_EQ(wireframe->LoadWireframe(), 1);
            }
            edgeSetsFound += wireframe->EdgeSetCount();
            polyLinesFound += wireframe->PolyLineCount();
        }
        EXPECT_EQ(edgeSetsFound, edgeSets);
        EXPECT_EQ(polyLinesFound, polyLines);
    }

    // The intersection traces the section's loop in an edge set of its own.
    static void ExpectTracedLoop(StrovaModel *model)
    {
        StrovaFaultIntersection *intersection = model->FaultIntersectionIdentifiedBy(North::kFaultIntersection);
        ASSERT_NE(intersection, nullptr);
        StrovaEdgeSet *traced = intersection->Edges();
        ASSERT_NE(traced, nullptr);
        ASSERT_EQ(traced->CountOfBoundaryLoop(), 1);
        SKVString *loopClass = traced->NthBoundaryLoop(0)->LoopClass();
        ASSERT_NE(loopClass, nullptr);
        EXPECT_EQ(std::string(loopClass->NonNullString()), "fault");
    }

    std::vector<std::unique_ptr<StrovaContext>> contexts;
};

// Up to 13 the model file itself holds the wireframe data: an unload would
// write a wireframe file nothing reads and drop the only copy. It is
// refused, and the save in place writes them all.
TEST_F(OldWireframeUnloadTest, WireframesOfTheModelFileAreKeptByAnUnload)
{
    for (bool binary : {true, false}) {
        // Hand-made files of 10 and 12, and a file of 9 the library wrote.
        for (int v : {10, 12, 9}) {
            SCOPED_TRACE(FormName(binary) + " " + std::to_string(v));
            std::string stem = FormName(binary) + std::to_string(v);
            std::string path;
            if (IsOldestWritten(v)) {
                std::unique_ptr<StrovaModel> source = Open(WriteNorth(binary, 10, stem + "_source.mdl"));
                ASSERT_NE(source, nullptr);
                path = Path(stem + ".mdl");
                ASSERT_EQ(source->ArchiveModel(Text(path), binary, 9), 1);
            } else {
                path = WriteNorth(binary, v, stem + ".mdl");
            }
            std::unique_ptr<StrovaModel> model = Open(path);
            ASSERT_NE(model, nullptr);
            ASSERT_EQ(model->IsWireframeLoaded(), 1);
            int count = model->WireframeCount();
            ASSERT_EQ(count, 3);
            int edgeSets = 0, polyLines = 0;
            for (int i = 0; i < count; i++) {
                edgeSets += model->NthStrovaWireframe(i)->EdgeSetCount();
                polyLines += model->NthStrovaWireframe(i)->PolyLineCount();
            }
            EXPECT_GT(polyLines, 0);

            EXPECT_EQ(model->UnloadWireframe(), 0);
            EXPECT_EQ(model->IsWireframeLoaded(), 1);
            EXPECT_EQ(model->WireframeCount(), count);
            EXPECT_FALSE(FileExists(path + ".wireframe"));
            ASSERT_EQ(model->ArchiveModel(), 1);
            model.reset();
            ASSERT_NO_FATAL_FAILURE(ExpectWireframes(path, count, edgeSets, polyLines));
        }
    }
}

// Below 30 a fault intersection's entry in the wireframe file has no room
// for its edge set: unloading a model of 24 to 29 whose intersection traces
// a loop is refused, and the loop survives the save in place.
TEST_F(OldWireframeUnloadTest, AnIntersectionsLoopIsKeptByAnUnloadBelowVersion30)
{
    for (bool binary : {true, false}) {
        for (int v : {24, 27, 28, 29}) {
            SCOPED_TRACE(FormName(binary) + " " + std::to_string(v));
            std::string path = WriteNorth(binary, v, FormName(binary) + std::to_string(v) + ".mdl");
            std::unique_ptr<StrovaModel> model = Open(path);
            ASSERT_NE(model, nullptr);
            ASSERT_NO_FATAL_FAILURE(ExpectTracedLoop(model.get()));
            std::string before = ReadFileBytes(path + ".wireframe");

            EXPECT_EQ(model->UnloadWireframe(), 0);
            EXPECT_EQ(model->IsWireframeLoaded(), 1);
            EXPECT_EQ(ReadFileBytes(path + ".wireframe"), before);
            ASSERT_NO_FATAL_FAILURE(ExpectTracedLoop(model.get()));
            ASSERT_EQ(model->ArchiveModel(), 1);
            model.reset();

            std::unique_ptr<StrovaModel> reopened = Open(path);
            ASSERT_NE(reopened, nullptr);
            ASSERT_NO_FATAL_FAILURE(ExpectTracedLoop(reopened.get()));
            // Saved at 36 the unload writes what it holds and drops it.
            EXPECT_EQ(reopened->UnloadWireframe(), 1);
            EXPECT_EQ(reopened->IsWireframeLoaded(), 0);
        }
    }
}

// The wireframe data of 28 and 29 name a loop of the section's edge set for
// the intersection; reading them rebuilds it as the intersection's own edge
// set, loading the section's wireframe on demand. Opened with delayed
// loading, a save to a new path reads them, and that wireframe with them,
// from the files the model was opened from.
TEST_F(OldWireframeUnloadTest, AnIntersectionsLoopIsRebuiltWhateverTheLoadingAndThePath)
{
    for (bool binary : {true, false}) {
        for (int v : {28, 29}) {
            for (bool delayed : {true, false}) {
                for (bool inPlace : {false, true}) {
                    SCOPED_TRACE(FormName(binary) + " " + std::to_string(v) + (delayed ? " delayed" : " at once") +
                                 (inPlace ? " in place" : " to a new path"));
                    // Each case in files of its own: none finds another's data files.
                    std::string stem = "n" + std::to_string(contexts.size());
                    std::string path = WriteNorth(binary, v, stem + ".mdl");
                    StrovaContext *context = contexts.emplace_back(std::make_unique<StrovaContext>()).get();
                    context->SetAutoBackup(0);
                    context->SetLoadOnDemand(delayed ? 1 : 0);
                    context->SetLoadOnDemand2(delayed ? 1 : 0);
                    std::unique_ptr<StrovaModel> model(StrovaModel::UnarchiveModel(context, Text(path)));
                    ASSERT_NE(model, nullptr);
                    EXPECT_EQ(model->IsWireframeLoaded(), delayed ? 0 : 1);
                    std::string saved = inPlace ? path : Path(stem + "_saved.mdl");
                    if (inPlace) {
                        ASSERT_EQ(model->ArchiveModel(), 1);
                    } else {
                        ASSERT_EQ(model->ArchiveModel(Text(saved), binary, 36), 1);
                    }
                    model.reset();
                    std::unique_ptr<StrovaModel> reopened = Open(saved);
                    ASSERT_NE(reopened, nullptr);
                    EXPECT_EQ(reopened->AnyFileTruncated(), 0);
                    EXPECT_NO_FATAL_FAILURE(ExpectTracedLoop(reopened.get()));
                }
            }
        }
    }
}

} // namespace
