// Model paths, header sniffing, trailer and truncation tests, and the lock
// files of the persistence context.

#include "SKVString.h"
#include "StrovaContext.h"
#include "big_endian.hpp"
#include "test_files.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Any failure of stat counts as absence, not only a missing file.
bool Exists(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

bool IsDirectory(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Test names and printed parameters from a case's description.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case> &info)
{
    // GoogleTest accepts only letters, digits and underscores here, so "creating text" becomes
    // "creating_text". Two descriptions in one table that differ only in punctuation would give
    // the same name, which GoogleTest refuses. The cast is needed because isalnum is undefined for
    // negative char values.
    std::string name;
    for (const char *c = info.param.what; *c != '\0'; c++)
        name += isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// Takes ownership of a lock answer; "" means the lock was taken.
std::string Answer(char *text)
{
    if (text == nullptr)
        return std::string();
    std::string copy(text);
    free(text);
    return copy;
}

// "<pid>\t<ctime text>" with the line feed that ends the ctime text.
std::string HolderLinePattern(int pid)
{
    // ctime pads the day of the month with a blank, so the day may be " 7" as well as "17".
    return std::to_string(pid) + "\t[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}\n";
}

// regex_match must cover the whole text, so a refusal that lists two holders does not pass as one
// holder line.
bool IsHolderLine(const std::string &text, int pid)
{
    return std::regex_match(text, std::regex(HolderLinePattern(pid)));
}

// A whole lock file: the holder's line and the format's own line feed.
bool IsLockFile(const std::string &content, int pid)
{
    return std::regex_match(content, std::regex(HolderLinePattern(pid) + "\n"));
}

// Keeps the line feed, because a refusal from GetLock contains it too: "22\tB\n\n" gives
// "22\tB\n". Content without a line feed comes back whole.
std::string FirstLineOf(const std::string &path)
{
    std::string content = ReadAll(path);
    size_t end = content.find('\n');
    return end == std::string::npos ? content : content.substr(0, end + 1);
}

class ContextFiles : public ::testing::Test
{
protected:
    std::string At(const std::string &relative) { return dir.File(relative); }

    // Creates one level after the other: "m/old.set" makes m, then m/old.set. The result of mkdir
    // is not looked at, since a level may exist already; the check at the end decides. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void MakeDirs(const std::string &relative)
    {
        std::string path = dir.path;
        std::stringstream parts(relative);
        std::string part;
        while (std::getline(parts, part, '/')) {
            path += "/" + part;
            mkdir(path.c_str(), 0777);
        }
        ASSERT_TRUE(IsDirectory(path)) << path;
    }

    void MakeFile(const std::string &relative, const std::string &bytes = "x")
    {
        size_t slash = relative.rfind('/');
        if (slash != std::string::npos)
            MakeDirs(relative.substr(0, slash));
        WriteAll(At(relative), bytes);
    }

    // VetFileName rewrites the SKVString in place, so the result is read back from the same object
    // after the call.
    std::string Vet(const std::string &path, short creating, short desireBinary)
    {
        SKVString name(path.c_str());
        context.VetFileName(&name, creating, desireBinary);
        return name.NonNullString();
    }

    // Declared before the context and therefore destroyed after it: the directory object still
    // exists while the context is being destroyed.
    TempDir dir{"strova_context_"};
    StrovaContext context;
};

// ---------------------------------------------------------------------------
// Path normalisation

struct VetCase
{
    // Also serves as the test's name through CaseName, so it must be unique within the table.
    const char *what;
    std::vector<std::string> dirs;
    std::vector<std::string> files;
    // Input and expected path are both relative to the temporary directory; the test puts At()
    // around each.
    const char *input;
    short creating;
    short desireBinary;
    const char *expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// VetCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const VetCase &c, std::ostream *os)
{
    *os << c.what;
}

class VetFileNameCases : public ContextFiles, public ::testing::WithParamInterface<VetCase>
{
};

TEST_P(VetFileNameCases, Normalises)
{
    const VetCase &c = GetParam();
    for (const std::string &dir : c.dirs)
        MakeDirs(dir);
    for (const std::string &file : c.files)
        MakeFile(file);
    EXPECT_EQ(Vet(At(c.input), c.creating, c.desireBinary), At(c.expected)) << c.what;
}

// Side endings (digits, a point alone, wireframe, lock, lock with a pid) are stripped, repeatedly
// if need be: North.bin.12.wireframe gives North.bin. A bare name is doubled into directory and
// file, m/North becoming m/North/North.txt. When not creating, an existing .bin file wins over
// .txt; when creating, desireBinary decides whatever exists. A path that exists as a directory
// keeps its full name, so directory North.12 gives North.12/North.12.txt, while without that
// directory the digits go and the result is North/North.txt.
const VetCase kVetCases[] = {
    {"model file ending kept", {}, {}, "m/North.txt", 0, 0, "m/North.txt"},
    {"other ending kept", {}, {}, "m/North.dat", 0, 0, "m/North.dat"},
    {"creating text", {}, {}, "m/North", 1, 0, "m/North/North.txt"},
    {"creating text beside a binary file", {"m/North"}, {"m/North/North.bin"}, "m/North", 1, 0, "m/North/North.txt"},
    {"creating binary", {}, {}, "m/North", 1, 1, "m/North/North.bin"},
    {"point in directory name, binary file exists",
     {},
     {"m/old.set/North/North.bin"},
     "m/old.set/North",
     0,
     0,
     "m/old.set/North/North.bin"},
    {"point in directory name, nothing exists", {}, {}, "m/old.set/North", 0, 0, "m/old.set/North/North.txt"},
    {"point in existing parent directory", {"m/old.set"}, {}, "m/old.set/North", 0, 0, "m/old.set/North/North.txt"},
    {"save counter ending", {}, {}, "m/North.bin.12", 0, 0, "m/North.bin"},
    {"wireframe ending", {}, {}, "m/North.bin.wireframe", 0, 0, "m/North.bin"},
    {"lock ending with pid", {}, {}, "m/North.bin.lock.4711", 0, 0, "m/North.bin"},
    {"point alone", {}, {}, "m/North.bin.", 0, 0, "m/North.bin"},
    {"digits then wireframe", {}, {}, "m/North.bin.12.wireframe", 0, 0, "m/North.bin"},
    {"existing side file", {}, {"m/North.bin.12"}, "m/North.bin.12", 0, 0, "m/North.bin"},
    {"side file of a text model", {}, {}, "m/North.txt.7", 0, 0, "m/North.txt"},
    {"ending is final even when creating", {}, {}, "m/North.txt.7", 1, 1, "m/North.txt"},
    {"side ending of another extension", {}, {}, "m/North.dat.3", 0, 0, "m/North.dat"},
    {"lock ending on a bare name", {}, {}, "m/North.lock", 0, 0, "m/North/North.txt"},
    {"digits on a bare name", {}, {}, "m/North.12", 0, 0, "m/North/North.txt"},
    {"directory with binary file", {}, {"m/North/North.bin"}, "m/North", 0, 0, "m/North/North.bin"},
    {"directory with text file", {}, {"m/North/North.txt"}, "m/North", 0, 0, "m/North/North.txt"},
    {"directory with both files", {}, {"m/North/North.bin", "m/North/North.txt"}, "m/North", 0, 0, "m/North/North.bin"},
    {"empty directory", {"m/North"}, {}, "m/North", 0, 0, "m/North/North.txt"},
    {"directory name with digits ending", {"m/North.12"}, {}, "m/North.12", 0, 0, "m/North.12/North.12.txt"},
    {"directory name with model ending", {"m/North.bin"}, {}, "m/North.bin", 1, 1, "m/North.bin/North.bin.bin"},
    {"existing plain file without ending", {}, {"m/North"}, "m/North", 0, 0, "m/North/North"},
};

// A case runs under a name such as Paths/VetFileNameCases.Normalises/creating_text, which can be
// used to filter for it.
INSTANTIATE_TEST_SUITE_P(Paths, VetFileNameCases, ::testing::ValuesIn(kVetCases), CaseName<VetCase>);

TEST_F(ContextFiles, VetFileNameWithoutSeparatorUsesWholePath)
{
    // With no slash, the whole string serves as directory and as file name. The names are passed
    // without At(), since the temporary directory's path would bring in separators.
    EXPECT_EQ(Vet("strovaVetNoSeparatorModel", 1, 0), "strovaVetNoSeparatorModel/strovaVetNoSeparatorModel.txt");
    EXPECT_EQ(Vet("strovaVetNoSeparatorModel.bin.3", 0, 0), "strovaVetNoSeparatorModel.bin");
}

TEST_F(ContextFiles, VetFileNameLeavesPathsAloneWhenSwitchedOff)
{
    // With the switch on, m/North would resolve to this file; switched off, the path must come
    // back as given although the file exists.
    MakeFile("m/North/North.bin");
    context.SetFileNameManipulation(0);
    EXPECT_EQ(Vet(At("m/North.bin.12"), 0, 0), At("m/North.bin.12"));
    EXPECT_EQ(Vet(At("m/North"), 1, 1), At("m/North"));
    EXPECT_EQ(Vet(At("m/North.bin.lock.4711"), 0, 0), At("m/North.bin.lock.4711"));
}

TEST_F(ContextFiles, VetFileNameHandlesLongPaths)
{
    // One component of 200 characters stays below the usual limit of 255, but the path adds up:
    // relative has 2 + 3 * 200 + 2 = 604 characters, and the creating case appends another 205.
    // Nothing is created on disk, so only the string handling is tested.
    std::string longName(200, 'n');
    std::string relative = "m/" + longName + "/" + longName + "/" + longName;
    EXPECT_EQ(Vet(At(relative + ".bin.wireframe"), 0, 0), At(relative + ".bin"));
    EXPECT_EQ(Vet(At(relative), 1, 1), At(relative + "/" + longName + ".bin"));
}

// ---------------------------------------------------------------------------
// Header sniffing

struct VersionCase
{
    const char *what;
    std::string bytes;
    // The expected return value; -1 means that the file is refused.
    int version;
    short binary; // -1: the flag stays as it was
};

void PrintTo(const VersionCase &c, std::ostream *os)
{
    *os << c.what;
}

class FileVersionCases : public ContextFiles, public ::testing::WithParamInterface<VersionCase>
{
protected:
    // Leaves binaryFlag at `value` by sniffing a model file of that form.
    void PrimeFlag(short value)
    {
        // The flag is set here by reading a file known to be accepted, under a name other than the
        // model.bin of the case. The escape \x24 is byte 36 and ends before the S, which is no
        // hexadecimal digit.
        std::string path = At(value ? "prime.bin" : "prime.txt");
        WriteAll(path, value ? std::string("\x24Strova Model File") : "File Version 9\n");
        // The tests pass &path[0] because it gives a writable, null-terminated char pointer, which
        // c_str() does not.
        ASSERT_NE(context.FileVersion(&path[0]), -1);
        ASSERT_EQ(context.BinaryFlag(), value);
    }
};

TEST_P(FileVersionCases, Sniffs)
{
    const VersionCase &c = GetParam();
    std::string path = At("model.bin");
    WriteAll(path, c.bytes);
    // Sniffs the file with the flag at 0 and at 1 beforehand. With one starting value only, a flag
    // that was never written could match the expected one by chance; for the empty file, 0 must
    // stay 0 and 1 must stay 1.
    for (short before : {0, 1}) {
        PrimeFlag(before);
        EXPECT_EQ(context.FileVersion(&path[0]), c.version) << c.what;
        EXPECT_EQ(context.BinaryFlag(), c.binary == -1 ? before : c.binary) << c.what;
    }
}

// In the binary form the first byte is the version: 4 and 11 pass without header text, while 12
// and above need "Strova Model File" right after it. The old text form takes 4 to 10, the newer
// one takes 12 and above, so text version 11 is refused in both. A refused file still sets the
// flag to the form it was recognised as; only the empty one leaves it. Bytes that include zeros
// need an explicit length, or the string would end at the first zero: 1 + 17 + 4 = 22 for binary
// 36.
const VersionCase kVersionCases[] = {
    {"binary 11 needs no header text", std::string("\x0b\0\0\0\x01", 5), 11, 1},
    {"binary 11 alone", "\x0b", 11, 1},
    {"binary 4", std::string("\x04\0\0\0\0", 5), 4, 1},
    {"binary 3 too old", std::string("\x03Strova Model File"), -1, 1},
    {"binary zero byte", std::string("\0Strova Model File", 18), -1, 1},
    {"binary 12 with header text", "\x0cStrova Model File", 12, 1},
    {"binary 36 with header text", std::string("\x24Strova Model File\0\0\0\x03", 22), 36, 1},
    {"binary 255 has no upper bound", "\xffStrova Model File", 255, 1},
    {"binary 36 without header text", std::string("\x24\0\0\0\x03", 5), -1, 1},
    {"binary 36 with short header text", "\x24Strova Model Fil", -1, 1},
    {"binary 36 with wrong header text", "\x24Strova model File", -1, 1},
    {"old text 9", "File Version 9\n", 9, 0},
    {"old text 4", "File Version 4\n", 4, 0},
    {"old text 10", "File Version 10\n", 10, 0},
    {"old text 11 refused", "File Version 11\n", -1, 0},
    {"old text 3 refused", "File Version 3\n", -1, 0},
    {"old text without number", "File Version \n", -1, 0},
    {"old text misspelt", "File version 9\n", -1, 0},
    {"old text cut short", "File Vers", -1, 0},
    {"text 36", "Strova Model File Version 36\n", 36, 0},
    {"text 12", "Strova Model File Version 12\n", 12, 0},
    {"text 400 has no upper bound", "Strova Model File Version 400\n", 400, 0},
    {"text 11 refused", "Strova Model File Version 11\n", -1, 0},
    {"text 9 refused", "Strova Model File Version 9\n", -1, 0},
    {"text with doubled blank", "Strova Model File  Version 36\n", -1, 0},
    {"text number with leading zeros", "Strova Model File Version 0000000000000036\n", 36, 0},
    {"text number too large", "Strova Model File Version 99999999999999999999\n", -1, 0},
    {"text of another kind", "Strova Geometry File Version 3\n", -1, 0},
    {"empty file", "", -1, -1},
};

INSTANTIATE_TEST_SUITE_P(Headers, FileVersionCases, ::testing::ValuesIn(kVersionCases), CaseName<VersionCase>);

// A plain TEST_F that borrows PrimeFlag from the parameterised fixture. No parameter is set here,
// so GetParam() must not be called.
TEST_F(FileVersionCases, MissingFileLeavesFlagUnchanged)
{
    std::string path = At("absent.bin");
    for (short before : {0, 1}) {
        PrimeFlag(before);
        EXPECT_EQ(context.FileVersion(&path[0]), -1);
        EXPECT_EQ(context.BinaryFlag(), before);
    }
}

TEST_F(ContextFiles, FileVersionNormalisesUnlessSwitchedOff)
{
    MakeFile("m/North/North.txt", "Strova Model File Version 36\n");
    std::string directory = At("m/North");
    // This file is never created: version 36 can only come from North.txt, after the ending .5 is
    // dropped. With normalisation off the same path leads nowhere and gives -1.
    std::string sideFile = At("m/North/North.txt.5");
    EXPECT_EQ(context.FileVersion(&directory[0]), 36);
    EXPECT_EQ(context.FileVersion(&sideFile[0]), 36);

    context.SetFileNameManipulation(0);
    EXPECT_EQ(context.FileVersion(&directory[0]), -1);
    EXPECT_EQ(context.FileVersion(&sideFile[0]), -1);
    std::string modelFile = At("m/North/North.txt");
    EXPECT_EQ(context.FileVersion(&modelFile[0]), 36);
}

// ---------------------------------------------------------------------------
// Code-version trailer

const std::string kTrailer = "written by code version 36 ";
// The marker is 21 characters long; the positions in the truncation cases are counted with that
// length.
const std::string kMarker = "abracadabra jump jump";

// A model file's bytes and what one of the context's tests of a file gives for it.
struct ProbeCase
{
    const char *what;
    std::string bytes;
    // Depends on the test that uses the table: a version or -1 for SoftwareVersion, 1 (truncated)
    // or 0 for FileTruncated.
    int expected;
};

void PrintTo(const ProbeCase &c, std::ostream *os)
{
    *os << c.what;
}

class FileProbeCases : public ContextFiles, public ::testing::WithParamInterface<ProbeCase>
{
protected:
    // The case's file; the tests take a writable path.
    std::string CaseFile()
    {
        std::string path = At("model.bin");
        WriteAll(path, GetParam().bytes);
        return path;
    }
};

// A class of its own, though empty, because GoogleTest runs each TEST_P of a fixture with each
// table instantiated for it. If both probes shared one fixture, the trailer cases would also go
// through the truncation test.
class SoftwareVersionCases : public FileProbeCases
{
};

TEST_P(SoftwareVersionCases, ReadsTrailer)
{
    std::string path = CaseFile();
    EXPECT_EQ(context.SoftwareVersion(&path[0]), GetParam().expected) << GetParam().what;
}

// Positions count from the start of the last 60 bytes, or of the file if it is shorter. In the
// long file, 35 x and 25 characters of trailer fill exactly 60, so the trailer starts at position
// 35. A zero byte at position 30 stops the search before the text behind it, whereas one at
// position 4 does not hide a trailer at position 10. With 60 bytes after it, the trailer lies
// wholly outside and gives -1.
const ProbeCase kTrailerCases[] = {
    {"binary trailer", std::string(100, 'x') + StringValue(kTrailer) + StringValue(kMarker), 36},
    {"text trailer", "Strova Model File Version 36\n1\nNorth\n" + kTrailer + "\n" + kMarker + "\n", 36},
    {"trailer found by the search past position 30", std::string(31, 'x') + "written by code version 7", 7},
    {"search past position 30 in a long file",
     std::string(200, 'y') + std::string(35, 'x') + "written by code version 7", 7},
    {"zero byte ends the search", std::string(30, 'x') + std::string(1, '\0') + "written by code version 7", -1},
    {"zero byte before position 30 does not hide the trailer",
     std::string(4, 'x') + std::string(1, '\0') + "xxxxxwritten by code version 21 " + std::string(20, 'z'), 21},
    {"trailer before the last 60 bytes", kTrailer + std::string(60, 'x'), -1},
    {"no number after the text", std::string(10, 'x') + "written by code version x", -1},
    {"no trailer", std::string(100, 'x') + StringValue(kMarker), -1},
    {"empty file", "", -1},
};

INSTANTIATE_TEST_SUITE_P(Trailers, SoftwareVersionCases, ::testing::ValuesIn(kTrailerCases), CaseName<ProbeCase>);

TEST_F(ContextFiles, SoftwareVersionOfMissingFile)
{
    std::string path = At("absent.bin");
    EXPECT_EQ(context.SoftwareVersion(&path[0]), -1);
}

TEST_F(ContextFiles, SoftwareVersionNormalisesUnlessSwitchedOff)
{
    MakeFile("m/North/North.bin", std::string(50, 'x') + StringValue(kTrailer) + StringValue(kMarker));
    std::string directory = At("m/North");
    EXPECT_EQ(context.SoftwareVersion(&directory[0]), 36);
    // From here on the directory path is taken literally, and no trailer can be read from a
    // directory.
    context.SetFileNameManipulation(0);
    EXPECT_EQ(context.SoftwareVersion(&directory[0]), -1);
}

// ---------------------------------------------------------------------------
// Truncation test

class FileTruncatedCases : public FileProbeCases
{
};

TEST_P(FileTruncatedCases, FindsEndMarker)
{
    std::string path = CaseFile();
    EXPECT_EQ(context.FileTruncated(&path[0]), GetParam().expected) << GetParam().what;
}

// Only the last 30 bytes count. In the first case 8 + 21 + 1 = 30, so the marker starts at
// position 8 and is found; in the second 9 + 21 = 30, and a marker at position 9, flush with the
// end, counts as truncated. A text file has a line feed after the marker, which puts it at
// position 8. With 10 bytes behind it the marker starts one byte before the 30 and is missed.
const ProbeCase kTruncationCases[] = {
    {"marker at position 8", std::string(100, 'a') + std::string(8, 'b') + kMarker + "c", 0},
    {"marker at position 9", std::string(100, 'a') + std::string(9, 'b') + kMarker, 1},
    {"marker at position 0", std::string(100, 'a') + kMarker + std::string(9, 'c'), 0},
    {"marker before the last 30 bytes", std::string(100, 'a') + kMarker + std::string(10, 'c'), 1},
    {"binary end marker", std::string(100, 'a') + StringValue(kMarker), 0},
    {"text end marker", "Strova Model File Version 36\n1\nNorth\n" + kMarker + "\n", 0},
    {"marker is the whole file", kMarker, 0},
    {"marker cut short", std::string(100, 'a') + StringValue(kMarker).substr(0, 22), 1},
    {"no marker", std::string(100, 'a'), 1},
    {"empty file", "", 1},
};

INSTANTIATE_TEST_SUITE_P(EndMarkers, FileTruncatedCases, ::testing::ValuesIn(kTruncationCases), CaseName<ProbeCase>);

// A missing file and a cut one give the same answer, so a caller who must tell them apart has to
// test for existence as well.
TEST_F(ContextFiles, MissingFileCountsAsTruncated)
{
    std::string path = At("absent.bin");
    EXPECT_EQ(context.FileTruncated(&path[0]), 1);
}

TEST_F(ContextFiles, FileTruncatedNormalisesUnlessSwitchedOff)
{
    MakeFile("m/North.bin", std::string(10, 'x') + StringValue(kMarker));
    // Names a file that does not exist. It reads as complete only while normalisation maps it to
    // North.bin; afterwards it counts as truncated, and the exact path still gives 0.
    std::string sidePath = At("m/North.bin.12");
    std::string modelPath = At("m/North.bin");
    EXPECT_EQ(context.FileTruncated(&sidePath[0]), 0);
    context.SetFileNameManipulation(0);
    EXPECT_EQ(context.FileTruncated(&sidePath[0]), 1);
    EXPECT_EQ(context.FileTruncated(&modelPath[0]), 0);
}

// The second call shows that cleaning may be repeated with nothing loaded; the next id is still 1
// afterwards.
TEST_F(ContextFiles, CleanFromUnarchiveWithoutLoadDoesNothing)
{
    context.CleanFromUnarchive();
    context.CleanFromUnarchive();
    EXPECT_EQ(context.NextId(), 1);
}

// ---------------------------------------------------------------------------
// Lock files within one process

class LockFiles : public ContextFiles
{
protected:
    // For m/North.bin the write lock is m/lock/North.bin.lock, and a read lock adds a point and
    // the pid. Only m is created: the model file does not exist, and the lock directory is left
    // for GetLock to make. The pid is that of the test process, so in a forked child readLock
    // still names the parent's file.
    void SetUp() override
    {
        ContextFiles::SetUp();
        MakeDirs("m");
        model = At("m/North.bin");
        lockDir = At("m/lock");
        writeLock = lockDir + "/North.bin.lock";
        readLock = writeLock + "." + std::to_string(getpid());
    }

    // Points into model, so it holds only as long as that string is not changed.
    char *Model() { return &model[0]; }

    std::string model;
    std::string lockDir;
    std::string writeLock;
    std::string readLock;
};

TEST_F(LockFiles, WriteLockFileHoldsPidAndTime)
{
    EXPECT_FALSE(Exists(lockDir));
    // The second argument asks for a write lock (1) or a read lock (0); the third forces the lock
    // when it is 1.
    EXPECT_EQ(Answer(context.GetLock(Model(), 1, 0)), "");
    EXPECT_TRUE(IsDirectory(lockDir));
    EXPECT_TRUE(IsLockFile(ReadAll(writeLock), getpid())) << ReadAll(writeLock);
    EXPECT_EQ(context.CheckLock(Model()), 1);

    context.ReleaseLock(Model());
    EXPECT_FALSE(Exists(writeLock));
    EXPECT_EQ(context.CheckLock(Model()), 0);
}

TEST_F(LockFiles, ReadLockFileIsNamedByPid)
{
    EXPECT_EQ(Answer(context.GetLock(Model(), 0, 0)), "");
    // A read lock must not leave the plain .lock file, because that one shuts out readers and
    // writers alike.
    EXPECT_FALSE(Exists(writeLock));
    EXPECT_TRUE(IsLockFile(ReadAll(readLock), getpid())) << ReadAll(readLock);
    EXPECT_EQ(context.CheckLock(Model()), 1);
    context.ReleaseLock(Model());
    EXPECT_FALSE(Exists(readLock));
}

// Both contexts run in one process and share its pid, so the pid in the file cannot tell them
// apart. The second one is refused all the same, and its CheckLock gives 0 because it goes by the
// locks that this context took itself.
TEST_F(LockFiles, SecondContextIsRefusedWithHolderLine)
{
    StrovaContext other;
    ASSERT_EQ(Answer(context.GetLock(Model(), 1, 0)), "");
    std::string holder = FirstLineOf(writeLock);
    ASSERT_TRUE(IsHolderLine(holder, getpid())) << holder;

    EXPECT_EQ(Answer(other.GetLock(Model(), 1, 0)), holder);
    EXPECT_EQ(Answer(other.GetLock(Model(), 0, 0)), holder);
    // A refused read request leaves no file of its own behind.
    EXPECT_FALSE(Exists(readLock));
    EXPECT_EQ(other.CheckLock(Model()), 0);

    context.ReleaseLock(Model());
    EXPECT_EQ(Answer(other.GetLock(Model(), 1, 0)), "");
    other.ReleaseLock(Model());
}

TEST_F(LockFiles, ReadLocksConflictOnlyWithTheWriteLock)
{
    MakeFile("m/lock/North.bin.lock.11", "11\tA\n\n");
    MakeFile("m/lock/North.bin.lock.22", "22\tB\n\n");
    MakeFile("m/lock/South.bin.lock", "33\tC\n\n");

    std::string refusal = Answer(context.GetLock(Model(), 1, 0));
    // The refusal joins the first lines of the conflicting files in the order the directory yields
    // them, which is not fixed, so both orders pass. South's lock belongs to another model and
    // does not appear.
    EXPECT_TRUE(refusal == "11\tA\n22\tB\n" || refusal == "22\tB\n11\tA\n") << refusal;
    EXPECT_FALSE(Exists(writeLock));

    EXPECT_EQ(Answer(context.GetLock(Model(), 0, 0)), "");
    EXPECT_TRUE(Exists(readLock));
    context.ReleaseLock(Model());
}

// With no holder line to quote, the answer is the lock file's path and a line feed, so a refusal
// still says what stands in the way.
TEST_F(LockFiles, UnreadableOrEmptyHolderIsNamedByPath)
{
    MakeFile("m/lock/North.bin.lock", "");
    EXPECT_EQ(Answer(context.GetLock(Model(), 1, 0)), writeLock + "\n");
    EXPECT_EQ(Answer(context.GetLock(Model(), 0, 0)), writeLock + "\n");
}

TEST_F(LockFiles, HolderLineIsCutAt511Characters)
{
    MakeFile("m/lock/North.bin.lock", std::string(600, '7') + "\n");
    // The cut falls before the line feed, so this answer ends without one.
    EXPECT_EQ(Answer(context.GetLock(Model(), 1, 0)), std::string(511, '7'));
}

// Forcing clears read and write locks of this model alike and then creates its own lock; the lock
// of South must survive.
TEST_F(LockFiles, ForcedLockRemovesEveryConflict)
{
    MakeFile("m/lock/North.bin.lock.11", "11\tA\n\n");
    MakeFile("m/lock/North.bin.lock", "22\tB\n\n");
    MakeFile("m/lock/South.bin.lock", "33\tC\n\n");

    EXPECT_EQ(Answer(context.GetLock(Model(), 1, 1)), "");
    EXPECT_FALSE(Exists(writeLock + ".11"));
    EXPECT_TRUE(Exists(At("m/lock/South.bin.lock")));
    EXPECT_TRUE(IsLockFile(ReadAll(writeLock), getpid()));
    EXPECT_EQ(context.CheckLock(Model()), 1);
}

// The value 2 is not taken as "true": the request is refused like an unforced one and the holder's
// file keeps its content.
TEST_F(LockFiles, OnlyForceLockOneForces)
{
    MakeFile("m/lock/North.bin.lock", "22\tB\n\n");
    EXPECT_EQ(Answer(context.GetLock(Model(), 1, 2)), "22\tB\n");
    EXPECT_EQ(ReadAll(writeLock), "22\tB\n\n");
}

TEST_F(LockFiles, ForcedLockIsRefusedWhenARemovalFails)
{
    MakeFile("m/lock/North.bin.lock.11", "11\tA\n\n");
    MakeFile("m/lock/North.bin.lock.22/keep", "x"); // a directory that cannot be removed

    std::string refusal = Answer(context.GetLock(Model(), 1, 1));
    std::string stuck = writeLock + ".22\n";
    // The answer lists both conflicts, even the .11 file that was removed before the attempt
    // failed; that removal is not undone. The directory has no holder line and is named by its
    // path. No write lock is created as long as one conflict remains.
    EXPECT_TRUE(refusal == "11\tA\n" + stuck || refusal == stuck + "11\tA\n") << refusal;
    EXPECT_FALSE(Exists(writeLock + ".11"));
    EXPECT_FALSE(Exists(writeLock));
    EXPECT_EQ(context.CheckLock(Model()), 0);
}

TEST_F(LockFiles, CreationFailureIsReported)
{
    // A directory under the very name of the read lock makes fopen fail. A read request conflicts
    // only with the write lock, so it gets as far as creating its file.
    MakeDirs("m/lock/North.bin.lock." + std::to_string(getpid()));
    EXPECT_EQ(Answer(context.GetLock(Model(), 0, 0)), "fopen(" + readLock + ", \"w\") failed\n");
    EXPECT_EQ(context.CheckLock(Model()), 0);
}

TEST_F(LockFiles, WriteLockCreationFailureOnLongName)
{
    // The model's name has 254 characters and fits the usual limit of 255 for one component; with
    // .lock added it has 259, so creating the lock file fails.
    std::string longModel = At("m/" + std::string(250, 'L') + ".bin");
    std::string longLock = lockDir + "/" + std::string(250, 'L') + ".bin.lock";
    EXPECT_EQ(Answer(context.GetLock(&longModel[0], 1, 0)), "fopen(" + longLock + ", \"w\") failed\n");
    EXPECT_EQ(context.CheckLock(&longModel[0]), 0);
}

TEST_F(LockFiles, UnusableLockDirectoryIsRefused)
{
    MakeFile("m/lock", "not a directory");
    std::string refusal = Answer(context.GetLock(Model(), 1, 0));
    EXPECT_NE(refusal, "");
    // Only the mention of the directory is required, not the wording of the message.
    EXPECT_NE(refusal.find(lockDir), std::string::npos) << refusal;
    EXPECT_EQ(context.CheckLock(Model()), 0);
    EXPECT_NE(Answer(context.GetLock(Model(), 0, 0)), "");
}

TEST_F(LockFiles, CheckLockForgetsALostLock)
{
    ASSERT_EQ(Answer(context.GetLock(Model(), 1, 0)), "");
    ASSERT_EQ(remove(writeLock.c_str()), 0);
    // CheckLock does more than report: on finding the file missing it also drops its own entry,
    // which the next check relies on.
    EXPECT_EQ(context.CheckLock(Model()), 0);

    // The entry is gone: a file naming this process again is not ours.
    WriteAll(writeLock, std::to_string(getpid()) + "\tby hand\n\n");
    EXPECT_EQ(context.CheckLock(Model()), 0);
}

TEST_F(LockFiles, CheckLockComparesWholePid)
{
    ASSERT_EQ(Answer(context.GetLock(Model(), 1, 0)), "");
    // Puts a 7 behind the pid, so 4711 becomes 47117. Comparing only the first digits would take
    // the file for our own.
    WriteAll(writeLock, std::to_string(getpid()) + "7\tother\n\n");
    EXPECT_EQ(context.CheckLock(Model()), 0);
}

TEST_F(LockFiles, ReleaseLockKeepsAForeignFile)
{
    ASSERT_EQ(Answer(context.GetLock(Model(), 1, 0)), "");
    WriteAll(writeLock, "1\tforeign\n\n");
    // The file stays because it names another pid, but the entry is dropped all the same. That is
    // why a file with the right pid, written afterwards, still gives 0.
    context.ReleaseLock(Model());
    EXPECT_EQ(ReadAll(writeLock), "1\tforeign\n\n");

    WriteAll(writeLock, std::to_string(getpid()) + "\tby hand\n\n");
    EXPECT_EQ(context.CheckLock(Model()), 0);
}

TEST_F(LockFiles, LockPathsFollowNormalisation)
{
    std::string sidePath = At("m/North.bin.7");
    std::string wirePath = At("m/North.bin.wireframe");
    ASSERT_EQ(Answer(context.GetLock(&sidePath[0], 1, 0)), "");
    EXPECT_TRUE(Exists(writeLock));
    // The lock was taken through the path ending in .7 and is checked and released through the
    // wireframe path. Both normalise to North.bin, so they refer to one entry and one file.
    EXPECT_EQ(context.CheckLock(&wirePath[0]), 1);
    context.ReleaseLock(&wirePath[0]);
    EXPECT_FALSE(Exists(writeLock));

    MakeFile("m/South/South.txt", "Strova Model File Version 36\n");
    std::string directory = At("m/South");
    ASSERT_EQ(Answer(context.GetLock(&directory[0], 1, 0)), "");
    // The lock directory lies beside the file that the path resolves to, inside m/South, and not
    // beside the directory that was passed.
    EXPECT_TRUE(Exists(At("m/South/lock/South.txt.lock")));
    context.ReleaseLock(&directory[0]);
    EXPECT_FALSE(Exists(At("m/South/lock/South.txt.lock")));
}

// With normalisation off, North.bin.7 is a model of its own, and its lock says nothing about
// North.bin.
TEST_F(LockFiles, LockPathsUnchangedWhenNormalisationIsOff)
{
    context.SetFileNameManipulation(0);
    std::string sidePath = At("m/North.bin.7");
    ASSERT_EQ(Answer(context.GetLock(&sidePath[0], 1, 0)), "");
    EXPECT_TRUE(Exists(lockDir + "/North.bin.7.lock"));
    EXPECT_FALSE(Exists(writeLock));
    EXPECT_EQ(context.CheckLock(&sidePath[0]), 1);
    context.ReleaseLock(&sidePath[0]);
    EXPECT_FALSE(Exists(lockDir + "/North.bin.7.lock"));
}

TEST_F(LockFiles, ModelPathWithoutSeparatorLocksInWorkingDirectory)
{
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(At("m").c_str()), 0);
    char relative[] = "North.bin";
    // Between the two chdir calls there are only EXPECT checks: a failed ASSERT would return at
    // once and leave the whole process in the wrong directory for the tests that follow.
    EXPECT_EQ(Answer(context.GetLock(relative, 1, 0)), "");
    EXPECT_TRUE(Exists(writeLock));
    context.ReleaseLock(relative);
    EXPECT_FALSE(Exists(writeLock));
    ASSERT_EQ(chdir(previous), 0);
}

// ---------------------------------------------------------------------------
// Lock files between processes

// A child process run in step with the test through two pipes. The child
// records the line of its first failed check and exits with status 1.
class Peer
{
public:
    template <class Body>
    explicit Peer(Body body)
    {
        // The pipes must exist before the fork so that both processes share them. If one cannot be
        // made, pid stays -1 and Started() gives false.
        if (pipe(toChild) != 0 || pipe(toParent) != 0)
            return;
        // Empties the stdio buffers, so that the child does not inherit pending output and write
        // it a second time.
        fflush(nullptr);
        pid = fork();
        if (pid == 0) {
            inChild = true;
            // Each side closes the ends it does not use. A read reports the end only when no write
            // end is open any more, so a child that kept toChild[1] would wait forever after the
            // parent had closed its own copy.
            close(toChild[1]);
            close(toParent[0]);
            body(*this);
            if (failLine != 0)
                fprintf(stderr, "child check failed at line %d\n", failLine);
            // Ends the child on the spot. It must not return into the test, where it would carry
            // on as a second test runner, and the fixture's destructors must not run in it either.
            // The body has returned by now, so its own contexts are already destroyed.
            _exit(failLine != 0 ? 1 : 0);
        }
        close(toChild[0]);
        close(toParent[1]);
    }

    // Collects the child even when a failed ASSERT leaves the test early. After an explicit
    // Finish() this does nothing.
    ~Peer() { Finish(); }

    bool Started() { return pid > 0; }

    void Send(char c)
    {
        // Repeats the write when a signal interrupts it; other errors are not reported here but
        // show as a missing step on the other side.
        ssize_t n;
        do
            n = write(inChild ? toParent[1] : toChild[1], &c, 1);
        while (n < 0 && errno == EINTR);
    }

    // 0 when the other side closed its end.
    char Receive()
    {
        // Errors also give 0, so 0 cannot serve as a step letter.
        char c = 0;
        ssize_t n;
        do
            n = read(inChild ? toChild[0] : toParent[0], &c, 1);
        while (n < 0 && errno == EINTR);
        return n == 1 ? c : 0;
    }

    bool Await(char c) { return Receive() == c; }

    // A failed EXPECT in the child would stay in the child's memory, so checks are recorded here
    // and reach the parent as the exit status. The first failure is kept, since later ones may
    // only follow from it.
    void Check(bool ok, int line)
    {
        if (!ok && failLine == 0)
            failLine = line;
    }

    // Parent: closes its ends (a child still waiting then fails) and gives
    // the child's exit status.
    int Finish()
    {
        if (pid <= 0)
            return -1;
        // Must come before waitpid: a child blocked in Receive() would otherwise wait for the
        // parent while the parent waits for it.
        close(toChild[1]);
        close(toParent[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        // A child killed by a signal gives 128 plus its number, for example 134 for SIGABRT (6),
        // so it cannot be mistaken for success or for a failed check.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // The child's pid in the parent, 0 in the child, -1 when there is none. Finish() resets it, so
    // tests build lock names from it before that.
    pid_t pid = -1;

private:
    int toChild[2] = {-1, -1};
    int toParent[2] = {-1, -1};
    bool inChild = false;
    int failLine = 0;
};

// A macro, because __LINE__ has to be the line of the check in the child's body and not one inside
// Peer.
#define PEER_CHECK(peer, condition) (peer).Check((condition), __LINE__)
// In a child's body: waits for the parent's step c, or records the line and
// gives up the body.
#define PEER_AWAIT(peer, c)                                                                                            \
    do {                                                                                                               \
        if (!(peer).Await(c))                                                                                          \
            return (peer).Check(false, __LINE__);                                                                      \
    } while (0)

// atoi stops at the tab after the pid; text that does not start with a number gives 0.
int PidInFile(const std::string &path)
{
    return atoi(ReadAll(path).c_str());
}

// The steps go r (child holds a read lock), g (child may release), d (released). Between r and g
// the parent shows that a second reader gets in and a writer does not.
TEST_F(LockFiles, ReadLocksShareAndWriteLockIsRefusedWithHolderLine)
{
    std::string modelPath = model;
    std::string childReadLock;
    Peer child([&](Peer &self) {
        StrovaContext mine;
        PEER_CHECK(self, Answer(mine.GetLock(&modelPath[0], 0, 0)) == "");
        PEER_CHECK(self, mine.CheckLock(&modelPath[0]) == 1);
        self.Send('r');
        PEER_AWAIT(self, 'g');
        mine.ReleaseLock(&modelPath[0]);
        // Builds the name from getpid() again, since the child's pid differs from the one in
        // readLock.
        PEER_CHECK(self, !Exists(writeLock + "." + std::to_string(getpid())));
        self.Send('d');
    });
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(child.Await('r'));
    childReadLock = writeLock + "." + std::to_string(child.pid);
    EXPECT_TRUE(IsLockFile(ReadAll(childReadLock), child.pid)) << ReadAll(childReadLock);

    StrovaContext reader;
    EXPECT_EQ(Answer(reader.GetLock(Model(), 0, 0)), "");
    EXPECT_TRUE(Exists(readLock));
    reader.ReleaseLock(Model());
    EXPECT_FALSE(Exists(readLock));
    EXPECT_TRUE(Exists(childReadLock));

    StrovaContext writer;
    std::string refusal = Answer(writer.GetLock(Model(), 1, 0));
    EXPECT_TRUE(IsHolderLine(refusal, child.pid)) << refusal;
    // The child's line alone is expected: the reader has released its lock by now and no longer
    // counts as a conflict.
    EXPECT_EQ(refusal, FirstLineOf(childReadLock));
    EXPECT_FALSE(Exists(writeLock));
    EXPECT_EQ(writer.CheckLock(Model()), 0);

    child.Send('g');
    // Waiting for d makes sure that the child's file is gone before the writer tries again.
    EXPECT_TRUE(child.Await('d'));
    EXPECT_EQ(Answer(writer.GetLock(Model(), 1, 0)), "");
    writer.ReleaseLock(Model());
    EXPECT_EQ(child.Finish(), 0);
}

// The steps go w (child holds the write lock), f (parent has forced it away), r (child has
// released), p (parent has released). The child's release must leave the parent's file alone.
TEST_F(LockFiles, ForcedLockTakesOverAndReleaseKeepsNewHolder)
{
    std::string modelPath = model;
    // Read before the fork; in the child getpid() gives another number.
    int parentPid = getpid();
    Peer child([&](Peer &self) {
        StrovaContext mine;
        PEER_CHECK(self, Answer(mine.GetLock(&modelPath[0], 1, 0)) == "");
        self.Send('w');
        PEER_AWAIT(self, 'f');
        mine.ReleaseLock(&modelPath[0]);
        PEER_CHECK(self, PidInFile(writeLock) == parentPid);
        self.Send('r');
        PEER_AWAIT(self, 'p');
        // The entry was forgotten: a file naming this process is not ours.
        PEER_CHECK(self, WriteFile(writeLock, std::to_string(getpid()) + "\tby hand\n\n"));
        PEER_CHECK(self, mine.CheckLock(&modelPath[0]) == 0);
        // No context holds this handwritten file, so the child has to remove it itself.
        remove(writeLock.c_str());
    });
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(child.Await('w'));
    std::string holder = FirstLineOf(writeLock);
    ASSERT_TRUE(IsHolderLine(holder, child.pid)) << holder;

    StrovaContext mine;
    EXPECT_EQ(Answer(mine.GetLock(Model(), 1, 0)), holder);
    EXPECT_EQ(Answer(mine.GetLock(Model(), 0, 0)), holder);
    EXPECT_EQ(Answer(mine.GetLock(Model(), 1, 1)), "");
    EXPECT_TRUE(IsLockFile(ReadAll(writeLock), getpid()));
    child.Send('f');

    ASSERT_TRUE(child.Await('r'));
    EXPECT_TRUE(IsLockFile(ReadAll(writeLock), getpid()));
    EXPECT_EQ(mine.CheckLock(Model()), 1);
    // Has to come before p is sent, because the child then writes its own file to the same path.
    mine.ReleaseLock(Model());
    EXPECT_FALSE(Exists(writeLock));
    child.Send('p');
    EXPECT_EQ(child.Finish(), 0);
}

// Here the child notices the loss through CheckLock instead of ReleaseLock. That call drops the
// entry, so a later file with the child's pid is neither counted as held nor removed by
// ReleaseLock.
TEST_F(LockFiles, CheckLockAfterTakeOverForgetsTheLock)
{
    std::string modelPath = model;
    int parentPid = getpid();
    Peer child([&](Peer &self) {
        StrovaContext mine;
        PEER_CHECK(self, Answer(mine.GetLock(&modelPath[0], 1, 0)) == "");
        self.Send('w');
        PEER_AWAIT(self, 'f');
        PEER_CHECK(self, mine.CheckLock(&modelPath[0]) == 0);
        PEER_CHECK(self, PidInFile(writeLock) == parentPid);
        self.Send('k');
        PEER_AWAIT(self, 'p');
        PEER_CHECK(self, WriteFile(writeLock, std::to_string(getpid()) + "\tby hand\n\n"));
        PEER_CHECK(self, mine.CheckLock(&modelPath[0]) == 0);
        mine.ReleaseLock(&modelPath[0]);
        PEER_CHECK(self, Exists(writeLock)); // nothing held, nothing removed
        remove(writeLock.c_str());
    });
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(child.Await('w'));

    StrovaContext mine;
    EXPECT_EQ(Answer(mine.GetLock(Model(), 1, 1)), "");
    child.Send('f');
    ASSERT_TRUE(child.Await('k'));
    EXPECT_EQ(mine.CheckLock(Model()), 1);
    mine.ReleaseLock(Model());
    child.Send('p');
    EXPECT_EQ(child.Finish(), 0);
}

TEST_F(LockFiles, RacingWritersNeverBothHoldTheLock)
{
    std::string modelPath = model;
    auto racer = [&](Peer &self) {
        StrovaContext mine;
        // Each child waits for its start letter with the context already built, so that the two
        // GetLock calls fall close together.
        PEER_AWAIT(self, 's');
        char *answer = mine.GetLock(&modelPath[0], 1, 0);
        self.Send(answer == nullptr ? 'y' : 'n');
        free(answer);
        // The winner keeps its lock until the parent has both answers. If it released earlier, the
        // other could rightly get the lock afterwards, and two y answers would prove nothing.
        PEER_AWAIT(self, 'e');
        // The loser calls this too; it holds no entry, so the call must not take away the winner's
        // file.
        mine.ReleaseLock(&modelPath[0]);
    };
    for (int round = 0; round < 25; round++) {
        Peer first(racer);
        Peer second(racer);
        ASSERT_TRUE(first.Started() && second.Started());
        first.Send('s');
        second.Send('s');
        char a = first.Receive();
        char b = second.Receive();
        ASSERT_TRUE((a == 'y' || a == 'n') && (b == 'y' || b == 'n')) << round;
        // Exactly one must win: a sum of 2 means that both hold the lock, and 0 that both were
        // refused.
        EXPECT_EQ((a == 'y') + (b == 'y'), 1) << "round " << round;
        first.Send('e');
        second.Send('e');
        EXPECT_EQ(first.Finish(), 0);
        EXPECT_EQ(second.Finish(), 0);
        // A file left behind would make both children of the next round lose, so the test stops
        // here instead of reporting later rounds wrongly.
        ASSERT_FALSE(Exists(writeLock)) << "round " << round;
    }
}

} // namespace
