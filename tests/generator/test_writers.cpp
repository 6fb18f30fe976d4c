// The Java class writer and the native wrapper writer: whole Java classes of small fixture
// headers, the native function shapes of every argument and result kind, skip lines, and a
// run over the library's own headers whose output must compile against javac's JNI headers.

#include "BindingManifest.h"
#include "Generator.h"
#include "TypeRules.h"
#include "WrapperTables.h"
#include "Writers.h"
#include "generator_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using gentest::Drain;
using gentest::ReadFile;
using gentest::TempDir;

namespace {

// Checks the text that the Java class writer and the native wrapper writer produce, from single
// functions up to a compiled run over the library's headers. The WriterFixture tests parse a
// directory of small headers into one ClassList, and Write returns a class's Java text, native
// text and skip log together. The other tests build a one-class header in memory through NativeOf
// or JavaOf. The class and member names in those headers matter, because the generator's tables
// pick their special rules by class, member and argument. Most expectations compare exact text or
// the order of two texts, so a change in generated layout shows up here even if the output would
// still compile.
const std::string kFixtures = std::string(STROVA_SOURCE_DIR) + "/tests/generator/fixtures/writers";

// Spaces for the continuation lines of generated argument lists. The counts passed in belong to
// the exact comparison: the StrovaThing constructor uses 21 because "  public StrovaThing(" is 21
// characters long, so the second argument stands under the first.
std::string Blanks(size_t n)
{
    return std::string(n, ' ');
}

// Builds the Java text from the package line to the empty line after the opening brace, so a
// whole-class test spells out only the body. The base is passed in because it varies: classes
// without a library base extend SjniBaseClass, while StrovaThing extends StrovaObject. The banner
// is fixed text of the generator, and changing it there breaks the comparisons made through Head.
std::string Head(const std::string &cls, const std::string &base)
{
    return "package org.Strova.sjni;\n"
           "import java.lang.*;\n"
           "/" +
           std::string(65, '*') +
           "\n"
           "\n"
           "    " +
           cls +
           ".java\n"
           "\n"
           "    Author: Strova development team, 1 March 2024\n"
           "\n" +
           std::string(66, '*') +
           "/\n"
           "public class " +
           cls + " extends " + base +
           "\n"
           "{\n"
           "\n";
}

// The constructor that wraps a native address already in hand: the generated methods build their
// object results through it, as in new StrovaThing(returnNdx). It allocates nothing on the native
// side. The text starts with an empty line and Head ends with one, so a class without constants
// has two empty lines here.
std::string HandleConstructor(const std::string &cls)
{
    return "\n  protected " + cls +
           "(long ndxIn)\n"
           "  {\n"
           "    nativeNdx = ndxIn;\n"
           "  }\n"
           "\n";
}

// The fixture headers parsed as the driver parses them, in listing order.
class WriterFixture : public ::testing::Test
{
protected:
    // GoogleTest makes a new fixture object for each test, so the headers are parsed again every
    // time and no test sees a list that another has used.
    void SetUp() override
    {
        FILE *console = tmpfile();
        ScanHeaderDirectory(kFixtures + "/headers", classes, nullptr, console, nullptr);
        // The scan prints each header it takes, which fixes both the set and the order. The order
        // ignores case: by character code the capital S would come before the small c of
        // cSetStrovaThing.h. A header added to the fixture directory has to be added here as well.
        EXPECT_EQ(Drain(console), "cSetStrovaThing.h\nStrovaBranch.h\nStrovaContext.h\nStrovaLeaf.h\n"
                                  "StrovaObject.h\nStrovaThing.h\n");
        fclose(console);
    }

    // What one run of the writer yields: the Java text is its return value, while the native
    // functions and the skip lines go to the two streams it is given.
    struct Written
    {
        std::string java;
        std::string wrapper;
        std::string log;
    };

    // Runs the writer for one fixture class against the full class list. Each call uses its own
    // temporary files, so a test can write several classes, or the same one twice, without mixing
    // their output.
    Written Write(const std::string &cls)
    {
        Written written;
        ClassDescriptor *descriptor = classes.ClassNamed(cls);
        // ASSERT macros return without a value and cannot be used in a function that returns a
        // Written. An unknown class is therefore recorded as a failure here, and the early return
        // hands back three empty strings instead of dereferencing a null descriptor.
        EXPECT_NE(descriptor, nullptr) << cls;
        if (!descriptor)
            return written;
        FILE *wrapper = tmpfile();
        FILE *log = tmpfile();
        // One call fills all three results, so both streams are drained only after it. They must
        // also be drained before fclose, since a tmpfile is removed when it is closed.
        written.java = JavaClassText(*descriptor, wrapper, classes, log);
        written.wrapper = Drain(wrapper);
        written.log = Drain(log);
        fclose(wrapper);
        fclose(log);
        return written;
    }

    // The writer takes this list besides the single descriptor because a class's text can depend
    // on other classes: the switch in StrovaThing names StrovaBranch and StrovaLeaf.
    ClassList classes;
};

// Also fixes the numbering of native methods. A number is the declaration's position in the class,
// and the destructor takes a position without showing it: the constructor is 0, the destructor
// silently 1, and so Sibling is Sibling2 and the last member Weight5.
TEST_F(WriterFixture, ClassWithSubclassesConstructorDestructorStaticAndDowncast)
{
    // The result is first made as the declared StrovaThing, because IsA needs an object to ask,
    // and is then made again from the same handle as the class its type code names. There is no
    // default case, so an object that is neither subclass stays a StrovaThing. Branch comes before
    // Leaf as in the header listing, although its code is 4 and Leaf's is 3.
    const std::string downcast = "      int isA = myReturn.IsA();\n"
                                 "      switch(isA)\n"
                                 "      {\n"
                                 "      case StrovaObject.S_StrovaBranch:\n"
                                 "        myReturn = new StrovaBranch(returnNdx);\n"
                                 "        break;\n"
                                 "      case StrovaObject.S_StrovaLeaf:\n"
                                 "        myReturn = new StrovaLeaf(returnNdx);\n"
                                 "        break;\n"
                                 "      }\n";
    // The tail of a method returning an object, from the line after the native call to the
    // method's closing brace. Sibling and Find both return StrovaThing and share it. A 0 handle
    // becomes a Java null, so a caller gets no object with an empty handle from these methods.
    const std::string objectResult = "    if (returnNdx == 0)\n"
                                     "    {\n"
                                     "      return null;\n"
                                     "    }\n"
                                     "    else\n"
                                     "    {\n"
                                     "      StrovaThing myReturn = new StrovaThing(returnNdx);\n" +
                                     downcast +
                                     "      return myReturn;\n"
                                     "    }\n"
                                     "  }\n"
                                     "\n";
    // The order is handle constructor, no-argument constructor, public constructors, dispose,
    // members, then the private native methods. The no-argument constructor is there for
    // subclasses, whose constructors need one they can reach in the base. A null object argument
    // is passed as handle 0. dispose clears nativeNdx after deleting, so calling it twice deletes
    // once. Find is static and passes no handle of its own, so its first argument stands without a
    // leading comma.
    const std::string expected = Head("StrovaThing", "StrovaObject") + HandleConstructor("StrovaThing") +
                                 "  protected StrovaThing()\n"
                                 "  {\n"
                                 "  }\n"
                                 "\n"
                                 "  public StrovaThing(StrovaContext context,\n" +
                                 Blanks(21) +
                                 "java.lang.String name)\n"
                                 "  {\n"
                                 "    nativeNdx = Create_StrovaThing0((context == null) ? 0 : context.nativeNdx,\n" +
                                 Blanks(36) +
                                 "name);\n"
                                 "  }\n"
                                 "\n"
                                 "  public void dispose()\n"
                                 "  {\n"
                                 "    if (nativeNdx != 0)\n"
                                 "    {\n"
                                 "      Delete_StrovaThing(nativeNdx);\n"
                                 "      nativeNdx = 0;\n"
                                 "    }\n"
                                 "  }\n"
                                 "\n"
                                 "  public StrovaThing Sibling(int n)\n"
                                 "  {\n"
                                 "    long returnNdx = Sibling2(nativeNdx\n" +
                                 Blanks(30) + ",n);\n" + objectResult +
                                 "  public static StrovaThing Find(StrovaContext context,\n" + Blanks(28) +
                                 "int id)\n"
                                 "  {\n"
                                 "    long returnNdx = Find3(\n"
                                 "(context == null) ? 0 : context.nativeNdx\n" +
                                 Blanks(27) + ",id);\n" + objectResult +
                                 "  public void Rename(java.lang.String name)\n"
                                 "  {\n"
                                 "    Rename4(nativeNdx\n" +
                                 Blanks(11) +
                                 ",name);\n"
                                 "  }\n"
                                 "\n"
                                 "  public float Weight()\n"
                                 "  {\n"
                                 "    float myReturn = Weight5(nativeNdx);\n"
                                 "    return myReturn;\n"
                                 "  }\n"
                                 "\n"
                                 "  private native long Create_StrovaThing0(long context,\n" +
                                 Blanks(41) +
                                 "java.lang.String name);\n"
                                 "  private native void Delete_StrovaThing(long ndx);\n"
                                 "  private native long Sibling2(long refNdx\n" +
                                 Blanks(31) +
                                 ",int n);\n"
                                 "  private static native long Find3(\n" +
                                 Blanks(28) + "long context\n" + Blanks(28) +
                                 ",int id);\n"
                                 "  private native void Rename4(long refNdx\n" +
                                 Blanks(29) +
                                 ",java.lang.String name);\n"
                                 "  private native float Weight5(long refNdx);\n"
                                 "}\n";
    Written written = Write("StrovaThing");
    EXPECT_EQ(written.java, expected);
    // An empty log means that no declaration of this class was skipped.
    EXPECT_EQ(written.log, "");

    // One native function per declaration, in declaration order, under the exported names.
    std::vector<std::string> names;
    std::istringstream lines(written.wrapper);
    // Picks the exported name out of each function's first line. The prefix compared is 11
    // characters long, counting its closing space, and the name runs from "Java_" to the first
    // parenthesis.
    for (std::string line; std::getline(lines, line);)
        if (line.compare(0, 11, "extern \"C\" ") == 0)
            names.push_back(line.substr(line.find("Java_"), line.find('(') - line.find("Java_")));
    // JNI writes an underscore inside a Java method name as "_1", so Create_StrovaThing0 is
    // exported as Create_1StrovaThing0. Without that escape the virtual machine would not find the
    // function. The comparison also fixes the order, and an extra or missing function fails it.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Java_org_Strova_sjni_StrovaThing_Create_1StrovaThing0",
                         "Java_org_Strova_sjni_StrovaThing_Delete_1StrovaThing",
                         "Java_org_Strova_sjni_StrovaThing_Sibling2",
                         "Java_org_Strova_sjni_StrovaThing_Find3",
                         "Java_org_Strova_sjni_StrovaThing_Rename4",
                         "Java_org_Strova_sjni_StrovaThing_Weight5",
                     }));
}

TEST_F(WriterFixture, RootClassHasConstantsAndIsNotSwitched)
{
    // The class that declares IsA also carries the type codes as constants, which the generated
    // switches use as their case labels. IsA returns a plain int, so its value goes straight back
    // with no object made and no 0 test.
    EXPECT_EQ(Write("StrovaObject").java, Head("StrovaObject", "SjniBaseClass") +
                                              "  public static final int S_TOMBSTONE = 0;\n"
                                              "  public static final int S_StrovaObject = 1;\n"
                                              "  public static final int S_StrovaThing = 2;\n"
                                              "  public static final int S_StrovaLeaf = 3;\n"
                                              "  public static final int S_StrovaBranch = 4;\n" +
                                              HandleConstructor("StrovaObject") +
                                              "  protected StrovaObject()\n"
                                              "  {\n"
                                              "  }\n"
                                              "\n"
                                              "  public int IsA()\n"
                                              "  {\n"
                                              "    int myReturn = IsA0(nativeNdx);\n"
                                              "    return myReturn;\n"
                                              "  }\n"
                                              "\n"
                                              "  private native int IsA0(long refNdx);\n"
                                              "}\n");

    // A returned StrovaObject keeps its class: its class derives from no library class.
    const std::string branch = Write("StrovaBranch").java;
    // The two lines are searched for as one piece, so a switch between making the object and
    // returning it would make the search fail.
    EXPECT_NE(branch.find("      StrovaObject myReturn = new StrovaObject(returnNdx);\n"
                          "      return myReturn;\n"),
              std::string::npos)
        << branch;
    // A leaf class without subclasses has no protected no-argument constructor and no dispose().
    const std::string leaf = Write("StrovaLeaf").java;
    EXPECT_EQ(leaf.find("protected StrovaLeaf()"), std::string::npos);
    EXPECT_EQ(leaf.find("dispose"), std::string::npos);
    EXPECT_EQ(leaf.find("switch"), std::string::npos);
}

// Java runs the static block once, when the class is initialised and before a constructor of it
// can run. The library is therefore loaded by the time Create_StrovaContext0 is called.
TEST_F(WriterFixture, ContextAloneLoadsTheLibrary)
{
    EXPECT_EQ(Write("StrovaContext").java, Head("StrovaContext", "SjniBaseClass") +
                                               "  static\n"
                                               "  {\n"
                                               "    System.loadLibrary(\"sjni\");\n"
                                               "  }\n"
                                               "\n" +
                                               HandleConstructor("StrovaContext") +
                                               "  public StrovaContext()\n"
                                               "  {\n"
                                               "    nativeNdx = Create_StrovaContext0();\n"
                                               "  }\n"
                                               "\n"
                                               "  public int NextId()\n"
                                               "  {\n"
                                               "    int myReturn = NextId1(nativeNdx);\n"
                                               "    return myReturn;\n"
                                               "  }\n"
                                               "\n"
                                               "  private native long Create_StrovaContext0();\n"
                                               "  private native int NextId1(long refNdx);\n"
                                               "}\n");
    // One class with type constants, one with subclasses and one set class stand for the rest; the
    // load belongs to the context class alone.
    for (const char *other : {"StrovaObject", "StrovaThing", "cSetStrovaThing"})
        EXPECT_EQ(Write(other).java.find("loadLibrary"), std::string::npos) << other;
}

// Positions here are constructor 0, operator 1, Archive 2 and Count 3. Archive gets no method on
// either side, yet Count stays Count3. The number is part of the name that joins the Java method
// to its native function, so a skipped declaration must not shift those after it.
TEST_F(WriterFixture, OperatorBecomesAddToAndSkippedDeclarationKeepsItsNumber)
{
    Written written = Write("cSetStrovaThing");
    // The log has exactly this one line, giving the whole declaration with its class, so the
    // reader can tell which overload was left out.
    EXPECT_EQ(written.log, "Skipping void cSetStrovaThing::Archive(StrovaContext * context, FILE * archiveFile)\n");
    EXPECT_EQ(written.java, Head("cSetStrovaThing", "SjniBaseClass") + HandleConstructor("cSetStrovaThing") +
                                "  public cSetStrovaThing()\n"
                                "  {\n"
                                "    nativeNdx = Create_cSetStrovaThing0();\n"
                                "  }\n"
                                "\n"
                                "  public void AddTo(StrovaThing newObject)\n"
                                "  {\n"
                                "    AddTo1(nativeNdx\n" +
                                Blanks(15) +
                                ",(newObject == null) ? 0 : newObject.nativeNdx);\n"
                                "  }\n"
                                "\n"
                                "  public int Count()\n"
                                "  {\n"
                                "    int myReturn = Count3(nativeNdx);\n"
                                "    return myReturn;\n"
                                "  }\n"
                                "\n"
                                "  private native long Create_cSetStrovaThing0();\n"
                                "  private native void AddTo1(long refNdx\n" +
                                Blanks(33) +
                                ",long newObject);\n"
                                "  private native int Count3(long refNdx);\n"
                                "}\n");
    // The native side names the Java method, calls the operator and reports the declared name.
    EXPECT_NE(written.wrapper.find("Java_org_Strova_sjni_cSetStrovaThing_AddTo1(JNIEnv *env, jobject obj, "
                                   "jlong nativeNdx\n  , jlong newObjectNdx)\n"),
              std::string::npos);
    // The error text carries the C++ name, while the exported function must use AddTo because an
    // operator name is no valid Java identifier.
    EXPECT_NE(written.wrapper.find("\"Unexpected error in cSetStrovaThing_operator+=\""), std::string::npos);
    EXPECT_NE(written.wrapper.find("myObject->operator+=((StrovaThing *)newObject);"), std::string::npos);
    // The skip has to hold on the native side too; a function left here would have no Java method
    // to call it.
    EXPECT_EQ(written.wrapper.find("Archive"), std::string::npos);
}

TEST_F(WriterFixture, JavaSourceThatCannotBeCreatedWritesNothing)
{
    TempDir out; // no org/Strova/sjni below it
    FILE *wrapper = tmpfile();
    FILE *log = tmpfile();
    // This class is chosen because it has a declaration that logs a skip line. The empty log and
    // empty wrapper together show that the writer gives up before it goes through the
    // declarations, so the wrapper gets no functions for a class whose Java source does not exist.
    EXPECT_FALSE(WriteClass(*classes.ClassNamed("cSetStrovaThing"), wrapper, out.Path(), classes, log));
    EXPECT_EQ(Drain(wrapper), "");
    EXPECT_EQ(Drain(log), "");
    fclose(wrapper);
    fclose(log);

    // With the package directory in place the same call succeeds. Without it nothing below could
    // hold, hence the ASSERT.
    ASSERT_TRUE(gentest::MakeDirs(out / "org/Strova/sjni"));
    wrapper = tmpfile();
    // A null log is accepted here, for a caller that does not want the skip lines.
    EXPECT_TRUE(WriteClass(*classes.ClassNamed("StrovaLeaf"), wrapper, out.Path(), classes, nullptr));
    // The file must hold exactly the text that JavaClassText returns, so the string comparisons in
    // the other tests also speak for the files on disk.
    EXPECT_EQ(ReadFile(out / "org/Strova/sjni/StrovaLeaf.java"), Write("StrovaLeaf").java);
    fclose(wrapper);
}

// One declaration of a small class, parsed, and its native function.
std::string NativeOf(const std::string &cls, const std::string &declaration, int position = 0)
{
    // Wraps the text in a class with a public part and a private member, then parses it in memory.
    // The declaration may hold several members; position picks one counted from 0, as the triangle
    // face test does with 1 for its second constructor.
    gentest::ParsedHeader parsed =
        gentest::Parse(cls, "\nclass " + cls + "\n{\npublic:\n" + declaration + "\nprivate:\n    int x;\n};\n");
    // Only an EXPECT is possible in a function that returns a string. If the parse fails, the
    // failure is recorded and the test goes on with whatever text results.
    EXPECT_EQ(parsed.outcome, ParseOutcome::Parsed);
    return NativeFunctionText(parsed.descriptor, position);
}

// The Java counterpart of NativeOf, for the whole class instead of one function. It passes no
// wrapper stream and no log, so only the Java text is produced.
std::string JavaOf(const std::string &cls, const std::string &declaration)
{
    gentest::ParsedHeader parsed =
        gentest::Parse(cls, "\nclass " + cls + "\n{\npublic:\n" + declaration + "\nprivate:\n    int x;\n};\n");
    // An empty list means that no subclasses are known. Object results in these texts are
    // therefore made without a switch on the type code.
    ClassList classes;
    return JavaClassText(parsed.descriptor, nullptr, classes, nullptr);
}

TEST(NativeWrapper, WholeMemberAndDestructorFunctions)
{
    // The function fixes the order of steps: the handle is tested before it becomes a pointer, the
    // arrays are released before the value is returned, and no C++ exception leaves the function.
    // failureText stands before the try because the handlers use it. critical is declared inside
    // the try, so it is already destroyed when a handler calls sjniFail. Each failing path still
    // returns a value, since a native method has to return normally to Java.
    EXPECT_EQ(NativeOf("StrovaPlain", "    float Weight();"),
              "extern \"C\" JNIEXPORT jfloat JNICALL Java_org_Strova_sjni_StrovaPlain_Weight0(JNIEnv *env, "
              "jobject obj, jlong nativeNdx)\n"
              "{\n"
              "    (void)obj;\n"
              "    const char *const failureText = \"Unexpected error in StrovaPlain_Weight\";\n"
              "    try\n"
              "    {\n"
              "        if (nativeNdx == 0)\n"
              "        {\n"
              "            sjniFail(env, failureText);\n"
              "            return (jfloat)0;\n"
              "        }\n"
              "        StrovaPlain *myObject = reinterpret_cast<StrovaPlain *>(static_cast<intptr_t>(nativeNdx));\n"
              "        SjniCritical critical(env);\n"
              "        if (critical.Failed())\n"
              "        {\n"
              "            critical.ReleaseAll();\n"
              "            sjniFail(env, failureText);\n"
              "            return (jfloat)0;\n"
              "        }\n"
              "        float myReturn = myObject->Weight();\n"
              "        critical.ReleaseAll();\n"
              "        return (jfloat)myReturn;\n"
              "    }\n"
              "    catch (const char *errorText)\n"
              "    {\n"
              "        sjniFail(env, errorText);\n"
              "        return (jfloat)0; // Dummy return prevents compiler warning.\n"
              "    }\n"
              "    catch (...)\n"
              "    {\n"
              "        sjniFail(env, failureText);\n"
              "        return (jfloat)0; // Dummy return prevents compiler warning.\n"
              "    }\n"
              "}\n"
              "\n");
    // A 0 handle returns quietly here, where the member function above reports a failure: deleting
    // nothing is no error. The exported name has no number because a class has only one
    // destructor. The error text keeps the C++ form with the tilde.
    EXPECT_EQ(NativeOf("StrovaPlain", "    ~StrovaPlain();"),
              "extern \"C\" JNIEXPORT void JNICALL Java_org_Strova_sjni_StrovaPlain_Delete_1StrovaPlain(JNIEnv *env, "
              "jobject obj, jlong objNdx)\n"
              "{\n"
              "    (void)obj;\n"
              "    const char *const failureText = \"Unexpected error in StrovaPlain_~StrovaPlain\";\n"
              "    if (objNdx == 0)\n"
              "        return;\n"
              "    try\n"
              "    {\n"
              "        StrovaPlain *myObj = reinterpret_cast<StrovaPlain *>(static_cast<intptr_t>(objNdx));\n"
              "        delete myObj;\n"
              "    }\n"
              "    catch (const char *errorText)\n"
              "    {\n"
              "        sjniFail(env, errorText);\n"
              "    }\n"
              "    catch (...)\n"
              "    {\n"
              "        sjniFail(env, failureText);\n"
              "    }\n"
              "}\n"
              "\n");
}

// Plain substring search. An empty part is found in any text, which the tables below use for rows
// where there is nothing to look for, such as the conversion of an int argument.
bool Has(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// Every kind of argument: its JNI parameter, what it becomes before the call, and how the
// call receives it.
TEST(NativeWrapper, ArgumentKinds)
{
    struct Case
    {
        const char *argument;
        // The JNI parameter with its leading comma. The test looks for it followed by the closing
        // parenthesis, so it must be the last one in the list.
        const char *parameter;
        // The lines that turn the JNI value into the C++ variable, or an empty string where the
        // value is used as it comes.
        const char *conversion;
        const char *callArgument;
    };
    // The suffix on the JNI parameter leaves the plain name free for the C++ variable made from
    // it: blockNdx becomes block, nameStr becomes name, lapInt becomes lap. Where no conversion is
    // needed, as for count, the parameter has the plain name itself. Orientation is written with
    // its class in front because the wrapper functions stand outside the class that declares it.
    // The array rows only check how the conversion begins, since the pinning comes later in the
    // function.
    const Case cases[] = {
        {"StrovaBlock *block", "  , jlong blockNdx",
         "        if (blockNdx == 0)\n        {\n            sjniFail(env, failureText);\n            return;\n"
         "        }\n        StrovaBlock * block = reinterpret_cast<StrovaBlock *>(static_cast<intptr_t>(blockNdx));\n",
         "(StrovaBlock *)block"},
        {"StrovaIJSurface &surf", "  , jlong surfNdx",
         "        StrovaIJSurface &surf = *reinterpret_cast<StrovaIJSurface *>(static_cast<intptr_t>(surfNdx));\n",
         "(StrovaIJSurface &)surf"},
        {"char *name", "  , jstring nameStr",
         "        if (nameStr == 0)\n        {\n            sjniFail(env, failureText);\n            return;\n"
         "        }\n        SjniUtfText nameText(env, nameStr);\n",
         "(char *)name"},
        {"const char *name", "  , jstring nameStr", "        const char *name = nameText.Chars();\n",
         "(const char *)name"},
        {"SKVString *text", "  , jstring textStr",
         "        SjniOwnedString textOwned(textText.Chars(), true);\n        textText.Release();\n"
         "        SKVString *text = textOwned.String();\n",
         "(SKVString *)text"},
        {"StrovaGeometry::StrovaLapType lap", "  , jint lapInt",
         "        StrovaGeometry::StrovaLapType lap = (StrovaGeometry::StrovaLapType)lapInt;\n",
         "(StrovaGeometry::StrovaLapType)lap"},
        {"Orientation o", "  , jint oInt",
         "        StrovaCoordinateSystem::Orientation o = (StrovaCoordinateSystem::Orientation)oInt;\n",
         "(StrovaCoordinateSystem::Orientation)o"},
        {"_StrovaObjectType type", "  , jint typeInt", "        _StrovaObjectType type = (_StrovaObjectType)typeInt;\n",
         "(_StrovaObjectType)type"},
        {"STROVABOOL flag", "  , jboolean flagBool",
         "        STROVABOOL flag = (flagBool == JNI_TRUE) ? TRUE : FALSE;\n", "(STROVABOOL)flag"},
        {"unsigned short code", "  , jchar codeJ", "        unsigned short code = (unsigned short)codeJ;\n",
         "(unsigned short)code"},
        {"unsigned char code", "  , jbyte codeJ", "        unsigned char code = (unsigned char)codeJ;\n",
         "(unsigned char)code"},
        {"double **rows", "  , jobjectArray rowsArray",
         "        SjniRows rowsRows(env, rowsArray);\n        if (!rowsRows.Fetch())\n", "(double **)rows"},
        {"float *values", "  , jfloatArray valuesArray", "        jfloat *values = 0;\n", "(float *)values"},
        {"unsigned short *values", "  , jcharArray valuesArray", "        jchar *values = 0;\n",
         "(unsigned short *)values"},
        {"unsigned char *values", "  , jbyteArray valuesArray", "        jbyte *values = 0;\n",
         "(unsigned char *)values"},
        {"Strova2dVector v", "  , jobject vJ",
         "        if (vJ == 0)\n        {\n            sjniFail(env, failureText);\n            return;\n"
         "        }\n        SjniRecordClass<Strova2dVector> vClass(env);\n",
         "(Strova2dVector)v"},
        {"Strova3dVector *points", "  , jobjectArray pointsJ",
         "        SjniRecordArray<Strova3dVector> pointsRecords(env, pointsJ);\n", "(Strova3dVector *)points"},
        {"int count", "  , jint count", "", "(int)count"},
        {"double scale", "  , jdouble scale", "", "(double)scale"},
        {"char code", "  , jchar code", "", "(char)code"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.argument);
        // Take returns void, so the failure paths in the expected conversions end in a bare
        // return. A member with a result would return a neutral value there.
        const std::string text = NativeOf("StrovaKinds", std::string("    void Take(") + c.argument + ");");
        EXPECT_TRUE(Has(text, std::string(c.parameter) + ")\n{\n")) << text;
        EXPECT_TRUE(Has(text, c.conversion)) << text;
        // The argument is cast to its declared type in the call, which keeps the overload choice
        // the same whatever type the local variable has, for example jfloat * for a float *.
        EXPECT_TRUE(Has(text, std::string("myObject->Take(") + c.callArgument + ");\n")) << text;
    }
}

// Every kind of result: the JNI result type, the holder and how the Java value is built.
TEST(NativeWrapper, ResultKinds)
{
    struct Case
    {
        const char *declaration;
        const char *resultType;
        // The line that makes the call and keeps its result in a local variable, so that the
        // arrays can be released before the Java value is built.
        const char *holder;
        const char *conversion;
    };
    // A bare pointer says nothing about its length, so array results ask the object for it through
    // a second member: TypeNames uses TypeCount, Value uses ValueLength and FaceNdx uses
    // FaceCount. The byte array row also shows a negative count being raised to 0 before the Java
    // array is made. Boolean results are compared with FALSE, so any other value counts as true.
    // Null strings give a Java null before NewStringUTF is reached.
    const Case cases[] = {
        {"StrovaBlock *Block();", "jlong", "StrovaBlock * myReturn = myObject->Block();",
         "return static_cast<jlong>(reinterpret_cast<intptr_t>(myReturn));"},
        {"STROVABOOL IsOk();", "jboolean", "STROVABOOL myReturn = myObject->IsOk();",
         "return (myReturn == FALSE) ? JNI_FALSE : JNI_TRUE;"},
        {"char **TypeNames();", "jobjectArray", "char ** myReturn = myObject->TypeNames();",
         "        int returnCount = myObject->TypeCount();\n"
         "        jobjectArray returnArray = sjniStringList(env, myReturn, returnCount);\n"},
        {"char *Name();", "jstring", "char * myReturn = myObject->Name();",
         "        if (myReturn == 0)\n            return 0;\n        return env->NewStringUTF(myReturn);\n"},
        {"SKVString *Label();", "jstring", "SKVString * myReturn = myObject->Label();",
         "        if (myReturn == 0 || myReturn->String() == 0)\n            return 0;\n"
         "        return env->NewStringUTF(myReturn->String());\n"},
        {"SurfaceType Kind();", "jint", "StrovaSurface::SurfaceType myReturn = myObject->Kind();",
         "return (jint)myReturn;"},
        {"Strova2dVector NullValue();", "jobject", "Strova2dVector myReturnCPP = myObject->NullValue();",
         "        jobject myReturn = objClass.Make(myReturnCPP);\n"},
        {"Strova3dVector *Value();", "jobjectArray", "Strova3dVector * myReturnCPP = myObject->Value();",
         "        if (myReturnCPP == 0)\n            return 0;\n        jint howMany = myObject->ValueLength();\n"},
        {"float *Value();", "jfloatArray", "jfloat *myReturnCpp = (jfloat *)myObject->Value();",
         "        jint howMany = myObject->ValueLength();\n"},
        {"unsigned char *Flags();", "jbyteArray", "jbyte *myReturnCpp = (jbyte *)myObject->Flags();",
         "        jint howMany = myObject->FlagsLength();\n"
         "        if (howMany < 0)\n            howMany = 0;\n"
         "        jbyteArray myReturn = env->NewByteArray(howMany);\n"},
        {"unsigned short *Codes();", "jcharArray", "jchar *myReturnCpp = (jchar *)myObject->Codes();",
         "env->SetCharArrayRegion(myReturn, 0, howMany, myReturnCpp);"},
        {"int *FaceNdx();", "jintArray", "jint *myReturnCpp = (jint *)myObject->FaceNdx();",
         "        jint howMany = myObject->FaceCount();\n"},
        {"unsigned short Code();", "jchar", "unsigned short myReturn = myObject->Code();", "return (jchar)myReturn;"},
        {"unsigned int FileSize();", "jint", "unsigned int myReturn = myObject->FileSize();", "return (jint)myReturn;"},
        {"double Scale();", "jdouble", "double myReturn = myObject->Scale();", "return (jdouble)myReturn;"},
        {"short Level();", "jshort", "short myReturn = myObject->Level();", "return (jshort)myReturn;"},
        {"void Clear();", "void", "        myObject->Clear();\n        critical.ReleaseAll();\n    }\n", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.declaration);
        const std::string text = NativeOf("StrovaKinds", std::string("    ") + c.declaration);
        const std::string head = std::string("extern \"C\" JNIEXPORT ") + c.resultType + " JNICALL ";
        // Comparing at position 0 makes the result type part of the function's very first line,
        // not just present somewhere in the text.
        EXPECT_EQ(text.compare(0, head.size(), head), 0) << text;
        EXPECT_TRUE(Has(text, c.holder)) << text;
        EXPECT_TRUE(Has(text, c.conversion)) << text;
        const std::string neutral = std::string("return (") + c.resultType + ")0; // Dummy return";
        // Holds in both directions: a function with a result must have the neutral return after
        // its handlers, and a void function must not.
        EXPECT_EQ(Has(text, neutral), std::string(c.resultType) != "void") << text;
    }
}

TEST(NativeWrapper, StaticMemberTakesTheClassAndNoHandle)
{
    // JNI passes the class in place of the object to a static native method, hence jclass cls.
    // There is no object, so there is neither a nativeNdx parameter nor a test of one, and the
    // call is qualified with the class name.
    const std::string text =
        NativeOf("StrovaModel", "    static StrovaModel *UnarchiveModel(StrovaContext *context, char *path);");
    EXPECT_TRUE(Has(text, "Java_org_Strova_sjni_StrovaModel_UnarchiveModel0(JNIEnv *env, jclass cls\n"
                          "  , jlong contextNdx\n  , jstring pathStr)\n{\n    (void)cls;\n"))
        << text;
    EXPECT_FALSE(Has(text, "nativeNdx"));
    EXPECT_TRUE(Has(text, "StrovaModel * myReturn = StrovaModel::UnarchiveModel((StrovaContext *)context,\n"
                          "                (char *)path);\n"))
        << text;
    const std::string java =
        JavaOf("StrovaModel", "    static StrovaModel *UnarchiveModel(StrovaContext *context, char *path);");
    // Without a refNdx in front, the first parameter carries no comma and the later ones do.
    EXPECT_TRUE(Has(java, "  private static native long UnarchiveModel0(\n" + Blanks(38) + "long context\n" +
                              Blanks(38) + ",java.lang.String path);\n"))
        << java;
}

// Ordering inside the function: everything that calls into the virtual machine comes before
// the first pin or after the releases, and strings are released only after the arrays.
TEST(NativeWrapper, NoJniCallInsideTheCriticalSection)
{
    // JNI forbids other JNI calls between taking and releasing a critical array pointer; a call
    // made there may block the virtual machine. The test therefore works on positions in the text
    // and not just on the presence of each call.
    const std::string text =
        NativeOf("StrovaArrayFloat", "    void AllValues(float *buffer, int offset, int valueCount);");
    const size_t firstPin = text.find("critical.Pin(");
    // The release is followed by the closing brace of the try block only on the path that
    // succeeds. The release on the failing path is followed by a sjniFail line, so this search
    // cannot stop there.
    const size_t release = text.find("critical.ReleaseAll();\n    }");
    ASSERT_NE(firstPin, std::string::npos);
    ASSERT_NE(release, std::string::npos);
    // If the length call were missing, find would give npos, the largest size_t, and the
    // comparison would fail. One check thus covers both presence and order.
    EXPECT_LT(text.find("env->GetArrayLength(bufferArray)"), firstPin);
    EXPECT_LT(text.find("sjniFits((jlong)offset, (jlong)(valueCount), bufferLength)"), firstPin);
    const std::string critical = text.substr(firstPin, release - firstPin);
    // Looks at the text from the first pin to the test of whether the pins succeeded, the stretch
    // in which several arrays may be pinned one after another.
    EXPECT_FALSE(Has(critical.substr(0, critical.find("if (critical.Failed())")), "env->")) << critical;

    const std::string strings =
        NativeOf("StrovaKinds", "    char *Join(char *first, float *values, const char *second);");
    // rfind takes the last release, the one after the call, because the failing path has a release
    // of its own earlier in the text.
    const size_t arraysReleased = strings.rfind("critical.ReleaseAll();");
    EXPECT_LT(arraysReleased, strings.find("firstText.Release();"));
    EXPECT_LT(strings.find("firstText.Release();"), strings.find("secondText.Release();"));
    // Making the result string is itself a JNI call, so it has to wait until the array is
    // unpinned; it comes after both argument strings are released as well.
    EXPECT_LT(strings.find("secondText.Release();"), strings.find("env->NewStringUTF(myReturn)"));
}

// Arguments from the table of those that may be 0 pass on as null; every other object
// argument is refused when 0, and so is the object's own 0 handle.
TEST(NativeWrapper, NullableAndRequiredArguments)
{
    // Even where an argument may be 0, the object's own handle is still tested, as the second
    // check shows: the table speaks of arguments only.
    const std::string nullable =
        NativeOf("StrovaModel",
                 "    StrovaWireframeCallBack *RegisterWireframeCallBack(StrovaWireframeCallBack *newCallBackObject);");
    EXPECT_FALSE(Has(nullable, "if (newCallBackObjectNdx == 0)")) << nullable;
    EXPECT_TRUE(Has(nullable, "if (nativeNdx == 0)"));
    // The refusal returns the neutral value of the member's own result type, here (jboolean)0.
    const std::string required = NativeOf("cSetStrovaBlock", "    STROVABOOL operator-=(StrovaBlock *existingObject);");
    EXPECT_TRUE(Has(required, "if (existingObjectNdx == 0)\n        {\n            sjniFail(env, failureText);\n"
                              "            return (jboolean)0;\n"))
        << required;
    // A constructor is listed under the class name as its member name. Of two arguments of that
    // same constructor only the lookup table may be 0, so permission is given by argument and not
    // by member.
    EXPECT_TRUE(MayBeNull("StrovaProperty", "StrovaProperty", "lookupTableIn"));
    EXPECT_FALSE(MayBeNull("StrovaProperty", "StrovaProperty", "geometryIn"));
}

// The arguments that may be 0 or null from Java are exactly those of the list kept beside the
// tests, each once, and each names an argument of a member its class declares.
TEST(NativeWrapper, NullableArgumentsAreExactlyTheListed)
{
    std::ifstream listed(std::string(STROVA_SOURCE_DIR) + "/tests/generator/fixtures/nullable_arguments.txt");
    // Without the file the expected set would be empty and each row of the table would be reported
    // as unlisted, hiding the real cause.
    ASSERT_TRUE(listed.good());
    std::set<std::string> expected;
    // Entries are read as three words at a time. insert gives false in second for an entry already
    // present, so a repeated line is reported and not silently merged by the set.
    for (std::string cls, member, argument; listed >> cls >> member >> argument;)
        EXPECT_TRUE(expected.insert(cls + " " + member + " " + argument).second)
            << "listed twice: " << cls << " " << member << " " << argument;
    std::set<std::string> table;
    for (const NullableArgument &row : NullableArguments()) {
        const std::string entry = std::string(row.className) + " " + row.member + " " + row.argument;
        EXPECT_TRUE(table.insert(entry).second) << "in the table twice: " << entry;
        // The header is looked up by class name, so a class in the table needs a header of that
        // name in the library directory.
        const std::string header = ReadFile(std::string(STROVA_SOURCE_DIR) + "/Strova3/" + row.className + ".h");
        // Matches the member name, an opening parenthesis and, before the first closing one, the
        // argument as a whole word. The class [^)] also matches line breaks, so a declaration
        // spread over several lines is found, while an argument of a later function is not.
        const std::regex declaration("\\b" + std::string(row.member) + "\\s*\\([^)]*\\b" + row.argument + "\\b");
        EXPECT_TRUE(std::regex_search(header, declaration)) << entry;
    }
    // The two sets are compared entry by entry in both directions, so a failure names the missing
    // or extra entry and does not print two long sets.
    for (const std::string &entry : expected)
        EXPECT_TRUE(table.count(entry)) << "missing from the table: " << entry;
    for (const std::string &entry : table)
        EXPECT_TRUE(expected.count(entry)) << "not in the list: " << entry;
    // Takes the entries apart again and asks MayBeNull, so the lookup used for generating is
    // checked against the rows and not only the rows against the list.
    for (const std::string &entry : table) {
        std::istringstream words(entry);
        std::string cls, member, argument;
        words >> cls >> member >> argument;
        EXPECT_TRUE(MayBeNull(cls, member, argument)) << entry;
    }
}

// A table row checks its window or length before the call; names that would clash with an
// argument get underscores instead of hiding it.
TEST(NativeWrapper, RequiredLengthsAndUniqueNames)
{
    // The length of the Java array would be called bufferLength, which the member already uses for
    // an argument. The generated variable gets the underscore and the argument keeps its name, so
    // the call still passes the caller's number.
    const std::string window =
        NativeOf("StrovaGeometry", "    void AllCornerValues(float *buffer, int offset, int bufferLength);");
    EXPECT_TRUE(Has(window, "jsize bufferLength_ = (bufferArray != 0) ? env->GetArrayLength(bufferArray) : 0;"))
        << window;
    // The offset, the count and the real array length go to one check. A null array skips it,
    // since there is no length to compare with.
    EXPECT_TRUE(Has(window, "if (bufferArray != 0 && !sjniFits((jlong)offset, (jlong)(bufferLength), bufferLength_))"));
    EXPECT_TRUE(Has(window, "(int)bufferLength);"));

    // The required length is the product of the three extents. It is built with sjniTimes and not
    // a plain int product, which could not hold, for example, 2000 x 2000 x 2000 = 8000000000.
    const std::string grid =
        NativeOf("SKV3DArray", "    SKV3DArray(int maxIin, int maxJin, int maxKin, float *valuesIn);");
    EXPECT_TRUE(Has(grid, "!sjniFits(0, (jlong)(sjniTimes(sjniTimes(maxIin, maxJin), maxKin)), valuesInLength)"))
        << grid;
    // The float grid reads a heap copy of the whole Java array, which it does not own: the
    // Java-made object keeps it, once the call has returned, and frees it with itself.
    EXPECT_TRUE(Has(grid, "(float *)(valuesInCopy.Hold((valuesInArray == 0) ? 0 : copyFloatArray(valuesIn, "
                          "(int)valuesInLength)))"))
        << grid;
    const size_t made = grid.find("new SjniExtents<SKV3DArray, 3>(");
    const size_t kept =
        grid.find("static_cast<SjniExtents<SKV3DArray, 3> *>(myReturn)->heldValues = valuesInCopy.Release();");
    // A missing text would give npos, which is larger than any position, and the comparison below
    // would then pass by itself. The ASSERT rules that out.
    ASSERT_NE(kept, std::string::npos) << grid;
    EXPECT_LT(made, kept) << grid;
    EXPECT_FALSE(Has(grid, "valuesInCopy.HandOver();")) << grid;

    const std::string records =
        NativeOf("StrovaArray2dVector", "    void AllValues(Strova2dVector *buffer, int offset, int valueCount);");
    EXPECT_TRUE(Has(records, "!sjniFits((jlong)offset, (jlong)(valueCount), bufferRecords.Length())")) << records;
    // Records reach the library as converted copies of the Java objects, so values the call has
    // written must be copied back for Java to see them.
    EXPECT_TRUE(Has(records, "if (!bufferRecords.WriteBack())")) << records;

    // Rows of x, y and z: three rows of vertexCount values each, not 3 x vertexCount rows;
    // the flat form keeps its length.
    const std::string rows = NativeOf("StrovaSurface", "    StrovaTriangulatedSurface *CreateTriangulatedSurface("
                                                       "int vertexCount, float **coordinates, int faceCount, "
                                                       "int **faceNdxs);");
    EXPECT_TRUE(Has(rows, "if (!coordinatesRows.Cover(3, (jlong)vertexCount))")) << rows;
    EXPECT_TRUE(Has(rows, "if (!faceNdxsRows.Cover(3, (jlong)faceCount))")) << rows;
    EXPECT_FALSE(Has(rows, "sjniFits")) << rows;
    const std::string flat = NativeOf("StrovaSurface", "    StrovaTriangulatedSurface *CreateTriangulatedSurface("
                                                       "int vertexCount, float *coordinates, int faceCount, "
                                                       "int *faceNdxs);");
    // The cast stands on the count before it is multiplied, so the product is computed in 64 bits:
    // 3 x 800000000 = 2400000000 would overflow an int.
    EXPECT_TRUE(Has(flat, "!sjniFits(0, (jlong)(3 * (jlong)vertexCount), coordinatesLength)")) << flat;
    EXPECT_FALSE(Has(flat, "Cover(")) << flat;

    // An array's window of no values is not checked at all; other windows are, whatever their count.
    const std::string arrayWindow =
        NativeOf("StrovaArrayInt", "    void AllValues(int *buffer, int offset, int valueCount);");
    EXPECT_TRUE(Has(arrayWindow, "if (bufferArray != 0 && valueCount > 0 && !sjniFits((jlong)offset, "
                                 "(jlong)(valueCount), bufferLength))"))
        << arrayWindow;
    EXPECT_FALSE(Has(window, "> 0 &&")) << window;

    // Without a row nothing is checked and no length is taken.
    const std::string free = NativeOf("StrovaOther", "    void AllValues(float *buffer, int offset, int valueCount);");
    // The declaration is the same as the one used for StrovaArrayFloat above; only the class
    // differs. The checks thus come from the table row and not from the argument names.
    EXPECT_FALSE(Has(free, "sjniFits")) << free;
    EXPECT_FALSE(Has(free, "GetArrayLength")) << free;
}

// Who owns an array after the call: the library (handed over at once, or while a count says
// it keeps it), or the native method, which frees its copy; nothing is handed over before the
// call has returned, so a throwing member loses nothing.
TEST(NativeWrapper, ArraysHandedOverFromTheTable)
{
    struct Case
    {
        const char *cls;
        const char *declaration;
        const char *made;       // how the array reaches the call
        const char *handedOver; // what follows the call ("" for nothing)
    };
    // The rows cover four outcomes: handed over in any case (one column of Z values), copied but
    // freed by the native method (the coordinate line), handed over only if the count is above 0
    // (the index lists and cell pairs), and not copied at all (the whole grid). With a count of 0
    // the library keeps nothing, so the copy must stay with the method that made it or it would be
    // lost.
    const Case cases[] = {
        {"StrovaGeometry", "    void SetZValue(int i, int j, float *value);",
         "(float *)(valueCopy.Hold((valueArray == 0) ? 0 : copyFloatArray(value, (int)valueLength))));\n",
         "        valueCopy.HandOver();\n"},
        {"StrovaGeometry",
         "    void SetCoordinateLine(int i, int j, float xTop, float yTop, float zTop, float xBottom, float yBottom,\n"
         "                           float zBottom, float *middleZvalues);",
         "(float *)(middleZvaluesCopy.Hold((middleZvaluesArray == 0) ? 0 : copyFloatArray(middleZvalues, "
         "(int)middleZvaluesLength))));\n",
         ""},
        {"StrovaGeometry",
         "    void SetSurfaceIntersection(StrovaIJSurface *surface, int *iList, int *jList, int listLength);",
         "(int *)(jListCopy.Hold((jListArray == 0) ? 0 : copyIntArray((int *)jList, (int)jListLength))),\n",
         "        if (listLength > 0)\n            iListCopy.HandOver();\n"
         "        if (listLength > 0)\n            jListCopy.HandOver();\n"},
        {"StrovaGeometry",
         "    void SetStairSteppedSurface(StrovaIJSurface *surface, StrovaIJKCellPair *cellPairs, int arrayLength);",
         "        StrovaIJKCellPair *cellPairs = cellPairsRecords.Values();\n",
         "        if (arrayLength > 0)\n            cellPairsRecords.HandOver();\n"},
        // The whole-grid setter copies: the Java array is lent.
        {"StrovaGeometry", "    void SetZValue(float *value);", "        myObject->SetZValue((float *)value);\n", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.declaration);
        const std::string text = NativeOf(c.cls, c.declaration);
        EXPECT_TRUE(Has(text, c.made)) << text;
        // Finds the end of the call statement. Searching from "myObject->Set" passes over the
        // closing parentheses of the conversions before it.
        const size_t call = text.find(");\n", text.find("myObject->Set"));
        const size_t release = text.find("        critical.ReleaseAll();\n    }");
        ASSERT_NE(call, std::string::npos);
        // Takes everything between the call and the release; the 3 added is the length of the
        // matched parenthesis, semicolon and line break. Because the whole stretch is compared, an
        // empty handedOver proves that nothing follows the call, which a substring search could
        // not do.
        EXPECT_EQ(text.substr(call + 3, release - call - 3), c.handedOver) << text;
    }
    EXPECT_FALSE(Has(NativeOf("StrovaGeometry", "    void SetZValue(float *value);"), "Copy")) << "no copy";
}

// The lengths the geometry's column setters and refinements read, and the rows of the
// weights per parent cell.
TEST(NativeWrapper, GeometryLengthsAndRows)
{
    struct Case
    {
        const char *declaration;
        const char *check;
    };
    // The two SetZValue overloads need different lengths: the whole grid needs one value per node,
    // the form with i and j only the nodes of one column. A poly line needs three values per node,
    // so a column of 5 nodes needs 15. A geometry without a grid counts as 0. In the constructors
    // there is no object to ask yet, so the lengths come from the arguments, with a negative count
    // taken as 0. The weights use Fit, which compares each row with its own entry in the length
    // array.
    const Case cases[] = {
        {"    void SetZValue(float *value);",
         "!sjniFits(0, (jlong)((myObject->Grid() != 0 ? (jlong)myObject->Grid()->NodeCount(0) : (jlong)0)), "
         "valueLength)"},
        {"    void SetZValue(int i, int j, float *value);",
         "!sjniFits(0, (jlong)(sjniAxisNodes(myObject->Grid(), 2)), valueLength)"},
        {"    void SetCoordinatePolyLine(int i, int j, float *values);",
         "!sjniFits(0, (jlong)(3 * sjniAxisNodes(myObject->Grid(), 2)), valuesLength)"},
        {"    void SetSurfaceIntersection(StrovaIJSurface *surface, int *iList, int *jList, int listLength);",
         "if (iListArray == 0 && (listLength > 0))"},
        {"    StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDin, int parentILowBoundin, int "
         "parentICountin,\n"
         "                   int *refinedICountArrayin, int parentJLowBoundin, int parentJCountin,\n"
         "                   int *refinedJCountArrayin, int parentKLowBoundin, int parentKCountin,\n"
         "                   int *refinedKCountArrayin);",
         "!sjniFits(0, (jlong)((parentKCountin > 0 ? (jlong)parentKCountin : (jlong)0)), refinedKCountArrayinLength)"},
        {"    StrovaGeometry(StrovaGeometry *parentGrid, int referenceIDin, int parentILowBoundin, int "
         "parentICountin,\n"
         "                   int *xWeightLengthin, double **xWeightsin, int parentJLowBoundin, int parentJCountin,\n"
         "                   int *yWeightLengthin, double **yWeightsin, int parentKLowBoundin, int parentKCountin,\n"
         "                   int *zWeightLengthin, double **zWeightsin);",
         "        if (!yWeightsinRows.Fit(yWeightLengthinArray, (jlong)parentJCountin))\n"
         "        {\n            sjniFail(env, failureText);\n            return (jlong)0;\n        }\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.declaration);
        const std::string text = NativeOf("StrovaGeometry", c.declaration);
        EXPECT_TRUE(Has(text, c.check)) << text;
        // A failed check returns at once, so it must come before the critical section exists; then
        // nothing is pinned when the error is reported.
        EXPECT_LT(text.find(c.check), text.find("SjniCritical critical(env);")) << text;
    }
}

// Results the library hands over are freed once Java has its copy; an axis is never deleted
// from Java.
TEST(NativeWrapper, OwnedResultsAndOwnedOnlyObjects)
{
    // NewStringUTF copies the characters, so the C string can be freed directly after it. The text
    // is freed even when the new string is null, because the free does not depend on myText.
    const std::string lock = NativeOf(
        "StrovaContext", "    char *GetLock(char *strovaFileName, STROVABOOL needWrite, STROVABOOL forceLock);");
    EXPECT_TRUE(Has(lock, "        jstring myText = env->NewStringUTF(myReturn);\n        free(myReturn);\n"
                          "        return myText;\n"))
        << lock;
    const std::string node = NativeOf("StrovaGeometry", "    float *NodeValues(int i, int j, int k);");
    // The array is also freed on the path where the Java array could not be made. It is freed with
    // delete[], while the lock text above uses free: the release has to match how the library
    // allocated each result.
    EXPECT_TRUE(Has(node, "        if (myReturn == 0)\n        {\n            delete[] myReturnCpp;\n"
                          "            sjniFail(env, failureText);\n"))
        << node;
    EXPECT_TRUE(Has(node, "env->SetFloatArrayRegion(myReturn, 0, howMany, myReturnCpp);\n"
                          "        delete[] myReturnCpp;\n        return myReturn;\n"))
        << node;
    // The geometry's own weights stay its own.
    EXPECT_FALSE(Has(NativeOf("StrovaGeometry", "    double *XWeight();"), "delete[]"));
    // Returning a char * is not enough to have it freed; a class and member without an entry keep
    // their memory.
    EXPECT_FALSE(Has(NativeOf("StrovaOther", "    char *Name();"), "free("));

    const std::string axis = NativeOf("StrovaCoordinateSystemAxis", "    ~StrovaCoordinateSystemAxis();");
    // A Java caller can still reach the destructor binding, so it reports a failure and does not
    // quietly do nothing. A 0 handle stays without effect, as for other classes.
    EXPECT_TRUE(Has(axis, "    if (objNdx == 0)\n        return;\n    // Only its owner deletes it.\n"
                          "    sjniFail(env, failureText);\n}\n"))
        << axis;
    EXPECT_FALSE(Has(axis, "delete myObj")) << axis;
}

// The destructor binding of an object that an owner may hold asks the library first and, while
// the owner holds it, raises and frees nothing; a class that may stand for one asks its own.
TEST(NativeWrapper, HeldObjectsAreNotDeleted)
{
    struct Case
    {
        const char *cls;
        const char *test; // a part of the held test
    };
    // Each class has its own way to learn of an owner. A block looks for itself in the list of its
    // parent model, a property and a trim loop ask their back pointers, and a typed array counts
    // as held without a question. StrovaObject and StrovaSurface are bases, so their binding may
    // receive a derived object; dynamic_cast gives null when the object is not of that derived
    // class.
    const Case cases[] = {
        {"StrovaBlock", "auto *owner = myObj->ParentModel();\n"
                        "            for (int i = 0; owner != 0 && i < owner->BlockCount(); ++i)\n"
                        "                if (owner->NthStrovaBlock(i) == myObj)\n"},
        {"StrovaProperty", "auto *owner = myObj->ParentSurface();"},
        {"StrovaTrimLoop", "(myObj->Owner() != 0 || myObj->OwnerSet() != 0)"},
        {"StrovaArrayFloat", "(true)"},
        {"StrovaObject", "}(dynamic_cast<StrovaBlock *>(myObj))"},
        {"StrovaSurface", "}(dynamic_cast<StrovaBlockUnitHorizonSurface *>(myObj))"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cls);
        const std::string cls = c.cls;
        // Declared virtual, as in a polymorphic class; dynamic_cast from a base pointer works only
        // on such classes.
        const std::string text = NativeOf(cls, "    virtual ~" + cls + "();");
        // The refusal and the delete are matched as one piece, so nothing can stand between them
        // and the return is what keeps a held object from being deleted.
        const std::string refusal = "        {\n            sjniFail(env, \"" + cls +
                                    " is held by its owner; it is freed with it\");\n            return;\n"
                                    "        }\n        delete myObj;\n";
        EXPECT_TRUE(Has(text, c.test)) << text;
        EXPECT_TRUE(Has(text, refusal)) << text;
        // The held test calls members of the object, so the 0 handle must have been sorted out
        // before it.
        EXPECT_LT(text.find("if (objNdx == 0)"), text.find(c.test)) << text;
    }
    // Only the named classes ask.
    EXPECT_FALSE(Has(NativeOf("StrovaModel", "    virtual ~StrovaModel();"), "is held by its owner"));
}

// Unchecked indices are refused outside their range before the call; a float grid made from
// Java keeps its extents for those checks and is deleted as what was made.
TEST(NativeWrapper, IndexRangesAndKeptExtents)
{
    struct Case
    {
        const char *cls;
        const char *declaration;
        const char *check;
    };
    // The lower bound is included and the upper one is not: with a bound of 3 an ordinal of 0, 1
    // or 2 passes, while -1 and 3 are refused. Extents count from 0 as well, so j of a
    // two-dimensional grid is compared with extent 1 and k of a three-dimensional one with extent
    // 2. The enum argument is checked as whichInt, the integer that came from Java.
    const Case cases[] = {
        {"SKV2DArray", "    void Set(int i, int j, float value);",
         "if ((jlong)j < (jlong)(0) || (jlong)j >= (jlong)(sjniExtent<2>(myObject, 1)))"},
        {"SKV3DArray", "    float Value(int i, int j, int k);",
         "if ((jlong)k < (jlong)(0) || (jlong)k >= (jlong)(sjniExtent<3>(myObject, 2)))"},
        {"StrovaTriangleFace", "    virtual StrovaTriangleFace *CrossFace(int ordinal);",
         "if ((jlong)ordinal < (jlong)(0) || (jlong)ordinal >= (jlong)(3))"},
        {"StrovaSOctTreeNode", "    virtual StrovaSOctTreeNode *Leaf(OctTreeBranches which);",
         "if ((jlong)whichInt < (jlong)(0) || (jlong)whichInt >= (jlong)(8))"},
        {"StrovaPillar", "    void ZStack(StrovaGeometry *geometry, int dir, float *newZValues);",
         "if ((jlong)dir < (jlong)(0) || (jlong)dir >= (jlong)(8))"},
        {"StrovaPillar", "    StrovaSplineCoef *getXSplineCoefAt(int ndx) const;",
         "if ((jlong)ndx < (jlong)(0) || (jlong)ndx >= (jlong)(myObject->getNumCtrlPoints()))"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.declaration);
        const std::string text = NativeOf(c.cls, c.declaration);
        // The failure block must follow directly on the condition, so the check refuses the call
        // and does not merely compute something.
        EXPECT_TRUE(Has(text, std::string(c.check) + "\n        {\n            sjniFail(env, failureText);\n")) << text;
        EXPECT_LT(text.find(c.check), text.find("SjniCritical critical(env);")) << text;
    }
    // The one-stack form takes no direction.
    EXPECT_FALSE(
        Has(NativeOf("StrovaPillar", "    void ZStack(StrovaGeometry *geometry, float *newZValues);"), "(jlong)(8)"));

    const std::string made = NativeOf("SKV2DArray", "    SKV2DArray(int maxIin, int maxJin, float *valuesIn);");
    EXPECT_TRUE(Has(made, "SKV2DArray *myReturn = new SjniExtents<SKV2DArray, 2>({(jlong)maxIin, (jlong)maxJin},"))
        << made;
    const std::string gone = NativeOf("SKV2DArray", "    ~SKV2DArray();");
    // The object was made as the derived SjniExtents type, and deleting it through a base pointer
    // without a virtual destructor would be undefined behaviour. static_cast tests nothing at run
    // time, so this relies on the constructor binding above having made the object. Other classes
    // keep the plain delete.
    EXPECT_TRUE(Has(gone, "delete static_cast<SjniExtents<SKV2DArray, 2> *>(myObj);")) << gone;
    EXPECT_TRUE(Has(NativeOf("StrovaOther", "    ~StrovaOther();"), "delete myObj;"));
}

// A 0 handle with a defined answer gives it without calling; a member no handle can serve
// refuses every call; a bit array is its geometry's to delete.
TEST(NativeWrapper, ZeroAnswersRefusedMembersAndOwnedBitArrays)
{
    // Adding a 0 node answers false without an error, because this operator has a result that can
    // say so. The same operator of the point set below has no such answer in the table and raises.
    const std::string nodes =
        NativeOf("cSetStrovaPolyLineNode", "    STROVABOOL operator+=(StrovaPolyLineNode *newObject);");
    EXPECT_TRUE(Has(nodes, "if (newObjectNdx == 0)\n            return JNI_FALSE;\n")) << nodes;
    const std::string other = NativeOf("cSetStrovaPoint", "    void operator+=(StrovaPoint *newObject);");
    EXPECT_TRUE(Has(other, "if (newObjectNdx == 0)\n        {\n            sjniFail(env, failureText);\n")) << other;
    const std::string edge = NativeOf("StrovaTrimEdge", "    STROVABOOL SurfaceOnEdge(StrovaIJSurface &surf);");
    // A reference is made by dereferencing the handle, so the early answer has to come first; the
    // order is the point of this check.
    EXPECT_LT(edge.find("if (surfNdx == 0)\n            return JNI_FALSE;\n"), edge.find("StrovaIJSurface &surf = *"))
        << edge;
    for (const char *stub : {"StrovaEdgeSetStub", "StrovaPolyLineStub", "StrovaTrimLoopStub", "StrovaTrimVertexStub"})
        EXPECT_TRUE(Has(NativeOf(stub, "    STROVABOOL Equals(StrovaPolyLine *other);"),
                        "if (otherNdx == 0)\n            return JNI_FALSE;\n"))
            << stub;

    // Declares both constructors and asks for the second, at position 1. The one that takes an
    // array of vertices is refused, and the call after it shows that the one with three vertices
    // is still built.
    const std::string face = NativeOf("StrovaTriangleFace",
                                      "    StrovaTriangleFace(StrovaTriangleVertex *v1, StrovaTriangleVertex *v2, "
                                      "StrovaTriangleVertex *v3);\n    StrovaTriangleFace(StrovaTriangleVertex **v);",
                                      1);
    // The parameter is named in a void cast because the function never uses it, and the library
    // run compiles the wrapper with warnings as errors.
    EXPECT_TRUE(Has(face, "    (void)vNdx;\n    sjniFail(env, failureText);\n    return (jlong)0;\n}\n")) << face;
    EXPECT_FALSE(Has(face, "new StrovaTriangleFace")) << face;
    EXPECT_TRUE(
        Has(NativeOf("StrovaTriangleFace", "    StrovaTriangleFace(StrovaTriangleVertex *v1, StrovaTriangleVertex *v2, "
                                           "StrovaTriangleVertex *v3);"),
            "new StrovaTriangleFace("));

    // Where the library itself takes 0 as none, 0 passes on.
    const std::string unit = NativeOf("StrovaReservoir", "    void AddUnit(StrovaUnit *toAdd);");
    EXPECT_FALSE(Has(unit, "if (toAddNdx == 0)")) << unit;
    EXPECT_TRUE(MayBeNull("cSetStrovaPolyLineNode", "cSetStrovaPolyLineNode", "parentIn"));
    EXPECT_TRUE(MayBeNull("StrovaTrimVertex", "Equals", "other"));

    const std::string bits = NativeOf("StrovaBitArray", "    virtual ~StrovaBitArray();");
    EXPECT_TRUE(Has(bits, "    // Only its owner deletes it.\n    sjniFail(env, failureText);\n}\n")) << bits;
}

// Surfaces over a new grid read its Z values unless an axis computes them, or three blocks.
TEST(NativeWrapper, SurfaceValuesFollowTheNewGrid)
{
    // The required length has two conditions. If an axis computes the Z values, none are needed
    // and the length is 0. Otherwise it is the product of the counts, but only when both are above
    // 0: counts of -4 and -5 would otherwise multiply to a seemingly valid 20.
    const std::string z =
        NativeOf("StrovaSurface",
                 "    StrovaSurface(StrovaModel *modelIn, StrovaCoordinateSystem::Orientation orientation, "
                 "StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound, int i_count, "
                 "StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step, int j_lowbound, int j_count, "
                 "float missingValue, float *values, SurfaceType typeIn);");
    EXPECT_TRUE(Has(z, "if (valuesArray != 0 && !sjniFits(0, (jlong)((sjniComputesZ(i_axis, j_axis) ? (jlong)0 : "
                       "(i_count > 0 && j_count > 0 ? sjniTimes(i_count, j_count) : (jlong)0))), valuesLength))"))
        << z;
    const std::string blocks = NativeOf(
        "StrovaSection", "    StrovaSection(StrovaCoordinateSystem::Orientation orientation, char *newSectionName, "
                         "StrovaModel *parentModel, StrovaSurface::SurfaceType typeIn, int i_lowbound, int i_count, "
                         "int j_lowbound, int j_count, float missingValue, float *tripletArray);");
    // Three blocks of values lie behind one another, so a grid of 4 by 5 needs 3 x 20 = 60 floats.
    EXPECT_TRUE(Has(blocks, "!sjniFits(0, (jlong)(3 * (i_count > 0 && j_count > 0 ? sjniTimes(i_count, j_count) : "
                            "(jlong)0)), tripletArrayLength))"))
        << blocks;
}

// A plain name in a table stands for every overload, and a name with a slash and a number only for
// the overload with that many arguments. The name must match as a whole, as the SetZ/3 and
// SetZValues lines show; a prefix comparison would apply a row to the wrong member.
TEST(WrapperTables, MemberNamesAnOverloadByItsArgumentCount)
{
    EXPECT_TRUE(MemberMatches("SetZValue", "SetZValue", 1));
    EXPECT_TRUE(MemberMatches("SetZValue/3", "SetZValue", 3));
    EXPECT_FALSE(MemberMatches("SetZValue/3", "SetZValue", 1));
    EXPECT_FALSE(MemberMatches("SetZValue/3", "SetZValues", 3));
    EXPECT_FALSE(MemberMatches("SetZ/3", "SetZValue", 3));
    EXPECT_FALSE(MemberMatches("SetZValue", "SetZValues", 1));
    // Every row of the tables names a member that way, and a condition where one is needed.
    for (const HandedOverArray &row : HandedOverArrays())
        EXPECT_TRUE(*row.kept) << row.member;
    // Reads the first character, so this fails for an empty condition. The text must not be a null
    // pointer.
    for (const RequiredArray &row : RequiredArrays())
        EXPECT_TRUE(*row.condition) << row.member;
}

TEST(NativeWrapper, PropertyConstructorTakesItsValuesAfterwards)
{
    const std::string text = NativeOf(
        "StrovaProperty",
        "    StrovaProperty(StrovaGeometry *geometryIn, char *propertyNameIn, StrovaLookup *lookupTableIn,\n"
        "                   unsigned short nullValue, unsigned short *valueArray, AttachmentPoint attachedToIn);");
    EXPECT_TRUE(Has(text, "StrovaProperty *myReturn = new StrovaProperty((StrovaGeometry *)geometryIn,")) << text;
    // The array position gets a 0 in the constructor call, so the property is made without reading
    // the Java values; they are set by the SetValue call afterwards.
    EXPECT_TRUE(Has(text, "                (unsigned short *)(0),\n")) << text;
    EXPECT_TRUE(Has(text, "((StrovaArrayShort *)myData)->SetValue(nullValue, (unsigned short *)valueArray);")) << text;
    EXPECT_FALSE(Has(text, "if (lookupTableInNdx == 0)")) << text;
    // The values are read from the pinned array, so SetValue has to run before the release. A
    // shortfall found there is only noted in valuesFit, and the error is raised after the release,
    // when JNI calls are allowed again.
    EXPECT_LT(text.find("SetValue"), text.find("critical.ReleaseAll();\n        if (!valuesFit)")) << text;
    // The count is asked of the parent before the property is made; a property whose values
    // could not be set after all is taken back out of its parent.
    const size_t check = text.find("if (valueArrayArray != 0 && (jlong)valueArrayLength < "
                                   "StrovaNewPropertyValueCount(geometryIn, attachedToIn))");
    EXPECT_NE(std::string::npos, check) << text;
    EXPECT_LT(check, text.find("new StrovaProperty(")) << text;
    // The new property already belongs to its parent when setting the values fails, so it is taken
    // out first. The bare throw then passes the same exception on to the handlers at the end of
    // the function.
    EXPECT_TRUE(Has(text, "StrovaTakeBackNewProperty(myReturn);\n                    throw;")) << text;
    EXPECT_TRUE(Has(text, "if (!valuesFit)\n        {\n            StrovaTakeBackNewProperty(myReturn);")) << text;

    // A vector property takes its records the same way, so that a short array is refused
    // before its array reads past the end; they are neither written back nor handed over.
    const std::string vectors = NativeOf(
        "StrovaProperty",
        "    StrovaProperty(StrovaGeometry *geometryIn, Strova2dVector nullValue, Strova2dVector *valueArray);");
    EXPECT_TRUE(Has(vectors, "Strova2dVector *valueArray = valueArrayRecords.Values();")) << vectors;
    // Here the array is the last argument, so the 0 is followed by the end of the call; in the
    // constructor above another argument comes after it.
    EXPECT_TRUE(Has(vectors, "                (Strova2dVector *)(0));\n")) << vectors;
    EXPECT_TRUE(Has(vectors, "if (valueArray != 0 && (jlong)valueArrayRecords.Length() < "
                             "StrovaNewPropertyValueCount(geometryIn))"))
        << vectors;
    EXPECT_TRUE(Has(vectors, "if ((jlong)valueArrayRecords.Length() < (myData->Grid() != 0 ?")) << vectors;
    EXPECT_TRUE(Has(vectors, "((StrovaArray2dVector *)myData)->SetValue(nullValue, valueArray);")) << vectors;
    // The records are input only and the library makes its own copy through SetValue, so neither
    // step has anything to do.
    EXPECT_FALSE(Has(vectors, "WriteBack")) << vectors;
    EXPECT_FALSE(Has(vectors, "HandOver")) << vectors;
}

TEST(NativeWrapper, StairStepCellPairIsOneRecordOrNull)
{
    gentest::ParsedHeader parsed = gentest::Parse(
        "StrovaStairSteppedFault",
        "\nclass StrovaStairSteppedFault\n{\npublic:\n    StrovaIJKCellPair *NthCellPair(int n);\nprivate:\n};\n");
    ClassList classes;
    const std::string java = JavaClassText(parsed.descriptor, nullptr, classes, nullptr);
    // A pointer result of this type is a single record, unlike Strova3dVector *, which becomes an
    // array. The Java method therefore returns one object.
    EXPECT_TRUE(Has(java, "  public StrovaIJKCellPair NthCellPair(int n)\n")) << java;
    // The native method returns the finished Java object and not a handle, so there is no
    // returnNdx to test or wrap on the Java side.
    EXPECT_TRUE(Has(java, "  private native StrovaIJKCellPair NthCellPair0(long refNdx\n")) << java;
    const std::string text = NativeFunctionText(parsed.descriptor, 0);
    EXPECT_TRUE(Has(text, "StrovaIJKCellPair *myReturnCPP = myObject->NthCellPair((int)n);")) << text;
    EXPECT_TRUE(Has(text, "        if (myReturnCPP == 0)\n            return 0;\n")) << text;
    // The pointer is dereferenced here, which is why the null test above has to come first.
    EXPECT_TRUE(Has(text, "jobject myReturn = objClass.Make(*myReturnCPP);")) << text;
}

// The library gives a typed array's boxes as the root fragment class, which has no type code:
// the typed array's own Java class makes them as the fragment class of its element type, so
// that a program outside the package reaches their values; other results keep their class.
TEST(JavaClass, TypedArrayGivesItsBoxesTheirTypedClass)
{
    // Two results side by side: one box, which gets the typed class, and one other object, which
    // must keep its declared class.
    const std::string declarations =
        "    StrovaArrayFragment *Load(int iLowBound, int iCount, int jLowBound, int jCount);\n"
        "    StrovaGrid *Grid();";
    // Only the class after new changes. The method's declared result and the local variable stay
    // StrovaArrayFragment, so callers written against the root class still compile, and a caller
    // that wants the values casts to the typed class.
    const std::string box = "  public StrovaArrayFragment Load(int iLowBound,\n" + Blanks(36) + "int iCount,\n" +
                            Blanks(36) + "int jLowBound,\n" + Blanks(36) +
                            "int jCount)\n"
                            "  {\n"
                            "    long returnNdx = Load0(nativeNdx\n" +
                            Blanks(27) + ",iLowBound\n" + Blanks(27) + ",iCount\n" + Blanks(27) + ",jLowBound\n" +
                            Blanks(27) +
                            ",jCount);\n"
                            "    if (returnNdx == 0)\n"
                            "    {\n"
                            "      return null;\n"
                            "    }\n"
                            "    else\n"
                            "    {\n"
                            "      StrovaArrayFragment myReturn = new StrovaArrayFragmentFloat(returnNdx);\n"
                            "      return myReturn;\n"
                            "    }\n"
                            "  }\n"
                            "\n";
    const std::string grid = "  public StrovaGrid Grid()\n"
                             "  {\n"
                             "    long returnNdx = Grid1(nativeNdx);\n"
                             "    if (returnNdx == 0)\n"
                             "    {\n"
                             "      return null;\n"
                             "    }\n"
                             "    else\n"
                             "    {\n"
                             "      StrovaGrid myReturn = new StrovaGrid(returnNdx);\n"
                             "      return myReturn;\n"
                             "    }\n"
                             "  }\n"
                             "\n";
    const std::string natives = "  private native long Load0(long refNdx\n" + Blanks(28) + ",int iLowBound\n" +
                                Blanks(28) + ",int iCount\n" + Blanks(28) + ",int jLowBound\n" + Blanks(28) +
                                ",int jCount);\n"
                                "  private native long Grid1(long refNdx);\n";
    // Comparing the whole class shows that the special case adds nothing else: no extra import,
    // method or cast. The native methods keep their usual numbers 0 and 1.
    EXPECT_EQ(JavaOf("StrovaArrayFloat", declarations), Head("StrovaArrayFloat", "SjniBaseClass") +
                                                            HandleConstructor("StrovaArrayFloat") + box + grid +
                                                            natives + "}\n");

    struct Case
    {
        const char *arrayClass;
        const char *made;
    };
    // The name StrovaArrayFloatish guards against matching by prefix: it begins with a typed
    // array's name but must be treated as an ordinary class.
    const Case cases[] = {
        {"StrovaArrayInt", "StrovaArrayFragmentInt"},
        {"StrovaArrayShort", "StrovaArrayFragmentShort"},
        {"StrovaArrayByte", "StrovaArrayFragmentByte"},
        {"StrovaArray2dVector", "StrovaArrayFragment2dVector"},
        {"StrovaArray3dVector", "StrovaArrayFragment3dVector"},
        // No typed class implied: the double array makes no boxes, the base class knows no type.
        {"StrovaArrayDouble", "StrovaArrayFragment"},
        {"StrovaArray", "StrovaArrayFragment"},
        {"StrovaArrayFloatish", "StrovaArrayFragment"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arrayClass);
        const std::string java = JavaOf(
            c.arrayClass, "    StrovaArrayFragment *Create(int iLowBound, int iCount, int jLowBound, int jCount,\n"
                          "                                int kLowBound, int kCount);\n" +
                              std::string("    StrovaGrid *Grid();"));
        EXPECT_TRUE(Has(java, "      StrovaArrayFragment myReturn = new " + std::string(c.made) + "(returnNdx);\n"))
            << java;
        EXPECT_TRUE(Has(java, "      StrovaGrid myReturn = new StrovaGrid(returnNdx);\n")) << java;
        // Uses Create with six arguments where the test above used Load with four, so the rule is
        // shown not to depend on one member or one argument list.
        EXPECT_TRUE(Has(java, "  public StrovaArrayFragment Create(int iLowBound,\n")) << java;
    }
}

// The run over the library's own headers: one Java class per bound class, one native function
// per numbered declaration with a native method (the manifest's list), and, where the Java
// tools are installed, Java classes that compile and a wrapper that compiles against the
// headers javac makes from them.
TEST(LibraryRun, EveryBoundDeclarationCompiles)
{
    TempDir work;
    // The package directory is made beforehand, because the writer fails for a class whose Java
    // file cannot be created.
    ASSERT_TRUE(gentest::MakeDirs(work / "out/org/Strova/sjni"));
    // Runs the built generator as a separate process, as a user would. Paths are quoted so that a
    // space in them does not split an argument, and console output goes to a file to keep the test
    // log short.
    const std::string command = std::string("\"") + QUILLON_EXE + "\" \"" + STROVA_SOURCE_DIR + "/Strova3\" \"" +
                                (work / "out") + "\" \"" + kFixtures + "/base\" T \"" + (work / "log") + "\" > \"" +
                                (work / "console") + "\"";
    ASSERT_EQ(system(command.c_str()), 0);

    std::set<std::string> manifestClasses;
    std::set<std::string> expectedNatives;
    std::ifstream manifest(std::string(STROVA_SOURCE_DIR) + "/tests/manifest/bindings.manifest");
    // Each entry is a line of fields separated by tabs. The first is the class and the fourth the
    // native method's name, or "none" for a declaration that has no native method. Empty lines and
    // lines starting with # are passed over.
    for (std::string line; std::getline(manifest, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        ASSERT_GE(fields.size(), 4u) << line;
        // The class is noted even when this declaration has no native method, since its Java file
        // is expected all the same.
        manifestClasses.insert(fields[0]);
        if (fields[3] != "none")
            expectedNatives.insert(std::string(kJniExportPrefix) + fields[0] + "_" + fields[3]);
    }
    // A floor on the number of names, so a manifest that was cut short or read with the wrong
    // separator is caught here with a clear message.
    ASSERT_GT(expectedNatives.size(), 2000u);

    std::set<std::string> natives;
    std::istringstream wrapper(ReadFile(work / "out/sjniStrova.cpp"));
    for (std::string line; std::getline(wrapper, line);) {
        // The name stands between "JNICALL ", which is 8 characters with its space, and the
        // opening parenthesis. The failed insert reports two functions with the same name, which
        // the set comparison below could not see.
        const size_t at = line.find("JNICALL ");
        if (line.compare(0, 11, "extern \"C\" ") == 0 && at != std::string::npos) {
            EXPECT_TRUE(natives.insert(line.substr(at + 8, line.find('(') - at - 8)).second) << line;
        }
    }
    // Equality works both ways: it fails for a declaration that lost its function and for a
    // function that the manifest does not know.
    EXPECT_EQ(natives, expectedNatives);
    for (const std::string &cls : manifestClasses)
        EXPECT_TRUE(gentest::FileExists(work / ("out/org/Strova/sjni/" + cls + ".java"))) << cls;
    EXPECT_TRUE(Has(ReadFile(work / "log"), "Skipping void cSetStrovaBlock::Archive(StrovaContext * context, FILE * "))
        << "skip lines";

    // Every Load and Create of a typed array makes its box as the typed fragment class, whose
    // class the run writes; the base and double arrays keep the root class.
    struct Boxes
    {
        const char *arrayClass;
        const char *made;
    };
    const Boxes boxes[] = {
        {"StrovaArrayFloat", "StrovaArrayFragmentFloat"},       {"StrovaArrayInt", "StrovaArrayFragmentInt"},
        {"StrovaArrayShort", "StrovaArrayFragmentShort"},       {"StrovaArrayByte", "StrovaArrayFragmentByte"},
        {"StrovaArray2dVector", "StrovaArrayFragment2dVector"}, {"StrovaArray3dVector", "StrovaArrayFragment3dVector"},
        {"StrovaArrayDouble", "StrovaArrayFragment"},           {"StrovaArray", "StrovaArrayFragment"},
    };
    // Counts how often a text occurs by searching again from one position after each hit.
    auto occurrences = [](const std::string &text, const std::string &part) {
        int count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            count++;
        return count;
    };
    for (const Boxes &b : boxes) {
        SCOPED_TRACE(b.arrayClass);
        const std::string java = ReadFile(work / ("out/org/Strova/sjni/" + std::string(b.arrayClass) + ".java"));
        // The first count asks for boxes made as the expected class and the next for boxes made as
        // any class. With both at 4, no box is made as anything else.
        EXPECT_EQ(occurrences(java, " StrovaArrayFragment myReturn = new " + std::string(b.made) + "(returnNdx);"), 4);
        EXPECT_EQ(occurrences(java, " StrovaArrayFragment myReturn = new "), 4);
        // The generated code names this class, so its own Java file must have been written too or
        // the package would not compile.
        EXPECT_TRUE(gentest::FileExists(work / ("out/org/Strova/sjni/" + std::string(b.made) + ".java")));
    }

    const char *jdk = "/usr/lib/jvm/java-17-openjdk-amd64";
    // The skip comes after the checks above, so a machine without Java still tests the names,
    // files and boxes and leaves out only the two compilations.
    if (system("javac -version > /dev/null 2>&1") != 0 || !gentest::FileExists(std::string(jdk) + "/include/jni.h"))
        GTEST_SKIP() << "no Java compiler or JNI headers here";
    const std::string out = work / "out";
    // The -h option makes javac write a C header for each class with native methods, so the
    // headers state exactly what Java expects of the wrapper.
    const std::string javac = "cd \"" + out + "\" && javac -nowarn -d classes -h hdr org/Strova/sjni/*.java > \"" +
                              (work / "javac.txt") + "\" 2>&1";
    // The C++ step needs the headers made here, so a failure ends the test and shows javac's own
    // messages.
    ASSERT_EQ(system(javac.c_str()), 0) << ReadFile(work / "javac.txt");
    // Only syntax and types are checked; no object file is made and nothing is linked. A wrapper
    // function whose parameters differ from javac's declaration of the same name is an error,
    // because functions with C linkage cannot be overloaded. With -Werror an unused parameter in
    // the generated code fails as well.
    const std::string cxx = "cd \"" + out + "\" && c++ -std=c++17 -fsyntax-only -Wall -Wextra -Werror -I hdr -I " +
                            jdk + "/include -I " + jdk + "/include/linux -I \"" + STROVA_SOURCE_DIR +
                            "/Strova3\" sjniStrova.cpp > \"" + (work / "cxx.txt") + "\" 2>&1";
    // The compiler's output is cut to its first 4000 characters, since one mistake in a generated
    // pattern can repeat across thousands of functions.
    EXPECT_EQ(system(cxx.c_str()), 0) << ReadFile(work / "cxx.txt").substr(0, 4000);
}

} // namespace
