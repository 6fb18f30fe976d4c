#ifndef SAVE_BATCH_HPP
#define SAVE_BATCH_HPP

// The files of one model save. Each is written complete under its temporary
// name beside its final one; only when every one is complete are they put in
// place together, so that the directory holds the old save or the new one
// whole, also after a crash at any point.
//
// Putting in place: a second name (".replaced") is linked to every file
// about to be replaced, a list of the files (".placing" beside the model
// file) is written and synced, the temporaries are renamed over their final
// names, the one added last (the model file) last, and the list is removed.
// A failure on the way renames the list to ".unplacing" and puts the
// replaced files back. The next open, save, commit or rollback finishes
// whichever of the two a crash interrupted.

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

// The temporary name of a file of a save: its final name with this, a point
// and the writing process's identifier appended, so that no two processes
// write the same temporary; a file that a dead process left is swept.
inline constexpr const char *kSavingEnding = ".saving";
// A backup: the name of the file it keeps with this appended (matched
// without regard to case).
inline constexpr const char *kBackupEnding = ".bak";
std::string SavingEnding();
std::string SavingName(const std::string &finalName);
// A wireframe file: the name of the file it belongs to (the model file, a
// geometry's data file) with this appended.
inline constexpr const char *kWireframeEnding = ".wireframe";

class SaveBatch
{
public:
    // The file for finalName is complete under its temporary name. undo puts
    // back what writing it changed in memory, should the save fail.
    void Add(const std::string &finalName, std::function<void()> undo);
    // Runs once the save has replaced the old one.
    void AfterSuccess(std::function<void()> action);
    // Puts every file in place. True once the new save has replaced the old
    // one; false when the old one is still in place, every file as it was.
    bool Place(const std::string &modelPath);
    // The save failed: removes the temporaries and undoes the writes in
    // memory, the latest first.
    void Discard();
    // The final names of the files of the save, in the order written.
    void FinalNames(std::vector<std::string> &names) const;

private:
    struct Entry
    {
        std::string finalName;
        bool existed;
    };
    // 1 placed; 0 not, every file as it was; -1 not, with the list left for
    // the next open to finish forwards.
    int PlaceEntries(const std::string &modelPath);

    std::vector<Entry> entries_;
    // The final names of entries_, which a save adds to once per side file.
    std::unordered_set<std::string> names_;
    std::vector<std::function<void()>> undos_;
    std::vector<std::function<void()>> successes_;
};

// What may stand between a model file's path and the ending of one of its
// own files: nothing (the model file), ".wireframe" (its wireframe file), "."
// and an identifier (a side file), or that and ".wireframe".
bool IsOwnFileMiddle(const std::string &middle);

// Finishes a save of the model at modelPath that a crash interrupted while
// its files were put in place: forwards when the list of them was complete,
// backwards when it was being undone; then a commit or rollback that a crash
// interrupted. False when that could not be done.
bool RecoverModelFiles(const std::string &modelPath);

// CommitModelFiles makes the last saves of the model at modelPath final: it
// removes the backups of the files in backedUp and the files in removed.
// RollbackModelFiles puts the backups of the files in backedUp back instead
// and removes the files in created. Each first records what it will do beside the model file, so that a crash on
// the way is finished by RecoverModelFiles. False when anything failed; a
// list left behind is finished later.
bool CommitModelFiles(const std::string &modelPath, const std::vector<std::string> &backedUp,
                      const std::vector<std::string> &removed);
bool RollbackModelFiles(const std::string &modelPath, const std::vector<std::string> &backedUp,
                        const std::vector<std::string> &created);

// When what a crash left of a save, commit or rollback of the model at
// modelPath cannot be finished here (no write access), describes the state
// it stands for without changing a file: ReadablePath then gives, for each
// file of the model, where that state's file lies (its temporary, its second
// name or its backup; "" for one that state has not). True when it could.
// A recovery that succeeds later forgets the description.
bool DescribeUnfinishedFiles(const std::string &modelPath);
// Where to read the file at path: path itself unless a description above
// places it elsewhere and that file is still there.
std::string ReadablePath(const std::string &path);

// Removes what an interrupted save of that model left beside its files:
// temporaries and second names of replaced files.
void SweepModelTemporaries(const std::string &modelPath);

// Whether anything stands at path (a dangling link too).
bool PathExists(const std::string &path);

// Copies the bytes of `from` into a new file `to` (which must not exist yet),
// synced; for file systems that offer no hard links. On failure `to` is
// removed.
bool CopyNewFile(const std::string &from, const std::string &to);

// Puts the file kept under a second name back in place of path; when both
// names are of the same file, the second name is removed.
bool RestoreFileFrom(const std::string &kept, const std::string &path);

// Syncs the directory of path, so that renames in it last.
bool SyncDirectoryOf(const std::string &path);

// An exclusive kernel lock on the files of the model at modelPath, held by
// every save, commit and rollback for its length and by an open that
// finishes what a crash left: a second one waits until the first is done.
// It lies on a file beside the model file that is there only while a lock is
// held (or after a crash, until the next holder). Where that file cannot be
// made (no write access), it is not held; nobody can change the files there
// then, unless another user can, whose lock is still waited for when the
// file can be read.
class ModelFilesLock
{
public:
    explicit ModelFilesLock(const std::string &modelPath);
    ~ModelFilesLock();
    ModelFilesLock(const ModelFilesLock &) = delete;
    ModelFilesLock &operator=(const ModelFilesLock &) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    std::string path_;
    int fd_ = -1;
    bool owned_ = false;
};

// Whether a save, commit or rollback of the model at modelPath left
// anything to finish, or holds its lock now.
bool AnythingLeftToFinish(const std::string &modelPath);

// The cause of the first failed file operation of a save, commit or
// rollback: BeginFailures forgets it, NoteFailure keeps errno (EIO when 0)
// unless a cause is kept already and gives result, SetFailureErrno puts the
// kept cause (EIO when none) in errno.
void BeginFailures();
int FirstFailure();
bool NoteFailure(bool result);
inline int NoteFailure(int result)
{
    NoteFailure(false);
    return result;
}
void SetFailureErrno();

#endif
