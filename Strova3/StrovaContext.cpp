/*
 * Keeps the settings and counters shared while a model is worked on, resolves the paths callers
 * pass, probes model files and manages lock files. Path-taking calls other than the two primitives
 * first put the name through the same normalisation, unless vetting is switched off, so that one
 * model always leads to one file and one lock name. The probes then read just the header or the
 * last bytes of the file. Locks live on disk in a "lock" directory beside the model and are also
 * recorded in locksAcquired, which the later query, check and release calls search before touching
 * the disk.
 */
#include "StrovaContext.h"
#include "FileFormat.hpp"
#include "ModelHeader.hpp"
#include "SKVString.h"
#include "SaveBatch.hpp"
#include "StrovaModel.h"
#include "StrovaProgressReporter.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Identifiers start at 1. Load on demand, name vetting and backup start switched on, and an
// archiveFileSize of -1 is the same idle value that CleanFromUnarchive restores.
StrovaContext::StrovaContext()
    : binaryFlag(0), uniqueIDCounter(1), fileVersion(0), readFileVersion(0), progressReportObject(nullptr),
      wellboreProperties(nullptr), timeStepGroups(nullptr), properties(nullptr), modelPropertyGroups(nullptr),
      macroVolumes(nullptr), grids(nullptr), geometries(nullptr), geobodyVolumes(nullptr), geobodyParts(nullptr),
      blockUnitSides(nullptr), propertyGroups(nullptr), delayedPropertyLoad(1), delayedGeometryLoad(1), vetFileNames(1),
      backupEnabled(1), unarchivingModel(nullptr), archiveFile(nullptr), archiveFileSize(-1), countedFile(nullptr),
      countedLeft(0), readFailed(0)
{
}

// Hands back the former reporter, which is not deleted here, so a caller can put it back
// afterwards. Passing null silences StrovaProgress.
StrovaProgressReporter *StrovaContext::RegisterProgressReporter(StrovaProgressReporter *newProgressObject)
{
    StrovaProgressReporter *previous = progressReportObject;
    progressReportObject = newProgressObject;
    return previous;
}

void StrovaContext::SetAutoBackup(STROVABOOL newState)
{
    backupEnabled = newState;
}

void StrovaContext::SetFileNameManipulation(STROVABOOL newState)
{
    vetFileNames = newState;
}

// Governs properties only; geometry has its own switch in SetLoadOnDemand2.
void StrovaContext::SetLoadOnDemand(STROVABOOL newState)
{
    delayedPropertyLoad = newState;
}

STROVABOOL StrovaContext::DelayedPropertyLoad()
{
    return delayedPropertyLoad;
}

void StrovaContext::SetLoadOnDemand2(STROVABOOL newState)
{
    delayedGeometryLoad = newState;
}

STROVABOOL StrovaContext::DelayedGeometryLoad()
{
    return delayedGeometryLoad;
}

void StrovaContext::StrovaProgress(const char *progressDescription)
{
    if (progressReportObject != nullptr)
        progressReportObject->ReportProgress(progressDescription);
}

int StrovaContext::LibraryVersion()
{
    return kWrittenVersion;
}

STROVABOOL StrovaContext::BinaryFlag()
{
    return binaryFlag;
}

int StrovaContext::ReadFileVersion()
{
    return readFileVersion;
}

int StrovaContext::FileVersion()
{
    return fileVersion;
}

// Once the counter reaches INT_MAX each further call returns that same number, so identifiers are
// distinct only below it.
int StrovaContext::NextId()
{
    // The counter stops at the largest identifier rather than overflow.
    return uniqueIDCounter < INT_MAX ? uniqueIDCounter++ : INT_MAX;
}

// ---------------------------------------------------------------------------
// Model paths, file headers and lock files
// ---------------------------------------------------------------------------

namespace {

const char kSeparator = '/';

enum PathKind
{
    PATH_MISSING,
    PATH_DIRECTORY,
    PATH_OTHER
};

// Any stat failure counts as missing, including a path that exists but cannot be reached. Symbolic
// links are followed, so a link to a directory is a directory.
PathKind KindOf(const std::string &path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return PATH_MISSING;
    return S_ISDIR(info.st_mode) ? PATH_DIRECTORY : PATH_OTHER;
}

bool Exists(const std::string &path)
{
    return KindOf(path) != PATH_MISSING;
}

// Endings that side files and lock files add to a model file's name.
bool IsStrippedEnding(const std::string &ending)
{
    if (ending == kWireframeEnding || ending == ".lock")
        return true;
    // The ending still has its leading point, so the scan starts at 1. Process numbers such as
    // ".412" pass, and so does a lone ".".
    for (size_t i = 1; i < ending.size(); i++) {
        if (ending[i] < '0' || ending[i] > '9')
            return false;
    }
    return true;
}

// Turns a model directory, a side file or a lock file name into the model file's name.
// "/data/m.bin.lock.412" loses ".412" and then ".lock", and stops at "/data/m.bin" because ".bin"
// is not a stripped ending. A directory "/data/m" becomes "/data/m/m" plus an ending.
void NormalisePath(std::string &path, short creating, short desireBinary)
{
    PathKind kind = KindOf(path);

    if (kind != PATH_DIRECTORY) {
        for (;;) {
            size_t point = path.rfind('.');
            if (point == std::string::npos)
                break;
            size_t separator = path.rfind(kSeparator);
            // A point before the last separator belongs to a directory, as in "/data.v2/m", and
            // must not be cut.
            if (separator != std::string::npos && separator > point)
                break;
            if (!IsStrippedEnding(path.substr(point)))
                return; // names the model file itself
            path.erase(point);
        }
    }

    size_t separator = path.rfind(kSeparator);
    std::string lastName = separator == std::string::npos ? path : path.substr(separator + 1);
    path += kSeparator;
    path += lastName;

    // When creating, desireBinary alone picks the ending and the disk is not consulted. Otherwise
    // an existing ".bin" wins over ".txt", and ".txt" is also the answer when neither exists.
    if (creating) {
        path += desireBinary ? ".bin" : ".txt";
    } else if (kind != PATH_OTHER) {
        if (Exists(path + ".bin"))
            path += ".bin";
        else
            path += ".txt";
    }
}

// Works on a copy, so the caller's text stays as it was, and resolves as for an existing file,
// never as for creating one. Null is treated as an empty name.
std::string VettedCopy(short vet, const char *pathName)
{
    std::string path = pathName != nullptr ? pathName : "";
    if (vet)
        NormalisePath(path, 0, 0);
    return path;
}

// Reads up to the last `want` bytes of the file into `out`.
bool ReadTail(const std::string &path, size_t want, std::string &out)
{
    FILE *file = fopen(ReadablePath(path).c_str(), "rb");
    if (file == nullptr)
        return false;
    long size = -1;
    if (fseek(file, 0, SEEK_END) == 0)
        size = ftell(file);
    if (size < 0) {
        fclose(file);
        return false;
    }
    // A file shorter than the request is taken whole. With 100 bytes and a request for 60, reading
    // starts at offset 40.
    size_t take = static_cast<size_t>(size) < want ? static_cast<size_t>(size) : want;
    out.assign(take, '\0');
    bool ok = fseek(file, size - static_cast<long>(take), SEEK_SET) == 0 && fread(&out[0], 1, take, file) == take;
    fclose(file);
    // False is kept for a file that cannot be opened or measured. A failed read still returns true
    // but with empty output, so callers must cope with an empty tail.
    if (!ok)
        out.clear();
    return true;
}

// Decimal digits at `text`; false when there are none or they overflow.
bool ParseDigits(const char *text, size_t length, int &value)
{
    size_t i = 0;
    long long result = 0;
    while (i < length && text[i] >= '0' && text[i] <= '9') {
        result = result * 10 + (text[i] - '0');
        // Testing after each digit keeps the running value far below the limit of long long.
        // "412\tMon" gives 412, while "2147483648" is refused and leaves the output untouched.
        if (result > INT_MAX)
            return false;
        i++;
    }
    if (i == 0)
        return false;
    value = static_cast<int>(result);
    return true;
}

const char *TextOf(SKVString *text)
{
    const char *value = text != nullptr ? text->NonNullString() : nullptr;
    return value != nullptr ? value : "";
}

// First line of a lock file, as fgets gives it with a buffer of `size`.
bool FirstLine(const std::string &path, int size, std::string &line)
{
    FILE *file = fopen(path.c_str(), "r");
    if (file == nullptr)
        return false;
    std::vector<char> buffer(static_cast<size_t>(size), '\0');
    bool ok = fgets(buffer.data(), size, file) != nullptr;
    fclose(file);
    if (ok)
        line = buffer.data();
    return ok && !line.empty();
}

// Relies on LockLine putting the process number first, followed by a tab that ends the digits. A
// missing or empty lock file counts as not ours.
bool NamesThisProcess(const std::string &path)
{
    std::string line;
    if (!FirstLine(path, 255, line))
        return false;
    int pid;
    return ParseDigits(line.data(), line.size(), pid) && pid == static_cast<int>(getpid());
}

struct LockNames
{
    std::string directory; // "<model dir>/lock"
    std::string prefix;    // "<lock dir>/<model file name>"
};

// For "/data/m/m.bin" the directory is "/data/m/lock" and the prefix "/data/m/lock/m.bin". The
// text cut from the model path keeps its separator, so none is added there.
LockNames LockNamesFor(const std::string &modelPath)
{
    LockNames names;
    size_t separator = modelPath.rfind(kSeparator);
    if (separator == std::string::npos) {
        names.directory = "lock";
        names.prefix = names.directory + kSeparator + modelPath;
    } else {
        names.directory = modelPath.substr(0, separator) + kSeparator + "lock";
        names.prefix = names.directory + modelPath.substr(separator);
    }
    return names;
}

// Adds at least one character in either case. GetLock depends on this, because it takes an empty
// answer to mean success.
void AppendHolderLine(const std::string &path, std::string &answer)
{
    std::string line;
    if (FirstLine(path, 512, line))
        answer += line;
    else
        answer += path + "\n";
}

// The copy comes from malloc, so it must be released with free, not delete.
char *CopyForCaller(const std::string &text)
{
    char *copy = static_cast<char *>(malloc(text.size() + 1));
    if (copy != nullptr)
        memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

std::string LockLine()
{
    char timeText[64];
    time_t now = time(nullptr);
    if (ctime_r(&now, timeText) == nullptr)
        timeText[0] = '\0';
    std::string line = std::to_string(static_cast<int>(getpid()));
    line += '\t';
    line += timeText;
    // ctime_r already ends its text with a newline, so this one normally leaves a blank second
    // line. Readers take only the first line; when ctime_r fails, this is the newline that ends
    // it.
    line += '\n';
    return line;
}

bool WriteLine(FILE *file, const std::string &line)
{
    bool ok = fwrite(line.data(), 1, line.size(), file) == line.size();
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // result matters too, since buffered data may fail to reach the disk only at this point.
    return fclose(file) == 0 && ok;
}

// The write lock is created exclusively so that two processes can never
// both hold it, even when their directory scans overlap.
bool CreateWriteLock(const std::string &path, std::string &answer)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) {
        if (errno == EEXIST)
            AppendHolderLine(path, answer);
        else
            answer = "fopen(" + path + ", \"w\") failed\n";
        return false;
    }
    FILE *file = fdopen(fd, "w");
    if (file == nullptr) {
        // A failed fdopen does not take over the descriptor, so it is closed here; otherwise
        // WriteLine closes it through the stream.
        close(fd);
    }
    if (file == nullptr || !WriteLine(file, LockLine())) {
        remove(path.c_str());
        answer = "fopen(" + path + ", \"w\") failed\n";
        return false;
    }
    return true;
}

// The name carries the process number, so opening with "w" just rewrites this process's own
// earlier read lock instead of failing as the exclusive write lock would.
bool CreateReadLock(const std::string &path, std::string &answer)
{
    FILE *file = fopen(path.c_str(), "w");
    if (file == nullptr || !WriteLine(file, LockLine())) {
        if (file != nullptr)
            remove(path.c_str());
        answer = "fopen(" + path + ", \"w\") failed\n";
        return false;
    }
    return true;
}

// Matching by prefix finds either kind of lock, "m.bin.lock" or "m.bin.lock.412", without knowing
// which was granted. The first match is returned and stays in the set.
SKVString *HeldLock(cSetString &locks, const std::string &prefix)
{
    for (int i = 0; i < locks.Count(); i++) {
        SKVString *entry = locks.NthObject(i);
        if (strncmp(TextOf(entry), prefix.c_str(), prefix.size()) == 0)
            return entry;
    }
    return nullptr;
}

void Forget(cSetString &locks, SKVString *entry)
{
    // The entry leaves the set before it is deleted, so the set is never left with a dangling
    // pointer.
    locks -= entry;
    delete entry;
}

} // namespace

// Each member is reset once released, so calling this again does nothing harmful.
void StrovaContext::CleanFromUnarchive()
{
    delete unarchivingModel;
    unarchivingModel = nullptr;
    if (archiveFile != nullptr) {
        fclose(archiveFile);
        archiveFile = nullptr;
    }
    archiveFileSize = -1;
}

void StrovaContext::VetFileName(SKVString *fileName, STROVABOOL creating, STROVABOOL desireBinary)
{
    if (!vetFileNames || fileName == nullptr)
        return;
    std::string path = TextOf(fileName);
    NormalisePath(path, creating, desireBinary);
    fileName->Replace(path.c_str());
}

// Opens and probes the named file, unlike the overload without arguments, which returns a stored
// number. A file that cannot be opened gives -1.
int StrovaContext::FileVersion(char *pathName)
{
    std::string path = VettedCopy(vetFileNames, pathName);
    FILE *file = fopen(ReadablePath(path).c_str(), "rb");
    if (file == nullptr)
        return -1;

    int version = ReadModelHeader(file, binaryFlag, ModelHeaderRead::Probe);
    fclose(file);
    return version;
}

int StrovaContext::SoftwareVersion(char *pathName)
{
    std::string tail;
    if (!ReadTail(VettedCopy(vetFileNames, pathName), 60, tail))
        return -1;

    const char *bytes = tail.c_str(); // zero-terminated after the tail
    size_t length = tail.size();
    size_t textLength = strlen(kTrailerText);
    const char *found = nullptr;
    // The first 30 start positions are compared bytewise, so zero bytes in the tail do not hide
    // the text. From byte 30 on strstr is used, which stops at the first zero byte.
    for (size_t position = 0; position < 30 && position + textLength <= length; position++) {
        if (memcmp(bytes + position, kTrailerText, textLength) == 0) {
            found = bytes + position;
            break;
        }
    }
    if (found == nullptr && length > 30)
        found = strstr(bytes + 30, kTrailerText);
    if (found == nullptr)
        return -1;

    const char *number = found + textLength;
    int version;
    // The digits must follow the trailer text directly and are bounded by the end of the tail;
    // otherwise the answer is -1.
    if (!ParseDigits(number, static_cast<size_t>(bytes + length - number), version))
        return -1;
    return version;
}

STROVABOOL StrovaContext::FileTruncated(char *pathName)
{
    std::string path = VettedCopy(vetFileNames, pathName);
    return FileTruncatedPrimitive(&path[0]);
}

// Uses the name without vetting it. The end marker must start within the first nine bytes of the
// last 30: in a 100-byte file, at offset 70 to 78. A file that cannot be read also counts as
// truncated.
STROVABOOL StrovaContext::FileTruncatedPrimitive(char *fileName)
{
    std::string tail;
    if (fileName == nullptr || !ReadTail(fileName, 30, tail))
        return 1;
    size_t markerLength = TextLength(kEndMarker);
    for (size_t position = 0; position <= 8 && position + markerLength <= tail.size(); position++) {
        if (memcmp(tail.data() + position, kEndMarker, markerLength) == 0)
            return 0;
    }
    return 1;
}

// Zero stands for a null name, an unreachable file and an empty file alike.
unsigned int StrovaContext::FileSizePrimitive(char *fileName)
{
    struct stat info;
    if (fileName == nullptr || stat(ReadablePath(fileName).c_str(), &info) != 0)
        return 0;
    return static_cast<unsigned int>(info.st_size);
}

// Returns null when the lock is granted, otherwise text naming the holders or the failure. For
// "/data/m/m.bin" a writer creates "/data/m/lock/m.bin.lock", while a reader in process 412
// creates the same name followed by ".412".
char *StrovaContext::GetLock(char *strovaFileName, STROVABOOL needWrite, STROVABOOL forceLock)
{
    LockNames names = LockNamesFor(VettedCopy(vetFileNames, strovaFileName));
    std::string writeLock = names.prefix + ".lock";

    // The result of mkdir is not needed: if the directory is still unusable, opendir fails next
    // and that is reported.
    if (KindOf(names.directory) != PATH_DIRECTORY)
        mkdir(names.directory.c_str(), 0777);
    DIR *directory = opendir(names.directory.c_str());
    if (directory == nullptr)
        return CopyForCaller("cannot create or list lock directory " + names.directory + "\n");

    std::vector<std::string> conflicts;
    std::string answer;
    while (struct dirent *entry = readdir(directory)) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
            continue;
        std::string path = names.directory + kSeparator + entry->d_name;
        if (path.compare(0, writeLock.size(), writeLock) != 0)
            continue;
        // A writer conflicts with every lock on the model, a reader only with the write lock, so
        // readers can share. Locks of this very process are not exempt.
        if (needWrite || path == writeLock) {
            conflicts.push_back(path);
            AppendHolderLine(path, answer);
        }
    }
    closedir(directory);

    // Only the value 1 forces. If even one removal fails, the conflicts stand and the holder lines
    // already gathered are returned.
    if (forceLock == 1 && !conflicts.empty()) {
        bool allRemoved = true;
        for (const std::string &path : conflicts) {
            if (remove(path.c_str()) != 0)
                allRemoved = false;
        }
        if (allRemoved)
            conflicts.clear();
    }

    std::string lockFile = writeLock;
    if (conflicts.empty()) {
        bool created;
        if (needWrite) {
            // After a forced removal the answer still lists the old holders. CreateWriteLock may
            // append to it, so it is emptied first.
            answer.clear();
            created = CreateWriteLock(lockFile, answer);
        } else {
            lockFile += "." + std::to_string(static_cast<int>(getpid()));
            created = CreateReadLock(lockFile, answer);
        }
        if (created)
            answer.clear();
    }

    if (!answer.empty())
        return CopyForCaller(answer);
    locksAcquired += new SKVString(lockFile.c_str());
    return nullptr;
}

// Consults only this context's own record, not the disk, so a name may be returned for a lock file
// that has since gone. CheckLock does look at the file.
char *StrovaContext::LockFileForStrovaFile(char *strovaFileName)
{
    LockNames names = LockNamesFor(VettedCopy(vetFileNames, strovaFileName));
    SKVString *entry = HeldLock(locksAcquired, names.prefix);
    return entry != nullptr ? entry->String() : nullptr;
}

void StrovaContext::ReleaseLock(char *strovaFileName)
{
    LockNames names = LockNamesFor(VettedCopy(vetFileNames, strovaFileName));
    SKVString *entry = HeldLock(locksAcquired, names.prefix);
    if (entry == nullptr)
        return;
    // Only a lock file that still names this process is ours to remove: a
    // forced request may have replaced it with another process's lock.
    std::string path = TextOf(entry);
    if (NamesThisProcess(path))
        remove(path.c_str());
    // The record goes even when the file was left in place, as this context no longer holds that
    // lock.
    Forget(locksAcquired, entry);
}

// Confirms a recorded lock against its file. If the file is gone or names another process, the
// record is dropped and the file left alone, so a later release will not find that entry.
STROVABOOL StrovaContext::CheckLock(char *strovaFileName)
{
    LockNames names = LockNamesFor(VettedCopy(vetFileNames, strovaFileName));
    SKVString *entry = HeldLock(locksAcquired, names.prefix);
    if (entry == nullptr)
        return 0;
    if (NamesThisProcess(TextOf(entry)))
        return 1;
    Forget(locksAcquired, entry);
    return 0;
}
