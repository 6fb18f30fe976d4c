// The VRML exports: the files parsed (header, brackets, point indexes) and
// compared with text written from the format, on small saved models.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "StrovaIJSurface.h"
#include "StrovaLookup.h"
#include "StrovaTripletArray.h"
#include "StrovaWireframe.h"
#include "tavish_models_ext.hpp"
#include "tavish_run.hpp"

namespace {
using tavish_ext::Answers;
using tavish_ext::Point;
using tavish_models::Small;
using tavish_models::Text;

// F_OK asks whether the path exists, not whether it can be read. The tests use this to show that a
// command which finds nothing to export leaves no file behind.
bool FileExists(const std::string &path)
{
    return access(path.c_str(), F_OK) == 0;
}

// The expected text of each export starts with these bytes, blank line included. An export with
// nothing to draw consists of them alone, so changing the header in the program means changing it
// here too.
const std::string kHeader = "#VRML V1.0 ascii\nDEF BackgroundColor Info { string \"1 1 1\"}\n\n";

// CheckVrml raises these counts list by list. When it returns false they cover only the lists
// passed before the fault, so they mean something only after it returns true.
struct VrmlShape
{
    int pointLists = 0;
    int indexLists = 0;
};

// Checks what every file must hold: the header, balanced brackets and braces,
// and every coordIndex entry (but -1) inside the point list before it.
bool CheckVrml(const std::string &text, VrmlShape &shape, std::string &why)
{
    // A text shorter than the header, an empty one included, compares unequal and is reported
    // here. Past this point it is certain that kHeader.size() is a valid position to scan and
    // search from.
    if (text.compare(0, kHeader.size(), kHeader) != 0) {
        why = "header";
        return false;
    }
    int braces = 0, brackets = 0;
    for (size_t n = kHeader.size(); n < text.size(); n++) {
        char c = text[n];
        braces += c == '{' ? 1 : c == '}' ? -1 : 0;
        brackets += c == '[' ? 1 : c == ']' ? -1 : 0;
        // Testing at each character catches what the totals would miss: "}{" sums to zero but goes
        // to -1 on its first character.
        if (braces < 0 || brackets < 0) {
            why = "closed before opened at " + std::to_string(n);
            return false;
        }
    }
    if (braces != 0 || brackets != 0) {
        why = "unbalanced";
        return false;
    }
    // With -1 points any index of 0 or more fails the range test below, so an index list that
    // comes before the first point list is reported.
    long points = -1;
    size_t at = kHeader.size();
    while (true) {
        size_t point = text.find("point [", at);
        size_t index = text.find("coordIndex [", at);
        if (point == std::string::npos && index == std::string::npos)
            break;
        // Each turn handles the nearer of the two lists. That keeps file order, so an index list
        // is measured against the point list that precedes it and not against a later one.
        bool isPoint = point != std::string::npos && (index == std::string::npos || point < index);
        size_t open = text.find('[', isPoint ? point : index);
        // The balance check above guarantees a closing bracket after this opening one, so the
        // search cannot run off the end and the length below cannot wrap.
        size_t close = text.find(']', open);
        std::string body = text.substr(open + 1, close - open - 1);
        std::vector<double> numbers;
        const char *p = body.c_str();
        while (*p != '\0') {
            // Commas, blanks and line ends are stepped over one by one, while strtod moves p past
            // a whole number. The body "0, 1, -1" gives three entries: 0, 1 and -1.
            if (std::isdigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '.') {
                char *end = nullptr;
                numbers.push_back(std::strtod(p, &end));
                p = end;
            } else {
                p++;
            }
        }
        if (isPoint) {
            // A point is three coordinates, so a count that 3 does not divide means that one was
            // lost or added. A list of 24 numbers makes 8 points.
            if (numbers.size() % 3 != 0) {
                why = "point list of " + std::to_string(numbers.size()) + " numbers";
                return false;
            }
            // The count replaces the old one and is not added to it, because indexes start from 0
            // again in each list. It stays in force for several index lists: a coloured cell box
            // has two of them behind one point list.
            points = static_cast<long>(numbers.size() / 3);
            shape.pointLists++;
        } else {
            for (double v : numbers) {
                // The value -1 ends a line or a face and is let through. With 8 points the entries
                // 0 to 7 pass, and 8 is reported.
                if (v != -1 && (v < 0 || v >= points)) {
                    why = "index " + std::to_string(v) + " of " + std::to_string(points) + " points";
                    return false;
                }
            }
            shape.indexLists++;
        }
        at = close + 1;
    }
    return true;
}

std::string Format(const char *format, double a, double b, double c)
{
    char text[256];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// A cell box as the export writes it, from the corners the library gives.
std::string CellBox(StrovaGeometry *geometry, int i, int j, int k, const std::string *colour)
{
    // Without a colour the box has one index list, its edges; with a colour the six faces come
    // first, making two. That is why the tests expect 8 index lists for a geometry and 16 for a
    // property over the same 8 cells.
    std::string box = "Separator { \nCoordinate3 { point [ \n";
    // The corner numbers are those of Values and the index lists below rely on them: 0 to 3 go
    // round one face, 4 to 7 round the opposite one, and corner c + 4 faces corner c.
    for (int c = 0; c < 8; c++) {
        float x = 0, y = 0, z = 0;
        geometry->Values(i, j, k, c, x, y, z);
        box += Format("%lf %lf %lf,\n", x, y, z);
    }
    box += "] }\n";
    if (colour != nullptr) {
        box += "  Material { diffuseColor [" + *colour + "] transparency [0]} \n";
        box += "IndexedFaceSet { \ncoordIndex [ \n0, 1, 2, 3, -1, \n4, 5, 6, 7, -1, \n0, 1, 5, 4, -1, \n"
               "1, 2, 6, 5, -1, \n2, 3, 7, 6, -1, \n3, 0, 4, 7, -1, \n] } \n";
    }
    // Four strokes draw the twelve edges. The first, 0 to 4 by way of 3, 0 and 7, covers nine of
    // them, and the pairs 1-5, 2-6 and 3-7 add the rest.
    box += " Material { diffuseColor [0 0 0] transparency [0]} \nIndexedLineSet {\ncoordIndex [\n"
           "0, 1, 2, 3, 0, 4, 5, 6, 7, 4, -1, 1, 5, -1, 2, 6, -1, 3, 7, -1, \n] }\n}\n";
    return box;
}

// The 2 x 2 x 2 cells in the export's order: i outermost, k innermost.
struct Cell
{
    int i, j, k;
};
// This order differs from that of kColourValues, where i runs fastest. Entry 1 is cell (0,0,1), at
// position 0 + 0 + 4 = 4, so the second box in a file carries the value 3.
const Cell kCellOrder[8] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}};

// Cell values by position i + 2 j + 4 k: smallest 0 at (0,0,0), largest 4 at
// (1,0,0), the middle 2 in four cells.
const float kColourValues[8] = {0, 4, 2, 1, 3, 2, 2, 2};

// Each test saves a small model as "m" in a directory of its own, runs commands on it and reads
// the written files back. Comparing with a model reopened from the same directory lets the library
// itself supply the corner coordinates.
class VrmlTest : public ::testing::Test
{
protected:
    // A failed ASSERT in here returns from Build alone, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well. The extra step runs after the three
    // properties, which keeps their numbers at 3, 4 and 5.
    void Build(const std::function<void(Small &)> &extra = nullptr)
    {
        ASSERT_TRUE(tavish_models::BuildSmallModel(dir.path, [&](Small &s) {
            // Property 3 "COL", 4 "FLAT" (all equal), 5 "BYTE" (not float).
            new StrovaProperty(s.geometry, Text("COL"), Text("float type"), Text("u"), -999.0f,
                               new float[8]{kColourValues[0], kColourValues[1], kColourValues[2], kColourValues[3],
                                            kColourValues[4], kColourValues[5], kColourValues[6], kColourValues[7]},
                               StrovaProperty::CELL_CENTERED);
            new StrovaProperty(s.geometry, Text("FLAT"), Text("float type"), Text("u"), -999.0f,
                               new float[8]{5, 5, 5, 5, 5, 5, 5, 5}, StrovaProperty::CELL_CENTERED);
            // The byte property is constructed with this table in place of a unit of its own, so
            // the table has to be made first.
            auto *lookup = new StrovaLookup(Text("Codes"), 4, s.model);
            new StrovaProperty(s.geometry, Text("BYTE"), Text("byte type"), Text("code"), lookup,
                               static_cast<unsigned char>(255), new unsigned char[8]{0, 1, 2, 3, 0, 1, 2, 3},
                               StrovaProperty::CELL_CENTERED);
            if (extra)
                extra(s);
        }));
    }

    // The added "open m" shifts the answers: the first command given here answers at entry 2, and
    // n commands make n + 3 entries. Tests that index Answers depend on this.
    TavishResult Run(const std::string &commands) { return RunTavishFile(dir.path, "open m\n" + commands); }

    std::string File(const std::string &name) const { return ReadAll(dir.File(name)); }

    // EXPECT is used and not ASSERT, so a malformed file still reaches the text comparison that
    // follows in the caller. After a failed check the counts may be reported as wrong too.
    void ExpectVrml(const std::string &text, int pointLists, int indexLists)
    {
        VrmlShape shape;
        std::string why;
        EXPECT_TRUE(CheckVrml(text, shape, why)) << why;
        EXPECT_EQ(shape.pointLists, pointLists);
        EXPECT_EQ(shape.indexLists, indexLists);
    }

    TempDir dir{"tavish_vrml_"};
};

TEST_F(VrmlTest, GeometryGivesAWireBoxPerCellInOrder)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    TavishResult r = Run("vrml g 1 g.wrl\n");
    EXPECT_EQ(r.status, 0);
    std::string text = File("g.wrl");
    // Eight cells, each with one point list and one edge list.
    ExpectVrml(text, 8, 8);

    tavish_models::Reopened opened(dir.File("m"));
    StrovaGeometry *geometry = opened.Geometry();
    ASSERT_NE(geometry, nullptr);
    // The expected text takes its corners from the library, so this comparison fixes the order of
    // the cells and the layout of the text. The literal corner searched for at the end ties one
    // box to known coordinates.
    std::string expected = kHeader;
    for (const Cell &c : kCellOrder)
        expected += CellBox(geometry, c.i, c.j, c.k, nullptr);
    EXPECT_EQ(text, expected);
    // The second box is cell (0,0,1): its first corner lies one layer (5) down.
    EXPECT_NE(text.find("Separator { \nCoordinate3 { point [ \n0.000000 0.000000 1005.000000,\n"), std::string::npos);
}

TEST_F(VrmlTest, MissingGeometryOrUnwritablePath)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    // The directory "nodir" is not there, so opening a file in it fails. The commands after a
    // failed one must still run and answer, and the status stays 0.
    TavishResult r = Run("vrml g 2 g2.wrl\nvrml g 1 nodir/g.wrl\nvrml p nodir/p.wrl\nvrml w nodir/w.wrl\n"
                         "vrml s 1 s.wrl\nvrml g 1\n");
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> answers = Answers(r.out);
    // Six commands and the three extra entries, as explained at Run.
    ASSERT_EQ(answers.size(), 9u);
    EXPECT_EQ(answers[2], "");
    EXPECT_EQ(answers[3], "Unable to open nodir/g.wrl\n");
    EXPECT_EQ(answers[4], "Unable to open nodir/p.wrl\n");
    EXPECT_EQ(answers[5], "Unable to open nodir/w.wrl\n");
    EXPECT_EQ(answers[6], ""); // no section
    EXPECT_EQ(answers[7], ""); // no path word
    // A geometry or section that does not exist must be noticed before the output file is created.
    EXPECT_FALSE(FileExists(dir.File("g2.wrl")));
    EXPECT_FALSE(FileExists(dir.File("s.wrl")));
}

// A surface-net file: the header, the net's points, then its rows and columns.
std::string SurfaceNetFile(int identifier, const std::string &points, const std::string &rowsAndColumns)
{
    // The surface's identifier is part of the DEF name, so the caller has to take it from the
    // object while building the model; it must come back unchanged from the saved file.
    return kHeader + "DEF Refsurface" + std::to_string(identifier) + " Coordinate3 { point [ \n" + points +
           "] }\nIndexedLineSet {\ncoordIndex [\n" + rowsAndColumns + "] }\n";
}

TEST_F(VrmlTest, SectionOfTwoByThreeNodesGivesSixPointsAndTheirRowsAndColumns)
{
    int identifier = 0;
    ASSERT_NO_FATAL_FAILURE(
        Build([&](Small &s) { identifier = tavish_ext::AddLatticeSection(s.model, "L", 2, 3)->Identifier(); }));
    TavishResult r = Run("vrml s 1 s.wrl\n");
    EXPECT_EQ(r.status, 0);
    std::string text = File("s.wrl");
    ExpectVrml(text, 1, 1);
    // The second axis runs fastest: node (i, j) is point 3 i + j. The index list first follows the
    // two rows, 0 1 2 and 3 4 5, then the three columns 0 3, 1 4 and 2 5, each closed by -1.
    EXPECT_EQ(text, SurfaceNetFile(identifier,
                                   "0.0 0.0 0.0, \n0.0 10.0 0.1, \n0.0 20.0 0.2, \n"
                                   "100.0 0.0 1.0, \n100.0 10.0 1.1, \n100.0 20.0 1.2, \n",
                                   "0, \n1, \n2, \n-1, \n3, \n4, \n5, \n-1, \n"
                                   "0, \n3, \n-1, \n1, \n4, \n-1, \n2, \n5, \n-1, \n"));
}

TEST_F(VrmlTest, TopSurfaceOfTheCurrentBlockUnit)
{
    int identifier = 0;
    ASSERT_NO_FATAL_FAILURE(Build([&](Small &s) {
        auto *horizon = new StrovaHorizon(Text("H1"), s.model);
        auto *top = new StrovaBlockUnitHorizonSurface(StrovaCoordinateSystem::LUF, horizon, 0.0f, 10.0f, 0, 2, 0.0f,
                                                      5.0f, 0, 2, -999.0f, StrovaSurface::HORIZON);
        StrovaIJSurface *ij = top->NthIJSurface(0);
        // The values are stored with the first axis fastest but written with the second fastest.
        // The file therefore gives 100, 102, 101, 103, and a mix-up of the axes would show.
        float z[4] = {100, 101, 102, 103};
        ij->Geometry()->SetZValue(z);
        // The export looks for the surface through the block unit, so it must be set as the one
        // above it before the model is saved.
        s.blockUnit->SetSurfaceAboveMe(top);
        identifier = ij->Identifier();
    }));
    TavishResult r = Run("vrml t 0 t.wrl\nvrml t 1 t1.wrl\n");
    EXPECT_EQ(r.status, 0);
    std::string text = File("t.wrl");
    ExpectVrml(text, 1, 1);
    EXPECT_EQ(text, SurfaceNetFile(identifier, "0.0 0.0 100.0, \n0.0 5.0 102.0, \n10.0 0.0 101.0, \n10.0 5.0 103.0, \n",
                                   "0, \n1, \n-1, \n2, \n3, \n-1, \n"
                                   "0, \n2, \n-1, \n1, \n3, \n-1, \n"));
    // Number 0 finds the surface and number 1 finds none, which must leave no file.
    EXPECT_FALSE(FileExists(dir.File("t1.wrl")));
}

// The property-box colours in the file, in order.
std::vector<std::string> Colours(const std::string &text)
{
    std::vector<std::string> colours;
    // The two leading blanks matter: the material of the black edges starts with one blank and is
    // not matched, so the result has one colour per box.
    const std::string start = "  Material { diffuseColor [";
    for (size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
        size_t from = at + start.size();
        colours.push_back(text.substr(from, text.find(']', from) - from));
    }
    return colours;
}

TEST_F(VrmlTest, PropertyColoursRunFromBlueThroughTheMiddleToRed)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    TavishResult r = Run("get p 1 3\nvrml p p.wrl\n");
    EXPECT_EQ(r.status, 0);
    std::string text = File("p.wrl");
    ExpectVrml(text, 8, 16);
    // Cell value -> colour: 0 blue, 4 red, 2 the middle, 1 and 3 between.
    const std::vector<std::string> expected = {"0.000000 0.000000 1.000000", "0.750000 0.500000 0.250000",
                                               "0.500000 1.000000 0.500000", "0.500000 1.000000 0.500000",
                                               "1.000000 0.000000 0.000000", "0.500000 1.000000 0.500000",
                                               "0.250000 0.500000 0.750000", "0.500000 1.000000 0.500000"};
    // The numbers fit a share t = (value - smallest) / (largest - smallest), with red t, blue 1 -
    // t and green 1 at the middle, falling to 0 at both ends. Value 3 gives t = 0.75 and so 0.75
    // 0.5 0.25.
    EXPECT_EQ(Colours(text), expected);

    tavish_models::Reopened opened(dir.File("m"));
    StrovaGeometry *geometry = opened.Geometry();
    ASSERT_NE(geometry, nullptr);
    std::string whole = kHeader;
    // The expected colours are listed in the order of kCellOrder, so one index serves both.
    for (int n = 0; n < 8; n++)
        whole += CellBox(geometry, kCellOrder[n].i, kCellOrder[n].j, kCellOrder[n].k, &expected[n]);
    EXPECT_EQ(text, whole);
}

TEST_F(VrmlTest, PropertyValuesNotInMemoryAreLoadedFirst)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    // "ver p" selects the property without reading its values.
    TavishResult r = Run("ver p 1 3\nvrml p p.wrl\n");
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> colours = Colours(File("p.wrl"));
    ASSERT_EQ(colours.size(), 8u);
    // Cells (0,0,0) and (1,0,0) hold the smallest and largest values; blue and red there show that
    // the real values were read.
    EXPECT_EQ(colours[0], "0.000000 0.000000 1.000000");
    EXPECT_EQ(colours[4], "1.000000 0.000000 0.000000");
}

TEST_F(VrmlTest, EqualValuesAllTakeTheMiddleColour)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    TavishResult r = Run("get p 1 4\nvrml p p.wrl\n");
    EXPECT_EQ(r.status, 0);
    // The range from smallest to largest is zero here, so no share of it can be worked out. All
    // eight cells must get the middle colour, without a division by zero showing up in the text.
    EXPECT_EQ(Colours(File("p.wrl")), std::vector<std::string>(8, "0.500000 1.000000 0.500000"));
}

TEST_F(VrmlTest, PropertyNotFloatOrNoneLeavesOnlyTheHeader)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    TavishResult r = Run("vrml p none.wrl\nget p 1 5\nvrml p byte.wrl\n");
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> answers = Answers(r.out);
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[2], "");
    EXPECT_EQ(answers[4], "Property is not floating point type.");
    // Unlike a missing geometry or section, a property that is absent or not float still leaves a
    // file, holding the header and no boxes.
    EXPECT_EQ(File("none.wrl"), kHeader);
    EXPECT_EQ(File("byte.wrl"), kHeader);
}

// Adds wireframes to the model that the base fixture saves. The points are chosen so that
// rounding, numbering and a missing end can be read from the text.
class VrmlWireframeTest : public VrmlTest
{
protected:
    // Two section wireframes with one polyline each.
    void BuildLines(bool brokenThird)
    {
        ASSERT_NO_FATAL_FAILURE(Build([&](Small &s) {
            StrovaSection *a = tavish_ext::AddPlainSection(s.model, "A");
            StrovaSection *b = tavish_ext::AddPlainSection(s.model, "B");
            // The two ends are given first and the inner points last, yet the file lists them
            // along the line. The inner point 4.4, 5.6, 6 is written as "4 6 6", which shows the
            // rounding to whole numbers.
            tavish_ext::AddPolyLine(s.model, a, {1, 2, 3}, {7, 8, 9}, {{4.4f, 5.6f, 6}});
            tavish_ext::AddPolyLine(s.model, b, {10, 20, 30}, {40, 50, 60}, {});
            if (brokenThird) {
                // A polyline whose right end vertex no longer exists.
                StrovaPolyLine *lost = tavish_ext::AddPolyLine(s.model, b, {70, 80, 90}, {0, 0, 0}, {{1, 1, 1}});
                // Only the vertex is dropped. The polyline stays in the wireframe and is what the
                // export has to step over.
                StrovaTrimVertex *right = lost->RightVertex();
                b->Wireframe()->DropStrovaTrimVertex(right);
            }
        }));
    }
};

// Both lines are called poly1 because the count starts again in each wireframe. Point indexes
// start at 0 for each line as well.
const std::string kTwoLines = "DEF poly1 Coordinate3 { point [ \n1 2 3, \n4 6 6, \n7 8 9, \n] }\n"
                              "IndexedLineSet {\ncoordIndex [\n0, 1, 2, \n] }\n"
                              "DEF poly1 Coordinate3 { point [ \n10 20 30, \n40 50 60, \n] }\n"
                              "IndexedLineSet {\ncoordIndex [\n0, 1, \n] }\n";

std::string Sphere(const char *at)
{
    return std::string("Separator {\nMaterial { diffuseColor 0 0 1 }\nTranslation { translation ") + at +
           "}\nSphere { radius 0.25 }\n}\n";
}

TEST_F(VrmlWireframeTest, PolylinesNumberedPerWireframeAndTrimVertexSpheres)
{
    ASSERT_NO_FATAL_FAILURE(BuildLines(false));
    TavishResult r = Run("vrml w w.wrl\n");
    EXPECT_EQ(r.status, 0);
    std::string text = File("w.wrl");
    ExpectVrml(text, 2, 2);
    // The spheres follow after the lines of both wireframes, first the ends of section A's line
    // and then those of B's. The inner point 4 6 6 gets none.
    EXPECT_EQ(text, kHeader + kTwoLines + Sphere("1 2 3") + Sphere("7 8 9") + Sphere("10 20 30") + Sphere("40 50 60"));
}

TEST_F(VrmlWireframeTest, PolylineWithoutItsEndVertexIsSkipped)
{
    ASSERT_NO_FATAL_FAILURE(BuildLines(true));
    TavishResult r = Run("vrml w w.wrl\n");
    EXPECT_EQ(r.status, 0);
    std::string text = File("w.wrl");
    // The broken line adds no list of either kind. Its left vertex still exists and gets a sphere,
    // while the dropped one at 0 0 0 does not.
    ExpectVrml(text, 2, 2);
    EXPECT_EQ(text, kHeader + kTwoLines + Sphere("1 2 3") + Sphere("7 8 9") + Sphere("10 20 30") + Sphere("40 50 60") +
                        Sphere("70 80 90"));
}

TEST_F(VrmlWireframeTest, LeavesTheWireframeDataUnloaded)
{
    ASSERT_NO_FATAL_FAILURE(BuildLines(false));
    // "bodies" loads the model's wireframe data first; each export reads the
    // wireframes' objects and drops all of it again.
    TavishResult r = Run("bodies\nvrml w w.wrl\nvrml w w2.wrl\n");
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> answers = Answers(r.out);
    ASSERT_EQ(answers.size(), 6u);
    // Entry 2 answers "bodies", so 3 and 4 belong to the two exports.
    for (int n : {3, 4}) {
        EXPECT_NE(answers[n].find("Loading wireframe "), std::string::npos) << answers[n];
        size_t unloading = answers[n].find("Unloading wireframe ");
        EXPECT_NE(unloading, std::string::npos) << answers[n];
        // Searching backwards from the first unloading message must find a loading one. If there
        // is none, rfind returns npos, which is larger than any position, and the comparison
        // fails.
        EXPECT_LT(answers[n].rfind("Loading wireframe ", unloading), unloading) << answers[n];
    }
    // Equal files show that the second export could load again what the first one had dropped.
    EXPECT_EQ(File("w2.wrl"), File("w.wrl"));
}

} // namespace

namespace {
TEST_F(VrmlTest, GeometryExportKeepsUnsavedCellChanges)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    // The change is made in memory and not saved. Asking for the status after the export shows
    // whether the export replaced the loaded cells with those in the file.
    TavishResult r = Run("set cell status 1 0 0 0 inactive\nvrml g 1 g.wrl\ncell status 1 0 0 0\n");
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> answers = Answers(r.out);
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[4], "Inactive cell\n");
    // The inactive cell still has its box, so the count stays at eight.
    ExpectVrml(File("g.wrl"), 8, 8);
}
} // namespace

namespace {
// Nodes are counted from each axis's low bound: a 2 x 3 lattice whose axes
// start at 3 and 7 gives the same net as one starting at 0.
TEST_F(VrmlTest, SectionNetStartsAtTheAxesLowBounds)
{
    int identifier = 0;
    ASSERT_NO_FATAL_FAILURE(Build([&](Small &s) {
        // Six x values, then six y, then six z, with the first axis fastest. Node (1, 2) is entry
        // 1 + 2 * 2 = 5 of each group, giving 100, 20 and 1.2, the last point in the file.
        float xyz[18] = {0, 100, 0, 100, 0, 100, 0, 0, 10, 10, 20, 20, 0, 1, 0.1f, 1.1f, 0.2f, 1.2f};
        identifier = (new StrovaSection(StrovaCoordinateSystem::LUF, Text("L"), s.model, StrovaSurface::FAULT, 3, 2, 7,
                                        3, -999.0f, xyz))
                         ->Identifier();
    }));
    TavishResult r = Run("vrml s 1 s.wrl\n");
    EXPECT_EQ(r.status, 0);
    std::string text = File("s.wrl");
    ExpectVrml(text, 1, 1);
    // Using the bounds 3 and 7 as offsets into the arrays would give other points or too few of
    // them. The text is the one a lattice starting at 0 gives.
    EXPECT_NE(text.find("DEF Refsurface" + std::to_string(identifier) +
                        " Coordinate3 { point [ \n"
                        "0.0 0.0 0.0, \n0.0 10.0 0.1, \n0.0 20.0 0.2, \n"
                        "100.0 0.0 1.0, \n100.0 10.0 1.1, \n100.0 20.0 1.2, \n] }\n"),
              std::string::npos)
        << text;
}
} // namespace
