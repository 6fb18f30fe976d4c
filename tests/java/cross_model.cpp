// The C++ side of the Java round trip: "write DIR BINARY VERSION" saves the shared model
// to DIR/cross.mdl and prints the identifiers a reader needs; "read PATH" opens a model
// that the Java side saved and checks every value of it. The values are those of
// CrossModel in MainRoadTest.java: a change on one side must be made on the other.

#include "StrovaArray2dVector.h"
#include "StrovaArray3dVector.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayInt.h"
#include "StrovaArrayShort.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaInterfaceSurfaceDesc.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "SKVString.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// 4 x 3 x 3 nodes, 3 x 2 x 2 cells.
const int kCells = 12;

// Drops const so that literals and c_str() results fit the library's char pointer parameters; the
// cast makes no copy, so the text must outlive the call.
char *Text(const char *text)
{
    return const_cast<char *>(text);
}

// Cell 5 gets -1, the null value Write gives this property, so one missing cell makes the trip
// too. The others rise from 0.125 at n = 0 to 0.675 at n = 11.
float Poro(int n)
{
    return n == 5 ? -1.0f : 0.05f * static_cast<float>(n) + 0.125f;
}
// Cells 0 to 6 hold 3 and cells 7 to 11 hold -2, which is also this property's null value.
int Facies(int n)
{
    return n < 7 ? 3 : -2;
}
// Cells 0, 3, 6 and 9 hold 200, which a reader taking bytes as signed would see as -56. The null
// value 255 never occurs here.
unsigned char Zone(int n)
{
    return static_cast<unsigned char>(n % 3 == 0 ? 200 : n);
}
// Runs from 65535 at n = 0, equal to the null value, down to 54535 at n = 11. All lie above 32767,
// so a signed 16-bit reading would turn them negative.
unsigned short Rank(int n)
{
    return static_cast<unsigned short>(65535 - 1000 * n);
}
Strova2dVector Flow(int n)
{
    return Strova2dVector{static_cast<float>(n), -0.5f * static_cast<float>(n)};
}
// The third part, 1/3, has no exact float form, so a save that loses digits fails the exact
// comparison in Read.
Strova3dVector Dip(int n)
{
    return Strova3dVector{static_cast<float>(n), 0.5f * static_cast<float>(n), 1.0f / 3.0f};
}

// Raised by Expect and Loaded, which let the run go on so that one run reports several mismatches;
// Read turns the total into its result.
int failures = 0;

// The wanted value is converted to the type of the value read, and the two must then be exactly
// equal, with no tolerance.
template <typename T, typename U>
void Expect(const char *what, int n, T got, U want)
{
    if (!(got == static_cast<T>(want))) {
        std::fprintf(stderr, "%s[%d]: got %g, want %g\n", what, n, static_cast<double>(got), static_cast<double>(want));
        failures++;
    }
}

int Write(const std::string &dir, short binary, int version)
{
    StrovaContext *context = new StrovaContext();
    StrovaCoordinateSystem *system = new StrovaCoordinateSystem(
        context, Text("Field"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"), Text("y"), Text("m"),
        Text("z"), Text("m"), 1, 2, 3, 4, 6378137.0, 0.5, 45.0, 0.0, -3.5, 0.0, 500000.0, 0.0);
    StrovaModel *model = new StrovaModel(Text("Cross"), system);
    // Layer depths start at 1000 and step by 5, so an untouched column holds 1000, 1005 and 1010.
    StrovaGrid *grid = new StrovaGrid(context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 10.0f, 0, 4, nullptr, 0.0f,
                                      10.0f, 0, 3, 1000.0f, 5.0f, 0, 3);
    StrovaGeometry *geometry = new StrovaGeometry(model, grid, -999.0f);
    model->AddGeometry(geometry);
    // Replaces the depths of one column. Read checks 1006.5 in the middle of this column and 1010
    // at the bottom of column (1,1), which keeps its regular depths.
    geometry->SetZValue(2, 1, new float[3]{1001.0f, 1006.5f, 1012.25f});
    // A refinement whose interface description carries a yes/no value of 2.
    StrovaGeometry *refinement = new StrovaGeometry(geometry, 7, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2);
    new StrovaInterfaceSurfaceDesc(refinement, 2, 1, 1, 1, 1);

    float *poro = new float[kCells];
    int *facies = new int[kCells];
    unsigned char *zone = new unsigned char[kCells];
    unsigned short *rank = new unsigned short[kCells];
    Strova2dVector *flow = new Strova2dVector[kCells];
    Strova3dVector *dip = new Strova3dVector[kCells];
    for (int n = 0; n < kCells; n++) {
        poro[n] = Poro(n);
        facies[n] = Facies(n);
        zone[n] = Zone(n);
        rank[n] = Rank(n);
        flow[n] = Flow(n);
        dip[n] = Dip(n);
    }
    StrovaProperty::AttachmentPoint cell = StrovaProperty::CELL_CENTERED;
    // The null value's type has to go with the array's element type, hence the casts on 255 and
    // 65535, which would otherwise be int. Names and kinds must match the Loaded calls in Read.
    StrovaProperty *made[] = {
        new StrovaProperty(geometry, Text("poro"), Text("porosity"), Text("frac"), -1.0f, poro, cell),
        new StrovaProperty(geometry, Text("facies"), Text("code"), Text(""), -2, facies, cell),
        new StrovaProperty(geometry, Text("zone"), Text("code"), Text(""), nullptr, static_cast<unsigned char>(255),
                           zone, cell),
        new StrovaProperty(geometry, Text("rank"), Text("code"), Text(""), nullptr, static_cast<unsigned short>(65535),
                           rank, cell),
        new StrovaProperty(geometry, Text("flow"), Text("direction"), Text("m/d"), Strova2dVector{0, 0}, flow, cell),
        new StrovaProperty(geometry, Text("dip"), Text("direction"), Text("deg"), Strova3dVector{0, 0, 0}, dip, cell),
    };
    std::string path = dir + "/cross.mdl";
    STROVABOOL saved = model->ArchiveModel(Text(path.c_str()), binary, version);
    if (saved == 0) {
        std::fprintf(stderr, "saving %s failed\n", path.c_str());
        return 1;
    }
    // Identifiers go to standard output only after a successful save, one "name number" pair a
    // line, and are fetched before the model is deleted.
    std::printf("path %s\n", path.c_str());
    std::printf("geometry %d\n", geometry->Identifier());
    for (StrovaProperty *property : made)
        std::printf("%s %d\n", property->Data()->PropertyName()->String(), property->Identifier());
    delete model;
    return 0;
}

// Finds a property by name and makes sure its values are in memory. Any problem is counted and
// gives null, so the caller skips that property's checks and moves on to the next.
template <typename Typed>
Typed *Loaded(StrovaGeometry *geometry, const char *name)
{
    StrovaProperty *property = geometry->PropertyNamed(Text(name));
    if (property == nullptr || property->Data() == nullptr) {
        std::fprintf(stderr, "no property %s\n", name);
        failures++;
        return nullptr;
    }
    // The cast is unchecked: Typed must be the class that really holds this property's values.
    Typed *array = static_cast<Typed *>(property->Data());
    if (!array->IsLoaded() && !array->Load()) {
        std::fprintf(stderr, "property %s does not load\n", name);
        failures++;
        return nullptr;
    }
    // Callers index 0 to 11 without looking at the length, so any other length has to stop here.
    if (array->ValueLength() != kCells) {
        std::fprintf(stderr, "property %s holds %d values\n", name, array->ValueLength());
        failures++;
        return nullptr;
    }
    return array;
}

int Read(const std::string &path)
{
    // Declared before the model so that it is destroyed after it.
    StrovaContext context;
    std::unique_ptr<StrovaModel> model(StrovaModel::UnarchiveModel(&context, Text(path.c_str())));
    if (!model) {
        std::fprintf(stderr, "%s does not open\n", path.c_str());
        return 1;
    }
    if (std::strcmp(model->ModelName()->String(), "Cross") != 0) {
        std::fprintf(stderr, "model name %s\n", model->ModelName()->String());
        failures++;
    }
    // Without a loaded geometry nothing further can be checked, so this returns at once instead of
    // counting a failure.
    StrovaGeometry *geometry = model->GridGeometry(0);
    if (geometry == nullptr || (!geometry->IsLoaded() && !geometry->Load())) {
        std::fprintf(stderr, "no loaded geometry\n");
        return 1;
    }
    Expect("z(2,1,1)", 0, geometry->ZValue(2, 1, 1), 1006.5f);
    Expect("z(1,1,2)", 0, geometry->ZValue(1, 1, 2), 1010.0f);
    Expect("properties", 0, geometry->PropertyCount(), 6);
    if (auto *a = Loaded<StrovaArrayFloat>(geometry, "poro")) {
        Expect("poro null", 0, a->NullValue(), -1.0f);
        for (int n = 0; n < kCells; n++)
            Expect("poro", n, a->Value()[n], Poro(n));
    }
    if (auto *a = Loaded<StrovaArrayInt>(geometry, "facies")) {
        Expect("facies null", 0, a->NullValue(), -2);
        for (int n = 0; n < kCells; n++)
            Expect("facies", n, a->Value()[n], Facies(n));
    }
    if (auto *a = Loaded<StrovaArrayByte>(geometry, "zone")) {
        // Widened to int so that the comparison is made in int; in a narrower type the wanted 255
        // could wrap and hide a sign error.
        Expect("zone null", 0, static_cast<int>(a->NullValue()), 255);
        for (int n = 0; n < kCells; n++)
            Expect("zone", n, static_cast<int>(a->Value()[n]), Zone(n));
    }
    if (auto *a = Loaded<StrovaArrayShort>(geometry, "rank")) {
        Expect("rank null", 0, static_cast<int>(a->NullValue()), 65535);
        for (int n = 0; n < kCells; n++)
            Expect("rank", n, static_cast<int>(a->Value()[n]), Rank(n));
    }
    // Vectors are compared part by part, since Expect needs values it can convert to double for
    // its message.
    if (auto *a = Loaded<StrovaArray2dVector>(geometry, "flow")) {
        for (int n = 0; n < kCells; n++) {
            Expect("flow.1", n, a->Value()[n].coord1, Flow(n).coord1);
            Expect("flow.2", n, a->Value()[n].coord2, Flow(n).coord2);
        }
    }
    if (auto *a = Loaded<StrovaArray3dVector>(geometry, "dip")) {
        for (int n = 0; n < kCells; n++) {
            Expect("dip.1", n, a->Value()[n].coord1, Dip(n).coord1);
            Expect("dip.2", n, a->Value()[n].coord2, Dip(n).coord2);
            Expect("dip.3", n, a->Value()[n].coord3, Dip(n).coord3);
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

// Exit status is 0 for success, 1 for a failed save or check and 2 for wrong arguments. The counts
// 5 and 3 include the program name.
int main(int argc, char **argv)
{
    if (argc == 5 && std::strcmp(argv[1], "write") == 0)
        return Write(argv[2], static_cast<short>(std::atoi(argv[3])), std::atoi(argv[4]));
    if (argc == 3 && std::strcmp(argv[1], "read") == 0)
        return Read(argv[2]);
    std::fprintf(stderr, "usage: %s write DIR BINARY VERSION | read PATH\n", argv[0]);
    return 2;
}
