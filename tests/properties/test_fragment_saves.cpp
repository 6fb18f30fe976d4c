// Boxes of a property array through a model's life: edited after the array
// was unloaded, then unloaded and loaded again; made on a reopened model and
// carried by a save to another path or version, in place or elsewhere; the
// saved model reopened and its values compared, in both forms.

#include "StrovaArrayFloat.h"
#include "StrovaArrayFragmentFloat.h"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "model_files.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// 4 x 3 x 3 nodes: 3 x 2 x 2 cells, I fastest.
const int kCells = 12;
const float kNull = -1.0f;

int Cell(int i, int j, int k)
{
    return i + 3 * (j + 2 * k);
}

// A model "North" with one model-level geometry carrying the cell-centred
// float property "poro" of values 1 to 12.
class FragmentSaveTest : public ModelFileTest
{
protected:
    void SetUp() override
    {
        ModelFileTest::SetUp();
        model = NewNorth();
        StrovaGeometry *geometry = AddSmallGeometry(&context, model);
        float *values = new float[kCells];
        for (int n = 0; n < kCells; n++) {
            values[n] = static_cast<float>(n + 1);
            expected.push_back(values[n]);
        }
        StrovaProperty *poro = new StrovaProperty(geometry, Text("poro"), Text("porosity"), Text("frac"), kNull, values,
                                                  StrovaProperty::CELL_CENTERED);
        geometryId = geometry->Identifier();
        propertyId = poro->Identifier();
        modelPath = Path("field.mdl");
    }
    void TearDown() override
    {
        delete model;
        ModelFileTest::TearDown();
    }

    static StrovaArrayFloat *Poro(StrovaModel *from, int geometryId, int propertyId)
    {
        StrovaGeometry *g = from != nullptr ? from->GridGeometryIdentifiedBy(geometryId) : nullptr;
        StrovaProperty *p = g != nullptr ? g->PropertyIdentifiedBy(propertyId) : nullptr;
        return p != nullptr ? static_cast<StrovaArrayFloat *>(p->Data()) : nullptr;
    }
    StrovaArrayFloat *Poro(StrovaModel *from) { return Poro(from, geometryId, propertyId); }
    std::unique_ptr<StrovaModel> Reopen(const std::string &path)
    {
        std::string source = path;
        return std::unique_ptr<StrovaModel>(StrovaModel::UnarchiveModel(&context, Text(source)));
    }
    // The values of the model file at path, read back by a fresh open.
    std::vector<float> SavedValues(const std::string &path)
    {
        std::unique_ptr<StrovaModel> read = Reopen(path);
        StrovaArrayFloat *poro = Poro(read.get());
        if (poro == nullptr || poro->Load() != 1 || poro->Value() == nullptr)
            return {};
        return std::vector<float>(poro->Value(), poro->Value() + poro->ValueLength());
    }

    StrovaModel *model = nullptr;
    int geometryId = 0;
    int propertyId = 0;
    std::string modelPath;
    std::vector<float> expected;
};

// A new array stays changed after its data file is written: a box edited
// once the values were unloaded merges on the next Unload, and only a Load
// clears the flag.
TEST_F(FragmentSaveTest, ABoxEditedAfterANewArrayWasUnloadedIsWritten)
{
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        ASSERT_EQ(model->ArchiveModel(Text(modelPath), binary, 36), 1);
        StrovaArrayFloat *poro = Poro(model);
        ASSERT_NE(poro, nullptr);
        ASSERT_EQ(poro->HasChanged(), 1);
        ASSERT_EQ(poro->Unload(), 1);
        EXPECT_EQ(poro->HasChanged(), 1);
        EXPECT_EQ(poro->IsLoaded(), 0);

        auto *box = static_cast<StrovaArrayFragmentFloat *>(poro->Load(1, 1, 1, 1, 1, 1));
        ASSERT_EQ(box->ValueLength(), 1);
        EXPECT_EQ(box->Value()[0], expected[Cell(1, 1, 1)]);
        float edit[1] = {42.0f};
        box->SetValue(edit);
        ASSERT_EQ(poro->Unload(), 1);
        EXPECT_EQ(poro->HasFragments(), 0);

        ASSERT_EQ(poro->Load(), 1);
        EXPECT_EQ(poro->HasChanged(), 0);
        std::vector<float> merged = expected;
        merged[Cell(1, 1, 1)] = 42.0f;
        ASSERT_EQ(poro->ValueLength(), kCells);
        EXPECT_EQ(std::vector<float>(poro->Value(), poro->Value() + kCells), merged);
        // Loaded and unchanged: nothing is written and the data file keeps the edit.
        ASSERT_EQ(poro->Unload(), 1);
        EXPECT_EQ(SavedValues(modelPath), merged);

        // Back to the fixture's values for the other form.
        ASSERT_EQ(poro->Load(), 1);
        std::copy(expected.begin(), expected.end(), poro->Value());
        poro->MarkChanged();
    }
}

// A box made on a reopened model is written by a save that carries the
// array to another path or version only when the array was marked changed;
// otherwise the values saved are those of the old data file, also when the
// save upgrades the model in place.
TEST_F(FragmentSaveTest, ASaveElsewhereWritesBoxesOnlyOfChangedArrays)
{
    struct Case
    {
        const char *name;
        int firstVersion;
        bool inPlace;
        bool marked;
    };
    const Case cases[] = {
        {"save as at 36", 36, false, false},
        {"save as at 36, marked", 36, false, true},
        {"upgrade in place from 35", 35, true, false},
        {"upgrade in place from 35, marked", 35, true, true},
    };
    int number = 0;
    for (short binary : {short(1), short(0)}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (binary ? ", binary" : ", text"));
            std::string first = Path("field" + std::to_string(number) + ".mdl");
            std::string other = Path("other" + std::to_string(number) + ".mdl");
            number++;
            ASSERT_EQ(model->ArchiveModel(Text(first), binary, c.firstVersion), 1);
            {
                std::unique_ptr<StrovaModel> read = Reopen(first);
                StrovaArrayFloat *poro = Poro(read.get());
                ASSERT_NE(poro, nullptr);
                ASSERT_EQ(poro->IsLoaded(), 0);
                ASSERT_EQ(poro->HasChanged(), 0);
                // Filled with the null value; the box covers the whole K axis.
                auto *box = static_cast<StrovaArrayFragmentFloat *>(poro->Create(1, 2, 1, 1));
                ASSERT_EQ(box->ValueLength(), 2 * 1 * 3);
                if (c.marked)
                    poro->MarkChanged();
                if (c.inPlace)
                    ASSERT_EQ(read->ArchiveModel(), 1);
                else
                    ASSERT_EQ(read->ArchiveModel(Text(other), binary, 36), 1);
                EXPECT_EQ(poro->HasFragments(), 0);
                EXPECT_EQ(poro->IsLoaded(), 0);
            }
            std::vector<float> saved = expected;
            if (c.marked) {
                for (int k = 0; k < 2; k++)
                    for (int i = 1; i < 3; i++)
                        saved[Cell(i, 1, k)] = kNull;
            }
            EXPECT_EQ(SavedValues(c.inPlace ? first : other), saved);
            if (!c.inPlace) {
                EXPECT_EQ(SavedValues(first), expected);
            }
        }
    }
}

} // namespace
