// Every file of a saved model cut short at every length: its reader gives 0
// (or null) while any value is missing, and the complete values once all of
// them are in the file, however much of the end marker (and of the model
// file's trailer) the cut leaves.

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaArray2dVector.h"
#include "StrovaArray3dVector.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayDouble.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayFragment2dVector.h"
#include "StrovaArrayFragment3dVector.h"
#include "StrovaArrayFragmentByte.h"
#include "StrovaArrayFragmentFloat.h"
#include "StrovaArrayFragmentInt.h"
#include "StrovaArrayFragmentShort.h"
#include "StrovaArrayInt.h"
#include "StrovaArrayShort.h"
#include "StrovaBlock.h"
#include "StrovaColor.h"
#include "StrovaColorTable.h"
#include "StrovaColorTableList.h"
#include "StrovaContext.h"
#include "StrovaEventDescr.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaHistory.h"
#include "StrovaHorizon.h"
#include "StrovaIJSurface.h"
#include "StrovaLogicalOrder.h"
#include "StrovaLogicalOrderEntry.h"
#include "StrovaLookup.h"
#include "StrovaLookupString.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaQuadrupletArray.h"
#include "StrovaReferenceSurface.h"
#include "StrovaTripletArray.h"
#include "StrovaUnit.h"
#include "cNameValuePair.h"
#include "model_files.hpp"
#include "test_access.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Gives the exact bytes a saved file ends with. ExpectEveryCut compares them with the real tail of
// the file, so the text form needs its newline, which makes it 22 bytes long.
std::string EndMarker(short binary)
{
    return binary ? StringValue("abracadabra jump jump") : std::string("abracadabra jump jump\n");
}

// What follows the model file's values: the writer's note, then the end marker.
std::string ModelTrailer(short binary)
{
    // The space after the number is part of the note. ExpectEveryCut checks the tail byte for
    // byte, so a note differing by one character stops the run before any cut is made. In text the
    // note with its newline takes 28 bytes, so the whole trailer takes 50.
    const std::string note = "written by code version 36 ";
    return (binary ? StringValue(note) : note + "\n") + EndMarker(binary);
}

const char *FormName(short binary)
{
    return binary ? "binary" : "text";
}

// Copies an array's memory into a string so that two arrays can be compared bit for bit. An empty
// result stands for "holds nothing", which the callers use to tell a failed load from a good one.
template <class T>
std::string Raw(const T *values, int count)
{
    // Has to come before the cast below: a negative count turned into size_t would become a huge
    // length.
    if (values == nullptr || count <= 0)
        return std::string();
    return std::string(reinterpret_cast<const char *>(values), sizeof(T) * static_cast<size_t>(count));
}

// Cuts the file at path to each length short of its size in turn and runs
// load, which tells whether it loaded (and checks what it loaded). Every cut
// that leaves all values, that is, loses only the last `unread` bytes, must
// load; every shorter one must not. The whole file is put back after. The
// file is cut down in place, longest first: a file rewritten from empty each
// time is flushed to the disk each time.
template <class Load>
void ExpectEveryCut(const std::string &path, const std::string &unread, Load load)
{
    // Kept in memory for the whole run, since the cuts destroy the file's tail and the last step
    // needs it back.
    std::string bytes = ReadFileBytes(path);
    // Strictly greater, so at least one byte lies before the unread tail and at least one cut has
    // to fail. A failed assertion leaves only this function; the calling test goes on.
    ASSERT_GT(bytes.size(), unread.size()) << path;
    ASSERT_EQ(bytes.substr(bytes.size() - unread.size()), unread) << path;
    // The shortest length that still holds every value. For a text file of 100 bytes with the
    // 22-byte marker this is 78: cuts to 99 down to 78 must load, cuts to 77 down to 0 must not.
    const size_t complete = bytes.size() - unread.size();
    // The comparison is made before the decrement, so the body sees size - 1 first and 0 last, and
    // the unsigned counter never wraps inside it. The uncut length is not tried here; callers load
    // the whole file beforehand.
    for (size_t length = bytes.size(); length-- > 0;) {
        SCOPED_TRACE("cut to " + std::to_string(length) + " of " + std::to_string(bytes.size()) + " bytes");
        // Works only because the lengths fall. Making a file longer with truncate would fill it
        // with zero bytes, not with the bytes cut off earlier.
        ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(length)), 0) << path;
        // load runs exactly once per cut, and a mismatch does not stop the run, so each wrong
        // length is reported under its own trace.
        EXPECT_EQ(load(), length >= complete);
    }
    // Callers rely on this: the property test runs a second series of cuts on the same file and
    // needs its full tail again.
    WriteFileBytes(path, bytes);
}

// A double array is made from its record only; the record constructor, the
// grid and the relink are kept for its owners.
class DoubleArray : public StrovaArrayDouble
{
public:
    // Reads the array's description from the open record. The stream stays the caller's, which
    // closes it right after.
    DoubleArray(StrovaContext *context, FILE *record) : StrovaArrayDouble(context, record) {}
    using StrovaArrayDouble::Relink;
    using StrovaArrayDouble::SetGrid;
};

// 4 x 3 x 3 nodes: 3 x 2 x 2 = 12 cells.
const int kCells = 12;

// A small model with one file of every kind beside its model file, saved in
// one form: a model-level geometry with a z stack, a coordinate line, an
// inactive cell and a K-layer identifier, carrying a cell property of each
// of the six property kinds; a reference surface whose coordinates have a
// split corner; a colour table; a block, units, horizons and an event in a
// logical order, a lookup, a history and a name-value pair; and, outside
// the model file, a double node array on the geometry's grid and a
// trajectory with measured depths.
class SmallModel
{
public:
    // Builds everything in memory, saves the model, then unloads the two arrays kept outside it,
    // so that all files exist when the constructor ends. Checks in here are EXPECT, not ASSERT,
    // because an ASSERT returns from its function in a way a constructor does not allow.
    SmallModel(StrovaContext &contextIn, const std::string &pathIn, short binaryIn, int version)
        : context(contextIn), path(pathIn), binary(binaryIn)
    {
        // Owned by this object and deleted in the destructor. The history, block, units, horizons,
        // lookup and properties made with new below are handed the model or its geometry and are
        // not deleted here.
        model = NewNorthIn(&context);
        model->SetRotation(12.5f);
        model->NameValuePairs()->SetNameValuePair(Text("operator"), Text("north field"));
        new StrovaHistory(model, Text("built"), Text("build 1"));
        new StrovaBlock(Text("Main"), model);
        StrovaHorizon *base = new StrovaHorizon(Text("Base"), model);
        StrovaUnit *lower = new StrovaUnit(Text("Lower"), model);
        StrovaHorizon *middle = new StrovaHorizon(Text("Middle"), model);
        StrovaEventDescr *event = model->MakeUnconformity(Text("Break"));
        StrovaUnit *upper = new StrovaUnit(Text("Upper"), model);
        StrovaHorizon *top = new StrovaHorizon(Text("Top"), model);
        // Listed from the bottom up, since each entry goes in at the top: Base ends lowest and Top
        // highest, with the event between Middle and Upper.
        const std::vector<StrovaLogicalOrderEntry *> order = {base, lower, middle, event, upper, top};
        for (StrovaLogicalOrderEntry *entry : order)
            model->LogicalOrder()->InsertAtTop(entry);
        // Three places, of which only 0 and 2 are filled. The gap at 1 shows that an empty place
        // survives the save; ModelValues prints it as "-". The zone property below uses just the
        // codes 0 and 2.
        StrovaLookup *zones = new StrovaLookup(Text("zones"), 3, model);
        zones->SetNthItem(0, new StrovaLookupString(&context, Text("upper")));
        zones->SetNthItem(2, new StrovaLookupString(&context, Text("lower")));

        geometry = AddSmallGeometry(&context, model);
        // Three depths, one per node along K. The geometry test looks for the middle one, 1006.5,
        // at (2, 1, 1), so the two must change together.
        geometry->SetZValue(2, 1, new float[3]{1001.0f, 1006.5f, 1012.25f});
        geometry->SetCoordinateLine(0, 2, 1.0f, 2.0f, 990.0f, 1.5f, 2.5f, 1020.0f, nullptr);
        geometry->SetCellStatus(1, 1, 1, StrovaGeometry::S_INACTIVE);
        // The geometry test checks for this 77 by its number as well.
        geometry->SetKLayerID(1, 77);

        // Runs and literal blocks for the coded kinds.
        float *poro = new float[kCells];
        int *facies = new int[kCells];
        unsigned char *zone = new unsigned char[kCells];
        unsigned short *code = new unsigned short[kCells];
        Strova2dVector *flow = new Strova2dVector[kCells];
        Strova3dVector *dip = new Strova3dVector[kCells];
        // For example poro starts with three times 0.25 and goes on with 0.275 at n = 3, facies
        // has seven 3s and then -9 to -13, and code climbs from 1000 to 1077 with no two alike.
        // Cells 10 and 11, which the box load reads, differ in each kind except zone, where both
        // are 2, so a box taken one cell off shows up.
        for (int n = 0; n < kCells; n++) {
            poro[n] = n < 3 ? 0.25f : 0.05f * static_cast<float>(n) + 0.125f;
            facies[n] = n < 7 ? 3 : -2 - n;
            zone[n] = static_cast<unsigned char>(n < 6 ? 0 : 2);
            code[n] = static_cast<unsigned short>(1000 + 7 * n);
            flow[n] = Strova2dVector{static_cast<float>(n), 0.5f};
            // One third has no exact binary or short decimal form, so the text files must carry
            // enough digits for it: the last test compares the loaded bytes with those in memory.
            dip[n] = Strova3dVector{static_cast<float>(n), -0.5f * static_cast<float>(n), 1.0f / 3.0f};
        }
        StrovaProperty::AttachmentPoint cell = StrovaProperty::CELL_CENTERED;
        // The order of these six calls matters: ArraysOf fetches the arrays by index, poro as 0 up
        // to dip as 5, and pairs each index with an element size and a box type.
        new StrovaProperty(geometry, Text("poro"), Text("porosity"), Text("frac"), -1.0f, poro, cell);
        new StrovaProperty(geometry, Text("facies"), Text("code"), Text(""), -2, facies, cell);
        new StrovaProperty(geometry, Text("zone"), Text("code"), Text(""), zones, static_cast<unsigned char>(255), zone,
                           cell);
        // The cast gives the null pointer the lookup type for the choice of constructor; this
        // property has no lookup.
        new StrovaProperty(geometry, Text("code"), Text("code"), Text(""), static_cast<StrovaLookup *>(nullptr),
                           static_cast<unsigned short>(9), code, cell);
        new StrovaProperty(geometry, Text("flow"), Text("direction"), Text("m/d"), Strova2dVector{0, 0}, flow, cell);
        new StrovaProperty(geometry, Text("dip"), Text("direction"), Text("deg"), Strova3dVector{0, 0, 0}, dip, cell);

        float triplets[12] = {0, 1, 0, 1, 0, 0, 1, 1, 100, 110, 120, 130};
        surface = new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 2, 0, 2, -999.0f, triplets,
                                             StrovaSurface::HORIZON);
        // Gives one corner of node (1, 0) its own coordinates, which makes the node split. The
        // coordinate test expects IsSplit(1, 0) to be 1 after a load.
        surface->NthIJSurface(0)->Geometry()->SetXYZCorner(1, 0, 2, 7.0f, 8.0f, 9.5f);

        colors = new StrovaColorTable(model, 3, StrovaColorTable::ALL);
        StrovaColor red(&context, 1.0f, 0.0f, 0.0f, Text("red"));
        StrovaColor blue(&context, 0.0f, 0.0f, 1.0f, Text("blue"));
        colors->AddColorRow(0.5f, 2.0f, &red);
        // This form takes a flag in front of each bound, here 0 for the first and 1 for the
        // second, so the file has a row of each form.
        colors->AddColorRow(0, 3.0f, 1, 9.0f, &blue, &red);
        model->ColorTableList()->AddTableFor(Text("poro"), colors);

        // A double array is read from its record only.
        std::string record = Path("double.record");
        // Written in binary form whichever form the model itself is saved in.
        WriteFileBytes(record, StringValue("depth") + StringValue("length") + StringValue("m") + std::string(2, '\0') +
                                   Int32(900) + Double64(-1.5));
        // The form and version must be set on the context before the record constructor runs,
        // since the record is binary even when the model is saved as text.
        StrovaTestAccess::SetBinary(context, 1);
        StrovaTestAccess::SetReadVersion(context, 36);
        FILE *in = fopen(record.c_str(), "rb");
        // If the record can't be opened, the failure is noted and doubles stays null. The later
        // steps and ArraysOf check for that, so the other kinds are still tested.
        EXPECT_NE(in, nullptr);
        if (in != nullptr) {
            doubles.reset(new DoubleArray(&context, in));
            fclose(in);
            // The array gets its grid and model before its values, which are counted by that grid:
            // 4 x 3 x 3 = 36 nodes.
            doubles->SetGrid(geometry->Grid());
            doubles->Relink(model);
            std::vector<double> depths(static_cast<size_t>(geometry->Grid()->NodeCount(0)));
            // Twenty times 0.5, then 1005.0 at n = 20 rising by 0.25 to 1008.75 at n = 35: a long
            // run followed by values that all differ.
            for (size_t n = 0; n < depths.size(); n++)
                depths[n] = n < 20 ? 0.5 : 1000.0 + 0.25 * static_cast<double>(n);
            // The first argument is the same -1.5 that the record holds, and none of the depths
            // equals it.
            doubles->SetValue(-1.5, depths.data());
            // Marks the values as not yet written, so that the Unload after the save puts them in
            // the array's own file.
            doubles->MarkChanged();
        }

        // One axis with three nodes, so the twelve values below are four groups of three.
        trajectoryGrid.reset(new StrovaGrid(&context, StrovaCoordinateSystem::LUF, 0, 3));
        // X, Y, Z, then the measured depths.
        float values[12] = {5, 5, 5, 6, 6, 6, 10, 20, 30, 0, 10.5f, 21};
        trajectory.reset(new StrovaQuadrupletArray(trajectoryGrid.get(), -999.0f, values, model));

        // The save comes before the two unloads. The double array and the trajectory lie outside
        // the model file, and it is their own Unload that leaves their files beside it for the
        // tests to cut.
        EXPECT_EQ(model->ArchiveModel(Text(path), binary, version), 1);
        if (doubles != nullptr) {
            EXPECT_EQ(doubles->Unload(), 1);
        }
        EXPECT_EQ(trajectory->Unload(), 1);
    }
    ~SmallModel()
    {
        // Both arrays were tied to the model, and the double array also uses the grid of the
        // model's geometry, so they go before the model does.
        doubles.reset();
        trajectory.reset();
        delete model;
    }
    // The model is held by a plain pointer and deleted in the destructor; a copy would delete it a
    // second time.
    SmallModel(const SmallModel &) = delete;
    SmallModel &operator=(const SmallModel &) = delete;

    // Puts a name in the model file's directory. If the path has no slash, rfind gives npos,
    // adding 1 wraps to 0, and the bare name is left.
    std::string Path(const std::string &name) const { return path.substr(0, path.rfind('/') + 1) + name; }
    // The data file of an object is the model's path, a dot and the object's identifier:
    // identifier 17 beside field.bin gives field.bin.17. A changed naming scheme would have to be
    // followed here.
    std::string SideFile(StrovaObject *owner) const { return path + "." + std::to_string(owner->Identifier()); }

    // Borrowed from the caller, so the context must outlive this object.
    StrovaContext &context;
    std::string path;
    short binary;
    StrovaModel *model = nullptr;
    StrovaGeometry *geometry = nullptr;
    StrovaReferenceSurface *surface = nullptr;
    StrovaColorTable *colors = nullptr;
    // Null when the record could not be opened.
    std::unique_ptr<DoubleArray> doubles;
    // Declared before the trajectory that uses it. Members are destroyed in reverse order, so the
    // grid outlives the trajectory even without the reset in the destructor.
    std::unique_ptr<StrovaGrid> trajectoryGrid;
    std::unique_ptr<StrovaQuadrupletArray> trajectory;
};

// Hexadecimal notation gives a finite value exactly, with no decimal rounding, so two values that
// differ in the last bit give different text. The space at the end keeps neighbouring values
// apart.
std::string Bits(float v)
{
    char text[32];
    snprintf(text, sizeof text, "%a ", static_cast<double>(v));
    return text;
}

// Needs the larger buffer: a double can have 13 hexadecimal digits after the point and a
// four-digit exponent.
std::string Bits(double v)
{
    char text[40];
    snprintf(text, sizeof text, "%a ", v);
    return text;
}

// What a loaded geometry holds: the depth of every node, every column's
// kind, every cell's status, the K-layer identifiers and the missing value.
std::string GeometryValues(StrovaGeometry *g)
{
    // The bounds in this function are fixed to the small geometry, 4 x 3 x 3 nodes and 3 x 2 x 2
    // cells, and must follow any change to it.
    std::string out = Bits(g->MissingValue());
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 3; j++) {
            out += std::to_string(g->VertexIs(i, j)) + ":";
            for (int k = 0; k < 3; k++)
                out += Bits(g->ZValue(i, j, k));
        }
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 2; j++)
            for (int k = 0; k < 2; k++)
                out += std::to_string(g->CellStatus(i, j, k));
    // Runs to 3 like the node loop along K, not to 2 like the cells.
    for (int k = 0; k < 3; k++)
        out += " " + std::to_string(g->KLayerID(k));
    return out;
}

// Writes each row as its two colours, with name and exact components, then both bounds with their
// flags, so tables from different contexts can be compared as text.
std::string ColorRows(StrovaColorTable *table)
{
    std::string out;
    for (int r = 0; r < table->ColorRowCount(); r++) {
        StrovaColor *colors[2] = {nullptr, nullptr};
        // Filled in by reference. They start at zero so that a bound the call leaves alone still
        // prints the same text each time.
        STROVABOOL haveLow = 0, haveHigh = 0;
        float low = 0, high = 0;
        table->GetColorRow(r, &colors[0], &colors[1], haveLow, low, haveHigh, high);
        for (StrovaColor *color : colors) {
            // A row may have only one colour, and the absent one is written out so that it can't
            // be confused with a shift of the other.
            if (color == nullptr) {
                out += "none ";
                continue;
            }
            float red = 0, green = 0, blue = 0;
            color->GetColor(red, green, blue);
            out += std::string(color->ColorName()) + " " + Bits(red) + Bits(green) + Bits(blue);
        }
        out += std::to_string(haveLow) + Bits(low) + std::to_string(haveHigh) + Bits(high) + "; ";
    }
    return out;
}

// Describes the coordinates twice: as the raw X, Y and Z arrays, and through the corner accessor,
// which also brings in the split corners that the plain arrays need not show.
std::string Coordinates(StrovaTripletArray *array)
{
    std::string out = Raw(array->StrovaGetXValue(), array->StrovaGetXValueLength()) + "|" +
                      Raw(array->StrovaGetYValue(), array->StrovaGetYValueLength()) + "|" +
                      Raw(array->StrovaGetZValue(), array->StrovaGetZValueLength()) + "|";
    int nodes = array->Grid()->NodeCount(0);
    // Turns a running node number into (i, j). On the 2 x 2 surface across is 2 and node 3 becomes
    // (1, 1). A one-axis trajectory takes all its nodes as the width, so j stays 0.
    int across = array->Grid()->Dimensions() > 1 ? array->Grid()->Axis(0)->Count() : nodes;
    for (int n = 0; n < nodes; n++) {
        int i = n % across, j = n / across;
        out += std::to_string(array->IsSplit(i, j));
        // All four corners are asked for at each node, split or not, so a split that turns up at
        // the wrong node changes the text too.
        for (int corner = 0; corner < 4; corner++) {
            float x = 0, y = 0, z = 0;
            array->XYZCornerAt(i, j, corner, x, y, z);
            out += Bits(x) + Bits(y) + Bits(z);
        }
    }
    return out;
}

// The entries share a base type but each kind keeps its name behind a method of its own, so the
// kind is found by trying the casts in turn. An entry of another kind, or one without a name,
// gives "?".
std::string EntryName(StrovaLogicalOrderEntry *entry)
{
    SKVString *name = nullptr;
    if (auto *unit = dynamic_cast<StrovaUnit *>(entry))
        name = unit->UnitName();
    else if (auto *horizon = dynamic_cast<StrovaHorizon *>(entry))
        name = horizon->HorizonName();
    else if (auto *event = dynamic_cast<StrovaEventDescr *>(entry))
        name = event->EventDescrName();
    return name != nullptr && name->String() != nullptr ? name->String() : "?";
}

// What the model file says, found through the model's public face.
std::string ModelValues(StrovaModel *m)
{
    // Loads no side file: everything asked for here is expected to be known once the model is
    // open. Identifiers and list order are part of the text, so a model that comes back renumbered
    // or reordered compares as different.
    std::ostringstream out;
    out << m->ModelName()->String() << " " << Bits(m->Rotation()) << "\n";
    for (int n = 0; n < m->BlockCount(); n++)
        out << "block " << m->NthStrovaBlock(n)->Identifier() << " " << m->NthStrovaBlock(n)->BlockName()->String()
            << "\n";
    for (int n = 0; n < m->UnitCount(); n++)
        out << "unit " << m->NthStrovaUnit(n)->Identifier() << " " << m->NthStrovaUnit(n)->UnitName()->String() << "\n";
    for (int n = 0; n < m->HorizonCount(); n++)
        out << "horizon " << m->NthStrovaHorizon(n)->Identifier() << " "
            << m->NthStrovaHorizon(n)->HorizonName()->String() << "\n";
    for (int n = 0; n < m->EventDescrCount(); n++)
        out << "event " << m->NthStrovaEventDescr(n)->Identifier() << " "
            << m->NthStrovaEventDescr(n)->EventDescrName()->String() << "\n";
    out << "order";
    // Lists names from position 0 on, which checks that the entries are linked to the right
    // objects again and not just that there are as many.
    for (int n = 0; n < m->LogicalOrder()->Count(); n++)
        out << " " << EntryName(m->LogicalOrder()->NthObject(n));
    out << "\n";
    StrovaCoordinateSystem *system = m->CoordinateSystem();
    out << system->Name()->String() << " " << system->OrientationIs() << " " << system->Dimensions() << " "
        << Bits(system->SemiMajorAxis()) << Bits(system->FalseEasting()) << system->InZone() << "\n";
    cNameValuePair *pairs = m->NameValuePairs();
    for (int n = 0; n < pairs->Count(); n++)
        out << pairs->NthName(n) << "=" << pairs->NthValue(n) << "\n";
    for (int n = 0; n < m->HistoryCount(); n++)
        out << "history " << m->NthStrovaHistory(n)->ChangeDescription()->String() << " / "
            << m->NthStrovaHistory(n)->ParsableDescription()->String() << "\n";
    for (int n = 0; n < m->LookupCount(); n++) {
        StrovaLookup *lookup = m->NthStrovaLookup(n);
        out << "lookup " << lookup->Identifier() << " " << lookup->LookupName()->String() << ":";
        for (int item = 0; item < lookup->Count(); item++) {
            StrovaLookupItem *entry = lookup->NthItem(item);
            // For the zones lookup this gives "upper - lower". The cast is valid here because
            // SmallModel fills its lookup with string items only.
            out << " " << (entry != nullptr ? static_cast<StrovaLookupString *>(entry)->Translation()->String() : "-");
        }
        out << "\n";
    }
    for (int n = 0; n < m->GeometryCount(); n++) {
        StrovaGeometry *g = m->GridGeometry(n);
        out << "geometry " << g->Identifier() << " " << g->Grid()->NodeCount(0) << "\n";
        for (int p = 0; p < g->PropertyCount(); p++) {
            // Only the description of the array is read: kind, names, unit and attachment. The
            // values themselves are compared through ValuesOf.
            StrovaArray *data = g->NthStrovaProperty(p)->Data();
            out << "  property " << g->NthStrovaProperty(p)->Identifier() << " " << data->IsA() << " "
                << data->PropertyName()->String() << "/" << data->PropertyType()->String() << "/"
                << data->UnitOfMeasure()->String() << " " << data->CellCentered() << "\n";
        }
    }
    for (int n = 0; n < m->ReferenceSurfaceCount(); n++) {
        StrovaReferenceSurface *s = m->NthStrovaReferenceSurface(n);
        out << "surface " << s->Identifier() << " " << s->Type() << " " << s->IJSurfaceCount();
        for (int ij = 0; ij < s->IJSurfaceCount(); ij++)
            out << " " << s->NthIJSurface(ij)->Geometry()->Grid()->NodeCount(0);
        out << "\n";
    }
    StrovaColorTableList *tables = m->ColorTableList();
    // Each table is looked up by its type name, so the pairing of name and table is tested along
    // with the table's identifier.
    for (int n = 0; n < tables->TypeCount(); n++)
        out << "colours " << tables->TypeNames()[n] << " " << tables->TableFor(tables->TypeNames()[n])->Identifier()
            << "\n";
    return out.str();
}

class CutFileTest : public ModelFileTest
{
protected:
    std::unique_ptr<SmallModel> Saved(short binary, int version = 36)
    {
        // The name depends on the form only, so saves at different versions reuse the same paths.
        // Each test therefore finishes with one SmallModel before it asks for the next of the same
        // form.
        return std::make_unique<SmallModel>(context, Path(binary ? "field.bin" : "field.txt"), binary, version);
    }
};

// The values of a typed array in memory, as bytes; none while it holds none.
std::string ValuesOf(StrovaArray *array)
{
    // The kind tells which cast is valid. Nothing is loaded here, so the result shows just what
    // the array holds at this moment; the tests use that to check that a failed load leaves no
    // values behind.
    switch (array->IsA()) {
    case S_StrovaArrayFloat: {
        auto *typed = static_cast<StrovaArrayFloat *>(array);
        return Raw(typed->Value(), typed->ValueLength());
    }
    case S_StrovaArrayInt: {
        auto *typed = static_cast<StrovaArrayInt *>(array);
        return Raw(typed->Value(), typed->ValueLength());
    }
    case S_StrovaArrayByte: {
        auto *typed = static_cast<StrovaArrayByte *>(array);
        return Raw(typed->Value(), typed->ValueLength());
    }
    case S_StrovaArrayShort: {
        auto *typed = static_cast<StrovaArrayShort *>(array);
        return Raw(typed->Value(), typed->ValueLength());
    }
    case S_StrovaArray2dVector: {
        auto *typed = static_cast<StrovaArray2dVector *>(array);
        return Raw(typed->Value(), typed->ValueLength());
    }
    case S_StrovaArray3dVector: {
        auto *typed = static_cast<StrovaArray3dVector *>(array);
        return Raw(typed->Value(), typed->ValueLength());
    }
    case S_StrovaArrayDouble: {
        auto *typed = static_cast<StrovaArrayDouble *>(array);
        return Raw(typed->Value(), typed->ValueLength());
    }
    default:
        // A kind not listed above is reported as a failure, since the empty string alone would
        // look like an array without values.
        ADD_FAILURE() << "no typed array: " << array->IsA();
        return std::string();
    }
}

// Turns a box of a given type into bytes, with one signature for all types so that ArrayCase can
// hold it as a plain function pointer. A null box, which is what a failed box load gives, becomes
// the empty string.
template <class F>
std::string BoxOf(StrovaArrayFragment *box)
{
    // Casting before the null check is fine: a null pointer stays null, and it is only used when
    // box is not null.
    F *typed = static_cast<F *>(box);
    return box != nullptr ? Raw(typed->Value(), typed->ValueLength()) : std::string();
}

// One typed array of the model, and the values of a box of it.
struct ArrayCase
{
    const char *kind;
    // Borrowed from the SmallModel, so a case must not be used after the model is gone.
    StrovaArray *array;
    // Finds the box within the bytes of the whole array. Cells (1, 1, 1) and (2, 1, 1) have the
    // indices 10 and 11, so floats take 8 bytes from offset 40 and 3-D vectors 24 bytes from
    // offset 120.
    size_t elementBytes;
    // Null for a kind without boxes.
    std::string (*box)(StrovaArrayFragment *);
};

std::vector<ArrayCase> ArraysOf(SmallModel &saved)
{
    // The index is the order in which SmallModel makes the properties.
    auto data = [&](int n) { return saved.geometry->NthStrovaProperty(n)->Data(); };
    std::vector<ArrayCase> cases = {
        {"float", data(0), 4, BoxOf<StrovaArrayFragmentFloat>},
        {"int", data(1), 4, BoxOf<StrovaArrayFragmentInt>},
        {"byte", data(2), 1, BoxOf<StrovaArrayFragmentByte>},
        {"short", data(3), 2, BoxOf<StrovaArrayFragmentShort>},
        {"2-D vector", data(4), 8, BoxOf<StrovaArrayFragment2dVector>},
        {"3-D vector", data(5), 12, BoxOf<StrovaArrayFragment3dVector>},
    };
    // Comes last and without a box function, so only the whole-file cuts are run on it. It has 36
    // node values, not 12 cell values.
    if (saved.doubles != nullptr)
        cases.push_back({"double", saved.doubles.get(), 8, nullptr});
    return cases;
}

// ---------------------------------------------------------------------------

// Property data files of every typed kind, loaded whole and as a box of the
// last cells (a box load walks every stored value).
TEST_F(CutFileTest, PropertyDataFilesLoadOnlyWithAllTheirValues)
{
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        std::unique_ptr<SmallModel> saved = Saved(binary);
        for (const ArrayCase &c : ArraysOf(*saved)) {
            SCOPED_TRACE(c.kind);
            StrovaArray *array = c.array;
            // The whole file is loaded first to get the values that each later load is measured
            // against.
            ASSERT_EQ(array->Load(), 1);
            const std::string values = ValuesOf(array);
            // With an empty reference the comparisons below could pass without any value having
            // been read.
            ASSERT_FALSE(values.empty());
            std::string file = saved->SideFile(array);

            // Nothing unloads the array between two cuts, so this relies on Load reading the file
            // again while values are held, and on a failed Load dropping the values of the cut
            // before.
            ExpectEveryCut(file, EndMarker(binary), [&] {
                if (array->Load() == 0) {
                    EXPECT_EQ(array->IsLoaded(), 0);
                    EXPECT_EQ(ValuesOf(array), "");
                    return false;
                }
                EXPECT_EQ(ValuesOf(array), values);
                return true;
            });
            // The last cut left an empty file and a failed load, so this shows that such a load
            // leaves no read failure set in the context for the next one.
            EXPECT_FALSE(myfreadfailed(&context));
            if (c.box == nullptr)
                continue;

            // Cells (1, 1, 1) and (2, 1, 1): the last two of the 3 x 2 x 2.
            const std::string boxValues = values.substr(10 * c.elementBytes, 2 * c.elementBytes);
            // The series above ended with a failed load, so the array holds nothing; Unload is
            // still expected to give 1. The box loads below must start with the array unloaded, as
            // they check that it stays so.
            ASSERT_EQ(array->Unload(), 1);
            ExpectEveryCut(file, EndMarker(binary), [&] {
                // The arguments are first and last index along I, J and K. BoxOf copies the values
                // into a string before the Unload below lets the box go.
                std::string got = c.box(array->Load(1, 2, 1, 1, 1, 1));
                EXPECT_EQ(array->IsLoaded(), 0);
                // Unchanged: the box goes without a write.
                EXPECT_EQ(array->Unload(), 1);
                if (got.empty())
                    return false;
                EXPECT_EQ(got, boxValues);
                return true;
            });
            EXPECT_FALSE(myfreadfailed(&context));
        }
    }
}

// The geometry data file at the layouts of the current version and of the
// versions before the refinement and before the stair-step blocks.
TEST_F(CutFileTest, GeometryDataFilesLoadOnlyWithAllTheirValues)
{
    // Each version is saved anew and measured against its own whole file, since the layouts differ
    // in what comes last before the marker.
    for (int version : {36, 30, 28}) {
        for (short binary : {short(1), short(0)}) {
            SCOPED_TRACE(std::to_string(version) + " " + FormName(binary));
            std::unique_ptr<SmallModel> saved = Saved(binary, version);
            StrovaGeometry *geometry = saved->geometry;
            ASSERT_EQ(geometry->Load(), 1);
            const std::string values = GeometryValues(geometry);
            // Ties the reference to what SmallModel set. Without these two checks a reader that is
            // wrong in the same way each time would agree with itself.
            EXPECT_EQ(geometry->ZValue(2, 1, 1), 1006.5f);
            EXPECT_EQ(geometry->KLayerID(1), 77);

            ExpectEveryCut(saved->SideFile(geometry), EndMarker(binary), [&] {
                if (geometry->Load() == 0) {
                    EXPECT_EQ(geometry->IsLoaded(), 0);
                    return false;
                }
                EXPECT_EQ(GeometryValues(geometry), values);
                return true;
            });
            EXPECT_FALSE(myfreadfailed(&context));
        }
    }
}

TEST_F(CutFileTest, ColourTableFilesLoadOnlyWithAllTheirRows)
{
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        std::unique_ptr<SmallModel> saved = Saved(binary);
        StrovaColorTable *table = saved->colors;
        ASSERT_EQ(table->Load(), 1);
        const std::string rows = ColorRows(table);
        // Both rows must be in the reference, or a reader that stops early could pass.
        ASSERT_EQ(table->ColorRowCount(), 2);

        ExpectEveryCut(saved->SideFile(table), EndMarker(binary), [&] {
            if (table->Load() == 0) {
                EXPECT_EQ(table->IsLoaded(), 0);
                // Rows read before the cut must not stay in the table: a failed load leaves none,
                // not some.
                EXPECT_EQ(table->ColorRowCount(), 0);
                return false;
            }
            EXPECT_EQ(ColorRows(table), rows);
            return true;
        });
        EXPECT_FALSE(myfreadfailed(&context));
    }
}

// The coordinates of the reference surface (with a split corner) and the
// trajectory's, with its measured depths.
TEST_F(CutFileTest, CoordinateArrayFilesLoadOnlyWithAllTheirValues)
{
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        std::unique_ptr<SmallModel> saved = Saved(binary);
        StrovaQuadrupletArray *trajectory = saved->trajectory.get();
        // Pairs an array with the text of all it holds, since the trajectory has measured depths
        // on top of the coordinates that both share.
        struct Case
        {
            const char *what;
            StrovaTripletArray *array;
            std::function<std::string()> held;
        };
        StrovaTripletArray *surface = saved->surface->NthIJSurface(0)->Geometry();
        const Case cases[] = {
            {"surface", surface, [&] { return Coordinates(surface); }},
            {"trajectory", trajectory,
             [&] { return Coordinates(trajectory) + Raw(trajectory->MDValue(), trajectory->MDValueLength()); }},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            ASSERT_EQ(c.array->Load(), 1);
            const std::string values = c.held();
            // Makes sure the special part of each array, the split corner or the three depths,
            // came back from the file and so is covered by the cuts.
            if (c.array == surface) {
                EXPECT_EQ(surface->IsSplit(1, 0), 1);
            } else {
                EXPECT_EQ(trajectory->MDValueLength(), 3);
            }
            // Taken after a good load. Reading is no change, so the counter must keep this value
            // through good and failed loads alike.
            const int counter = c.array->Version(0);

            ExpectEveryCut(saved->SideFile(c.array), EndMarker(binary), [&] {
                if (c.array->Load() == 0) {
                    EXPECT_EQ(c.array->IsLoaded(), 0);
                    EXPECT_EQ(c.array->StrovaGetZValue(), nullptr);
                    EXPECT_EQ(c.array->HasSplitNodes(), 0);
                    // In the surface's turn the trajectory is still unloaded from SmallModel's
                    // constructor; in its own turn the failed load must have dropped the depths.
                    EXPECT_EQ(trajectory->MDValue(), nullptr) << "the trajectory is unloaded or failed here";
                    EXPECT_EQ(c.array->Version(0), counter);
                    return false;
                }
                EXPECT_EQ(c.held(), values);
                EXPECT_EQ(c.array->Version(0), counter);
                return true;
            });
            EXPECT_FALSE(myfreadfailed(&context));
        }
    }
}

TEST_F(CutFileTest, ModelWireframeFilesLoadOnlyWithAllTheirValues)
{
    for (short binary : {short(1), short(0)}) {
        SCOPED_TRACE(FormName(binary));
        std::unique_ptr<SmallModel> saved = Saved(binary);
        // The model is opened in a context of its own, declared first so that it outlives the
        // model.
        StrovaContext reader;
        std::unique_ptr<StrovaModel> opened(StrovaModel::UnarchiveModel(&reader, Text(saved->path)));
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->LoadWireframe(), 1);
        const int counter = opened->WireframeVersion(0);
        EXPECT_EQ(counter, saved->model->WireframeVersion(0));

        ExpectEveryCut(saved->path + ".wireframe", EndMarker(binary), [&] {
            // Read again before each load, so a failure is compared with the state just before it.
            // Both counters must stay there, which means that a failed load neither counts as a
            // change nor takes over a number from the cut file.
            int before = opened->WireframeVersion(0);
            if (opened->LoadWireframe() == 0) {
                EXPECT_EQ(opened->IsWireframeLoaded(), 0);
                EXPECT_EQ(opened->WireframeVersion(0), before);
                EXPECT_EQ(opened->WireframeVersion(1), before);
                return false;
            }
            EXPECT_EQ(opened->IsWireframeLoaded(), 1);
            EXPECT_EQ(opened->WireframeVersion(0), counter);
            EXPECT_EQ(opened->WireframeVersion(1), counter);
            return true;
        });
        EXPECT_FALSE(myfreadfailed(&reader));
    }
}

// The model file itself at the current version and at the older layouts a
// save can write: cut in its records it opens as null, cut only in its
// trailer it opens with every record.
TEST_F(CutFileTest, ModelFilesOpenOnlyWithAllTheirRecords)
{
    for (int version : {36, 28, 20, 9}) {
        for (short binary : {short(1), short(0)}) {
            SCOPED_TRACE(std::to_string(version) + " " + FormName(binary));
            std::unique_ptr<SmallModel> saved = Saved(binary, version);
            StrovaContext reader;
            std::unique_ptr<StrovaModel> whole(StrovaModel::UnarchiveModel(&reader, Text(saved->path)));
            ASSERT_NE(whole, nullptr);
            // The reference is what the uncut file gives at this version. Only at the written
            // version is it also compared with the model in memory; an older layout is held to its
            // own whole file.
            const std::string records = ModelValues(whole.get());
            if (version == kWrittenVersion) {
                EXPECT_EQ(records, ModelValues(saved->model));
            }
            // The opened model's counter for argument 1 must match the saved model's for argument
            // 0, so the count is carried by the file.
            EXPECT_EQ(whole->Version(1), saved->model->Version(0));
            // Let go before the cuts, which open the same path again and again in the same
            // context.
            whole.reset();

            // The unread tail here is the note and the marker together. In text, any cut of up to
            // 50 bytes must still open.
            ExpectEveryCut(saved->path, ModelTrailer(binary), [&] {
                std::unique_ptr<StrovaModel> opened(StrovaModel::UnarchiveModel(&reader, Text(saved->path)));
                // Checked after each open, before the result is looked at, because both a null
                // result and a good one must leave the context without a read failure.
                EXPECT_FALSE(myfreadfailed(&reader));
                if (opened == nullptr)
                    return false;
                EXPECT_EQ(ModelValues(opened.get()), records);
                return true;
            });
        }
    }
}

// Cut inside its end marker or right before it, each file still loads:
// nothing reads the marker as a value. (The prefix tests above try every
// such cut on one file at a time; here the model is opened again with all
// of its files cut so, once just before the marker and once halfway into it.)
TEST_F(CutFileTest, FilesCutOnlyInTheirEndMarkerLoadCompleteValues)
{
    struct Case
    {
        short binary;
        bool wholeMarker; // else half of it
    };
    for (const Case c : {Case{1, true}, Case{0, true}, Case{1, false}, Case{0, false}}) {
        SCOPED_TRACE(std::string(FormName(c.binary)) + (c.wholeMarker ? ", no marker" : ", half a marker"));
        std::unique_ptr<SmallModel> saved = Saved(c.binary);
        const size_t marker = EndMarker(c.binary).size();
        // What the readers skip before the marker: the model file's note.
        struct File
        {
            std::string path;
            size_t unread;
        };
        // The model file alone has something between its last value and the marker. Its extra
        // bytes are the trailer less the marker, which is 28 in text; the other files end their
        // values right at the marker.
        std::vector<File> files = {{saved->path, ModelTrailer(c.binary).size() - marker},
                                   {saved->path + ".wireframe", 0},
                                   {saved->SideFile(saved->geometry), 0},
                                   {saved->SideFile(saved->colors), 0},
                                   {saved->SideFile(saved->surface->NthIJSurface(0)->Geometry()), 0}};
        // The double array and the trajectory are left out, since the opened model does not reach
        // them.
        for (int n = 0; n < saved->geometry->PropertyCount(); n++)
            files.push_back({saved->SideFile(saved->geometry->NthStrovaProperty(n)->Data()), 0});
        for (const File &file : files) {
            std::string bytes = ReadFileBytes(file.path);
            // In text half a marker is 11 bytes, which leaves just "abracadabra" in the file. With
            // the whole marker gone, the model file loses its note too, 50 bytes in all, and ends
            // right after its last value.
            size_t cut = c.wholeMarker ? marker + file.unread : marker / 2;
            ASSERT_GT(bytes.size(), cut);
            WriteFileBytes(file.path, bytes.substr(0, bytes.size() - cut));
        }

        // A new context and a model opened from disk, so what is compared below comes from the cut
        // files and not from the saved model's memory.
        StrovaContext reader;
        std::unique_ptr<StrovaModel> opened(StrovaModel::UnarchiveModel(&reader, Text(saved->path)));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(ModelValues(opened.get()), ModelValues(saved->model));
        // A cut marker does not make the open fail, but the model must still report it.
        EXPECT_EQ(opened->AnyFileTruncated(), 1);
        EXPECT_EQ(opened->LoadWireframe(), 1);
        // Found by identifier, which has to be the same in the file as in the saved model.
        StrovaGeometry *geometry = opened->GridGeometryIdentifiedBy(saved->geometry->Identifier());
        ASSERT_NE(geometry, nullptr);
        ASSERT_EQ(geometry->Load(), 1);
        EXPECT_EQ(GeometryValues(geometry), GeometryValues(saved->geometry));
        for (int n = 0; n < geometry->PropertyCount(); n++) {
            SCOPED_TRACE(n);
            StrovaArray *data = geometry->NthStrovaProperty(n)->Data();
            // Asked before the load: the array reports its file as cut even though the load that
            // follows gives every value.
            EXPECT_EQ(data->FileTruncated(), 1);
            ASSERT_EQ(data->Load(), 1);
            // Compared with the values the saved model still holds in memory, not with an earlier
            // load of the same file, so this checks the whole way from memory to file and back.
            EXPECT_EQ(ValuesOf(data), ValuesOf(saved->geometry->NthStrovaProperty(n)->Data()));
        }
        StrovaColorTable *table = opened->ColorTableList()->TableFor(Text("poro"));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->Load(), 1);
        EXPECT_EQ(ColorRows(table), ColorRows(saved->colors));
        StrovaTripletArray *coordinates = opened->NthStrovaReferenceSurface(0)->NthIJSurface(0)->Geometry();
        ASSERT_EQ(coordinates->Load(), 1);
        EXPECT_EQ(Coordinates(coordinates), Coordinates(saved->surface->NthIJSurface(0)->Geometry()));
        EXPECT_FALSE(myfreadfailed(&reader));
    }
}

} // namespace
