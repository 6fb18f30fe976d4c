// Properties found by identifier through the whole model, and the drop of a
// model-level geometry: what it schedules, what a commit or a rollback then
// leaves on disk, and that another model's geometry is left alone.

#include "model_files.hpp"
#include "test_access.h"

#include "Extra.hpp"
#include "StrovaArray.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaIJSurface.h"
#include "StrovaProperty.h"
#include "StrovaReferenceSurface.h"
#include "cSetString.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using Access = StrovaTestAccess;

// What `write` puts into a file.
std::string Written(const std::function<void(FILE *)> &write)
{
    FILE *file = tmpfile();
    if (file == nullptr)
        return "";
    write(file);
    fflush(file);
    long size = ftell(file);
    rewind(file);
    std::string bytes(static_cast<size_t>(size > 0 ? size : 0), '\0');
    size_t got = bytes.empty() ? 0 : fread(&bytes[0], 1, bytes.size(), file);
    fclose(file);
    bytes.resize(got);
    return bytes;
}

// A model-level geometry of 2 x 2 x 2 nodes with a cell property "poro", and a
// salt-dome reference surface.
class ModelLookupTest : public ModelFileTest
{
protected:
    void SetUp() override
    {
        ModelFileTest::SetUp();
        model = NewNorth();
        geometry = AddGeometry(*model, &context, "poro");
        float triplets[12] = {0, 1, 0, 1, 0, 0, 1, 1, 100, 110, 120, 130};
        surface = new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, triplets,
                                             StrovaSurface::SALT_DOME);
    }
    void TearDown() override
    {
        delete model;
        ModelFileTest::TearDown();
    }

    static StrovaGrid *Grid(StrovaContext *in)
    {
        return new StrovaGrid(in, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 1.0f, 0, 2, nullptr, 0.0f, 1.0f, 0, 2,
                              0.0f, 1.0f, 0, 2);
    }
    static StrovaProperty *NewProperty(StrovaGeometry *on, const char *name)
    {
        return new StrovaProperty(on, Text(name), Text("porosity"), Text("frac"), -1.0f, new float[1]{0.25f},
                                  StrovaProperty::CELL_CENTERED);
    }
    // A geometry of `to` carrying one property of that name.
    static StrovaGeometry *AddGeometry(StrovaModel &to, StrovaContext *in, const char *property)
    {
        StrovaGeometry *added = new StrovaGeometry(&to, Grid(in), -999.0f);
        to.AddGeometry(added);
        NewProperty(added, property);
        return added;
    }

    std::unique_ptr<StrovaModel> Reopen(const std::string &path)
    {
        std::string source = path;
        return std::unique_ptr<StrovaModel>(StrovaModel::UnarchiveModel(&context, Text(source)));
    }

    // Saves the model to path in that form and gives the surface, in the
    // saved file, a node property of its own, as a surface record read back
    // holds it: surface properties cannot be made in memory yet. Gives the
    // property's identifier. Call it within ASSERT_NO_FATAL_FAILURE.
    void SaveWithSurfaceProperty(const std::string &path, short binary, int &propertyId)
    {
        std::string target = path;
        ASSERT_EQ(model->ArchiveModel(Text(target), binary, 36), 1);

        // The record is written with a model of its own, whose identifiers
        // lie far above this model's.
        StrovaContext donorContext;
        StrovaModel donor(&donorContext, Text("Donor"));
        Access::IdCounter(donorContext) = 5000;
        StrovaGeometry *carrier = new StrovaGeometry(&donor, Grid(&donorContext), -999.0f);
        donor.AddGeometry(carrier);
        StrovaProperty *source = new StrovaProperty(carrier, Text("depth"), Text("depth"), Text("m"), -999.0f, nullptr,
                                                    StrovaProperty::NODE_CENTERED);
        propertyId = source->Identifier();
        Access::SetBinary(donorContext, binary);
        Access::SetFileVersion(donorContext, 36);
        StrovaContext *c = &donorContext;
        auto ints = [c](FILE *file, std::initializer_list<int> values) {
            for (int v : values)
                myfprintf(c, file, v);
        };
        // The surface's record up to its IJ surfaces: kind, no colour, then
        // the properties, groups and triangulated surface, and one IJ surface.
        auto head = [&](FILE *file) {
            myfcomment(c, file, "; Surface");
            ints(file, {StrovaSurface::SALT_DOME, 0});
        };
        std::string before = Written([&](FILE *file) {
            head(file);
            ints(file, {0, 0, 0, 1});
        });
        std::string after = Written([&](FILE *file) {
            head(file);
            ints(file, {1, propertyId});
            myfprintf(c, file, static_cast<short>(0));
            ints(file, {3, StrovaProperty::NODE_CENTERED});
            myfprintf(c, file, static_cast<short>(0));
            ints(file, {StrovaProperty::BOTH, source->Data()->IsA(), surface->NthIJSurface(0)->Identifier()});
            Access::ArchiveObject(*source->Data(), file);
            ints(file, {0, 0, 0, 1});
        });

        std::string bytes = ReadFileBytes(path);
        size_t at = bytes.find(before);
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(bytes.find(before, at + 1), std::string::npos);
        bytes.replace(at, before.size(), after);
        WriteFileBytes(path, bytes);
    }

    StrovaModel *model = nullptr;
    StrovaGeometry *geometry = nullptr;
    StrovaReferenceSurface *surface = nullptr;
};

TEST_F(ModelLookupTest, GlobalLookupFindsGeometryAndSurfacePropertiesAfterReopening)
{
    int onGeometryId = geometry->NthStrovaProperty(0)->Identifier();
    EXPECT_EQ(model->GlobalPropertyIdentifiedBy(onGeometryId), geometry->NthStrovaProperty(0));
    for (short binary : {1, 0}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        std::string path = Path(binary ? "field.bin" : "field.txt");
        int onSurfaceId = 0;
        ASSERT_NO_FATAL_FAILURE(SaveWithSurfaceProperty(path, binary, onSurfaceId));
        std::unique_ptr<StrovaModel> read = Reopen(path);
        ASSERT_NE(read, nullptr);

        StrovaGeometry *readGeometry = read->GridGeometryIdentifiedBy(geometry->Identifier());
        ASSERT_NE(readGeometry, nullptr);
        StrovaProperty *onGeometry = read->GlobalPropertyIdentifiedBy(onGeometryId);
        ASSERT_NE(onGeometry, nullptr);
        EXPECT_EQ(onGeometry, readGeometry->NthStrovaProperty(0));
        EXPECT_EQ(onGeometry->Geometry(), readGeometry);

        ASSERT_EQ(read->ReferenceSurfaceCount(), 1);
        StrovaReferenceSurface *readSurface = read->NthStrovaReferenceSurface(0);
        StrovaProperty *onSurface = read->GlobalPropertyIdentifiedBy(onSurfaceId);
        ASSERT_NE(onSurface, nullptr);
        EXPECT_EQ(onSurface, readSurface->NthStrovaProperty(0));
        EXPECT_EQ(onSurface->ParentSurface(), readSurface);

        // The model's own lookup asks only its geometries.
        EXPECT_EQ(read->PropertyIdentifiedBy(onGeometryId), onGeometry);
        EXPECT_EQ(read->PropertyIdentifiedBy(onSurfaceId), nullptr);

        // Identifiers of no property, or of objects that are not properties.
        for (int unknown : {0, -1, 987654, readGeometry->Identifier(), readSurface->Identifier(),
                            readSurface->NthIJSurface(0)->Identifier()}) {
            EXPECT_EQ(read->GlobalPropertyIdentifiedBy(unknown), nullptr) << unknown;
            EXPECT_EQ(read->PropertyIdentifiedBy(unknown), nullptr) << unknown;
        }
    }
}

TEST_F(ModelLookupTest, PropertyLookupAsksOnlyTheModelsGeometriesAndTheirRefinements)
{
    StrovaGeometry *second = AddGeometry(*model, &context, "perm");
    StrovaGeometry *refinement = new StrovaGeometry(second, 1, Grid(&context), -999.0f);
    StrovaProperty *refined = NewProperty(refinement, "refined");
    // Made on the model but never handed to it.
    std::unique_ptr<StrovaGeometry> loose(new StrovaGeometry(model, Grid(&context), -999.0f));
    StrovaProperty *notHeld = NewProperty(loose.get(), "loose");

    StrovaProperty *perm = second->NthStrovaProperty(0);
    EXPECT_EQ(model->PropertyIdentifiedBy(perm->Identifier()), perm);
    EXPECT_EQ(model->PropertyIdentifiedBy(refined->Identifier()), refined);
    EXPECT_EQ(model->GlobalPropertyIdentifiedBy(refined->Identifier()), refined);
    EXPECT_EQ(model->PropertyIdentifiedBy(notHeld->Identifier()), nullptr);
    EXPECT_EQ(model->GlobalPropertyIdentifiedBy(notHeld->Identifier()), nullptr);
}

// Saved and committed, the geometry is dropped and the model saved again:
// its data file and its property's go with a commit and stay, still read by
// the model file restored, with a rollback.
TEST_F(ModelLookupTest, DroppingAGeometrySchedulesItsFilesForTheCommit)
{
    for (bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        std::string path = Path(commit ? "commit.bin" : "rollback.bin");
        StrovaContext local;
        StrovaModel *saved = NewNorthIn(&local);
        StrovaGeometry *kept = AddGeometry(*saved, &local, "kept");
        StrovaGeometry *dropped = AddGeometry(*saved, &local, "dropped");
        int droppedId = dropped->Identifier();
        int propertyId = dropped->NthStrovaProperty(0)->Identifier();
        std::string dataFile = path + "." + std::to_string(droppedId);
        std::string propertyFile = path + "." + std::to_string(dropped->NthStrovaProperty(0)->Data()->Identifier());
        std::string keptFile = path + "." + std::to_string(kept->Identifier());
        ASSERT_EQ(saved->ArchiveModel(Text(path), 1, 36), 1);
        saved->Commit();
        std::string dataBytes = ReadFileBytes(dataFile);
        std::string propertyBytes = ReadFileBytes(propertyFile);
        ASSERT_FALSE(dataBytes.empty());
        ASSERT_FALSE(propertyBytes.empty());

        saved->DropGeometry(dropped);
        ASSERT_EQ(saved->GeometryCount(), 1);
        EXPECT_EQ(saved->GridGeometry(0), kept);
        EXPECT_EQ(saved->GridGeometryIdentifiedBy(droppedId), nullptr);
        EXPECT_EQ(saved->PropertyIdentifiedBy(propertyId), nullptr);
        EXPECT_EQ(Access::FilesDeleted(*saved)->Count(), 2);
        ASSERT_EQ(saved->ArchiveModel(), 1);
        // Nothing is removed before the commit.
        EXPECT_TRUE(FileExists(dataFile));
        EXPECT_TRUE(FileExists(propertyFile));

        if (commit)
            saved->Commit();
        else
            saved->Rollback();
        delete saved;
        EXPECT_EQ(FileExists(dataFile), !commit);
        EXPECT_EQ(FileExists(propertyFile), !commit);
        EXPECT_TRUE(FileExists(keptFile));

        std::unique_ptr<StrovaModel> read(StrovaModel::UnarchiveModel(&local, Text(path)));
        ASSERT_NE(read, nullptr);
        StrovaGeometry *back = read->GridGeometryIdentifiedBy(droppedId);
        if (commit) {
            EXPECT_EQ(read->GeometryCount(), 1);
            EXPECT_EQ(back, nullptr);
            continue;
        }
        EXPECT_EQ(read->GeometryCount(), 2);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->Load(), 1);
        StrovaProperty *property = read->PropertyIdentifiedBy(propertyId);
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(property->Data()->Load(), 1);
        EXPECT_EQ(ReadFileBytes(dataFile), dataBytes);
        EXPECT_EQ(ReadFileBytes(propertyFile), propertyBytes);
        // The cancelled deletions stay cancelled.
        read->Commit();
        EXPECT_TRUE(FileExists(dataFile));
        EXPECT_TRUE(FileExists(propertyFile));
    }
}

// Another model's geometry, one made on this model but never handed to it,
// and null: nothing is removed, deleted, scheduled or stripped of properties.
TEST_F(ModelLookupTest, DroppingAGeometryTheModelDoesNotHoldChangesNothing)
{
    std::string path = Path("north.bin");
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    model->Commit();
    StrovaContext otherContext;
    std::unique_ptr<StrovaModel> other(NewNorthIn(&otherContext));
    StrovaGeometry *foreign = AddGeometry(*other, &otherContext, "foreign");
    std::string otherPath = Path("other.bin");
    ASSERT_EQ(other->ArchiveModel(Text(otherPath), 1, 36), 1);
    other->Commit();
    std::unique_ptr<StrovaGeometry> loose(new StrovaGeometry(model, Grid(&context), -999.0f));
    NewProperty(loose.get(), "loose");
    std::set<std::string> files = Entries();

    model->DropGeometry(foreign);
    model->DropGeometry(loose.get());
    model->DropGeometry(nullptr);

    ASSERT_EQ(model->GeometryCount(), 1);
    EXPECT_EQ(model->GridGeometry(0), geometry);
    ASSERT_EQ(other->GeometryCount(), 1);
    EXPECT_EQ(other->GridGeometry(0), foreign);
    EXPECT_EQ(foreign->PropertyCount(), 1);
    EXPECT_EQ(loose->PropertyCount(), 1);
    EXPECT_EQ(geometry->PropertyCount(), 1);
    EXPECT_EQ(Access::FilesDeleted(*model)->Count(), 0);
    EXPECT_EQ(Access::FilesDeleted(*other)->Count(), 0);
    model->Commit();
    other->Commit();
    EXPECT_EQ(Entries(), files);
}

} // namespace
