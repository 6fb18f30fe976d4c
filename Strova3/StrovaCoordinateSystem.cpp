/*
 * Holds a named coordinate system with three axes, an optional origin vertex and its projection
 * values, and reads and writes it as a record. A single template, Fields, walks the record in both
 * directions, so the reading constructor and ArchiveWith cannot drift apart in field order. Since
 * a vertex record may hold further coordinate systems, per-thread depth counters bound the
 * nesting, and the stack of open systems lets CanArchiveNested detect a cycle. RegisterWith ties
 * the system and its vertex to a model, and the destructor takes the system out again.
 */
#include "StrovaCoordinateSystem.h"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaCoordinateSystemAxis.h"
#include "StrovaVertex.h"
#include "StrovaModel.h"
#include "StrovaContext.h"
#include "SKVString.h"
#include "Extra.hpp"
#include "RecordFields.hpp"

namespace {

// Coordinate-system and vertex records nest inside each other. Real files
// nest a handful at most; a damaged one must not run the reader out of
// stack, and the writer never nests deeper than the reader accepts.
constexpr int kDeepestNesting = 64;

// The coordinate-system records now open, outermost first: while writing
// and, as a depth only, while reading. A host may drive separate models
// from separate threads.
thread_local StrovaCoordinateSystem *openForWriting[kDeepestNesting];
// Also the number of valid entries in openForWriting; slots from this index on are stale.
thread_local int writingDepth = 0;
thread_local int readingDepth = 0;

// Lists a system as open for as long as its record is being written. The destructor takes it off
// again, also when writing ends by an exception.
class WritingRecord
{
public:
    // With the stack full nothing is stored, and pushed remembers that, so that the destructor
    // does not drop an entry belonging to an outer record.
    explicit WritingRecord(StrovaCoordinateSystem *system) : pushed(writingDepth < kDeepestNesting)
    {
        if (pushed)
            openForWriting[writingDepth++] = system;
    }
    ~WritingRecord()
    {
        if (pushed)
            writingDepth--;
    }
    // A copy would take the same entry off twice.
    WritingRecord(const WritingRecord &) = delete;
    WritingRecord &operator=(const WritingRecord &) = delete;

private:
    bool pushed;
};

// Counts the nested records being read on this thread. The count rises even past the limit, so
// that each destructor has its own increment to undo.
class ReadingRecord
{
public:
    ReadingRecord() { readingDepth++; }
    ~ReadingRecord() { readingDepth--; }
    // Asked after the record has counted itself: the 64th nested record is still read, the 65th is
    // refused. CanArchiveNested draws the same line for writing.
    bool TooDeep() const { return readingDepth > kDeepestNesting; }
    ReadingRecord(const ReadingRecord &) = delete;
    ReadingRecord &operator=(const ReadingRecord &) = delete;
};

} // namespace

// Keeps the vertex pointer without copying it or registering it; that waits for RegisterWith, as
// there is no model yet. A null name becomes an empty one.
StrovaCoordinateSystem::StrovaCoordinateSystem(StrovaContext *contextIn, char *name, Orientation displayOrientationIn,
                                               StrovaVertex *vertexIn, char *Xproperty, char *Xuom, char *Yproperty,
                                               char *Yuom, char *Zproperty, char *Zuom, int insysIn, int inzoneIn,
                                               int inUnitIn, int insphIn, double semiMajorAxisIn, double eccentricityIn,
                                               double standardLatIn, double secondLatIn, double centralLongIn,
                                               double latOriginIn, double FALSEEastingIn, double FALSENorthingIn)
    : StrovaHistoryObject(contextIn), context(contextIn),
      coordinateSystemName(new SKVString(name != nullptr ? name : "")), displayOrientation(displayOrientationIn),
      vertex(vertexIn), axes{nullptr, nullptr, nullptr}, insys(insysIn), inzone(inzoneIn), inUnit(inUnitIn),
      insph(insphIn), semiMajorAxis(semiMajorAxisIn), eccentricity(eccentricityIn), standardLat(standardLatIn),
      secondLat(secondLatIn), centralLong(centralLongIn), latOrigin(latOriginIn), FALSEEasting(FALSEEastingIn),
      FALSENorthing(FALSENorthingIn), parentModel(nullptr)
{
    isA = S_StrovaCoordinateSystem;
    axes[0] = new StrovaCoordinateSystemAxis(this, Xproperty, Xuom);
    axes[1] = new StrovaCoordinateSystemAxis(this, Yproperty, Yuom);
    axes[2] = new StrovaCoordinateSystemAxis(this, Zproperty, Zuom);
}

StrovaCoordinateSystem::StrovaCoordinateSystem(StrovaContext *contextIn, FILE *archiveFile)
    : StrovaHistoryObject(contextIn), context(contextIn), coordinateSystemName(new SKVString("")),
      displayOrientation(static_cast<int>(LUF)), vertex(nullptr), axes{nullptr, nullptr, nullptr}, insys(0), inzone(0),
      inUnit(0), insph(0), semiMajorAxis(0.0), eccentricity(0.0), standardLat(0.0), secondLat(0.0), centralLong(0.0),
      latOrigin(0.0), FALSEEasting(0.0), FALSENorthing(0.0), parentModel(nullptr)
{
    isA = S_StrovaCoordinateSystem;
    ReadingRecord nesting;
    // A record nested too deep is marked as a read failure and none of its fields are read, which
    // ends the recursion here.
    if (nesting.TooDeep()) {
        myfreadfailure(context);
    } else {
        RecordReader reader(context, archiveFile, context->ReadFileVersion());
        Fields(reader);
    }
    // A record cut short still leaves three axes, which callers take for granted.
    for (int i = 0; i < 3; i++) {
        if (axes[i] == nullptr)
            axes[i] = new StrovaCoordinateSystemAxis(this, nullptr, nullptr);
    }
}

StrovaCoordinateSystem::~StrovaCoordinateSystem()
{
    // Done first, while the name and axes still exist. The vertex is not deleted here, because the
    // model it is registered with owns it.
    if (parentModel != nullptr)
        parentModel->UnRegisterObject(this);
    delete coordinateSystemName;
    coordinateSystemName = nullptr;
    for (int i = 0; i < 3; i++) {
        delete axes[i];
        axes[i] = nullptr;
    }
}

int StrovaCoordinateSystem::Dimensions()
{
    return 3;
}

StrovaCoordinateSystemAxis *StrovaCoordinateSystem::Axis(int zeroBasedOrdinal)
{
    if (zeroBasedOrdinal < 0 || zeroBasedOrdinal > 2)
        return nullptr;
    return axes[zeroBasedOrdinal];
}

StrovaCoordinateSystemAxis *StrovaCoordinateSystem::AxisIdentifiedBy(int identifier)
{
    for (int i = 0; i < 3; i++) {
        if (axes[i] != nullptr && axes[i]->IsIdentifiedBy(identifier))
            return axes[i];
    }
    return nullptr;
}

StrovaVertex *StrovaCoordinateSystem::Vertex()
{
    return vertex;
}

// The earlier origin stays registered: the model still owns it.
void StrovaCoordinateSystem::SetVertex(StrovaVertex *newVertex)
{
    // Without a model the vertex is only remembered, and RegisterWith registers it later. Null
    // clears the origin.
    vertex = newVertex;
    if (parentModel != nullptr && vertex != nullptr)
        vertex->RegisterWith(parentModel);
}

SKVString *StrovaCoordinateSystem::Name()
{
    return coordinateSystemName;
}

StrovaCoordinateSystem::Orientation StrovaCoordinateSystem::OrientationIs()
{
    // The stored value is kept as read; one no enumerator has reads as LUF.
    if (displayOrientation < LUF || displayOrientation > RDB)
        return LUF;
    return static_cast<Orientation>(displayOrientation);
}

int StrovaCoordinateSystem::InSys()
{
    return insys;
}

int StrovaCoordinateSystem::InZone()
{
    return inzone;
}

int StrovaCoordinateSystem::InUnit()
{
    return inUnit;
}

int StrovaCoordinateSystem::InSpheroid()
{
    return insph;
}

double StrovaCoordinateSystem::SemiMajorAxis()
{
    return semiMajorAxis;
}

double StrovaCoordinateSystem::EccentricityOrSemiMinorAxis()
{
    return eccentricity;
}

double StrovaCoordinateSystem::StandardLat()
{
    return standardLat;
}

double StrovaCoordinateSystem::SecondLat()
{
    return secondLat;
}

double StrovaCoordinateSystem::CentralLong()
{
    return centralLong;
}

double StrovaCoordinateSystem::LatOrigin()
{
    return latOrigin;
}

double StrovaCoordinateSystem::FalseEasting()
{
    return FALSEEasting;
}

double StrovaCoordinateSystem::FalseNorthing()
{
    return FALSENorthing;
}

// Compares addresses, so an axis with equal contents that belongs to another system gives -1.
int StrovaCoordinateSystem::NdxOf(StrovaCoordinateSystemAxis *axisIn)
{
    if (axisIn == nullptr)
        return -1;
    for (int i = 0; i < 3; i++) {
        if (axes[i] == axisIn)
            return i;
    }
    return -1;
}

StrovaContext *StrovaCoordinateSystem::Context()
{
    return context;
}

STROVABOOL StrovaCoordinateSystem::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaCoordinateSystem)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

void StrovaCoordinateSystem::Archive(FILE *archiveFile)
{
    ArchiveWith(context, archiveFile);
}

// The form and version come from writingContext, which may differ from the system's own context.
// The guard must stay alive across Fields, so that systems reached through the vertex find this
// one listed as open.
void StrovaCoordinateSystem::ArchiveWith(StrovaContext *writingContext, FILE *archiveFile)
{
    WritingRecord open(this);
    RecordWriter writer(writingContext, archiveFile, writingContext->FileVersion());
    Fields(writer);
}

// The reader checks where the record ends (after the vertex flag before
// kProjectionFrom, after the last projection value from then on); the writer
// writes no version older than kProjectionFrom.
template <class Walk>
void StrovaCoordinateSystem::Fields(Walk &w)
{
    StrovaContext *walkContext = w.Context();
    FILE *archiveFile = w.File();
    const int version = w.Version();
    w.Comment("; Coordinate System");
    if (Since(version, kCoordinateSystemIdFrom)) {
        if constexpr (Walk::kReading)
            ReadId(walkContext, archiveFile);
        else
            w.Field(uniqueID);
    }
    w.Name(coordinateSystemName);
    w.Field(displayOrientation);
    for (int i = 0; i < 3; i++) {
        if constexpr (Walk::kReading) {
            axes[i] = new StrovaCoordinateSystemAxis(walkContext, archiveFile);
            // The axis's reading constructor is not told its system, so the link is made here.
            axes[i]->Relink(this);
        } else
            axes[i]->ArchiveWith(walkContext, archiveFile);
    }

    if constexpr (Walk::kReading) {
        if (RecordEndedBefore(archiveFile)) {
            // Cut before the vertex flag: nothing more can be in step.
            myfreadfailure(walkContext);
            // The vertex stays null and the projection values keep the zeros set by the
            // constructor.
            return;
        }
    }
    // When writing, this is the flag to store; when reading, vertex is still null, so it starts at
    // 0 and the stored flag replaces it.
    int hasVertex = vertex != nullptr ? 1 : 0;
    w.Field(hasVertex);
    if constexpr (Walk::kReading) {
        // In these older records the flag is the last field, so the end is checked before the
        // vertex is read. The false says that the record had not ended before the flag, as the
        // test above has shown.
        if (Before(version, kProjectionFrom))
            CheckRecordEnd(walkContext, archiveFile, false);
    }
    // Only a flag of exactly 1 is followed by a vertex; another stored value reads as none.
    // Reading the vertex can construct further coordinate systems, which ReadingRecord counts.
    if (hasVertex == 1) {
        if constexpr (Walk::kReading)
            vertex = new StrovaVertex(walkContext, archiveFile);
        else
            vertex->Archive(walkContext, archiveFile);
    }
    if (Since(version, kProjectionFrom)) {
        w.Field(insys);
        w.Field(inzone);
        w.Field(inUnit);
        w.Field(insph);
        w.Field(semiMajorAxis);
        w.Field(eccentricity);
        w.Field(standardLat);
        w.Field(secondLat);
        w.Field(centralLong);
        w.Field(latOrigin);
        w.Field(FALSEEasting);
        bool endedBefore = false;
        // Must be asked before the last value is read, as the end check needs to know whether the
        // record stopped short of that value.
        if constexpr (Walk::kReading)
            endedBefore = RecordEndedBefore(archiveFile);
        w.Field(FALSENorthing);
        if constexpr (Walk::kReading)
            CheckRecordEnd(walkContext, archiveFile, endedBefore);
    }
}

// Gives 0 when 64 records are already open on this thread or when this system is one of them. If
// A's vertex leads to B and B's vertex back to A, the question for A finds it at index 0, and
// writing it again would never end.
STROVABOOL StrovaCoordinateSystem::CanArchiveNested()
{
    if (writingDepth >= kDeepestNesting)
        return 0;
    for (int i = 0; i < writingDepth; i++) {
        if (openForWriting[i] == this)
            return 0;
    }
    return 1;
}

StrovaModel *StrovaCoordinateSystem::RegisteredModel()
{
    return parentModel;
}

void StrovaCoordinateSystem::RegisterWith(StrovaModel *model)
{
    // The first model stays: a later call changes nothing, even with another model.
    if (model == nullptr || parentModel != nullptr)
        return;
    // Set before the vertex is registered, so that a call coming back to this system from there
    // returns at once.
    parentModel = model;
    context = model->Context();
    model->RegisterObject(this);
    if (vertex != nullptr)
        vertex->RegisterWith(model);
}
