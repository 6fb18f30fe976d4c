#ifndef STRUCTURE_FIXTURE_HPP
#define STRUCTURE_FIXTURE_HPP

// A model "North" in a scratch directory with one unit "U1", one block "B1"
// and one horizon "H1"; its wireframe data are in memory (a new model starts
// so). Reopen reads a saved model back in a context of its own.

#include "model_files.hpp"
#include "record_io.hpp"
#include "test_access.h"
#include "test_files.hpp"

#include "StrovaBlock.h"
#include "StrovaContext.h"
#include "StrovaHorizon.h"
#include "StrovaModel.h"
#include "StrovaUnit.h"

#include <memory>
#include <string>

class StructureTest : public ModelFileTest
{
protected:
    void SetUp() override
    {
        ModelFileTest::SetUp();
        context.SetAutoBackup(0);
        reading.SetAutoBackup(0);
        model = NewNorth();
        unit = new StrovaUnit(Text("U1"), model);
        block = new StrovaBlock(Text("B1"), model);
        horizon = new StrovaHorizon(Text("H1"), model);
    }

    void TearDown() override
    {
        delete model;
        model = nullptr;
        ModelFileTest::TearDown();
    }

    // Saves the model at path name (in the scratch directory) at that version
    // and form. Call it within ASSERT_NO_FATAL_FAILURE.
    void Save(const std::string &name, short binary, int version = 36)
    {
        std::string path = Path(name);
        ASSERT_EQ(model->ArchiveModel(Text(path), binary, version), 1);
    }

    // The model saved under name, opened in the reading context with delayed
    // loading of property and geometry data as given; its wireframe data
    // loaded when asked.
    std::unique_ptr<StrovaModel> Reopen(const std::string &name, bool delayed = true, bool wireframe = true)
    {
        reading.SetLoadOnDemand(delayed ? 1 : 0);
        reading.SetLoadOnDemand2(delayed ? 1 : 0);
        std::string path = Path(name);
        std::unique_ptr<StrovaModel> opened(StrovaModel::UnarchiveModel(&reading, Text(path)));
        if (opened != nullptr && wireframe && !opened->IsWireframeLoaded()) {
            EXPECT_EQ(opened->LoadWireframe(), 1);
        }
        return opened;
    }

    StrovaContext reading;
    StrovaModel *model = nullptr;
    StrovaUnit *unit = nullptr;
    StrovaBlock *block = nullptr;
    StrovaHorizon *horizon = nullptr;
};

#endif
