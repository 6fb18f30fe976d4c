// Backups kept while saving, commit and rollback, and what a failed save
// leaves behind.

#include "SaveBatch.hpp"
#include "model_files.hpp"
#include "test_access.h"

#include "SKVString.h"
#include "cNameValuePair.h"
#include "cSetString.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class BackupTest : public ModelFileTest
{
protected:
    // A model saved once and committed: its files exist and have no backups.
    StrovaModel *SavedNorth(short binary = 1)
    {
        StrovaModel *model = NewNorth();
        path = Path(binary ? "North.bin" : "North.txt");
        EXPECT_EQ(model->ArchiveModel(Text(path), binary, 36), 1);
        model->Commit();
        return model;
    }

    std::set<std::string> Listed(StrovaModel &model)
    {
        std::set<std::string> names;
        cSetString *list = StrovaTestAccess::ListBackups(model);
        for (int i = 0; i < list->Count(); i++)
            names.insert(list->NthObject(i)->String());
        delete list;
        return names;
    }

    std::string path;
};

} // namespace

TEST_F(BackupTest, TwoSavesKeepOneBackupOfTheStateBeforeTheFirst)
{
    StrovaModel *model = SavedNorth();
    std::string wireframe = path + ".wireframe";
    std::string before = ReadFileBytes(path);
    std::string wireframeBefore = ReadFileBytes(wireframe);

    model->SetRotation(1.0f);
    ASSERT_EQ(model->ArchiveModel(), 1);
    model->SetRotation(2.0f);
    ASSERT_EQ(model->ArchiveModel(), 1);
    std::string after = ReadFileBytes(path);
    EXPECT_NE(after, before);

    EXPECT_EQ(Entries(),
              (std::set<std::string>{"North.bin", "North.bin.bak", "North.bin.wireframe", "North.bin.wireframe.bak"}));
    EXPECT_EQ(ReadFileBytes(path + ".bak"), before);
    EXPECT_EQ(ReadFileBytes(wireframe + ".bak"), wireframeBefore);

    model->Rollback();
    EXPECT_EQ(Entries(), (std::set<std::string>{"North.bin", "North.bin.wireframe"}));
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(ReadFileBytes(wireframe), wireframeBefore);
    delete model;
}

TEST_F(BackupTest, CommitRemovesTheBackupsAndKeepsTheSavedFiles)
{
    StrovaModel *model = SavedNorth();
    model->SetRotation(1.0f);
    ASSERT_EQ(model->ArchiveModel(), 1);
    std::string saved = ReadFileBytes(path);
    model->Commit();
    EXPECT_EQ(Entries(), (std::set<std::string>{"North.bin", "North.bin.wireframe"}));
    EXPECT_EQ(ReadFileBytes(path), saved);
    // After a commit the next save backs up the committed state.
    ASSERT_EQ(model->ArchiveModel(), 1);
    EXPECT_EQ(ReadFileBytes(path + ".bak"), saved);
    delete model;
}

// Files that did not exist before the saves since the last commit have no
// earlier state: no backup, and a rollback removes them.
TEST_F(BackupTest, RollbackRemovesFilesCreatedSinceTheLastCommit)
{
    StrovaModel *model = NewNorth();
    path = Path("North.bin");
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    ASSERT_EQ(model->ArchiveModel(), 1);
    EXPECT_EQ(Entries(), (std::set<std::string>{"North.bin", "North.bin.wireframe"}));
    EXPECT_EQ(StrovaTestAccess::FilesCreated(*model)->Count(), 2);

    model->Rollback();
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(StrovaTestAccess::FilesCreated(*model)->Count(), 0);
    delete model;
}

TEST_F(BackupTest, CommitKeepsCreatedFilesAndRemovesScheduledOnes)
{
    StrovaModel *model = NewNorth();
    path = Path("North.bin");
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    std::string side = path + ".17";
    WriteFileBytes(side, "side data");
    StrovaTestAccess::ScheduleDelete(*model, side.c_str());
    ASSERT_EQ(model->ArchiveModel(), 1);
    // Scheduled files stay until the commit while backups are on.
    EXPECT_TRUE(FileExists(side));

    model->Commit();
    EXPECT_EQ(Entries(), (std::set<std::string>{"North.bin", "North.bin.wireframe"}));
    EXPECT_EQ(StrovaTestAccess::FilesCreated(*model)->Count(), 0);
    EXPECT_EQ(StrovaTestAccess::FilesDeleted(*model)->Count(), 0);
    delete model;
}

TEST_F(BackupTest, RollbackCancelsScheduledDeletions)
{
    StrovaModel *model = SavedNorth();
    std::string side = path + ".17";
    WriteFileBytes(side, "side data");
    StrovaTestAccess::ScheduleDelete(*model, side.c_str());
    ASSERT_EQ(model->ArchiveModel(), 1);
    model->Rollback();
    EXPECT_EQ(ReadFileBytes(side), "side data");
    EXPECT_EQ(StrovaTestAccess::FilesDeleted(*model)->Count(), 0);
    model->Commit();
    EXPECT_TRUE(FileExists(side));
    delete model;
}

TEST_F(BackupTest, WithoutBackupsASaveInPlaceRemovesScheduledFilesAtOnce)
{
    context.SetAutoBackup(0);
    StrovaModel *model = NewNorth();
    path = Path("North.bin");
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    std::string side = path + ".17";
    WriteFileBytes(side, "side data");
    StrovaTestAccess::ScheduleDelete(*model, side.c_str());

    // Only a save in place removes them.
    ASSERT_EQ(model->ArchiveModel(Text(path), 1, 36), 1);
    EXPECT_TRUE(FileExists(side));
    ASSERT_EQ(model->ArchiveModel(), 1);
    EXPECT_FALSE(FileExists(side));
    EXPECT_EQ(StrovaTestAccess::FilesDeleted(*model)->Count(), 0);
    EXPECT_EQ(Entries(), (std::set<std::string>{"North.bin", "North.bin.wireframe"}));
    delete model;
}

// A backup is made only while the switch holds exactly 1.
TEST_F(BackupTest, BackupsOnlyWhileTheSwitchIsOne)
{
    const short settings[] = {0, 2, -1};
    for (short setting : settings) {
        SCOPED_TRACE(setting);
        StrovaContext local;
        StrovaModel *model = NewNorthIn(&local);
        std::string file = Path("S" + std::to_string(setting) + ".bin");
        ASSERT_EQ(model->ArchiveModel(Text(file), 1, 36), 1);
        local.SetAutoBackup(setting);
        ASSERT_EQ(model->ArchiveModel(), 1);
        EXPECT_FALSE(FileExists(file + ".bak"));
        EXPECT_EQ(StrovaTestAccess::FilesCreated(*model)->Count(), 2);
        delete model;
    }
}

// Commit and rollback touch only this model's backups: its model file's,
// its wireframe file's and its side files', never those of a model whose
// name merely begins the same way.
TEST_F(BackupTest, OnlyThisModelsBackupsAreListed)
{
    StrovaModel *model = SavedNorth();
    const char *own[] = {"North.bin.bak", "North.bin.wireframe.bak", "North.bin.12.bak", "North.bin.12.wireframe.bak",
                         "North.bin.BAK"};
    const char *others[] = {"North.binary.bak",           "North.bin.old.bak",        "North.bin2.bak",
                            "North.bin.12x.bak",          "North.bin..bak",           "North.bin.bak.bak",
                            "North.bin.wireframe.12.bak", "North.bin.x.wireframe.bak"};
    std::set<std::string> expected;
    for (const char *name : own) {
        WriteFileBytes(Path(name), name);
        expected.insert(Path(name));
    }
    for (const char *name : others)
        WriteFileBytes(Path(name), name);
    EXPECT_EQ(Listed(*model), expected);

    model->Commit();
    for (const char *name : own)
        EXPECT_FALSE(FileExists(Path(name))) << name;
    for (const char *name : others)
        EXPECT_EQ(ReadFileBytes(Path(name)), name);

    // Two spellings of one backup would both restore the same file.
    for (const char *name : own) {
        if (std::string(name) != "North.bin.BAK")
            WriteFileBytes(Path(name), name);
    }
    model->Rollback();
    for (const char *name : others)
        EXPECT_EQ(ReadFileBytes(Path(name)), name);
    EXPECT_EQ(ReadFileBytes(path), "North.bin.bak");
    EXPECT_EQ(ReadFileBytes(path + ".12"), "North.bin.12.bak");
    delete model;
}

// An existing file whose backup cannot be made fails the save, and is not
// taken for a file the save created: a rollback must not delete it.
TEST_F(BackupTest, ExistingFileThatCannotBeBackedUpFailsTheSave)
{
    // The backup's name is longer than a file name may be.
    std::string name(252 - 4, 'p');
    name += ".bin";
    std::string precious = Path(name);
    WriteFileBytes(precious, "precious");

    StrovaModel *model = NewNorth();
    EXPECT_EQ(model->ArchiveModel(Text(precious), 1, 36), 0);
    EXPECT_EQ(StrovaTestAccess::FilesCreated(*model)->Count(), 0);
    model->Rollback();
    EXPECT_EQ(ReadFileBytes(precious), "precious");
    EXPECT_EQ(Entries(), (std::set<std::string>{name}));
    delete model;
}

// A save that cannot write its model file gives 0, leaves the last good file
// and its backup, and a commit after it keeps the backup.
TEST_F(BackupTest, FailedSaveKeepsTheLastGoodStateThroughACommit)
{
    StrovaModel *model = SavedNorth();
    std::string good = ReadFileBytes(path);
    std::string blocker = SavingName(path);
    ASSERT_EQ(mkdir(blocker.c_str(), 0777), 0);

    model->SetRotation(5.0f);
    EXPECT_EQ(model->ArchiveModel(), 0);
    EXPECT_EQ(ReadFileBytes(path), good);
    EXPECT_EQ(ReadFileBytes(path + ".bak"), good);
    model->Commit();
    EXPECT_EQ(ReadFileBytes(path + ".bak"), good);

    // Once a save succeeds, commit works again.
    rmdir(blocker.c_str());
    ASSERT_EQ(model->ArchiveModel(), 1);
    model->Commit();
    EXPECT_FALSE(FileExists(path + ".bak"));
    delete model;
}

// The wireframe file is part of the save: when it cannot be written, the
// save fails and the model file stays as it was.
TEST_F(BackupTest, FailedWireframeFileFailsTheSave)
{
    StrovaModel *model = SavedNorth();
    std::string good = ReadFileBytes(path);
    std::string goodWireframe = ReadFileBytes(path + ".wireframe");
    std::string blocker = SavingName(path + ".wireframe");
    ASSERT_EQ(mkdir(blocker.c_str(), 0777), 0);

    model->SetRotation(5.0f);
    EXPECT_EQ(model->ArchiveModel(), 0);
    EXPECT_EQ(ReadFileBytes(path), good);
    EXPECT_EQ(ReadFileBytes(path + ".wireframe"), goodWireframe);
    EXPECT_FALSE(FileExists(SavingName(path)));
    // The counters of a failed save are not spent.
    EXPECT_EQ(model->Version(0), 1);
    EXPECT_EQ(model->WireframeVersion(0), 1);
    rmdir(blocker.c_str());
    delete model;
}

// A disk that fills up part-way: in a child process whose file size limit
// is below what the save writes.
TEST_F(BackupTest, SaveCutShortByTheFileSizeLimitKeepsTheOldFile)
{
    const short backupSettings[] = {0, 1};
    for (short backups : backupSettings) {
        SCOPED_TRACE(backups);
        StrovaContext local;
        local.SetAutoBackup(backups);
        StrovaModel *model = NewNorthIn(&local);
        std::string file = Path(backups ? "B1.bin" : "B0.bin");
        ASSERT_EQ(model->ArchiveModel(Text(file), 1, 36), 1);
        model->Commit();
        std::string good = ReadFileBytes(file);
        std::string goodWireframe = ReadFileBytes(file + ".wireframe");
        std::string value(1000, 'v');
        for (int i = 0; i < 200; i++) {
            std::string key = "key" + std::to_string(i);
            model->NameValuePairs()->SetNameValuePair(Text(key), Text(value));
        }

        fflush(nullptr);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            signal(SIGXFSZ, SIG_IGN);
            struct rlimit limit;
            limit.rlim_cur = 16384;
            limit.rlim_max = 16384;
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(2);
            STROVABOOL saved = model->ArchiveModel();
            model->Commit();
            _exit(saved == 0 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut save did not report its failure";
        EXPECT_EQ(ReadFileBytes(file), good);
        EXPECT_EQ(ReadFileBytes(file + ".wireframe"), goodWireframe);
        EXPECT_FALSE(FileExists(SavingName(file)));
        if (backups) {
            EXPECT_EQ(ReadFileBytes(file + ".bak"), good);
        }

        StrovaModel *opened = StrovaModel::UnarchiveModel(&local, Text(file));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->NameValuePairs()->Count(), 0);
        delete opened;
        delete model;
    }
}

// What a killed save leaves beside the model's files (temporaries, second
// names of replaced files) is removed by the next save, commit and rollback;
// files of other names are not the model's and stay.
TEST_F(BackupTest, LeftoversOfAKilledSaveAreRemovedByTheNextSaveCommitAndRollback)
{
    enum Step
    {
        kSave,
        kCommit,
        kRollback
    };
    for (Step step : {kSave, kCommit, kRollback}) {
        SCOPED_TRACE(step);
        StrovaModel *model = SavedNorth();
        std::string name = std::filesystem::path(path).filename().string();
        const std::vector<std::string> ours = {
            ".saving", ".wireframe.saving", ".12.saving", ".12.wireframe.saving", ".12.replaced", ".replaced"};
        const std::vector<std::string> others = {"x.saving", ".12x.saving", ".abc.saving", ".12.saving.keep"};
        for (const std::string &ending : ours)
            WriteFileBytes(path + ending, "left");
        for (const std::string &ending : others)
            WriteFileBytes(path + ending, "other");
        WriteFileBytes(Path("Other.saving"), "other");
        if (step == kSave) {
            ASSERT_EQ(model->ArchiveModel(), 1);
            model->Commit();
        } else if (step == kCommit) {
            model->Commit();
        } else {
            model->Rollback();
        }
        for (const std::string &ending : ours)
            EXPECT_FALSE(FileExists(path + ending)) << ending;
        for (const std::string &ending : others)
            EXPECT_EQ(ReadFileBytes(path + ending), "other") << ending;
        EXPECT_EQ(ReadFileBytes(Path("Other.saving")), "other");
        delete model;
        for (const auto &entry : std::filesystem::directory_iterator(dir))
            std::filesystem::remove(entry.path());
    }
}

// A temporary of a save by a process that is gone is swept; one that a
// running process may still be writing is left alone.
TEST_F(BackupTest, TemporariesOfARunningProcessAreLeftAlone)
{
    StrovaModel *model = SavedNorth();
    pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    std::string dead = path + ".12.saving." + std::to_string(gone);
    std::string running = path + ".12.saving." + std::to_string(getppid());
    WriteFileBytes(dead, "left");
    WriteFileBytes(running, "writing");
    ASSERT_EQ(model->ArchiveModel(), 1);
    model->Commit();
    EXPECT_FALSE(FileExists(dead));
    EXPECT_EQ(ReadFileBytes(running), "writing");
    delete model;
}

// The list of files a crash left while they were put in place names only
// the model's own files: one naming any other file is not followed, and the
// other file stays as it was.
TEST_F(BackupTest, ListOfAnInterruptedSaveNamesOnlyTheModelsFiles)
{
    StrovaModel *model = SavedNorth();
    std::string good = ReadFileBytes(path);
    delete model;
    const std::vector<std::string> foreign = {"Other.txt", "../North.bin", "North.bin/x", "North.binx"};
    for (const std::string &name : foreign) {
        SCOPED_TRACE(name);
        WriteFileBytes(Path("Other.txt"), "mine");
        WriteFileBytes(Path("Other.txt.saving"), "replaced");
        WriteFileBytes(path + ".placing", "1 " + std::to_string(name.size()) + " " + name + "\nend\n");
        StrovaContext fresh;
        std::unique_ptr<StrovaModel> read(StrovaModel::UnarchiveModel(&fresh, Text(path)));
        EXPECT_NE(read, nullptr);
        EXPECT_EQ(ReadFileBytes(Path("Other.txt")), "mine");
        EXPECT_EQ(ReadFileBytes(Path("Other.txt.saving")), "replaced");
        EXPECT_FALSE(FileExists(path + ".placing"));
        EXPECT_EQ(ReadFileBytes(path), good);
    }
}

// A complete list is finished by the next open: the model's temporaries
// that are still there replace their files.
TEST_F(BackupTest, CompleteListOfAnInterruptedSaveIsFinishedByTheNextOpen)
{
    StrovaModel *model = SavedNorth();
    model->SetRotation(7.0f);
    ASSERT_EQ(model->ArchiveModel(), 1);
    std::string newer = ReadFileBytes(path);
    model->Rollback();
    std::string older = ReadFileBytes(path);
    ASSERT_NE(newer, older);
    delete model;

    std::string name = std::filesystem::path(path).filename().string();
    WriteFileBytes(path + ".saving", newer);
    WriteFileBytes(path + ".placing", "1 " + std::to_string(name.size()) + " " + name + "\nend\n");
    StrovaContext fresh;
    std::unique_ptr<StrovaModel> read(StrovaModel::UnarchiveModel(&fresh, Text(path)));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Rotation(), 7.0f);
    EXPECT_EQ(Entries(), (std::set<std::string>{name, name + ".wireframe"}));

    // Cut before its end line, the list was being written: nothing had been
    // renamed, and the old files stay.
    WriteFileBytes(path + ".saving", older);
    WriteFileBytes(path + ".placing", "1 " + std::to_string(name.size()) + " " + name + "\n");
    StrovaContext again;
    read.reset(StrovaModel::UnarchiveModel(&again, Text(path)));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Rotation(), 7.0f);
    EXPECT_FALSE(FileExists(path + ".placing"));
}
