#include "SaveBatch.hpp"

#include "RecordFields.hpp"

#include <cerrno>
#include <cstdio>
#include <csignal>
#include <cstring>
#include <map>
#include <mutex>

#include <dirent.h>
#include <strings.h>
#include <sys/file.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

thread_local int firstFailure = 0;

} // namespace

void BeginFailures()
{
    firstFailure = 0;
}

int FirstFailure()
{
    return firstFailure;
}

bool NoteFailure(bool result)
{
    if (firstFailure == 0)
        firstFailure = errno != 0 ? errno : EIO;
    return result;
}

void SetFailureErrno()
{
    errno = firstFailure != 0 ? firstFailure : EIO;
}

namespace {

// A second name of a file while a save replaces it.
const char *const kReplacedEnding = ".replaced";
// The list of the files being put in place, beside the model file, and the
// same list once that is being undone.
const char *const kPlacingEnding = ".placing";
const char *const kUnplacingEnding = ".unplacing";
const char *const kListEnd = "end";
// The list of what a commit removes and of what a rollback puts back, each
// beside the model file while it runs.
const char *const kCommittingEnding = ".committing";
const char *const kRollingBackEnding = ".rollingback";
// The file of the lock of a model's files.
const char *const kLockEnding = ".savelock";

// The model file's directory with its slash ("" for the working directory).
std::string DirectoryPart(const std::string &path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A name of the list is one of the model's own files, in its directory.
bool IsOwnName(const std::string &modelPath, const std::string &name)
{
    std::string directory = DirectoryPart(modelPath);
    std::string model = modelPath.substr(directory.size());
    return name.size() >= model.size() && name.compare(0, model.size(), model) == 0 &&
           IsOwnFileMiddle(name.substr(model.size()));
}

struct ListEntry
{
    std::string name;
    bool existed;
    // What the file's temporary name has after its final one.
    std::string saving = kSavingEnding;
};

const char *const kSavingHead = "saving";

// The ending of a temporary name: ".saving", alone (from a save that named
// no process) or with a point and a process identifier.
bool IsSavingEnding(const std::string &ending, pid_t *process = nullptr)
{
    size_t n = strlen(kSavingEnding);
    if (ending.compare(0, n, kSavingEnding) != 0)
        return false;
    if (ending.size() == n) {
        if (process != nullptr)
            *process = 0;
        return true;
    }
    if (ending[n] != '.' || ending.size() == n + 1 || ending.size() > n + 11 ||
        ending.find_first_not_of("0123456789", n + 1) != std::string::npos)
        return false;
    if (process != nullptr)
        *process = static_cast<pid_t>(std::stoll(ending.substr(n + 1)));
    return true;
}

// Optionally the ending of the temporaries ("saving", its length and the
// ending); each entry: whether the file existed, the name's length and the
// name; then the end line. False for a list cut short or not ours.
bool ReadList(const std::string &listPath, const std::string &modelPath, std::vector<ListEntry> &entries)
{
    FILE *file = fopen(listPath.c_str(), "rb");
    if (file == nullptr)
        return false;
    bool complete = false;
    std::string saving = kSavingEnding;
    for (;;) {
        char head[16] = {};
        if (fscanf(file, "%15s", head) != 1)
            break;
        if (strcmp(head, kListEnd) == 0) {
            complete = fgetc(file) == '\n';
            break;
        }
        bool ending = strcmp(head, kSavingHead) == 0 && entries.empty();
        if (!ending && strcmp(head, "0") != 0 && strcmp(head, "1") != 0)
            break;
        size_t length = 0;
        if (fscanf(file, "%zu", &length) != 1 || length == 0 || length > 4096 || fgetc(file) != ' ')
            break;
        std::string name(length, '\0');
        if (fread(&name[0], 1, length, file) != length || fgetc(file) != '\n')
            break;
        if (ending) {
            if (!IsSavingEnding(name))
                break;
            saving = name;
            continue;
        }
        if (!IsOwnName(modelPath, name))
            break;
        entries.push_back(ListEntry{name, head[0] == '1', saving});
    }
    fclose(file);
    return complete;
}

bool WriteList(const std::string &listPath, const std::vector<ListEntry> &entries)
{
    FILE *file = fopen(listPath.c_str(), "wb");
    if (file == nullptr)
        return NoteFailure(false);
    if (!entries.empty() && entries.front().saving != kSavingEnding)
        fprintf(file, "%s %zu %s\n", kSavingHead, entries.front().saving.size(), entries.front().saving.c_str());
    for (const ListEntry &entry : entries)
        fprintf(file, "%d %zu %s\n", entry.existed ? 1 : 0, entry.name.size(), entry.name.c_str());
    fprintf(file, "%s\n", kListEnd);
    if (!FinishWrittenFile(file)) {
        remove(listPath.c_str());
        return false;
    }
    return true;
}

// A second name for a file that is about to be replaced; a copy where the
// file system has no links.
bool KeepReplaced(const std::string &path)
{
    std::string kept = path + kReplacedEnding;
    remove(kept.c_str());
    if (link(path.c_str(), kept.c_str()) == 0)
        return true;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK)
        return NoteFailure(false);
    return CopyNewFile(path, kept);
}

// Puts back the files of a list whose placing is undone: each replaced file
// from its second name, each new one removed. Idempotent, so that a crash
// in the middle is finished by doing it again.
bool PutBack(const std::string &directory, const std::vector<ListEntry> &entries)
{
    bool ok = true;
    for (const ListEntry &entry : entries) {
        std::string path = directory + entry.name;
        std::string kept = path + kReplacedEnding;
        if (entry.existed) {
            if (PathExists(kept) && !RestoreFileFrom(kept, path))
                ok = NoteFailure(false);
        } else if (remove(path.c_str()) != 0 && errno != ENOENT) {
            ok = NoteFailure(false);
        }
        std::string temporary = path + entry.saving;
        if (unlink(temporary.c_str()) != 0 && errno != ENOENT)
            ok = NoteFailure(false);
    }
    return ok;
}

// Renames what is left of the temporaries over their final names; those
// already renamed are in place.
bool PutForward(const std::string &directory, const std::vector<ListEntry> &entries)
{
    for (const ListEntry &entry : entries) {
        std::string path = directory + entry.name;
        std::string temporary = path + entry.saving;
        if (PathExists(temporary) && rename(temporary.c_str(), path.c_str()) != 0)
            return NoteFailure(false);
    }
    return true;
}

void RemoveReplaced(const std::string &directory, const std::vector<ListEntry> &entries)
{
    for (const ListEntry &entry : entries) {
        if (entry.existed)
            remove((directory + entry.name + kReplacedEnding).c_str());
    }
}

// Undoes a placing whose list is at listPath: the list becomes the undoing
// list first, so that a crash from then on is finished backwards.
bool Unplace(const std::string &modelPath, const std::string &listPath, const std::vector<ListEntry> &entries)
{
    std::string undoing = modelPath + kUnplacingEnding;
    if (listPath != undoing && rename(listPath.c_str(), undoing.c_str()) != 0)
        return NoteFailure(false);
    std::string directory = DirectoryPart(modelPath);
    if (!PutBack(directory, entries) || !SyncDirectoryOf(modelPath))
        return false;
    remove(undoing.c_str());
    return true;
}

bool EndsWith(const std::string &text, const char *ending)
{
    size_t n = strlen(ending);
    return text.size() >= n && text.compare(text.size() - n, n, ending) == 0;
}

} // namespace

std::string SavingEnding()
{
    return std::string(kSavingEnding) + "." + std::to_string(getpid());
}

std::string SavingName(const std::string &finalName)
{
    return finalName + SavingEnding();
}

bool PathExists(const std::string &path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

bool CopyNewFile(const std::string &from, const std::string &to)
{
    FILE *in = fopen(from.c_str(), "rb");
    if (in == nullptr)
        return NoteFailure(false);
    int fd = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    FILE *out = fd < 0 ? nullptr : fdopen(fd, "wb");
    if (out == nullptr) {
        NoteFailure(false);
        if (fd >= 0)
            close(fd);
        fclose(in);
        return false;
    }
    char buffer[65536];
    bool ok = true;
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, in)) > 0) {
        if (fwrite(buffer, 1, got, out) != got) {
            ok = NoteFailure(false);
            break;
        }
    }
    if (ferror(in))
        ok = NoteFailure(false);
    fclose(in);
    if (!FinishWrittenFile(out))
        ok = false;
    if (!ok)
        remove(to.c_str());
    return ok;
}

bool RestoreFileFrom(const std::string &kept, const std::string &path)
{
    // Renaming one name of a file over another name of the same file does
    // nothing: both would stay.
    struct stat keptInfo;
    struct stat pathInfo;
    if (stat(kept.c_str(), &keptInfo) == 0 && stat(path.c_str(), &pathInfo) == 0 &&
        keptInfo.st_dev == pathInfo.st_dev && keptInfo.st_ino == pathInfo.st_ino)
        return remove(kept.c_str()) == 0;
    return rename(kept.c_str(), path.c_str()) == 0;
}

bool IsOwnFileMiddle(const std::string &middle)
{
    if (middle.empty() || middle == kWireframeEnding)
        return true;
    if (middle[0] != '.')
        return false;
    size_t end = middle.size();
    size_t wire = strlen(kWireframeEnding);
    if (end > wire && middle.compare(end - wire, wire, kWireframeEnding) == 0)
        end -= wire;
    if (end < 2)
        return false;
    for (size_t i = 1; i < end; i++) {
        if (middle[i] < '0' || middle[i] > '9')
            return false;
    }
    return true;
}

bool SyncDirectoryOf(const std::string &path)
{
    std::string directory = DirectoryPart(path);
    int fd = open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return NoteFailure(false);
    bool ok = fsync(fd) == 0 || errno == EINVAL || errno == EROFS || NoteFailure(false);
    close(fd);
    return ok;
}

void SaveBatch::Add(const std::string &finalName, std::function<void()> undo)
{
    if (undo)
        undos_.push_back(std::move(undo));
    // Written twice in one save: the temporary holds the later content.
    if (!names_.insert(finalName).second)
        return;
    entries_.push_back(Entry{finalName, false});
}

void SaveBatch::FinalNames(std::vector<std::string> &names) const
{
    names.clear();
    for (const Entry &entry : entries_)
        names.push_back(entry.finalName);
}

void SaveBatch::AfterSuccess(std::function<void()> action)
{
    successes_.push_back(std::move(action));
}

void SaveBatch::Discard()
{
    for (const Entry &entry : entries_)
        unlink(SavingName(entry.finalName).c_str());
    for (auto undo = undos_.rbegin(); undo != undos_.rend(); ++undo)
        (*undo)();
    entries_.clear();
    names_.clear();
    undos_.clear();
    successes_.clear();
}

bool SaveBatch::Place(const std::string &modelPath)
{
    int placed = PlaceEntries(modelPath);
    if (placed < 0) {
        // The list stays for the next open to finish forwards: its
        // temporaries must stay too.
        entries_.clear();
        names_.clear();
    }
    if (placed <= 0) {
        Discard();
        return false;
    }
    for (auto &action : successes_)
        action();
    entries_.clear();
    names_.clear();
    undos_.clear();
    successes_.clear();
    return true;
}

int SaveBatch::PlaceEntries(const std::string &modelPath)
{
    std::string directory = DirectoryPart(modelPath);
    std::vector<ListEntry> list;
    for (Entry &entry : entries_) {
        if (entry.finalName.compare(0, directory.size(), directory) != 0)
            return 0;
        std::string name = entry.finalName.substr(directory.size());
        if (!IsOwnName(modelPath, name))
            return 0;
        entry.existed = PathExists(entry.finalName);
        list.push_back(ListEntry{name, entry.existed, SavingEnding()});
    }
    auto forget = [&] { RemoveReplaced(directory, list); };
    for (const Entry &entry : entries_) {
        if (entry.existed && !KeepReplaced(entry.finalName)) {
            forget();
            return 0;
        }
    }
    std::string listPath = modelPath + kPlacingEnding;
    if (!WriteList(listPath, list)) {
        forget();
        return 0;
    }
    if (!SyncDirectoryOf(modelPath)) {
        remove(listPath.c_str());
        forget();
        return 0;
    }
    if (!PutForward(directory, list) || !SyncDirectoryOf(modelPath)) {
        // When the list cannot even be marked as undone, it stays for the
        // next open to finish forwards.
        std::string undoing = modelPath + kUnplacingEnding;
        if (rename(listPath.c_str(), undoing.c_str()) != 0)
            return NoteFailure(-1);
        Unplace(modelPath, undoing, list);
        return 0;
    }
    // The new save is in place from here on: a list left behind is finished
    // forwards.
    remove(listPath.c_str());
    RemoveReplaced(directory, list);
    SyncDirectoryOf(modelPath);
    return 1;
}

namespace {

// The backups in a directory by the name of the file each keeps: the
// ending is matched without regard to case, the exact spelling first.
std::map<std::string, std::vector<std::string>> BackupsIn(const std::string &directory)
{
    std::map<std::string, std::vector<std::string>> backups;
    DIR *dir = opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr)
        return backups;
    size_t n = strlen(kBackupEnding);
    while (struct dirent *entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() <= n || strcasecmp(name.c_str() + name.size() - n, kBackupEnding) != 0)
            continue;
        std::vector<std::string> &spellings = backups[name.substr(0, name.size() - n)];
        if (name.compare(name.size() - n, n, kBackupEnding) == 0)
            spellings.insert(spellings.begin(), directory + name);
        else
            spellings.push_back(directory + name);
    }
    closedir(dir);
    return backups;
}

// A commit's entries: the backups of a file (existed) to remove, or a file
// scheduled for deletion. Idempotent.
bool FinishCommit(const std::string &directory, const std::vector<ListEntry> &entries)
{
    bool ok = true;
    std::map<std::string, std::vector<std::string>> backups = BackupsIn(directory);
    for (const ListEntry &entry : entries) {
        std::vector<std::string> paths;
        if (entry.existed)
            paths = backups[entry.name];
        else
            paths.push_back(directory + entry.name);
        for (const std::string &path : paths) {
            if (remove(path.c_str()) != 0 && errno != ENOENT)
                ok = NoteFailure(false);
        }
    }
    return ok;
}

// A rollback's entries: a file its backup is put back over (existed), or a
// file created since the last commit, removed. Idempotent: a backup put back
// is gone.
bool FinishRollback(const std::string &directory, const std::vector<ListEntry> &entries)
{
    bool ok = true;
    std::map<std::string, std::vector<std::string>> backups = BackupsIn(directory);
    for (const ListEntry &entry : entries) {
        std::string path = directory + entry.name;
        if (entry.existed) {
            const std::vector<std::string> &spellings = backups[entry.name];
            if (spellings.empty())
                continue;
            std::string backup = spellings.front();
            if (!RestoreFileFrom(backup, path)) {
                NoteFailure(false);
                // A file the failed save never replaced is still the backup
                // itself.
                if (remove(path.c_str()) != 0 && errno != ENOENT)
                    ok = NoteFailure(false);
                else if (rename(backup.c_str(), path.c_str()) != 0)
                    ok = NoteFailure(false);
            }
        } else if (remove(path.c_str()) != 0 && errno != ENOENT) {
            ok = NoteFailure(false);
        }
    }
    return ok;
}

// Finishes the list at listPath with finish and removes it; a list cut short
// was being written, when nothing had been done yet.
bool FinishListed(const std::string &modelPath, const std::string &listPath,
                  bool (*finish)(const std::string &, const std::vector<ListEntry> &))
{
    if (!PathExists(listPath))
        return true;
    std::vector<ListEntry> entries;
    if (!ReadList(listPath, modelPath, entries))
        return remove(listPath.c_str()) == 0 || NoteFailure(false);
    if (!finish(DirectoryPart(modelPath), entries) || !SyncDirectoryOf(modelPath))
        return false;
    if (remove(listPath.c_str()) != 0)
        return NoteFailure(false);
    return true;
}

// Records what a commit or rollback will do, then does it. Entries that are
// not the model's own files in its directory cannot be listed; they are
// done once the listed ones are.
bool RunListed(const std::string &modelPath, const char *ending, const std::vector<std::string> &kept,
               const std::vector<std::string> &other,
               bool (*finish)(const std::string &, const std::vector<ListEntry> &), bool (*single)(const std::string &))
{
    std::string directory = DirectoryPart(modelPath);
    std::vector<ListEntry> list;
    std::vector<std::string> outside;
    auto add = [&](const std::string &path, bool existed) {
        if (path.compare(0, directory.size(), directory) == 0 && IsOwnName(modelPath, path.substr(directory.size())))
            list.push_back(ListEntry{path.substr(directory.size()), existed});
        else if (!existed)
            outside.push_back(path);
    };
    for (const std::string &path : kept)
        add(path, true);
    for (const std::string &path : other)
        add(path, false);
    bool ok = true;
    if (!list.empty()) {
        std::string listPath = modelPath + ending;
        if (!WriteList(listPath, list) || !SyncDirectoryOf(modelPath)) {
            remove(listPath.c_str());
            return false;
        }
        ok = finish(directory, list) && SyncDirectoryOf(modelPath);
        // A list that stays is finished by the next open, save, commit or
        // rollback.
        if (ok && remove(listPath.c_str()) != 0)
            ok = NoteFailure(false);
    }
    for (const std::string &path : outside) {
        if (!single(path))
            ok = false;
    }
    return ok;
}

bool RemoveOne(const std::string &path)
{
    return remove(path.c_str()) == 0 || errno == ENOENT || NoteFailure(false);
}

} // namespace

bool CommitModelFiles(const std::string &modelPath, const std::vector<std::string> &backedUp,
                      const std::vector<std::string> &removed)
{
    return RunListed(modelPath, kCommittingEnding, backedUp, removed, FinishCommit, RemoveOne);
}

bool RollbackModelFiles(const std::string &modelPath, const std::vector<std::string> &backedUp,
                        const std::vector<std::string> &created)
{
    return RunListed(modelPath, kRollingBackEnding, backedUp, created, FinishRollback, RemoveOne);
}

static bool RecoverModelFilesHere(const std::string &modelPath);

namespace {

// The descriptions of DescribeUnfinishedFiles: for each model path, where
// its files lie.
std::mutex describedMutex;
std::map<std::string, std::map<std::string, std::string>> described;

void ForgetDescription(const std::string &modelPath)
{
    std::lock_guard<std::mutex> guard(describedMutex);
    described.erase(modelPath);
}

} // namespace

bool DescribeUnfinishedFiles(const std::string &modelPath)
{
    std::string directory = DirectoryPart(modelPath);
    std::map<std::string, std::string> places;
    std::vector<ListEntry> entries;
    std::string undoing = modelPath + kUnplacingEnding;
    std::string placing = modelPath + kPlacingEnding;
    std::string rollingBack = modelPath + kRollingBackEnding;
    if (PathExists(undoing)) {
        // The old save: replaced files under their second names, new ones
        // not there.
        if (!ReadList(undoing, modelPath, entries))
            return false;
        for (const ListEntry &entry : entries) {
            std::string path = directory + entry.name;
            if (!entry.existed)
                places[path] = "";
            else if (PathExists(path + kReplacedEnding))
                places[path] = path + kReplacedEnding;
        }
    } else if (PathExists(placing) && ReadList(placing, modelPath, entries)) {
        // The new save: what is not yet renamed, under its temporary name.
        for (const ListEntry &entry : entries) {
            std::string path = directory + entry.name;
            if (PathExists(path + entry.saving))
                places[path] = path + entry.saving;
        }
    } else if (!PathExists(placing) && PathExists(rollingBack) && ReadList(rollingBack, modelPath, entries)) {
        // The committed state: backups not yet put back, created files not
        // there. A commit's list leaves the files in place as they are.
        std::map<std::string, std::vector<std::string>> backups = BackupsIn(directory);
        for (const ListEntry &entry : entries) {
            std::string path = directory + entry.name;
            if (!entry.existed)
                places[path] = "";
            else if (!backups[entry.name].empty())
                places[path] = backups[entry.name].front();
        }
    }
    std::lock_guard<std::mutex> guard(describedMutex);
    described[modelPath] = places;
    return true;
}

std::string ReadablePath(const std::string &path)
{
    std::lock_guard<std::mutex> guard(describedMutex);
    for (const auto &model : described) {
        auto place = model.second.find(path);
        if (place == model.second.end())
            continue;
        // Once finished by a process that could write, everything is in place.
        if (place->second.empty() || PathExists(place->second))
            return place->second;
        return path;
    }
    return path;
}

bool RecoverModelFiles(const std::string &modelPath)
{
    if (!RecoverModelFilesHere(modelPath))
        return false;
    ForgetDescription(modelPath);
    return true;
}

static bool RecoverModelFilesHere(const std::string &modelPath)
{
    std::string directory = DirectoryPart(modelPath);
    std::string undoing = modelPath + kUnplacingEnding;
    if (PathExists(undoing)) {
        std::vector<ListEntry> entries;
        // An undoing list was complete when it was renamed.
        if (!ReadList(undoing, modelPath, entries) || !Unplace(modelPath, undoing, entries))
            return false;
    }
    std::string placing = modelPath + kPlacingEnding;
    if (PathExists(placing)) {
        std::vector<ListEntry> entries;
        if (!ReadList(placing, modelPath, entries)) {
            // Cut while it was written: nothing had been renamed yet.
            if (remove(placing.c_str()) != 0)
                return NoteFailure(false);
        } else {
            if (!PutForward(directory, entries) || !SyncDirectoryOf(modelPath))
                return false;
            remove(placing.c_str());
            RemoveReplaced(directory, entries);
        }
    }
    // A commit or rollback runs only once no save is left to finish.
    return FinishListed(modelPath, modelPath + kCommittingEnding, FinishCommit) &&
           FinishListed(modelPath, modelPath + kRollingBackEnding, FinishRollback);
}

void SweepModelTemporaries(const std::string &modelPath)
{
    std::string directory = DirectoryPart(modelPath);
    std::string model = modelPath.substr(directory.size());
    DIR *dir = opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr)
        return;
    std::vector<std::string> leftovers;
    while (struct dirent *entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() <= model.size() || name.compare(0, model.size(), model) != 0)
            continue;
        size_t at = name.rfind(kSavingEnding);
        pid_t process = 0;
        if (at != std::string::npos && at >= model.size() && IsSavingEnding(name.substr(at), &process)) {
            // Another process still running may be writing it.
            if (process != 0 && process != getpid() && (kill(process, 0) == 0 || errno == EPERM))
                continue;
        } else if (EndsWith(name, kReplacedEnding)) {
            at = name.size() - strlen(kReplacedEnding);
            if (at < model.size())
                continue;
        } else {
            continue;
        }
        if (IsOwnFileMiddle(name.substr(model.size(), at - model.size())))
            leftovers.push_back(directory + name);
    }
    closedir(dir);
    // Only files: whatever else stands at such a name is not ours.
    for (const std::string &path : leftovers)
        unlink(path.c_str());
}

ModelFilesLock::ModelFilesLock(const std::string &modelPath) : path_(modelPath + kLockEnding)
{
    if (modelPath.empty())
        return;
    for (;;) {
        bool owned = true;
        int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
            // Someone who can write may hold it; wait for them all the same.
            fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
            owned = false;
        }
        if (fd < 0) {
            NoteFailure(false);
            return;
        }
        int locked;
        while ((locked = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked != 0) {
            NoteFailure(false);
            close(fd);
            return;
        }
        // The holder before removed the file as it let go: lock the one at
        // the name now.
        struct stat held;
        struct stat named;
        if (fstat(fd, &held) == 0 && stat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            fd_ = fd;
            owned_ = owned;
            return;
        }
        close(fd);
    }
}

ModelFilesLock::~ModelFilesLock()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so that a waiter finds it gone and takes
    // the next one.
    if (owned_) {
        int saved = errno;
        unlink(path_.c_str());
        errno = saved;
    }
    close(fd_);
}

bool AnythingLeftToFinish(const std::string &modelPath)
{
    for (const char *ending : {kPlacingEnding, kUnplacingEnding, kCommittingEnding, kRollingBackEnding, kLockEnding}) {
        if (PathExists(modelPath + ending))
            return true;
    }
    return false;
}
