#include "StrovaWireframe.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordFields.hpp"
#include "RecordWalk.hpp"
#include "SaveBatch.hpp"
#include "StrovaContext.h"
#include "StrovaContextState.hpp"
#include "StrovaHistory.h"
#include "StrovaModel.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaTrimVertex.h"
#include "StrovaWireframeCallBack.h"
#include "StrovaWireframeOwner.h"
#include "cSetStrovaEdgeSet.h"
#include "cSetStrovaPolyLine.h"
#include "cSetStrovaTrimLoop.h"
#include "cSetStrovaTrimVertex.h"
#include "cSetStrovaWireframe.h"

#include <cstdio>
#include <initializer_list>
#include <string>

// ---------------------------------------------------------------------------
// Building, reading, deleting

StrovaWireframe::StrovaWireframe(StrovaModel *modelIn, StrovaWireframeOwner *associatedBlockUnit)
    : StrovaHistoryObject(modelIn->Context()), model(modelIn), owner(nullptr), polyLines(new cSetStrovaPolyLine()),
      trimVertexes(new cSetStrovaTrimVertex()), edgeSets(new cSetStrovaEdgeSet()), trimLoops(new cSetStrovaTrimLoop()),
      wireframeVersion(0), wireframeLoaded(1), wireframeHasChanged(1), loadNo(0), isDeleted(0), ownerIsA(0), ownerId(0),
      lastTrimVertexCount(0), lastPolyLineCount(0), lastEdgeSetCount(0), lastTrimLoopCount(0), x1(0.0f), x2(0.0f),
      x3(0.0f), x4(0.0f), y1(0.0f), y2(0.0f), y3(0.0f), y4(0.0f), z1(0.0f), z2(0.0f), context(modelIn->Context())
{
    isA = S_StrovaWireframe;
    *model->wireframes += this;
    if (associatedBlockUnit != nullptr)
        AttachOwner(associatedBlockUnit);
}

StrovaWireframe::StrovaWireframe(StrovaContext *contextIn, FILE *archiveFile)
    : StrovaHistoryObject(contextIn), model(nullptr), owner(nullptr), polyLines(new cSetStrovaPolyLine()),
      trimVertexes(new cSetStrovaTrimVertex()), edgeSets(new cSetStrovaEdgeSet()), trimLoops(new cSetStrovaTrimLoop()),
      wireframeVersion(0), wireframeLoaded(0), wireframeHasChanged(0), loadNo(0), isDeleted(0), ownerIsA(0), ownerId(0),
      lastTrimVertexCount(0), lastPolyLineCount(0), lastEdgeSetCount(0), lastTrimLoopCount(0), x1(0.0f), x2(0.0f),
      x3(0.0f), x4(0.0f), y1(0.0f), y2(0.0f), y3(0.0f), y4(0.0f), z1(0.0f), z2(0.0f), context(contextIn)
{
    isA = S_StrovaWireframe;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

// The sets go without a word to the callback: only a drop of the data tells it.
StrovaWireframe::~StrovaWireframe()
{
    DetachOwner();
    delete polyLines;
    delete trimVertexes;
    delete edgeSets;
    delete trimLoops;
}

void StrovaWireframe::AttachOwner(StrovaWireframeOwner *ownerIn)
{
    if (owner != nullptr && owner != ownerIn)
        DetachOwner();
    // An owner has one wireframe: one it pointed at before forgets it.
    StrovaWireframe *earlier = ownerIn->wireframe;
    if (earlier != nullptr && earlier != this && earlier->owner == ownerIn)
        earlier->owner = nullptr;
    ownerIn->wireframe = this;
    owner = ownerIn;
    ownerIsA = ownerIn->IsA();
    ownerId = ownerIn->Identifier();
}

void StrovaWireframe::DetachOwner()
{
    if (owner != nullptr && owner->wireframe == this)
        owner->wireframe = nullptr;
    owner = nullptr;
}

void StrovaWireframe::ReplaceSets()
{
    delete polyLines;
    polyLines = new cSetStrovaPolyLine();
    delete trimVertexes;
    trimVertexes = new cSetStrovaTrimVertex();
    delete edgeSets;
    edgeSets = new cSetStrovaEdgeSet();
    delete trimLoops;
    trimLoops = new cSetStrovaTrimLoop();
}

// ---------------------------------------------------------------------------
// Counts, flags and lookups

int StrovaWireframe::PolyLineCount()
{
    return wireframeLoaded ? polyLines->Count() : UnloadedCount(lastPolyLineCount);
}

int StrovaWireframe::VertexCount()
{
    return wireframeLoaded ? trimVertexes->Count() : UnloadedCount(lastTrimVertexCount);
}

int StrovaWireframe::EdgeSetCount()
{
    return wireframeLoaded ? edgeSets->Count() : UnloadedCount(lastEdgeSetCount);
}

int StrovaWireframe::TrimLoopCount()
{
    return wireframeLoaded ? trimLoops->Count() : UnloadedCount(lastTrimLoopCount);
}

StrovaWireframeOwner *StrovaWireframe::Owner()
{
    return owner;
}

STROVABOOL StrovaWireframe::IsWireframeLoaded()
{
    return wireframeLoaded;
}

STROVABOOL StrovaWireframe::IsDeleted()
{
    return isDeleted ? 1 : 0;
}

StrovaModel *StrovaWireframe::ParentModel()
{
    return model;
}

STROVABOOL StrovaWireframe::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaWireframe)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

StrovaTrimVertex *StrovaWireframe::TrimVertexLocatedBy(float x, float y, float z)
{
    if (isDeleted || !wireframeLoaded)
        return nullptr;
    return trimVertexes->TrimVertexLocatedBy(x, y, z);
}

StrovaPolyLine *StrovaWireframe::PolyLineBetween(StrovaTrimVertex *end1, StrovaTrimVertex *end2)
{
    if (isDeleted || !wireframeLoaded)
        return nullptr;
    return polyLines->PolyLineBetween(end1, end2);
}

StrovaPolyLine *StrovaWireframe::NthStrovaPolyLine(int zeroBasedOrdinal)
{
    return wireframeLoaded ? polyLines->NthObject(zeroBasedOrdinal) : nullptr;
}

StrovaTrimVertex *StrovaWireframe::NthStrovaTrimVertex(int zeroBasedOrdinal)
{
    return wireframeLoaded ? trimVertexes->NthObject(zeroBasedOrdinal) : nullptr;
}

StrovaEdgeSet *StrovaWireframe::NthStrovaEdgeSet(int zeroBasedOrdinal)
{
    return wireframeLoaded ? edgeSets->NthObject(zeroBasedOrdinal) : nullptr;
}

StrovaTrimLoop *StrovaWireframe::NthStrovaTrimLoop(int zeroBasedOrdinal)
{
    return wireframeLoaded ? trimLoops->NthObject(zeroBasedOrdinal) : nullptr;
}

// A stub may remember the object dropped: the new load number sends it to
// look again, and it finds nothing.
STROVABOOL StrovaWireframe::DropStrovaPolyLine(StrovaPolyLine *polyLineToDrop)
{
    if (!(*polyLines -= polyLineToDrop))
        return 0;
    loadNo++;
    return 1;
}

STROVABOOL StrovaWireframe::DropStrovaTrimVertex(StrovaTrimVertex *trimVertexToDrop)
{
    if (!(*trimVertexes -= trimVertexToDrop))
        return 0;
    loadNo++;
    return 1;
}

STROVABOOL StrovaWireframe::DropStrovaEdgeSet(StrovaEdgeSet *edgeSetToDrop)
{
    if (!(*edgeSets -= edgeSetToDrop))
        return 0;
    loadNo++;
    return 1;
}

STROVABOOL StrovaWireframe::DropStrovaTrimLoop(StrovaTrimLoop *trimLoopToDrop)
{
    if (!(*trimLoops -= trimLoopToDrop))
        return 0;
    loadNo++;
    return 1;
}

StrovaPolyLine *StrovaWireframe::PolyLineIdentifiedBy(int identifier)
{
    return wireframeLoaded ? polyLines->ObjectIdentifiedBy(identifier) : nullptr;
}

StrovaTrimVertex *StrovaWireframe::TrimVertexIdentifiedBy(int identifier)
{
    return wireframeLoaded ? trimVertexes->ObjectIdentifiedBy(identifier) : nullptr;
}

StrovaEdgeSet *StrovaWireframe::EdgeSetIdentifiedBy(int identifier)
{
    return wireframeLoaded ? edgeSets->ObjectIdentifiedBy(identifier) : nullptr;
}

StrovaTrimLoop *StrovaWireframe::TrimLoopIdentifiedBy(int identifier)
{
    return wireframeLoaded ? trimLoops->ObjectIdentifiedBy(identifier) : nullptr;
}

STROVABOOL StrovaWireframe::WireframeHasChanged()
{
    return wireframeHasChanged;
}

int StrovaWireframe::LoadNo()
{
    return loadNo;
}

void StrovaWireframe::MarkWireframeChanged()
{
    wireframeHasChanged = 1;
}

float StrovaWireframe::X1()
{
    return x1;
}
float StrovaWireframe::X2()
{
    return x2;
}
float StrovaWireframe::X3()
{
    return x3;
}
float StrovaWireframe::X4()
{
    return x4;
}
float StrovaWireframe::Y1()
{
    return y1;
}
float StrovaWireframe::Y2()
{
    return y2;
}
float StrovaWireframe::Y3()
{
    return y3;
}
float StrovaWireframe::Y4()
{
    return y4;
}
float StrovaWireframe::Z1()
{
    return z1;
}
float StrovaWireframe::Z2()
{
    return z2;
}

// ---------------------------------------------------------------------------
// Adding objects

// The identifiers of the objects in the data file are known once it is
// read; a stub finds an object of this wireframe by its identifier.
void StrovaWireframe::LoadForNewObject(int &identifier)
{
    if (!wireframeLoaded && LoadWireframe())
        identifier = context->NextId();
}

void StrovaWireframe::AddPolyLine(StrovaPolyLine *polyLineIn)
{
    if (!wireframeLoaded)
        LoadWireframe();
    *polyLines += polyLineIn;
    wireframeHasChanged = 1;
}

void StrovaWireframe::AddTrimVertex(StrovaTrimVertex *trimVertexIn)
{
    if (!wireframeLoaded)
        LoadWireframe();
    *trimVertexes += trimVertexIn;
    wireframeHasChanged = 1;
}

void StrovaWireframe::AddEdgeSet(StrovaEdgeSet *edgeSetIn)
{
    if (!wireframeLoaded)
        LoadWireframe();
    *edgeSets += edgeSetIn;
    wireframeHasChanged = 1;
}

void StrovaWireframe::AddTrimLoop(StrovaTrimLoop *trimLoopIn)
{
    if (!wireframeLoaded)
        LoadWireframe();
    *trimLoops += trimLoopIn;
    wireframeHasChanged = 1;
}

// ---------------------------------------------------------------------------
// The record in the model's wireframe file

void StrovaWireframe::Archive(FILE *archiveFile)
{
    if (wireframeLoaded) {
        lastTrimVertexCount = trimVertexes->Count();
        lastPolyLineCount = polyLines->Count();
        lastEdgeSetCount = edgeSets->Count();
        lastTrimLoopCount = trimLoops->Count();
    }
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// The owner as last known: a deleted owner is never asked. The reader keeps
// it for Relink to look up.
template <class Walk>
void StrovaWireframe::Fields(Walk &w)
{
    w.Comment("; StrovaWireframe");
    if constexpr (Walk::kReading)
        ReadId(w.Context(), w.File());
    else
        w.Field(uniqueID);
    w.Field(ownerIsA);
    w.Field(ownerId);
    w.Field(lastTrimVertexCount);
    w.Field(lastPolyLineCount);
    w.Field(lastEdgeSetCount);
    w.Field(lastTrimLoopCount);
    if (Since(w.Version(), kWireframeBoundsFrom)) {
        for (float *bound : {&x1, &x2, &x3, &x4, &y1, &y2, &y3, &y4, &z1, &z2})
            w.Field(*bound);
    }
}

template void StrovaWireframe::Fields(RecordReader &);
template void StrovaWireframe::Fields(RecordWriter &);

void StrovaWireframe::Relink(StrovaObject *parentModel)
{
    model = dynamic_cast<StrovaModel *>(parentModel);
    // A stored code that names no kind names no owner.
    bool known = ownerIsA > S_TOMBSTONE && ownerIsA <= S_StrovaLogicalOrderEntry;
    StrovaHistoryObject *found =
        known ? StrovaHistory::FindObject(model, static_cast<_StrovaObjectType>(ownerIsA), ownerId) : nullptr;
    StrovaWireframeOwner *ownerFound = found != nullptr && found->IsOfType(S_StrovaWireframeOwner)
                                           ? dynamic_cast<StrovaWireframeOwner *>(found)
                                           : nullptr;
    if (ownerFound != nullptr)
        AttachOwner(ownerFound);
    else
        DetachOwner();
}

// ---------------------------------------------------------------------------
// The data file

void StrovaWireframe::CalculateBox(STROVABOOL &firstIteration, float x, float y, float z)
{
    float xPrime = x - y;
    float yPrime = x + y;
    if (firstIteration) {
        x1 = x2 = x;
        y1 = y2 = y;
        z1 = z2 = z;
        x3 = x4 = xPrime;
        y3 = y4 = yPrime;
        firstIteration = 0;
        return;
    }
    if (x < x1)
        x1 = x;
    if (x > x2)
        x2 = x;
    if (y < y1)
        y1 = y;
    if (y > y2)
        y2 = y;
    if (z < z1)
        z1 = z;
    if (z > z2)
        z2 = z;
    if (xPrime < x3)
        x3 = xPrime;
    if (xPrime > x4)
        x4 = xPrime;
    if (yPrime < y3)
        y3 = yPrime;
    if (yPrime > y4)
        y4 = yPrime;
}

void StrovaWireframe::ArchiveWireframeData(FILE *archiveFile)
{
    lastTrimVertexCount = trimVertexes->Count();
    lastPolyLineCount = polyLines->Count();
    lastEdgeSetCount = edgeSets->Count();
    lastTrimLoopCount = trimLoops->Count();

    // Trim vertices, then the inner nodes of each polyline (its ends are
    // trim vertices already visited). Without any point the bounds stay.
    STROVABOOL first = 1;
    for (int i = 0; i < trimVertexes->Count(); i++) {
        StrovaTrimVertex *vertex = trimVertexes->NthObject(i);
        if (vertex != nullptr)
            CalculateBox(first, static_cast<float>(vertex->X()), static_cast<float>(vertex->Y()),
                         static_cast<float>(vertex->Z()));
    }
    for (int i = 0; i < polyLines->Count(); i++) {
        StrovaPolyLine *line = polyLines->NthObject(i);
        if (line == nullptr)
            continue;
        int inner = line->InnerNodeCount();
        for (int n = 0; n < inner; n++) {
            StrovaPolyLineNode *node = line->NthInnerNode(n);
            if (node != nullptr)
                CalculateBox(first, static_cast<float>(node->X()), static_cast<float>(node->Y()),
                             static_cast<float>(node->Z()));
        }
    }
    if (!first) {
        x3 += y1;
        x4 += y1;
        y3 -= x1;
        y4 -= x1;
    }

    wireframeVersion = NextSaveCounter(wireframeVersion);
    myfprintf(context, archiveFile, wireframeVersion);
    context->StrovaProgress("Poly Lines");
    polyLines->Archive(context, archiveFile);
    context->StrovaProgress("Trim Vertexes");
    trimVertexes->Archive(context, archiveFile);
    context->StrovaProgress("Edge Sets");
    edgeSets->Archive(context, archiveFile);
    context->StrovaProgress("Trim Loops");
    trimLoops->Archive(context, archiveFile);
}

STROVABOOL StrovaWireframe::WriteWireframeData()
{
    if (model == nullptr || model->currentPathName == nullptr)
        return 0;
    std::string finalName = SideFileName(model->currentPathName, uniqueID);
    // Data never read in hold only what was added since: they must not
    // replace a data file that holds the rest.
    if (!wireframeLoaded && PathExists(finalName))
        return 0;
    bool saving = model->savingModel != 0;

    // A backup that cannot be made fails this write, and the save with it.
    bool backedUp = model->MakeBackupFile(&finalName[0]) != 0;

    bool written = false;
    int before = wireframeVersion;
    std::string temporary = SavingName(finalName);
    FILE *file = backedUp ? fopen(temporary.c_str(), model->currentBinary ? "wb" : "w") : nullptr;
    if (file != nullptr) {
        StrovaContextState state(context);
        state.SetBinary(model->currentBinary ? 1 : 0);
        state.SetWriteVersion(model->desiredFileVersion);
        WriteSideFileHeader(file, context->BinaryFlag(), kModelWireframeFileText, model->desiredFileVersion);
        ArchiveWireframeData(file);
        myfendmarker(context, file);
        // The wireframe may be gone by the time a failed save is undone
        // (the model dropped its wireframe data): it is looked up then.
        StrovaModel *owningModel = model;
        int identifier = uniqueID;
        auto undo = [owningModel, identifier, before] {
            StrovaWireframe *wireframe = owningModel->wireframes->ObjectIdentifiedBy(identifier);
            if (wireframe != nullptr)
                wireframe->wireframeVersion = before;
        };
        written = PutFileInPlace(file, temporary, finalName, model->saveBatch, undo);
    }
    if (!written) {
        wireframeVersion = before;
        if (saving)
            model->saveFailed = 1;
        return 0;
    }
    return 1;
}

STROVABOOL StrovaWireframe::ReadWireframeData(char *basePathName, STROVABOOL versionOnly)
{
    if (basePathName == nullptr)
        return 0;
    std::string name = SideFileName(basePathName, uniqueID);
    bool text = false;
    FILE *file = OpenSideFile(name, kModelWireframeFileText, &text);
    if (file == nullptr)
        return 0;

    StrovaContextState state(context);
    state.SetBinary(text ? 0 : 1);
    state.KeepReadFailure();
    int version = ReadSideFileVersion(context, file, text, kModelWireframeFileText);
    // The records inside follow the layout of the version in the header;
    // layouts this library does not know are not guessed at.
    if (!IsReadableVersion(version)) {
        fclose(file);
        return 0;
    }
    state.SetReadVersion(version);

    if (versionOnly) {
        int counter = 0;
        myfscanf(context, file, &counter);
        bool read = !myfreadfailed(context) && ferror(file) == 0;
        fclose(file);
        if (!read)
            return 0;
        wireframeVersion = counter;
        return 1;
    }

    // What the wireframe holds (objects added while its data could not be
    // read) stays aside until the whole file has been read.
    cSetStrovaPolyLine *heldPolyLines = polyLines;
    cSetStrovaTrimVertex *heldTrimVertexes = trimVertexes;
    cSetStrovaEdgeSet *heldEdgeSets = edgeSets;
    cSetStrovaTrimLoop *heldTrimLoops = trimLoops;
    polyLines = new cSetStrovaPolyLine();
    trimVertexes = new cSetStrovaTrimVertex();
    edgeSets = new cSetStrovaEdgeSet();
    trimLoops = new cSetStrovaTrimLoop();
    int counterBefore = wireframeVersion;
    STROVABOOL loadedBefore = wireframeLoaded;

    UnArchiveWireframeData(model, file);
    // Values cut short by the end of the file, or counts it cannot hold,
    // marked the read.
    bool failed = myfreadfailed(context) || ferror(file) != 0;
    fclose(file);
    if (failed) {
        // Nothing half read stays; to the callback and the stubs the failed
        // read is a drop.
        if (model != nullptr && model->wireframeCallBackObject != nullptr)
            model->wireframeCallBackObject->UnloadingWireframe(this);
        delete polyLines;
        delete trimVertexes;
        delete edgeSets;
        delete trimLoops;
        polyLines = heldPolyLines;
        trimVertexes = heldTrimVertexes;
        edgeSets = heldEdgeSets;
        trimLoops = heldTrimLoops;
        wireframeVersion = counterBefore;
        wireframeLoaded = loadedBefore;
        return 0;
    }
    delete heldPolyLines;
    delete heldTrimVertexes;
    delete heldEdgeSets;
    delete heldTrimLoops;
    wireframeLoaded = 1;
    wireframeHasChanged = 0;
    loadFailed = 0;
    return 1;
}

void StrovaWireframe::UnArchiveWireframeData(StrovaModel *modelIn, FILE *archiveFile)
{
    StrovaModel *told = modelIn != nullptr ? modelIn : model;
    if (told != nullptr && told->wireframeCallBackObject != nullptr)
        told->wireframeCallBackObject->LoadingWireframe(this);
    myfscanf(context, archiveFile, &wireframeVersion);
    context->StrovaProgress("Poly Lines");
    polyLines->UnArchive(context, archiveFile);
    context->StrovaProgress("Trim Vertexes");
    trimVertexes->UnArchive(context, archiveFile);
    context->StrovaProgress("Edge Sets");
    edgeSets->UnArchive(context, archiveFile);
    context->StrovaProgress("Trim Loops");
    trimLoops->UnArchive(context, archiveFile);
    // Objects of a read that failed are dropped unlinked.
    if (!myfreadfailed(context)) {
        // Every parameterised node looks its IJ surface up.
        bool indexed = told != nullptr && told->BeginIndexedLookups();
        polyLines->Relink(this);
        trimVertexes->Relink(this);
        edgeSets->Relink(this);
        trimLoops->Relink(this);
        if (told != nullptr)
            told->EndIndexedLookups(indexed);
    }
    loadNo++;
}

void StrovaWireframe::DropWireframeMemory()
{
    if (model != nullptr && model->wireframeCallBackObject != nullptr)
        model->wireframeCallBackObject->UnloadingWireframe(this);
    ReplaceSets();
    wireframeLoaded = 0;
    wireframeHasChanged = 0;
    loadNo++;
}

// ---------------------------------------------------------------------------
// Load, unload, update, copy

// A deleted wireframe's data file is on its way out; its data are not read again.
STROVABOOL StrovaWireframe::LoadWireframe()
{
    if (isDeleted)
        return 0;
    if (wireframeLoaded)
        DropWireframeMemory();
    if (model == nullptr || !model->ExistingModel()) {
        loadFailed = 1;
        return 0;
    }
    StrovaContextState state(context);
    state.SetReadVersion(model->currentFileVersion);
    // A save to another path or version loads on demand what still lies
    // beside the files the model was read from (an old intersection's loop
    // rebuilt while the wireframe file is carried over).
    char *base = model->savingModel && model->oldPathName != nullptr ? model->oldPathName : model->currentPathName;
    STROVABOOL result = ReadWireframeData(base, 0);
    if (result)
        wireframeHasChanged = 0;
    loadFailed = result ? 0 : 1;
    return result;
}

// Below kWireframeRecordsFrom the model's own files hold the wireframes'
// objects and no data file gives them back: changed data stay in memory for
// the model to write there, and so do unchanged data.
STROVABOOL StrovaWireframe::UnloadWireframe()
{
    if (wireframeHasChanged) {
        if (model == nullptr || Before(model->desiredFileVersion, kWireframeRecordsFrom))
            return 0;
        if (!model->ExistingModel() || !WriteWireframeData())
            return 0;
    } else if (wireframeLoaded && model != nullptr && Before(model->currentFileVersion, kWireframeRecordsFrom)) {
        return 0;
    }
    DropWireframeMemory();
    return 1;
}

// A wireframe whose data were never read in writes only where no data file
// is (WriteWireframeData); otherwise it keeps what it holds.
void StrovaWireframe::UpdateWireframeData()
{
    if (wireframeHasChanged)
        WriteWireframeData();
}

void StrovaWireframe::CopyWireframeData(char *oldPathName)
{
    if (!wireframeLoaded) {
        // With no data file at the old place, what was added since is all there is.
        bool nothingThere = oldPathName == nullptr || !PathExists(SideFileName(oldPathName, uniqueID));
        if (!(nothingThere && wireframeHasChanged) && !ReadWireframeData(oldPathName, 0))
            return;
    }
    WriteWireframeData();
}

// ---------------------------------------------------------------------------
// Version, deletion, truncation, size

int StrovaWireframe::WireframeVersion(STROVABOOL reload)
{
    if (reload != 1 || model == nullptr || model->currentPathName == nullptr)
        return wireframeVersion;
    int inMemory = wireframeVersion;
    STROVABOOL read = ReadWireframeData(model->currentPathName, 1);
    int stored = wireframeVersion;
    wireframeVersion = inMemory;
    return read ? stored : inMemory;
}

void StrovaWireframe::DeleteWireframe()
{
    isDeleted = 1;
    DropWireframeMemory();
    if (model == nullptr || model->currentPathName == nullptr || model->currentPathName[0] == '\0')
        return;
    std::string name = SideFileName(model->currentPathName, uniqueID);
    model->ScheduleDeleteFile(&name[0]);
}

STROVABOOL StrovaWireframe::WireframeFileTruncated()
{
    if (Before(context->FileVersion(), kWireframeRecordsFrom) &&
        Before(context->ReadFileVersion(), kWireframeRecordsFrom))
        return 0;
    if (model == nullptr || model->currentPathName == nullptr)
        return 1;
    std::string name = SideFileName(model->currentPathName, uniqueID);
    return StrovaContextState::FileTruncated(context, &name[0]);
}

unsigned int StrovaWireframe::WireframeFileSize()
{
    if (model == nullptr || model->currentPathName == nullptr)
        return 0;
    std::string name = SideFileName(model->currentPathName, uniqueID);
    return StrovaContextState::FileSize(context, &name[0]);
}
