// The generator program as the build runs it: arguments, the console, the log, the head
// and include lines of the wrapper source, the batch, the header scan and the base-class
// copies. The program is started directly (no shell) with temporary directories.

#include "Generator.h"
#include "Writers.h"
#include "generator_test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

// posix_spawn takes the environment as an argument; handing it environ gives the child the
// variables of the test process.
extern char **environ;

using gentest::FileExists;
using gentest::ReadFile;
using gentest::TempDir;
using gentest::WriteFile;

namespace {

// Result of one child run. The console text is filled in only after a normal exit, so it stays
// empty whenever status is still -1000, a value that no real exit status (0 to 255) can take.
struct ProgramRun
{
    int status = -1000; // exit status, or -1000 when the program could not be run
    std::string console;
};

// Runs the program to its end with standard input from /dev/null and standard output sent to
// console.txt in scratch, then reads that file back. Standard error is not redirected. The tests
// keep scratch apart from their work directory, so console.txt does not mix with the files they
// check.
ProgramRun RunQuillon(const std::vector<std::string> &arguments, const TempDir &scratch)
{
    ProgramRun run;
    const std::string consolePath = scratch / "console.txt";
    std::vector<std::string> words;
    words.push_back(QUILLON_EXE);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    // The pointers lead into the strings held by words, so words must be complete before this
    // loop; a later push_back could move the strings and leave argv dangling.
    for (std::string &word : words)
        argv.push_back(&word[0]);
    // The argument array must end with a null pointer, which is how the child finds its end.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, consolePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    int spawned = posix_spawn(&pid, QUILLON_EXE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A nonzero result is an error number and means there is no child to wait for.
    if (spawned != 0)
        return run;
    int wstatus = 0;
    // A child killed by a signal has no exit status, so a crash also leaves -1000.
    if (waitpid(pid, &wstatus, 0) != pid || !WIFEXITED(wstatus))
        return run;
    // Only the low eight bits of an exit code arrive here, so a program that returns -1 is seen as
    // 255.
    run.status = WEXITSTATUS(wstatus);
    run.console = ReadFile(consolePath);
    return run;
}

// Shared by the wrapper head and the Java comment; both are compared byte for byte with what the
// program writes.
const std::string kAuthor = "Author: Strova development team, 1 March 2024";

// Expected start of sjniStrova.cpp, up to the fixed includes. The top row is a slash and 68 stars,
// the bottom row 69 stars and a slash, so the two differ in length by one character.
std::string WrapperHead()
{
    return "/" + std::string(68, '*') + "\n" +
           "\n"
           "  jniStrova.cpp\n"
           "\n"
           "The main object for STROVA's Java hookup.\n"
           "\n" +
           kAuthor + "\n" + "\n" + std::string(69, '*') + "/\n" +
           "#include <stdlib.h>\n"
           "#include <string.h>\n"
           "#include \"boolSupport.h\"\n";
}

// Expected banner between the import line and the copied bytes of a base class. Its rows are
// shorter than those of WrapperHead, with 65 and 66 stars.
std::string JavaComment(const std::string &fileName)
{
    return "/" + std::string(65, '*') + "\n" +
           "\n"
           "    " +
           fileName + "\n" +
           "\n"
           "    " +
           kAuthor + "\n" + "\n" + std::string(66, '*') + "/\n";
}

// StrovaBlock's header with the given class name and line end.
std::string BlockHeader(const std::string &cls, const std::string &eol)
{
    const char *lines[] = {
        "#ifndef BLOCK_H",
        "#define BLOCK_H",
        "",
        "#include \"StrovaHistoryObject.h\"",
        "",
        "class StrovaModel;",
        "",
        "// A block of the model.",
        "class CLS : public StrovaHistoryObject",
        "{",
        "public:",
        "    CLS(StrovaModel *model, char *name);",
        "    virtual ~CLS();",
        "    //<--",
        "    CLS(StrovaContext *context, FILE *archiveFile);",
        "    //-->",
        "    int Count() { return count; } // inline",
        "    unsigned short Flags(int i);",
        "",
        "private:",
        "    int count;",
        "};",
        "",
        "#endif",
    };
    std::string text;
    for (const char *line : lines) {
        std::string l = line;
        // Each search starts again at the beginning of the line, so cls must not itself contain
        // "CLS" or the loop would never end.
        for (size_t at; (at = l.find("CLS")) != std::string::npos;)
            l.replace(at, 3, cls);
        text += l + eol;
    }
    return text;
}

// Expected log for the class in BlockHeader: four records. The constructor between the //<-- and
// //--> marks and the private data member have none, and the inline body of Count leaves no trace.
std::string BlockDump(const std::string &cls)
{
    return "class " + cls + "\n" + "  method " + cls + "\n" +
           "    return type constructor\n"
           "    args:2\n"
           "      Type:StrovaModel * name:model\n"
           "      Type:char * name:name\n"
           "class " +
           cls + "\n" + "  method ~" + cls + "\n" +
           "    return type destructor\n"
           "    args:0\n"
           "class " +
           cls + "\n" +
           "  method Count\n"
           "    return type int\n"
           "    args:0\n"
           "class " +
           cls + "\n" +
           "  method Flags\n"
           "    return type unsigned short\n"
           "    args:1\n"
           "      Type:int name:i\n";
}

// Smallest class with something to record: the log gets one method, A, and the private member
// stays out.
std::string SimpleClass(const std::string &cls)
{
    return "// " + cls + "\nclass " + cls + "\n{\npublic:\n    int A();\nprivate:\n    int a;\n};\n";
}

// The full runs pass five arguments; 4 and 6 test either side of that number and 0 tests none at
// all.
TEST(QuillonProgram, WrongArgumentCountGivesUsage)
{
    for (int count : {0, 4, 6}) {
        TempDir scratch;
        TempDir work;
        std::vector<std::string> arguments;
        // The arguments are paths inside work, so a file or directory the program made from one of
        // them would be found by the check below.
        for (int i = 0; i < count; ++i)
            arguments.push_back(work / ("arg" + std::to_string(i)));
        ProgramRun run = RunQuillon(arguments, scratch);
        EXPECT_EQ(run.status, 255) << count;
        EXPECT_EQ(run.console, std::string("Usage ") + QUILLON_EXE + " header_dir output_dir log_file\n") << count;
        for (const std::string &argument : arguments)
            EXPECT_FALSE(FileExists(argument)) << argument;
    }
}

// The log's parent directory does not exist, so it cannot be created. That neither output file
// exists afterwards shows that the log is opened before both of them.
TEST(QuillonProgram, LogThatCannotBeOpened)
{
    TempDir scratch;
    TempDir work;
    const std::string log = work / "missing/quillon.log";
    ASSERT_EQ(mkdir((work / "out").c_str(), 0755), 0);
    ProgramRun run = RunQuillon({work / "headers", work / "out", work / "base", "C:\\jdk\\bin", log}, scratch);
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.console, "Failed to open " + log + "\n");
    EXPECT_FALSE(FileExists(work / "out/sjniStrova.cpp"));
    EXPECT_FALSE(FileExists(work / "out/jhClasses.bat"));
}

// The first block leaves out the output directory, so the wrapper source already fails. The second
// lets the source succeed and blocks only the batch.
TEST(QuillonProgram, WrapperSourceOrBatchThatCannotBeCreated)
{
    {
        TempDir scratch;
        TempDir work;
        ProgramRun run =
            RunQuillon({work / "headers", work / "nowhere", work / "base", "C:\\jdk\\bin", work / "log"}, scratch);
        EXPECT_EQ(run.status, 255);
        EXPECT_EQ(run.console, "Failed to open " + (work / "nowhere/sjniStrova.cpp") + "\n");
    }
    {
        TempDir scratch;
        TempDir work;
        ASSERT_EQ(mkdir((work / "out").c_str(), 0755), 0);
        // A directory in the batch file's place cannot be opened for writing even by root, whom
        // file permissions would not stop.
        ASSERT_EQ(mkdir((work / "out/jhClasses.bat").c_str(), 0755), 0);
        ProgramRun run =
            RunQuillon({work / "headers", work / "out", work / "base", "C:\\jdk\\bin", work / "log"}, scratch);
        EXPECT_EQ(run.status, 255);
        EXPECT_EQ(run.console, "Failed to open " + (work / "out/jhClasses.bat") + "\n");
    }
}

// A missing header directory is no error: the program exits with 0, writes a wrapper source and
// batch without class entries, leaves the log empty and still copies the base classes.
TEST(QuillonProgram, MissingHeaderDirectory)
{
    TempDir scratch;
    TempDir work;
    ASSERT_EQ(mkdir((work / "base").c_str(), 0755), 0);
    ASSERT_TRUE(gentest::MakeDirs(work / "out/org/Strova/sjni"));
    ASSERT_TRUE(WriteFile(work / "base/SjniBaseClass.java", "class SjniBaseClass {}\n"));
    ProgramRun run = RunQuillon({work / "no-headers", work / "out", work / "base", "T", work / "log"}, scratch);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(ReadFile(work / "out/sjniStrova.cpp"), WrapperHead() + SupportFunctionsText());
    // The fourth argument goes in front of the tool name unchanged, here "T" giving "T\javac", so
    // it need not be an existing path.
    EXPECT_EQ(ReadFile(work / "out/jhClasses.bat"), "T\\javac -classpath . org\\Strova\\sjni\\*.java\n");
    EXPECT_EQ(ReadFile(work / "log"), "");
    EXPECT_EQ(run.console, "Looking for base classes on " + (work / "base/*.java") + "\n" + "Transfering " +
                               (work / "out/org/Strova/sjni/SjniBaseClass.java") + "\n");
}

// Sets up one directory with many kinds of header and runs the program on it. googletest builds a
// new fixture object for each TEST_F, so every test has its own run, and each looks at a different
// output.
class QuillonFullRun : public ::testing::Test
{
protected:
    // A failing ASSERT here makes googletest skip the test body, so no test judges the output of a
    // half-built directory.
    void SetUp() override
    {
        const std::string headers = work / "headers";
        const std::string base = work / "base";
        ASSERT_EQ(mkdir(headers.c_str(), 0755), 0);
        ASSERT_EQ(mkdir(base.c_str(), 0755), 0);
        // Must exist before the run: base classes are passed over when this directory is missing,
        // as BaseClassWithoutOutputDirectoryIsPassedOver shows.
        ASSERT_TRUE(gentest::MakeDirs(work / "out/org/Strova/sjni"));

        ASSERT_TRUE(WriteFile(headers + "/StrovaBlock.h", BlockHeader("StrovaBlock", "\n")));
        ASSERT_TRUE(WriteFile(headers + "/StrovaCrlf.h", BlockHeader("StrovaCrlf", "\r\n")));
        ASSERT_TRUE(WriteFile(headers + "/StrovaLoneCr.h", BlockHeader("StrovaLoneCr", "\r")));
        ASSERT_TRUE(WriteFile(headers + "/aLower.h", SimpleClass("aLower")));
        ASSERT_TRUE(WriteFile(headers + "/Zeta.h", SimpleClass("Zeta")));
        // Differs from Zeta.h only in case, so the fixture needs a file system that keeps the two
        // names apart. Being empty, it is listed and then reported as having no class.
        ASSERT_TRUE(WriteFile(headers + "/zeta.h", ""));
        // The skip list is case-sensitive, so this name gets through, but the search for class
        // skvstring does not match the SKVString declared inside.
        ASSERT_TRUE(WriteFile(headers + "/skvstring.h", SimpleClass("SKVString")));
        // These are passed over silently: the expected console, wrapper includes and batch do not
        // mention them.
        for (const char *skipped :
             {"SKVString", "boolSupport", "StrovaGeometryObject", "StrovaListNode", "StrovaTree", "StrovaTreeNode"})
            ASSERT_TRUE(WriteFile(headers + "/" + skipped + ".h", SimpleClass(skipped)));
        // A character other than a letter or digit before the final .h gets the name refused with
        // a console line. Foo.h.h fails because "Foo.h" still holds a dot.
        for (const char *refused : {"Bad-Name.h", "two words.h", "quote\"d.h", "Foo.h.h", "_Under.h", "Inject&del.h"})
            ASSERT_TRUE(WriteFile(headers + "/" + refused, SimpleClass("Foo")));
        // None of these ends in ".h"; Upper.H shows that the ending is matched with its case.
        for (const char *other : {"notes.txt", "Header.hpp", "Upper.H"})
            ASSERT_TRUE(WriteFile(headers + "/" + other, SimpleClass("Header")));
        ASSERT_EQ(mkdir((headers + "/Dir.h").c_str(), 0755), 0);
        // Opening a FIFO for reading blocks until a writer comes, so a scan that tried to read
        // this entry would hang the run. Neither it nor Dir.h is listed.
        ASSERT_EQ(mkfifo((headers + "/Pipe.h").c_str(), 0644), 0);
        // A dangling link is still listed and gets its includes and its javah line, but it has
        // nothing to parse and so adds nothing to the log.
        ASSERT_EQ(symlink((work / "nothing-here.h").c_str(), (headers + "/Ghost.h").c_str()), 0);

        ASSERT_TRUE(WriteFile(base + "/SjniBaseClass.java", baseClassBytes));
        ASSERT_TRUE(WriteFile(base + "/A.java", "x"));
        ASSERT_TRUE(WriteFile(base + "/readme.txt", "not java"));
        // A directory whose name fits *.java must not be taken for a base class.
        ASSERT_EQ(mkdir((base + "/Dir.java").c_str(), 0755), 0);

        run = RunQuillon({headers, work / "out", base, "C:\\jdk\\bin", work / "quillon.log"}, scratch);
    }

    TempDir scratch;
    TempDir work;
    // Holds CRLF line ends, a NUL and a byte outside ASCII, so a copy in text mode or through C
    // strings would show. The NUL is added as a separate string because a literal would be cut off
    // there.
    const std::string baseClassBytes =
        std::string("public class SjniBaseClass\r\n{\r\n  protected long nativeNdx;\r\n}\r\n") + std::string(1, '\0') +
        "\xff\n";
    ProgramRun run;
};

TEST_F(QuillonFullRun, ExitsWithZero)
{
    EXPECT_EQ(run.status, 0);
}

TEST_F(QuillonFullRun, ConsoleListsHeadersInCaseInsensitiveOrder)
{
    // The order follows from comparing letters as upper case: "_" (0x5F) comes after "Z" (0x5A),
    // so _Under.h is last. Folding to lower case would put it first, since "a" is 0x61. Names
    // equal apart from case fall back to byte order, so Zeta.h precedes zeta.h.
    const std::string refusal = " - skipped: a header name must be letters and digits followed by .h\n";
    EXPECT_EQ(run.console, "aLower.h\n"
                           "Bad-Name.h" +
                               refusal + "Foo.h.h" + refusal +
                               "Ghost.h\n"
                               "Inject&del.h" +
                               refusal + "quote\"d.h" + refusal +
                               "skvstring.h\n"
                               "skvstring - failed to find class\n"
                               "StrovaBlock.h\n"
                               "StrovaCrlf.h\n"
                               "StrovaLoneCr.h\n"
                               "two words.h" +
                               refusal +
                               "Zeta.h\n"
                               "zeta.h\n"
                               "zeta - failed to find class\n"
                               "_Under.h" +
                               refusal + "Looking for base classes on " + (work / "base/*.java") + "\n" +
                               "Transfering " + (work / "out/org/Strova/sjni/A.java") + "\n" + "Transfering " +
                               (work / "out/org/Strova/sjni/SjniBaseClass.java") + "\n");
}

// Ghost, skvstring and zeta have no parsed class and still get their two includes; the refused
// names get none.
TEST_F(QuillonFullRun, WrapperSourceHasHeadAndTwoIncludesPerHeader)
{
    std::string expected = WrapperHead();
    for (const char *cls :
         {"aLower", "Ghost", "skvstring", "StrovaBlock", "StrovaCrlf", "StrovaLoneCr", "Zeta", "zeta"})
        expected += std::string("#include \"org_Strova_sjni_") + cls + ".h\"\n" + "#include \"" + cls + ".h\"\n";
    // Then the support functions, then the classes' native functions.
    expected += SupportFunctionsText();
    const std::string wrapper = ReadFile(work / "out/sjniStrova.cpp");
    EXPECT_EQ(wrapper.substr(0, expected.size()), expected);
    // The 11 characters compared are extern "C" with its trailing blank. If the wrapper were
    // shorter than expected, compare would throw out_of_range, which googletest also reports as a
    // failure.
    EXPECT_EQ(wrapper.compare(expected.size(), 11, "extern \"C\" "), 0);
}

// The javah lines follow the same class order as the includes, again with the classes whose
// headers gave no methods.
TEST_F(QuillonFullRun, BatchHasJavacThenOneJavahPerClass)
{
    std::string expected = "C:\\jdk\\bin\\javac -classpath . org\\Strova\\sjni\\*.java\n";
    for (const char *cls :
         {"aLower", "Ghost", "skvstring", "StrovaBlock", "StrovaCrlf", "StrovaLoneCr", "Zeta", "zeta"})
        expected += std::string("C:\\jdk\\bin\\javah -classpath . org.Strova.sjni.") + cls + "\n";
    EXPECT_EQ(ReadFile(work / "out/jhClasses.bat"), expected);
}

// The three block headers differ only in class name and line end (LF, CRLF, lone CR), so their
// dumps must match apart from the name. Headers without a class add nothing.
TEST_F(QuillonFullRun, LogHoldsTheParseDumpAndCrLfParsesLikeLf)
{
    EXPECT_EQ(ReadFile(work / "quillon.log"), "class aLower\n  method A\n    return type int\n    args:0\n" +
                                                  BlockDump("StrovaBlock") + BlockDump("StrovaCrlf") +
                                                  BlockDump("StrovaLoneCr") +
                                                  "class Zeta\n  method A\n    return type int\n    args:0\n");
}

// The package line, the import and the banner go in front, and the original bytes follow
// unchanged, with no newline added after the "x" of A.java.
TEST_F(QuillonFullRun, BaseClassesCopiedBehindPackageImportAndComment)
{
    EXPECT_EQ(ReadFile(work / "out/org/Strova/sjni/SjniBaseClass.java"),
              "package org.Strova.sjni;\nimport java.lang.*;\n" + JavaComment("SjniBaseClass.java") + baseClassBytes);
    EXPECT_EQ(ReadFile(work / "out/org/Strova/sjni/A.java"),
              "package org.Strova.sjni;\nimport java.lang.*;\n" + JavaComment("A.java") + "x");
    EXPECT_FALSE(FileExists(work / "out/org/Strova/sjni/readme.txt"));
}

// Here out exists but out/org/Strova/sjni does not. The copy is left out without a "Transfering"
// line, and the exit status is still 0.
TEST(QuillonProgram, BaseClassWithoutOutputDirectoryIsPassedOver)
{
    TempDir scratch;
    TempDir work;
    ASSERT_EQ(mkdir((work / "base").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((work / "out").c_str(), 0755), 0);
    ASSERT_TRUE(WriteFile(work / "base/SjniBaseClass.java", "class SjniBaseClass {}\n"));
    ProgramRun run = RunQuillon({work / "headers", work / "out", work / "base", "T", work / "log"}, scratch);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.console, "Looking for base classes on " + (work / "base/*.java") + "\n");
}

TEST(HeaderNames, ClassNameAndSkips)
{
    struct Case
    {
        const char *file;
        bool accepted;
        const char *cls;
    };
    // The class name ends up in #include lines and batch commands, so blanks, ";" and underscores
    // are refused along with a missing or wrong ending.
    const Case cases[] = {
        {"StrovaBlock.h", true, "StrovaBlock"},
        {"SKV2DArray.h", true, "SKV2DArray"},
        {"cSetStrovaBlock.h", true, "cSetStrovaBlock"},
        {".h", false, ""},
        {"Foo.h.h", false, ""},
        {"Foo_Bar.h", false, ""},
        {"a b.h", false, ""},
        {"x;rm -rf.h", false, ""},
        {"Foo.hpp", false, ""},
        {"Foo", false, ""},
    };
    for (const Case &c : cases) {
        // Starting from a nonempty value shows that a refused name empties the string instead of
        // leaving the old one in place.
        std::string cls = "stale";
        EXPECT_EQ(ClassNameForHeader(c.file, cls), c.accepted) << c.file;
        EXPECT_EQ(cls, c.cls) << c.file;
    }
    // The skip test compares the whole file name, ending and case included, so near misses such as
    // StrovaTreeNodes.h are kept.
    for (const char *skipped : {"SKVString.h", "boolSupport.h", "StrovaGeometryObject.h", "StrovaListNode.h",
                                "StrovaTree.h", "StrovaTreeNode.h"})
        EXPECT_TRUE(IsSkippedHeader(skipped)) << skipped;
    for (const char *kept :
         {"skvstring.h", "BoolSupport.h", "StrovaTree", "StrovaTree.hpp", "StrovaTreeNodes.h", "StrovaGeometry.h"})
        EXPECT_FALSE(IsSkippedHeader(kept)) << kept;
}

// StrovaTree.h comes before StrovaTreeNode.h because the ending takes part in the comparison and
// "." sorts before "N". other.cpp is filtered out by its ending.
TEST(HeaderNames, ListingOrder)
{
    TempDir dir;
    for (const char *name : {"StrovaArray.h", "cSetStrovaBlock.h", "SKV2DArray.h", "cBagInt.h", "cNameValuePair.h",
                             "StrovaTreeNode.h", "StrovaTree.h", "b.h", "B.h", "other.cpp"})
        ASSERT_TRUE(WriteFile(dir / name, ""));
    // Case-insensitive, and byte order between names that differ only in case.
    EXPECT_EQ(ListDirectory(dir.Path(), ".h"),
              (std::vector<std::string>{"B.h", "b.h", "cBagInt.h", "cNameValuePair.h", "cSetStrovaBlock.h",
                                        "SKV2DArray.h", "StrovaArray.h", "StrovaTree.h", "StrovaTreeNode.h"}));
    // A directory that cannot be read gives an empty list, the same as one without matches.
    EXPECT_TRUE(ListDirectory(dir / "missing", ".h").empty());
}

} // namespace
