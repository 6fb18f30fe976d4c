// The main road: a model-level geometry carrying a float, an int, a coded byte
// property with its lookup and a 3-D vector property, saved in both forms,
// reopened with delayed loading on and off, found by identifier, loaded and
// read; then saved while unloaded to a new path at the current and at older
// versions, and reopened from the new path alone.

#include "SKVString.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayInt.h"
#include "StrovaArray3dVector.h"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaLookup.h"
#include "StrovaLookupString.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "model_files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// 4 x 3 x 3 nodes: 3 x 2 x 2 = 12 cells.
const int kCells = 12;

// Fixture for both tests. SetUp builds the model in memory, keeps plain copies of the four value
// arrays and records identifiers; each test then saves the model, gets a second one through Reopen
// and passes that to ExpectModelValues. Identifiers, not pointers, tie the two models together,
// because the reopened one consists of other objects.
class MainRoadTest : public ModelFileTest
{
protected:
    void SetUp() override
    {
        ModelFileTest::SetUp();
        model = NewNorth();
        geometry = AddSmallGeometry(&context, model);
        // Gives node column (2, 1) depths of its own, one for each of the 3 layers, so that
        // ExpectModelValues can look for 1006.5 at layer 1.
        geometry->SetZValue(2, 1, new float[3]{1001.0f, 1006.5f, 1012.25f});

        // Three slots, of which slot 1 is left unset on purpose: the gap must still be there after
        // reading, with "lower" at index 2 and not moved down to 1.
        zones = new StrovaLookup(Text("zones"), 3, model);
        zones->SetNthItem(0, new StrovaLookupString(&context, Text("upper")));
        zones->SetNthItem(2, new StrovaLookupString(&context, Text("lower")));

        float *poro = new float[kCells];
        int *facies = new int[kCells];
        unsigned char *zone = new unsigned char[kCells];
        Strova3dVector *dip = new Strova3dVector[kCells];
        for (int n = 0; n < kCells; n++) {
            // Cell 5 holds the property's null value, -1; the others follow the formula, so cell 2
            // gives 0.05 * 2 + 0.125 = 0.225.
            poro[n] = n == 5 ? -1.0f : 0.05f * static_cast<float>(n) + 0.125f;
            // Cells 0 to 6 hold 3; cells 7 to 11 hold -2, which is also this property's null
            // value.
            facies[n] = n < 7 ? 3 : -2;
            // Only codes 0 and 2 are used, the two slots of the lookup that have an entry.
            zone[n] = static_cast<unsigned char>(n < 6 ? 0 : 2);
            // One third has no exact float value, so the text form must write enough digits for
            // the exact comparison to hold. Cell 3 gives (3, -1.5, 0.333...).
            dip[n] = Strova3dVector{static_cast<float>(n), -0.5f * static_cast<float>(n), 1.0f / 3.0f};
        }
        // The copies are made before the arrays go to the property constructors. From then on the
        // tests compare with the copies alone, and the fixture does not delete the arrays.
        expectedPoro.assign(poro, poro + kCells);
        expectedFacies.assign(facies, facies + kCells);
        expectedZone.assign(zone, zone + kCells);
        expectedDip.assign(dip, dip + kCells);
        // Cell-centred, to match the 12 values in each array; values on the nodes would need 4 x 3
        // x 3 = 36.
        StrovaProperty::AttachmentPoint cell = StrovaProperty::CELL_CENTERED;
        // The order of propertyIds is relied on later: 0 float, 1 int, 2 byte, 3 vector.
        // ExpectModelValues casts each array by its index.
        propertyIds[0] = (new StrovaProperty(geometry, Text("poro"), Text("porosity"), Text("frac"), -1.0f, poro, cell))
                             ->Identifier();
        propertyIds[1] =
            (new StrovaProperty(geometry, Text("facies"), Text("code"), Text(""), -2, facies, cell))->Identifier();
        // The lookup is passed as well as a null value; 255 lies apart from the codes in use, 0
        // and 2.
        propertyIds[2] = (new StrovaProperty(geometry, Text("zone"), Text("code"), Text(""), zones,
                                             static_cast<unsigned char>(255), zone, cell))
                             ->Identifier();
        propertyIds[3] = (new StrovaProperty(geometry, Text("dip"), Text("direction"), Text("deg"),
                                             Strova3dVector{0, 0, 0}, dip, cell))
                             ->Identifier();
        geometryId = geometry->Identifier();
        lookupId = zones->Identifier();
        modelPath = Path("field.mdl");
    }
    void TearDown() override
    {
        delete model;
        // Reopen leaves both flags as last asked for, which is 0 after a full run of either test,
        // so they are set back to 1 here.
        context.SetLoadOnDemand(1);
        context.SetLoadOnDemand2(1);
        ModelFileTest::TearDown();
    }

    std::unique_ptr<StrovaModel> Reopen(short delayed, const std::string &path)
    {
        // Both flags have to be set before the model is read, since they decide whether its arrays
        // come back loaded. They stay set on the shared context afterwards.
        context.SetLoadOnDemand(delayed);
        context.SetLoadOnDemand2(delayed);
        std::string source = path;
        return std::unique_ptr<StrovaModel>(StrovaModel::UnarchiveModel(&context, Text(source)));
    }

    // Finds everything by identifier, loads what is not loaded and compares.
    void ExpectModelValues(StrovaModel *read, short expectLoaded)
    {
        // A failed ASSERT leaves only this function; the calling test goes on with its next case.
        ASSERT_NE(read, nullptr);
        StrovaGeometry *g = read->GridGeometryIdentifiedBy(geometryId);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->IsLoaded(), expectLoaded);
        // With delayed loading the depths are not in memory yet, so the geometry is loaded before
        // ZValue is asked for any.
        if (!g->IsLoaded()) {
            ASSERT_EQ(g->Load(), 1);
        }
        EXPECT_EQ(g->ZValue(2, 1, 1), 1006.5f);
        EXPECT_EQ(g->ZValue(1, 1, 2), 1010.0f);
        ASSERT_EQ(g->PropertyCount(), 4);

        StrovaArray *arrays[4] = {};
        for (int n = 0; n < 4; n++) {
            SCOPED_TRACE(n);
            StrovaProperty *p = g->PropertyIdentifiedBy(propertyIds[n]);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->Geometry(), g);
            arrays[n] = p->Data();
            ASSERT_NE(arrays[n], nullptr);
            EXPECT_EQ(arrays[n]->Grid(), g->Grid());
            EXPECT_EQ(arrays[n]->IsLoaded(), expectLoaded);
            if (!arrays[n]->IsLoaded()) {
                ASSERT_EQ(arrays[n]->Load(), 1);
            }
            // Holds on both routes: reading values from file, at once or through Load, must not
            // mark the array as changed.
            EXPECT_EQ(arrays[n]->HasChanged(), 0);
        }
        // The casts are unchecked and rest on the order in which SetUp filled propertyIds;
        // reordering the properties there means reordering these blocks.
        StrovaArrayFloat *poro = static_cast<StrovaArrayFloat *>(arrays[0]);
        // Must stop here on a wrong length, because the comparison below reads kCells values from
        // a bare pointer.
        ASSERT_EQ(poro->ValueLength(), kCells);
        EXPECT_EQ(poro->NullValue(), -1.0f);
        EXPECT_EQ(std::vector<float>(poro->Value(), poro->Value() + kCells), expectedPoro);
        EXPECT_STREQ(poro->PropertyName()->String(), "poro");
        EXPECT_STREQ(poro->UnitOfMeasure()->String(), "frac");

        StrovaArrayInt *facies = static_cast<StrovaArrayInt *>(arrays[1]);
        ASSERT_EQ(facies->ValueLength(), kCells);
        EXPECT_EQ(facies->NullValue(), -2);
        EXPECT_EQ(std::vector<int>(facies->Value(), facies->Value() + kCells), expectedFacies);

        StrovaArrayByte *zone = static_cast<StrovaArrayByte *>(arrays[2]);
        ASSERT_EQ(zone->ValueLength(), kCells);
        EXPECT_EQ(zone->NullValue(), 255);
        EXPECT_EQ(std::vector<unsigned char>(zone->Value(), zone->Value() + kCells), expectedZone);
        StrovaLookup *lookup = zone->LookupTable();
        ASSERT_NE(lookup, nullptr);
        // Compares pointers: the array must refer to the model's own lookup, not to an equal copy.
        EXPECT_EQ(lookup, read->LookupIdentifiedBy(lookupId));
        EXPECT_EQ(lookup->IsNamed(Text("zones")), 1);
        ASSERT_EQ(lookup->Count(), 3);
        ASSERT_NE(lookup->NthItem(2), nullptr);
        EXPECT_STREQ(static_cast<StrovaLookupString *>(lookup->NthItem(2))->Translation()->String(), "lower");
        EXPECT_EQ(lookup->NthItem(1), nullptr);

        StrovaArray3dVector *dip = static_cast<StrovaArray3dVector *>(arrays[3]);
        ASSERT_EQ(dip->ValueLength(), kCells);
        for (int n = 0; n < kCells; n++) {
            SCOPED_TRACE(n);
            EXPECT_EQ(dip->Value()[n].coord1, expectedDip[n].coord1);
            EXPECT_EQ(dip->Value()[n].coord2, expectedDip[n].coord2);
            EXPECT_EQ(dip->Value()[n].coord3, expectedDip[n].coord3);
        }
    }

    // Only the model is deleted by the fixture, in TearDown; geometry and zones are plain pointers
    // to objects made on it.
    StrovaModel *model = nullptr;
    StrovaGeometry *geometry = nullptr;
    StrovaLookup *zones = nullptr;
    int propertyIds[4] = {};
    int geometryId = 0;
    int lookupId = 0;
    std::string modelPath;
    std::vector<float> expectedPoro;
    std::vector<int> expectedFacies;
    std::vector<unsigned char> expectedZone;
    std::vector<Strova3dVector> expectedDip;
};

TEST_F(MainRoadTest, SavedValuesComeBackInBothFormsWithDelayedLoadingOnAndOff)
{
    for (short binary : {1, 0}) {
        // Both forms go to the same path, so the text save replaces the binary one. Each reopened
        // model is gone by then, as it lives for one pass of the inner loop.
        ASSERT_EQ(model->ArchiveModel(Text(modelPath), binary, 36), 1);
        for (short delayed : {1, 0}) {
            SCOPED_TRACE(std::string(binary ? "binary" : "text") + (delayed ? ", delayed" : ", at once"));
            std::unique_ptr<StrovaModel> read = Reopen(delayed, modelPath);
            ExpectModelValues(read.get(), delayed ? 0 : 1);
        }
    }
}

// Saved again while nothing is loaded, every side file of the new path is
// made from the old files; the old directory can then go.
TEST_F(MainRoadTest, UnloadedModelSavedElsewhereReopensFromTheNewPathAlone)
{
    struct Case
    {
        // Form of the first save, which is made at version 36 in every case; copyForm and version
        // apply to the second save only.
        short firstForm;
        short copyForm;
        int version;
    };
    // Model-level geometries are stored from version 28 on.
    const Case cases[] = {
        {1, 1, 36}, {1, 0, 36}, {0, 1, 28}, {0, 0, 28}, {1, 1, 28},
    };
    int copyNumber = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) + (c.firstForm ? " from binary" : " from text") +
                     (c.copyForm ? " to binary" : " to text"));
        // Each case gets a numbered pair of directories, so no file from an earlier case can stand
        // in for one that was not written.
        std::string first = Path("first" + std::to_string(copyNumber) + "/field.mdl");
        std::string copy = Path("copy" + std::to_string(copyNumber) + "/field.mdl");
        copyNumber++;
        std::filesystem::create_directory(std::filesystem::path(first).parent_path());
        std::filesystem::create_directory(std::filesystem::path(copy).parent_path());
        ASSERT_EQ(model->ArchiveModel(Text(first), c.firstForm, 36), 1);
        {
            // The inner block ends this model's life before the directory it was read from is
            // removed.
            std::unique_ptr<StrovaModel> read = Reopen(1, first);
            ASSERT_NE(read, nullptr);
            StrovaGeometry *g = read->GridGeometryIdentifiedBy(geometryId);
            ASSERT_NE(g, nullptr);
            // The premise of the test: if the geometry were already loaded, the second save could
            // take its values from memory and would prove nothing about copying from files.
            ASSERT_EQ(g->IsLoaded(), 0);
            ASSERT_EQ(read->ArchiveModel(Text(copy), c.copyForm, c.version), 1);
            // Saving may read the old files but must leave the geometry and its arrays unloaded.
            EXPECT_EQ(g->IsLoaded(), 0);
            for (int n = 0; n < g->PropertyCount(); n++)
                EXPECT_EQ(g->NthStrovaProperty(n)->Data()->IsLoaded(), 0) << n;
        }
        // With the first directory gone, a copy that still pointed to the old side files would
        // fail to load below.
        std::filesystem::remove_all(std::filesystem::path(first).parent_path());
        for (short delayed : {1, 0}) {
            SCOPED_TRACE(delayed ? "delayed" : "at once");
            std::unique_ptr<StrovaModel> read = Reopen(delayed, copy);
            ExpectModelValues(read.get(), delayed ? 0 : 1);
        }
    }
}

} // namespace
