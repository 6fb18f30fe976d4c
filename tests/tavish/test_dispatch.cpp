// Which command a line reaches: the match extent of each literal of the file,
// model and main handlers (abbreviations, trailing blanks, exact lines) and
// the order of tests where one literal begins another, run as the program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StrovaHorizon.h"
#include "StrovaReferenceSurface.h"
#include "StrovaReservoir.h"
#include "StrovaSection.h"
#include "StrovaWireframe.h"
#include "cNameValuePair.h"
#include "tavish_models.hpp"
#include "tavish_models_ext.hpp"
#include "tavish_run.hpp"

using tavish_models::Text;

namespace {

const std::string kRefusal = "open <filename> to open a model first.\n";

// The small model and: a second unit "U2" without block units, horizons
// "Top" and "Base" without surfaces, a reference surface, a fault section
// "F1" whose wireframe holds a polyline, a reservoir "R1" of U1, and the name/value pair k = v.
struct Ids
{
    int reference = 0;
    int section = 0;
    int wireframe = 0; // the section's
};

Ids BuildDispatchModel(const std::string &dir)
{
    Ids ids;
    bool saved = tavish_models::BuildSmallModel(dir, [&](tavish_models::Small &s) {
        new StrovaUnit(Text("U2"), s.model);
        new StrovaHorizon(Text("Top"), s.model);
        new StrovaHorizon(Text("Base"), s.model);
        ids.reference = (new StrovaReferenceSurface(s.model, StrovaCoordinateSystem::LUF, 0.0f, 1.0f, 0, 2, 0.0f, 1.0f,
                                                    0, 2, -999.0f, StrovaSurface::HORIZON))
                            ->Identifier();
        auto *section = new StrovaSection(StrovaCoordinateSystem::LUF, Text("F1"), s.model, StrovaSurface::FAULT, 0, 2,
                                          0, 2, -999.0f);
        ids.section = section->Identifier();
        tavish_ext::AddPolyLine(s.model, section, {1, 2, 3}, {7, 8, 9}, {});
        ids.wireframe = section->Wireframe()->Identifier();
        (new StrovaReservoir(s.model, Text("R1")))->AddUnit(s.unit);
        s.model->NameValuePairs()->SetNameValuePair(Text("k"), Text("v"));
    });
    EXPECT_TRUE(saved);
    return ids;
}

// Each "{R}", "{S}" and "{W}" of the text replaced by the identifier of the
// reference surface, the section and the section's wireframe.
std::string WithIds(std::string text, const Ids &ids)
{
    const std::pair<std::string, int> marks[] = {{"{R}", ids.reference}, {"{S}", ids.section}, {"{W}", ids.wireframe}};
    for (const auto &[mark, id] : marks)
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.replace(at, mark.size(), std::to_string(id));
    return text;
}

struct DispatchCase
{
    const char *name;
    const char *commands;             // after "open m"
    int skip;                         // first answers left out: the library's own texts
    std::vector<std::string> answers; // of the commands after the skipped ones
};

class DispatchTest : public ::testing::TestWithParam<DispatchCase>
{
protected:
    TempDir dir{"tavish_dispatch_"};
};

TEST_P(DispatchTest, ReachesTheCommandItsLiteralNames)
{
    const DispatchCase &c = GetParam();
    Ids ids = BuildDispatchModel(dir.path);
    TavishResult r = RunOnModel(dir.path, c.commands);
    EXPECT_EQ(r.status, 0);
    std::string expected = "ready\n";
    for (const std::string &answer : c.answers)
        expected += WithIds(answer, ids) + "ready\n";
    EXPECT_EQ(SkipAnswers(r.out, c.skip), expected) << c.commands;
}

const std::string kHorizons = "1 - Top\n2 - Base\n";
const std::string kSectionLine = "1 - {S} F1 (FAULT) (has 0 properties) no triangulatedSurface 0 boundary loops\n";
const std::string kProperties = "1 PORO - porosity - frac (Geometry 3 3 3)\n2 DEPTH - depth - m (Geometry 3 3 3)\n";
const std::string kBox = "Wireframe 1\nBox 1: 1.000000, 2.000000, 7.000000, 8.000000\n"
                         "Box 2: 1.000000, 2.000000, 1.000000, 14.000000\nZ ref: 3.000000, 9.000000\n";
// The library's progress texts while it reads the model's wireframe data.
const std::string kWireframeRead = "Wireframe files\nBlocks wireframe\nHorizons wireframe\nSections wireframe\n"
                                   "Reference surfaces wire frame\n";
const std::string kReservoir = "Reservoir: R1, 1 units\n0) U1\n";

INSTANTIATE_TEST_SUITE_P(
    ModelHandler, DispatchTest,
    ::testing::Values(
        // "close" and "save" are whole lines.
        DispatchCase{"Close", "close\nlist u\n", 0, {"", kRefusal}},
        DispatchCase{"CloseWithABlank", "close \nlist u\n", 0, {"", "1 U1\n2 U2\n"}},
        DispatchCase{"Save", "save\nver m t\n", 1, {"Version 2\n"}},
        DispatchCase{"SaveWithABlank", "save \nver m t\n", 0, {"", "Version 1\n"}},
        DispatchCase{"SaveAs", "save as x.bin 9\nversion x.bin\n", 1, {"File version 9\n"}},
        DispatchCase{"SaveAsWithoutItsBlank", "save as\nversion x.bin\n", 0, {"", "File version -1\n"}},
        // "list horizon surfaces" before "list h"; one character less is "list h".
        DispatchCase{"ListHorizonSurfaces", "list horizon surfaces 1\n", 0, {""}},
        DispatchCase{"ListHorizonSurfaceIsListH", "list horizon surface 1\n", 0, {kHorizons}},
        DispatchCase{"ListH", "list hx\n", 0, {kHorizons}},
        DispatchCase{"DropH", "drop hx 1\nlist h\n", 1, {"1 - Base\n"}},
        DispatchCase{"ListR", "list rx\n", 0, {"1 - {R}\n"}}, DispatchCase{"DropR", "drop rx 1\nlist r\n", 1, {""}},
        DispatchCase{"CellSurface", "cell surface\n", 0, {"1 - {S}\n"}},
        DispatchCase{"CellSList", "cell slist\n", 0, {"1 - {S}\n"}}, DispatchCase{"CellSOther", "cell s\n", 0, {""}},
        DispatchCase{"ListS", "list sx\n", 0, {kSectionLine}}, DispatchCase{"DropS", "drop sx 1\nlist s\n", 1, {""}},
        DispatchCase{"VerM", "ver mx\n", 0, {"Version 1\n"}}, DispatchCase{"ListU", "list ux\n", 0, {"1 U1\n2 U2\n"}},
        // "get u 2" selects the unit without block units.
        DispatchCase{"GetU", "get ux 2\nlist b\n", 0, {"", ""}}, DispatchCase{"ListB", "list bx\n", 0, {"1 B1\n"}},
        // "get b" makes the explicit selection that "b color" wants.
        DispatchCase{"GetB", "get bx 1\nb color\n", 0, {"", "No color for block unit\n"}},
        DispatchCase{"BColor", "b colors\n", 0, {"get block unit first\n"}},
        DispatchCase{"BSetColor", "get b 1\nb set colorful red 255 0 0\nb color\n", 0, {"", "", "red (255-0-0)\n"}},
        DispatchCase{"DropB", "drop bx 1\nlist b\n", 0, {"", ""}},
        DispatchCase{"ListG", "list gx\n", 0, {"1 counts 3 3 3\n"}},
        // The case of a literal counts.
        DispatchCase{"MacroVolumeCase", "macrovolume\nmacroVolume\n", 0, {"", kWireframeRead}},
        DispatchCase{"LoadAndUnloadWireframe", "load wireframe\nunload wirefra\n", 1, {"Unloading wireframe {W}\n"}},
        DispatchCase{"VerW", "ver wx\n", 0, {"Version 0\n"}},
        // The wireframes are listed once their data are read; the index is
        // read from the line's twentieth character.
        DispatchCase{"ShowWireframeBox", "load wireframe\nshow wireframe box 9\nshow wireframe boxes\n", 1, {"", kBox}},
        DispatchCase{"ShowWireframeSize", "load wireframe\nshow wireframe size\n", 1, {"Wireframe 1 Size 194\n"}},
        DispatchCase{"ShowReservoirs", "show reservoirs\n", 0, {kReservoir}},
        DispatchCase{"ChopReservoirs",
                     "chop reservoirs\nshow reservoirs\n",
                     0,
                     {"Reservoir: R1, 1 units\ndropping U1\n", "Reservoir: R1, 0 units\n"}},
        DispatchCase{"ShowName", "show name k\n", 0, {"value is v\n"}},
        DispatchCase{"ShowNameWithoutItsBlank", "show name\n", 0, {""}}),
    [](const ::testing::TestParamInfo<DispatchCase> &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    MainHandler, DispatchTest,
    ::testing::Values(
        DispatchCase{"CellStatus", "cell status 1 0 0 0\n", 0, {"Active cell\n"}},
        // "set cell status" before "set ".
        DispatchCase{
            "SetCellStatus", "set cell status 1 0 0 0 inactive\ncell status 1 0 0 0\n", 0, {"", "Inactive cell\n"}},
        DispatchCase{"VerG", "ver gx 1\n", 0, {"Version 0\n"}},
        DispatchCase{"DropP", "drop px 1 1\nlist p\n", 0, {"", "1 DEPTH - depth - m (Geometry 3 3 3)\n"}},
        DispatchCase{"ShowP", "show px\n", 0, {"no current property\n"}},
        DispatchCase{"ListP", "list px\n", 0, {kProperties}}, DispatchCase{"VerP", "ver px 1 1\n", 0, {"Version -1\n"}},
        DispatchCase{"GetP", "get px 1 1\nread 1 0 0\n", 0, {"", "1,0,0 = 1.750000\n"}},
        // "release lock " is a file command; "release" takes any tail.
        DispatchCase{
            "ReleaseLockIsNoRelease", "get p 1 1\nrelease lock m\nread 1 0 0\n", 0, {"", "", "1,0,0 = 1.750000\n"}},
        DispatchCase{"Release", "get p 1 1\nreleased\nread 1 0 0\n", 0, {"", "", ""}},
        DispatchCase{"ReadWithoutItsBlank", "get p 1 1\nread\n", 0, {"", ""}},
        DispatchCase{"TestEdgePointersWithABlank", "test edge pointers \n", 0, {""}},
        DispatchCase{
            "SetWithoutItsBlank", "get p 1 1\nset\nset 1 0 0 2\nread 1 0 0\n", 0, {"", "", "", "1,0,0 = 2.000000\n"}},
        DispatchCase{"AnyTrunc", "any truncation\n", 0, {"no file truncated\n"}},
        // "drop wp" before "drop w", "get wp" before "get w", "list wg" before "list w".
        DispatchCase{"DropWp",
                     "drop wp 1\nlist wg\n",
                     0,
                     {"", "1 - W1\n   0 - x:0.000000 y:0.000000 z:0.000000 md:1000.000000\n"
                          "   1 - x:1.000000 y:1.000000 z:10.000000 md:1010.000000\n"
                          "   2 - x:2.000000 y:2.000000 z:20.000000 md:1020.000000\n"}},
        DispatchCase{"DropW", "drop w 1\nlist wg\n", 0, {"", ""}},
        DispatchCase{"GetWp", "get wp 1\n", 0, {"0 = 10.000000\n1 = 20.000000\n2 = 30.000000\n3 = 40.000000\n"}},
        DispatchCase{"ListW",
                     "list w\n",
                     0,
                     {"1 - W1\n  Sampling 1000.000000 0.500000\n    GR gamma API\n"
                      "  Sampling 0 - 1000.000000\n  Sampling 1 - 1010.000000\n  Sampling 2 - 1020.000000\n"
                      "    RES resistivity ohmm\n"}}),
    [](const ::testing::TestParamInfo<DispatchCase> &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    FileHandler, DispatchTest,
    ::testing::Values(DispatchCase{"Rotation", "rotations\n", 0, {"Model rotation: 0.000000\n"}},
                      // "version " before the main handler's "ver " commands.
                      DispatchCase{"VersionIsAFileCommand", "version m\n", 0, {"File version 36\n"}},
                      DispatchCase{"CheckLock", "check lock m\n", 0, {"Not locked by you\n"}},
                      DispatchCase{"TruncatedWithoutItsBlank", "truncated\n", 0, {""}},
                      DispatchCase{"Provenance", "provenance m\n", 0, {"Software version 36\n"}},
                      // "lock p" with no blank after the p is a file lock (of kind "pm", no path).
                      DispatchCase{"LockWithoutPath", "lock pm\n", 0, {""}}),
    [](const ::testing::TestParamInfo<DispatchCase> &info) { return std::string(info.param.name); });

// With no model open every line but the file commands gets the refusal,
// "list order" and "lock p " included.
struct NoModelCase
{
    const char *name;
    const char *commands;
    std::vector<std::string> answers;
};

class NoModelDispatchTest : public ::testing::TestWithParam<NoModelCase>
{
protected:
    TempDir dir{"tavish_dispatch_"};
};

TEST_P(NoModelDispatchTest, OnlyFileCommandsRun)
{
    BuildDispatchModel(dir.path);
    TavishResult r = RunTavishFile(dir.path, GetParam().commands);
    EXPECT_EQ(r.status, 0);
    std::string expected;
    for (const std::string &answer : GetParam().answers)
        expected += "ready\n" + answer;
    EXPECT_EQ(r.out, expected + "ready\n");
}

INSTANTIATE_TEST_SUITE_P(Lines, NoModelDispatchTest,
                         ::testing::Values(NoModelCase{"ListOrders", "list orders\n", {kRefusal}},
                                           NoModelCase{"LockP", "lock p w m\n", {kRefusal}},
                                           NoModelCase{"LockPWithoutTheBlank", "lock pw m\n", {"Successful\n"}},
                                           NoModelCase{"Force", "force r m\n", {"Successful\n"}},
                                           NoModelCase{"ReleaseLock",
                                                       "lock w m\nrelease lock m\ncheck lock m\n",
                                                       {"Successful\n", "", "Not locked by you\n"}},
                                           NoModelCase{"Truncated", "truncated m\n", {"not truncated\n"}},
                                           NoModelCase{"Rotation", "rotation\n", {kRefusal}},
                                           NoModelCase{"ModelCommand", "list u\n", {kRefusal}},
                                           NoModelCase{"ExtendedCommand", "history\n", {kRefusal}}),
                         [](const ::testing::TestParamInfo<NoModelCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
