// Coordinate systems, their axes, vertices and colours: accessors, the
// colour's integer form, the records in both forms at the versions where
// they change, reading them back, registration with a model, records that
// nest through vertices, and damaged records.

#include "StrovaCoordinateSystem.h"
#include "StrovaCoordinateSystemAxis.h"
#include "StrovaVertex.h"
#include "StrovaColor.h"
#include "StrovaModel.h"
#include "StrovaContext.h"
#include "StrovaTree.h"
#include "SKVString.h"
#include "Extra.hpp"
#include "big_endian.hpp"
#include "test_access.h"
#include "test_files.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Access = StrovaTestAccess;
using CS = StrovaCoordinateSystem;

// A writable copy of a text, for the library's char* parameters.
class Txt
{
public:
    // The text is copied and a terminating zero added, so the buffer can be used as a C string and
    // changed without touching a literal. A temporary such as Txt("m") lives only until the end of
    // the full expression it appears in, so a callee that kept the pointer would be left with a
    // dead one.
    explicit Txt(const std::string &text) : chars(text.begin(), text.end()) { chars.push_back('\0'); }
    operator char *() { return chars.data(); }

private:
    std::vector<char> chars;
};

// Null objects and null strings both come out as an empty text, so an expectation of "" does not
// tell a null value from an empty one.
std::string Text(SKVString *value)
{
    if (value == nullptr || value->String() == nullptr)
        return std::string();
    return value->String();
}

// Doubles of the sample system with their bit patterns and "%.15lg" forms.
const std::uint64_t k6378137 = 0x415854A640000000ull;
// These constants are IEEE 754 bit patterns. Here the exponent field is 0x3FE = 1022; less the
// bias of 1023 that is -1, and with no fraction bits the value is 2^-1 = 0.5.
const std::uint64_t kHalf = 0x3FE0000000000000ull;
const std::uint64_t k45 = 0x4046800000000000ull;
const std::uint64_t kMinusOne = 0xBFF0000000000000ull;
const std::uint64_t kThree = 0x4008000000000000ull;
// Exponent field 0x411 = 1041 gives 2^18 = 262144, and the fraction 0xE848 / 65536 =
// 0.9073486328125, so the value is 1.9073486328125 * 262144 = 500000.
const std::uint64_t k500000 = 0x411E848000000000ull;
const std::uint64_t k100 = 0x4059000000000000ull;
const std::uint64_t kOneAndHalf = 0x3FF8000000000000ull;
// The top bit is the sign and the exponent field 0x400 = 1024 gives 2^1, hence -2.
const std::uint64_t kMinusTwo = 0xC000000000000000ull;
const std::uint64_t kQuarter = 0x3FD0000000000000ull;

// The record of the sample system "Field" (identifiers 40 to 43), as hand
// written from the layout: identifier from version 20 on, projection
// parameters kept in files above version 5; `vertex` is the flag and,
// when it is 1, the vertex record.
std::string FieldBinary(bool identifier, const std::string &vertex = BE32(0), bool projection = true)
{
    // The strings are put together by hand rather than by the library's writer, so a mistake made
    // alike in writer and reader still shows up against them.
    std::string r;
    if (identifier)
        r += BE32(40);
    // The 6 after the name is the stored orientation, the number of CS::RDF. It has its own four
    // bytes whatever the version.
    r += StringValue("Field") + BE32(6);
    // An axis is an identifier, a name and a unit. Unlike the system's own identifier, the axis
    // identifiers are written at every version.
    r += BE32(41) + StringValue("easting") + StringValue("m");
    r += BE32(42) + StringValue("northing") + StringValue("m");
    r += BE32(43) + StringValue("depth") + StringValue("ft");
    // The vertex part stands between the axes and the projection parameters, so anything nested in
    // it pushes those parameters further back.
    r += vertex;
    // Four ints and then eight doubles, 4 * 4 + 8 * 8 = 80 bytes. The only zero among them is the
    // latitude of origin, so swapping two neighbouring values changes the bytes.
    if (projection) {
        r += BE32(1) + BE32(31) + BE32(2) + BE32(8);
        r += BE64(k6378137) + BE64(kHalf) + BE64(k45) + BE64(kMinusOne);
        r += BE64(kThree) + BE64(0) + BE64(k500000) + BE64(k100);
    }
    return r;
}

// The text form holds the same fields in the same order, one value to a line. Lines that begin
// with ";" are headings which the reader skips, so they carry no data.
std::string FieldText(bool identifier, const std::string &vertex = "0\n", bool projection = true)
{
    std::string r = "; Coordinate System\n";
    if (identifier)
        r += "40\n";
    r += "Field\n"
         "6\n"
         "; Coordinate system axis\n41\neasting\nm\n"
         "; Coordinate system axis\n42\nnorthing\nm\n"
         "; Coordinate system axis\n43\ndepth\nft\n";
    r += vertex;
    // The last twelve lines are the four ints and eight doubles. Leaving them out gives the record
    // as it is read at version 5 and below.
    if (projection)
        r += "1\n31\n2\n8\n6378137\n0.5\n45\n-1\n3\n0\n500000\n100\n";
    return r;
}

// The second sample system "Local" (identifiers 44 to 47), all zeros.
std::string LocalBinary(bool identifier, const std::string &vertex = BE32(0))
{
    // The same layout as Field's record, with the identifiers that follow Field's. Orientation 0
    // is CS::LUF.
    std::string r;
    if (identifier)
        r += BE32(44);
    r += StringValue("Local") + BE32(0);
    r += BE32(45) + StringValue("u") + StringValue("m");
    r += BE32(46) + StringValue("v") + StringValue("m");
    r += BE32(47) + StringValue("w") + StringValue("m");
    r += vertex;
    // Always present here: this record is used only at versions that keep the projection
    // parameters.
    for (int i = 0; i < 4; i++)
        r += BE32(0);
    for (int i = 0; i < 8; i++)
        r += BE64(0);
    return r;
}

std::string LocalText(bool identifier, const std::string &vertex = "0\n")
{
    std::string r = "; Coordinate System\n";
    if (identifier)
        r += "44\n";
    r += "Local\n0\n"
         "; Coordinate system axis\n45\nu\nm\n"
         "; Coordinate system axis\n46\nv\nm\n"
         "; Coordinate system axis\n47\nw\nm\n";
    // The vertex text has to bring its own line end, as the default "0\n" does; otherwise it would
    // run into the first projection value.
    r += vertex;
    r += "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n";
    return r;
}

// The vertex "origin" at (1.5, -2, 0.25), flag included; `system` is the
// coordinate-system flag and, when 1, its record.
std::string OriginBinary(const std::string &system)
{
    // No identifier is stored for a vertex at any version, so a vertex that is read keeps the one
    // it draws from the context.
    return BE32(1) + StringValue("origin") + BE64(kOneAndHalf) + BE64(kMinusTwo) + BE64(kQuarter) + system;
}

std::string OriginText(const std::string &system)
{
    // The flag line comes before the "; Vertex" heading because it belongs to the system holding
    // the vertex. The vertex's own record begins with the heading.
    return "1\n; Vertex\norigin\n1.5\n-2\n0.25\n" + system;
}

// Systems and vertices form chains (a system has at most one origin, a
// vertex at most one system); deletes a chain that no model owns, each
// object once.
void DeleteChain(CS *system)
{
    // One set of plain addresses serves systems and vertices alike. It is what ends the walk when
    // an origin lies in a system that was already visited.
    std::set<void *> seen;
    std::vector<CS *> systems;
    std::vector<StrovaVertex *> vertices;
    // insert().second is false for an address already in the set, so the loop ends at the end of
    // the chain or where a cycle closes.
    while (system != nullptr && seen.insert(system).second) {
        systems.push_back(system);
        StrovaVertex *vertex = system->Vertex();
        // Without a vertex there is no way on to a further system. A vertex met before must not be
        // listed twice, or it would be deleted twice.
        if (vertex == nullptr || !seen.insert(vertex).second)
            break;
        vertices.push_back(vertex);
        system = vertex->CoordinateSystem();
    }
    // Deleting starts only after the walk is over, because the walk has to read each object to
    // find the next one.
    for (CS *s : systems)
        delete s;
    for (StrovaVertex *v : vertices)
        delete v;
}

// Counts systems, not vertices, and counts each once even in a cycle. Field with its origin in
// Local, whose vertex "back" has no system, gives 2.
int ChainLength(CS *system)
{
    int n = 0;
    std::set<void *> seen;
    while (system != nullptr && seen.insert(system).second) {
        n++;
        system = system->Vertex() != nullptr ? system->Vertex()->CoordinateSystem() : nullptr;
    }
    return n;
}

// Shared ground for the tests below: one context, a directory for the files, and two lists of
// objects to delete at the end. An object must be in a list or be owned by something else, never
// both, or it would be deleted twice.
class CoordinateTest : public ::testing::Test
{
protected:
    // The body runs before the members are destroyed, so the fixture's own context still exists
    // while the objects made in it are deleted.
    ~CoordinateTest() override
    {
        for (CS *s : systems)
            delete s;
        for (StrovaVertex *v : vertices)
            delete v;
    }

    // Form and version for writing and for reading alike.
    void Form(short binary, int version)
    {
        // The form is a single flag for both directions, while the version is held separately for
        // writing and for reading. Setting only one of the two would make a round trip write at
        // one version and read at another.
        Access::SetBinary(context, binary);
        Access::SetFileVersion(context, version);
        Access::SetReadVersion(context, version);
    }

    // Hands the object to the fixture and returns the same pointer, so that a new object can be
    // kept in the expression that makes it. Objects a model is going to own must not stay in the
    // list.
    CS *Keep(CS *system)
    {
        systems.push_back(system);
        return system;
    }
    StrovaVertex *Keep(StrovaVertex *vertex)
    {
        vertices.push_back(vertex);
        return vertex;
    }

    // "Field": identifiers from 40 (axes 41 to 43), fields chosen for plain
    // bit patterns; the test deletes it.
    CS *Field(StrovaVertex *origin = nullptr)
    {
        // Setting the counter makes the identifiers predictable: the system draws 40, its axes 41,
        // 42 and 43, and whatever is made next gets 44. It is set on every call, so two Field()
        // calls in one context would yield the same identifiers.
        Access::IdCounter(context) = 40;
        return Keep(new CS(&context, Txt("Field"), CS::RDF, origin, Txt("easting"), Txt("m"), Txt("northing"), Txt("m"),
                           Txt("depth"), Txt("ft"), 1, 31, 2, 8, 6378137.0, 0.5, 45.0, -1.0, 3.0, 0.0, 500000.0,
                           100.0));
    }

    // "Local": the next four identifiers (44 to 47 after Field), all zeros.
    CS *Local(StrovaContext *in = nullptr)
    {
        // With another context given, the identifiers come from that context's counter, and the 44
        // to 47 of LocalBinary and LocalText apply only if the test sets that counter itself.
        return Keep(new CS(in != nullptr ? in : &context, Txt("Local"), CS::LUF, nullptr, Txt("u"), Txt("m"), Txt("v"),
                           Txt("m"), Txt("w"), Txt("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    }

    // The coordinates 1.5, -2 and 0.25 have exact binary values and short decimal forms, so both
    // record forms can be compared character by character.
    StrovaVertex *Origin(CS *in) { return Keep(new StrovaVertex(Txt("origin"), in, 1.5, -2.0, 0.25)); }

    // Each call writes to a new file, so no bytes of an earlier record can be left in the result.
    std::string Written(const std::function<void(FILE *)> &write) { return WrittenBy(dir.NewFile(), write); }

    // Reads a system from bytes; `after` is what the test expects to read
    // next (an int the bytes end with), so that a record that takes too
    // much or too little shows.
    CS *ReadSystem(const std::string &bytes, int after = 77)
    {
        // The result is not kept by the fixture: the caller passes it to Keep, DeleteChain or a
        // model. Keep alone covers only the system, not a vertex or a further system read with it.
        CS *read = nullptr;
        // Starts at a value no test expects, so a failed read of the trailing number cannot pass
        // for a good one.
        int next = -1;
        // The number is added in the form the context is set to, which is why Form has to be
        // called first. In text it needs its line end, since a last line without one counts as a
        // failed read.
        const std::string tail = context.BinaryFlag() ? BE32(std::uint32_t(after)) : std::to_string(after) + "\n";
        ReadFrom(dir.NewFile(), bytes + tail, [&](FILE *in) {
            read = Access::ReadCoordinateSystem(context, in);
            myfscanf(&context, in, &next);
        });
        // A non-fatal check, so the system is still returned and can be deleted when the record
        // ends in the wrong place.
        EXPECT_EQ(after, next) << "the record did not end where it should";
        return read;
    }

    TempDir dir;
    StrovaContext context;
    std::vector<CS *> systems;
    std::vector<StrovaVertex *> vertices;
};

// ---------------------------------------------------------------------------
// Colours

TEST(ColorForms, IntegerComponentsGoThroughTheirFloatForm)
{
    struct Case
    {
        int in;
        float stored;
        int out;
    };
    // n is stored as (n + 1) / 256 and read back as trunc(c * 256) - 1; no
    // form clamps.
    const Case cases[] = {
        {0, 0.00390625f, 0}, {1, 0.0078125f, 1},          {127, 0.5f, 127}, {254, 0.99609375f, 254},
        {255, 1.0f, 255},    {300, 301.0f / 256.0f, 300}, {-1, 0.0f, -1},   {-5, -4.0f / 256.0f, -5},
    };
    StrovaContext context;
    for (const Case &c : cases) {
        // Worked through for 127: (127 + 1) / 256 = 0.5 is stored, and 0.5 * 256 - 1 = 127 comes
        // back. Dividing by 256 only lowers the binary exponent, so these floats are exact and can
        // be compared with EXPECT_EQ.
        StrovaColor color(&context, c.in, c.in, c.in, Txt("c"));
        float r = -9, g = -9, b = -9;
        color.GetColor(r, g, b);
        EXPECT_EQ(c.stored, r) << c.in;
        EXPECT_EQ(c.stored, g) << c.in;
        EXPECT_EQ(c.stored, b) << c.in;
        // The type of the variables picks the overload: the float one hands out the stored value,
        // the int one converts it.
        int ri = -9, gi = -9, bi = -9;
        color.GetColor(ri, gi, bi);
        EXPECT_EQ(c.out, ri) << c.in;
        EXPECT_EQ(c.out, gi) << c.in;
        EXPECT_EQ(c.out, bi) << c.in;
    }
}

TEST(ColorForms, FloatComponentsGiveTruncatedIntegers)
{
    struct Case
    {
        float in;
        int out;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.0f, -1},
        {0.5f, 127},
        {1.0f, 255},
        {0.001f, -1},
        {0.004f, 0},
        // Truncation toward zero, then less 1.
        {-0.5f, -129},
        {-0.001f, -1},
        {-0.01f, -3},
        {2.0f, 511},
        // Far outside the int range the result ends at its limits; a NaN is taken as 0.
        {1e30f, INT_MAX},
        {-1e30f, INT_MIN},
        {nan, -1},
    };
    StrovaContext context;
    for (const Case &c : cases) {
        // Traced for some rows: 0.004 * 256 = 1.024, cut to 1, less 1 is 0; 0.001 * 256 = 0.256,
        // cut to 0, gives -1; -0.01 * 256 = -2.56, cut to -2, gives -3. Rounding down instead of
        // toward zero would give -4 for the last.
        StrovaColor color(&context, c.in, 0.5f, 1.0f, nullptr);
        int r = 0, g = 0, b = 0;
        color.GetColor(r, g, b);
        // For 1e30 and -1e30 the expected values are exactly INT_MAX and INT_MIN, so the
        // subtraction of 1 must neither take the first one down nor wrap the second one round.
        EXPECT_EQ(c.out, r) << c.in;
        // Green and blue stay fixed, which shows that an extreme red value does not spill into the
        // other components.
        EXPECT_EQ(127, g);
        EXPECT_EQ(255, b);
    }
}

TEST(ColorForms, NamesIdentifiersAndCopies)
{
    StrovaContext context;
    StrovaColor unnamed(&context, 0.25f, 0.5f, 0.75f, nullptr);
    EXPECT_STREQ("", unnamed.ColorName());
    EXPECT_EQ(S_StrovaColor, unnamed.IsA());
    EXPECT_TRUE(unnamed.IsOfType(S_StrovaColor));
    EXPECT_TRUE(unnamed.IsOfType(S_StrovaObject));
    EXPECT_FALSE(unnamed.IsOfType(S_StrovaVertex));

    Txt name("Sand");
    StrovaColor sand(&context, 10, 20, 30, name);
    name[0] = 'X';
    EXPECT_STREQ("Sand", sand.ColorName()) << "the name must be copied";

    // The copy takes its values and name from the source but draws an identifier of its own, so
    // the two can be told apart in the same context.
    StrovaColor copy(sand);
    EXPECT_NE(sand.Identifier(), copy.Identifier());
    EXPECT_EQ(sand.Identifier() + 1, copy.Identifier()) << "drawn from the other colour's context";
    EXPECT_EQ(&context, Access::ColorContext(copy));
    EXPECT_STREQ("Sand", copy.ColorName());
    EXPECT_NE(sand.ColorName(), copy.ColorName()) << "the copy owns its name";
    int r, g, b;
    copy.GetColor(r, g, b);
    EXPECT_EQ(10, r);
    EXPECT_EQ(20, g);
    EXPECT_EQ(30, b);

    // A null name clears the one the colour had; it does not mean "leave the name alone".
    copy.SetColor(1.0f, 0.0f, 0.5f, nullptr);
    EXPECT_STREQ("", copy.ColorName());
    // The argument is the colour's own name buffer. SetColor has to cope with old and new name
    // being the same memory; releasing the old text before copying the new one would read freed
    // memory. Here the text is empty, two lines further on it is "Sand".
    copy.SetColor(1.0f, 0.0f, 0.5f, copy.ColorName());
    EXPECT_STREQ("", copy.ColorName());
    sand.SetColor(0.0f, 0.0f, 0.0f, sand.ColorName());
    EXPECT_STREQ("Sand", sand.ColorName()) << "its own name given back keeps it";
}

class ColorRecordTest : public CoordinateTest
{
};

// Written only from version 15 on: name, then the three floats.
TEST_F(ColorRecordTest, RecordAtEachVersion)
{
    struct Case
    {
        int version;
        short binary;
        std::string expected;
    };
    // The floats are big-endian IEEE 754 singles. 0x3B800000 has the exponent field 119, less 127
    // is -8, so it is 2^-8 = 0.00390625; 0x3F000000 is 0.5 and 0x3F800000 is 1.
    const std::string binaryRecord = StringValue("Sand") + BE32(0x3B800000) + BE32(0x3F000000) + BE32(0x3F800000);
    const std::string textRecord = "Sand\n0.00390625\n0.5\n1\n";
    const Case cases[] = {
        {36, 1, binaryRecord}, {15, 1, binaryRecord}, {14, 1, ""}, {9, 1, ""},
        {36, 0, textRecord},   {15, 0, textRecord},   {14, 0, ""}, {9, 0, ""},
    };
    // One object serves all the rows, because form and version are looked up when the record is
    // written and not when the colour is made.
    StrovaColor sand(&context, 0.00390625f, 0.5f, 1.0f, Txt("Sand"));
    for (const Case &c : cases) {
        Form(c.binary, c.version);
        // Both sides go through Hex so that a difference in binary data can be read in the failure
        // message. An empty expected string means that not a single byte may be written.
        EXPECT_EQ(Hex(c.expected), Hex(Written([&](FILE *out) { Access::ArchiveColor(sand, context, out); })))
            << "version " << c.version << (c.binary ? " binary" : " text");
    }
}

TEST_F(ColorRecordTest, EmptyNameIsAnEmptyString)
{
    // The integer 0 is stored as (0 + 1) / 256, which explains 0x3B800000 and 0.00390625 as the
    // written components.
    StrovaColor unnamed(&context, 0, 0, 0, nullptr);
    Form(1, 36);
    // An empty name in binary is the length 1 and one zero byte: the length counts the terminating
    // zero.
    EXPECT_EQ(Hex(BE16(1) + Bytes({0}) + BE32(0x3B800000) + BE32(0x3B800000) + BE32(0x3B800000)),
              Hex(Written([&](FILE *out) { Access::ArchiveColor(unnamed, context, out); })));
    // In text the empty name must still take up a line. Without it the reader would take the first
    // number as the name and every later field would move up by one.
    Form(0, 36);
    EXPECT_EQ("\n0.00390625\n0.00390625\n0.00390625\n",
              Written([&](FILE *out) { Access::ArchiveColor(unnamed, context, out); }));
}

TEST_F(ColorRecordTest, ReadingTakesTheFieldsAboveVersion14)
{
    struct Case
    {
        int version;
        short binary;
        std::string bytes;
        std::string name;
        float red, green, blue;
    };
    // The row with "\r\n" line ends expects the same name and numbers as the one with "\n": the
    // carriage return must not end up as part of the name.
    const Case cases[] = {
        {36, 1, StringValue("Shale") + BE32(0x3F000000) + BE32(0x3F800000) + BE32(0), "Shale", 0.5f, 1.0f, 0.0f},
        {15, 0, "Shale\n0.5\n1\n0\n", "Shale", 0.5f, 1.0f, 0.0f},
        {15, 0, "Shale\r\n0.5\r\n1\r\n0\r\n", "Shale", 0.5f, 1.0f, 0.0f},
        // Below version 15 nothing is read: empty name, black.
        {14, 1, "", "", 0.0f, 0.0f, 0.0f},
        {9, 0, "", "", 0.0f, 0.0f, 0.0f},
    };
    for (const Case &c : cases) {
        Form(c.binary, c.version);
        // The failure mark stays in the context between reads, so it is cleared before each row;
        // otherwise one failing row would make all later ones fail as well.
        myfresetfailure(&context);
        const std::string tail = c.binary ? BE32(77) : "77\n";
        int next = 0;
        // The counter holds the next identifier to be given out, so its value before the read is
        // the one the new colour must carry.
        int before = Access::IdCounter(context);
        std::unique_ptr<StrovaColor> color;
        ReadFrom(dir.NewFile(), c.bytes + tail, [&](FILE *in) {
            color.reset(Access::ReadColor(context, in));
            // Reading the 77 directly after the colour shows that exactly the record was taken. At
            // version 14 and below the 77 is the first thing in the file, so the colour must not
            // have consumed anything.
            myfscanf(&context, in, &next);
        });
        ASSERT_NE(nullptr, color);
        EXPECT_EQ(77, next) << c.version;
        EXPECT_EQ(before, color->Identifier()) << "a colour read draws a new identifier";
        EXPECT_EQ(c.name, color->ColorName());
        float r, g, b;
        color->GetColor(r, g, b);
        EXPECT_EQ(c.red, r);
        EXPECT_EQ(c.green, g);
        EXPECT_EQ(c.blue, b);
        EXPECT_FALSE(myfreadfailed(&context));
    }
}

// ---------------------------------------------------------------------------
// Coordinate systems, axes and vertices in memory

TEST_F(CoordinateTest, SystemAccessors)
{
    Txt name("Field"), x("easting");
    // The latitude of origin is 0.25 here, while Field() has 0, so the check of LatOrigin()
    // further down cannot pass on a value that was merely zeroed.
    CS *field = Keep(new CS(&context, name, CS::RDF, nullptr, x, Txt("m"), Txt("northing"), Txt("m"), Txt("depth"),
                            Txt("ft"), 1, 31, 2, 8, 6378137.0, 0.5, 45.0, -1.0, 3.0, 0.25, 500000.0, 100.0));
    // The caller's buffers are changed after construction. A system that had kept the pointers
    // would now show the changed letters.
    name[0] = 'X';
    x[0] = 'X';
    EXPECT_EQ("Field", Text(field->Name())) << "texts are copied";
    EXPECT_EQ(3, field->Dimensions());
    EXPECT_EQ(CS::RDF, field->OrientationIs());
    EXPECT_EQ(&context, field->Context());
    EXPECT_EQ(nullptr, field->Vertex());
    EXPECT_EQ(nullptr, Access::ParentModel(*field));
    EXPECT_EQ(S_StrovaCoordinateSystem, field->IsA());
    EXPECT_TRUE(field->IsOfType(S_StrovaCoordinateSystem));
    EXPECT_TRUE(field->IsOfType(S_StrovaHistoryObject));
    EXPECT_TRUE(field->IsOfType(S_StrovaObject));
    EXPECT_FALSE(field->IsOfType(S_StrovaCoordinateSystemAxis));

    const char *names[] = {"easting", "northing", "depth"};
    const char *units[] = {"m", "m", "ft"};
    for (int i = 0; i < 3; i++) {
        StrovaCoordinateSystemAxis *axis = field->Axis(i);
        ASSERT_NE(nullptr, axis);
        EXPECT_EQ(names[i], Text(axis->AxisName()));
        EXPECT_EQ(units[i], Text(axis->UnitOfMeasure()));
        EXPECT_EQ(field, axis->ParentCoordinateSystem());
        EXPECT_EQ(i, field->NdxOf(axis));
        // Identifier, index and pointer have to agree for each axis: the lookup by identifier
        // returns the same object as the lookup by index.
        EXPECT_EQ(axis, field->AxisIdentifiedBy(axis->Identifier()));
        EXPECT_EQ(field->Identifier() + 1 + i, axis->Identifier()) << "axes draw from the same context, X first";
        EXPECT_EQ(S_StrovaCoordinateSystemAxis, axis->IsA());
        EXPECT_TRUE(axis->IsOfType(S_StrovaCoordinateSystemAxis));
        EXPECT_TRUE(axis->IsOfType(S_StrovaObject));
        EXPECT_FALSE(axis->IsOfType(S_StrovaCoordinateSystem));
    }
    // Indexes run from 0 to 2; one outside that range gives null, so a caller can loop until null.
    EXPECT_EQ(nullptr, field->Axis(-1));
    EXPECT_EQ(nullptr, field->Axis(3));
    // The lookup covers the axes only. The system's own identifier finds nothing, although it
    // comes from the same counter.
    EXPECT_EQ(nullptr, field->AxisIdentifiedBy(field->Identifier()));
    EXPECT_EQ(-1, field->NdxOf(nullptr));
    CS *local = Local();
    EXPECT_EQ(-1, field->NdxOf(local->Axis(0))) << "an axis of another system";

    EXPECT_EQ(1, field->InSys());
    EXPECT_EQ(31, field->InZone());
    EXPECT_EQ(2, field->InUnit());
    EXPECT_EQ(8, field->InSpheroid());
    EXPECT_EQ(6378137.0, field->SemiMajorAxis());
    EXPECT_EQ(0.5, field->EccentricityOrSemiMinorAxis());
    EXPECT_EQ(45.0, field->StandardLat());
    EXPECT_EQ(-1.0, field->SecondLat());
    EXPECT_EQ(3.0, field->CentralLong());
    EXPECT_EQ(0.25, field->LatOrigin());
    EXPECT_EQ(500000.0, field->FalseEasting());
    EXPECT_EQ(100.0, field->FalseNorthing());
}

TEST_F(CoordinateTest, NullTextsHoldEmptyTexts)
{
    CS *unnamed = Keep(new CS(&context, nullptr, CS::LUF, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ("", Text(unnamed->Name()));
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ("", Text(unnamed->Axis(i)->AxisName()));
        EXPECT_EQ("", Text(unnamed->Axis(i)->UnitOfMeasure()));
    }
    StrovaVertex *vertex = Keep(new StrovaVertex(nullptr, unnamed, 0, 0, 0));
    EXPECT_EQ("", Text(vertex->VertexName()));
    // The buffer passed in is gone at the end of this statement, so the check that follows also
    // shows that the vertex made a copy.
    vertex->SetVertexName(Txt("renamed"));
    EXPECT_EQ("renamed", Text(vertex->VertexName()));
    vertex->SetVertexName(nullptr);
    EXPECT_EQ("", Text(vertex->VertexName()));

    Form(1, 36);
    // The objects made above have used up identifiers, so the counter is set anew: the system gets
    // 5 and its axes 6, 7 and 8, as the expected record spells out.
    Access::IdCounter(context) = 5;
    CS *empty = Keep(new CS(&context, nullptr, CS::LUF, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    std::string expected = BE32(5) + StringValue("") + BE32(0);
    for (int i = 6; i <= 8; i++)
        expected += BE32(std::uint32_t(i)) + StringValue("") + StringValue("");
    // The first four zero bytes are the vertex flag; the 4 * 4 + 8 * 8 = 80 after them are the
    // projection parameters.
    expected += BE32(0) + std::string(4 * 4 + 8 * 8, '\0');
    EXPECT_EQ(Hex(expected), Hex(Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*empty, out); })));
}

TEST_F(CoordinateTest, VertexAccessors)
{
    CS *field = Field();
    Txt name("origin");
    StrovaVertex *vertex = Keep(new StrovaVertex(name, field, 1.5, -2.0, 0.25));
    name[0] = 'X';
    EXPECT_EQ("origin", Text(vertex->VertexName()));
    // Field draws 40 to 43, so the vertex gets 44 and leaves the counter at 45. The vertex
    // constructor is given no context, only the system.
    EXPECT_EQ(44, vertex->Identifier()) << "drawn from the coordinate system's context";
    EXPECT_EQ(45, Access::IdCounter(context));
    EXPECT_EQ(field, vertex->CoordinateSystem());
    EXPECT_EQ(nullptr, field->Vertex()) << "a vertex made in a system is not its origin";
    EXPECT_EQ(nullptr, Access::ParentModel(*vertex));
    EXPECT_EQ(3, vertex->Dimensions());
    EXPECT_EQ(1.5, vertex->X());
    EXPECT_EQ(-2.0, vertex->Y());
    EXPECT_EQ(0.25, vertex->Z());
    EXPECT_EQ(S_StrovaVertex, vertex->IsA());
    EXPECT_TRUE(vertex->IsOfType(S_StrovaVertex));
    EXPECT_TRUE(vertex->IsOfType(S_StrovaObject));
    EXPECT_FALSE(vertex->IsOfType(S_StrovaCoordinateSystem));

    // Single precision on the way in.
    vertex->SetXYZ(0.1f, 0.2f, 0.3f);
    EXPECT_EQ(static_cast<double>(0.1f), vertex->X());
    // 0.1f widened to double is about 0.1000000015, which is not the double nearest to 0.1.
    // Coordinates set this way therefore carry the rounding of a float, although the vertex gives
    // them out as doubles.
    EXPECT_NE(0.1, vertex->X());
    EXPECT_EQ(static_cast<double>(0.2f), vertex->Y());
    EXPECT_EQ(static_cast<double>(0.3f), vertex->Z());

    // The earlier origin is neither deleted nor changed.
    field->SetVertex(vertex);
    EXPECT_EQ(vertex, field->Vertex());
    // Both vertices are kept by the fixture, because replacing or clearing an origin only changes
    // the pointer in the system.
    StrovaVertex *second = Keep(new StrovaVertex(Txt("second"), field, 0, 0, 0));
    field->SetVertex(second);
    EXPECT_EQ(second, field->Vertex());
    EXPECT_EQ("origin", Text(vertex->VertexName()));
    field->SetVertex(nullptr);
    EXPECT_EQ(nullptr, field->Vertex());
}

TEST_F(CoordinateTest, AxisRelinkTakesOnlyASystem)
{
    CS *field = Field();
    StrovaCoordinateSystemAxis *axis = Access::NewAxis(field, Txt("t"), Txt("s"));
    // The system does not list this axis and so will not delete it; the test has to. The pointer
    // is local, so the axis goes before the fixture deletes the systems.
    std::unique_ptr<StrovaCoordinateSystemAxis> owned(axis);
    EXPECT_EQ(field, axis->ParentCoordinateSystem());
    EXPECT_EQ(-1, field->NdxOf(axis)) << "an axis made by hand is none of the system's three";
    CS *local = Local();
    Access::RelinkAxis(*axis, local);
    EXPECT_EQ(local, axis->ParentCoordinateSystem());
    StrovaColor notASystem(&context, 0, 0, 0, nullptr);
    // An object of another type is not ignored: it clears the link. The axis does not fall back on
    // the system it had before.
    Access::RelinkAxis(*axis, &notASystem);
    EXPECT_EQ(nullptr, axis->ParentCoordinateSystem());
}

// ---------------------------------------------------------------------------
// Records

struct VersionCase
{
    int version;
    // Tells whether the expected record starts with the system's identifier at this version.
    bool identifier;
};

// The identifier is written from version 20 on; nothing else changes
// among the versions the library writes.
const VersionCase kWrittenVersions[] = {{36, true}, {20, true}, {19, false}, {9, false}};

TEST_F(CoordinateTest, SystemRecordAtEachVersion)
{
    // The same system is written at every version, so any difference between the records comes
    // from the context's settings alone.
    CS *field = Field();
    for (const VersionCase &c : kWrittenVersions) {
        Form(1, c.version);
        EXPECT_EQ(Hex(FieldBinary(c.identifier)),
                  Hex(Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*field, out); })))
            << "binary, version " << c.version;
        Form(0, c.version);
        EXPECT_EQ(FieldText(c.identifier), Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*field, out); }))
            << "text, version " << c.version;
    }
}

TEST_F(CoordinateTest, AxisRecordUsesItsSystemsContext)
{
    CS *field = Field();
    StrovaContext other;
    Access::SetBinary(other, 1);
    // Version 9 is below the point where a system's identifier is written, yet the axis record
    // expected below still starts with its identifier.
    Access::SetFileVersion(other, 9);
    CS *local = Local(&other);
    Form(0, 36);
    EXPECT_EQ("; Coordinate system axis\n41\neasting\nm\n",
              Written([&](FILE *out) { Access::ArchiveAxis(*field->Axis(0), out); }));
    // The expected identifier is asked of the axis because the counter of this second context was
    // not set to a known value.
    EXPECT_EQ(Hex(BE32(std::uint32_t(local->Axis(2)->Identifier())) + StringValue("w") + StringValue("m")),
              Hex(Written([&](FILE *out) { Access::ArchiveAxis(*local->Axis(2), out); })))
        << "no version gate; the form of the system's own context";
}

// The vertex record: name, x, y, z, then a coordinate-system flag and,
// when it is 1, that system's complete record.
TEST_F(CoordinateTest, OriginInAnotherSystemNestsThatSystemsRecord)
{
    CS *field = Field();
    CS *local = Local();
    field->SetVertex(Origin(local));
    for (const VersionCase &c : kWrittenVersions) {
        Form(1, c.version);
        // The record of Local, its own projection parameters included, stands complete in the
        // middle of Field's; Field's projection parameters follow only after it.
        EXPECT_EQ(Hex(FieldBinary(c.identifier, OriginBinary(BE32(1) + LocalBinary(c.identifier)))),
                  Hex(Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*field, out); })))
            << "binary, version " << c.version;
        Form(0, c.version);
        EXPECT_EQ(FieldText(c.identifier, OriginText("1\n" + LocalText(c.identifier))),
                  Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*field, out); }))
            << "text, version " << c.version;
    }
}

// A vertex made in a system and set as that system's origin refers back to
// it: the nesting would never end. The vertex is written without a system.
TEST_F(CoordinateTest, OriginGivenInItsOwnSystemEndsTheNesting)
{
    CS *field = Field();
    // The origin refers to the very system that holds it, so writer and reader both depend on the
    // 0 flag to come to an end.
    field->SetVertex(Origin(field));
    Form(1, 36);
    EXPECT_EQ(Hex(FieldBinary(true, OriginBinary(BE32(0)))),
              Hex(Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*field, out); })));
    Form(0, 19);
    EXPECT_EQ(FieldText(false, OriginText("0\n")),
              Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*field, out); }));

    // Written from the vertex's side, its system comes once, inside it.
    Form(0, 36);
    // A vertex written on its own has no flag in front. Its record contains the system, whose
    // origin is that same vertex again, this time with the flag 0: the vertex appears twice and
    // the system once.
    EXPECT_EQ("; Vertex\norigin\n1.5\n-2\n0.25\n1\n" + FieldText(true, OriginText("0\n")),
              Written([&](FILE *out) { Access::ArchiveVertex(*field->Vertex(), context, out); }));
}

// Field's origin lies in Local, whose origin lies in Field again.
TEST_F(CoordinateTest, LongerCycleEndsAtTheFirstSystemMetAgain)
{
    CS *field = Field();
    CS *local = Local();
    field->SetVertex(Origin(local));
    StrovaVertex *back = Keep(new StrovaVertex(Txt("back"), field, 0, 0, 0));
    local->SetVertex(back);
    // The first flag says that Local has an origin; the last one says that this vertex has no
    // system, because Field's record is still open around it.
    const std::string backRecord = BE32(1) + StringValue("back") + BE64(0) + BE64(0) + BE64(0) + BE32(0);
    const std::string expected = FieldBinary(true, OriginBinary(BE32(1) + LocalBinary(true, backRecord)));
    Form(1, 36);
    const std::string written = Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*field, out); });
    // Fatal on a difference, since the read below only makes sense for the expected bytes.
    ASSERT_EQ(Hex(expected), Hex(written));

    // Read back: Field, origin, Local, back; back has no system.
    CS *read = ReadSystem(written);
    ASSERT_NE(nullptr, read);
    // Two systems, Field and Local. The link back to Field is not in the file, so what was a cycle
    // in memory is read as a plain chain.
    EXPECT_EQ(2, ChainLength(read));
    ASSERT_NE(nullptr, read->Vertex());
    CS *readLocal = read->Vertex()->CoordinateSystem();
    ASSERT_NE(nullptr, readLocal);
    EXPECT_EQ("Local", Text(readLocal->Name()));
    ASSERT_NE(nullptr, readLocal->Vertex());
    EXPECT_EQ("back", Text(readLocal->Vertex()->VertexName()));
    EXPECT_EQ(nullptr, readLocal->Vertex()->CoordinateSystem());
    EXPECT_FALSE(myfreadfailed(&context));
    DeleteChain(read);
}

// A system's origin given in another system of a different context: the
// whole record is written in the form and version of the outer one, so
// that the file can be read.
TEST_F(CoordinateTest, NestedRecordsKeepTheFormOfTheRecordAround)
{
    StrovaContext binaryContext;
    // Set to the opposite in both respects: on its own, this context would write binary, without
    // system identifiers. The expected text shows that neither setting is used when its system is
    // nested in another record.
    Access::SetBinary(binaryContext, 1);
    Access::SetFileVersion(binaryContext, 9);
    CS *field = Field();
    // Local draws from this context and not from the fixture's, so its counter has to stand at 44
    // for the identifiers in LocalText to match.
    Access::IdCounter(binaryContext) = 44;
    CS *local = Local(&binaryContext);
    field->SetVertex(Origin(local));
    Form(0, 36);
    EXPECT_EQ(FieldText(true, OriginText("1\n" + LocalText(true))),
              Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*field, out); }));
}

struct ReadCase
{
    int version;
    short binary;
    bool identifier;
    // Says whether the bytes contain the projection parameters at all. Where they do not, the
    // system must show zeros.
    bool projection;
};

// Identifier stored above version 19, projection parameters above 5.
const ReadCase kReadVersions[] = {
    {36, 1, true, true},  {36, 0, true, true}, {20, 1, true, true},  {20, 0, true, true},  {19, 1, false, true},
    {19, 0, false, true}, {6, 1, false, true}, {5, 1, false, false}, {5, 0, false, false}, {4, 0, false, false},
};

TEST_F(CoordinateTest, ReadingAtEachVersion)
{
    for (const ReadCase &c : kReadVersions) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << (c.binary ? " binary" : " text"));
        Form(c.binary, c.version);
        myfresetfailure(&context);
        // A low start makes the source of an identifier visible: 3 can only have been drawn, 40
        // and above can only have come from the file.
        Access::IdCounter(context) = 3;
        const std::string bytes =
            c.binary ? FieldBinary(c.identifier, BE32(0), c.projection) : FieldText(c.identifier, "0\n", c.projection);
        CS *read = Keep(ReadSystem(bytes));
        ASSERT_NE(nullptr, read);
        EXPECT_FALSE(myfreadfailed(&context));
        // The system first draws identifier 3; the stored 40 replaces it.
        EXPECT_EQ(c.identifier ? 40 : 3, read->Identifier());
        // Holds at every version: the last axis stores 43, so the next free identifier is 44
        // whether or not the system's 40 was in the file. This keeps new objects from repeating an
        // identifier that was read.
        EXPECT_EQ(44, Access::IdCounter(context)) << "raised past the axes' stored identifiers";
        EXPECT_EQ("Field", Text(read->Name()));
        EXPECT_EQ(CS::RDF, read->OrientationIs());
        EXPECT_EQ(&context, read->Context());
        EXPECT_EQ(nullptr, read->Vertex());
        EXPECT_EQ(nullptr, Access::ParentModel(*read));
        const char *names[] = {"easting", "northing", "depth"};
        for (int i = 0; i < 3; i++) {
            ASSERT_NE(nullptr, read->Axis(i));
            EXPECT_EQ(41 + i, read->Axis(i)->Identifier());
            EXPECT_EQ(names[i], Text(read->Axis(i)->AxisName()));
            EXPECT_EQ(read, read->Axis(i)->ParentCoordinateSystem());
            EXPECT_EQ(read->Axis(i), read->AxisIdentifiedBy(41 + i));
        }
        EXPECT_EQ(c.projection ? 1 : 0, read->InSys());
        EXPECT_EQ(c.projection ? 31 : 0, read->InZone());
        EXPECT_EQ(c.projection ? 2 : 0, read->InUnit());
        EXPECT_EQ(c.projection ? 8 : 0, read->InSpheroid());
        EXPECT_EQ(c.projection ? 6378137.0 : 0.0, read->SemiMajorAxis());
        EXPECT_EQ(c.projection ? 0.5 : 0.0, read->EccentricityOrSemiMinorAxis());
        EXPECT_EQ(c.projection ? 45.0 : 0.0, read->StandardLat());
        EXPECT_EQ(c.projection ? -1.0 : 0.0, read->SecondLat());
        EXPECT_EQ(c.projection ? 3.0 : 0.0, read->CentralLong());
        // Expected to be 0 in both cases because Field's latitude of origin is itself 0.
        EXPECT_EQ(0.0, read->LatOrigin());
        EXPECT_EQ(c.projection ? 500000.0 : 0.0, read->FalseEasting());
        EXPECT_EQ(c.projection ? 100.0 : 0.0, read->FalseNorthing());
    }
}

TEST_F(CoordinateTest, ReadingBuildsTheNestedVertexAndSystem)
{
    const ReadCase cases[] = {{36, 1, true, true}, {36, 0, true, true}, {19, 1, false, true}, {19, 0, false, true}};
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << (c.binary ? " binary" : " text"));
        Form(c.binary, c.version);
        myfresetfailure(&context);
        Access::IdCounter(context) = 3;
        const std::string bytes = c.binary
                                      ? FieldBinary(c.identifier, OriginBinary(BE32(1) + LocalBinary(c.identifier)))
                                      : FieldText(c.identifier, OriginText("1\n" + LocalText(c.identifier)));
        // Not given to Keep, because origin and nested system have to be deleted as well;
        // DeleteChain does that at the end of each pass.
        CS *read = ReadSystem(bytes);
        ASSERT_NE(nullptr, read);
        EXPECT_FALSE(myfreadfailed(&context));
        StrovaVertex *origin = read->Vertex();
        ASSERT_NE(nullptr, origin);
        EXPECT_EQ("origin", Text(origin->VertexName()));
        EXPECT_EQ(1.5, origin->X());
        EXPECT_EQ(-2.0, origin->Y());
        EXPECT_EQ(0.25, origin->Z());
        CS *local = origin->CoordinateSystem();
        ASSERT_NE(nullptr, local);
        EXPECT_NE(read, local);
        EXPECT_EQ("Local", Text(local->Name()));
        EXPECT_EQ(CS::LUF, local->OrientationIs());
        EXPECT_EQ(45, local->Axis(0)->Identifier());
        EXPECT_EQ(local, local->Axis(0)->ParentCoordinateSystem());
        EXPECT_EQ(nullptr, local->Vertex());
        // Each object first draws the next identifier; a stored one replaces
        // it and raises the counter past it when the counter is not already
        // beyond. Field draws 3, its axes end at 43, the vertex (none stored)
        // draws 44, Local 45.
        EXPECT_EQ(c.identifier ? 40 : 3, read->Identifier());
        EXPECT_EQ(44, origin->Identifier());
        EXPECT_EQ(c.identifier ? 44 : 45, local->Identifier());
        // Local and its axes draw 45 to 48 in turn, and the stored 44 to 47 are already below the
        // counter and do not move it. So 49 is next, with or without stored system identifiers.
        EXPECT_EQ(49, Access::IdCounter(context));

        // Written again at the same version, the bytes are the same.
        Access::SetFileVersion(context, c.version);
        // The drawn identifier of the vertex does not disturb the comparison, since it is never
        // written.
        EXPECT_EQ(Hex(bytes), Hex(Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*read, out); })));
        DeleteChain(read);
    }
}

// Only a flag of exactly 1 is followed by a record.
TEST_F(CoordinateTest, FlagsOtherThanOneMeanNoRecord)
{
    for (int flag : {0, 2, -1}) {
        Form(1, 36);
        myfresetfailure(&context);
        CS *read = Keep(ReadSystem(FieldBinary(true, BE32(std::uint32_t(flag)))));
        EXPECT_EQ(nullptr, read->Vertex()) << flag;
        // False northing is the last field of the record. If the flag had been followed by an
        // attempt to read a vertex, it would not come out as 100.
        EXPECT_EQ(100.0, read->FalseNorthing()) << flag;

        // The same for the second kind of flag, the one inside the vertex: here the vertex exists
        // and only its system is left out.
        CS *nested = ReadSystem(FieldBinary(true, OriginBinary(BE32(std::uint32_t(flag)))));
        ASSERT_NE(nullptr, nested->Vertex());
        EXPECT_EQ(nullptr, nested->Vertex()->CoordinateSystem()) << flag;
        EXPECT_EQ(100.0, nested->FalseNorthing()) << flag;
        EXPECT_FALSE(myfreadfailed(&context));
        DeleteChain(nested);
    }
}

// Any int is kept as the orientation, and written back as it was read; one
// outside the names is given to callers as LUF.
TEST_F(CoordinateTest, OrientationOutsideItsNamesIsKept)
{
    Form(1, 36);
    std::string bytes = FieldBinary(true);
    // The orientation comes after the four bytes of the identifier and the stored name; this is
    // the offset at which its four bytes are exchanged.
    const size_t at = 4 + StringValue("Field").size();
    bytes.replace(at, 4, BE32(9));
    CS *read = Keep(ReadSystem(bytes));
    EXPECT_EQ(CS::LUF, read->OrientationIs());
    // The record must contain the 9 again. Writing what OrientationIs() returns would turn it into
    // 0.
    EXPECT_EQ(Hex(bytes), Hex(Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*read, out); })));
}

// Names are read into a 255-byte buffer: 254 characters are kept, and in a
// text file the rest of the line goes too, so the fields after it stay in
// step.
TEST_F(CoordinateTest, LongNamesAreCutWithoutShiftingTheRecord)
{
    const std::string longName(300, 'n');
    const std::string kept(254, 'n');
    for (short binary : {1, 0}) {
        Form(binary, 36);
        myfresetfailure(&context);
        Access::IdCounter(context) = 40;
        // Two lengths are tried: 300 characters, far too long, and a unit of 254 + 1 = 255, which
        // is just one more than fits. Both must come back as the same 254 characters.
        CS *field = Keep(new CS(&context, Txt(longName), CS::RDF, nullptr, Txt(longName), Txt("m"), Txt("n"),
                                Txt(kept + "x"), Txt("d"), Txt("ft"), 1, 31, 2, 8, 1, 2, 3, 4, 5, 6, 7, 8));
        field->SetVertex(Keep(new StrovaVertex(Txt(longName), field, 1.5, 0, 0)));
        const std::string written = Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*field, out); });
        // Nothing is shortened on writing, so the cut checked below happens in the reader.
        EXPECT_NE(std::string::npos, written.find(longName)) << "written in full";
        CS *read = Keep(ReadSystem(written));
        EXPECT_FALSE(myfreadfailed(&context));
        EXPECT_EQ(kept, Text(read->Name()));
        EXPECT_EQ(CS::RDF, read->OrientationIs());
        EXPECT_EQ(kept, Text(read->Axis(0)->AxisName()));
        EXPECT_EQ("m", Text(read->Axis(0)->UnitOfMeasure()));
        EXPECT_EQ(kept, Text(read->Axis(1)->UnitOfMeasure()));
        EXPECT_EQ("d", Text(read->Axis(2)->AxisName()));
        ASSERT_NE(nullptr, read->Vertex());
        EXPECT_EQ(kept, Text(read->Vertex()->VertexName()));
        EXPECT_EQ(1.5, read->Vertex()->X());
        // The last field still has its value, and ReadSystem has checked the number after it: the
        // excess characters were consumed and not taken for the next field.
        EXPECT_EQ(8.0, read->FalseNorthing());
        // The system that was read does not delete its origin, so the vertex is handed to the
        // fixture separately.
        Keep(read->Vertex());
    }
}

// A text value line that began with ";" would be skipped as a comment, and
// a line end inside a name would split it: either would shift every field
// after it. Binary files keep such names as they are.
TEST_F(CoordinateTest, NamesThatTextLinesCannotCarry)
{
    Access::IdCounter(context) = 40;
    // Three troublesome texts: a leading ";" in the name, a line feed in an axis name, and a
    // carriage return with a line feed in a unit. False northing is 7, so that a shift by the end
    // of the record shows.
    CS *odd = Keep(new CS(&context, Txt(";semi"), CS::LDB, nullptr, Txt("two\nlines"), Txt("a\r\nb"), Txt("y"),
                          Txt("m"), Txt("z"), Txt("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7));
    Form(0, 36);
    const std::string text = Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*odd, out); });
    // A space is put before the ";", and each line-end character becomes a space of its own, so
    // "a\r\nb" has two between the letters. The length of a text is thus unchanged except for the
    // leading space.
    EXPECT_EQ(0u, text.find("; Coordinate System\n40\n ;semi\n3\n; Coordinate system axis\n41\ntwo lines\na  b\n"));
    CS *read = Keep(ReadSystem(text));
    // The changed text is what a reader gets; the text form does not bring the name back as it
    // was.
    EXPECT_EQ(" ;semi", Text(read->Name()));
    EXPECT_EQ(CS::LDB, read->OrientationIs());
    EXPECT_EQ("two lines", Text(read->Axis(0)->AxisName()));
    EXPECT_EQ("a  b", Text(read->Axis(0)->UnitOfMeasure()));
    EXPECT_EQ(7.0, read->FalseNorthing());

    Form(1, 36);
    read = Keep(ReadSystem(Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*odd, out); })));
    EXPECT_EQ(";semi", Text(read->Name()));
    EXPECT_EQ("two\nlines", Text(read->Axis(0)->AxisName()));
    EXPECT_EQ("a\r\nb", Text(read->Axis(0)->UnitOfMeasure()));

    StrovaColor color(&context, 0.5f, 0.5f, 0.5f, Txt(";dark"));
    Form(0, 36);
    // Colour names go through the same treatment as those of systems.
    EXPECT_EQ(" ;dark\n0.5\n0.5\n0.5\n", Written([&](FILE *out) { Access::ArchiveColor(color, context, out); }));
}

// ---------------------------------------------------------------------------
// Damaged records

// Every cut of a record gives a complete object and marks the read as
// failed; the whole record does not. In a text file a cut inside the last
// line leaves that line without its line end, which fails the read too.
TEST_F(CoordinateTest, TruncatedRecordsFailCleanly)
{
    CS *field = Field();
    CS *local = Local();
    field->SetVertex(Origin(local));
    // One file is used again for every cut, since there is one cut for each byte of the record.
    const std::string path = dir.NewFile();
    for (short binary : {1, 0}) {
        Form(binary, 36);
        const std::string whole = Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*field, out); });
        // Starts with an empty file and ends one byte short of the whole, so each field is cut at
        // its start and in its middle.
        for (size_t cut = 0; cut < whole.size(); cut++) {
            myfresetfailure(&context);
            CS *read = nullptr;
            // ReadSystem cannot be used here: the number it adds would supply bytes for the part
            // cut off.
            ReadFrom(path, whole.substr(0, cut), [&](FILE *in) { read = Access::ReadCoordinateSystem(context, in); });
            ASSERT_NE(nullptr, read);
            EXPECT_TRUE(myfreadfailed(&context))
                << (binary ? "binary" : "text") << " cut at " << cut << " of " << whole.size();
            for (int i = 0; i < 3; i++) {
                // Callers may use the three axes without asking whether the read succeeded, so
                // even a system read from an empty file has to have them.
                ASSERT_NE(nullptr, read->Axis(i));
                EXPECT_EQ(read, read->Axis(i)->ParentCoordinateSystem());
            }
            // Depending on the cut, the chain is one system, a system with its origin, or
            // complete; DeleteChain takes each of these.
            DeleteChain(read);
        }
        // The last cut left the failure mark set. Without the reset the complete record would
        // appear to fail too.
        myfresetfailure(&context);
        CS *read = nullptr;
        ReadFrom(path, whole, [&](FILE *in) { read = Access::ReadCoordinateSystem(context, in); });
        EXPECT_FALSE(myfreadfailed(&context));
        DeleteChain(read);
    }
}

TEST_F(CoordinateTest, TruncatedColorsFailCleanly)
{
    StrovaColor sand(&context, 0.25f, 0.5f, 0.75f, Txt("Sand"));
    const std::string path = dir.NewFile();
    for (short binary : {1, 0}) {
        Form(binary, 36);
        const std::string whole = Written([&](FILE *out) { Access::ArchiveColor(sand, context, out); });
        for (size_t cut = 0; cut < whole.size(); cut++) {
            myfresetfailure(&context);
            // Owned inside the loop, so the colour of each cut is freed before the next one is
            // read.
            std::unique_ptr<StrovaColor> read;
            ReadFrom(path, whole.substr(0, cut), [&](FILE *in) { read.reset(Access::ReadColor(context, in)); });
            EXPECT_TRUE(myfreadfailed(&context)) << (binary ? "binary" : "text") << " cut at " << cut;
        }
    }
}

// A hand-made binary chain of `levels` systems (identifiers 1, empty names),
// the origin vertex of each given in the next one.
std::string NestedBinary(int levels)
{
    // A system's projection parameters come after its nested vertex, so in a deep chain they all
    // collect at the end. For two levels the bytes are: first system and vertex, second system and
    // vertex, then 80 zero bytes for each of the two.
    std::string head, tail;
    const std::string axis = BE32(1) + StringValue("") + StringValue("");
    for (int level = 1; level <= levels; level++) {
        head += BE32(1) + StringValue("") + BE32(0) + axis + axis + axis + BE32(1);
        // Every vertex but the last says that a system follows. The 0 in the last one ends the
        // nesting, so the record is well formed at any depth.
        head += StringValue("") + BE64(0) + BE64(0) + BE64(0) + BE32(level < levels ? 1 : 0);
        tail += std::string(4 * 4 + 8 * 8, '\0');
    }
    return head + tail;
}

// A damaged file can nest records without end; the reader stops at a depth
// no real file reaches, and the writer never goes deeper than that.
TEST_F(CoordinateTest, NestingDepthIsBounded)
{
    Form(1, 36);
    struct Case
    {
        int levels;
        bool fails;
    };
    // 64 levels are the most that read without a failure and 65 the first that fail. The 20000 are
    // far beyond, to show that the reader stops early and does not follow the data all the way
    // down.
    const Case cases[] = {{1, false}, {64, false}, {65, true}, {20000, true}};
    for (const Case &c : cases) {
        myfresetfailure(&context);
        CS *read = nullptr;
        ReadFrom(dir.NewFile(), NestedBinary(c.levels),
                 [&](FILE *in) { read = Access::ReadCoordinateSystem(context, in); });
        ASSERT_NE(nullptr, read);
        EXPECT_EQ(c.fails, bool(myfreadfailed(&context))) << c.levels;
        // At 65 and at 20000 levels alike the chain has 65 systems: the one at which the reader
        // gives up exists as an object, but nothing is nested below it.
        EXPECT_EQ(std::min(c.levels, 65), ChainLength(read)) << c.levels;
        DeleteChain(read);
    }

    // 70 systems, each origin given in the next one: the record ends after
    // 64 systems, and reads back without a failure.
    std::vector<CS *> chain;
    for (int i = 0; i < 70; i++)
        chain.push_back(Local());
    // Links each system to the next; the 70th keeps no origin and ends the chain.
    for (int i = 0; i + 1 < 70; i++)
        chain[i]->SetVertex(Origin(chain[i + 1]));
    myfresetfailure(&context);
    // ReadSystem also checks the number after the record, so the shortened record must be complete
    // in itself and not just break off after the 64th system.
    CS *read = ReadSystem(Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*chain[0], out); }));
    EXPECT_FALSE(myfreadfailed(&context));
    EXPECT_EQ(64, ChainLength(read));
    DeleteChain(read);
}

// ---------------------------------------------------------------------------
// Registration with a model

class RegistrationTest : public CoordinateTest
{
protected:
    // Runs before the destructor of CoordinateTest. The models delete what is registered with
    // them, so such objects must have been taken out of the fixture's lists by then. A model a
    // test did not make is null, and deleting null does nothing.
    ~RegistrationTest() override
    {
        delete second;
        delete model;
    }

    // The registry's entries in registration order.
    std::vector<void *> Registered(StrovaModel *m)
    {
        // A model without a registry is treated as one with no entries. Plain addresses are
        // returned, because the registry holds systems and vertices side by side.
        std::vector<void *> entries;
        StrovaTree *registry = Access::Registry(*m);
        for (int i = 0; registry != nullptr && i < registry->Count(); i++)
            entries.push_back(registry->NthObject(i));
        return entries;
    }

    // Separate from the fixture's context, so a test can see whether a registered object has
    // changed over to the model's.
    StrovaContext modelContext;
    StrovaModel *model = nullptr;
    StrovaModel *second = nullptr;
};

TEST_F(RegistrationTest, RegisteringASystemRegistersItsChainOnce)
{
    model = new StrovaModel(&modelContext, Txt("North"));
    second = new StrovaModel(&modelContext, Txt("South"));
    // Field's origin lies in Local, whose origin lies in Field: a cycle.
    CS *field = new CS(&context, Txt("Field"), CS::RUF, nullptr, Txt("x"), Txt("m"), Txt("y"), Txt("m"), Txt("z"),
                       Txt("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // Made with new and not with Keep, like everything in this test that gets registered: from
    // then on the model deletes it.
    CS *local = new CS(&context, Txt("Local"), CS::RUF, nullptr, Txt("x"), Txt("m"), Txt("y"), Txt("m"), Txt("z"),
                       Txt("m"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    StrovaVertex *origin = new StrovaVertex(Txt("origin"), local, 0, 0, 0);
    StrovaVertex *back = new StrovaVertex(Txt("back"), field, 0, 0, 0);
    field->SetVertex(origin);
    local->SetVertex(back);

    Access::RegisterCoordinateSystem(*field, model);
    // The order follows the links: the system, its origin, the system of that origin, then its
    // origin. There it stops, as the next system is already registered.
    EXPECT_EQ((std::vector<void *>{field, origin, local, back}), Registered(model));
    EXPECT_EQ(model, Access::ParentModel(*field));
    EXPECT_EQ(model, Access::ParentModel(*origin));
    EXPECT_EQ(model, Access::ParentModel(*local));
    EXPECT_EQ(model, Access::ParentModel(*back));
    EXPECT_EQ(&modelContext, field->Context()) << "a registered system takes the model's context";
    EXPECT_EQ(&modelContext, local->Context());

    // A second registration, with the same or another model, changes nothing.
    Access::RegisterCoordinateSystem(*field, model);
    // Starting from the vertex or from the other system must not move anything: the first model
    // keeps all four and the second stays empty.
    Access::RegisterVertex(*back, second);
    Access::RegisterCoordinateSystem(*local, second);
    EXPECT_EQ(4u, Registered(model).size());
    EXPECT_TRUE(Registered(second).empty());
    EXPECT_EQ(model, Access::ParentModel(*local));

    // A deleted object leaves the registry; the model deletes the rest.
    delete back;
    // Only the entry of the deleted vertex goes; the others stay in their order. A leftover entry
    // would have the model delete the vertex a second time.
    EXPECT_EQ((std::vector<void *>{field, origin, local}), Registered(model));
}

TEST_F(RegistrationTest, RegisteringAVertexRegistersItsSystem)
{
    model = new StrovaModel(&modelContext, Txt("North"));
    CS *field = Field();
    // Field() put the system in the fixture's list. It is about to belong to the model, so the
    // list is emptied to keep it from being deleted twice.
    systems.clear();
    StrovaVertex *loose = new StrovaVertex(Txt("loose"), field, 0, 0, 0);
    Access::RegisterVertex(*loose, model);
    // The object the call was made for comes first, then what it refers to.
    EXPECT_EQ((std::vector<void *>{loose, field}), Registered(model));
    EXPECT_EQ(model, Access::ParentModel(*loose));
    EXPECT_EQ(&modelContext, field->Context());
}

TEST_F(RegistrationTest, SetVertexRegistersOnlyWhenTheSystemIs)
{
    CS *field = Field();
    StrovaVertex *early = Origin(field);
    field->SetVertex(early);
    EXPECT_EQ(nullptr, Access::ParentModel(*early)) << "an unregistered system registers nothing";

    model = new StrovaModel(Txt("North"), field);
    // The model was built on this system and now owns it together with the origin, so both lists
    // give up their claim.
    systems.clear();
    vertices.clear();
    EXPECT_EQ(field, model->CoordinateSystem());
    // The origin was set before there was a model and is registered along with the system, even
    // though SetVertex registered nothing at the time.
    EXPECT_EQ((std::vector<void *>{field, early}), Registered(model));

    // Not kept by the fixture: SetVertex below registers it at once, because the system already
    // belongs to a model.
    StrovaVertex *later = new StrovaVertex(Txt("later"), field, 0, 0, 0);
    field->SetVertex(later);
    EXPECT_EQ(model, Access::ParentModel(*later));
    field->SetVertex(nullptr);
    EXPECT_EQ((std::vector<void *>{field, early, later}), Registered(model)) << "earlier origins stay registered";

    // Deleting a registered system takes it out of the registry.
    CS *spare = Local();
    systems.clear();
    Access::RegisterCoordinateSystem(*spare, model);
    // The three from before and the spare one, which has no origin to bring along.
    EXPECT_EQ(4u, Registered(model).size());
    delete spare;
    EXPECT_EQ((std::vector<void *>{field, early, later}), Registered(model));
}

// A read system and what it nests are owned once the model registers the
// first: deleting the model frees them all (the leak checker would tell).
TEST_F(RegistrationTest, ReadChainIsOwnedByTheModelItIsRegisteredWith)
{
    CS *field = Field();
    CS *local = Local();
    field->SetVertex(Origin(local));
    Form(1, 36);
    // Only what was read goes to the model. The objects it was written from stay in the fixture's
    // lists and are deleted there.
    CS *read = ReadSystem(Written([&](FILE *out) { Access::ArchiveCoordinateSystem(*field, out); }));
    model = new StrovaModel(&modelContext, Txt("North"));
    Access::RegisterCoordinateSystem(*read, model);
    // Three entries: the system, its origin and the system in which the origin is given. The one
    // call reached them all.
    EXPECT_EQ(3u, Registered(model).size());
}

} // namespace
