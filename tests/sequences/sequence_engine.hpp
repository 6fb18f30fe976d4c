#ifndef SEQUENCE_ENGINE_HPP
#define SEQUENCE_ENGINE_HPP

// Model-based sequence testing: random sequences of operations on a model of
// several kinds (make and drop objects, set values through arrays and
// fragments, load and unload side data and wireframes, save in place and at
// every writable version and form, commit, roll back, reopen), run against the
// library and against a plain reference of what the model must hold. After
// every save the file is opened in a context of its own and compared in full
// with the reference, less what the saved version cannot hold (one table,
// kVersionTable); the model in memory is compared with the unfiltered
// reference. A failing sequence shrinks to a short one that prints as a gtest.
//
// The engine is shared by the gtest program of this folder and by the fuzz
// target fuzz_sequences; it uses no test framework.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace seq {

enum class Op : uint8_t
{
    AddUnit,
    DropUnit,
    AddHorizon,
    DropHorizon,
    AddBlock,
    DropBlock,
    AddSection,
    DropSection,
    AddReference,
    DropReference,
    AddSurfaceProperty,
    AddGeometry,
    DropGeometry,
    AddGeometryProperty,
    DropProperty,
    SetValues,
    EditFragment,
    LoadArray,
    UnloadArray,
    LockProperty,
    SetSurfaceZ,
    LoadSurface,
    UnloadSurface,
    SetColumn,
    LoadGeometry,
    UnloadGeometry,
    AddWellbore,
    DropWellbore,
    AddReservoir,
    DropReservoir,
    AddVertex,
    AddPolyLine,
    LoadWireframe,
    UnloadWireframe,
    SetRotation,
    SetPair,
    Save,
    SaveAs,
    Commit,
    Rollback,
    Reopen,
    Count
};

// One operation; a, b and c select targets and values (targets by position in
// the reference, taken modulo the count, so that any sequence is valid and a
// shrunk one stays meaningful).
struct Step
{
    Op op;
    int a = 0;
    int b = 0;
    int c = 0;
};

using Sequence = std::vector<Step>;

// What one model-file version holds: the features some version cannot hold,
// each with the first version that holds it.
enum class Feature
{
    ReferenceSurfaceKind,
    SurfaceProperties,
    PropertyLock,
    SurfacePropertyAttachment,
    Rotation,
    ModelGeometries,
    WireframeOwners,
    Reservoirs,
    WellboreMeasuredDepths,
};

struct VersionGate
{
    Feature feature;
    int firstVersion;
    const char *holds;
};

extern const VersionGate kVersionTable[];
extern const size_t kVersionTableSize;
bool Holds(Feature feature, int version);

// The versions the library writes: 9 and 19 to 36.
extern const int kWritableVersions[];
extern const size_t kWritableVersionCount;

// Sequences the engine does not make (STROVA_SEQUENCE_UNSKIP names those to
// make all the same).
enum class Skip
{
    // A dropped surface's wireframe outlives it, owned by no surface, which
    // the reference does not model: such drops are not made.
    DropSurfaceWithWireframe,
};

struct KnownFaultSkip
{
    Skip skip;
    const char *name;
    const char *why;
};

extern const KnownFaultSkip kKnownFaultSkips[];
extern const size_t kKnownFaultSkipCount;
// Whether the restriction is in force: it is listed, and not named in the
// environment variable STROVA_SEQUENCE_UNSKIP (names separated by commas, or
// "all"), which lets a mend be tried against the sequences before its entry
// is removed.
bool Skipped(Skip skip);

const char *OpName(Op op);

// A random sequence of the given length from the seed.
Sequence Generate(uint64_t seed, int length);

// A sequence from arbitrary bytes (four per step), for the fuzz target.
Sequence Decode(const uint8_t *data, size_t size);

struct Outcome
{
    // Empty when the library and the reference agree throughout.
    std::string difference;
    // The step at which the difference showed, -1 for none.
    int failedStep = -1;
    // The steps that ran (those a restriction skipped are left out).
    Sequence executed;
};

// Runs the sequence in a new scratch directory under root (removed after);
// by default under STROVA_SEQUENCE_DIR, else /dev/shm when writable, else /tmp.
Outcome Run(const Sequence &steps, const std::string &root = "");

// The difference of a run, "" when there is none: what a pasted case checks.
std::string RunToDifference(const Sequence &steps);

// Drops steps while the run still fails the same way (delta debugging).
Sequence Shrink(const Sequence &failing, const std::string &root = "");

// The sequence as a gtest that can be pasted into test_sequences.cpp.
std::string AsGtest(const Sequence &steps, const std::string &name);

// One line describing a step, as the printed case's comments give it.
std::string Describe(const Step &step);

} // namespace seq

#endif
