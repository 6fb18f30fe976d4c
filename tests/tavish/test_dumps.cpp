// The dump routines called directly on a model in memory, their output
// caught from the console's stream.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Console.hpp"
#include "Dumps.hpp"
#include "SKVString.h"
#include "StrovaEventDescr.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodySurface.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaEdgeSet.h"
#include "StrovaHistory.h"
#include "StrovaPolyLine.h"
#include "StrovaSection.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaWireframe.h"
#include "console_capture.hpp"
#include "tavish_models.hpp"

using tavish_models::Text;

namespace {

// Small models are built in memory and handed straight to the dump and print routines, whose text
// on the console's stream is compared with expected strings; lookups such as TypeName are checked
// by their return value. The fixture gives each test its own capture, context and model. Printed()
// returns what came since its last call, so a test can check one dump at a time. Objects made with
// new are attached to the model or to a parent in it, and the tests delete nothing but the model.
class DumpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body but still run TearDown, where model
        // is then null and delete does nothing.
        ASSERT_NE(capture.out, nullptr);
        model = tavish_models::NewModel(context, "Mem");
    }
    void TearDown() override { delete model; }
    // Everything printed since the last call.
    std::string Printed() { return capture.Fresh(); }

    ConsoleCapture capture;
    // The model is made with this context, so it is deleted in TearDown, before the members are
    // destroyed.
    StrovaContext context;
    StrovaModel *model = nullptr;
};

TEST_F(DumpTest, TypeNamesAndCodesWithoutOne)
{
    StrovaUnit *unit = new StrovaUnit(Text("U1"), model);
    StrovaEventDescr *event = model->MakeUnconformity(Text("E1"));
    PrintObjectTypeAndId("", unit);
    // The event's type has no name, so the line holds the two blanks of the indent, an empty name
    // and " id:", which gives three blanks before "id:".
    PrintObjectTypeAndId("  ", event);
    EXPECT_EQ(Printed(), "StrovaUnit id:" + std::to_string(unit->Identifier()) +
                             "\n   id:" + std::to_string(event->Identifier()) + "\n");
    // Codes without a name lie in a gap (60), past the last named one (62, 63) and below zero
    // (-1). They must give an empty string: EXPECT_STREQ would fail on a null pointer.
    struct
    {
        int code;
        const char *name;
    } names[] = {{0, "TOMBSTONE"},
                 {21, "StrovaSurface"},
                 {43, "StrovaArrayFloat"},
                 {59, "StrovaSurfaceToGrid"},
                 {60, ""},
                 {61, "StrovaIJSurface"},
                 {62, ""},
                 {63, ""},
                 {-1, ""}};
    for (const auto &n : names)
        EXPECT_STREQ(TypeName(n.code), n.name) << n.code;
}

TEST_F(DumpTest, HistoryNestsLaterRecordsAndStopsAtACycle)
{
    StrovaHistory *first = new StrovaHistory(model, Text("first"), Text("p1"));
    StrovaHistory *second = new StrovaHistory(model, Text("second"), Text("p2"));
    StrovaHistory *third = new StrovaHistory(model, Text("third"), Text("p3"));
    first->AddRelatedHistory(second);
    second->AddRelatedHistory(third);
    third->AddRelatedHistory(first); // back to the top
    DumpHistory(">", first);
    // Builds the text expected for one record. The time stamp is read from the record itself, and
    // nothing stands between the two "Objects" lines because no objects were added to these
    // records.
    auto record = [](const std::string &indent, StrovaHistory *h, const char *description, const char *parsable) {
        return indent + "Description:" + description + "\n" + indent + "Parsable:" + parsable + "\n" + indent +
               "Timestamp:" + TextOf(h->TimeStamp()) + "\n" + indent + "Objects >>>>>>>>>>>>>>>>>>>\n" + indent +
               "Related Objects >>>>>>>>>>>\n";
    };
    // Each level adds two blanks to the indent, and a related record follows directly on its
    // parent's last line. "first" appears once, although "third" leads back to it.
    EXPECT_EQ(Printed(), record(">", first, "first", "p1") + record(">  ", second, "second", "p2") +
                             record(">    ", third, "third", "p3"));
}

TEST_F(DumpTest, NothingForMissingObjects)
{
    // One check after the four calls is enough, since text from any of them would show up in
    // Printed().
    DumpEdgeSet(model, nullptr);
    DumpColorTable(nullptr);
    DumpSurface(nullptr);
    DumpProperty(nullptr);
    EXPECT_EQ(Printed(), "");
}

TEST_F(DumpTest, PropertyLineTextsOfSideAndLocation)
{
    StrovaGrid *grid = new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 3, 0, 2, 0, 2);
    StrovaGeometry *geometry = new StrovaGeometry(model, grid, -999.0f);
    model->AddGeometry(geometry);
    // Attachment code 3 prints as "I1 Face". Code 9 below has no text, so its line ends in a comma
    // with nothing before the bracket.
    new StrovaProperty(geometry, Text("FLUX"), Text("rate"), Text("m3"), -999.0f, new float[12](),
                       static_cast<StrovaProperty::AttachmentPoint>(3));
    new StrovaProperty(geometry, Text("ODD"), Text("t"), Text("u"), -999.0f, new float[12](),
                       static_cast<StrovaProperty::AttachmentPoint>(9));
    PrintPropertyLine(geometry->NthStrovaProperty(0));
    // Locked between the two prints, so that both lock texts are covered.
    geometry->NthStrovaProperty(1)->SetLock();
    PrintPropertyLine(geometry->NthStrovaProperty(1));
    EXPECT_EQ(Printed(),
              "FLUX - rate - m3 (not locked,not applicable,I1 Face)\nODD - t - u (locked,not applicable,)\n");
    const char *sides[] = {"front", "back", "both", "not applicable", "", ""};
    // The last round asks for -1 instead of 5, so the two empty texts cover a code past the end
    // (4) and one below the start.
    for (int n = 0; n < 6; n++)
        EXPECT_STREQ(SideText(n == 5 ? -1 : n), sides[n]) << n;
    const char *places[] = {"cell-centered", "face-centered", "node-centered", "I1 Face", "I2 Face",
                            "J1 Face",       "J2 Face",       "K1 Face",       "K2 Face", ""};
    for (int n = 0; n < 10; n++)
        EXPECT_STREQ(LocationText(n), places[n]) << n;
}

// A role without a text prints "Role: " and no line end.
TEST_F(DumpTest, GeobodySurfaceRoles)
{
    StrovaSection *section =
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("S0"), model, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
    StrovaGeobody *body = new StrovaGeobody(Text("G1"), model);
    StrovaGeobodyPart *part =
        new StrovaGeobodyPart(StrovaCoordinateSystem::LUF, body, 0.0f, 10.0f, 0, 3, 0.0f, 10.0f, 0, 3, 0, 3, -999.0f);
    // The part already has a volume when it is made; the test adds none.
    StrovaGeobodyVolume *volume = part->NthGeobodyVolume(0);
    ASSERT_NE(volume, nullptr);
    volume->AddGeobodySurface(section, static_cast<StrovaGeobodySurface::Role>(5));
    volume->AddGeobodySurface(section, static_cast<StrovaGeobodySurface::Role>(1));
    std::string id = std::to_string(section->Identifier());
    std::string wantOdd = "Role: Surface:  StrovaSection id:" + id + "\n";
    std::string wantBottom = "Role: Bottom Surface\nSurface:  StrovaSection id:" + id + "\n";
    // More text may follow these lines, so only the beginning is compared. substr from 0 also
    // accepts a text shorter than the wanted one, which then fails as a plain mismatch.
    DumpGeobodySurface(volume->NthGeobodySurface(0));
    std::string odd = Printed();
    EXPECT_EQ(odd.substr(0, wantOdd.size()), wantOdd) << odd;
    DumpGeobodySurface(volume->NthGeobodySurface(1));
    std::string bottom = Printed();
    EXPECT_EQ(bottom.substr(0, wantBottom.size()), wantBottom) << bottom;
}

// An edge whose polyline no longer resolves cannot match either end: both
// count as lost, and the other edges are counted as usual.
TEST_F(DumpTest, VertexStubsOfAnEdgeWithoutItsPolyline)
{
    StrovaSection *section =
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("S0"), model, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
    StrovaTrimVertex *a = new StrovaTrimVertex(section, 0.0, 0.0, 0.0);
    StrovaTrimVertex *b = new StrovaTrimVertex(section, 1.0, 0.0, 0.0);
    // One polyline runs from a to b and the other from b to a, so the two edges close the loop.
    StrovaPolyLine *there = new StrovaPolyLine(section, a, b);
    StrovaPolyLine *back = new StrovaPolyLine(section, b, a);
    StrovaTrimLoop *loop = new StrovaTrimLoop(section, Text("outer"));
    loop->AddLoopEdge(new StrovaTrimEdge(there, S_LEFT_TO_RIGHT));
    loop->AddLoopEdge(new StrovaTrimEdge(back, S_LEFT_TO_RIGHT));
    // TestVertexStubs gets nothing but the model, so the loop has to be reachable through its
    // section. The direct counts below are given the loop itself.
    section->Edges()->AddBoundaryLoop(loop);

    int lost = 0, found = 0;
    CountTrimEdgeVertexStubs(model, loop, lost, found);
    // Two edges with two ends each make 4.
    EXPECT_EQ(found, 4);
    EXPECT_EQ(lost, 0);
    // The polyline goes but its trim edge stays in the loop, which leaves the edge with nothing to
    // resolve to.
    ASSERT_TRUE(section->Wireframe()->DropStrovaPolyLine(there));
    // Set back to zero so that nothing of the first count can carry over.
    lost = found = 0;
    CountTrimEdgeVertexStubs(model, loop, lost, found);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(lost, 2);
    TestVertexStubs(model);
    // The total is 2 + 2. As the comparison is exact, it also shows that the two direct counts
    // printed nothing.
    EXPECT_EQ(Printed(), "Found 2, Lost 2, out of 4\n");
}

} // namespace
