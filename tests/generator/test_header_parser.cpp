// Tokenizer and header parser: the declaration shapes that get records (and so numbers),
// the shapes that are dropped, and the searches for the class head, public section and
// enumerations.

#include "Generator.h"
#include "HeaderParser.h"
#include "generator_test_support.h"
// The library's own enumerations, which the parsed constants must match.
#include "../../Strova3/StrovaTrimEdge.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using gentest::DescribeAll;
using gentest::Parse;

namespace {

// Collects the tokens up to the first false return. pos is passed by reference and carries the
// reading position from one call to the next, so it must not be reset inside the loop.
std::vector<std::string> Tokens(const std::string &text)
{
    std::vector<std::string> tokens;
    size_t pos = 0;
    std::string token;
    while (NextToken(text, pos, token))
        tokens.push_back(token);
    return tokens;
}

// One input text with the complete token list it must give; a missing or an extra token fails the
// comparison.
struct TokenCase
{
    const char *text;
    std::vector<std::string> tokens;
};

// Colons, tildes and stars stay inside a word, so "public:", "~StrovaBlock" and "char*" are single
// tokens. "&", brackets and operator signs always stand alone, which makes three tokens of "1.5"
// and splits "operator+=" into "operator", "+" and "=".
TEST(NextToken, SplitsWordsAndSingleCharacters)
{
    const TokenCase cases[] = {
        {"public: private:", {"public:", "private:"}},
        {"StrovaGeometry::StrovaVertexType ~StrovaBlock", {"StrovaGeometry::StrovaVertexType", "~StrovaBlock"}},
        {"*name **values char*", {"*name", "**values", "char*"}},
        {"StrovaColor &Color();", {"StrovaColor", "&", "Color", "(", ")", ";"}},
        {"a&b", {"a", "&", "b"}},
        {"operator+=(x)", {"operator", "+", "=", "(", "x", ")"}},
        {"b = 1.5, c = -1", {"b", "=", "1", ".", "5", ",", "c", "=", "-", "1"}},
        {"{ return count; }", {"{", "return", "count", ";", "}"}},
        {"a / b", {"a", "/", "b"}},
        {" \t\r\n ", {}},
        {"", {}},
    };
    for (const TokenCase &c : cases)
        EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
}

TEST(NextToken, SkipsCommentsAndBindingFreeRegions)
{
    const TokenCase cases[] = {
        {"x // rest of line ( ;\ny", {"x", "y"}},
        {"x /* a ( ; */ y", {"x", "y"}},
        {"x /* multi\nline */y", {"x", "y"}},
        {"x /* never closed\nint A();", {"x"}},
        {"x /*/ still comment */ y", {"x", "y"}},
        {"x\n//<--\nint Hidden(FILE *f);\n//--> words after the end mark\ny", {"x", "y"}},
        {"x //<-- same line //--> also skipped\ny", {"x", "y"}},
        {"x\n    //<--\n    int A();\n    //-->\n    //<--\n    int B();\n    //-->\nz", {"x", "z"}},
        {"x //<-- never closed\nint Hidden();", {"x"}},
        {"x //--> alone is a line comment\ny", {"x", "y"}},
    };
    for (const TokenCase &c : cases)
        EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
}

// 5000 characters make sure that a token is not cut or split at some buffer size.
TEST(NextToken, LongTokenIsKeptWhole)
{
    std::string longWord(5000, 'a');
    EXPECT_EQ(Tokens("x " + longWord + " y"), (std::vector<std::string>{"x", longWord, "y"}));
}

// A header with the given declarations as the first public section of class cls.
std::string Header(const std::string &cls, const std::string &publicBody, const std::string &base = "StrovaObject")
{
    // The private: label is what ends the section for the parser. Without it, reading runs on past
    // the class, as ClassWithoutLaterPrivateSectionTakesFollowingFunction shows.
    return "#ifndef H\n#define H\n\nclass " + cls + " : public " + base + "\n{\npublic:\n" + publicBody +
           "\n\nprivate:\n    int count;\n};\n\n#endif\n";
}

// One public section with the records it must give, written in the form of gentest::Describe.
// "what" only labels a failure, and cls matters because constructors and destructors are
// recognised by the class name.
struct DeclarationCase
{
    const char *what;
    const char *cls;
    const char *body;
    std::vector<std::string> records;
};

// A method's number is its place among the records, so a declaration that is wrongly kept or
// dropped shifts all that follow. This is why many rows end with a plain method such as After or
// Count: it shows that reading picked up again at the right place.
TEST(ParseHeader, DeclarationShapes)
{
    // Default values are dropped, so "int a = 0, float b = 1.5" gives int:a,float:b. "(void)"
    // means no arguments, while "void *data" is one. An unnamed argument keeps its type and an
    // empty name, written "int:". Methods returning a reference, a const type or marked inline get
    // no record, so in that row Next is the first. Overloads and repeated declarations each get a
    // record of their own, as the two Count rows show.
    const DeclarationCase cases[] = {
        {"pure virtual",
         "StrovaBlock",
         "    virtual void Relink(StrovaObject *parent) = 0;",
         {"void|Relink(StrovaObject *:parent)"}},
        {"constructor",
         "StrovaBlock",
         "    StrovaBlock(StrovaModel *model, char *name);",
         {"constructor|StrovaBlock(StrovaModel *:model,char *:name)"}},
        {"destructor", "StrovaBlock", "    virtual ~StrovaBlock();", {"destructor|~StrovaBlock()"}},
        {"static member",
         "StrovaModel",
         "    static StrovaModel *UnarchiveModel(StrovaContext *context, char *path);",
         {"static StrovaModel *|UnarchiveModel(StrovaContext *:context,char *:path)"}},
        {"inline body",
         "StrovaBlock",
         "    int Count();\n    int Count() { return count; }\n    int After();",
         {"int|Count()", "int|Count()", "int|After()"}},
        {"default values",
         "StrovaBlock",
         "    void Set(int a = 0, float b = 1.5);\n    void One(int a = -1);",
         {"void|Set(int:a,float:b)", "void|One(int:a)"}},
        {"void argument list",
         "StrovaBlock",
         "    void Clear(void);\n    void Take(void *data);",
         {"void|Clear()", "void|Take(void *:data)"}},
        {"two-word and pointer types",
         "StrovaBlock",
         "    unsigned short Value(int i);\n    float **Weights();\n    unsigned char *Bytes(unsigned short *codes);",
         {"unsigned short|Value(int:i)", "float **|Weights()", "unsigned char *|Bytes(unsigned short *:codes)"}},
        {"argument types",
         "StrovaBlock",
         "    void Take(const char *name, const StrovaIJSurface &surf, StrovaIJSurface &other,\n"
         "              StrovaGeometry::StrovaVertexType kind, float * values, double **rows);",
         {"void|Take(const char *:name,const StrovaIJSurface &:surf,StrovaIJSurface &:other,"
          "StrovaGeometry::StrovaVertexType:kind,float *:values,double **:rows)"}},
        {"unnamed arguments", "StrovaBlock", "    void Take(int, float *);", {"void|Take(int:,float *:)"}},
        {"operators",
         "cSetStrovaBlock",
         "    void operator+=(StrovaBlock *newObject);\n    STROVABOOL operator-=(int ndx);",
         {"void|operator+=(StrovaBlock *:newObject)", "STROVABOOL|operator-=(int:ndx)"}},
        {"members returning the class",
         "StrovaBlock",
         "    StrovaBlock *Next();\n    StrovaBlock Copy();",
         {"StrovaBlock *|Next()", "StrovaBlock|Copy()"}},
        {"reference and multi-word returns take no number",
         "StrovaBlock",
         "    StrovaColor &Color();\n    const char *Name();\n    inline int Size();\n    int Next();",
         {"int|Next()"}},
        {"data members and friends take no number",
         "StrovaBlock",
         "    int count;\n    friend class StrovaModel;\n    int Count();",
         {"int|Count()"}},
        {"const before an inline body swallows the next declaration",
         "StrovaBlock",
         "    int Count() const { return count; }\n    int Size();\n    int Third();",
         {"int|Count()", "int|Third()"}},
        {"initialiser list skipped",
         "StrovaBlock",
         "    StrovaBlock() : StrovaObject(0) { }\n    int Count();",
         {"constructor|StrovaBlock()", "int|Count()"}},
        {"binding-free region takes no number",
         "StrovaBlock",
         "    int A();\n    //<--\n    StrovaBlock(StrovaContext *context, FILE *file);\n    void Archive(FILE "
         "*file);\n    //-->\n    int C();",
         {"int|A()", "int|C()"}},
        {"comments",
         "StrovaBlock",
         "    // int Hidden();\n    int A(); // int B();\n    /* int C(); */\n    int D();",
         {"int|A()", "int|D()"}},
        {"a later public section is never read",
         "StrovaBlock",
         "    int A();\nprotected:\n    int B();\npublic:\n    int C();",
         {"int|A()"}},
        {"public: and ; between declarations",
         "StrovaBlock",
         "    int A();;\npublic:\n    int B();",
         {"int|A()", "int|B()"}},
        {"static data member leaves no mark on the next declaration",
         "StrovaBlock",
         "    static int instances;\n    StrovaBlock(StrovaModel *model);\n    int Count();",
         {"constructor|StrovaBlock(StrovaModel *:model)", "int|Count()"}},
        {"static constant with a value leaves no mark",
         "StrovaBlock",
         "    static const int limit = 5;\n    int Count();\n    static int Shared();",
         {"int|Count()", "static int|Shared()"}},
    };
    // Besides the records, each row must parse without a console message, so a dropped declaration
    // stays silent.
    for (const DeclarationCase &c : cases) {
        auto parsed = Parse(c.cls, Header(c.cls, c.body));
        EXPECT_EQ(parsed.outcome, ParseOutcome::Parsed) << c.what;
        EXPECT_EQ(parsed.console, "") << c.what;
        EXPECT_EQ(DescribeAll(parsed.descriptor), c.records) << c.what;
    }
}

// Takes every text well past ordinary lengths: a 300-character method name, a 206-character type
// and 45 arguments. It fails if any of them is cut, or if the method behind them is lost.
TEST(ParseHeader, LongTextsAndManyArgumentsAreKeptWhole)
{
    const std::string longName(300, 'N');
    const std::string longType = "Strova" + std::string(200, 'T');
    std::string arguments;
    std::vector<MethodArgument> expected;
    // Builds the source text and the expected arguments side by side. The comma goes in front of
    // each argument but the first, so i = 0 gives the type and "*a0", and i = 1 adds ", " before
    // its own.
    for (int i = 0; i < 45; ++i) {
        arguments += (i ? ", " : "") + longType + " *a" + std::to_string(i);
        expected.push_back({longType + " *", "a" + std::to_string(i)});
    }
    // The long type also serves as the base class name, so Base() is tested at the same length.
    auto parsed =
        Parse("StrovaBlock",
              Header("StrovaBlock", "    " + longType + " *" + longName + "(" + arguments + ");\n    int After();",
                     longType));
    // Has to be an ASSERT, because the next line dereferences the result of NthMethod.
    ASSERT_EQ(parsed.descriptor.MethodCount(), 2);
    const MethodRecord &record = *parsed.descriptor.NthMethod(0);
    EXPECT_EQ(record.returnType, longType + " *");
    EXPECT_EQ(record.name, longName);
    // Also an ASSERT: the loop below indexes 45 arguments without a check of its own.
    ASSERT_EQ(record.ArgCount(), 45);
    for (int i = 0; i < 45; ++i) {
        EXPECT_EQ(record.arguments[i].type, expected[i].type);
        EXPECT_EQ(record.arguments[i].name, expected[i].name);
    }
    EXPECT_EQ(parsed.descriptor.Base(), longType);
    EXPECT_EQ(parsed.descriptor.NthMethod(1)->name, "After");
}

// The closing "};" does not end the public section; only a later section label does. Without one,
// the free function after the class is recorded as if it were a member, so a header's layout
// decides which methods it gets.
TEST(ParseHeader, ClassWithoutLaterPrivateSectionTakesFollowingFunction)
{
    const std::string text =
        "// no private section\nclass StrovaBlock\n{\npublic:\n    int Count();\n};\n\nint FreeFunction(int x);\n";
    auto parsed = Parse("StrovaBlock", text);
    EXPECT_EQ(DescribeAll(parsed.descriptor), (std::vector<std::string>{"int|Count()", "int|FreeFunction(int:x)"}));
}

// "class StrovaBlock" is also the beginning of "class StrovaBlockUnit". The search must look at
// what follows the name and go on to the next class, or it would return Wrong() and the base of
// the other class.
TEST(ParseHeader, ClassHeadSearchSkipsLongerClassNames)
{
    const std::string text =
        "\nclass StrovaBlockUnit : public StrovaObject\n{\npublic:\n    int Wrong();\nprivate:\n};\n\n"
        "class StrovaBlock : public StrovaHistoryObject\n{\npublic:\n    int Right();\nprivate:\n};\n";
    auto parsed = Parse("StrovaBlock", text);
    EXPECT_EQ(parsed.descriptor.Base(), "StrovaHistoryObject");
    EXPECT_EQ(DescribeAll(parsed.descriptor), (std::vector<std::string>{"int|Right()"}));
}

// Only a base introduced by "public" on the same line as the class name counts, and of several
// bases the first is taken. A private base, one without an access word or one on the next line
// leaves the default, SjniBaseClass.
TEST(ParseHeader, BaseClassFromTheHeadLine)
{
    struct BaseCase
    {
        const char *head;
        const char *base;
    };
    const BaseCase cases[] = {
        {"class StrovaBlock : public StrovaHistoryObject\n", "StrovaHistoryObject"},
        {"class StrovaBlock: public StrovaHistoryObject {\n", "StrovaHistoryObject"},
        {"class StrovaBlock : public StrovaSurface, public StrovaOther\n", "StrovaSurface"},
        {"class StrovaBlock : private StrovaHistoryObject\n", "SjniBaseClass"},
        {"class StrovaBlock : StrovaHistoryObject\n", "SjniBaseClass"},
        {"class StrovaBlock\n    : public StrovaHistoryObject\n", "SjniBaseClass"},
        {"class StrovaBlock\n", "SjniBaseClass"},
    };
    for (const BaseCase &c : cases) {
        // A head that already ends in "{" gets a second brace here; the method count of 1 shows
        // that this does not disturb the search for the public section.
        auto parsed = Parse("StrovaBlock", std::string("\n") + c.head + "{\npublic:\n    int A();\nprivate:\n};\n");
        EXPECT_EQ(parsed.descriptor.Base(), c.base) << c.head;
        EXPECT_EQ(parsed.descriptor.MethodCount(), 1) << c.head;
    }
}

// The two failures stop at different points and so leave different results. Without a class head
// the descriptor keeps its defaults; without a public section the base class has already been read
// and stays set.
TEST(ParseHeader, MissingClassHeadOrPublicSection)
{
    auto noClass =
        Parse("StrovaBlock", "\nclass StrovaBlockUnit : public StrovaObject\n{\npublic:\n    int A();\n};\n");
    EXPECT_EQ(noClass.outcome, ParseOutcome::NoClass);
    EXPECT_EQ(noClass.console, "StrovaBlock - failed to find class\n");
    EXPECT_EQ(noClass.descriptor.Base(), "SjniBaseClass");
    EXPECT_EQ(noClass.descriptor.MethodCount(), 0);

    // An empty header is treated like one that holds some other class, not as a case of its own.
    auto empty = Parse("StrovaBlock", "");
    EXPECT_EQ(empty.console, "StrovaBlock - failed to find class\n");

    // "public:" must begin its line, without a blank before the colon.
    auto noPublic = Parse("StrovaBlock", "\ntypedef enum { A, B } Kind;\nclass StrovaBlock : public StrovaObject\n{\n"
                                         "  public:\n    int A();\npublic :\n    int B();\n};\n");
    EXPECT_EQ(noPublic.outcome, ParseOutcome::NoPublic);
    EXPECT_EQ(noPublic.console, "StrovaBlock - failed to find public\n");
    EXPECT_EQ(noPublic.descriptor.Base(), "StrovaObject");
    EXPECT_EQ(noPublic.descriptor.MethodCount(), 0);
    // The enumeration in front of the class is well formed, yet its constants are not kept when
    // the public section is missing.
    EXPECT_TRUE(noPublic.descriptor.EnumConstants().empty());
    EXPECT_EQ(noPublic.log, "");
}

// Writes the constants as "name=value" in the order in which the descriptor holds them, so one
// comparison covers names, values and order.
std::vector<std::string> Constants(const ClassDescriptor &descriptor)
{
    std::vector<std::string> list;
    for (const EnumConstant &constant : descriptor.EnumConstants())
        list.push_back(constant.name + "=" + std::to_string(constant.value));
    return list;
}

// Constants from the enumeration before the class come first, then those of the public section,
// and counting starts again at 0 for each enumeration. "enum Named" is passed over, while "typedef
// enum { ... } Inner" is read. None of these, nor the plain typedef, takes a method number: A, B
// and C stay next to each other.
TEST(ParseHeader, FileLevelAndSectionEnumerations)
{
    const std::string text = "// type codes\ntypedef enum {\n    S_TOMBSTONE,\n    S_StrovaObject,\n    "
                             "S_StrovaModel\n} _StrovaObjectType;\n\n"
                             "class StrovaObject\n{\npublic:\n"
                             "    enum { FIRST, SECOND };\n"
                             "    int A();\n"
                             "    enum Named { IGNORED, ALSO };\n"
                             "    int B();\n"
                             "    typedef enum { THIRD } Inner;\n"
                             "    typedef int Number;\n"
                             "    int C();\n"
                             "private:\n    int count;\n};\n";
    auto parsed = Parse("StrovaObject", text);
    EXPECT_EQ(Constants(parsed.descriptor),
              (std::vector<std::string>{"S_TOMBSTONE=0", "S_StrovaObject=1", "S_StrovaModel=2", "FIRST=0", "SECOND=1",
                                        "THIRD=0"}));
    EXPECT_EQ(DescribeAll(parsed.descriptor), (std::vector<std::string>{"int|A()", "int|B()", "int|C()"}));
}

// Java constants get the values the compiler gives: counted on from the last "=".
TEST(ParseHeader, EnumeratorValuesAreTheCompilersValues)
{
    const std::string text =
        "\ntypedef enum {\n    A = 0,\n    B = 7,\n    C,\n    D = 0x10,\n    E = -2,\n    F,\n"
        "    G = 010,\n    H = +3,\n    I = C,\n    J,\n    K = 2147483647,\n    L = -2147483648,\n} Kind;\n"
        "class StrovaObject\n{\npublic:\n"
        "    enum { FIRST = 5, SECOND };\n"
        "    int A();\n"
        "    typedef enum { THIRD, FOURTH = 9 } Inner;\n"
        "    int B();\n"
        "private:\n};\n";
    auto parsed = Parse("StrovaObject", text);
    EXPECT_EQ(
        Constants(parsed.descriptor),
        (std::vector<std::string>{"A=0", "B=7", "C=8", "D=16", "E=-2", "F=-1", "G=8", "H=3", "I=8", "J=9",
                                  "K=2147483647", "L=-2147483648", "FIRST=5", "SECOND=6", "THIRD=0", "FOURTH=9"}));
    EXPECT_EQ(DescribeAll(parsed.descriptor), (std::vector<std::string>{"int|A()", "int|B()"}));
}

// A value the parser cannot work out leaves out its constant and those counted on from it,
// up to the next readable value; the declarations after the enumeration keep their numbers.
TEST(ParseHeader, UnreadableEnumeratorValuesLeaveTheirConstantsOut)
{
    const std::string text =
        "\ntypedef enum {\n    A = 1 << 2,\n    B,\n    C = 4,\n    D = OTHER,\n    E = 5u,\n    F = 0x,\n"
        "    G = ,\n    H = 2147483648,\n    I = -2147483649,\n    J = 2147483647,\n    K,\n    M = (3),\n"
        "    N = 6 } Kind;\n"
        "class StrovaObject\n{\npublic:\n"
        "    int X();\n"
        "    enum { P = Q + 1, R, S = 1 };\n"
        "    int Y();\n"
        "private:\n};\n";
    auto parsed = Parse("StrovaObject", text);
    EXPECT_EQ(Constants(parsed.descriptor), (std::vector<std::string>{"C=4", "J=2147483647", "N=6", "S=1"}));
    // Y directly follows X, so the enumeration with an unreadable value between them was still
    // passed over to its end.
    EXPECT_EQ(DescribeAll(parsed.descriptor), (std::vector<std::string>{"int|X()", "int|Y()"}));
}

// The text stops after "=", after a value and after a comma. Each time, the method before the
// enumeration and the finished constant X must survive. Only the first constant is compared, so
// the test does not settle what becomes of Y.
TEST(ParseHeader, TextEndsInsideAnEnumeratorValue)
{
    for (const char *cut : {"    enum { X = 1, Y = ", "    enum { X = 1, Y = 2", "    enum { X = 1, Y = 2,"}) {
        auto parsed = Parse("StrovaBlock", std::string("\nclass StrovaBlock\n{\npublic:\n    int A();\n") + cut);
        EXPECT_EQ(DescribeAll(parsed.descriptor), (std::vector<std::string>{"int|A()"})) << cut;
        EXPECT_EQ(Constants(parsed.descriptor).front(), "X=1") << cut;
    }
}

TEST(ParseHeader, FileLevelEnumerationOnlyBeforeThePublicSection)
{
    // A named typedef enumeration is not read; one after "public:" is not file-level.
    auto named =
        Parse("StrovaObject",
              "\ntypedef enum Kind { A, B } Kind;\nclass StrovaObject\n{\npublic:\n    int X();\nprivate:\n};\n");
    EXPECT_TRUE(named.descriptor.EnumConstants().empty());

    // Searching for a file-level enumeration must stop at the public section; otherwise the
    // constants behind the class would be taken in as its own.
    auto after = Parse("StrovaObject",
                       "\nclass StrovaObject\n{\npublic:\n    int X();\nprivate:\n};\ntypedef enum { A, B } Kind;\n");
    EXPECT_TRUE(after.descriptor.EnumConstants().empty());
    EXPECT_EQ(after.descriptor.MethodCount(), 1);
}

// Each record repeats the class line, so the log can be read without its surroundings. The data
// member leaves nothing, "(void)" is counted as 0 arguments, and "static" is not written: Find
// shows only its return type.
TEST(ParseHeader, LogDumpsEveryCompletedRecord)
{
    auto parsed = Parse("StrovaBlock", Header("StrovaBlock", "    StrovaBlock(StrovaModel *model, char *name);\n"
                                                             "    int count;\n"
                                                             "    void Clear(void);\n"
                                                             "    static StrovaBlock *Find(int id);"));
    EXPECT_EQ(parsed.log, "class StrovaBlock\n"
                          "  method StrovaBlock\n"
                          "    return type constructor\n"
                          "    args:2\n"
                          "      Type:StrovaModel * name:model\n"
                          "      Type:char * name:name\n"
                          "class StrovaBlock\n"
                          "  method Clear\n"
                          "    return type void\n"
                          "    args:0\n"
                          "class StrovaBlock\n"
                          "  method Find\n"
                          "    return type StrovaBlock *\n"
                          "    args:1\n"
                          "      Type:int name:id\n");
}

// Input may end inside an argument list, a default value, an enumeration, an operator name, a
// comment or a hidden region. The unfinished declaration is dropped, while the finished A() keeps
// its record, and the parser must return instead of waiting for a closing character.
TEST(ParseHeader, TextEndsTheParseAnywhere)
{
    const char *cut[] = {
        "\nclass StrovaBlock\n{\npublic:\n    int A();\n    int B(int x",
        "\nclass StrovaBlock\n{\npublic:\n    int A();\n    int B(int x = ",
        "\nclass StrovaBlock\n{\npublic:\n    int A();\n    enum { X, Y",
        "\nclass StrovaBlock\n{\npublic:\n    int A();\n    int operator",
        "\nclass StrovaBlock\n{\npublic:\n    int A();\n    /* int B();",
        "\nclass StrovaBlock\n{\npublic:\n    int A();\n    //<--\n    int B();",
    };
    for (const char *text : cut) {
        auto parsed = Parse("StrovaBlock", text);
        EXPECT_EQ(DescribeAll(parsed.descriptor), (std::vector<std::string>{"int|A()"})) << text;
    }
}

TEST(ParseHeader, TextEndsAtNulByte)
{
    std::string text = "\nclass StrovaBlock\n{\npublic:\n    int A();\n";
    // The NUL is appended as a single character, since a string literal would stop at it. The
    // std::string goes on behind it, so B() is present in the text but must not be read.
    text += '\0';
    text += "    int B();\nprivate:\n};\n";
    auto parsed = Parse("StrovaBlock", text);
    EXPECT_EQ(DescribeAll(parsed.descriptor), (std::vector<std::string>{"int|A()"}));
}

// Reads a whole header from the fixtures instead of a short text. The two operator-= overloads
// keep separate numbers, and Archive and UnArchive are recorded although they take a FILE pointer,
// so it is the marks that hide a method and not its argument types.
TEST(ParseHeader, SetOfBlocksNumbersItsMembers)
{
    const std::string path = std::string(STROVA_SOURCE_DIR) + "/tests/generator/fixtures/cSetStrovaBlock.h";
    const std::string text = gentest::ReadFile(path);
    // ReadFile gives an empty string for a file it cannot open, so this catches a wrong source
    // directory before it shows up as a parser failure.
    ASSERT_FALSE(text.empty()) << path;
    auto parsed = Parse("cSetStrovaBlock", text);
    const std::vector<std::string> expected = {
        "constructor|cSetStrovaBlock()",
        "destructor|~cSetStrovaBlock()",
        "void|operator+=(StrovaBlock *:newObject)",
        "STROVABOOL|operator-=(StrovaBlock *:existingObject)",
        "STROVABOOL|operator-=(int:ndx)",
        "StrovaBlock *|NthObject(int:ordinal)",
        "StrovaBlock *|ObjectNamed(char *:nameIn)",
        "StrovaBlock *|ObjectIdentifiedBy(int:identifier)",
        "StrovaGeometry *|GeometryIdentifiedBy(int:identifier)",
        "int|Count()",
        "void|EmptySelf()",
        "void|Archive(StrovaContext *:context,FILE *:archiveFile)",
        "void|UnArchive(StrovaContext *:context,FILE *:archiveFile)",
        "void|Relink(StrovaObject *:parent)",
        "STROVABOOL|AnyFileTruncated()",
    };
    EXPECT_EQ(DescribeAll(parsed.descriptor), expected);
    // The default base here means that the parser took no public base from the class's head line.
    EXPECT_EQ(parsed.descriptor.Base(), "SjniBaseClass");
}

// The Java constants of the type codes and line directions are the values the compiler gives
// the library's own enumerations: they are what users' files hold.
TEST(ParseHeader, LibraryTypeCodesKeepTheirValues)
{
    // One library header with its constants as pairs of name and compiler value, in the order in
    // which the header declares them.
    struct Expected
    {
        const char *header;
        const char *className;
        std::vector<std::pair<std::string, int>> constants;
    };
// Makes the pair from a single word: #name gives the text the parser should find and the bare name
// gives the compiler's value. The two halves therefore cannot be mistyped apart, and a constant
// that no longer exists stops the build.
#define CONSTANT(name)                                                                                                 \
    {                                                                                                                  \
#name, name                                                                                                    \
    }
    // The whole list is compared, so it has to be complete and in declaration order; a constant
    // added to the library header needs its line here at the same place. The numbers come from the
    // compiler and are written nowhere in the table, so the test ties the parser to the compiler.
    const Expected expected[] = {
        {"StrovaObject.h",
         "StrovaObject",
         {
             CONSTANT(S_TOMBSTONE),
             CONSTANT(S_StrovaObject),
             CONSTANT(S_StrovaModel),
             CONSTANT(S_StrovaBlock),
             CONSTANT(S_StrovaUnit),
             CONSTANT(S_StrovaHorizon),
             CONSTANT(S_StrovaSection),
             CONSTANT(S_StrovaBlockUnit),
             CONSTANT(S_StrovaBlockUnitSide),
             CONSTANT(S_StrovaProperty),
             CONSTANT(S_StrovaPropertyGroup),
             CONSTANT(S_StrovaBlockUnitHorizonSurface),
             CONSTANT(S_StrovaWellbore),
             CONSTANT(S_StrovaWellboreProperty),
             CONSTANT(S_StrovaGrid),
             CONSTANT(S_StrovaGridAxis),
             CONSTANT(S_StrovaArray),
             CONSTANT(S_StrovaTripletArray),
             CONSTANT(S_StrovaCoordinateSystemAxis),
             CONSTANT(S_StrovaVertex),
             CONSTANT(S_StrovaCoordinateSystem),
             CONSTANT(S_StrovaSurface),
             CONSTANT(S_StrovaDoubletArray),
             CONSTANT(S_StrovaTrimVertex),
             CONSTANT(S_StrovaEdgeSet),
             CONSTANT(S_StrovaTrimEdge),
             CONSTANT(S_StrovaPolyLine),
             CONSTANT(S_StrovaPolyLineNode),
             CONSTANT(S_StrovaPolyLineNodeUV),
             CONSTANT(S_StrovaGeometry),
             CONSTANT(S_StrovaSurfaceCell),
             CONSTANT(S_StrovaWellboreSampling),
             CONSTANT(S_StrovaWellboreSurface),
             CONSTANT(S_StrovaWellboreCell),
             CONSTANT(S_StrovaReferenceSurface),
             CONSTANT(S_StrovaLookup),
             CONSTANT(S_StrovaLookupItem),
             CONSTANT(S_StrovaLookupString),
             CONSTANT(S_StrovaLookupTable),
             CONSTANT(S_StrovaArrayDouble),
             CONSTANT(S_StrovaArrayByte),
             CONSTANT(S_StrovaArrayShort),
             CONSTANT(S_StrovaTrimLoop),
             CONSTANT(S_StrovaArrayFloat),
             CONSTANT(S_StrovaMacroVolume),
             CONSTANT(S_StrovaModelPropertyGroup),
             CONSTANT(S_StrovaTimeStepGroup),
             CONSTANT(S_StrovaBitArray),
             CONSTANT(S_StrovaColor),
             CONSTANT(S_StrovaHistory),
             CONSTANT(S_StrovaHistoryObject),
             CONSTANT(S_StrovaArray2dVector),
             CONSTANT(S_StrovaArray3dVector),
             CONSTANT(S_StrovaColorTable),
             CONSTANT(S_StrovaColorTableList),
             CONSTANT(S_StrovaGeobody),
             CONSTANT(S_StrovaGeobodyPart),
             CONSTANT(S_StrovaGeobodySurface),
             CONSTANT(S_StrovaGeobodyVolume),
             CONSTANT(S_StrovaSurfaceToGrid),
             CONSTANT(S_StrovaPolyLineNodeBUG),
             CONSTANT(S_StrovaIJSurface),
             CONSTANT(S_StrovaCellShape),
             CONSTANT(S_StrovaEventDescr),
             CONSTANT(S_StrovaLogicalOrder),
             CONSTANT(S_StrovaFaultIntersection),
             CONSTANT(S_StrovaPolyLineNodeAvatar),
             CONSTANT(S_StrovaWireframeStub),
             CONSTANT(S_StrovaPolyLineStub),
             CONSTANT(S_StrovaPolyLineNodeAvatarStub),
             CONSTANT(S_StrovaTrimVertexStub),
             CONSTANT(S_StrovaEdgeSetStub),
             CONSTANT(S_StrovaTrimLoopStub),
             CONSTANT(S_StrovaWireframe),
             CONSTANT(S_StrovaWireframeOwner),
             CONSTANT(S_StrovaArrayInt),
             CONSTANT(S_StrovaGeometryUnit),
             CONSTANT(S_StrovaReservoir),
             CONSTANT(S_StrovaQuadrupletArray),
             CONSTANT(S_StrovaPolyLineNodeUVT),
             CONSTANT(S_StrovaStairSteppedFault),
             CONSTANT(S_StrovaLogicalOrderEntry),
         }},
        {"StrovaTrimEdge.h", "StrovaTrimEdge", {CONSTANT(S_RIGHT_TO_LEFT), CONSTANT(S_LEFT_TO_RIGHT)}},
    };
#undef CONSTANT
    // Parses the header text from the source tree and compares it with the values compiled into
    // this test, so both must come from the same checkout.
    for (const Expected &e : expected) {
        const std::string path = std::string(STROVA_SOURCE_DIR) + "/Strova3/" + e.header;
        const std::string text = gentest::ReadFile(path);
        ASSERT_FALSE(text.empty()) << path;
        auto parsed = Parse(e.className, text);
        std::vector<std::string> want;
        for (const auto &constant : e.constants)
            want.push_back(constant.first + "=" + std::to_string(constant.second));
        EXPECT_EQ(Constants(parsed.descriptor), want) << e.header;
    }
}

// Every library header that gets a Java class has a class head and a public section, and
// every header name is accepted.
TEST(ParseHeader, EveryLibraryHeaderParses)
{
    const std::string dir = std::string(STROVA_SOURCE_DIR) + "/Strova3";
    ClassList classes;
    FILE *console = tmpfile();
    // Drain and fclose below need a valid stream, so the test stops here if the temporary file
    // cannot be made.
    ASSERT_NE(console, nullptr);
    ScanHeaderDirectory(dir, classes, nullptr, console, nullptr);
    const std::string output = gentest::Drain(console);
    fclose(console);
    // Without this, a wrong or empty directory would give no output, and the loop below would pass
    // without having checked a line.
    EXPECT_GT(classes.Count(), 0) << dir;

    size_t begin = 0;
    while (begin < output.size()) {
        size_t end = output.find('\n', begin);
        // A last line without a newline is still checked; begin then moves past the end of the
        // output, and the loop stops.
        if (end == std::string::npos)
            end = output.size();
        const std::string line = output.substr(begin, end - begin);
        begin = end + 1;
        // A header that goes well prints just its name. The messages contain " - ", as in "zeta -
        // failed to find class" or "Foo.h.h - skipped: ...", so finding it means a header was
        // refused or did not parse.
        EXPECT_EQ(line.find(" - "), std::string::npos) << line;
    }
}

} // namespace
