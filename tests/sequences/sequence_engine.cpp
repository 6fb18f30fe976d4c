// The sequence engine: generator, reference, runner, comparison and shrinker.

#include "sequence_engine.hpp"

#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaArray.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayFragment.h"
#include "StrovaArrayFragmentFloat.h"
#include "StrovaArrayFragmentInt.h"
#include "StrovaArrayInt.h"
#include "StrovaBlock.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaHorizon.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaPolyLine.h"
#include "StrovaProperty.h"
#include "StrovaQuadrupletArray.h"
#include "StrovaReferenceSurface.h"
#include "StrovaReservoir.h"
#include "StrovaSection.h"
#include "StrovaSurface.h"
#include "StrovaTrimVertex.h"
#include "StrovaTripletArray.h"
#include "StrovaUnit.h"
#include "StrovaWellbore.h"
#include "StrovaWireframe.h"
#include "cNameValuePair.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <tuple>

#include <unistd.h>

namespace seq {

// ---------------------------------------------------------------------------
// What each version holds, and the restrictions in force.

// Feature -> first model-file version that holds it. A save at an older
// version leaves the feature out of the file (the model in memory keeps it).
const VersionGate kVersionTable[] = {
    {Feature::ReferenceSurfaceKind, kSurfaceKindFrom, "the kind of a reference surface (version 9 stores none)"},
    {Feature::SurfaceProperties, kSurfacePropertiesFrom, "properties of sections and reference surfaces"},
    {Feature::PropertyLock, kPropertyLockFrom, "a property's lock flag"},
    {Feature::SurfacePropertyAttachment, kSurfacePropertyAttachmentFrom, "where a surface property's values sit"},
    {Feature::Rotation, kRotationFrom, "the model's rotation"},
    {Feature::ModelGeometries, kModelGeometriesFrom, "model-level grid geometries with their properties"},
    {Feature::WireframeOwners, kWireframeRecordsFrom,
     "wireframe records: older files keep every trim vertex and polyline, but place them anew"},
    {Feature::Reservoirs, kReservoirsFrom, "reservoirs"},
    {Feature::WellboreMeasuredDepths, kMeasuredDepthsFrom, "the measured depths of a wellbore's trajectory"},
};
const size_t kVersionTableSize = sizeof kVersionTable / sizeof kVersionTable[0];

// The first row for the feature decides. A feature without a row counts as held at every version,
// so a new one that old files cannot hold needs its row before Lose takes it out of the expected
// file.
bool Holds(Feature feature, int version)
{
    for (const VersionGate &gate : kVersionTable)
        if (gate.feature == feature)
            return Since(version, gate.firstVersion);
    return true;
}

// SaveVersion indexes this list with a step's number, so adding or reordering entries changes
// which version a recorded sequence saves at.
const int kWritableVersions[] = {9, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};
const size_t kWritableVersionCount = sizeof kWritableVersions / sizeof kWritableVersions[0];

// Sequences the engine does not make, each with its reason; Skipped() gives
// false for an entry named in STROVA_SEQUENCE_UNSKIP, to try it again.
const KnownFaultSkip kKnownFaultSkips[] = {
    {Skip::DropSurfaceWithWireframe, "DropSurfaceWithWireframe",
     "a dropped section or reference surface leaves its wireframe, with its objects, in the model's set, "
     "owned by no surface: the reference does not model such wireframes"},
};
const size_t kKnownFaultSkipCount = sizeof kKnownFaultSkips / sizeof kKnownFaultSkips[0];

bool Skipped(Skip skip)
{
    // Read once, at the first call, so changing the variable later in the process has no effect.
    // The commas put around the list let a name match whole only: DropSurface would be looked up
    // as ",DropSurface," and not be found inside a longer name. An unset variable gives ",,",
    // which leaves each skip in force, and "all" must stand alone to lift them together.
    static const std::string unskipped = [] {
        const char *given = std::getenv("STROVA_SEQUENCE_UNSKIP");
        return "," + std::string(given != nullptr ? given : "") + ",";
    }();
    for (const KnownFaultSkip &entry : kKnownFaultSkips)
        if (entry.skip == skip)
            return unskipped != ",all," && unskipped.find("," + std::string(entry.name) + ",") == std::string::npos;
    return false;
}

namespace {

char *Text(const std::string &text)
{
    // The library takes plain char pointers. This one points into the string itself and lasts no
    // longer than it does: for a literal, the temporary string is gone at the end of the full
    // expression, so the result must not be kept in a variable.
    return const_cast<char *>(text.c_str());
}

// ---------------------------------------------------------------------------
// The reference: plain values, identifiers and links.

struct Box
{
    // First index and count on each axis. A box may start at -1 or reach past the grid, and Apply
    // ignores what lies outside. An nk of -1 means the box has no K range, so its I-J values go to
    // whatever layer is walked.
    int i0 = 0, ni = 0, j0 = 0, nj = 0, k0 = -1, nk = -1;
    bool threeD = false;
    std::vector<double> values;
};

// One property as the reference sees it, both in the model in memory and in the snapshot of a
// file. The library object is found again through id, so no library pointer is kept here.
struct Prop
{
    int id = 0;
    std::string name;
    bool isInt = false;
    bool node = false;        // attached to the nodes (else to the cells)
    bool cellCentered = true; // the array's own flag, which decides its value count
    bool locked = false;
    // False when the library's array was not in memory as it was read; CompareProps then leaves
    // the values out and compares the rest.
    bool known = true;
    // Integers and floats share this list, since a double holds both exactly. Boxes in pending are
    // not laid into it until the library writes or carries them, because a load in between
    // discards them.
    std::vector<double> values;
    // Fragment edits made while the array is not loaded: they reach the data
    // file through Unload, or through a save that carries the array over
    // (CarryPending), never through a save in place.
    std::vector<Box> pending;
};

struct Vertex
{
    int id = 0;
    double x = 0, y = 0, z = 0;
    // Ordering by identifier lets CompareWireObjects line up the vertices of two models whatever
    // wireframes they came from.
    bool operator<(const Vertex &o) const { return id < o.id; }
};

struct Poly
{
    // The ends are kept as vertex identifiers, with -1 for an end the library gives as null.
    int id = 0, left = 0, right = 0;
    bool operator<(const Poly &o) const { return id < o.id; }
};

struct Surface
{
    int id = 0;
    std::string name;
    int type = 0;
    int ni = 0, nj = 0;
    bool known = true;
    std::vector<float> xyz; // all X, all Y, all Z
    std::vector<Prop> props;
    std::vector<Vertex> vertices;
    std::vector<Poly> polylines;
};

struct Geometry
{
    int id = 0;
    int ni = 0, nj = 0, nk = 0;
    bool known = true;
    // K runs fastest here, unlike in the property values: with nj = 3 and nk = 2, node (1, 2, 1)
    // is at (1 * 3 + 2) * 2 + 1 = 11.
    std::vector<float> z; // (i * nj + j) * nk + k
    std::vector<Prop> props;
};

struct Wellbore
{
    int id = 0;
    std::string name;
    int n = 0;
    bool known = true;
    // Holds 4 * n values in memory, but 3 * n in the snapshot of a file whose version has no
    // measured depths.
    std::vector<float> trajectory; // all X, Y, Z, then measured depths
};

struct Reservoir
{
    int id = 0;
    std::string name;
    // Identifiers of the member units in the order they were added. Dropping a unit leaves its
    // identifier here, so the comparison expects the library's reservoir to go on listing it.
    std::vector<int> units;
};

struct Named
{
    int id = 0;
    std::string name;
};

struct Model
{
    std::string name = "Seq";
    float rotation = 0.0f;
    // A map, so the order in which the library lists the pairs does not matter, only names and
    // values.
    std::map<std::string, std::string> pairs;
    std::vector<Named> units, horizons, blocks;
    std::vector<Surface> sections, references;
    std::vector<Geometry> geometries;
    std::vector<Wellbore> wellbores;
    std::vector<Reservoir> reservoirs;
    // False when some wireframe data were not in memory; Compare then looks at no vertex or
    // polyline.
    bool wireKnown = true;
    // False once the wireframes went through a version without wireframe records. The vertices and
    // polylines are still expected with their identifiers and values, but no longer on a
    // particular surface.
    bool wireOwnersKnown = true;
    // Read from the library: wireframe objects whose owner is no surface.
    std::vector<Vertex> looseVertices;
    std::vector<Poly> loosePolylines;
};

// What a file of that version holds of the model: the one place that applies
// kVersionTable. Fragment edits still pending reach no file through a save.
Model Lose(Model m, int version)
{
    // The model comes in by value, so what is taken away here stays in the caller's reference.
    // Surface properties go first, as the attachment only matters for those that remain.
    for (std::vector<Surface> *list : {&m.sections, &m.references})
        for (Surface &s : *list) {
            if (!Holds(Feature::SurfaceProperties, version))
                s.props.clear();
            for (Prop &p : s.props) {
                if (!Holds(Feature::SurfacePropertyAttachment, version))
                    p.node = false;
            }
        }
    if (!Holds(Feature::ReferenceSurfaceKind, version))
        for (Surface &s : m.references)
            s.type = StrovaSurface::AUXILLIARY;
    if (!Holds(Feature::Rotation, version))
        m.rotation = 0.0f;
    if (!Holds(Feature::ModelGeometries, version))
        m.geometries.clear();
    // The vertices stay listed under their surfaces; only the promise about which surface owns
    // them is withdrawn, and CompareWireObjects then pools them all.
    if (!Holds(Feature::WireframeOwners, version))
        m.wireOwnersKnown = false;
    if (!Holds(Feature::Reservoirs, version))
        m.reservoirs.clear();
    // Cuts the fourth column: a wellbore of 3 nodes goes from 12 values to the 9 of X, Y and Z.
    if (!Holds(Feature::WellboreMeasuredDepths, version))
        for (Wellbore &w : m.wellbores)
            if (w.known)
                w.trajectory.resize(static_cast<size_t>(3 * w.n));
    auto eachProp = [&m](auto &&f) {
        for (Geometry &g : m.geometries)
            for (Prop &p : g.props)
                f(p);
        for (std::vector<Surface> *list : {&m.sections, &m.references})
            for (Surface &s : *list)
                for (Prop &p : s.props)
                    f(p);
    };
    // Runs after the version's cuts, so it visits only the properties that survive. A snapshot
    // never carries pending boxes: if an edit is to be in the file, CarryPending has to lay it
    // into the values before this.
    eachProp([version](Prop &p) {
        p.pending.clear();
        if (!Holds(Feature::PropertyLock, version))
            p.locked = false;
    });
    return m;
}

// ---------------------------------------------------------------------------
// Comparison.

class Differ
{
public:
    // Only the first twelve differences are written out, so one early mistake does not flood the
    // message, while count goes on rising. The order of the checks matters as well, since
    // Signature takes its key from the first lines.
    void Add(const std::string &where, const std::string &what)
    {
        if (count++ < 12)
            text += where + ": " + what + "\n";
    }
    bool Any() const { return count > 0; }
    std::string text;
    int count = 0;
};

template <typename T>
std::string Join(const std::vector<T> &values)
{
    std::ostringstream out;
    out << "[";
    for (size_t n = 0; n < values.size(); n++)
        out << (n ? " " : "") << values[n];
    out << "]";
    return out.str();
}

template <typename T>
std::vector<int> Ids(const std::vector<T> &list)
{
    std::vector<int> ids;
    for (const T &each : list)
        ids.push_back(each.id);
    return ids;
}

template <typename A, typename B>
void Same(Differ &d, const std::string &where, const A &want, const B &got)
{
    // Written as a negated equality, so a type without an unequal operator will do, and a NaN on
    // either side is reported as a difference.
    if (!(want == got)) {
        std::ostringstream out;
        out << "expected " << want << ", got " << got;
        d.Add(where, out.str());
    }
}

template <typename T>
bool SameIds(Differ &d, const std::string &where, const std::vector<T> &want, const std::vector<T> &got)
{
    std::vector<int> a = Ids(want), b = Ids(got);
    // Order counts: the same identifiers in another order are a difference. Callers stop on false,
    // because they pair the two lists by index and would otherwise compare unrelated objects.
    if (a != b) {
        d.Add(where, "identifiers expected " + Join(a) + ", got " + Join(b));
        return false;
    }
    return true;
}

template <typename T>
void SameValues(Differ &d, const std::string &where, const std::vector<T> &want, const std::vector<T> &got)
{
    // Lengths are checked first, since the loop below indexes both lists with one counter.
    if (want.size() != got.size()) {
        d.Add(where, "expected " + std::to_string(want.size()) + " values, got " + std::to_string(got.size()));
        return;
    }
    for (size_t n = 0; n < want.size(); n++)
        if (!(want[n] == got[n])) {
            std::ostringstream out;
            out << "value " << n << " expected " << want[n] << ", got " << got[n] << "; expected " << Join(want)
                << ", got " << Join(got);
            d.Add(where, out.str());
            return;
        }
}

void CompareProps(Differ &d, const std::string &where, const std::vector<Prop> &want, const std::vector<Prop> &got)
{
    if (!SameIds(d, where + " properties", want, got))
        return;
    for (size_t n = 0; n < want.size(); n++) {
        const Prop &a = want[n], &b = got[n];
        std::string at = where + " property " + std::to_string(a.id);
        Same(d, at + " name", a.name, b.name);
        Same(d, at + " int", a.isInt, b.isInt);
        Same(d, at + " node-centred", a.node, b.node);
        Same(d, at + " cell-centred array", a.cellCentered, b.cellCentered);
        Same(d, at + " locked", a.locked, b.locked);
        // Unloaded values on either side are passed over, which lets CheckLive compare a model
        // without loading its arrays.
        if (a.known && b.known)
            SameValues(d, at + " values", a.values, b.values);
    }
}

void CompareSurfaces(Differ &d, const std::string &kind, const std::vector<Surface> &want,
                     const std::vector<Surface> &got, bool wires)
{
    if (!SameIds(d, kind, want, got))
        return;
    for (size_t n = 0; n < want.size(); n++) {
        const Surface &a = want[n], &b = got[n];
        std::string at = kind + " " + std::to_string(a.id);
        // ReadSurface reads a name for sections only, so for reference surfaces there is nothing
        // to compare.
        if (kind == "section")
            Same(d, at + " name", a.name, b.name);
        Same(d, at + " kind", a.type, b.type);
        Same(d, at + " I nodes", a.ni, b.ni);
        Same(d, at + " J nodes", a.nj, b.nj);
        if (a.known && b.known)
            SameValues(d, at + " coordinates", a.xyz, b.xyz);
        CompareProps(d, at, a.props, b.props);
        // Here only identifiers are compared, to show that each object sits on the right surface
        // and in the right order. Coordinates and polyline ends are left to CompareWireObjects,
        // which needs no owners.
        if (wires) {
            std::vector<Vertex> va = a.vertices, vb = b.vertices;
            std::vector<Poly> pa = a.polylines, pb = b.polylines;
            if (Ids(va) != Ids(vb))
                d.Add(at + " trim vertices", "expected " + Join(Ids(va)) + ", got " + Join(Ids(vb)));
            if (Ids(pa) != Ids(pb))
                d.Add(at + " polylines", "expected " + Join(Ids(pa)) + ", got " + Join(Ids(pb)));
        }
    }
}

void CompareWireObjects(Differ &d, const Model &want, const Model &got)
{
    // Collects the objects of all surfaces on each side, and for the library also those that
    // belong to no surface. With ownership out of the picture, a file that places its vertices
    // anew still has to give the same set of them.
    std::vector<Vertex> va, vb = got.looseVertices;
    std::vector<Poly> pa, pb = got.loosePolylines;
    for (const std::vector<Surface> *list : {&want.sections, &want.references})
        for (const Surface &s : *list) {
            va.insert(va.end(), s.vertices.begin(), s.vertices.end());
            pa.insert(pa.end(), s.polylines.begin(), s.polylines.end());
        }
    for (const std::vector<Surface> *list : {&got.sections, &got.references})
        for (const Surface &s : *list) {
            vb.insert(vb.end(), s.vertices.begin(), s.vertices.end());
            pb.insert(pb.end(), s.polylines.begin(), s.polylines.end());
        }
    // Sorting by identifier removes the order that the owners gave; the loops below can then pair
    // entries by index once the identifier lists agree.
    std::sort(va.begin(), va.end());
    std::sort(vb.begin(), vb.end());
    std::sort(pa.begin(), pa.end());
    std::sort(pb.begin(), pb.end());
    if (Ids(va) != Ids(vb)) {
        d.Add("trim vertices", "expected " + Join(Ids(va)) + ", got " + Join(Ids(vb)));
    } else {
        for (size_t n = 0; n < va.size(); n++) {
            std::string at = "trim vertex " + std::to_string(va[n].id);
            Same(d, at + " x", va[n].x, vb[n].x);
            Same(d, at + " y", va[n].y, vb[n].y);
            Same(d, at + " z", va[n].z, vb[n].z);
        }
    }
    if (Ids(pa) != Ids(pb)) {
        d.Add("polylines", "expected " + Join(Ids(pa)) + ", got " + Join(Ids(pb)));
    } else {
        for (size_t n = 0; n < pa.size(); n++) {
            std::string at = "polyline " + std::to_string(pa[n].id);
            Same(d, at + " left vertex", pa[n].left, pb[n].left);
            Same(d, at + " right vertex", pa[n].right, pb[n].right);
        }
    }
}

// Gives an empty text when nothing differs, and callers take that as the test. What either side
// does not have in memory is left out. A mismatch in one list of objects does not stop the checks
// of the other lists.
std::string Compare(const Model &want, const Model &got)
{
    Differ d;
    Same(d, "model name", want.name, got.name);
    Same(d, "rotation", want.rotation, got.rotation);
    if (want.pairs != got.pairs) {
        std::string a, b;
        for (auto &p : want.pairs)
            a += p.first + "=" + p.second + " ";
        for (auto &p : got.pairs)
            b += p.first + "=" + p.second + " ";
        d.Add("name/value pairs", "expected " + a + ", got " + b);
    }
    struct NamedList
    {
        const char *kind;
        const std::vector<Named> *a, *b;
    };
    for (NamedList l : {NamedList{"unit", &want.units, &got.units}, NamedList{"horizon", &want.horizons, &got.horizons},
                        NamedList{"block", &want.blocks, &got.blocks}}) {
        if (!SameIds(d, std::string(l.kind) + "s", *l.a, *l.b))
            continue;
        for (size_t n = 0; n < l.a->size(); n++)
            Same(d, std::string(l.kind) + " " + std::to_string((*l.a)[n].id) + " name", (*l.a)[n].name, (*l.b)[n].name);
    }
    bool wires = want.wireKnown && got.wireKnown;
    // Only the expected side is asked about ownership, because Read leaves its own flag at true
    // for whatever it finds.
    bool owners = wires && want.wireOwnersKnown;
    CompareSurfaces(d, "section", want.sections, got.sections, owners);
    CompareSurfaces(d, "reference surface", want.references, got.references, owners);
    if (wires)
        CompareWireObjects(d, want, got);
    // An object without a surface is a difference only while owners are known; after an older
    // version it is already counted in the pooled comparison.
    if (owners && (!got.looseVertices.empty() || !got.loosePolylines.empty()))
        d.Add("wireframes", "objects in wireframes of no surface: " + Join(Ids(got.looseVertices)) + " " +
                                Join(Ids(got.loosePolylines)));
    if (SameIds(d, "geometries", want.geometries, got.geometries)) {
        for (size_t n = 0; n < want.geometries.size(); n++) {
            const Geometry &a = want.geometries[n], &b = got.geometries[n];
            std::string at = "geometry " + std::to_string(a.id);
            Same(d, at + " I nodes", a.ni, b.ni);
            Same(d, at + " J nodes", a.nj, b.nj);
            Same(d, at + " K nodes", a.nk, b.nk);
            if (a.known && b.known)
                SameValues(d, at + " Z values", a.z, b.z);
            CompareProps(d, at, a.props, b.props);
        }
    }
    if (SameIds(d, "wellbores", want.wellbores, got.wellbores)) {
        for (size_t n = 0; n < want.wellbores.size(); n++) {
            const Wellbore &a = want.wellbores[n], &b = got.wellbores[n];
            std::string at = "wellbore " + std::to_string(a.id);
            Same(d, at + " name", a.name, b.name);
            Same(d, at + " nodes", a.n, b.n);
            if (a.known && b.known)
                SameValues(d, at + " trajectory", a.trajectory, b.trajectory);
        }
    }
    if (SameIds(d, "reservoirs", want.reservoirs, got.reservoirs)) {
        for (size_t n = 0; n < want.reservoirs.size(); n++) {
            const Reservoir &a = want.reservoirs[n], &b = got.reservoirs[n];
            std::string at = "reservoir " + std::to_string(a.id);
            Same(d, at + " name", a.name, b.name);
            if (a.units != b.units)
                d.Add(at + " units", "expected " + Join(a.units) + ", got " + Join(b.units));
        }
    }
    return d.text;
}

// ---------------------------------------------------------------------------
// Reading the library's model into the plain form. With load set, side data
// that are not in memory are loaded (only on models the engine throws away).

std::string Str(SKVString *s)
{
    // A null string gets a text of its own, so a name that the library lost does not pass for an
    // empty one.
    return s != nullptr ? std::string(s->NonNullString()) : std::string("<null>");
}

Prop ReadProp(StrovaProperty *p, bool load)
{
    Prop r;
    r.id = p->Identifier();
    StrovaArray *a = p->Data();
    r.name = Str(a->PropertyName());
    r.isInt = a->IsA() == S_StrovaArrayInt;
    r.node = p->PropertyAttachedTo() == StrovaProperty::NODE_CENTERED;
    r.cellCentered = a->CellCentered() != 0;
    r.locked = p->TestLock() != 0;
    if (!a->IsLoaded() && load)
        a->Load();
    // Asked after the optional load. With load false an unloaded array stays unloaded, so looking
    // at the live model does not change the state that the next steps depend on.
    r.known = a->IsLoaded() != 0;
    if (r.known) {
        if (r.isInt) {
            StrovaArrayInt *ints = static_cast<StrovaArrayInt *>(a);
            for (int n = 0; n < ints->ValueLength(); n++)
                r.values.push_back(ints->Value()[n]);
        } else if (a->IsA() == S_StrovaArrayFloat) {
            StrovaArrayFloat *floats = static_cast<StrovaArrayFloat *>(a);
            for (int n = 0; n < floats->ValueLength(); n++)
                r.values.push_back(floats->Value()[n]);
        }
    }
    return r;
}

void ReadTriplets(StrovaTripletArray *t, bool load, bool &known, std::vector<float> &xyz)
{
    // A null array is treated like one that is not loaded. Otherwise the three columns are
    // appended in the order X, Y, Z, the layout that the reference uses for surfaces and
    // wellbores.
    if (t == nullptr) {
        known = false;
        return;
    }
    if (!t->IsLoaded() && load)
        t->Load();
    known = t->IsLoaded() != 0;
    if (!known)
        return;
    float *columns[3] = {t->StrovaGetXValue(), t->StrovaGetYValue(), t->StrovaGetZValue()};
    int lengths[3] = {t->StrovaGetXValueLength(), t->StrovaGetYValueLength(), t->StrovaGetZValueLength()};
    // Each column has its own length and may be null. A missing or short one makes the list
    // shorter, which SameValues reports as a wrong number of values.
    for (int c = 0; c < 3; c++)
        for (int n = 0; n < lengths[c] && columns[c] != nullptr; n++)
            xyz.push_back(columns[c][n]);
}

Surface ReadSurface(StrovaSurface *s, bool load)
{
    Surface r;
    r.id = s->Identifier();
    if (s->IsA() == S_StrovaSection)
        r.name = Str(static_cast<StrovaSection *>(s)->SectionName());
    r.type = s->Type();
    StrovaIJSurface *ij = s->NthIJSurface(0);
    // Only the first IJ surface is read, the one the add steps rely on. Without it or its grid the
    // node counts stay 0, so the comparison still shows the loss although the coordinates count as
    // unknown.
    if (ij != nullptr && ij->Grid() != nullptr) {
        r.ni = ij->Grid()->Axis(0)->Count();
        r.nj = ij->Grid()->Axis(1)->Count();
        ReadTriplets(ij->Geometry(), load, r.known, r.xyz);
    } else {
        r.known = false;
    }
    for (int n = 0; n < s->PropertyCount(); n++)
        r.props.push_back(ReadProp(s->NthStrovaProperty(n), load));
    return r;
}

Model Read(StrovaModel *m, bool load)
{
    Model r;
    r.name = Str(m->ModelName());
    r.rotation = m->Rotation();
    cNameValuePair *pairs = m->NameValuePairs();
    // Null names and values are read as empty text. Should a name be listed twice, the later value
    // wins.
    for (int n = 0; n < pairs->Count(); n++)
        r.pairs[pairs->NthName(n) ? pairs->NthName(n) : ""] = pairs->NthValue(n) ? pairs->NthValue(n) : "";
    for (int n = 0; n < m->UnitCount(); n++)
        r.units.push_back({m->NthStrovaUnit(n)->Identifier(), Str(m->NthStrovaUnit(n)->UnitName())});
    for (int n = 0; n < m->HorizonCount(); n++)
        r.horizons.push_back({m->NthStrovaHorizon(n)->Identifier(), Str(m->NthStrovaHorizon(n)->HorizonName())});
    for (int n = 0; n < m->BlockCount(); n++)
        r.blocks.push_back({m->NthStrovaBlock(n)->Identifier(), Str(m->NthStrovaBlock(n)->BlockName())});
    for (int n = 0; n < m->SectionCount(); n++)
        r.sections.push_back(ReadSurface(m->NthStrovaSection(n), load));
    for (int n = 0; n < m->ReferenceSurfaceCount(); n++)
        r.references.push_back(ReadSurface(m->NthStrovaReferenceSurface(n), load));
    for (int n = 0; n < m->GeometryCount(); n++) {
        StrovaGeometry *g = m->GridGeometry(n);
        Geometry x;
        x.id = g->Identifier();
        x.ni = g->Grid()->Axis(0)->Count();
        x.nj = g->Grid()->Axis(1)->Count();
        x.nk = g->Grid()->Axis(2)->Count();
        if (!g->IsLoaded() && load)
            g->Load();
        x.known = g->IsLoaded() != 0;
        // The loops put K innermost to produce the order that the reference keeps its Z values in.
        if (x.known)
            for (int i = 0; i < x.ni; i++)
                for (int j = 0; j < x.nj; j++)
                    for (int k = 0; k < x.nk; k++)
                        x.z.push_back(g->ZValue(i, j, k));
        for (int p = 0; p < g->PropertyCount(); p++)
            x.props.push_back(ReadProp(g->NthStrovaProperty(p), load));
        r.geometries.push_back(x);
    }
    for (int n = 0; n < m->WellboreCount(); n++) {
        StrovaWellbore *w = m->NthStrovaWellbore(n);
        Wellbore x;
        x.id = w->Identifier();
        x.name = Str(w->WellboreName());
        x.n = w->WellboreGrid()->Axis(0)->Count();
        StrovaQuadrupletArray *q = w->WellboreGeometry();
        ReadTriplets(q, load, x.known, x.trajectory);
        // The depths follow the three coordinate columns. A null q has already made known false,
        // so it is not dereferenced here.
        if (x.known)
            for (int i = 0; i < q->MDValueLength(); i++)
                x.trajectory.push_back(q->MDValue()[i]);
        r.wellbores.push_back(x);
    }
    for (int n = 0; n < m->ReservoirCount(); n++) {
        StrovaReservoir *v = m->NthStrovaReservoir(n);
        Reservoir x;
        x.id = v->Identifier();
        x.name = Str(v->ReservoirName());
        for (int u = 0; u < v->UnitCount(); u++)
            x.units.push_back(v->NthUnitId(u));
        r.reservoirs.push_back(x);
    }
    if (!m->IsWireframeLoaded() && load && m->ExistingModel())
        m->LoadWireframe();
    r.wireKnown = m->IsWireframeLoaded() != 0;
    // One wireframe that is not in memory is enough to make the whole wireframe state unknown. The
    // loop then stops, and the lists filled up to that point are not used by Compare.
    for (int n = 0; r.wireKnown && n < m->WireframeCount(); n++) {
        StrovaWireframe *w = m->NthStrovaWireframe(n);
        // A deleted wireframe still takes up an index in the model, so it has to be stepped over.
        if (w->IsDeleted())
            continue;
        if (!w->IsWireframeLoaded() && load)
            w->LoadWireframe();
        if (!w->IsWireframeLoaded()) {
            r.wireKnown = false;
            break;
        }
        Surface *owner = nullptr;
        int ownerId = w->Owner() != nullptr ? w->Owner()->Identifier() : -1;
        // The surfaces were read above and their lists no longer grow, so the pointer to the owner
        // stays valid while its vertices are filled in.
        for (std::vector<Surface> *list : {&r.sections, &r.references})
            for (Surface &s : *list)
                if (s.id == ownerId)
                    owner = &s;
        // A wireframe whose owner is null or is not among the surfaces of the model goes to the
        // loose lists, so its objects are reported instead of disappearing.
        std::vector<Vertex> &vertices = owner != nullptr ? owner->vertices : r.looseVertices;
        std::vector<Poly> &polylines = owner != nullptr ? owner->polylines : r.loosePolylines;
        for (int v = 0; v < w->VertexCount(); v++) {
            StrovaTrimVertex *t = w->NthStrovaTrimVertex(v);
            vertices.push_back({t->Identifier(), t->X(), t->Y(), t->Z()});
        }
        for (int p = 0; p < w->PolyLineCount(); p++) {
            StrovaPolyLine *l = w->NthStrovaPolyLine(p);
            StrovaTrimVertex *left = l->LeftVertex(), *right = l->RightVertex();
            polylines.push_back({l->Identifier(), left ? left->Identifier() : -1, right ? right->Identifier() : -1});
        }
    }
    return r;
}

// ---------------------------------------------------------------------------
// Values the steps set: multiples of a quarter, exact in every form.

float Val(int seed, int n)
{
    // For a seed that is not negative the result runs from -10 to 14. With seed 5 and n = 2 it is
    // (35 + 26) % 97 = 61, less 40 is 21, times 0.25 is 5.25.
    return static_cast<float>(((seed * 7 + n * 13) % 97) - 40) * 0.25f;
}

int IntVal(int seed, int n)
{
    // For a seed that is not negative this gives -20 to 62: seed 5 and n = 2 give 55 + 10 = 65,
    // less 20 is 45.
    return ((seed * 11 + n * 5) % 83) - 20;
}

int Mod(int value, int count)
{
    // Brings any integer into 0 to count - 1, also a negative one: -7 with count 3 has the
    // remainder -1 and gives 2. The count must be above 0, so the steps that pick from a list
    // return Skipped on an empty one first.
    int m = value % count;
    return m < 0 ? m + count : m;
}

int SaveVersion(int a);

// What one file has to read back as: the model after Lose has cut it down to the version it was
// written at.
struct Snapshot
{
    Model model;
    int version = 36;
};

// The expected state of one model file together with its side files. now is what an opening must
// give, and bak is what Rollback goes back to, meaningful only while hasBak is true.
struct FileState
{
    bool exists = false;
    Snapshot now;
    bool hasBak = false;
    Snapshot bak;
    // The generation of the model object that created the file since the last commit, or -1.
    // Rollback removes such a file instead of restoring it, so it takes no backup.
    int createdGen = -1;
};

// Done also covers a refusal that the library was expected to make. Skipped means the step did not
// apply; Run leaves it out of the executed steps.
enum class Result
{
    Done,
    Skipped,
    Failed
};

// Where a property lives in the reference.
struct PropRef
{
    // Either geometry or surface is set, and prop points into that owner's list. The pointers
    // reach into the vectors of mem, so they are stale as soon as a surface, geometry or property
    // is added or dropped.
    Geometry *geometry = nullptr;
    Surface *surface = nullptr;
    bool section = false;
    Prop *prop = nullptr;
};

// Runs each step twice, on the library's model in live and on the plain reference in mem, and
// keeps in files what every model file written must hold. Saves and reopens compare live with mem,
// and a freshly opened file with its snapshot. The two sides must change together: a step that
// alters only one of them shows up as a difference at a later check.
class Engine
{
public:
    explicit Engine(const std::string &rootIn) : root(rootIn)
    {
        // The live model works with backups, which Rollback needs. The second context only opens
        // files to check them, so its backups are off and its loading switches can change without
        // touching the live model.
        context.SetAutoBackup(1);
        checking.SetAutoBackup(0);
        live = NewModel();
    }

    ~Engine() { delete live; }

    // The entry for callers: it holds back steps that the current file cannot take and notes
    // drops, then hands over to DoStep. Going straight to DoStep would miss both.
    Result Do(const Step &step);
    Result DoStep(const Step &step);

    // Set along with each Failed result; Run puts it into the difference it reports and writes it
    // itself when a step throws.
    std::string failure;

private:
    StrovaModel *NewModel()
    {
        StrovaCoordinateSystem *system = new StrovaCoordinateSystem(
            &context, Text("Local"), StrovaCoordinateSystem::RDF, nullptr, Text("x"), Text("m"), Text("y"), Text("m"),
            Text("z"), Text("m"), 1, 2, 3, 4, 6378137.0, 0.5, 45.0, 0.0, -3.5, 0.0, 500000.0, 0.0);
        // Puts the reference back to an empty model without a file. The name given to the library
        // below must stay equal to the default name in Model. The snapshots in files are kept, as
        // those files may still be on disk.
        mem = Model();
        hasFile = false;
        curPath.clear();
        curVersion = 36;
        return new StrovaModel(Text("Seq"), system);
    }

    Result Fail(const std::string &what)
    {
        failure = what;
        return Result::Failed;
    }

    // Loads held, or unloads it; an unload with a file writes the side file,
    // whose state written() then takes from memory.
    template <class Held, class Written>
    Result LoadOrUnload(Held *held, bool load, const std::string &what, Written written)
    {
        // Nothing to do when the object is already in the wanted state, so a repeated load is not
        // attempted here.
        if ((held->IsLoaded() != 0) == load)
            return Result::Skipped;
        if (load)
            return held->Load() == 1 ? Result::Done : Fail("Load of " + what + " gives 0");
        short unloaded = held->Unload();
        // Without a file there is nowhere to write the data, so the answer of Unload is not judged
        // and the reference stays as it is.
        if (!hasFile)
            return Result::Done;
        if (unloaded != 1)
            return Fail("Unload of " + what + " gives 0");
        // Must come before written: it copies the snapshot into the backup, and written then
        // changes the snapshot. The other way round the backup would hold the new values.
        SideWrite();
        written();
        return Result::Done;
    }

    // Drops the library's object of the reference's record a picks, found by
    // its identifier, and the record with it.
    template <class Record, class Object>
    Result DropNth(std::vector<Record> &list, int a, const char *kind, Object *(StrovaModel::*find)(int),
                   STROVABOOL (StrovaModel::*drop)(Object *))
    {
        if (list.empty())
            return Result::Skipped;
        size_t n = static_cast<size_t>(Mod(a, static_cast<int>(list.size())));
        // The object is looked up by identifier, so the step does not depend on the library
        // numbering its objects as the reference does. A missing object counts as a drop that
        // gives 0.
        Object *object = (live->*find)(list[n].id);
        short dropped = object != nullptr ? (live->*drop)(object) : 0;
        if (dropped != 1)
            return Fail(std::string("dropping ") + kind + " " + std::to_string(list[n].id) + " gives " +
                        std::to_string(dropped));
        // Erased only after the library has confirmed the drop, so a failure message still
        // describes both sides as they were.
        list.erase(list.begin() + static_cast<long>(n));
        return Result::Done;
    }

    std::vector<Surface *> Surfaces()
    {
        // Sections come first, then reference surfaces. A step picks its surface by index in this
        // list, so another order would change what a recorded sequence does.
        std::vector<Surface *> all;
        for (Surface &s : mem.sections)
            all.push_back(&s);
        for (Surface &s : mem.references)
            all.push_back(&s);
        return all;
    }

    bool IsSection(const Surface *s) const
    {
        // Told by address: s must point into one of the two lists of mem, not at a copy. A copy of
        // a section would be looked up among the reference surfaces.
        return s >= mem.sections.data() && s < mem.sections.data() + mem.sections.size();
    }

    StrovaSurface *Find(const Surface *s)
    {
        if (IsSection(s))
            return live->SectionIdentifiedBy(s->id);
        return live->ReferenceSurfaceIdentifiedBy(s->id);
    }

    std::vector<PropRef> Props()
    {
        // Properties of geometries first, then those of the surfaces. As with Surfaces, the steps
        // index this order.
        std::vector<PropRef> all;
        for (Geometry &g : mem.geometries)
            for (Prop &p : g.props)
                all.push_back({&g, nullptr, false, &p});
        for (Surface *s : Surfaces())
            for (Prop &p : s->props)
                all.push_back({nullptr, s, IsSection(s), &p});
        return all;
    }

    StrovaProperty *Find(const PropRef &r)
    {
        if (r.geometry != nullptr) {
            StrovaGeometry *g = live->GridGeometryIdentifiedBy(r.geometry->id);
            return g != nullptr ? g->PropertyIdentifiedBy(r.prop->id) : nullptr;
        }
        StrovaSurface *s = Find(r.surface);
        return s != nullptr ? s->PropertyIdentifiedBy(r.prop->id) : nullptr;
    }

    // The same property in the snapshot of the current file, or null.
    Prop *OnDisk(const PropRef &r)
    {
        // Null is an ordinary answer: the model may have no file, the property may be newer than
        // the last save, or the version of the file may not hold it. A caller that gets null has
        // no snapshot to update.
        if (!hasFile || !files[curPath].exists)
            return nullptr;
        Model &d = files[curPath].now.model;
        if (r.geometry != nullptr) {
            for (Geometry &g : d.geometries)
                if (g.id == r.geometry->id)
                    for (Prop &p : g.props)
                        if (p.id == r.prop->id)
                            return &p;
            return nullptr;
        }
        for (std::vector<Surface> *list : {&d.sections, &d.references})
            for (Surface &s : *list)
                if (s.id == r.surface->id)
                    for (Prop &p : s.props)
                        if (p.id == r.prop->id)
                            return &p;
        return nullptr;
    }

    Surface *OnDisk(const Surface *s)
    {
        if (!hasFile || !files[curPath].exists)
            return nullptr;
        Model &d = files[curPath].now.model;
        for (std::vector<Surface> *list : {&d.sections, &d.references})
            for (Surface &x : *list)
                if (x.id == s->id)
                    return &x;
        return nullptr;
    }

    Geometry *OnDisk(const Geometry *g)
    {
        if (!hasFile || !files[curPath].exists)
            return nullptr;
        for (Geometry &x : files[curPath].now.model.geometries)
            if (x.id == g->id)
                return &x;
        return nullptr;
    }

    std::vector<double> MakeValues(const Prop &p, int count, int seed)
    {
        // Both kinds of value are made as doubles; the int case goes through IntVal, so converting
        // back to int loses nothing.
        std::vector<double> values;
        for (int n = 0; n < count; n++)
            values.push_back(p.isInt ? IntVal(seed, n) : Val(seed, n));
        return values;
    }

    // The extents of the walk of a property's grid (I, J, K; K 0 on two axes).
    void Extents(const PropRef &r, int &ei, int &ej, int &ek)
    {
        int c = r.prop->cellCentered ? 1 : 0;
        // A cell-centred axis has one cell fewer than nodes, so 3 nodes give 2, but an axis with a
        // single node keeps its 1 and does not vanish from the walk.
        auto cells = [c](int nodes) { return nodes > 1 ? nodes - c : nodes; };
        if (r.geometry != nullptr) {
            ei = cells(r.geometry->ni);
            ej = cells(r.geometry->nj);
            ek = cells(r.geometry->nk);
        } else {
            ei = cells(r.surface->ni);
            ej = cells(r.surface->nj);
            // Marks a grid with two axes. Apply then makes a single pass with k = -1 rather than
            // none at all.
            ek = 0;
        }
    }

    static void Apply(std::vector<double> &values, const Box &box, int ei, int ej, int ek)
    {
        int kFirst = ek == 0 ? -1 : 0, kEnd = ek == 0 ? 0 : ek;
        size_t n = 0;
        for (int k = kFirst; k < kEnd; k++)
            for (int j = 0; j < ej; j++)
                for (int i = 0; i < ei; i++, n++) {
                    // The walk can be longer than the value list, so this keeps the write below
                    // inside it.
                    if (n >= values.size())
                        return;
                    if (i < box.i0 || i >= box.i0 + box.ni || j < box.j0 || j >= box.j0 + box.nj)
                        continue;
                    int local = (i - box.i0) + box.ni * (j - box.j0);
                    // Only a box with a K range is limited to its layers and moves on by a whole
                    // I-J layer of its own values per step in K.
                    if (box.nk != -1) {
                        if (k < box.k0 || k >= box.k0 + box.nk)
                            continue;
                        local += box.ni * box.nj * (k - box.k0);
                    }
                    values[n] = box.values[static_cast<size_t>(local)];
                }
    }

    // A save to another path or version carries an unloaded array over
    // from the earlier files: the boxes edited since (always marked changed
    // here) go into the values it writes, and are then dropped. Before a
    // save at a version that holds no record of the property (also one to
    // the same path and version) the values are read into memory with the
    // boxes laid into them likewise.
    void CarryPending(int version, bool carryOver)
    {
        for (PropRef &r : Props()) {
            bool held = Holds(r.geometry != nullptr ? Feature::ModelGeometries : Feature::SurfaceProperties, version);
            // A save in place at a version that holds the property leaves the boxes pending, since
            // the data file is not written again.
            if (!carryOver && held)
                continue;
            int ei, ej, ek;
            Extents(r, ei, ej, ek);
            // Laid in the order they were made, so where two boxes overlap the later one wins.
            for (const Box &box : r.prop->pending)
                Apply(r.prop->values, box, ei, ej, ek);
            // Cleared so that a later unload does not lay the same boxes a second time over values
            // that were set in between.
            r.prop->pending.clear();
        }
    }

    // The checks after a save or a reopen: the model in memory against the
    // reference, without loading anything; the file opened anew, loaded in
    // full, against what the file must hold.
    Result CheckLive(const char *after)
    {
        // Reads without loading, so the check itself leaves every array, surface and wireframe in
        // the state it had.
        std::string diff = Compare(mem, Read(live, false));
        if (!diff.empty())
            return Fail(std::string("model in memory after ") + after + " differs:\n" + diff);
        return Result::Done;
    }

    Result CheckFile(const std::string &path, const char *after, bool delayed)
    {
        // Both switches are set on every call, because the checking context is shared and would
        // otherwise keep the setting of the check before.
        checking.SetLoadOnDemand(delayed ? 1 : 0);
        checking.SetLoadOnDemand2(delayed ? 1 : 0);
        std::unique_ptr<StrovaModel> opened(StrovaModel::UnarchiveModel(&checking, Text(path)));
        FileState &f = files[path];
        // After a rollback that removed the file, the expected result is that nothing opens; a
        // model coming back here is the failure.
        if (!f.exists) {
            if (opened != nullptr)
                return Fail(std::string("after ") + after + " the model file should be gone, but it opens");
            return Result::Done;
        }
        if (opened == nullptr)
            return Fail(std::string("after ") + after + " the model file does not open");
        // Loads everything, which is harmless on this model, as it is deleted on return. This is
        // the check that sees the values of arrays that are unloaded in the live model.
        std::string diff = Compare(f.now.model, Read(opened.get(), true));
        if (!diff.empty())
            return Fail(std::string("file reopened after ") + after + " (version " + std::to_string(f.now.version) +
                        (delayed ? ", delayed loading" : ", immediate loading") + ") differs:\n" + diff);
        return Result::Done;
    }

    // A side file of the current model file is about to be written outside a
    // save (an unload): its backup keeps the state since the last commit.
    FileState *SideWrite()
    {
        if (!hasFile)
            return nullptr;
        FileState &f = files[curPath];
        // Only the first write since the last commit makes the backup; later ones must not replace
        // it, or Rollback would return to a state in between. A file this model object created
        // since then gets none.
        if (f.exists && !f.hasBak && f.createdGen != generation) {
            f.hasBak = true;
            f.bak = f.now;
        }
        return f.exists ? &f : nullptr;
    }

    void Saved(const std::string &path, int version)
    {
        // The model file has now been written from the current model and no longer names what was
        // dropped, so this path does not hold back a commit any more.
        dropPaths.erase(path);
        FileState &f = files[path];
        // A file this model object created since the last commit gets no
        // backup: Rollback removes it.
        if (!f.hasBak && f.createdGen != generation) {
            if (f.exists) {
                f.hasBak = true;
                // Taken before now is overwritten below. A file that does not exist yet has
                // nothing to back up and is marked as created by this generation instead.
                f.bak = f.now;
            } else {
                f.createdGen = generation;
            }
        }
        f.exists = true;
        // Whatever CarryPending has to lay into the values must be there by now, as Lose copies
        // mem and empties the pending boxes of the copy.
        f.now.model = Lose(mem, version);
        f.now.version = version;
        // The model belongs to the new path from here on: later unloads, commits and rollbacks act
        // on this file and no longer on the one before.
        curPath = path;
        curVersion = version;
        hasFile = true;
    }

    Result Reopen(bool delayedProperties, bool delayedGeometry, const char *after)
    {
        // When a rollback removed the model file, start anew: the files of
        // other paths are only partly rolled back (their own backups stay,
        // the files this model created there are removed).
        std::string path = hasFile && files[curPath].exists ? curPath : std::string();
        delete live;
        live = nullptr;
        // Files the old model object created no longer count as its own, so the next write to them
        // makes a backup like that of any other file.
        generation++;
        dropPaths.clear();
        if (path.empty()) {
            live = NewModel();
            return Result::Done;
        }
        context.SetLoadOnDemand(delayedProperties ? 1 : 0);
        context.SetLoadOnDemand2(delayedGeometry ? 1 : 0);
        live = StrovaModel::UnarchiveModel(&context, Text(path));
        if (live == nullptr) {
            // A failed opening still leaves a usable model, as live must not be null for the steps
            // and checks that use it.
            live = NewModel();
            return Fail(std::string("reopening after ") + after + " gives no model");
        }
        // Changes that were never saved end here, because the reference is replaced by what the
        // file holds. That includes what its version left out.
        mem = files[path].now.model;
        curPath = path;
        curVersion = files[path].now.version;
        hasFile = true;
        Result r = CheckLive(after);
        if (r != Result::Done)
            return r;
        // Opens the file with the opposite of the live model's property setting, so one reopen
        // tries both delayed and immediate loading on the same file.
        return CheckFile(path, after, !delayedProperties);
    }

    std::string NewDirectory()
    {
        // The counter only rises, so a save to a new directory cannot meet the files of an earlier
        // one.
        std::string dir = root + "/m" + std::to_string(++directories);
        std::filesystem::create_directories(dir);
        return dir;
    }

    static std::string ModelPath(const std::string &dir, bool binary)
    {
        // The file takes the name of its directory: /tmp/x/m3 gives /tmp/x/m3/m3.bin or m3.txt.
        // SaveAs passes only the directory to the library, so this must match the name the library
        // chooses; otherwise the check opens the wrong path.
        std::string base = std::filesystem::path(dir).filename().string();
        return dir + "/" + base + (binary ? ".bin" : ".txt");
    }

    // The objects whose wireframe data the model's wireframe file holds, in
    // the order the file holds them: the file names none of them, so it
    // reads back only into the same objects.
    static std::vector<int> Structure(const Model &m)
    {
        // A 0 closes each list and property identifiers are negated, so an identifier that moves
        // from one list to another changes the result. Block 4 and section 7 with property 9, and
        // nothing else, give 4 0 0 7 -9 0 0.
        std::vector<int> ids;
        for (const Named &b : m.blocks)
            ids.push_back(b.id);
        ids.push_back(0);
        for (const Named &h : m.horizons)
            ids.push_back(h.id);
        ids.push_back(0);
        for (const std::vector<Surface> *list : {&m.sections, &m.references}) {
            for (const Surface &x : *list) {
                ids.push_back(x.id);
                for (const Prop &p : x.props)
                    ids.push_back(-p.id);
            }
            ids.push_back(0);
        }
        return ids;
    }

    bool StructureAsSaved()
    {
        // Compares with the last snapshot of the current file. Any object added or dropped since
        // then gives false, and the wireframe steps are skipped until the next save.
        return hasFile && files[curPath].exists && Structure(mem) == Structure(files[curPath].now.model);
    }

    // Makes sure the model's wireframe data are in memory.
    bool WireframeIn()
    {
        if (live->IsWireframeLoaded())
            return true;
        // Returns false without setting a failure text, so a caller that turns false into Failed
        // has to rule out a model with no file and no wireframe first.
        if (!hasFile)
            return false;
        if (live->LoadWireframe() != 1) {
            Fail("LoadWireframe of a saved model gives 0");
            return false;
        }
        return true;
    }

    // Searches every wireframe rather than the one of a given surface, and loads each one on the
    // way if it is not in memory. Null means that no wireframe of the model has the vertex.
    StrovaTrimVertex *FindVertex(int id)
    {
        for (int n = 0; n < live->WireframeCount(); n++) {
            StrovaWireframe *w = live->NthStrovaWireframe(n);
            if (!w->IsWireframeLoaded())
                w->LoadWireframe();
            StrovaTrimVertex *v = w->TrimVertexIdentifiedBy(id);
            if (v != nullptr)
                return v;
        }
        return nullptr;
    }

    std::string root;
    StrovaContext context;
    StrovaContext checking;
    // Owned by the engine: Reopen deletes and replaces it, and the destructor deletes the last
    // one. No pointer to one of its objects may be kept across a Reopen or a Rollback step.
    StrovaModel *live = nullptr;
    Model mem;
    bool hasFile = false;
    // This and curVersion have meaning only while hasFile is true. The path can still name a file
    // that a rollback removed, so its entry in files tells whether it exists.
    std::string curPath;
    int curVersion = 36;
    // Counts the model objects that Reopen has ended. Comparing it with createdGen tells whether
    // the present object made a file.
    int generation = 0;
    int directories = 0;
    // The model files beside which something was dropped (its side files
    // scheduled for deletion) since they were last saved, in this model
    // object's life.
    std::set<std::string> dropPaths;
    // Keeps one entry for each path saved to, also after the model moves elsewhere, since a commit
    // or rollback also settles the files created at other paths.
    std::map<std::string, FileState> files;
};

Result Engine::Do(const Step &s)
{
    switch (s.op) {
    case Op::UnloadArray:
    case Op::UnloadSurface:
    case Op::UnloadGeometry:
    case Op::EditFragment:
        // A file of version 9 holds the values inline: unloading drops them
        // unwritten, with no data file to load them from again.
        if (hasFile && IsOldestWritten(curVersion))
            return Result::Skipped;
        break;
    default:
        break;
    }
    switch (s.op) {
    case Op::DropUnit:
    case Op::DropHorizon:
    case Op::DropBlock:
    case Op::DropSection:
    case Op::DropReference:
    case Op::DropGeometry:
    case Op::DropProperty:
    case Op::DropWellbore:
    case Op::DropReservoir:
        if (hasFile)
            dropPaths.insert(curPath);
        break;
    default:
        break;
    }
    return DoStep(s);
}

// Each case changes the library first and then the reference. As a rule s.a picks the object from
// a list, s.b gives shapes or flags and s.c seeds names and values. These readings define what a
// recorded sequence means, so changing one changes all stored cases that use it.
Result Engine::DoStep(const Step &s)
{
    switch (s.op) {
    case Op::AddUnit: {
        // Names may repeat, as only a hundred exist. That does no harm, because objects are
        // matched by the identifier the library gives them.
        std::string name = "U" + std::to_string(Mod(s.a, 100));
        StrovaUnit *u = new StrovaUnit(Text(name), live);
        mem.units.push_back({u->Identifier(), name});
        return Result::Done;
    }
    case Op::AddHorizon: {
        std::string name = "H" + std::to_string(Mod(s.a, 100));
        StrovaHorizon *h = new StrovaHorizon(Text(name), live);
        mem.horizons.push_back({h->Identifier(), name});
        return Result::Done;
    }
    case Op::AddBlock: {
        std::string name = "B" + std::to_string(Mod(s.a, 100));
        StrovaBlock *b = new StrovaBlock(Text(name), live);
        mem.blocks.push_back({b->Identifier(), name});
        return Result::Done;
    }
    case Op::DropUnit:
        return DropNth(mem.units, s.a, "unit", &StrovaModel::UnitIdentifiedBy, &StrovaModel::DropStrovaUnit);
    case Op::DropHorizon:
        return DropNth(mem.horizons, s.a, "horizon", &StrovaModel::HorizonIdentifiedBy,
                       &StrovaModel::DropStrovaHorizon);
    case Op::DropBlock:
        return DropNth(mem.blocks, s.a, "block", &StrovaModel::BlockIdentifiedBy, &StrovaModel::DropStrovaBlock);
    case Op::AddSection:
    case Op::AddReference: {
        bool section = s.op == Op::AddSection;
        Surface r;
        r.type = Mod(s.a, 9);
        // Each grid is 2 or 3 nodes wide on an axis, and the two axes use different parts of s.b:
        // 2 gives 2 by 3 nodes, 3 gives 3 by 3.
        r.ni = 2 + Mod(s.b, 2);
        r.nj = 2 + Mod(s.b / 2, 2);
        int n = r.ni * r.nj;
        for (int c = 0; c < 3; c++)
            for (int i = 0; i < n; i++)
                r.xyz.push_back(c == 2 ? 1000.0f + Val(s.c, i)
                                       : static_cast<float>(10 * (c == 0 ? i % r.ni : i / r.ni)));
        StrovaSurface *made;
        if (section) {
            r.name = "S" + std::to_string(Mod(s.c, 1000));
            made = new StrovaSection(StrovaCoordinateSystem::LUF, Text(r.name), live,
                                     static_cast<StrovaSurface::SurfaceType>(r.type), 0, r.ni, 0, r.nj, -999.0f,
                                     r.xyz.data());
        } else {
            made = new StrovaReferenceSurface(live, StrovaCoordinateSystem::LUF, 0, r.ni, 0, r.nj, -999.0f,
                                              r.xyz.data(), static_cast<StrovaSurface::SurfaceType>(r.type));
        }
        // The identifier exists only once the library has made the object, and it must be set
        // before the record is copied into the list below.
        r.id = made->Identifier();
        (section ? mem.sections : mem.references).push_back(r);
        return Result::Done;
    }
    case Op::DropSection:
    case Op::DropReference: {
        bool section = s.op == Op::DropSection;
        std::vector<Surface> &list = section ? mem.sections : mem.references;
        if (list.empty())
            return Result::Skipped;
        size_t n = static_cast<size_t>(Mod(s.a, static_cast<int>(list.size())));
        // When owners are not known, a surface without listed vertices may still have a wireframe
        // in the library, so it is held back as well.
        if (Skipped(Skip::DropSurfaceWithWireframe) &&
            (!list[n].vertices.empty() || !list[n].polylines.empty() || !mem.wireOwnersKnown))
            return Result::Skipped;
        StrovaSurface *found = Find(&list[n]);
        short dropped = 0;
        if (section)
            dropped = found != nullptr ? live->DropStrovaSection(static_cast<StrovaSection *>(found)) : 0;
        else
            dropped =
                found != nullptr ? live->DropStrovaReferenceSurface(static_cast<StrovaReferenceSurface *>(found)) : 0;
        if (dropped != 1)
            return Fail("dropping surface " + std::to_string(list[n].id) + " gives " + std::to_string(dropped));
        list.erase(list.begin() + static_cast<long>(n));
        return Result::Done;
    }
    case Op::AddSurfaceProperty: {
        std::vector<Surface *> all = Surfaces();
        if (all.empty())
            return Result::Skipped;
        Surface *r = all[static_cast<size_t>(Mod(s.a, static_cast<int>(all.size())))];
        StrovaSurface *found = Find(r);
        if (found == nullptr || found->NthIJSurface(0) == nullptr)
            return Fail("surface " + std::to_string(r->id) + " or its IJ surface is missing");
        Prop p;
        p.isInt = Mod(s.b, 2) == 1;
        p.node = Mod(s.b / 2, 2) == 1;
        // Both flags come from one choice here, but they are kept apart because a file of an older
        // version may lose the attachment while the array keeps its own flag.
        p.cellCentered = !p.node;
        p.name = "P" + std::to_string(Mod(s.c, 1000));
        // Cell values need one fewer per axis: 3 by 2 nodes hold 6 node values or 2 cell values.
        int count = p.node ? r->ni * r->nj : (r->ni - 1) * (r->nj - 1);
        p.values = MakeValues(p, count, s.c);
        StrovaProperty::AttachmentPoint at = p.node ? StrovaProperty::NODE_CENTERED : StrovaProperty::CELL_CENTERED;
        StrovaProperty *made;
        if (p.isInt) {
            // Handed to the constructor below; the engine keeps no pointer to it and does not
            // delete it.
            int *v = new int[static_cast<size_t>(count)];
            for (int i = 0; i < count; i++)
                v[i] = static_cast<int>(p.values[static_cast<size_t>(i)]);
            made = new StrovaProperty(found, Text(p.name), Text("code"), Text(""), StrovaProperty::FRONT, -1, v, at,
                                      found->NthIJSurface(0));
        } else {
            float *v = new float[static_cast<size_t>(count)];
            for (int i = 0; i < count; i++)
                v[i] = static_cast<float>(p.values[static_cast<size_t>(i)]);
            made = new StrovaProperty(found, Text(p.name), Text("depth"), Text("m"), StrovaProperty::FRONT, -999.0f, v,
                                      at, found->NthIJSurface(0));
        }
        p.id = made->Identifier();
        r->props.push_back(p);
        return Result::Done;
    }
    case Op::AddGeometry: {
        Geometry g;
        // Three different parts of s.a set the axes: 5 gives 3, 2 and 3 nodes along I, J and K.
        g.ni = 2 + Mod(s.a, 2);
        g.nj = 2 + Mod(s.a / 2, 2);
        g.nk = 2 + Mod(s.a / 4, 2);
        StrovaGrid *grid = new StrovaGrid(live->Context(), StrovaCoordinateSystem::LUF, nullptr, 0.0f, 10.0f, 0, g.ni,
                                          nullptr, 0.0f, 10.0f, 0, g.nj, 1000.0f, 5.0f, 0, g.nk);
        StrovaGeometry *made = new StrovaGeometry(live, grid, -999.0f);
        live->AddGeometry(made);
        g.id = made->Identifier();
        g.z.resize(static_cast<size_t>(g.ni * g.nj * g.nk));
        for (int i = 0; i < g.ni; i++)
            for (int j = 0; j < g.nj; j++) {
                // A new array for each column, passed to SetZValue and not deleted here.
                float *column = new float[static_cast<size_t>(g.nk)];
                for (int k = 0; k < g.nk; k++) {
                    // The whole column is shifted by one offset and its nodes stay 5 apart, so
                    // depths increase with K. A quarter of a quarter is still an exact binary
                    // fraction, so the exact comparison holds.
                    column[k] = 1000.0f + 5.0f * static_cast<float>(k) + Val(s.c, i * g.nj + j) * 0.25f;
                    g.z[static_cast<size_t>((i * g.nj + j) * g.nk + k)] = column[k];
                }
                made->SetZValue(i, j, column);
            }
        mem.geometries.push_back(g);
        return Result::Done;
    }
    case Op::DropGeometry: {
        if (mem.geometries.empty())
            return Result::Skipped;
        size_t n = static_cast<size_t>(Mod(s.a, static_cast<int>(mem.geometries.size())));
        StrovaGeometry *g = live->GridGeometryIdentifiedBy(mem.geometries[n].id);
        if (g == nullptr)
            return Fail("geometry " + std::to_string(mem.geometries[n].id) + " is missing");
        // No result is tested here; a geometry that stayed behind would show in the identifier
        // comparison at the next check.
        live->DropGeometry(g);
        mem.geometries.erase(mem.geometries.begin() + static_cast<long>(n));
        return Result::Done;
    }
    case Op::AddGeometryProperty: {
        if (mem.geometries.empty())
            return Result::Skipped;
        Geometry &r = mem.geometries[static_cast<size_t>(Mod(s.a, static_cast<int>(mem.geometries.size())))];
        StrovaGeometry *g = live->GridGeometryIdentifiedBy(r.id);
        if (g == nullptr)
            return Fail("geometry " + std::to_string(r.id) + " is missing");
        Prop p;
        p.isInt = Mod(s.b, 2) == 1;
        p.node = Mod(s.b / 2, 2) == 1;
        p.cellCentered = !p.node;
        p.name = "G" + std::to_string(Mod(s.c, 1000));
        // With 3, 2 and 3 nodes this is 18 node values or 2 * 1 * 2 = 4 cell values.
        int count = p.node ? r.ni * r.nj * r.nk : (r.ni - 1) * (r.nj - 1) * (r.nk - 1);
        p.values = MakeValues(p, count, s.c);
        StrovaProperty::AttachmentPoint at = p.node ? StrovaProperty::NODE_CENTERED : StrovaProperty::CELL_CENTERED;
        StrovaProperty *made;
        if (p.isInt) {
            int *v = new int[static_cast<size_t>(count)];
            for (int i = 0; i < count; i++)
                v[i] = static_cast<int>(p.values[static_cast<size_t>(i)]);
            made = new StrovaProperty(g, Text(p.name), Text("code"), Text(""), -1, v, at);
        } else {
            float *v = new float[static_cast<size_t>(count)];
            for (int i = 0; i < count; i++)
                v[i] = static_cast<float>(p.values[static_cast<size_t>(i)]);
            made = new StrovaProperty(g, Text(p.name), Text("porosity"), Text("frac"), -999.0f, v, at);
        }
        p.id = made->Identifier();
        r.props.push_back(p);
        return Result::Done;
    }
    case Op::DropProperty:
    case Op::SetValues:
    case Op::EditFragment:
    case Op::LoadArray:
    case Op::UnloadArray:
    case Op::LockProperty: {
        std::vector<PropRef> all = Props();
        if (s.op == Op::LoadArray || s.op == Op::UnloadArray) {
            // Loads go to arrays that are not loaded, unloads to those that
            // are or that hold fragment edits.
            std::vector<PropRef> some;
            for (PropRef &r : all) {
                StrovaProperty *p = Find(r);
                bool loaded = p != nullptr && p->Data()->IsLoaded();
                // A property that the library cannot find is kept in the list, so that picking it
                // ends in the failure below and is not passed over.
                if (p == nullptr || (s.op == Op::LoadArray) != loaded || !r.prop->pending.empty())
                    some.push_back(r);
            }
            all = some;
        }
        if (all.empty())
            return Result::Skipped;
        // Copies the pointers, not the property, so the changes made through r.prop below land in
        // mem.
        PropRef r = all[static_cast<size_t>(Mod(s.a, static_cast<int>(all.size())))];
        StrovaProperty *p = Find(r);
        if (p == nullptr)
            return Fail("property " + std::to_string(r.prop->id) + " is missing");
        StrovaArray *a = p->Data();
        switch (s.op) {
        case Op::DropProperty: {
            short dropped;
            if (r.geometry != nullptr)
                dropped = live->GridGeometryIdentifiedBy(r.geometry->id)->DropStrovaProperty(p);
            else
                dropped = Find(r.surface)->DropStrovaProperty(p);
            if (dropped != 1)
                return Fail("dropping property " + std::to_string(r.prop->id) + " gives " + std::to_string(dropped));
            std::vector<Prop> &list = r.geometry != nullptr ? r.geometry->props : r.surface->props;
            // The index follows from the address of the property within its owner's list. After
            // this erase r.prop no longer points at the dropped property and must not be used.
            list.erase(list.begin() + (r.prop - list.data()));
            return Result::Done;
        }
        case Op::LockProperty:
            // Turns the library's flag round by what the library itself reports, and the
            // reference's by its own. If the two had drifted apart they stay apart, and the next
            // check tells.
            if (p->TestLock())
                p->ResetLock();
            else
                p->SetLock();
            r.prop->locked = !r.prop->locked;
            return Result::Done;
        case Op::SetValues: {
            if (!a->IsLoaded() && a->Load() != 1)
                return Fail("Load of property " + std::to_string(r.prop->id) + " gives 0");
            // Bringing the array into memory has discarded the boxes, and the new values replace
            // every old one anyway.
            r.prop->pending.clear();
            // The number of values is fixed when the property is made, so the reference's list
            // gives the length that the library's array expects.
            size_t count = r.prop->values.size();
            r.prop->values = MakeValues(*r.prop, static_cast<int>(count), s.c);
            if (r.prop->isInt) {
                std::vector<int> v(count);
                for (size_t i = 0; i < count; i++)
                    v[i] = static_cast<int>(r.prop->values[i]);
                static_cast<StrovaArrayInt *>(a)->SetValue(-1, v.data());
            } else {
                std::vector<float> v(count);
                for (size_t i = 0; i < count; i++)
                    v[i] = static_cast<float>(r.prop->values[i]);
                static_cast<StrovaArrayFloat *>(a)->SetValue(-999.0f, v.data());
            }
            a->MarkChanged();
            return Result::Done;
        }
        case Op::LoadArray: {
            if (a->IsLoaded()) {
                // Loading again reads the data file: what the last write left.
                Prop *disk = OnDisk(r);
                if (disk == nullptr)
                    return Result::Skipped;
                if (a->Load() != 1)
                    return Fail("Load of property " + std::to_string(r.prop->id) + " gives 0");
                // What was changed in memory and not written is lost in the library too, so the
                // reference goes back to its snapshot.
                r.prop->values = disk->values;
            } else if (a->Load() != 1) {
                return Fail("Load of property " + std::to_string(r.prop->id) + " gives 0");
            }
            // The boxes never reached the data file, so the loaded values do not contain them. The
            // reference's values never did either, which is why dropping the boxes is enough.
            r.prop->pending.clear();
            return Result::Done;
        }
        case Op::UnloadArray: {
            if (!a->IsLoaded() && r.prop->pending.empty())
                return Result::Skipped;
            short unloaded = a->Unload();
            if (!hasFile)
                return Result::Done; // a new array cannot be written yet, and stays
            if (unloaded != 1)
                return Fail("Unload of property " + std::to_string(r.prop->id) + " gives 0");
            int ei, ej, ek;
            Extents(r, ei, ej, ek);
            // This is where pending edits reach the data file: the library lays its changed boxes
            // into the file as it unloads, and the reference does the same in the order they were
            // made.
            for (const Box &box : r.prop->pending)
                Apply(r.prop->values, box, ei, ej, ek);
            r.prop->pending.clear();
            // Called before the snapshot changes, so that the backup keeps the values as they were
            // at the last commit.
            SideWrite();
            if (Prop *disk = OnDisk(r))
                disk->values = r.prop->values;
            return Result::Done;
        }
        case Op::EditFragment: {
            if (a->IsLoaded()) {
                // The box is meant for an array that is not in memory. If the library refuses to
                // unload, as it may for a model without a file, the step does not apply.
                if (a->Unload() != 1)
                    return Result::Skipped;
                // The unload wrote the values, so the snapshot and its backup follow, even when
                // the box made below is later discarded.
                SideWrite();
                if (Prop *disk = OnDisk(r))
                    disk->values = r.prop->values;
            }
            Box box;
            // Successive divisions take independent choices out of s.b, and a box may stick out on
            // either side of the grid. For 100: i0 = 0, ni = 1, j0 = 1, nj = 1. On a geometry 100
            // / 81 = 1 also asks for a K range, with k0 = 0 and nk = 1.
            box.i0 = Mod(s.b, 3) - 1;
            box.ni = 1 + Mod(s.b / 3, 3);
            box.j0 = Mod(s.b / 9, 3) - 1;
            box.nj = 1 + Mod(s.b / 27, 3);
            StrovaArrayFragment *f;
            if (r.geometry != nullptr && Mod(s.b / 81, 2) == 1) {
                box.k0 = Mod(s.b / 162, 2);
                box.nk = 1 + Mod(s.b / 324, 2);
                f = a->Create(box.i0, box.ni, box.j0, box.nj, box.k0, box.nk);
            } else {
                if (r.geometry != nullptr) {
                    box.k0 = 0;
                    // A box made without a K range covers all layers of a geometry, each with
                    // values of its own. The count is in nodes, so for a cell-centred array the
                    // last layer of the box lies past the cells and Apply does not use it.
                    box.nk = r.geometry->nk;
                }
                f = a->Create(box.i0, box.ni, box.j0, box.nj);
            }
            if (f == nullptr)
                return Fail("Create of a box gives no fragment");
            int count = f->NodeCount();
            // The -1 of a surface box stands for a single layer in this product.
            int expected = box.ni * box.nj * (box.nk == -1 ? 1 : box.nk);
            if (count != expected)
                return Fail("box of " + std::to_string(expected) + " nodes counts " + std::to_string(count));
            box.values = MakeValues(*r.prop, count, s.c);
            if (r.prop->isInt) {
                std::vector<int> v(static_cast<size_t>(count));
                for (int i = 0; i < count; i++)
                    v[static_cast<size_t>(i)] = static_cast<int>(box.values[static_cast<size_t>(i)]);
                static_cast<StrovaArrayFragmentInt *>(f)->SetValue(v.data());
            } else {
                std::vector<float> v(static_cast<size_t>(count));
                for (int i = 0; i < count; i++)
                    v[static_cast<size_t>(i)] = static_cast<float>(box.values[static_cast<size_t>(i)]);
                static_cast<StrovaArrayFragmentFloat *>(f)->SetValue(v.data());
            }
            a->MarkChanged();
            // Kept aside rather than laid into the values: what becomes of it depends on whether
            // an unload, a save or a load comes next.
            r.prop->pending.push_back(box);
            return Result::Done;
        }
        default:
            return Result::Skipped;
        }
    }
    case Op::SetSurfaceZ:
    case Op::LoadSurface:
    case Op::UnloadSurface: {
        std::vector<Surface *> all = Surfaces();
        if (s.op != Op::SetSurfaceZ) {
            std::vector<Surface *> some;
            for (Surface *r : all) {
                StrovaSurface *found = Find(r);
                StrovaIJSurface *ij = found != nullptr ? found->NthIJSurface(0) : nullptr;
                // Loads pick from the surfaces that are not in memory, unloads from those that
                // are. One without an IJ surface stays in, to be reported as missing.
                if (ij == nullptr || (s.op == Op::LoadSurface) != (ij->Geometry()->IsLoaded() != 0))
                    some.push_back(r);
            }
            all = some;
        }
        if (all.empty())
            return Result::Skipped;
        Surface *r = all[static_cast<size_t>(Mod(s.a, static_cast<int>(all.size())))];
        StrovaSurface *found = Find(r);
        if (found == nullptr || found->NthIJSurface(0) == nullptr)
            return Fail("surface " + std::to_string(r->id) + " or its IJ surface is missing");
        StrovaTripletArray *t = found->NthIJSurface(0)->Geometry();
        if (s.op != Op::SetSurfaceZ)
            return LoadOrUnload(t, s.op == Op::LoadSurface, "the coordinates of surface " + std::to_string(r->id), [&] {
                // The snapshot takes the coordinates from memory, as the unload has just written
                // them. This runs after SideWrite, within LoadOrUnload.
                if (Surface *disk = OnDisk(r))
                    disk->xyz = r->xyz;
            });
        // Brought into memory first, since only Z is replaced and X and Y have to stay as the file
        // holds them.
        if (!t->IsLoaded() && t->Load() != 1)
            return Fail("Load of the coordinates of surface " + std::to_string(r->id) + " gives 0");
        int n = r->ni * r->nj;
        std::vector<float> z(static_cast<size_t>(n));
        for (int i = 0; i < n; i++) {
            z[static_cast<size_t>(i)] = 1000.0f + Val(s.c, i);
            // Z is the third column of the record: with 6 nodes, node 1 is at 2 * 6 + 1 = 13.
            r->xyz[static_cast<size_t>(2 * n + i)] = z[static_cast<size_t>(i)];
        }
        t->SetZValue(z.data());
        t->MarkChanged();
        return Result::Done;
    }
    case Op::SetColumn:
    case Op::LoadGeometry:
    case Op::UnloadGeometry: {
        std::vector<Geometry *> some;
        for (Geometry &r : mem.geometries) {
            StrovaGeometry *g = live->GridGeometryIdentifiedBy(r.id);
            // SetColumn takes any geometry, loaded or not. The other two take those whose state
            // they would change, and a missing one is kept to be reported.
            if (s.op == Op::SetColumn || g == nullptr || (s.op == Op::LoadGeometry) != (g->IsLoaded() != 0))
                some.push_back(&r);
        }
        if (some.empty())
            return Result::Skipped;
        Geometry &r = *some[static_cast<size_t>(Mod(s.a, static_cast<int>(some.size())))];
        StrovaGeometry *g = live->GridGeometryIdentifiedBy(r.id);
        if (g == nullptr)
            return Fail("geometry " + std::to_string(r.id) + " is missing");
        if (s.op != Op::SetColumn)
            return LoadOrUnload(g, s.op == Op::LoadGeometry, "geometry " + std::to_string(r.id), [&] {
                if (Geometry *disk = OnDisk(&r))
                    disk->z = r.z;
            });
        // Loaded before the change, because one column is replaced and the others must keep their
        // values.
        if (!g->IsLoaded() && g->Load() != 1)
            return Fail("Load of geometry " + std::to_string(r.id) + " gives 0");
        int i = Mod(s.b, r.ni), j = Mod(s.b / 3, r.nj);
        float *column = new float[static_cast<size_t>(r.nk)];
        for (int k = 0; k < r.nk; k++) {
            column[k] = 990.0f + 5.0f * static_cast<float>(k) + Val(s.c, k);
            // The same index as in AddGeometry and Read; all three must agree on the order of I, J
            // and K.
            r.z[static_cast<size_t>((i * r.nj + j) * r.nk + k)] = column[k];
        }
        g->SetZValue(i, j, column);
        g->MarkChanged();
        return Result::Done;
    }
    case Op::AddWellbore: {
        Wellbore w;
        w.n = 2 + Mod(s.a, 3);
        w.name = "W" + std::to_string(Mod(s.c, 1000));
        // Fills X, Y and Z with different seeds and the fourth column with measured depths that
        // rise by 10: 1000, 1010, 1020 and so on.
        for (int c = 0; c < 4; c++)
            for (int i = 0; i < w.n; i++)
                w.trajectory.push_back(c == 3 ? 1000.0f + 10.0f * static_cast<float>(i) : Val(s.c + c, i));
        StrovaWellbore *made =
            new StrovaWellbore(StrovaCoordinateSystem::LUF, live, Text(w.name), -999.0f, w.trajectory.data(), 0, w.n);
        w.id = made->Identifier();
        mem.wellbores.push_back(w);
        return Result::Done;
    }
    case Op::DropWellbore:
        return DropNth(mem.wellbores, s.a, "wellbore", &StrovaModel::WellboreIdentifiedBy,
                       &StrovaModel::DropStrovaWellbore);
    case Op::AddReservoir: {
        Reservoir v;
        v.name = "R" + std::to_string(Mod(s.a, 100));
        StrovaReservoir *made = new StrovaReservoir(live, Text(v.name));
        for (size_t u = 0; u < mem.units.size() && u < 6; u++)
            if ((s.b >> u) & 1) {
                StrovaUnit *unit = live->UnitIdentifiedBy(mem.units[u].id);
                if (unit == nullptr)
                    return Fail("unit " + std::to_string(mem.units[u].id) + " is missing");
                made->AddUnit(unit);
                v.units.push_back(mem.units[u].id);
            }
        v.id = made->Identifier();
        mem.reservoirs.push_back(v);
        return Result::Done;
    }
    case Op::DropReservoir:
        return DropNth(mem.reservoirs, s.a, "reservoir", &StrovaModel::ReservoirIdentifiedBy,
                       &StrovaModel::DropStrovaReservoir);
    case Op::AddVertex:
    case Op::AddPolyLine: {
        std::vector<Surface *> all = Surfaces();
        if (s.op == Op::AddPolyLine) {
            // Polylines join two vertices of the surface's own wireframe.
            std::vector<Surface *> some;
            for (Surface *r : all)
                if (r->vertices.size() >= 2 && mem.wireOwnersKnown)
                    some.push_back(r);
            all = some;
        }
        if (all.empty())
            return Result::Skipped;
        Surface *r = all[static_cast<size_t>(Mod(s.a, static_cast<int>(all.size())))];
        // Rules out the one case in which WireframeIn gives false without a failure text.
        if (!live->IsWireframeLoaded() && !hasFile)
            return Result::Skipped;
        if (!WireframeIn())
            return Result::Failed;
        StrovaSurface *found = Find(r);
        if (found == nullptr)
            return Fail("surface " + std::to_string(r->id) + " is missing");
        if (s.op == Op::AddVertex) {
            Vertex v;
            v.x = Val(s.c, 1);
            v.y = Val(s.c, 2);
            v.z = 1000.0 + Val(s.c, 3);
            StrovaTrimVertex *made = new StrovaTrimVertex(found, v.x, v.y, v.z);
            v.id = made->Identifier();
            r->vertices.push_back(v);
            return Result::Done;
        }
        size_t count = r->vertices.size();
        size_t first = static_cast<size_t>(Mod(s.b, static_cast<int>(count)));
        // The offset from first lies between 1 and count - 1, so the two ends are never the same
        // vertex. With 3 vertices and s.b = 8, first is 2 and second is (2 + 1 + 1) % 3 = 1.
        size_t second = (first + 1 + static_cast<size_t>(Mod(s.b / 7, static_cast<int>(count) - 1))) % count;
        StrovaTrimVertex *left = FindVertex(r->vertices[first].id);
        StrovaTrimVertex *right = FindVertex(r->vertices[second].id);
        if (left == nullptr || right == nullptr)
            return Fail("trim vertex " + std::to_string(r->vertices[left ? second : first].id) + " is missing");
        StrovaPolyLine *made = new StrovaPolyLine(found, left, right);
        r->polylines.push_back({made->Identifier(), r->vertices[first].id, r->vertices[second].id});
        return Result::Done;
    }
    case Op::LoadWireframe: {
        if (!hasFile)
            return Result::Skipped;
        // Asked before the load, which changes the answer. It decides below whether edits in
        // memory were thrown away.
        bool wasLoaded = live->IsWireframeLoaded() != 0;
        // The wireframe file reads back only into the objects it was written from.
        // A file of version 9 holds the wireframe data itself: there is no
        // wireframe file to read.
        if (!StructureAsSaved() || IsOldestWritten(curVersion))
            return Result::Skipped;
        if (live->LoadWireframe() != 1)
            return Fail("LoadWireframe of a saved model gives 0");
        if (wasLoaded) {
            // Loading again drops what is in memory and reads the file.
            const Model &disk = files[curPath].now.model;
            // The structure equals the saved one, so each surface finds its record in the snapshot
            // by identifier. When the data were not in memory, the reference already matches what
            // the unload wrote and needs no change.
            for (Surface *x : Surfaces()) {
                x->vertices.clear();
                x->polylines.clear();
                for (const std::vector<Surface> *list : {&disk.sections, &disk.references})
                    for (const Surface &d : *list)
                        if (d.id == x->id) {
                            x->vertices = d.vertices;
                            x->polylines = d.polylines;
                        }
            }
            mem.wireOwnersKnown = disk.wireOwnersKnown;
        }
        return Result::Done;
    }
    case Op::UnloadWireframe: {
        if (!live->IsWireframeLoaded() || !StructureAsSaved())
            return Result::Skipped;
        // The files of the model's version must hold all the wireframe data
        // in memory, or they stay: at 9 the model file holds them, and below
        // the wireframe records the wireframe file holds no wireframes (an
        // opening of such a file may make empty ones, which count too).
        bool held = !IsOldestWritten(curVersion) &&
                    (Holds(Feature::WireframeOwners, curVersion) || live->WireframeCount() == 0);
        short unloaded = live->UnloadWireframe();
        if (!held) {
            // A refusal is the right answer here; unloading would lose vertices and polylines that
            // no file holds. The reference stays as it is, and the step counts as done.
            if (unloaded != 0)
                return Fail("UnloadWireframe of data the version " + std::to_string(curVersion) +
                            " cannot hold gives " + std::to_string(unloaded));
            return Result::Done;
        }
        if (unloaded != 1)
            return Fail("UnloadWireframe gives 0");
        SideWrite();
        Model &disk = files[curPath].now.model;
        // Copies the wireframe objects from memory into the snapshot, surface by surface, since
        // the unload wrote the wireframe file. The rest of the snapshot stays, as the model file
        // itself was not saved.
        for (std::vector<Surface> *list : {&disk.sections, &disk.references})
            for (Surface &d : *list)
                for (Surface *x : Surfaces())
                    if (d.id == x->id) {
                        d.vertices = x->vertices;
                        d.polylines = x->polylines;
                    }
        if (!Holds(Feature::WireframeOwners, curVersion) || !mem.wireOwnersKnown)
            disk.wireOwnersKnown = false;
        return Result::Done;
    }
    case Op::SetRotation: {
        float rotation = Val(s.c, 0);
        live->SetRotation(rotation);
        mem.rotation = rotation;
        return Result::Done;
    }
    case Op::SetPair: {
        // Only four names exist, so later steps overwrite earlier pairs and the step tests
        // replacing as well as adding.
        std::string name = "k" + std::to_string(Mod(s.a, 4));
        std::string value = "v" + std::to_string(Mod(s.c, 1000));
        live->NameValuePairs()->SetNameValuePair(Text(name), Text(value));
        mem.pairs[name] = value;
        return Result::Done;
    }
    case Op::Save: {
        // Also called without a file: the library must then refuse with 0, and that is the
        // expected result.
        short saved = live->ArchiveModel();
        if (!hasFile) {
            if (saved != 0)
                return Fail("ArchiveModel() of a model without a file gives " + std::to_string(saved));
            return Result::Done;
        }
        if (saved != 1)
            return Fail("ArchiveModel() gives 0");
        // A save in place writes the newest version. Coming from an older one, the arrays are
        // carried over into new files and their boxes go along; otherwise unloaded arrays keep
        // their data file and the boxes stay pending.
        if (curVersion != kWrittenVersion)
            CarryPending(36, true);
        Saved(curPath, 36);
        Result r = CheckLive("save in place");
        if (r != Result::Done)
            return r;
        return CheckFile(curPath, "save in place", Mod(s.a, 2) == 0);
    }
    case Op::SaveAs: {
        int version = SaveVersion(s.a);
        bool binary = Mod(s.b, 2) == 1;
        bool samePlace = Mod(s.c, 2) == 1 && hasFile;
        // The same directory does not mean the same file: going from binary to text there writes
        // m1.txt beside m1.bin, and both have their own entry in files.
        std::string dir = samePlace ? std::filesystem::path(curPath).parent_path().string() : NewDirectory();
        std::string path = ModelPath(dir, binary);
        // Has to be worked out before Saved, which overwrites the path and version it is compared
        // with. A model without a file has nothing to carry over.
        bool immediate = hasFile && (path != curPath || version != curVersion);
        short saved = live->ArchiveModel(Text(dir), binary ? 1 : 0, version);
        if (saved != 1)
            return Fail("ArchiveModel(" + dir + ", " + std::to_string(binary) + ", " + std::to_string(version) +
                        ") gives 0");
        // Comes before Saved, so that the carried boxes are in the snapshot of the new file.
        CarryPending(version, immediate);
        Saved(path, version);
        Result r = CheckLive("save as");
        if (r != Result::Done)
            return r;
        return CheckFile(path, "save as", Mod(s.c / 2, 2) == 0);
    }
    case Op::Commit: {
        // Commit removes the side files of dropped objects, which the model
        // file beside them names until it is saved again (a save elsewhere
        // leaves it naming them): commit once every such file was saved.
        if (!hasFile || !dropPaths.empty())
            return Result::Skipped;
        live->Commit();
        // The present state becomes the one to return to, so the next write to this file makes a
        // new backup. The loop below does the same for files this model object created, which from
        // now on survive a rollback.
        files[curPath].hasBak = false;
        for (auto &entry : files)
            if (entry.second.createdGen == generation)
                entry.second.createdGen = -1;
        return CheckFile(curPath, "commit", true);
    }
    case Op::Rollback: {
        if (!hasFile)
            return Result::Skipped;
        live->Rollback();
        FileState &f = files[curPath];
        // Without a backup the file was not written since the last commit, or was created since,
        // and the loop below deals with the second case.
        if (f.hasBak) {
            f.now = f.bak;
            f.hasBak = false;
        }
        // Covers every path, not just the current one, because the library also removes what this
        // model object created elsewhere. The current file may be among them; CheckFile then
        // expects that it does not open, and Reopen starts a new model.
        for (auto &entry : files)
            if (entry.second.createdGen == generation) {
                entry.second.exists = false;
                entry.second.createdGen = -1;
            }
        // Checks the restored files on their own before the live model is opened from them, so a
        // failure tells which of the two went wrong.
        Result r = CheckFile(curPath, "rollback", true);
        if (r != Result::Done)
            return r;
        // The model in memory no longer matches its files: open them again.
        return Reopen(Mod(s.a, 2) == 1, Mod(s.a / 2, 2) == 1, "rollback");
    }
    case Op::Reopen:
        if (!hasFile)
            return Result::Skipped;
        return Reopen(Mod(s.a, 2) == 1, Mod(s.a / 2, 2) == 1, "reopen");
    case Op::Count:
        break;
    }
    return Result::Skipped;
}

// The version of a save as: every writable version, the ones that hold
// every kind modelled here twice as often.
int SaveVersion(int a)
{
    // n runs over twice the length of the list, 0 to 37 with 19 versions. The lower half indexes
    // the list, so 3 gives 21; the upper half stays within 28 to 36, so 20 gives 28 + 20 % 9 = 30.
    int n = Mod(a, static_cast<int>(2 * kWritableVersionCount));
    if (n < static_cast<int>(kWritableVersionCount))
        return kWritableVersions[n];
    return 28 + Mod(n, 9);
}

std::string Signature(const std::string &difference)
{
    // The key that tells one kind of failure from another: the first line, then the second up to
    // its colon, which names the thing that differs but not its values.
    std::string line = difference.substr(0, difference.find('\n'));
    std::string second;
    size_t nl = difference.find('\n');
    if (nl != std::string::npos)
        second = difference.substr(nl + 1, difference.find('\n', nl + 1) - nl - 1);
    std::string out;
    for (char c : line + "|" + second.substr(0, second.find(':')))
        if (!(c >= '0' && c <= '9'))
            out += c;
    return out;
}

// Weights of the operations in generated sequences.
const int kWeights[static_cast<int>(Op::Count)] = {
    3, 1, 3, 1, 3, 1, // units, horizons, blocks
    5, 2, 5, 2,       // sections, reference surfaces
    5,                // surface properties
    4, 1, 6, 2,       // geometries, geometry properties, property drops
    5, 6, 4, 5, 2,    // values, fragments, load and unload, lock
    3, 2, 2,          // surface coordinates
    4, 2, 2,          // geometry columns
    3, 1, 2, 1,       // wellbores, reservoirs
    5, 4, 3, 3,       // wireframes
    2, 2,             // rotation, name/value pairs
    5, 8, 2, 3, 5,    // save, save as, commit, rollback, reopen
};

} // namespace

// The names must stand in the order of the enumeration; the assertion below checks only their
// number. AsGtest writes them into source code, so each must also be spelled like its enumerator.
const char *OpName(Op op)
{
    static const char *const names[] = {"AddUnit",
                                        "DropUnit",
                                        "AddHorizon",
                                        "DropHorizon",
                                        "AddBlock",
                                        "DropBlock",
                                        "AddSection",
                                        "DropSection",
                                        "AddReference",
                                        "DropReference",
                                        "AddSurfaceProperty",
                                        "AddGeometry",
                                        "DropGeometry",
                                        "AddGeometryProperty",
                                        "DropProperty",
                                        "SetValues",
                                        "EditFragment",
                                        "LoadArray",
                                        "UnloadArray",
                                        "LockProperty",
                                        "SetSurfaceZ",
                                        "LoadSurface",
                                        "UnloadSurface",
                                        "SetColumn",
                                        "LoadGeometry",
                                        "UnloadGeometry",
                                        "AddWellbore",
                                        "DropWellbore",
                                        "AddReservoir",
                                        "DropReservoir",
                                        "AddVertex",
                                        "AddPolyLine",
                                        "LoadWireframe",
                                        "UnloadWireframe",
                                        "SetRotation",
                                        "SetPair",
                                        "Save",
                                        "SaveAs",
                                        "Commit",
                                        "Rollback",
                                        "Reopen"};
    static_assert(sizeof names / sizeof names[0] == static_cast<size_t>(Op::Count), "a name per operation");
    return op < Op::Count ? names[static_cast<int>(op)] : "?";
}

// Reads the numbers of a step just as DoStep does, so both have to change together. The text must
// contain no colon, because Shrink takes what follows the first colon of a difference as the
// failure.
std::string Describe(const Step &step)
{
    std::ostringstream out;
    switch (step.op) {
    case Op::SaveAs:
        out << "save as version " << SaveVersion(step.a) << (Mod(step.b, 2) ? ", binary" : ", text")
            << (Mod(step.c, 2) ? ", same directory" : ", new directory");
        break;
    case Op::Reopen:
    case Op::Rollback:
        out << (step.op == Op::Reopen ? "reopen" : "roll back and reopen") << ", delayed property loading "
            << (Mod(step.a, 2) ? "on" : "off") << ", delayed geometry loading " << (Mod(step.a / 2, 2) ? "on" : "off");
        break;
    case Op::Save:
        out << "save in place";
        break;
    case Op::Commit:
        out << "commit";
        break;
    default:
        out << OpName(step.op) << " a=" << step.a << " b=" << step.b << " c=" << step.c;
    }
    return out.str();
}

Sequence Generate(uint64_t seed, int length)
{
    // The same seed gives the same steps on every platform, as the standard fixes the output of
    // this engine and plain remainders are used in place of a library distribution. A change to
    // kWeights gives every seed another sequence.
    std::mt19937_64 rng(seed);
    int total = 0;
    for (int w : kWeights)
        total += w;
    Sequence steps;
    for (int n = 0; n < length; n++) {
        int pick = static_cast<int>(rng() % static_cast<uint64_t>(total));
        int op = 0;
        // Walks the weights until the pick falls into one. With weights 3, 1, 3 a pick of 5
        // becomes 2, then 1, and stops at the third operation. The loop stays inside the table
        // because the pick is below the sum.
        while (pick >= kWeights[op])
            pick -= kWeights[op++];
        Step s;
        s.op = static_cast<Op>(op);
        s.a = static_cast<int>(rng() % 1000);
        s.b = static_cast<int>(rng() % 1000);
        s.c = static_cast<int>(rng() % 1000);
        steps.push_back(s);
    }
    return steps;
}

Sequence Decode(const uint8_t *data, size_t size)
{
    Sequence steps;
    // Four bytes make a step, a shorter rest is ignored, and at most 48 steps are read, which
    // bounds the time of one run.
    for (size_t at = 0; at + 4 <= size && steps.size() < 48; at += 4) {
        Step s;
        s.op = static_cast<Op>(data[at] % static_cast<uint8_t>(Op::Count));
        s.a = data[at + 1];
        // The top two bits of the fourth byte widen b to 0 to 1023, enough for the divisions up to
        // 324 in EditFragment. The bytes 5, 7, 10, 200 give operation 5 with a = 7, b = 40 + 3 =
        // 43 and c = 200.
        s.b = data[at + 2] * 4 + (data[at + 3] >> 6);
        s.c = data[at + 3];
        steps.push_back(s);
    }
    return steps;
}

// Scratch files go to memory when the machine has a tmpfs for them: the runs
// write many small files.
std::string DefaultRoot()
{
    // A directory given in the environment wins and is not tested here; if it cannot be used, Run
    // reports that no scratch directory could be made.
    if (const char *given = std::getenv("STROVA_SEQUENCE_DIR"))
        return given;
    if (access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return "/tmp";
}

Outcome Run(const Sequence &steps, const std::string &rootIn)
{
    std::string root = rootIn.empty() ? DefaultRoot() : rootIn;
    Outcome outcome;
    std::string pattern = root + "/strova_seq_XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable buffer that ends in a null
    // character.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        outcome.difference = "cannot make a scratch directory under " + root;
        return outcome;
    }
    std::string dir = buffer.data();
    {
        // The inner block destroys the engine, and with it the live model, before the scratch
        // directory is removed.
        Engine engine(dir);
        for (size_t n = 0; n < steps.size(); n++) {
            Result r;
            // A step that throws becomes an ordinary failure with a text, so Shrink can reduce
            // such a sequence too.
            try {
                r = engine.Do(steps[n]);
            } catch (const char *message) {
                engine.failure = std::string("the step threw \"") + message + "\"";
                r = Result::Failed;
            } catch (...) {
                engine.failure = "the step threw";
                r = Result::Failed;
            }
            // The failing step is included and skipped ones are not, which gives Shrink a shorter
            // sequence to start from.
            if (r != Result::Skipped)
                outcome.executed.push_back(steps[n]);
            if (r == Result::Failed) {
                outcome.difference = "step " + std::to_string(n) + " (" + Describe(steps[n]) + "): " + engine.failure;
                // Counts from 0 in the steps as given, not in the executed ones, which may be
                // fewer.
                outcome.failedStep = static_cast<int>(n);
                break;
            }
        }
    }
    std::error_code ignored;
    // An error while cleaning up is ignored, so it cannot turn a good run into a failed one.
    std::filesystem::remove_all(dir, ignored);
    return outcome;
}

std::string RunToDifference(const Sequence &steps)
{
    return Run(steps).difference;
}

Sequence Shrink(const Sequence &failing, const std::string &rootIn)
{
    std::string root = rootIn.empty() ? DefaultRoot() : rootIn;
    Outcome first = Run(failing, root);
    // Without a failure there is nothing to look for, and the sequence comes back unchanged.
    if (first.difference.empty())
        return failing;
    std::string signature = Signature(first.difference.substr(first.difference.find(':') + 1));
    auto fails = [&](const Sequence &candidate) {
        Outcome o = Run(candidate, root);
        // A candidate counts only if it fails in the same way, so the search does not drift to
        // another failure. What precedes the first colon, the number and description of the step,
        // is cut off because it changes with every removal. A text without a colon is used whole.
        return !o.difference.empty() && Signature(o.difference.substr(o.difference.find(':') + 1)) == signature;
    };
    Sequence current = first.executed;
    // Leaving out the skipped steps can alter the run: Do notes the path of a drop even when the
    // drop is skipped, and that holds back a later commit. If the shorter sequence does not fail
    // alike, the full one is used.
    if (!fails(current))
        current = failing;
    int runs = 0;
    size_t chunks = 2;
    // The limit on runs is tested between passes, so the pass under way is finished and the count
    // may go slightly beyond it.
    while (current.size() >= 2 && runs < 3000) {
        size_t size = current.size();
        // Rounded up, so the chunks cover the whole sequence: 5 steps in 2 chunks are tried as the
        // first 3 and then the last 2.
        size_t chunk = (size + chunks - 1) / chunks;
        bool reduced = false;
        for (size_t start = 0; start < size; start += chunk) {
            Sequence candidate(current.begin(), current.begin() + static_cast<long>(start));
            candidate.insert(candidate.end(), current.begin() + static_cast<long>(std::min(size, start + chunk)),
                             current.end());
            runs++;
            if (fails(candidate)) {
                current = candidate;
                // After a success the pass starts again on the shorter sequence with slightly
                // larger pieces, but with no fewer than two, as a single chunk would remove
                // everything.
                chunks = std::max<size_t>(chunks - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            // At this point the chunks were single steps and none could be left out, so the result
            // is as short as removing one step at a time can make it.
            if (chunks >= size)
                break;
            chunks = std::min(size, chunks * 2);
        }
    }
    return current;
}

std::string AsGtest(const Sequence &steps, const std::string &name)
{
    std::ostringstream out;
    // Runs the sequence once more to have the present failure in the heading. Only its first line
    // is used, since the rest would fall outside the one-line comment it is written into.
    std::string difference = Run(steps).difference;
    out << "// " << difference.substr(0, difference.find('\n')) << "\n";
    // The test written out expects no difference, so it fails while the failure exists and passes
    // once the sequence runs through.
    out << "TEST(SequenceCases, " << name << ")\n{\n    const seq::Sequence steps = {\n";
    for (const Step &s : steps)
        out << "        {seq::Op::" << OpName(s.op) << ", " << s.a << ", " << s.b << ", " << s.c << "}, // "
            << Describe(s) << "\n";
    out << "    };\n    EXPECT_EQ(seq::RunToDifference(steps), \"\");\n}\n";
    return out.str();
}

} // namespace seq
