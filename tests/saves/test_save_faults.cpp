// A save is all or nothing. A small model (a geometry with two properties,
// units and horizons) is saved and committed, changed, and saved again while
// a fault strikes its k-th file operation, for every k: the operation fails,
// a write meets a file-size limit, or the process is killed. The failed save
// gives 0 and leaves every file as it was; a killed one leaves the old or
// the new save whole, which a fresh open reads; Rollback then restores the
// committed files byte for byte.

#include "fault_layer.hpp"

#include "StrovaArrayFloat.h"
#include "StrovaArrayFragmentFloat.h"
#include "StrovaArrayInt.h"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaHorizon.h"
#include "StrovaModel.h"
#include "StrovaPolyLine.h"
#include "StrovaProperty.h"
#include "StrovaReferenceSurface.h"
#include "StrovaTrimVertex.h"
#include "StrovaWireframe.h"
#include "StrovaUnit.h"
#include "model_files.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Snapshot = std::map<std::string, std::string>;

const int kCells = 12;

// Runs body in a child process, which exits with what it gives; the wait
// status of the child, or -1 when it could not be started.
template <typename Body>
int InChild(Body body)
{
    fflush(nullptr);
    pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0)
        _exit(body());
    int status = 0;
    return waitpid(child, &status, 0) == child ? status : -1;
}

// Runs action in a child killed at its k-th counted operation; the wait
// status, an exit with 3 when action ran to its end.
template <typename Action>
int KilledAt(long k, Action action)
{
    return InChild([&] {
        faults::Arm(faults::Mode::Kill, k);
        action();
        return 3;
    });
}

bool EndsWith(const std::string &text, const std::string &ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// The values one save holds; `changed` is the state of the second save.
struct Values
{
    explicit Values(bool changed)
    {
        z = changed ? 1100.5f : 1006.5f;
        for (int n = 0; n < kCells; n++) {
            poro.push_back(changed ? 0.75f - 0.01f * static_cast<float>(n) : 0.05f * static_cast<float>(n));
            facies.push_back(changed ? -n : n % 4);
        }
    }
    float z;
    std::vector<float> poro;
    std::vector<int> facies;
};

// A model and the context it lives in, built alike every time, so that
// every run writes the same bytes.
class Fixture
{
public:
    Fixture(short backups, short delayed)
    {
        context.SetAutoBackup(backups);
        context.SetLoadOnDemand(delayed);
        context.SetLoadOnDemand2(delayed);
    }
    ~Fixture() { delete model; }

    void Build()
    {
        model = NewNorthIn(&context);
        new StrovaUnit(Text("Upper"), model);
        new StrovaUnit(Text("Lower"), model);
        new StrovaHorizon(Text("Top"), model);
        new StrovaHorizon(Text("Base"), model);
        geometry = AddSmallGeometry(&context, model);
        Values values(false);
        geometry->SetZValue(2, 1, new float[3]{1001.0f, values.z, 1012.25f});
        float *poro = new float[kCells];
        int *facies = new int[kCells];
        std::copy(values.poro.begin(), values.poro.end(), poro);
        std::copy(values.facies.begin(), values.facies.end(), facies);
        StrovaProperty::AttachmentPoint cell = StrovaProperty::CELL_CENTERED;
        poroProperty = new StrovaProperty(geometry, Text("poro"), Text("porosity"), Text("frac"), -1.0f, poro, cell);
        faciesProperty = new StrovaProperty(geometry, Text("facies"), Text("code"), Text(""), -2, facies, cell);
        // A wireframe, whose data file is one more file of the save.
        surface =
            new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, StrovaSurface::HORIZON);
        StrovaTrimVertex *start = new StrovaTrimVertex(surface, 0.0, 0.0, static_cast<double>(values.z));
        new StrovaPolyLine(surface, start, new StrovaTrimVertex(surface, 10.0, 0.0, 1000.0));
        geometryId = geometry->Identifier();
        poroId = poroProperty->Identifier();
        faciesId = faciesProperty->Identifier();
    }

    // Depths and both properties take the values of the second save.
    void Change()
    {
        Values values(true);
        geometry->SetZValue(2, 1, 1, values.z);
        geometry->MarkChanged();
        StrovaArrayFloat *poro = static_cast<StrovaArrayFloat *>(poroProperty->Data());
        StrovaArrayInt *facies = static_cast<StrovaArrayInt *>(faciesProperty->Data());
        std::copy(values.poro.begin(), values.poro.end(), poro->Value());
        std::copy(values.facies.begin(), values.facies.end(), facies->Value());
        poro->MarkChanged();
        facies->MarkChanged();
        // The save that made the files dropped the wireframe's data.
        StrovaWireframe *wireframe = surface->Wireframe();
        if (!wireframe->IsWireframeLoaded())
            wireframe->LoadWireframe();
        wireframe->NthStrovaTrimVertex(0)->SetXYZValue(0.0, 0.0, static_cast<double>(values.z));
        wireframe->MarkWireframeChanged();
    }

    StrovaContext context;
    StrovaModel *model = nullptr;
    StrovaGeometry *geometry = nullptr;
    StrovaProperty *poroProperty = nullptr;
    StrovaProperty *faciesProperty = nullptr;
    StrovaReferenceSurface *surface = nullptr;
    int geometryId = 0;
    int poroId = 0;
    int faciesId = 0;
};

struct Form
{
    short binary;
    short backups;
    const char *name;
};

void PrintTo(const Form &form, std::ostream *out)
{
    *out << form.name;
}

const Form kForms[] = {
    {1, 1, "binary, backups on"},
    {1, 0, "binary, backups off"},
    {0, 1, "text, backups on"},
    {0, 0, "text, backups off"},
};

class SaveFaultTest : public ModelFileTest, public ::testing::WithParamInterface<Form>
{
protected:
    void SetUp() override
    {
        ModelFileTest::SetUp();
        modelPath = Path("field.mdl");
        // What the two saves write when nothing goes wrong.
        {
            Fixture reference(GetParam().backups, 1);
            ASSERT_NO_FATAL_FAILURE(Committed(reference));
            committed = Take();
            reference.Change();
            ASSERT_EQ(reference.model->ArchiveModel(), 1);
            reference.model->Commit();
            saved = Take();
        }
        ASSERT_GE(committed.size(), 5u);
        ASSERT_EQ(committed.size(), saved.size());
        for (const auto &file : committed)
            EXPECT_NE(saved.at(file.first), file.second) << file.first;
        Clear();
    }
    void TearDown() override
    {
        faults::Disarm();
        ModelFileTest::TearDown();
    }

    // Built, saved and committed in a clean directory.
    void Committed(Fixture &fixture)
    {
        Clear();
        fixture.Build();
        ASSERT_EQ(fixture.model->ArchiveModel(Text(modelPath), GetParam().binary, 36), 1);
        fixture.model->Commit();
    }

    void Clear()
    {
        for (const auto &entry : std::filesystem::directory_iterator(dir))
            std::filesystem::remove(entry.path());
    }

    Snapshot Take(bool withBackups = true) const
    {
        Snapshot files;
        for (const auto &entry : std::filesystem::directory_iterator(dir)) {
            std::string name = entry.path().filename().string();
            if (entry.is_directory())
                continue;
            // The lock file is there while a save, commit or rollback runs,
            // and after a crash until the next one.
            if (EndsWith(name, ".savelock"))
                continue;
            if (withBackups || !EndsWith(name, ".bak"))
                files[name] = ReadFileBytes(entry.path().string());
        }
        return files;
    }

    // The files a reader sees: those of the model, without what an
    // interrupted save may leave beside them until the next save, commit or
    // rollback.
    Snapshot Readable() const
    {
        Snapshot files;
        for (const auto &file : Take(false)) {
            if (file.first.find(".saving") == std::string::npos && !EndsWith(file.first, ".replaced"))
                files.insert(file);
        }
        return files;
    }

    // A fresh open reads one save whole: the values of `changed`.
    void ExpectReads(bool changed)
    {
        StrovaContext fresh;
        std::unique_ptr<StrovaModel> read(StrovaModel::UnarchiveModel(&fresh, Text(modelPath)));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->UnitCount(), 2);
        EXPECT_EQ(read->HorizonCount(), 2);
        Fixture ids(1, 1);
        ids.Build();
        StrovaGeometry *g = read->GridGeometryIdentifiedBy(ids.geometryId);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->Load(), 1);
        Values expected(changed);
        EXPECT_EQ(g->ZValue(2, 1, 1), expected.z);
        StrovaProperty *poro = g->PropertyIdentifiedBy(ids.poroId);
        StrovaProperty *facies = g->PropertyIdentifiedBy(ids.faciesId);
        ASSERT_NE(poro, nullptr);
        ASSERT_NE(facies, nullptr);
        ASSERT_EQ(poro->Data()->Load(), 1);
        ASSERT_EQ(facies->Data()->Load(), 1);
        float *p = static_cast<StrovaArrayFloat *>(poro->Data())->Value();
        int *f = static_cast<StrovaArrayInt *>(facies->Data())->Value();
        EXPECT_EQ(std::vector<float>(p, p + kCells), expected.poro);
        EXPECT_EQ(std::vector<int>(f, f + kCells), expected.facies);
    }

    // Where nothing may be written (a read-only mount, another user's
    // folder), a fresh open reads one save whole and changes no file; the
    // save it read is *changed.
    void ReadOnlyOpenReadsOneSave(bool *changed)
    {
        Snapshot before = Take();
        // A read-only mount in one form, a folder of another user in the other.
        faults::FailAll(GetParam().binary ? EROFS : EACCES);
        {
            StrovaContext fresh;
            std::unique_ptr<StrovaModel> read(StrovaModel::UnarchiveModel(&fresh, Text(modelPath)));
            ASSERT_NE(read, nullptr);
            Fixture ids(1, 1);
            ids.Build();
            StrovaGeometry *g = read->GridGeometryIdentifiedBy(ids.geometryId);
            ASSERT_NE(g, nullptr);
            ASSERT_EQ(g->Load(), 1);
            *changed = g->ZValue(2, 1, 1) == Values(true).z;
        }
        ExpectReads(*changed);
        faults::Disarm();
        EXPECT_EQ(Take(), before);
    }

    std::string modelPath;
    Snapshot committed;
    Snapshot saved;
};

// The k-th operation fails: the save gives 0 and changes no file, or it had
// already replaced the old save and gives 1. Either way the model in memory
// goes on: a second save writes exactly what one good save writes.
TEST_P(SaveFaultTest, FailedOperationLeavesEveryFileAsItWas)
{
    long k = 1;
    for (;; k++) {
        SCOPED_TRACE("operation " + std::to_string(k));
        Fixture fixture(GetParam().backups, 1);
        ASSERT_NO_FATAL_FAILURE(Committed(fixture));
        fixture.Change();
        faults::Arm(faults::Mode::Fail, k);
        STROVABOOL result = fixture.model->ArchiveModel();
        faults::Disarm();
        if (!faults::Fired()) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(Take(false), saved);
            break;
        }
        if (result == 0) {
            // The cause of the first failure, not what came after it.
            EXPECT_EQ(errno, EIO);
            EXPECT_EQ(Take(false), committed);
            if (GetParam().backups) {
                fixture.model->Rollback();
                EXPECT_EQ(Take(), committed);
            }
            ASSERT_EQ(fixture.model->ArchiveModel(), 1);
            fixture.model->Commit();
            EXPECT_EQ(Take(), saved);
        } else {
            // Past the point where the new save replaced the old one.
            fixture.model->Commit();
            EXPECT_EQ(Take(), saved);
        }
        if (HasFailure())
            break;
    }
    // Every file was written, synced, closed and renamed.
    EXPECT_GT(k, 5 * 4);
}

// A write that meets a file-size limit (in a child process): the save gives
// 0 and leaves every file as it was, and Rollback restores the committed
// files.
TEST_P(SaveFaultTest, FileSizeLimitFailsTheSaveWhole)
{
    size_t largest = 0;
    for (const auto &file : saved)
        largest = std::max(largest, file.second.size());
    std::vector<size_t> limits;
    for (size_t limit = 0; limit <= largest + 1; limit += std::max<size_t>(1, largest / 40))
        limits.push_back(limit);
    for (const auto &file : saved)
        limits.push_back(file.second.size() - 1);

    bool sawFailure = false;
    for (size_t limit : limits) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        Fixture fixture(GetParam().backups, 1);
        ASSERT_NO_FATAL_FAILURE(Committed(fixture));
        fixture.Change();
        int status = InChild([&] {
            signal(SIGXFSZ, SIG_IGN);
            struct rlimit size = {static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
            setrlimit(RLIMIT_FSIZE, &size);
            return fixture.model->ArchiveModel() == 1 ? 1 : 0;
        });
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 1) {
            EXPECT_EQ(Take(false), saved);
            continue;
        }
        sawFailure = true;
        EXPECT_EQ(Take(false), committed);
        if (GetParam().backups) {
            fixture.model->Rollback();
            EXPECT_EQ(Take(), committed);
        }
        if (HasFailure())
            break;
    }
    EXPECT_TRUE(sawFailure);
}

// The process is killed at its k-th operation: a fresh open reads the old or
// the new save whole, and a rollback from it restores the committed files.
TEST_P(SaveFaultTest, KilledSaveLeavesOneSaveWhole)
{
    bool sawOld = false;
    bool sawNew = false;
    long k = 1;
    for (;; k++) {
        SCOPED_TRACE("operation " + std::to_string(k));
        Fixture fixture(GetParam().backups, 1);
        ASSERT_NO_FATAL_FAILURE(Committed(fixture));
        fixture.Change();
        int status = KilledAt(k, [&] { fixture.model->ArchiveModel(); });
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 3);
            EXPECT_EQ(Take(false), saved);
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(WTERMSIG(status), SIGKILL);

        StrovaContext fresh;
        fresh.SetAutoBackup(GetParam().backups);
        std::unique_ptr<StrovaModel> reopened(StrovaModel::UnarchiveModel(&fresh, Text(modelPath)));
        ASSERT_NE(reopened, nullptr);
        Snapshot seen = Readable();
        bool isOld = seen == committed;
        bool isNew = seen == saved;
        ASSERT_TRUE(isOld || isNew);
        sawOld = sawOld || isOld;
        sawNew = sawNew || isNew;
        ASSERT_NO_FATAL_FAILURE(ExpectReads(isNew));

        if (GetParam().backups) {
            reopened->Rollback();
            EXPECT_EQ(Take(), committed);
        } else {
            // What the killed save left is cleared by the next commit.
            reopened->Commit();
            EXPECT_EQ(Take(), isNew ? saved : committed);
        }
        if (HasFailure())
            break;
    }
    RecordProperty("save_kill_points", static_cast<int>(k - 1));
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
}

// The same, opened where nothing may be written: the open reads the save
// that the files stand for and leaves them for one who can write, whose
// open then finds that save.
TEST_P(SaveFaultTest, KilledSaveOpensWhereNothingMayBeWritten)
{
    if (GetParam().binary != GetParam().backups)
        GTEST_SKIP() << "binary with backups and text without suffice";
    bool sawOld = false;
    bool sawNew = false;
    for (long k = 1;; k++) {
        SCOPED_TRACE("operation " + std::to_string(k));
        Fixture fixture(GetParam().backups, 1);
        ASSERT_NO_FATAL_FAILURE(Committed(fixture));
        fixture.Change();
        int status = KilledAt(k, [&] { fixture.model->ArchiveModel(); });
        if (WIFEXITED(status))
            break;
        ASSERT_TRUE(WIFSIGNALED(status));
        bool changed = false;
        ASSERT_NO_FATAL_FAILURE(ReadOnlyOpenReadsOneSave(&changed));
        sawOld = sawOld || !changed;
        sawNew = sawNew || changed;
        StrovaContext fresh;
        std::unique_ptr<StrovaModel> reopened(StrovaModel::UnarchiveModel(&fresh, Text(modelPath)));
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(Readable(), changed ? saved : committed);
        if (HasFailure())
            break;
    }
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
}

// A save to another path that fails leaves the model with its files where
// they are, box edits of unloaded values included: a later save to that path
// carries everything over.
TEST_P(SaveFaultTest, FailedSaveToAnotherPathKeepsTheModelAtItsFiles)
{
    std::string otherDir = Path("copy");
    std::string otherPath = otherDir + "/field.mdl";
    for (long k = 1;; k++) {
        SCOPED_TRACE("operation " + std::to_string(k));
        {
            Fixture fixture(GetParam().backups, 1);
            ASSERT_NO_FATAL_FAILURE(Committed(fixture));
        }
        ASSERT_TRUE(std::filesystem::create_directory(otherDir));
        StrovaContext context2;
        context2.SetAutoBackup(GetParam().backups);
        std::unique_ptr<StrovaModel> model(StrovaModel::UnarchiveModel(&context2, Text(modelPath)));
        ASSERT_NE(model, nullptr);
        Fixture ids(1, 1);
        ids.Build();
        StrovaArray *poro = model->GlobalPropertyIdentifiedBy(ids.poroId) != nullptr
                                ? model->GlobalPropertyIdentifiedBy(ids.poroId)->Data()
                                : nullptr;
        ASSERT_NE(poro, nullptr);
        ASSERT_EQ(poro->IsLoaded(), 0);
        auto *box = static_cast<StrovaArrayFragmentFloat *>(poro->Create(0, 1, 0, 1, 0, 1));
        ASSERT_NE(box, nullptr);
        box->Value()[0] = 42.0f;
        poro->MarkChanged();
        Snapshot before = Take(false);

        faults::Arm(faults::Mode::Fail, k);
        STROVABOOL result = model->ArchiveModel(Text(otherPath), GetParam().binary, 36);
        faults::Disarm();
        bool fired = faults::Fired();
        if (result == 0) {
            EXPECT_EQ(Take(false), before);
            EXPECT_TRUE(std::filesystem::is_empty(otherDir));
            ASSERT_EQ(model->ArchiveModel(Text(otherPath), GetParam().binary, 36), 1);
        }
        model.reset();
        StrovaContext context3;
        std::unique_ptr<StrovaModel> copy(StrovaModel::UnarchiveModel(&context3, Text(otherPath)));
        ASSERT_NE(copy, nullptr);
        StrovaProperty *copied = copy->GlobalPropertyIdentifiedBy(ids.poroId);
        ASSERT_NE(copied, nullptr);
        ASSERT_EQ(copied->Data()->Load(), 1);
        float *values = static_cast<StrovaArrayFloat *>(copied->Data())->Value();
        Values expected(false);
        expected.poro[0] = 42.0f;
        EXPECT_EQ(std::vector<float>(values, values + kCells), expected.poro);
        copy.reset();
        std::filesystem::remove_all(otherDir);
        if (!fired || HasFailure())
            break;
    }
}

enum class Step
{
    Commit,
    Rollback
};

void RunStep(StrovaModel *model, Step step)
{
    if (step == Step::Commit)
        model->Commit();
    else
        model->Rollback();
}

// The process is killed at its k-th operation of the Commit or the Rollback
// after the second save: a fresh open reads one save whole (the new one,
// when a commit was interrupted), and a Rollback from it leaves one save
// whole, which opens.
TEST_P(SaveFaultTest, KilledCommitOrRollbackLeavesOneSaveWhole)
{
    for (Step step : {Step::Commit, Step::Rollback}) {
        SCOPED_TRACE(step == Step::Commit ? "commit" : "rollback");
        // Where a completed step leaves the files, and a rollback after it.
        const Snapshot &done = step == Step::Rollback && GetParam().backups ? committed : saved;
        long k = 1;
        for (;; k++) {
            SCOPED_TRACE("operation " + std::to_string(k));
            Fixture fixture(GetParam().backups, 1);
            ASSERT_NO_FATAL_FAILURE(Committed(fixture));
            fixture.Change();
            ASSERT_EQ(fixture.model->ArchiveModel(), 1);
            int status = KilledAt(k, [&] { RunStep(fixture.model, step); });
            if (WIFEXITED(status)) {
                EXPECT_EQ(WEXITSTATUS(status), 3);
                EXPECT_EQ(Take(false), done);
                break;
            }
            ASSERT_TRUE(WIFSIGNALED(status));
            ASSERT_EQ(WTERMSIG(status), SIGKILL);

            bool readOnlyNew = false;
            ASSERT_NO_FATAL_FAILURE(ReadOnlyOpenReadsOneSave(&readOnlyNew));
            {
                StrovaContext fresh;
                fresh.SetAutoBackup(GetParam().backups);
                std::unique_ptr<StrovaModel> reopened(StrovaModel::UnarchiveModel(&fresh, Text(modelPath)));
                ASSERT_NE(reopened, nullptr);
                Snapshot seen = Readable();
                bool isNew = seen == saved;
                EXPECT_EQ(isNew, readOnlyNew);
                ASSERT_TRUE(isNew || seen == committed);
                if (step == Step::Commit) {
                    EXPECT_TRUE(isNew);
                }
                ASSERT_NO_FATAL_FAILURE(ExpectReads(isNew));
                reopened->Rollback();
            }
            Snapshot after = Take();
            bool isNew = after == saved;
            ASSERT_TRUE(isNew || after == committed);
            if (step == Step::Rollback) {
                EXPECT_EQ(after, done);
            }
            ASSERT_NO_FATAL_FAILURE(ExpectReads(isNew));
            if (HasFailure())
                break;
        }
        RecordProperty(step == Step::Commit ? "commit_kill_points" : "rollback_kill_points", static_cast<int>(k - 1));
        // With backups on, each has files to remove or put back.
        if (GetParam().backups) {
            EXPECT_GT(k, 10);
        }
    }
}

// The k-th operation of the Commit or the Rollback after the second save
// fails: errno tells why, the files open as one save whole, and the same
// step again finishes the job.
TEST_P(SaveFaultTest, FailedCommitOrRollbackIsFinishedByTheNext)
{
    for (Step step : {Step::Commit, Step::Rollback}) {
        SCOPED_TRACE(step == Step::Commit ? "commit" : "rollback");
        const Snapshot &done = step == Step::Rollback && GetParam().backups ? committed : saved;
        for (long k = 1;; k++) {
            SCOPED_TRACE("operation " + std::to_string(k));
            Fixture fixture(GetParam().backups, 1);
            ASSERT_NO_FATAL_FAILURE(Committed(fixture));
            fixture.Change();
            ASSERT_EQ(fixture.model->ArchiveModel(), 1);
            errno = 0;
            faults::Arm(faults::Mode::Fail, k);
            RunStep(fixture.model, step);
            int cause = errno;
            faults::Disarm();
            if (!faults::Fired()) {
                RecordProperty(step == Step::Commit ? "commit_failure_points" : "rollback_failure_points",
                               static_cast<int>(k - 1));
                EXPECT_EQ(Take(), done);
                break;
            }
            if (Take() != done) {
                EXPECT_EQ(cause, EIO);
            }
            {
                StrovaContext fresh;
                std::unique_ptr<StrovaModel> reopened(StrovaModel::UnarchiveModel(&fresh, Text(modelPath)));
                ASSERT_NE(reopened, nullptr);
                Snapshot seen = Readable();
                ASSERT_TRUE(seen == saved || seen == committed);
                ASSERT_NO_FATAL_FAILURE(ExpectReads(seen == saved));
            }
            RunStep(fixture.model, step);
            EXPECT_EQ(Take(), done);
            if (HasFailure())
                break;
        }
    }
}

// Two processes save two states of the model at the same path at the same
// moment, many times: the directory always holds one of the two saves
// whole, one that gave 1, and the last one written when both did.
TEST_P(SaveFaultTest, TwoProcessesSavingAtOnceNeverMix)
{
    if (!GetParam().backups)
        GTEST_SKIP() << "one form with backups and one without suffice";
    // What each writes alone into an empty directory.
    Snapshot alone[2];
    for (int which = 0; which < 2; which++) {
        Clear();
        Fixture fixture(1, 1);
        fixture.Build();
        if (which == 1)
            fixture.Change();
        ASSERT_EQ(fixture.model->ArchiveModel(Text(modelPath), GetParam().binary, 36), 1);
        alone[which] = Take(false);
    }
    ASSERT_NE(alone[0], alone[1]);

    const int kTrials = 200;
    int bothWrote = 0;
    for (int trial = 0; trial < kTrials; trial++) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        Clear();
        // Backups in one of them only: the other replaces files without them.
        Fixture fixtures[2] = {Fixture(1, 1), Fixture(0, 1)};
        for (int which = 0; which < 2; which++) {
            fixtures[which].Build();
            if (which == 1)
                fixtures[which].Change();
        }
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        fflush(nullptr);
        pid_t children[2];
        for (int which = 0; which < 2; which++) {
            children[which] = fork();
            ASSERT_GE(children[which], 0);
            if (children[which] == 0) {
                close(start[1]);
                char go;
                if (read(start[0], &go, 1) != 1)
                    _exit(2);
                _exit(fixtures[which].model->ArchiveModel(Text(modelPath), GetParam().binary, 36) == 1 ? 1 : 0);
            }
        }
        close(start[0]);
        ASSERT_EQ(write(start[1], "gg", 2), 2);
        close(start[1]);
        int results[2];
        for (int which = 0; which < 2; which++) {
            int status = 0;
            ASSERT_EQ(waitpid(children[which], &status, 0), children[which]);
            ASSERT_TRUE(WIFEXITED(status));
            results[which] = WEXITSTATUS(status);
            ASSERT_LE(results[which], 1);
        }
        Snapshot seen = Take(false);
        if (results[0] == 0 && results[1] == 0) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        bool isFirst = seen == alone[0];
        bool isSecond = seen == alone[1];
        ASSERT_TRUE(isFirst || isSecond);
        // A save that gave 0 wrote nothing.
        if (isFirst) {
            EXPECT_EQ(results[0], 1);
        }
        if (isSecond) {
            EXPECT_EQ(results[1], 1);
        }
        bothWrote += results[0] == 1 && results[1] == 1;
        ASSERT_NO_FATAL_FAILURE(ExpectReads(isSecond));
        if (HasFailure())
            break;
    }
    RecordProperty("trials", kTrials);
    RecordProperty("both_wrote", bothWrote);
    // Waiting for each other, both get written.
    EXPECT_GT(bothWrote, kTrials / 2);
}

INSTANTIATE_TEST_SUITE_P(Forms, SaveFaultTest, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<Form> &info) {
                             std::string name = info.param.name;
                             for (char &c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
