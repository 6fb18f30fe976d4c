// Properties on grid geometries: the record in the model file at each file
// version, byte for byte in both forms, what older versions leave out, the
// reading constructor with its defaults, relinking onto a geometry and the
// colour table a property owns.

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaArray.h"
#include "StrovaArrayFloat.h"
#include "StrovaArray3dVector.h"
#include "StrovaColorTable.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "cSetStrovaProperty.h"
#include "big_endian.hpp"
#include "model_files.hpp"
#include "test_access.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {
// The identifiers the tests fix: property 7, its array 8.
const int kPropertyId = 7;
const int kArrayId = 8;

// A model saved as field.bin with a model-level geometry on a 3 x 2 x 2 grid.
class PropertyTest : public ModelFileTest
{
protected:
    void SetUp() override
    {
        ModelFileTest::SetUp();
        model = NewNorth();
        geometry.reset(new StrovaGeometry(
            model, new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 3, 0, 2, 0, 2), -999.0f));
    }
    void TearDown() override
    {
        geometry.reset();
        delete model;
        ModelFileTest::TearDown();
    }

    void Save(short binary, int version)
    {
        modelPath = Path("field.bin");
        ASSERT_EQ(model->ArchiveModel(Text(modelPath), binary, version), 1);
    }
    StrovaProperty *Floats(StrovaProperty::AttachmentPoint attached = StrovaProperty::K1_FACE)
    {
        StrovaTestAccess::IdCounter(context) = kPropertyId;
        float *values = new float[2]{0.25f, 0.5f};
        return new StrovaProperty(geometry.get(), Text("poro"), Text("porosity"), Text("frac"), -999.0f, values,
                                  attached);
    }
    // The property list's record: the count and what each property writes.
    std::string ListRecord(short binary, StrovaProperty *property)
    {
        cSetStrovaProperty list;
        list += property;
        std::string path = Path("record");
        FILE *file = fopen(path.c_str(), binary ? "wb" : "w");
        list.Archive(&context, file);
        fclose(file);
        list.RelinquishAll();
        return ReadFileBytes(path);
    }
    StrovaProperty *ReadBack(short binary, int version, const std::string &bytes)
    {
        std::string path = Path("stored");
        FILE *file = fopen(path.c_str(), binary ? "wb" : "w");
        fwrite(bytes.data(), 1, bytes.size(), file);
        fclose(file);
        StrovaTestAccess::SetReadVersion(context, version);
        StrovaTestAccess::SetBinary(context, binary);
        file = fopen(path.c_str(), binary ? "rb" : "r");
        StrovaProperty *read = StrovaTestAccess::ReadRecord<StrovaProperty>(context, file);
        fclose(file);
        return read;
    }

    StrovaModel *model = nullptr;
    std::unique_ptr<StrovaGeometry> geometry;
    std::string modelPath;
};

// A locked float property on K1 faces of a model-level geometry (owner kind 2).
TEST_F(PropertyTest, RecordOfAGeometryPropertyAtEachVersion)
{
    const std::string gid = std::to_string(geometry->Identifier());
    const std::string arrayBinary =
        StringValue("poro") + StringValue("porosity") + StringValue("frac") + BE16(1) + Int32(kArrayId) + Float32(-999);
    const std::string arrayText = "poro\nporosity\nfrac\n1\n8\n-999\n";
    struct Case
    {
        int version;
        short binary;
        std::string record;
    };
    const Case cases[] = {
        {36, 1,
         Int32(1) + Int32(kPropertyId) + BE16(1) + Int32(2) + Int32(7) + Int32(S_StrovaArrayFloat) + arrayBinary +
             Int32(geometry->Identifier()) + Int32(0)},
        {27, 1,
         Int32(1) + Int32(kPropertyId) + BE16(1) + Int32(2) + Int32(7) + Int32(S_StrovaArrayFloat) + arrayBinary +
             Int32(geometry->Identifier()) + Int32(0)},
        {22, 1,
         Int32(1) + Int32(kPropertyId) + BE16(1) + Int32(2) + Int32(S_StrovaArrayFloat) + arrayBinary +
             Int32(geometry->Identifier()) + Int32(0)},
        {20, 1,
         Int32(1) + Int32(kPropertyId) + Int32(2) + Int32(S_StrovaArrayFloat) + arrayBinary +
             Int32(geometry->Identifier()) + Int32(0)},
        {36, 0, "1\n7\n1\n2\n7\n43\n" + arrayText + gid + "\n0\n"},
        {27, 0, "1\n7\n1\n2\n7\n43\n" + arrayText + gid + "\n0\n"},
        {22, 0, "1\n7\n1\n2\n43\n" + arrayText + gid + "\n0\n"},
        {20, 0, "1\n7\n2\n43\n" + arrayText + gid + "\n0\n"},
        // Below 20 only block-unit properties have a record: none, and not counted.
        {19, 1, Int32(0)},
        {19, 0, "0\n"},
        {9, 1, Int32(0)},
        {9, 0, "0\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        Save(c.binary, c.version);
        StrovaProperty *property = Floats();
        property->SetLock();
        EXPECT_EQ(ListRecord(c.binary, property), c.record);
        if (Since(c.version, kPropertyOwnersFrom)) {
            EXPECT_EQ(property->AnyFileTruncated(), 0);
        }
        EXPECT_EQ(geometry->NthStrovaProperty(geometry->PropertyCount() - 1), property);
    }
}

// Read back, a record gives what its version stored and the defaults for
// what it left out; relinking puts it on the geometry's grid.
TEST_F(PropertyTest, RecordsReadBackWithTheDefaultsOfTheirVersion)
{
    const std::string arrayBinary =
        StringValue("poro") + StringValue("porosity") + StringValue("frac") + BE16(1) + Int32(kArrayId) + Float32(-999);
    struct Case
    {
        int version;
        std::string record;
        int identifier;
        short locked;
        StrovaProperty::AttachmentPoint attached;
        int geometryId;
        _StrovaObjectType arrayType;
    };
    const Case cases[] = {
        {36, Int32(31) + BE16(1) + Int32(2) + Int32(2) + Int32(S_StrovaArrayFloat) + arrayBinary + Int32(5) + Int32(0),
         31, 1, StrovaProperty::NODE_CENTERED, 5, S_StrovaArrayFloat},
        {27, Int32(31) + BE16(0) + Int32(1) + Int32(8) + Int32(S_StrovaArrayFloat) + arrayBinary + Int32(5) + Int32(0),
         31, 0, StrovaProperty::K2_FACE, 5, S_StrovaArrayFloat},
        {22, Int32(31) + BE16(1) + Int32(2) + Int32(S_StrovaArrayFloat) + arrayBinary + Int32(5) + Int32(0), 31, 1,
         StrovaProperty::CELL_CENTERED, 5, S_StrovaArrayFloat},
        {20, Int32(31) + Int32(2) + Int32(S_StrovaArrayFloat) + arrayBinary + Int32(5) + Int32(0), 31, 0,
         StrovaProperty::CELL_CENTERED, 5, S_StrovaArrayFloat},
        // Block-unit form: identifier and geometry, nothing of the later fields.
        {19, Int32(31) + Int32(S_StrovaArrayFloat) + arrayBinary + Int32(5), 31, 0, StrovaProperty::CELL_CENTERED, 5,
         S_StrovaArrayFloat},
        // Codes outside the table read as float arrays.
        {36, Int32(31) + BE16(0) + Int32(2) + Int32(0) + Int32(S_StrovaArrayDouble) + arrayBinary + Int32(5) + Int32(0),
         31, 0, StrovaProperty::CELL_CENTERED, 5, S_StrovaArrayFloat},
        // A colour-table flag other than 1 is no table.
        {36, Int32(31) + BE16(0) + Int32(2) + Int32(0) + Int32(1234) + arrayBinary + Int32(5) + Int32(2), 31, 0,
         StrovaProperty::CELL_CENTERED, 5, S_StrovaArrayFloat},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        Save(1, 36);
        StrovaTestAccess::IdCounter(context) = 10;
        std::unique_ptr<StrovaProperty> read(ReadBack(1, c.version, c.record));
        EXPECT_EQ(read->Identifier(), c.identifier);
        EXPECT_GT(StrovaTestAccess::IdCounter(context), c.identifier);
        EXPECT_EQ(read->IsA(), S_StrovaProperty);
        EXPECT_EQ(read->TestLock(), c.locked);
        EXPECT_EQ(read->PropertyAttachedTo(), c.attached);
        EXPECT_EQ(read->HowApplies(), StrovaProperty::NA);
        EXPECT_EQ(read->TriangulatedSurface(), 0);
        EXPECT_EQ(read->ColorTable(), nullptr);
        ASSERT_NE(read->Data(), nullptr);
        EXPECT_EQ(read->Data()->IsA(), c.arrayType);
        EXPECT_EQ(read->Data()->Identifier(), kArrayId);
        EXPECT_EQ(read->Geometry(), nullptr);
        EXPECT_EQ(read->Data()->Grid(), nullptr);
        EXPECT_EQ(read->IsNamed(Text("poro")), 1);
        EXPECT_EQ(read->IsNamed(Text("Poro")), 0);
    }
}
// Below 20 neither a float nor a 3-D vector property of a model-level
// geometry is written or counted; at 20 both are, the vector one with its own code.
TEST_F(PropertyTest, OldVersionsLeaveVectorAndGeometryPropertiesOut)
{
    for (int version : {19, 20}) {
        SCOPED_TRACE(version);
        Save(1, version);
        StrovaTestAccess::IdCounter(context) = kPropertyId;
        Strova3dVector *values = new Strova3dVector[2]{{1, 2, 3}, {4, 5, 6}};
        StrovaProperty *vectors = new StrovaProperty(geometry.get(), Text("dip"), Text("direction"), Text("deg"),
                                                     Strova3dVector{0, 0, 0}, values, StrovaProperty::CELL_CENTERED);
        std::string record = ListRecord(1, vectors);
        if (Before(version, kPropertyOwnersFrom)) {
            EXPECT_EQ(record, Int32(0));
        } else {
            ASSERT_GE(record.size(), 20u);
            EXPECT_EQ(record.substr(0, 16), Int32(1) + Int32(kPropertyId) + Int32(2) + Int32(S_StrovaArray3dVector));
        }
    }
}

// Made on a geometry: joined to its list, no surface side, no stub list; the
// attachment point alone decides whether the array is cell-centred.
TEST_F(PropertyTest, GeometryPropertyTakesItsLinksFromTheGeometry)
{
    struct Case
    {
        StrovaProperty::AttachmentPoint attached;
        short cellCentered;
    };
    const Case cases[] = {
        {StrovaProperty::CELL_CENTERED, 1}, {StrovaProperty::FACE_CENTERED, 1}, {StrovaProperty::NODE_CENTERED, 0},
        {StrovaProperty::I1_FACE, 1},       {StrovaProperty::K2_FACE, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attached);
        int before = geometry->PropertyCount();
        StrovaProperty *property = Floats(c.attached);
        ASSERT_EQ(geometry->PropertyCount(), before + 1);
        EXPECT_EQ(geometry->NthStrovaProperty(before), property);
        EXPECT_EQ(property->Identifier(), kPropertyId);
        EXPECT_EQ(property->Data()->Identifier(), kArrayId);
        EXPECT_EQ(property->IsA(), S_StrovaProperty);
        EXPECT_EQ(property->IsOfType(S_StrovaProperty), 1);
        EXPECT_EQ(property->IsOfType(S_StrovaHistoryObject), 1);
        EXPECT_EQ(property->IsOfType(S_StrovaGeometry), 0);
        EXPECT_EQ(property->Geometry(), geometry.get());
        EXPECT_EQ(property->ParentBlockUnit(), nullptr);
        EXPECT_EQ(property->ParentGeobodyPart(), nullptr);
        EXPECT_EQ(property->ParentSurface(), nullptr);
        EXPECT_EQ(property->ParentIJSurface(), nullptr);
        EXPECT_EQ(property->HowApplies(), StrovaProperty::NA);
        EXPECT_EQ(property->PropertyAttachedTo(), c.attached);
        EXPECT_EQ(property->TrimLoopCount(), 0);
        EXPECT_EQ(property->NthTrimLoop(0), nullptr);
        EXPECT_EQ(property->TestLock(), 0);
        EXPECT_EQ(property->ColorTable(), nullptr);
        EXPECT_EQ(property->Data()->Grid(), geometry->Grid());
        EXPECT_EQ(property->Data()->ParentModel(), model);
        EXPECT_EQ(property->Data()->CellCentered(), c.cellCentered);
        EXPECT_EQ(property->Data()->HasChanged(), 1);
        // No data file until the first save.
        EXPECT_EQ(property->AnyFileTruncated(), 1);
        property->SetLock();
        EXPECT_EQ(property->TestLock(), 1);
        property->ResetLock();
        EXPECT_EQ(property->TestLock(), 0);
    }
}

// Relinking onto a geometry gives the links and the grid; any other parent
// leaves the property unlinked.
TEST_F(PropertyTest, RelinkPlacesAReadPropertyOnItsGeometry)
{
    const std::string record = Int32(31) + BE16(0) + Int32(2) + Int32(0) + Int32(S_StrovaArrayFloat) +
                               StringValue("poro") + StringValue("porosity") + StringValue("frac") + BE16(1) +
                               Int32(kArrayId) + Float32(-999) + Int32(5) + Int32(0);
    Save(1, 36);
    std::unique_ptr<StrovaProperty> stray(ReadBack(1, 36, record));
    StrovaTestAccess::Relink(stray.get(), model);
    EXPECT_EQ(stray->Geometry(), nullptr);
    EXPECT_EQ(stray->Data()->Grid(), nullptr);
    EXPECT_EQ(stray->Data()->ParentModel(), nullptr);

    std::unique_ptr<StrovaProperty> read(ReadBack(1, 36, record));
    StrovaTestAccess::Relink(read.get(), geometry.get());
    EXPECT_EQ(read->Geometry(), geometry.get());
    EXPECT_EQ(read->Data()->Grid(), geometry->Grid());
    EXPECT_EQ(read->Data()->ParentModel(), model);
    EXPECT_EQ(read->ParentBlockUnit(), nullptr);
    EXPECT_EQ(read->TrimLoopCount(), 0);
}

// Records of version 9 and below carry no identifier; the values are inline.
TEST_F(PropertyTest, EarliestRecordsTakeTheirIdentifierFromTheCounter)
{
    const std::string inlineArray = StringValue("poro") + StringValue("porosity") + StringValue("frac") + BE16(1) +
                                    Float32(-999) + Int32(2) + Float32(0.25f) + Float32(0.5f);
    struct Case
    {
        int version;
        short binary;
        std::string record;
    };
    // Before 5 there is no type code, and the array record no cell-centred
    // flag (binary floats of such old files have their own width: text here).
    const Case cases[] = {
        {9, 1, Int32(S_StrovaArrayFloat) + inlineArray},
        {9, 0, "43\nporo\nporosity\nfrac\n1\n-999\n2\n0.25\n0.5\n"},
        {4, 0, "poro\nporosity\nfrac\n-999\n2\n0.25\n0.5\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.binary ? " binary" : " text"));
        Save(1, 36);
        StrovaTestAccess::IdCounter(context) = 10;
        std::unique_ptr<StrovaProperty> read(ReadBack(c.binary, c.version, c.record));
        EXPECT_EQ(read->Identifier(), 10);
        EXPECT_EQ(read->Data()->IsA(), S_StrovaArrayFloat);
        EXPECT_EQ(read->PropertyAttachedTo(), StrovaProperty::CELL_CENTERED);
        StrovaArrayFloat *values = static_cast<StrovaArrayFloat *>(read->Data());
        EXPECT_STREQ(values->PropertyName()->String(), "poro");
        EXPECT_EQ(values->NullValue(), -999.0f);
        ASSERT_EQ(values->IsLoaded(), 1);
        EXPECT_EQ(values->Value()[1], 0.5f);
    }
}

// Setting the table already held keeps it alive and in place; another table
// replaces it; null removes it.
TEST_F(PropertyTest, SetColorTableWithTheHeldTableChangesNothing)
{
    Save(1, 36);
    StrovaProperty *property = Floats();
    StrovaColorTable *table = new StrovaColorTable(model, 10, StrovaColorTable::RED);
    StrovaColor red(&context, 255, 0, 0, Text("red"));
    table->AddColorRow(0.0f, 1.0f, &red);
    property->SetColorTable(table);
    EXPECT_EQ(property->ColorTable(), table);
    property->SetColorTable(table);
    ASSERT_EQ(property->ColorTable(), table);
    EXPECT_EQ(table->ColorRowCount(), 1);

    StrovaColorTable *other = new StrovaColorTable(model, 10, StrovaColorTable::ALL);
    property->SetColorTable(other);
    EXPECT_EQ(property->ColorTable(), other);
    property->SetColorTable(nullptr);
    EXPECT_EQ(property->ColorTable(), nullptr);
}

// A held table travels in the record after flag 1 and is read back with it.
TEST_F(PropertyTest, ColorTableTravelsInTheRecord)
{
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(binary);
        Save(binary, 36);
        StrovaProperty *property = Floats();
        StrovaColorTable *table = new StrovaColorTable(model, 10, StrovaColorTable::GREEN);
        property->SetColorTable(table);
        std::string record = ListRecord(binary, property);
        std::unique_ptr<StrovaProperty> read(ReadBack(binary, 36, record.substr(binary ? 4 : 2)));
        ASSERT_NE(read->ColorTable(), nullptr);
        EXPECT_EQ(read->ColorTable()->Identifier(), table->Identifier());
        EXPECT_EQ(read->PropertyAttachedTo(), StrovaProperty::K1_FACE);
    }
}
// Dropping a property schedules its data file for deletion: the next commit
// removes it, a rollback keeps it. The property leaves the list either way.
TEST_F(PropertyTest, DroppedPropertyFileGoesAtCommitOnly)
{
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        Save(1, 36);
        StrovaProperty *property = Floats();
        ListRecord(1, property);
        model->Commit();
        const std::string dataPath = modelPath + "." + std::to_string(kArrayId);
        ASSERT_TRUE(FileExists(dataPath));
        int before = geometry->PropertyCount();
        EXPECT_EQ(geometry->DropStrovaProperty(property), 1);
        EXPECT_EQ(geometry->PropertyCount(), before - 1);
        EXPECT_TRUE(FileExists(dataPath));
        if (commit)
            model->Commit();
        else
            model->Rollback();
        EXPECT_EQ(FileExists(dataPath), !commit);
    }
}
} // namespace
