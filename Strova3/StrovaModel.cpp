#include "StrovaModel.h"

#include "LetGo.hpp"
#include "ModelWalk.hpp"
#include "SurfaceForms.hpp"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "ModelHeader.hpp"
#include "ModelIndexes.hpp"
#include "ModelKinds.hpp"
#include "RecordFields.hpp"
#include "RecordWalk.hpp"
#include "StrovaContextState.hpp"
#include "SKVString.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaIJSurface.h"
#include "StrovaMacroVolume.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaFaultIntersection.h"
#include "StrovaBlockUnit.h"
#include "StrovaArray.h"
#include "StrovaColorTable.h"
#include "StrovaColorTableList.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaEventDescr.h"
#include "StrovaGeometry.h"
#include "StrovaHistory.h"
#include "StrovaHorizon.h"
#include "StrovaIdTree.h"
#include "StrovaLogicalOrder.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaQuadrupletArray.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaTree.h"
#include "StrovaUnit.h"
#include "StrovaVertex.h"
#include "StrovaWellbore.h"
#include "StrovaWireframe.h"
#include "cNameValuePair.h"
#include "cSetString.h"
#include "cSetStrovaBlock.h"
#include "cSetStrovaEventDescr.h"
#include "cSetStrovaFaultIntersection.h"
#include "cSetStrovaGeobody.h"
#include "cSetStrovaGeometry.h"
#include "cSetStrovaHistory.h"
#include "cSetStrovaHorizon.h"
#include "cSetStrovaLookup.h"
#include "cSetStrovaModelPropertyGroup.h"
#include "cSetStrovaPropertyGroup.h"
#include "cSetStrovaReferenceSurface.h"
#include "cSetStrovaReservoir.h"
#include "cSetStrovaSection.h"
#include "cSetStrovaUnit.h"
#include "cSetStrovaWellbore.h"
#include "cSetStrovaWireframe.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every file of a save is written under this name beside its final one and
// renamed over it only once it is complete.
// Names and header lines are read into a buffer of this size.
const int kLineBuffer = 255;

char *CopyOf(const char *text)
{
    if (text == nullptr)
        return nullptr;
    size_t size = strlen(text) + 1;
    char *copy = static_cast<char *>(malloc(size));
    if (copy != nullptr)
        memcpy(copy, text, size);
    return copy;
}

// Whether what follows a text model file's records is its trailer. The text
// reader takes any line for a value (0 when it does not parse), so bytes that
// are no model file read as empty sets; a model file holds nothing between
// its records and its trailer. The end of the file, or a line the end cuts
// short within the trailer text, is a file cut there and counts as one.
bool TextTrailerFollows(FILE *file)
{
    char line[kLineBuffer];
    bool lineEnded = ReadValueLine(file, line, sizeof line);
    size_t length = strlen(kTrailerText);
    if (strncmp(line, kTrailerText, length) == 0)
        return true;
    return !lineEnded && strncmp(line, kTrailerText, strlen(line)) == 0;
}

bool EndsWithNoCase(const std::string &text, const char *ending)
{
    size_t n = strlen(ending);
    return text.size() >= n && strcasecmp(text.c_str() + text.size() - n, ending) == 0;
}

// Units, horizons and events leave the logical order before their set
// deletes them: the order only refers to them and must never hold a deleted
// one. before runs first on an entry the set holds.
template <class Set, class Entry>
STROVABOOL DropOrdered(Set *set, Entry *entry, StrovaLogicalOrder *order, void (*before)(Entry *) = nullptr)
{
    for (int i = 0; i < set->Count(); i++) {
        if (set->NthObject(i) == entry) {
            if (entry != nullptr) {
                if (before != nullptr)
                    before(entry);
                if (order != nullptr)
                    order->Remove(entry);
            }
            return *set -= i;
        }
    }
    return 0;
}

} // namespace

StrovaWireframeCallBack *StrovaModel::RegisterWireframeCallBack(StrovaWireframeCallBack *newCallBackObject)
{
    StrovaWireframeCallBack *previous = wireframeCallBackObject;
    wireframeCallBackObject = newCallBackObject;
    return previous;
}

STROVABOOL StrovaModel::AnyFileTruncated()
{
    if (context->FileTruncated(currentPathName))
        return 1;
    if (Before(context->readFileVersion, kSideFilesCheckedFrom))
        return 0;
    // A file of a version before the wireframe file has none to be cut.
    bool wireframeFileCut = Since(currentFileVersion, kWireframeFileFrom) && WireframeFileTruncated();
    if (wireframeFileCut || Kind::AnyFileTruncated(*this))
        return 1;
    return wireframeLoaded ? wireframes->AnyFileTruncated() : UnloadedWireframeFilesTruncated();
}

// Commit and Rollback record what they will do before they do it, as a save
// does, so that a crash leaves the new state or the committed one whole.
void StrovaModel::Commit()
{
    // After a failed save the backups hold the last good state.
    if (lastSaveFailed)
        return;
    BeginFailures();
    ModelFilesLock lock(currentPathName != nullptr ? currentPathName : "");
    bool ok = FinishInterruptedSave();
    if (ok) {
        std::vector<std::string> originals;
        std::vector<std::string> doomed;
        BackedUpFiles(originals);
        DeletedFilesToRemove(doomed);
        ok = CommitModelFiles(currentPathName != nullptr ? currentPathName : "", originals, doomed);
    }
    // After a failure the next commit tries again.
    if (!ok) {
        SetFailureErrno();
        return;
    }
    filesDeleted->EmptySelf();
    filesCreated->EmptySelf();
}

void StrovaModel::Rollback()
{
    BeginFailures();
    ModelFilesLock lock(currentPathName != nullptr ? currentPathName : "");
    // A save a crash interrupted is finished first, so that every backup
    // stands beside the file it was taken of.
    bool ok = FinishInterruptedSave();
    std::vector<std::string> originals;
    std::vector<std::string> created;
    BackedUpFiles(originals);
    for (int i = 0; i < filesCreated->Count(); i++) {
        if (const char *name = filesCreated->NthObject(i)->String())
            created.push_back(name);
    }
    if (!RollbackModelFiles(currentPathName != nullptr ? currentPathName : "", originals, created))
        ok = false;
    lastSaveFailed = 0;
    // After a failure the next rollback tries again.
    if (!ok) {
        SetFailureErrno();
        return;
    }
    filesDeleted->EmptySelf();
    filesCreated->EmptySelf();
}

StrovaModel *StrovaModel::UnarchiveModel(StrovaContext *context, char *pathName)
{
    if (context == nullptr)
        return nullptr;
    context->uniqueIDCounter = 1;
    context->unarchivingModel = nullptr;

    SKVString vetted(pathName != nullptr ? pathName : "");
    context->VetFileName(&vetted, 0, 0);
    char *path = vetted.NonNullString();
    // A save, commit or rollback that a crash interrupted is finished first:
    // the files are read as one save or not at all.
    if (path[0] != '\0' && AnythingLeftToFinish(path)) {
        ModelFilesLock lock(path);
        // Without write access the files stay as they are for one who has
        // it, and are read as the state they stand for.
        if (!RecoverModelFiles(path) && !DescribeUnfinishedFiles(path))
            return nullptr;
    }
    int version = context->FileVersion(path);
    if (!IsReadableVersion(version))
        return nullptr;

    FILE *file = fopen(ReadablePath(path).c_str(), context->binaryFlag ? "rb" : "r");
    if (file == nullptr)
        return nullptr;
    context->archiveFile = file;
    struct stat status;
    context->archiveFileSize =
        fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= LONG_MAX ? status.st_size
                                                                                                   : -1;

    StrovaIdTree **trees[] = {&context->wellboreProperties,  &context->timeStepGroups, &context->properties,
                              &context->modelPropertyGroups, &context->macroVolumes,   &context->grids,
                              &context->geometries,          &context->geobodyVolumes, &context->geobodyParts,
                              &context->blockUnitSides,      &context->propertyGroups};
    for (StrovaIdTree **tree : trees) {
        delete *tree;
        *tree = new StrovaIdTree();
    }

    myfresetfailure(context);
    StrovaModel *model = new StrovaModel(context, file);
    context->unarchivingModel = model;
    // Every value that ran into the end of the file marked the read; the end
    // flag alone is no sign, since the text reader looks one byte past the
    // last complete value's line end.
    bool failed = myfreadfailed(context) || ferror(file) != 0 || model->coordinateSystem == nullptr;

    fclose(file);
    context->archiveFile = nullptr;
    context->archiveFileSize = -1;

    if (!failed) {
        model->currentPathName = CopyOf(path);
        model->currentBinary = context->binaryFlag;
        model->RelinkNoArgs();
    } else {
        context->unarchivingModel = nullptr;
        delete model;
        model = nullptr;
    }
    myfresetfailure(context);

    for (StrovaIdTree **tree : trees) {
        delete *tree;
        *tree = nullptr;
    }
    return model;
}

STROVABOOL StrovaModel::ArchiveModel()
{
    if (currentPathName == nullptr || coordinateSystem == nullptr)
        return 0;
    propertyActionImmediate = 0;
    geometryActionImmediate = 0;
    context->fileVersion = kWrittenVersion;
    desiredFileVersion = kWrittenVersion;
    context->readFileVersion = currentFileVersion;

    bool carryOver = currentFileVersion != kWrittenVersion;
    if (carryOver) {
        propertyActionImmediate = 1;
        geometryActionImmediate = 1;
        free(oldPathName);
        oldPathName = CopyOf(currentPathName);
    }

    STROVABOOL result = ArchiveModelPrimitive(currentPathName, currentBinary);
    if (result) {
        currentFileVersion = kWrittenVersion;
        if (context->backupEnabled == 0)
            RemoveDeletedFiles();
    }

    if (carryOver) {
        free(oldPathName);
        oldPathName = nullptr;
    }
    EndImmediateActions();
    return result;
}

STROVABOOL StrovaModel::ArchiveModel(char *pathName, STROVABOOL binary, int fileVersionIn)
{
    // Only these versions can be opened again.
    if (!IsWritableVersion(fileVersionIn))
        return 0;
    // A model file without its coordinate-system record cannot be read.
    if (coordinateSystem == nullptr || pathName == nullptr || pathName[0] == '\0')
        return 0;
    binary = binary ? 1 : 0;
    if (currentPathName != nullptr)
        LoadWhatTheVersionCannotHold(fileVersionIn);

    SKVString vetted(pathName);
    context->VetFileName(&vetted, 1, binary);
    const char *path = vetted.NonNullString();

    // A failed save leaves the model's files where they were, and the model
    // must go on finding them there.
    char *previousPath = CopyOf(currentPathName);
    char *previousOld = CopyOf(oldPathName);
    short previousBinary = currentBinary;

    context->fileVersion = fileVersionIn;
    desiredFileVersion = fileVersionIn;
    context->readFileVersion = currentFileVersion;
    currentBinary = binary;
    propertyActionImmediate = 0;
    geometryActionImmediate = 0;

    if (currentPathName != nullptr) {
        if (strcmp(path, currentPathName) != 0 || fileVersionIn != currentFileVersion) {
            propertyActionImmediate = 1;
            geometryActionImmediate = 1;
            free(oldPathName);
            oldPathName = currentPathName;
            currentPathName = CopyOf(path);
        }
    } else {
        free(oldPathName);
        oldPathName = nullptr;
        currentPathName = CopyOf(path);
    }

    STROVABOOL result = ArchiveModelPrimitive(currentPathName, currentBinary);
    if (result) {
        currentFileVersion = fileVersionIn;
    } else if (previousPath != nullptr) {
        free(currentPathName);
        currentPathName = previousPath;
        previousPath = nullptr;
        free(oldPathName);
        oldPathName = previousOld;
        previousOld = nullptr;
        currentBinary = previousBinary;
    }
    free(previousPath);
    free(previousOld);
    EndImmediateActions();
    return result;
}

STROVABOOL StrovaModel::ExistingModel()
{
    return currentPathName != nullptr ? 1 : 0;
}

StrovaModel::StrovaModel(StrovaContext *contextIn, char *modelNameIn) : StrovaHistoryObject(contextIn)
{
    CommonInitialization(contextIn, modelNameIn);
    colorTableList = new StrovaColorTableList(context, 10);
}

StrovaModel::StrovaModel(char *modelNameIn, StrovaCoordinateSystem *coordinateSystemIn)
    : StrovaHistoryObject(coordinateSystemIn->Context())
{
    CommonInitialization(coordinateSystemIn->Context(), modelNameIn);
    coordinateSystem = coordinateSystemIn;
    coordinateSystem->RegisterWith(this);
    colorTableList = new StrovaColorTableList(context, 10);
}

// The reading constructor: an empty model named "Unnamed" without a
// coordinate system or colour-table list, then the file's records.
StrovaModel::StrovaModel(StrovaContext *contextIn, FILE *archiveFile) : StrovaHistoryObject(contextIn)
{
    CommonInitialization(contextIn, "Unnamed");
    UnArchive(archiveFile);
}

StrovaModel::~StrovaModel()
{
    DropFormIndex();
    // The context remembers the model it read last; it must not keep a
    // deleted one.
    if (context != nullptr && context->unarchivingModel == this)
        context->unarchivingModel = nullptr;
    delete gridGeometries;
    blocks->PrepareModelDelete();
    // Geobody parts go after the block units and surfaces they name.
    for (int i = 0; i < geoBodies->Count(); i++) {
        if (StrovaGeobody *geobody = geoBodies->NthObject(i))
            geobody->PrepareModelDelete();
    }
    delete modelMoniker;
    delete units;
    delete blocks;
    delete wellbores;
    delete horizons;
    delete sections;
    delete referenceSurfaces;
    delete lookups;
    delete nameValuePairs;
    free(currentPathName);
    free(oldPathName);
    delete propertyGroup;

    // Each registered object takes itself out of the registry as it goes.
    std::vector<StrovaObject *> registered;
    for (int i = 0; i < registeredObjects->Count(); i++)
        registered.push_back(static_cast<StrovaObject *>(registeredObjects->NthObject(i)));
    for (StrovaObject *object : registered)
        delete object;
    delete registeredObjects;
    registeredObjects = nullptr;
    coordinateSystem = nullptr;

    delete history;
    delete colorTableList;
    delete geoBodies;
    delete eventDescr;
    delete faultIntersections;
    delete reservoirs;
    delete localGroups;
    delete wireframes;
    delete logicalOrder;
    delete filesDeleted;
    delete filesCreated;
}

SKVString *StrovaModel::ModelName()
{
    return modelMoniker;
}

int StrovaModel::UnitCount()
{
    return units->Count();
}

int StrovaModel::BlockCount()
{
    return blocks->Count();
}

int StrovaModel::HorizonCount()
{
    return horizons->Count();
}

int StrovaModel::WellboreCount()
{
    return wellbores->Count();
}

int StrovaModel::SectionCount()
{
    return sections->Count();
}

int StrovaModel::PropertyGroupCount()
{
    return propertyGroup->Count();
}

int StrovaModel::HistoryCount()
{
    return history->Count();
}

int StrovaModel::GeobodyCount()
{
    return geoBodies->Count();
}

int StrovaModel::ReferenceSurfaceCount()
{
    return referenceSurfaces->Count();
}

int StrovaModel::LookupCount()
{
    return lookups->Count();
}

int StrovaModel::EventDescrCount()
{
    return eventDescr->Count();
}

int StrovaModel::FaultIntersectionCount()
{
    return faultIntersections->Count();
}

int StrovaModel::ReservoirCount()
{
    return reservoirs->Count();
}

int StrovaModel::WireframeCount()
{
    return wireframes->Count();
}

StrovaEventDescr *StrovaModel::MakeUnconformity(char *name)
{
    StrovaEventDescr *event = new StrovaEventDescr(context, name, StrovaEventDescr::UNCONFORMITY);
    *eventDescr += event;
    return event;
}

// The kind is not stored in model files: it reads back as an unconformity.
StrovaEventDescr *StrovaModel::MakeDiapir(char *name)
{
    StrovaEventDescr *event = new StrovaEventDescr(context, name, StrovaEventDescr::DIAPIR);
    *eventDescr += event;
    return event;
}

StrovaUnit *StrovaModel::NthStrovaUnit(int zeroBasedOrdinal)
{
    return units->NthObject(zeroBasedOrdinal);
}

StrovaBlock *StrovaModel::NthStrovaBlock(int zeroBasedOrdinal)
{
    return blocks->NthObject(zeroBasedOrdinal);
}

StrovaHorizon *StrovaModel::NthStrovaHorizon(int zeroBasedOrdinal)
{
    return horizons->NthObject(zeroBasedOrdinal);
}

StrovaWellbore *StrovaModel::NthStrovaWellbore(int zeroBasedOrdinal)
{
    return wellbores->NthObject(zeroBasedOrdinal);
}

StrovaSection *StrovaModel::NthStrovaSection(int zeroBasedOrdinal)
{
    return sections->NthObject(zeroBasedOrdinal);
}

StrovaReferenceSurface *StrovaModel::NthStrovaReferenceSurface(int zeroBasedOrdinal)
{
    return referenceSurfaces->NthObject(zeroBasedOrdinal);
}

StrovaModelPropertyGroup *StrovaModel::NthStrovaModelPropertyGroup(int zeroBasedOrdinal)
{
    return propertyGroup->NthObject(zeroBasedOrdinal);
}

StrovaHistory *StrovaModel::NthStrovaHistory(int zeroBasedOrdinal)
{
    return history->NthObject(zeroBasedOrdinal);
}

StrovaGeobody *StrovaModel::NthStrovaGeobody(int zeroBasedOrdinal)
{
    return geoBodies->NthObject(zeroBasedOrdinal);
}

StrovaLookup *StrovaModel::NthStrovaLookup(int zeroBasedOrdinal)
{
    return lookups->NthObject(zeroBasedOrdinal);
}

StrovaEventDescr *StrovaModel::NthStrovaEventDescr(int zeroBasedOrdinal)
{
    return eventDescr->NthObject(zeroBasedOrdinal);
}

StrovaFaultIntersection *StrovaModel::NthStrovaFaultIntersection(int zeroBasedOrdinal)
{
    return faultIntersections->NthObject(zeroBasedOrdinal);
}

StrovaReservoir *StrovaModel::NthStrovaReservoir(int zeroBasedOrdinal)
{
    return reservoirs->NthObject(zeroBasedOrdinal);
}

StrovaWireframe *StrovaModel::NthStrovaWireframe(int zeroBasedOrdinal)
{
    return wireframes->NthObject(zeroBasedOrdinal);
}

STROVABOOL StrovaModel::DropStrovaUnit(StrovaUnit *unitToDrop)
{
    for (int i = 0; unitToDrop != nullptr && i < units->Count(); i++) {
        if (units->NthObject(i) == unitToDrop) {
            StrovaPropertyGroup::ForgetOwner(this, unitToDrop);
            StrovaLetGo::Unit(this, unitToDrop);
        }
    }
    return DropOrdered(units, unitToDrop, logicalOrder);
}

STROVABOOL StrovaModel::DropStrovaBlock(StrovaBlock *blockToDrop)
{
    LoadWireframeBeforeSharesChange(this);
    return *blocks -= blockToDrop;
}

STROVABOOL StrovaModel::DropStrovaHorizon(StrovaHorizon *horizonToDrop)
{
    LoadWireframeBeforeSharesChange(this);
    return DropOrdered(
        horizons, horizonToDrop, logicalOrder, +[](StrovaHorizon *horizon) {
            // Block units and geobody surfaces let go of its horizon surfaces.
            for (int i = 0; i < horizon->BlockUnitHorizonSurfaceCount(); i++)
                horizon->ForgetSurface(horizon->NthStrovaBlockUnitHorizonSurface(i));
            horizon->Dispose();
        });
}

// Only a wellbore of this model schedules its files.
STROVABOOL StrovaModel::DropStrovaWellbore(StrovaWellbore *wellboreToDrop)
{
    for (int i = 0; wellboreToDrop != nullptr && i < wellbores->Count(); i++) {
        if (wellbores->NthObject(i) == wellboreToDrop) {
            wellboreToDrop->Dispose();
            return *wellbores -= i;
        }
    }
    return 0;
}

STROVABOOL StrovaModel::DropStrovaSection(StrovaSection *sectionToDrop)
{
    LoadWireframeBeforeSharesChange(this);
    // Only a section of this model is disposed of.
    for (int i = 0; sectionToDrop != nullptr && i < sections->Count(); i++) {
        if (sections->NthObject(i) == sectionToDrop) {
            ForgetSection(sectionToDrop);
            sectionToDrop->Dispose();
            return *sections -= i;
        }
    }
    return 0;
}

STROVABOOL StrovaModel::DropStrovaReferenceSurface(StrovaReferenceSurface *surfaceToDrop)
{
    LoadWireframeBeforeSharesChange(this);
    // Only a surface of this model schedules its files.
    for (int i = 0; i < referenceSurfaces->Count(); i++) {
        if (referenceSurfaces->NthObject(i) == surfaceToDrop && surfaceToDrop != nullptr) {
            ForgetSurface(surfaceToDrop);
            surfaceToDrop->Dispose();
            return *referenceSurfaces -= i;
        }
    }
    return 0;
}

// Logs and properties keep no lookup that is gone.
STROVABOOL StrovaModel::DropStrovaLookup(StrovaLookup *lookupToDrop)
{
    for (int i = 0; lookupToDrop != nullptr && i < lookups->Count(); i++) {
        if (lookups->NthObject(i) == lookupToDrop) {
            StrovaLetGo::Lookup(this, lookupToDrop);
            return *lookups -= i;
        }
    }
    return 0;
}

STROVABOOL StrovaModel::DropStrovaModelPropertyGroup(StrovaModelPropertyGroup *groupToDrop)
{
    return *propertyGroup -= groupToDrop;
}

STROVABOOL StrovaModel::DropStrovaHistory(StrovaHistory *historyToDrop)
{
    return *history -= historyToDrop;
}

STROVABOOL StrovaModel::DropStrovaGeobody(StrovaGeobody *bodyToDrop)
{
    LoadWireframeBeforeSharesChange(this);
    for (int i = 0; bodyToDrop != nullptr && i < geoBodies->Count(); i++) {
        if (geoBodies->NthObject(i) == bodyToDrop) {
            StrovaPropertyGroup::ForgetOwner(this, bodyToDrop);
            bodyToDrop->Dispose();
            return *geoBodies -= i;
        }
    }
    return 0;
}

STROVABOOL StrovaModel::DropStrovaEventDescr(StrovaEventDescr *eventDescrToDrop)
{
    return DropOrdered(eventDescr, eventDescrToDrop, logicalOrder);
}

STROVABOOL StrovaModel::DropStrovaFaultIntersection(StrovaFaultIntersection *intersectionToDrop)
{
    LoadWireframeBeforeSharesChange(this);
    return *faultIntersections -= intersectionToDrop;
}

STROVABOOL StrovaModel::DropStrovaReservoir(StrovaReservoir *reservoirToDrop)
{
    return *reservoirs -= reservoirToDrop;
}

// Stubs outside the wireframes may remember the wireframe until the model
// drops its wireframe data: the set keeps it, deleted and without data,
// until then. Its owner forgets it, and its data file is scheduled for
// deletion.
STROVABOOL StrovaModel::DropStrovaWireframe(StrovaWireframe *wireframeToDrop)
{
    return wireframes->Retire(wireframeToDrop);
}

StrovaHorizon *StrovaModel::HorizonNamed(char *horizonName)
{
    return horizons->ObjectNamed(horizonName);
}

StrovaSection *StrovaModel::SectionNamed(char *sectionName)
{
    return sections->ObjectNamed(sectionName);
}

StrovaGeobody *StrovaModel::GeobodyNamed(char *bodyName)
{
    return geoBodies->ObjectNamed(bodyName);
}

StrovaUnit *StrovaModel::UnitIdentifiedBy(int identifier)
{
    return units->ObjectIdentifiedBy(identifier);
}

StrovaBlock *StrovaModel::BlockIdentifiedBy(int identifier)
{
    return blocks->ObjectIdentifiedBy(identifier);
}

StrovaHorizon *StrovaModel::HorizonIdentifiedBy(int identifier)
{
    return horizons->ObjectIdentifiedBy(identifier);
}

StrovaWellbore *StrovaModel::WellboreIdentifiedBy(int identifier)
{
    return wellbores->ObjectIdentifiedBy(identifier);
}

StrovaSection *StrovaModel::SectionIdentifiedBy(int identifier)
{
    return sections->ObjectIdentifiedBy(identifier);
}

StrovaBlockUnitHorizonSurface *StrovaModel::HorizonSurfaceIdentifiedBy(int identifier)
{
    if (relinkIndex != nullptr) {
        return relinkIndex->horizonSurfaces.Find(identifier, [this](auto add) { EachHorizonSurface(this, add); });
    }
    for (int i = 0; i < horizons->Count(); i++) {
        StrovaBlockUnitHorizonSurface *found = horizons->NthObject(i)->HorizonSurfaceIdentifiedBy(identifier);
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

StrovaBlockUnit *StrovaModel::BlockUnitIdentifiedBy(int identifier)
{
    if (relinkIndex != nullptr) {
        return relinkIndex->blockUnits.Find(identifier, [this](auto add) {
            for (int i = 0; i < blocks->Count(); i++) {
                StrovaBlock *block = blocks->NthObject(i);
                for (int j = 0; block != nullptr && j < block->BlockUnitCount(); j++)
                    add(block->NthStrovaBlockUnit(j));
            }
        });
    }
    for (int i = 0; i < blocks->Count(); i++) {
        StrovaBlockUnit *found = blocks->NthObject(i)->BlockUnitIdentifiedBy(identifier);
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

// Horizon surfaces are reference surfaces too.
StrovaReferenceSurface *StrovaModel::ReferenceSurfaceIdentifiedBy(int identifier)
{
    StrovaReferenceSurface *found = referenceSurfaces->ObjectIdentifiedBy(identifier);
    if (found != nullptr)
        return found;
    return HorizonSurfaceIdentifiedBy(identifier);
}

StrovaLookup *StrovaModel::LookupIdentifiedBy(int identifier)
{
    return lookups->ObjectIdentifiedBy(identifier);
}

StrovaGeobody *StrovaModel::GeobodyIdentifiedBy(int identifier)
{
    return geoBodies->ObjectIdentifiedBy(identifier);
}

// Reference surfaces are not searched.
StrovaSurface *StrovaModel::SurfaceIdentifiedBy(int identifier)
{
    StrovaBlockUnitHorizonSurface *surface = HorizonSurfaceIdentifiedBy(identifier);
    if (surface != nullptr)
        return surface;
    return SectionIdentifiedBy(identifier);
}

StrovaIJSurface *StrovaModel::IJSurfaceIdentifiedBy(int identifier)
{
    StrovaIJSurface *found = HorizonIJSurfaceIdentifiedBy(identifier);
    if (found != nullptr)
        return found;
    return SectionIJSurfaceIdentifiedBy(identifier);
}

StrovaIJSurface *StrovaModel::HorizonIJSurfaceIdentifiedBy(int identifier)
{
    return FormIndex()->horizonIJSurfaces.Find(identifier, [this](auto add) {
        EachHorizonSurface(this, [&add](StrovaBlockUnitHorizonSurface *surface) { AddIJSurfaces(surface, add); });
    });
}

StrovaIJSurface *StrovaModel::SectionIJSurfaceIdentifiedBy(int identifier)
{
    return FormIndex()->sectionIJSurfaces.Find(identifier, [this](auto add) {
        for (int i = 0; i < sections->Count(); i++)
            AddIJSurfaces(sections->NthObject(i), add);
    });
}

StrovaTriangulatedSurface *StrovaModel::TriangulatedSurfaceIdentifiedBy(int identifier)
{
    StrovaTriangulatedSurface *found = HorizonTriangulatedSurfaceIdentifiedBy(identifier);
    if (found != nullptr)
        return found;
    return SectionTriangulatedSurfaceIdentifiedBy(identifier);
}

StrovaTriangulatedSurface *StrovaModel::HorizonTriangulatedSurfaceIdentifiedBy(int identifier)
{
    return FormIndex()->horizonTriangulated.Find(identifier, [this](auto add) {
        EachHorizonSurface(this,
                           [&add](StrovaBlockUnitHorizonSurface *surface) { add(surface->TriangulatedSurface()); });
    });
}

StrovaTriangulatedSurface *StrovaModel::SectionTriangulatedSurfaceIdentifiedBy(int identifier)
{
    return FormIndex()->sectionTriangulated.Find(identifier, [this](auto add) {
        for (int i = 0; i < sections->Count(); i++) {
            StrovaSection *section = sections->NthObject(i);
            if (section != nullptr)
                add(section->TriangulatedSurface());
        }
    });
}

StrovaGeobodyVolume *StrovaModel::GeobodyVolumeIdentifiedBy(int identifier)
{
    for (int i = 0; i < geoBodies->Count(); i++) {
        StrovaGeobodyVolume *found = geoBodies->NthObject(i)->GeobodyVolumeIdentifiedBy(identifier);
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

StrovaMacroVolume *StrovaModel::MacroVolumeIdentifiedBy(int identifier)
{
    for (int i = 0; i < blocks->Count(); i++) {
        StrovaMacroVolume *found = blocks->NthObject(i)->MacroVolumeIdentifiedBy(identifier);
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

StrovaBlockUnitSide *StrovaModel::BlockUnitSideIdentifiedBy(int identifier)
{
    for (int i = 0; i < blocks->Count(); i++) {
        StrovaBlockUnitSide *found = blocks->NthObject(i)->BlockUnitSideIdentifiedBy(identifier);
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

StrovaGeobodySurface *StrovaModel::GeobodySurfaceIdentifiedBy(int identifier)
{
    for (int i = 0; i < geoBodies->Count(); i++) {
        StrovaGeobodySurface *found = geoBodies->NthObject(i)->GeobodySurfaceIdentifiedBy(identifier);
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

// Deep lookups: through horizons, sections, blocks and geobodies in set order,
// the first match. While the model is relinked nothing is added or removed,
// so each kind is indexed once on first use (RelinkIndex); otherwise the
// owners are asked in turn.
// The properties of horizon surfaces, sections and reference surfaces are
// their own, not a geometry's.
StrovaProperty *StrovaModel::GlobalPropertyIdentifiedBy(int identifer)
{
    if (relinkIndex != nullptr)
        return relinkIndex->globalProperties.Find(identifer, [this](auto add) { AddGlobalProperties(this, add); });
    StrovaProperty *found = PropertyIdentifiedBy(identifer);
    for (int i = 0; found == nullptr && i < blocks->Count(); i++)
        found = blocks->NthObject(i)->PropertyIdentifiedBy(identifer);
    for (int i = 0; found == nullptr && i < geoBodies->Count(); i++)
        found = geoBodies->NthObject(i)->PropertyIdentifiedBy(identifer);
    for (int i = 0; found == nullptr && i < horizons->Count(); i++)
        found = horizons->NthObject(i)->PropertyIdentifiedBy(identifer);
    for (int i = 0; found == nullptr && i < sections->Count(); i++)
        found = sections->NthObject(i)->PropertyIdentifiedBy(identifer);
    for (int i = 0; found == nullptr && i < referenceSurfaces->Count(); i++)
        found = referenceSurfaces->NthObject(i)->PropertyIdentifiedBy(identifer);
    return found;
}

StrovaWireframe *StrovaModel::WireframeIdentifiedBy(int identifier)
{
    return wireframes->ObjectIdentifiedBy(identifier);
}

StrovaHistory *StrovaModel::HistoryIdentifiedBy(int identifier)
{
    return history->ObjectIdentifiedBy(identifier);
}

StrovaGeometry *StrovaModel::GeometryIdentifiedBy(int identifier)
{
    StrovaGeometry *found = blocks->GeometryIdentifiedBy(identifier);
    if (found == nullptr)
        found = geoBodies->GeometryIdentifiedBy(identifier);
    if (found == nullptr)
        found = gridGeometries->ObjectIdentifiedBy(identifier);
    return found;
}

StrovaCoordinateSystem *StrovaModel::CoordinateSystemIdentifiedBy(int identifier)
{
    for (int i = 0; i < registeredObjects->Count(); i++) {
        StrovaObject *object = static_cast<StrovaObject *>(registeredObjects->NthObject(i));
        if (object != nullptr && object->IsA() == S_StrovaCoordinateSystem && object->IsIdentifiedBy(identifier))
            return static_cast<StrovaCoordinateSystem *>(object);
    }
    return nullptr;
}

StrovaEventDescr *StrovaModel::EventDescrIdentifiedBy(int identifier)
{
    return eventDescr->ObjectIdentifiedBy(identifier);
}

StrovaFaultIntersection *StrovaModel::FaultIntersectionIdentifiedBy(int identifier)
{
    return faultIntersections->ObjectIdentifiedBy(identifier);
}

StrovaReservoir *StrovaModel::ReservoirIdentifiedBy(int identifier)
{
    return reservoirs->ObjectIdentifiedBy(identifier);
}

StrovaTrimVertex *StrovaModel::TrimVertexLocatedBy(float x, float y, float z)
{
    for (int i = 0; i < wireframes->Count(); i++) {
        StrovaWireframe *wireframe = wireframes->NthObject(i);
        StrovaTrimVertex *found = wireframe != nullptr ? wireframe->TrimVertexLocatedBy(x, y, z) : nullptr;
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

StrovaPolyLine *StrovaModel::PolyLineBetween(StrovaTrimVertex *end1, StrovaTrimVertex *end2)
{
    for (int i = 0; i < wireframes->Count(); i++) {
        StrovaWireframe *wireframe = wireframes->NthObject(i);
        StrovaPolyLine *found = wireframe != nullptr ? wireframe->PolyLineBetween(end1, end2) : nullptr;
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

StrovaLookup *StrovaModel::LookupNamed(char *name)
{
    return lookups->ObjectNamed(name);
}

StrovaModelPropertyGroup *StrovaModel::PropertyGroupNamed(char *name)
{
    return propertyGroup->ObjectNamed(name);
}

StrovaLogicalOrder *StrovaModel::LogicalOrder()
{
    if (logicalOrder == nullptr)
        logicalOrder = new StrovaLogicalOrder(context);
    return logicalOrder;
}

StrovaColorTableList *StrovaModel::ColorTableList()
{
    return colorTableList;
}

float StrovaModel::Rotation()
{
    return rotation;
}

void StrovaModel::SetRotation(float rotationIn)
{
    rotation = rotationIn;
}

STROVABOOL StrovaModel::IsWireframeLoaded()
{
    return wireframeLoaded;
}

STROVABOOL StrovaModel::LoadWireframe()
{
    if (wireframeLoaded)
        DropWireframeMemory();
    if (currentPathName == nullptr)
        return 0;
    StrovaContextState state(context);
    state.SetReadVersion(currentFileVersion);
    STROVABOOL result = ReadWireframeData(currentPathName, 0);
    if (result)
        wireframeHasChanged = 0;
    return result;
}

STROVABOOL StrovaModel::UnloadWireframe()
{
    // Dropped, what the file cannot hold would be gone: it stays in memory
    // for the next save, as changed data that cannot be written do.
    if (!WireframeLayoutHoldsData())
        return 0;
    // The wireframes' records lie in the model's wireframe file: a change of
    // any wireframe is the model's to write, also once that wireframe has
    // written its own data and cleared its flag below.
    if (AnyWireframeChanged())
        wireframeHasChanged = 1;
    wireframes->UnloadWireframe();
    // From kWireframeRecordsFrom on a wireframe still changed could not
    // write its data: they are kept, and with them the model's.
    if (Since(desiredFileVersion, kWireframeRecordsFrom) && AnyWireframeChanged())
        return 0;
    if (WireframeHasChanged()) {
        if (!wireframeLoaded || currentPathName == nullptr)
            return 0;
        if (!WriteWireframeData())
            return 0;
    }
    DropWireframeMemory();
    return 1;
}

STROVABOOL StrovaModel::WireframeHasChanged()
{
    return wireframeHasChanged || AnyWireframeChanged() ? 1 : 0;
}

void StrovaModel::MarkWireframeChanged()
{
    wireframeHasChanged = 1;
}

STROVABOOL StrovaModel::WireframeFileTruncated()
{
    if (currentPathName == nullptr)
        return 1;
    std::string path = std::string(currentPathName) + kWireframeEnding;
    return context->FileTruncatedPrimitive(&path[0]);
}

StrovaCoordinateSystem *StrovaModel::CoordinateSystem()
{
    return coordinateSystem;
}

void StrovaModel::SetCoordinateSystem(StrovaCoordinateSystem *newCoordinateSystem)
{
    coordinateSystem = newCoordinateSystem;
}

cNameValuePair *StrovaModel::NameValuePairs()
{
    return nameValuePairs;
}

int StrovaModel::Version(STROVABOOL reload)
{
    if (!reload || currentPathName == nullptr)
        return mainFileVersion;
    FILE *file = fopen(ReadablePath(currentPathName).c_str(), currentBinary ? "rb" : "r");
    if (file == nullptr)
        return mainFileVersion;

    // A context of its own: the model's context may be in the middle of
    // writing another file in another form and version.
    int counter = mainFileVersion;
    int version = ReadModelHeader(file, currentBinary, ModelHeaderRead::KnownForm);
    if (IsReadableVersion(version) && Since(version, kSaveCounterFrom)) {
        StrovaContext local;
        local.binaryFlag = currentBinary;
        local.readFileVersion = version;
        local.fileVersion = version;
        int stored = 0;
        myfscanf(&local, file, &stored);
        // A counter cut short marked the read; the end flag alone may come
        // from a complete text line at the end of the file.
        if (ferror(file) == 0 && !myfreadfailed(&local))
            counter = stored;
    }
    fclose(file);
    return counter;
}

int StrovaModel::WireframeVersion(STROVABOOL reload)
{
    if (!reload)
        return wireframeVersion;
    int inMemory = wireframeVersion;
    STROVABOOL read = ReadWireframeData(currentPathName, 1);
    int stored = wireframeVersion;
    wireframeVersion = inMemory;
    return read ? stored : inMemory;
}

StrovaGeometry *StrovaModel::GridGeometry(int zeroBasedOrdinal)
{
    return gridGeometries->NthObject(zeroBasedOrdinal);
}

StrovaGeometry *StrovaModel::GridGeometryIdentifiedBy(int identifier)
{
    return gridGeometries->ObjectIdentifiedBy(identifier);
}

int StrovaModel::GeometryCount()
{
    return gridGeometries->Count();
}

void StrovaModel::AddGeometry(StrovaGeometry *newGeometry)
{
    *gridGeometries += newGeometry;
}

void StrovaModel::DropGeometry(StrovaGeometry *toDrop)
{
    // Only a geometry of this model is disposed of: another model's would
    // schedule its files with that model and lose its properties.
    for (int i = 0; i < gridGeometries->Count(); i++) {
        if (gridGeometries->NthObject(i) == toDrop && toDrop != nullptr) {
            StrovaLetGo::Geometry(this, toDrop);
            toDrop->StrovaDeleteFile();
            *gridGeometries -= i;
            return;
        }
    }
}

StrovaProperty *StrovaModel::PropertyIdentifiedBy(int id)
{
    for (int i = 0; i < gridGeometries->Count(); i++) {
        StrovaProperty *found = gridGeometries->NthObject(i)->PropertyIdentifiedBy(id);
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

int StrovaModel::StrovaPropertyGroupCount()
{
    return localGroups->Count();
}

StrovaPropertyGroup *StrovaModel::NthStrovaPropertyGroup(int zeroBasedOrdinal)
{
    return localGroups->NthObject(zeroBasedOrdinal);
}

StrovaPropertyGroup *StrovaModel::PropertyGroupIdentifiedBy(int identifier)
{
    return localGroups->ObjectIdentifiedBy(identifier);
}

STROVABOOL StrovaModel::DropStrovaPropertyGroup(StrovaPropertyGroup *unitToDrop)
{
    // Only a group of the model's own goes, and nothing keeps naming it.
    for (int i = 0; unitToDrop != nullptr && i < localGroups->Count(); i++) {
        if (localGroups->NthObject(i) == unitToDrop) {
            StrovaPropertyGroup::ForgetGroup(this, unitToDrop);
            return *localGroups -= i;
        }
    }
    return 0;
}

StrovaContext *StrovaModel::Context()
{
    return context;
}

STROVABOOL StrovaModel::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaModel)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

// Every member of the model gets its first value here, whichever
// constructor runs.
void StrovaModel::CommonInitialization(StrovaContext *contextIn, const char *nameIn)
{
    // The model is found by its type code, never by its identifier, so the
    // objects made from here on may reuse identifiers from 1.
    context = contextIn;
    context->uniqueIDCounter = 1;
    isA = S_StrovaModel;
    modelMoniker = new SKVString(nameIn != nullptr ? nameIn : "");
    coordinateSystem = nullptr;

    units = new cSetStrovaUnit();
    blocks = new cSetStrovaBlock();
    horizons = new cSetStrovaHorizon();
    wellbores = new cSetStrovaWellbore();
    sections = new cSetStrovaSection();
    referenceSurfaces = new cSetStrovaReferenceSurface();
    lookups = new cSetStrovaLookup();
    nameValuePairs = new cNameValuePair();
    propertyGroup = new cSetStrovaModelPropertyGroup();
    history = new cSetStrovaHistory();
    geoBodies = new cSetStrovaGeobody();
    eventDescr = new cSetStrovaEventDescr();
    faultIntersections = new cSetStrovaFaultIntersection();
    reservoirs = new cSetStrovaReservoir();
    wireframes = new cSetStrovaWireframe();
    gridGeometries = new cSetStrovaGeometry();
    localGroups = new cSetStrovaPropertyGroup();
    registeredObjects = new StrovaTree();
    logicalOrder = nullptr;
    colorTableList = nullptr;

    currentPathName = nullptr;
    oldPathName = nullptr;
    currentBinary = 0;
    currentFileVersion = kWrittenVersion;
    desiredFileVersion = kWrittenVersion;
    wireframeLoaded = 1;
    wireframeHasChanged = 1;
    propertyActionImmediate = 0;
    geometryActionImmediate = 0;
    mainFileVersion = 0;
    wireframeVersion = 0;

    filesDeleted = new cSetString();
    filesCreated = new cSetString();
    wireframeCallBackObject = nullptr;
    rotation = 0.0f;
    saveFailed = 0;
    lastSaveFailed = 0;
    savingModel = 0;
    saveBatch = nullptr;
}

// The backup is a second name of the file as it stood before the first save
// since the last commit: the save writes a new file beside it and renames
// that over the old name, so the backup keeps the old contents.
void StrovaModel::DeletePropertyGroup(StrovaPropertyGroup *existingPropertyGroup)
{
    propertyGroup->RemoveGroup(existingPropertyGroup);
}

void StrovaModel::RegisterObject(StrovaObject *toRegister)
{
    if (registeredObjects != nullptr && toRegister != nullptr)
        registeredObjects->Add(toRegister);
}

void StrovaModel::UnRegisterObject(StrovaObject *toUnregister)
{
    if (registeredObjects != nullptr && toUnregister != nullptr)
        registeredObjects->Delete(toUnregister);
}

void StrovaModel::RelinkNoArgs()
{
    RelinkScope indexed(this);
    propertyActionImmediate = context->delayedPropertyLoad == 0 ? 1 : 0;
    geometryActionImmediate = context->delayedGeometryLoad == 0 ? 1 : 0;
    if (!geometryActionImmediate && !wireframeLoaded)
        CoverWireframeIdentifiers();

    // Not the file's order: sections before wellbores, the fault
    // intersections before the wireframes.
    Kind::Relink(*this,
                 {S_StrovaUnit, S_StrovaBlock, S_StrovaHorizon, S_StrovaSection, S_StrovaWellbore,
                  S_StrovaReferenceSurface, S_StrovaLookup, S_StrovaModelPropertyGroup, S_StrovaFaultIntersection});
    if (geometryActionImmediate && !wireframeLoaded)
        LoadWireframe();
    else if (wireframeLoaded)
        wireframes->Relink(this);
    Kind::Relink(*this, {S_StrovaHistory});
    context->StrovaProgress("Relinking color tables");
    colorTableList->Relink(this);
    Kind::Relink(*this, {S_StrovaGeobody, S_StrovaEventDescr, S_StrovaGeometry, S_StrovaPropertyGroup});
    EndImmediateActions();
}

STROVABOOL StrovaModel::ArchiveModelPrimitive(char *pathName, STROVABOOL binary)
{
    if (pathName == nullptr)
        return 0;
    saveFailed = 0;
    BeginFailures();
    // errno tells the cause of the first failure.
    auto failed = [this] {
        lastSaveFailed = 1;
        SetFailureErrno();
        return STROVABOOL(0);
    };
    std::string finalName = pathName;
    // No other save, commit or rollback of these files runs meanwhile.
    ModelFilesLock lock(finalName);
    if (!lock.Held())
        return failed();
    // What an interrupted save left is finished, or cleared, first.
    if (!RecoverModelFiles(finalName))
        return failed();
    SweepModelTemporaries(finalName);

    if (!MakeBackupFile(pathName)) {
        NoteFailure(false);
        saveFailed = 1;
        return failed();
    }

    std::string saving = SavingName(finalName);
    FILE *file = fopen(saving.c_str(), binary ? "wb" : "w");
    if (file == nullptr) {
        NoteFailure(false);
        return failed();
    }
    context->binaryFlag = binary;

    int savedCounter = mainFileVersion;
    int savedWireframeCounter = wireframeVersion;
    auto undo = [this, savedCounter, savedWireframeCounter] {
        mainFileVersion = savedCounter;
        wireframeVersion = savedWireframeCounter;
    };
    SaveBatch batch;
    // Every side file written from here on waits in the batch; an exception
    // out of a record discards them all.
    struct Saving
    {
        StrovaModel *model;
        SaveBatch *batch;
        Saving(StrovaModel *m, SaveBatch *b) : model(m), batch(b)
        {
            model->saveBatch = batch;
            model->savingModel = 1;
        }
        // The records are written: the batch stays with the save.
        SaveBatch *End()
        {
            model->savingModel = 0;
            model->saveBatch = nullptr;
            return std::exchange(batch, nullptr);
        }
        ~Saving()
        {
            if (SaveBatch *left = End())
                left->Discard();
        }
    } saving_(this, &batch);
    Archive(file);
    saving_.End();

    char trailer[64];
    snprintf(trailer, sizeof trailer, "%s%d ", kTrailerText, kWrittenVersion);
    myfprintf(context, file, trailer);
    myfendmarker(context, file);

    bool ok;
    if (saveFailed) {
        fclose(file);
        remove(saving.c_str());
        ok = false;
    } else {
        // The model file goes in place last.
        ok = PutFileInPlace(file, saving, finalName, &batch, undo);
    }
    std::vector<std::string> written;
    batch.FinalNames(written);
    if (ok)
        ok = batch.Place(finalName);
    else
        batch.Discard();
    if (!ok) {
        undo();
        return failed();
    }
    // What this save wrote is live data, whatever was scheduled before.
    if (filesDeleted->Count() > 0) {
        std::unordered_set<std::string> placed(written.begin(), written.end());
        for (int i = filesDeleted->Count() - 1; i >= 0; i--) {
            SKVString *listed = filesDeleted->NthObject(i);
            if (listed->String() != nullptr && placed.count(listed->String()) > 0) {
                *filesDeleted -= listed;
                delete listed;
            }
        }
    }
    if (wireframeLoaded)
        wireframeHasChanged = 0;
    lastSaveFailed = 0;
    return 1;
}

void StrovaModel::Archive(FILE *archiveFile)
{
    int v = context->fileVersion;
    STROVABOOL binary = context->binaryFlag;

    if (Before(v, kWireframeFileFrom)) {
        // The old layout (the only one written below kWireframeFileFrom)
        // keeps the wireframe data in the model file. The
        // model file being replaced still lies at the current path while the
        // new one is written beside it.
        StrovaContextState state(context);
        char *earlier = oldPathName != nullptr ? oldPathName : currentPathName;
        if (!wireframeLoaded)
            ReadWireframeData(earlier, 0);
        LoadUnloadedWireframes(earlier);
    }

    WriteModelHeader(archiveFile, binary, v);
    RecordWriter writer(context, archiveFile, v);
    Sections(writer);
}

void StrovaModel::UnArchive(FILE *archiveFile)
{
    context->unarchivingModel = this;
    wireframeLoaded = 0;
    wireframeHasChanged = 0;

    int v = ReadModelHeader(archiveFile, context->binaryFlag, ModelHeaderRead::KnownForm);
    context->readFileVersion = v;
    currentFileVersion = v;
    context->fileVersion = v;
    desiredFileVersion = v;

    if (IsReadableVersion(v)) {
        RecordReader reader(context, archiveFile, v);
        Sections(reader);
        if (!context->binaryFlag && !myfreadfailed(context) && !TextTrailerFollows(archiveFile))
            myfreadfailure(context);
    }

    if (colorTableList == nullptr)
        colorTableList = new StrovaColorTableList(context, 10);
}

void StrovaModel::ScheduleDeleteFile(char *fileName)
{
    if (fileName != nullptr)
        *filesDeleted += new SKVString(fileName);
}

// A geometry's data file is scheduled by StrovaDeleteFile also while the
// geometry stays (a unit's DeleteBlockUnit leaves the block unit in its
// block): such a file is still the model's and is kept.
void StrovaModel::RemoveDeletedFiles()
{
    std::vector<std::string> doomed;
    DeletedFilesToRemove(doomed);
    for (const std::string &name : doomed)
        remove(name.c_str());
    filesDeleted->EmptySelf();
}

void StrovaModel::DeletedFilesToRemove(std::vector<std::string> &doomed)
{
    std::string prefix = currentPathName != nullptr ? std::string(currentPathName) + "." : std::string();
    for (int i = 0; i < filesDeleted->Count(); i++) {
        const char *name = filesDeleted->NthObject(i)->String();
        if (name == nullptr)
            continue;
        std::string listed = name;
        if (!prefix.empty() && listed.size() > prefix.size() && listed.compare(0, prefix.size(), prefix) == 0) {
            std::string rest = listed.substr(prefix.size());
            if (rest.size() <= 9 && rest.find_first_not_of("0123456789") == std::string::npos &&
                GeometryIdentifiedBy(std::stoi(rest)) != nullptr)
                continue;
        }
        doomed.push_back(listed);
    }
}

void StrovaModel::BackedUpFiles(std::vector<std::string> &originals)
{
    cSetString *backups = ListBakFiles();
    size_t backupLength = strlen(kBackupEnding);
    for (int i = 0; i < backups->Count(); i++) {
        std::string backup = backups->NthObject(i)->String();
        std::string original = backup.substr(0, backup.size() - backupLength);
        // Two spellings of the ending keep one file.
        if (std::find(originals.begin(), originals.end(), original) == originals.end())
            originals.push_back(original);
    }
    delete backups;
}

STROVABOOL StrovaModel::MakeBackupFile(char *fileName)
{
    if (context->backupEnabled != 1 || fileName == nullptr)
        return 1;
    std::string name = fileName;
    std::string backup = name + kBackupEnding;
    if (PathExists(backup))
        return 1;
    // Created by an earlier save since the last commit: there is no earlier
    // state to keep, and Rollback removes it.
    for (int i = 0; i < filesCreated->Count(); i++) {
        char *created = filesCreated->NthObject(i)->String();
        if (created != nullptr && name == created)
            return 1;
    }

    struct stat info;
    if (lstat(fileName, &info) != 0) {
        if (errno != ENOENT)
            return 0;
        *filesCreated += new SKVString(fileName);
        return 1;
    }
    if (link(fileName, backup.c_str()) == 0)
        return 1;
    if (errno == ENOENT) {
        *filesCreated += new SKVString(fileName);
        return 1;
    }
    if (errno == EEXIST)
        return 1;
    // A file that existed must never be left without its backup.
    return CopyNewFile(name, backup) ? 1 : 0;
}

STROVABOOL StrovaModel::WriteSideFile(const std::string &finalName, const char *kindText, int formatVersion,
                                      int &counter, const std::function<void(FILE *)> &body)
{
    bool saving = savingModel != 0;
    std::string name = finalName;
    // A backup that cannot be made fails this write, and the save with it.
    bool backedUp = MakeBackupFile(&name[0]) != 0;

    bool written = false;
    std::string temporary = SavingName(finalName);
    FILE *file = backedUp ? fopen(temporary.c_str(), currentBinary ? "wb" : "w") : nullptr;
    if (file == nullptr)
        NoteFailure(false);
    if (file != nullptr) {
        StrovaContextState state(context);
        state.SetBinary(currentBinary ? 1 : 0);
        state.SetWriteVersion(saving ? desiredFileVersion : currentFileVersion);
        WriteSideFileHeader(file, context->binaryFlag, kindText, formatVersion);
        myfprintf(context, file, NextSaveCounter(counter));
        body(file);
        myfendmarker(context, file);
        int before = counter;
        auto undo = [&counter, before] { counter = before; };
        written = PutFileInPlace(file, temporary, finalName, saveBatch, undo);
    }
    if (!written) {
        if (saving)
            saveFailed = 1;
        return 0;
    }
    counter = NextSaveCounter(counter);
    return 1;
}

cSetString *StrovaModel::ListBakFiles()
{
    cSetString *list = new cSetString();
    if (currentPathName == nullptr)
        return list;
    std::string model = currentPathName;
    size_t slash = model.rfind('/');
    std::string directory = slash == std::string::npos ? "." : model.substr(0, slash);
    if (directory.empty())
        directory = "/";
    DIR *dir = opendir(directory.c_str());
    if (dir == nullptr)
        return list;
    size_t backupLength = strlen(kBackupEnding);
    while (struct dirent *entry = readdir(dir)) {
        std::string path;
        if (slash == std::string::npos)
            path = entry->d_name;
        else
            path = model.substr(0, slash + 1) + entry->d_name;
        if (path.size() < model.size() + backupLength || path.compare(0, model.size(), model) != 0)
            continue;
        if (!EndsWithNoCase(path, kBackupEnding))
            continue;
        std::string middle = path.substr(model.size(), path.size() - model.size() - backupLength);
        if (IsOwnFileMiddle(middle))
            *list += new SKVString(path.c_str());
    }
    closedir(dir);
    return list;
}

STROVABOOL StrovaModel::WriteWireframeData()
{
    if (currentPathName == nullptr)
        return 0;
    std::string finalName = std::string(currentPathName) + kWireframeEnding;
    if (!MakeBackupFile(&finalName[0]))
        return 0;

    std::string saving = SavingName(finalName);
    FILE *file = fopen(saving.c_str(), currentBinary ? "wb" : "w");
    if (file == nullptr)
        return 0;
    StrovaContextState state(context);
    state.SetWriteVersion(desiredFileVersion);
    state.SetBinary(currentBinary);
    WriteSideFileHeader(file, currentBinary, kModelWireframeFileText, desiredFileVersion);
    int savedCounter = wireframeVersion;
    ArchiveWireframeData(file);
    myfendmarker(context, file);
    // During a save it goes in place together with the model file; the
    // model's own undo puts the counter back.
    if (!PutFileInPlace(file, saving, finalName, saveBatch)) {
        wireframeVersion = savedCounter;
        return 0;
    }
    return 1;
}

STROVABOOL StrovaModel::ReadWireframeData(char *basePathName, STROVABOOL versionOnly)
{
    StrovaContextState state(context);
    FILE *file = OpenWireframeFile(basePathName);
    if (file == nullptr)
        return 0;

    state.KeepReadFailure();
    if (versionOnly) {
        int counter = 0;
        myfscanf(context, file, &counter);
        bool read = !myfreadfailed(context) && ferror(file) == 0;
        fclose(file);
        if (read)
            wireframeVersion = counter;
        return read ? 1 : 0;
    }

    if (wireframeLoaded)
        DropWireframeMemory();
    int counterBefore = wireframeVersion;
    UnArchiveWireframeData(file);
    // Values cut by the end of the file marked the read; the end flag is set
    // as well by a complete last value read in text.
    bool failed = myfreadfailed(context) || ferror(file) != 0;
    fclose(file);
    if (failed) {
        DropWireframeMemory();
        wireframeVersion = counterBefore;
        return 0;
    }
    wireframeLoaded = 1;
    wireframeHasChanged = 0;
    return 1;
}

FILE *StrovaModel::OpenWireframeFile(char *basePathName)
{
    if (basePathName == nullptr)
        return nullptr;
    std::string path = std::string(basePathName) + kWireframeEnding;
    size_t textLength = TextLength(kModelWireframeFileText);
    int form = SideFileForm(path.c_str(), kModelWireframeFileText, textLength);
    if (form < 0)
        return nullptr;
    STROVABOOL binary = static_cast<STROVABOOL>(form);
    FILE *file = fopen(ReadablePath(path).c_str(), binary ? "rb" : "r");
    if (file == nullptr)
        return nullptr;
    context->binaryFlag = binary;
    if (binary) {
        char skipped[32];
        if (fread(skipped, 1, textLength + 1, file) != textLength + 1) {
            fclose(file);
            return nullptr;
        }
    } else {
        // The header's version is read and not used: the model's gates the sections.
        char line[kLineBuffer];
        ReadValueLine(file, line, sizeof line);
    }
    return file;
}

// Each wireframe's data file is named by the wireframe's identifier, which
// no record of the model file holds: before the model makes anything, the
// counter goes past the identifiers of the wireframes' records, read and
// dropped again. The data stay where they are.
void StrovaModel::CoverWireframeIdentifiers()
{
    if (!Since(currentFileVersion, kWireframeRecordsFrom))
        return;
    ReadWireframeRecords(nullptr);
}

// The wireframes' records at the head of the model's wireframe file, read
// into records alone (without records, each into one scratch wireframe, for
// what reading them raises): the shares after them stay unread. False when
// the file is missing, not one, or cut within the records.
bool StrovaModel::ReadWireframeRecords(cSetStrovaWireframe *records)
{
    StrovaContextState state(context);
    state.SetReadVersion(currentFileVersion);
    FILE *file = OpenWireframeFile(currentPathName);
    if (file == nullptr)
        return false;
    state.KeepReadFailure();
    int saveCounter = 0;
    myfscanf(context, file, &saveCounter);
    if (records != nullptr)
        records->UnArchive(context, file);
    else
        cSetStrovaWireframe::UnArchiveIdentifiers(context, file);
    bool read = !myfreadfailed(context) && ferror(file) == 0;
    fclose(file);
    return read;
}

void StrovaModel::DropWireframeMemory()
{
    Kind::DropShares(*this, S_StrovaUnit, S_StrovaSection);
    delete wireframes;
    wireframes = new cSetStrovaWireframe();
    Kind::DropShares(*this, S_StrovaReferenceSurface, Kind::kTableEnd);
    wireframeLoaded = 0;
    wireframeHasChanged = 0;
}

void StrovaModel::UnArchiveWireframeData(FILE *archiveFile)
{
    RecordReader reader(context, archiveFile, context->readFileVersion);
    WireframeSections(reader);
    // A read that failed is dropped unlinked (ReadWireframeData).
    if (!myfreadfailed(context))
        RelinkWireframeData();
}

void StrovaModel::ArchiveWireframeData(FILE *archiveFile)
{
    int v = context->fileVersion;
    if (Before(v, kWireframeRecordsFrom)) {
        // The older layout holds the wireframes' data in this file. A save
        // to the same path and version has no earlier path: the data files
        // still lie beside the current one.
        StrovaContextState state(context);
        LoadUnloadedWireframes(oldPathName != nullptr ? oldPathName : currentPathName);
    }
    RecordWriter writer(context, archiveFile, v);
    WireframeSections(writer);
}

void StrovaModel::RelinkWireframeData()
{
    RelinkScope indexed(this);
    wireframeLoaded = 1;
    wireframes->Relink(this);
    Kind::RelinkShares(*this);
    faultIntersections->RelinkWireframeData(this);
}

bool StrovaModel::BeginIndexedLookups()
{
    if (relinkIndex != nullptr)
        return false;
    relinkIndex = new RelinkIndex();
    return true;
}

void StrovaModel::EndIndexedLookups(bool made)
{
    if (made) {
        delete relinkIndex;
        relinkIndex = nullptr;
    }
}

// A group's search for a property of another owner walks the whole model, as
// the global search does.
bool StrovaModel::IndexedPropertyIdentifiedBy(int identifier, StrovaProperty **found)
{
    if (relinkIndex == nullptr)
        return false;
    *found = GlobalPropertyIdentifiedBy(identifier);
    return true;
}

StrovaModel::RelinkIndex *StrovaModel::FormIndex()
{
    unsigned now = StrovaSurfaceFormsGeneration();
    if (formIndex == nullptr || formGeneration != now) {
        delete formIndex;
        formIndex = new RelinkIndex();
        formGeneration = now;
    }
    return formIndex;
}

void StrovaModel::DropFormIndex()
{
    delete formIndex;
    formIndex = nullptr;
}

StrovaIJSurface *StrovaModel::RelinkIJSurfaceIdentifiedBy(int identifier, bool namesSurface)
{
    if (identifier == 0)
        return nullptr;
    if (namesSurface) {
        StrovaSurface *surface = SurfaceIdentifiedBy(identifier);
        if (surface == nullptr)
            surface = referenceSurfaces->ObjectIdentifiedBy(identifier);
        return surface != nullptr ? surface->NthIJSurface(0) : nullptr;
    }
    StrovaIJSurface *found = IJSurfaceIdentifiedBy(identifier);
    if (found != nullptr)
        return found;
    return FormIndex()->referenceIJSurfaces.Find(identifier, [this](auto add) {
        for (int i = 0; i < referenceSurfaces->Count(); i++)
            AddIJSurfaces(referenceSurfaces->NthObject(i), add);
    });
}

StrovaTriangulatedSurface *StrovaModel::RelinkTriangulatedSurfaceIdentifiedBy(int identifier)
{
    if (identifier == 0)
        return nullptr;
    StrovaTriangulatedSurface *found = TriangulatedSurfaceIdentifiedBy(identifier);
    if (found != nullptr)
        return found;
    return FormIndex()->referenceTriangulated.Find(identifier, [this](auto add) {
        for (int i = 0; i < referenceSurfaces->Count(); i++) {
            StrovaReferenceSurface *reference = referenceSurfaces->NthObject(i);
            if (reference != nullptr)
                add(reference->TriangulatedSurface());
        }
    });
}

// Objects that name a surface, section or horizon surface about to go let
// go of it: their stored identifiers stay, so a save still writes them.
void StrovaModel::ForgetSurface(StrovaSurface *surface)
{
    StrovaPropertyGroup::ForgetOwner(this, surface);
    StrovaLetGo::Surface(this, surface);
    for (int i = 0; i < geoBodies->Count(); i++) {
        StrovaGeobody *geobody = geoBodies->NthObject(i);
        if (geobody != nullptr)
            geobody->ForgetSurface(surface);
    }
}

void StrovaModel::ForgetSection(StrovaSection *section)
{
    ForgetSurface(section);
    for (int i = 0; i < blocks->Count(); i++) {
        StrovaBlock *block = blocks->NthObject(i);
        for (int j = 0; block != nullptr && j < block->BlockUnitCount(); j++) {
            StrovaBlockUnit *blockUnit = block->NthStrovaBlockUnit(j);
            for (int k = 0; blockUnit != nullptr && k < blockUnit->CountOfVolumes(); k++) {
                StrovaMacroVolume *volume = blockUnit->NthMacroVolume(k);
                if (volume != nullptr)
                    volume->ForgetSection(section);
            }
        }
    }
    for (int i = 0; i < faultIntersections->Count(); i++) {
        StrovaFaultIntersection *intersection = faultIntersections->NthObject(i);
        if (intersection == nullptr)
            continue;
        if (intersection->MajorSection() == section)
            intersection->majorSection = nullptr;
        if (intersection->MinorSection() == section)
            intersection->minorSection = nullptr;
    }
    for (int i = 0; i < eventDescr->Count(); i++) {
        StrovaEventDescr *event = eventDescr->NthObject(i);
        if (event != nullptr)
            event->DropSection(section);
    }
}

bool StrovaModel::FinishInterruptedSave()
{
    if (currentPathName == nullptr)
        return true;
    if (!RecoverModelFiles(currentPathName))
        return false;
    SweepModelTemporaries(currentPathName);
    return true;
}

template <class Walk>
void StrovaModel::Sections(Walk &w)
{
    const int v = w.Version();
    FILE *file = w.File();
    // The old layout is the only version written below kSaveCounterFrom.
    if (Since(v, kSaveCounterFrom)) {
        if constexpr (!Walk::kReading)
            mainFileVersion = NextSaveCounter(mainFileVersion);
        w.Field(mainFileVersion);
    }
    w.Name(modelMoniker);

    context->StrovaProgress("Coordinate System");
    if constexpr (Walk::kReading) {
        coordinateSystem = new StrovaCoordinateSystem(context, file);
        coordinateSystem->RegisterWith(this);
    } else {
        coordinateSystem->Archive(file);
    }
    if (w.Failed())
        return;

    if (!Kind::Sets(*this, w, S_StrovaUnit, S_StrovaSection))
        return;
    if (Before(v, kWireframeFileFrom)) {
        // The old layout holds the wireframe data here; the data read for
        // its save stay, since it has no wireframe records to read them
        // back from.
        CompatibleWireframes(w, Walk::kReading);
        if constexpr (Walk::kReading) {
            wireframeLoaded = 1;
            wireframeHasChanged = 0;
        }
        if (w.Failed())
            return;
    }
    if (!Kind::Sets(*this, w, S_StrovaReferenceSurface, S_StrovaLookup))
        return;
    // Every written version holds them.
    if (Since(v, kNameValuePairsFrom)) {
        context->StrovaProgress("Name/Value Pairs");
        if constexpr (Walk::kReading) {
            delete nameValuePairs;
            nameValuePairs = new cNameValuePair(context, file);
        } else {
            nameValuePairs->Archive(context, file);
        }
        if (w.Failed())
            return;
    }
    if (!Kind::Sets(*this, w, S_StrovaModelPropertyGroup, S_StrovaModelPropertyGroup))
        return;
    // The old layout keeps the wireframe data in the model file, above.
    if constexpr (!Walk::kReading) {
        if (Since(v, kWireframeFileFrom))
            WriteModelWireframeFile();
    }
    if (!Kind::Sets(*this, w, S_StrovaHistory, S_StrovaHistory))
        return;
    if (Since(v, kColorTablesFrom)) {
        if constexpr (Walk::kReading) {
            context->StrovaProgress("Color Tables");
            colorTableList = new StrovaColorTableList(context, file);
        } else {
            colorTableList->Archive(context, file);
        }
        if (w.Failed())
            return;
    }
    if (!Kind::Sets(*this, w, S_StrovaGeobody, S_StrovaFaultIntersection))
        return;
    if (Since(v, kRotationFrom))
        w.Field(rotation);
    if (!Kind::Sets(*this, w, S_StrovaGeometry, Kind::kTableEnd))
        return;
    if constexpr (Walk::kReading) {
        if (Since(v, kLogicalOrderFrom)) {
            logicalOrder = new StrovaLogicalOrder(this, file);
        } else {
            logicalOrder = new StrovaLogicalOrder(context);
            logicalOrder->BuildFrom(this);
        }
    } else if (Since(v, kLogicalOrderFrom)) {
        LogicalOrder()->Archive(context, file);
    }
}

template <class Walk>
void StrovaModel::WireframeSections(Walk &w)
{
    const int v = w.Version();
    if constexpr (!Walk::kReading)
        wireframeVersion = NextSaveCounter(wireframeVersion);
    w.Field(wireframeVersion);
    if (Since(v, kWireframeRecordsFrom)) {
        if constexpr (Walk::kReading)
            context->StrovaProgress("Wireframe files");
        w.Set(*wireframes);
    }
    Kind::Shares(*this, w, S_StrovaUnit, S_StrovaSection);
    if (Before(v, kWireframeRecordsFrom))
        CompatibleWireframes(w, true);
    Kind::Shares(*this, w, S_StrovaReferenceSurface, Kind::kTableEnd);
    if (Since(v, kFaultIntersectionsFrom)) {
        if constexpr (Walk::kReading)
            UnArchiveFaultIntersectionWireframes(w.File());
        else
            faultIntersections->ArchiveWireframeData(context, w.File());
    }
}

template <class Walk>
void StrovaModel::CompatibleWireframes(Walk &w, bool announced)
{
    if (announced)
        context->StrovaProgress("Poly Lines");
    if constexpr (Walk::kReading)
        wireframes->UnArchiveCompatiblePolyLines(context, w.File());
    else
        wireframes->ArchiveCompatiblePolyLines(context, w.File());
    if (announced)
        context->StrovaProgress("Trim Vertexes");
    if constexpr (Walk::kReading)
        wireframes->UnArchiveCompatibleTrimVertexes(context, w.File());
    else
        wireframes->ArchiveCompatibleTrimVertexes(context, w.File());
}

template void StrovaModel::Sections(RecordReader &);
template void StrovaModel::Sections(RecordWriter &);
template void StrovaModel::WireframeSections(RecordReader &);
template void StrovaModel::WireframeSections(RecordWriter &);
template void StrovaModel::CompatibleWireframes(RecordReader &, bool);
template void StrovaModel::CompatibleWireframes(RecordWriter &, bool);

// The model wireframe file during a save of the model file. Reading the
// earlier wireframe file may switch the context's form and versions: the
// model file goes on in its own.
STROVABOOL StrovaModel::WriteModelWireframeFile()
{
    StrovaContextState state(context);
    int v = context->fileVersion;
    STROVABOOL written = 1;

    if (wireframeLoaded) {
        if (Since(v, kWireframeRecordsFrom) &&
            (context->delayedGeometryLoad == 0 || WireframeHasChanged() || geometryActionImmediate)) {
            if (geometryActionImmediate) {
                wireframes->CopyWireframeData(oldPathName);
                wireframes->DropWireframeMemory();
            } else {
                wireframes->UpdateWireframeData();
            }
        }
        written = WriteWireframeData();
    } else if (geometryActionImmediate && oldPathName != nullptr && ReadWireframeData(oldPathName, 0)) {
        context->fileVersion = v;
        if (Since(v, kWireframeRecordsFrom)) {
            wireframes->CopyWireframeData(oldPathName);
            wireframes->DropWireframeMemory();
        }
        written = WriteWireframeData();
        // The older layout holds no wireframe records: what it was written
        // from stays in memory, or the next save could not give it back.
        if (Since(v, kWireframeRecordsFrom))
            DropWireframeMemory();
    }
    if (!written)
        saveFailed = 1;
    return written;
}

// The fault intersections' share of the model wireframe file: a count, then
// each intersection's data.
void StrovaModel::UnArchiveFaultIntersectionWireframes(FILE *archiveFile)
{
    StrovaFaultIntersection::UnArchiveWireframeData(this, archiveFile);
}

STROVABOOL StrovaModel::AnyWireframeChanged()
{
    for (int i = 0; i < wireframes->Count(); i++) {
        StrovaWireframe *wireframe = wireframes->NthObject(i);
        if (wireframe != nullptr && wireframe->WireframeHasChanged())
            return 1;
    }
    return 0;
}

// The records are read into a set of their own, with the context's
// identifier counter put back after them, so that the test loads nothing and
// changes nothing a later save writes. Records that cannot be read count as
// a cut file: the data files they name cannot be checked.
STROVABOOL StrovaModel::UnloadedWireframeFilesTruncated()
{
    if (currentPathName == nullptr || Before(currentFileVersion, kWireframeRecordsFrom))
        return 0;
    int counterBefore = context->uniqueIDCounter;
    cSetStrovaWireframe listed;
    bool read = ReadWireframeRecords(&listed);
    context->uniqueIDCounter = counterBefore;
    if (!read)
        return 1;
    for (int i = 0; i < listed.Count(); i++) {
        StrovaWireframe *wireframe = listed.NthObject(i);
        if (wireframe == nullptr)
            continue;
        std::string name = SideFileName(currentPathName, wireframe->Identifier());
        if (StrovaContextState::FileTruncated(context, &name[0]))
            return 1;
    }
    return 0;
}

// For a file of the older layout, which holds the wireframes' objects.
// Deleted wireframes are not written there.
void StrovaModel::LoadUnloadedWireframes(char *basePathName)
{
    if (basePathName == nullptr)
        return;
    for (int i = 0; i < wireframes->Count(); i++) {
        StrovaWireframe *wireframe = wireframes->NthObject(i);
        if (wireframe != nullptr && !wireframe->IsWireframeLoaded() && !wireframe->IsDeleted())
            wireframe->ReadWireframeData(basePathName, 0);
    }
}

// The model wireframe file names none of the objects whose shares it holds:
// they are read back in the order of the model's sets. An object with a share
// joins or leaves only once the file has been read, or the next read would
// hand the shares to the wrong objects and fail, and a save with the data not
// loaded would leave the file as it stands. The data in memory then differ
// from the file: an unload writes it again.
void StrovaModel::LoadWireframeBeforeSharesChange(StrovaModel *model)
{
    // A model being read has no path yet; its records build it in file order.
    if (model == nullptr || model->currentPathName == nullptr || model->savingModel)
        return;
    if (!model->wireframeLoaded)
        model->LoadWireframe();
    if (model->wireframeLoaded)
        model->wireframeHasChanged = 1;
}

// A file of an older version holds neither the records nor the side files of
// some objects (geobodies, model-level geometries, colour tables, some
// properties), nor the measured depths of a trajectory. Their data must be in
// memory before such a save: once the model's path is the new file's,
// nothing else gives them back. They count as changed from then on, so that
// an Unload before the next save writes them beside the new file instead of
// dropping them.
void StrovaModel::LoadWhatTheVersionCannotHold(int v)
{
    if (!Before(v, kWrittenVersion))
        return;
    auto keep = [](auto *held) {
        if (!held->IsLoaded())
            held->Load();
        if (held->IsLoaded())
            held->MarkChanged();
    };
    auto keepProperty = [v, &keep](StrovaProperty *property, bool unheld) {
        if (property == nullptr)
            return;
        StrovaArray *data = property->Data();
        if (data != nullptr && (unheld || !property->WritesRecord(v))) {
            if (!data->IsLoaded())
                data->LoadKeepingBoxEdits();
            if (data->IsLoaded())
                data->MarkChanged();
        }
        StrovaColorTable *table = property->ColorTable();
        if (table != nullptr && (unheld || Before(v, kColorTablesFrom)))
            keep(table);
    };

    // A version without records of a holder's geometries holds none of
    // their refinements either.
    EachTopGeometry(this, [&](StrovaGeometry *top, GeometryHolder holder) {
        bool unheld = holder == GeometryHolder::Model         ? Before(v, kModelGeometriesFrom)
                      : holder == GeometryHolder::GeobodyPart ? Before(v, kGeobodiesFrom)
                                                              : false;
        auto keepGeometry = [&](StrovaGeometry *geometry) {
            if (unheld)
                keep(geometry);
            for (int i = 0; i < geometry->PropertyCount(); i++)
                keepProperty(geometry->NthStrovaProperty(i), unheld);
        };
        EachInTree(top, keepGeometry);
    });
    EachSurface(this, [&](StrovaSurface *surface) {
        for (int i = 0; surface != nullptr && i < surface->PropertyCount(); i++)
            keepProperty(surface->NthStrovaProperty(i), Before(v, kSurfacePropertiesFrom));
    });
    if (Before(v, kColorTablesFrom)) {
        for (int i = 0; i < colorTableList->count; i++) {
            if (StrovaColorTable *table = colorTableList->tables[i])
                keep(table);
        }
    }
    if (Before(v, kMeasuredDepthsFrom)) {
        for (int i = 0; i < wellbores->Count(); i++) {
            StrovaWellbore *wellbore = wellbores->NthObject(i);
            StrovaQuadrupletArray *trajectory = wellbore != nullptr ? wellbore->WellboreGeometry() : nullptr;
            if (trajectory != nullptr && !trajectory->IsLoaded())
                trajectory->Load();
        }
    }
}

// What the layout of the model's version holds of the wireframe data in
// memory: up to 13 none of it (the model file holds them, and only an open
// reads them), below the wireframe records not the wireframes themselves,
// below 30 not a fault intersection's own edge set.
bool StrovaModel::WireframeLayoutHoldsData()
{
    if (!wireframeLoaded)
        return true;
    int v = desiredFileVersion;
    if (Before(v, kWireframeFileFrom))
        return false;
    if (Before(v, kWireframeRecordsFrom) && wireframes->Count() > 0)
        return false;
    if (Before(v, kFaultIntersectionEdgesFrom)) {
        for (int i = 0; i < faultIntersections->Count(); i++) {
            StrovaFaultIntersection *intersection = faultIntersections->NthObject(i);
            if (intersection != nullptr && intersection->edges != nullptr)
                return false;
        }
    }
    return true;
}

// The immediate flags tell the owners of side data what a save or an opening
// is doing. Left set, a later relink outside them (a geometry's Load relinks
// its properties) would load arrays again and drop their unsaved boxes.
void StrovaModel::EndImmediateActions()
{
    propertyActionImmediate = 0;
    geometryActionImmediate = 0;
}
