// The generator's validator variant: a run over small fixture headers, checked against the
// texts its output must hold, one table of cases; and the output of the fixture run and of
// the validator's own headers compiled (Java under javac, the wrapper against the JNI headers
// javac makes).

#include "generator_test_support.h"

#include "VariantGenerator.h"
#include "VariantParser.h"
#include "VariantRules.h"
#include "VariantWriters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using gentest::ReadFile;
using gentest::TempDir;

// The source root is a macro string set outside this file. This directory is the header input for
// cases whose own header list is empty, and for the fixture compile test, so changing a fixture
// header can shift the declaration numbers that several cases expect.
const std::string kFixtures = std::string(STROVA_SOURCE_DIR) + "/tests/generator/fixtures_validator";

bool Has(const std::string &text, const std::string &part)
{
    // A plain, case-sensitive substring search. An empty part is found in any text, so an empty
    // entry among the texts a case must lack would fail that case.
    return text.find(part) != std::string::npos;
}

// What a run gives back directly. The files it writes stay below the caller's TempDir, which
// therefore has to live until they have been read.
struct Outcome
{
    std::string console;
    int status = 0;
};

// Runs the variant in this process over headerDir into work/out, the console captured.
Outcome RunVariant(const TempDir &work, const std::string &headerDir, const std::string &baseDir)
{
    // The .java files are read back from this package directory, so it is made before the
    // generator starts.
    gentest::MakeDirs(work / "out/org/Strova/sjni");
    // The generator takes argv as writable char pointers, so each argument gets its own local
    // string that outlives the call. The tools value "T" is what shows up again in the batch case
    // as the prefix of "T\javac" and "T\javah".
    std::string program = "QuillonC", out = work / "out", log = work / "log", tools = "T";
    std::string headers = headerDir, base = baseDir;
    // The order is program, header directory, output directory, base class directory, tools
    // directory, log file. The count passed on is 6 and leaves out the closing null, as with the
    // argv of main.
    char *argv[] = {&program[0], &headers[0], &out[0], &base[0], &tools[0], &log[0], nullptr};
    // Text that the test framework has already buffered must go out to the real console first;
    // otherwise it would be flushed into the capture and become part of run.console.
    fflush(stdout);
    FILE *capture = tmpfile();
    // A second descriptor for the real stdout, kept so that it can be put back after the run.
    int saved = dup(fileno(stdout));
    // The switch is made on the descriptor, not on the FILE object, so the generator's output is
    // caught whichever stdio call in this process writes it.
    dup2(fileno(capture), fileno(stdout));
    Outcome run;
    run.status = quillonc::RunVariantGenerator(6, argv);
    // This flush has to come before stdout is restored. Output still in the buffer would otherwise
    // appear on the real console and be missing from the captured text.
    fflush(stdout);
    dup2(saved, fileno(stdout));
    // Once stdout is restored the duplicate has done its work; closing it keeps the many runs of
    // the table from using up descriptors.
    close(saved);
    // Read before fclose, because a file from tmpfile is deleted when it is closed.
    run.console = gentest::Drain(capture);
    fclose(capture);
    return run;
}

using Headers = std::vector<std::pair<std::string, std::string>>;

// One case: the headers (none: the fixture directory), the output file to read (below out/,
// or "log" or "console"), the texts it must hold in this order and the texts it must not hold.
struct VariantCase
{
    // Also becomes the last part of the test's name, so it must stay unique after characters other
    // than letters and digits are turned into underscores.
    const char *name;
    // Pairs of file name and file text, written to a directory of their own for the case.
    Headers headers;
    const char *file;
    // Each text is searched for only after the end of the one before it, so the order of the
    // entries is part of what is checked.
    std::vector<std::string> holds;
    // Searched for in the whole output, whatever the positions of the texts that must be there.
    std::vector<std::string> lacks;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VariantCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const VariantCase &c, std::ostream *os)
{
    *os << c.name;
}

// Builds a small header around the given members. The body brings its own indentation and line
// ends. "public:" stands at the start of its own line, which the cases about a refused "public"
// avoid by writing their headers out by hand.
std::string Class(const std::string &name, const std::string &body, const std::string &base = "")
{
    // With a base the class line reads, for example, "class StrovaVersionRule : public
    // StrovaRule"; with an empty base it ends after the class name.
    return "#include \"boolSupport.h\"\n\nclass " + name + (base.empty() ? "" : " : public " + base) +
           "\n{\npublic:\n" + body + "};\n";
}

const std::string kRuleHead = "typedef int STVERR;\n";

// The number closing a native method's name is the place of its declaration in the class, counted
// from 0, and a skipped declaration still uses up its number. In StrovaFlavour the constructor is
// 0, the skipped name is 1, the next name is name2 and getName is getName3. So Factor13 means
// Factor with number 13. The "_1" in Create_1StrovaFlavour0 is the JNI spelling of an underscore
// inside a Java method name.
std::vector<VariantCase> Cases()
{
    const std::string rule = Class("StrovaRule", "    const char *ClassName();\n");
    // The batch case lists this derived class ahead of its base but expects the lines for
    // StrovaRule first, so the expected order is the reverse of the one in the table.
    const std::string versionRule = Class("StrovaVersionRule", "    int version();\n", "StrovaRule");
    // Many entries span several lines with their line ends and indentation, which pins that the
    // lines follow each other directly; a change of spacing in the writers breaks them as surely
    // as a change of code. Entries that belong to different places in the output are separate
    // strings, with any text allowed between them. The set argument case, for instance, follows
    // one wrapper from the null pointer it starts with, through the length test and the refusal of
    // a null element, to the constructor call.
    return {
        {"batch_has_javac_then_javah_per_class_in_header_order",
         {{"StrovaVersionRule.h", versionRule}, {"StrovaRule.h", rule}},
         "cjhClasses.bat",
         {"T\\javac -classpath . org\\Strova\\sjni\\StrovaRule.java\n"
          "T\\javah -classpath . org.Strova.sjni.StrovaRule\n"
          "T\\javac -classpath . org\\Strova\\sjni\\StrovaVersionRule.java\n"
          "T\\javah -classpath . org.Strova.sjni.StrovaVersionRule\n"},
         {"*.java"}},
        {"batch_lines_only_for_names_the_main_generator_accepts",
         {{"StrovaRule.h", rule}, {"Strova Rule&x.h", rule}, {"StrovaRule.h.h", rule}},
         "cjhClasses.bat",
         {"T\\javac -classpath . org\\Strova\\sjni\\StrovaRule.java\n"
          "T\\javah -classpath . org.Strova.sjni.StrovaRule\n"},
         {"Strova Rule", "&x", ".h.java"}},
        {"set_and_bag_templates_are_skipped_the_string_set_is_not",
         {{"cSet.h", Class("cSet", "    int Count();\n")},
          {"cBag.h", Class("cBag", "    int Count();\n")},
          {"cSetString.h", Class("cSetString", "    int Count();\n")}},
         "cjniStrova.cpp",
         {"#include \"org_Strova_sjni_cSetString.h\"\n#include \"cSetString.h\"\n", "_cSetString_Count0("},
         {"cSet.h\"", "cBag.h\"", "_cSet_", "_cBag_"}},
        {"wrapper_head_defines_throwByName_and_declares_the_copies",
         {{"StrovaRule.h", rule}},
         "cjniStrova.cpp",
         {"/" + std::string(68, '*') +
              "\n\n  cjniStrova.cpp\n\n"
              "The main object for STROVA's Classifier Library Java hookup.\n\n",
          std::string(69, '*') + "/\n#include <stdlib.h>\n#include <string.h>\n#include \"boolSupport.h\"\n"
                                 "#include \"org_Strova_sjni_StrovaRule.h\"\n#include \"StrovaRule.h\"\n",
          "static void throwByName(JNIEnv *env, const char *name, const char *msg)\n{\n"
          "    jclass cls = env->FindClass(name);\n    if (cls != 0)\n        env->ThrowNew(cls, msg);\n"
          "    env->DeleteLocalRef(cls);\n}\n",
          "float *copyFloatArray(float *arrayIn, int arrayLength);\n"
          "int *copyIntArray(int *arrayIn, int arrayLength);\n"
          "short *copyShortArray(short *arrayIn, int arrayLength);\n"
          "double *copyDoubleArray(double *arrayIn, int arrayLength);\n"
          "unsigned char *copyByteArray(unsigned char *arrayIn, int arrayLength);\n"},
         {"memcpy", "jniStrova.cpp\n\nThe main object for STROVA's Java hookup."}},
        {"class_name_as_fourth_declaration_is_number_3",
         {},
         "cjniStrova.cpp",
         {"Java_org_Strova_sjni_StrovaRule_ClassName3(JNIEnv *env, jobject obj, jlong nativeNdx)",
          "const char * myReturn = myObject->ClassName();",
          "return (myText == 0) ? (jstring)0 : env->NewStringUTF(myText);"},
         {}},
        {"version_rule_has_no_create_and_numbers_3_to_6",
         {},
         "cjniStrova.cpp",
         {"Java_org_Strova_sjni_StrovaVersionRule_Delete_1StrovaVersionRule(JNIEnv *env, jobject obj, jlong objNdx)",
          "StrovaVersionRule_print3(", "StrovaVersionRule_apply4(", "StrovaVersionRule_version5(",
          "StrovaVersionRule_Equals6("},
         {"Create_1StrovaVersionRule"}},
        {"skipped_constructors_are_logged",
         {},
         "log",
         {"Skipping void StrovaFlavour::name(SKVString & name)\n",
          "Skipping StrovaReporter & StrovaReporter::operator<<(const SKVString & text)\n"
          "Skipping StrovaReporter & StrovaReporter::operator<<(const char * text)\n",
          "Skipping constructor StrovaStreamReporter::StrovaStreamReporter(std::ostream & os)\n",
          "Skipping constructor StrovaVersionRule::StrovaVersionRule(int version)\n"
          "Skipping constructor StrovaVersionRule::StrovaVersionRule()\n"},
         {}},
        {"stream_constructor_skipped_the_plain_one_is_1",
         {},
         "cjniStrova.cpp",
         {"Java_org_Strova_sjni_StrovaStreamReporter_Create_1StrovaStreamReporter1(JNIEnv *env, jobject obj)"},
         {"Create_1StrovaStreamReporter0", "ostream"}},
        {"flavour_name_of_a_string_object_skipped",
         {},
         "cjniStrova.cpp",
         {"StrovaFlavour_Create_1StrovaFlavour0(",
          "StrovaFlavour_name2(JNIEnv *env, jobject obj, jlong nativeNdx\n  , jstring nameStr)",
          "StrovaFlavour_getName3("},
         {"StrovaFlavour_name1(", "Copy"}},
        {"reporter_operators_keep_numbers_and_get_no_method",
         {},
         "org/Strova/sjni/StrovaReporter.java",
         {"  public java.lang.String ClassName()\n", "  private native java.lang.String ClassName1(long refNdx);\n"},
         {"operator", "ClassName2", "2(", "3("}},
        {"indented_public_section_is_taken",
         {},
         "cjniStrova.cpp",
         {"StrovaFixtureHolder_Create_1StrovaFixtureHolder0(", "StrovaFixtureHolder_Factor13("},
         {}},
        {"public_in_a_comment_line_is_refused",
         {{"StrovaRule.h",
           "// The rule.\nclass StrovaRule\n{\n// public: the members\n  public:\n    int Count();\n};\n"}},
         "console",
         {"StrovaRule.h\nStrovaRule - failed to find public\n"},
         {}},
        {"public_behind_a_brace_is_refused",
         {{"StrovaRule.h", "// The rule.\nclass StrovaRule\n{ public:\n    int Count();\n};\n"}},
         "cjniStrova.cpp",
         {"#include \"StrovaRule.h\"\n"},
         {"_Count"}},
        {"region_declarations_are_numbered",
         {},
         "cjniStrova.cpp",
         {"StrovaFixtureHolder_apply9(JNIEnv *env, jobject obj, jlong nativeNdx\n  , jlong contextNdx)",
          "StrovaFixtureHolder_Level10(", "StrovaFixtureHolder_Path11(", "StrovaFixtureHolder_Mark12("},
         {}},
        {"stverr_is_int_and_jint",
         {},
         "org/Strova/sjni/StrovaRule.java",
         {"  public int apply(StrovaClassificationContext context)\n", "  private native int apply0(long refNdx\n"},
         {}},
        {"stverr_native_result",
         {},
         "cjniStrova.cpp",
         {"extern \"C\" JNIEXPORT jint JNICALL Java_org_Strova_sjni_StrovaRule_apply0(",
          "STVERR myReturn = myObject->apply(", "return (jint)myReturn;"},
         {}},
        {"qualified_lgr_type_is_an_enumeration_kept_as_written",
         {},
         "cjniStrova.cpp",
         {"  , jint typeInt)", "StrovaGeometry::StrovaLGRType type = (StrovaGeometry::StrovaLGRType)typeInt;",
          "myObject->Level((StrovaGeometry::StrovaLGRType)(type));"},
         {}},
        {"bare_lgr_type_is_no_enumeration",
         {{"StrovaRule.h", Class("StrovaRule", "    void Level(StrovaLGRType type);\n")}},
         "org/Strova/sjni/StrovaRule.java",
         {"  public void Level(StrovaLGRType type)\n",
          "  private native void Level0(long refNdx\n                            ,StrovaLGRType type);\n"},
         {"int type"}},
        {"version_rule_result_is_downcast_by_class_name",
         {},
         "org/Strova/sjni/StrovaFixtureHolder.java",
         {"  public StrovaVersionRule Newest()\n  {\n    long returnNdx = Newest1(nativeNdx);\n"
          "    if (returnNdx == 0)\n    {\n      return null;\n    }\n    else\n    {\n"
          "      StrovaVersionRule myReturn = new StrovaVersionRule(returnNdx);\n"
          "      String className = myReturn.ClassName();\n"
          "      if (className.equals(\"class StrovaAndUpVersionRule\"))\n      {\n"
          "        myReturn = new StrovaAndUpVersionRule(returnNdx);\n      }\n"
          "      else if (className.equals(\"class StrovaBeforeVersionRule\"))\n      {\n"
          "        myReturn = new StrovaBeforeVersionRule(returnNdx);\n      }\n"
          "      return myReturn;\n    }\n  }\n",
          "  public StrovaRule First()\n  {\n    long returnNdx = First2(nativeNdx);\n"
          "    if (returnNdx == 0)\n    {\n      return null;\n    }\n    else\n    {\n"
          "      StrovaRule myReturn = new StrovaRule(returnNdx);\n      return myReturn;\n    }\n  }\n"},
         {"IsA", "System.loadLibrary"}},
        {"set_argument_keeps_order_and_gives_null_for_null_or_empty",
         {},
         "cjniStrova.cpp",
         {"StrovaFixtureHolder_Create_1StrovaFixtureHolder0(JNIEnv *env, jobject obj\n  , jobjectArray flavoursJ\n  , "
          "jint count)",
          "        cMySet<StrovaFlavour> *flavours = 0;\n        if (flavoursJ != 0)\n", "if (flavoursLength > 0)",
          "env->FindClass(\"org/Strova/sjni/StrovaFlavour\")", "GetFieldID(flavoursClass, \"nativeNdx\", \"J\")",
          "for (jsize loop2 = 0; loop2 < flavoursLength; loop2++)", "GetObjectArrayElement(flavoursJ, loop2)",
          "if (element == 0)\n                        throw cjniRefused();", "flavours = new cMySet<StrovaFlavour>();",
          "*flavours += each;",
          "new StrovaFixtureHolder((cMySet<StrovaFlavour> *)(flavours),\n                (int)(count));"},
         {"delete flavours"}},
        {"set_results_pointer_tested_reference_through_dot",
         {},
         "cjniStrova.cpp",
         {"cMySet<StrovaFlavour> * myReturnCPP = myObject->All();\n        jobjectArray myReturn = 0;\n"
          "        if (myReturnCPP != 0)\n        {\n            int howMany = myReturnCPP->Count();\n",
          "myReturnCPP->NthObject(loop)",
          "cMySet<StrovaFlavour> & myReturnCPP = myObject->Own();\n        jobjectArray myReturn = 0;\n"
          "        int howMany = myReturnCPP.Count();\n",
          "myReturnCPP.NthObject(loop)"},
         {"if (&myReturnCPP"}},
        {"set_results_in_java_are_arrays",
         {},
         "org/Strova/sjni/StrovaFixtureHolder.java",
         {"  public StrovaFixtureHolder(StrovaFlavour[] flavours,\n",
          "  public StrovaFlavour[] All()\n  {\n    StrovaFlavour[] myReturn = All3(nativeNdx);\n    return "
          "myReturn;\n  }\n",
          "  private native StrovaFlavour[] Own4(long refNdx);\n"},
         {}},
        {"flavour_reference_result_is_a_handle",
         {},
         "cjniStrova.cpp",
         {"extern \"C\" JNIEXPORT jlong JNICALL Java_org_Strova_sjni_StrovaFixtureHolder_Flavour5(",
          "StrovaFlavour & myReturn = myObject->Flavour();",
          "return static_cast<jlong>(reinterpret_cast<intptr_t>(&myReturn));"},
         {}},
        {"float_array_by_element_access_released_on_every_path",
         {},
         "cjniStrova.cpp",
         {"StrovaFixtureHolder_Fill6(JNIEnv *env, jobject obj, jlong nativeNdx\n  , jfloatArray valuesArray\n  , jint "
          "count)\n"
          "{\n    (void)obj;\n    jfloat *values = 0;\n    try\n",
          "values = (jfloat *)env->GetFloatArrayElements(valuesArray, 0);",
          "myObject->Fill((float *)(values),\n                (int)(count));\n"
          "        if (values != 0)\n        {\n            env->ReleaseFloatArrayElements(valuesArray, values, 0);\n",
          "    catch (const char *errorText)\n    {\n        if (values != 0)\n        {\n"
          "            env->ReleaseFloatArrayElements(valuesArray, values, 0);\n",
          "    catch (...)\n    {\n        if (values != 0)\n        {\n"
          "            env->ReleaseFloatArrayElements(valuesArray, values, 0);\n"},
         {"Critical"}},
        {"returned_array_length_is_the_member_name_and_length",
         {},
         "cjniStrova.cpp",
         {"jint *myReturnCpp = (jint *)myObject->CellRef();", "jsize howMany = (jsize)myObject->CellRefLength();"},
         {"CellMapCount"}},
        {"string_reference_result_is_a_string",
         {},
         "cjniStrova.cpp",
         {"SKVString *myReturn = &myObject->Path();",
          "const char *myText = (myReturn == 0) ? (const char *)0 : myReturn->String();"},
         {}},
        {"arg_not_used_keeps_the_inner_name",
         {},
         "org/Strova/sjni/StrovaFixtureHolder.java",
         {"  public void Mark(int level,\n"},
         {"ArgNotUsed"}},
        {"const member is completed",
         {},
         "cjniStrova.cpp",
         {"StrovaFixtureHolder_Factor13(", "double myReturn = myObject->Factor();"},
         {}},
        {"zero_handles_are_refused_before_the_call",
         {},
         "cjniStrova.cpp",
         {"StrovaRule_Equals2(JNIEnv *env, jobject obj, jlong nativeNdx\n  , jlong exampleNdx)\n{\n    (void)obj;\n"
          "    try\n    {\n        if (nativeNdx == 0 || exampleNdx == 0)\n            throw cjniRefused();\n",
          "cjniFail(env, \"Unexpected error in StrovaRule_Equals\");\n        return 0; // Dummy return prevents "
          "compiler warning.\n"},
         {}},
        {"no_class_loads_the_library_comment_block_dated",
         {{"StrovaContext.h", Class("StrovaContext", "    StrovaContext();\n")}},
         "org/Strova/sjni/StrovaContext.java",
         {"package org.Strova.sjni;\nimport java.lang.*;\n/" + std::string(65, '*') +
          "\n\n    StrovaContext.java\n\n    Author: Strova development team, 12 June 2024\n\n" + std::string(66, '*') +
          "/\npublic class StrovaContext extends SjniBaseClass\n{\n\n\n  protected StrovaContext(long ndxIn)\n"},
         {"static", "loadLibrary"}},
        {"no_progress_lines_for_base_classes",
         {},
         "console",
         {"StrovaAndUpVersionRule.h\n"},
         {"Looking for base classes", "Transfering"}},
    };
}

// Carries only the parameter. The work directory is a local of the test body, so cases share no
// files and can run in any order.
class VariantRun : public ::testing::TestWithParam<VariantCase>
{
};

// A missing text ends the case at once, since the later ones are searched from where it was found.
// Unwanted texts are reported one by one without stopping.
TEST_P(VariantRun, OutputHoldsItsTexts)
{
    const VariantCase &c = GetParam();
    TempDir work;
    std::string headerDir = kFixtures;
    if (!c.headers.empty()) {
        // A directory that holds just this case's headers, so that no fixture class mixes into the
        // output.
        headerDir = work / "headers";
        ASSERT_TRUE(gentest::MakeDirs(headerDir));
        for (const auto &header : c.headers)
            ASSERT_TRUE(gentest::WriteFile(headerDir + "/" + header.first, header.second));
    }
    // The directory "nobase" is not created here, so these runs get no base class sources, and
    // still have to return 0. The compile tests pass the real sjni/java directory instead.
    Outcome run = RunVariant(work, headerDir, work / "nobase");
    // The console text went to the capture, so it is added to the message; otherwise the
    // generator's own words on a failure would be lost.
    ASSERT_EQ(run.status, 0) << run.console;
    // Made a std::string so that the comparisons below test the characters and not the pointers.
    const std::string file = c.file;
    // The log lies beside out/, not in it. Any other name is taken below out/, so "cjniStrova.cpp"
    // is read from work/out/cjniStrova.cpp.
    const std::string text = file == "console" ? run.console
                             : file == "log"   ? ReadFile(work / "log")
                                               : ReadFile(work / ("out/" + file));
    size_t from = 0;
    for (const std::string &part : c.holds) {
        size_t at = text.find(part, from);
        // The dump is cut to the first 6000 characters to keep a failure readable, so the place in
        // question may lie beyond the part shown.
        ASSERT_NE(at, std::string::npos) << "missing, or out of order:\n"
                                         << part << "\n--- in " << file << ":\n"
                                         << text.substr(0, 6000);
        // Moves past the match and not just to it, so a text listed twice would have to occur
        // twice: in "abcabc" the first "abc" is found at 0, the search goes on from 3, and the
        // second is found at 3.
        from = at + part.size();
    }
    for (const std::string &part : c.lacks)
        EXPECT_FALSE(Has(text, part)) << "unexpected: " << part;
}

// The table is turned into one test per case. The function passed last supplies the name, so a
// single case can be picked with a filter instead of by its index.
INSTANTIATE_TEST_SUITE_P(Variant, VariantRun, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<VariantCase> &info) {
                             std::string name = info.param.name;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "const member is completed" becomes
                             // "const_member_is_completed". The cast is needed because isalnum is
                             // undefined for negative char values.
                             for (char &ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// Types of more than 63 and 127 characters are kept whole, in the records and in the
// element type the writers use.
TEST(VariantParser, LongTemplateTypesAreKeptWhole)
{
    // 6 + 140 = 146 characters, so the element name alone is already past both lengths, before
    // "cMySet<" and "> *" are added around it.
    const std::string element = "Strova" + std::string(140, 'X');
    // The same long type stands as result and as argument, because the two are held in different
    // fields of the record.
    const std::string text =
        "\nclass StrovaRule\n{\npublic:\n    cMySet<" + element + "> *All(cMySet<" + element + "> *in);\n};\n";
    ClassDescriptor descriptor("StrovaRule");
    // An assertion that stops the test, since the checks below read what the parser has put into
    // the descriptor.
    ASSERT_EQ(quillonc::ParseVariantHeader("StrovaRule", text, descriptor, nullptr, nullptr), ParseOutcome::Parsed);
    // Guards the dereference of NthMethod(0) on the next line; the argument count is tested in the
    // same way before arguments[0] is read.
    ASSERT_EQ(descriptor.MethodCount(), 1);
    const MethodRecord &record = *descriptor.NthMethod(0);
    // The star belongs to the type and keeps the space before it, as the header text has it, while
    // the method name directly after the star is cut off.
    EXPECT_EQ(record.returnType, "cMySet<" + element + "> *");
    ASSERT_EQ(record.ArgCount(), 1);
    EXPECT_EQ(record.arguments[0].type, "cMySet<" + element + "> *");
    // A set pointer has no primitive element, and the expected answer is then the type itself,
    // unchanged and at full length.
    EXPECT_EQ(quillonc::PrimitiveElementType(record.returnType), record.returnType);
    // On the Java side a set becomes an array of its element, so the wrapper "cMySet<...> *" is
    // dropped and "[]" added.
    EXPECT_EQ(quillonc::JavaTypeFor(record.returnType, TypeSide::Java), element + "[]");
}

// The generated classes compile under javac and the wrapper against the headers javac makes,
// warning-free: the fixture run and the run over the validator's own headers.
void ExpectCompiles(const std::string &headerDir, bool withLibrary)
{
    // Used twice: to test whether jni.h is there, and for the include paths of the C++ step.
    const char *jdk = "/usr/lib/jvm/java-17-openjdk-amd64";
    // Both tools are needed, javac from the PATH and the JNI headers from this directory.
    // GTEST_SKIP returns from this function only, so a caller must not do further work after the
    // call that relies on the files having been built.
    if (system("javac -version > /dev/null 2>&1") != 0 || !gentest::FileExists(std::string(jdk) + "/include/jni.h"))
        GTEST_SKIP() << "no Java compiler or JNI headers here";
    TempDir work;
    // The real base class directory is passed here, because the generated classes extend
    // SjniBaseClass and javac has to find it.
    Outcome run = RunVariant(work, headerDir, std::string(STROVA_SOURCE_DIR) + "/sjni/java");
    ASSERT_EQ(run.status, 0) << run.console;
    const std::string out = work / "out";
    // The main generator is run as a separate program, with the same order of arguments as in
    // RunVariant, into a directory of its own so that its output cannot overwrite the variant's.
    if (withLibrary) {
        // The validator's classes take and give the library's (StrovaModel, cSetString): the
        // main generator's classes beside them, as in the build.
        const std::string library = std::string("\"") + QUILLON_EXE + "\" \"" + STROVA_SOURCE_DIR + "/Strova3\" \"" +
                                    (work / "lib") + "\" \"" + STROVA_SOURCE_DIR + "/sjni/java\" T \"" +
                                    (work / "lib.log") + "\" > /dev/null";
        ASSERT_TRUE(gentest::MakeDirs(work / "lib/org/Strova/sjni"));
        ASSERT_EQ(system(library.c_str()), 0);
        // With -n an existing file is kept. Where both runs have produced a class of the same
        // name, the variant's stays and is the one compiled.
        const std::string merge =
            "cp -n \"" + (work / "lib") + "\"/org/Strova/sjni/*.java \"" + out + "/org/Strova/sjni/\"";
        ASSERT_EQ(system(merge.c_str()), 0);
    }
    // The cd lets the relative names work for sources and results alike. "-h hdr" makes javac
    // write the JNI headers that the C++ step includes, and -Werror turns any lint warning into a
    // failure. The messages go to a file outside out/, to be shown on failure.
    const std::string javac = "cd \"" + out +
                              "\" && javac -Xlint:all -Werror -d classes -h hdr org/Strova/sjni/*.java > \"" +
                              (work / "javac.txt") + "\" 2>&1";
    // Has to stop here, because without the headers in hdr the C++ step would only report missing
    // includes.
    ASSERT_EQ(system(javac.c_str()), 0) << ReadFile(work / "javac.txt");
    // With -fsyntax-only nothing is linked, so functions the wrapper only declares, such as
    // copyFloatArray, need no definition. Since the wrapper includes javac's headers, a native
    // function whose parameters differ from what the Java class declares under that name is a
    // conflict between extern "C" declarations and fails. The directory under test comes before
    // Strova3, so its headers are found first where a name exists in both.
    const std::string cxx = "cd \"" + out + "\" && c++ -std=c++17 -fsyntax-only -Wall -Wextra -Werror -I hdr -I " +
                            jdk + "/include -I " + jdk + "/include/linux -I \"" + headerDir + "\" -I \"" +
                            STROVA_SOURCE_DIR + "/Strova3\" -I \"" + STROVA_SOURCE_DIR +
                            "/classifier\" cjniStrova.cpp > \"" + (work / "cxx.txt") + "\" 2>&1";
    EXPECT_EQ(system(cxx.c_str()), 0) << ReadFile(work / "cxx.txt").substr(0, 4000);
}

// Runs without the library's classes, so the fixture headers must get by with types that they or
// the base classes supply.
TEST(VariantOutput, FixtureRunCompiles)
{
    ExpectCompiles(kFixtures, false);
}

TEST(VariantOutput, ValidatorRunCompiles)
{
    // The classifier headers name types of the main library, so the merge step is switched on;
    // without it javac would not find classes such as StrovaModel.
    ExpectCompiles(std::string(STROVA_SOURCE_DIR) + "/classifier", true);
}

} // namespace
