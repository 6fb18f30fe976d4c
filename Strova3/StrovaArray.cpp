#include "StrovaArray.h"
#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordFields.hpp"
#include "RecordWalk.hpp"
#include "SKVString.h"
#include "StrovaArrayFragment.h"
#include "StrovaArrayFragmentBoxes.inl"
#include "StrovaContext.h"
#include "StrovaContextState.hpp"
#include "StrovaGrid.h"
#include "StrovaModel.h"
#include "cSetStrovaArrayFragment.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {
const int kHeaderLine = 255;

std::string DataFileName(const char *basePathName, int identifier)
{
    return std::string(basePathName) + "." + std::to_string(identifier);
}

// Reads the header after the form is known: the data file version and, from
// version 2 on, the save counter. Text headers that do not match read as 0.
int ReadHeaderVersion(StrovaContext *context, FILE *file)
{
    if (context->BinaryFlag()) {
        int version = fgetc(file);
        char skipped[TextLength(kPropertyFileText)];
        if (version == EOF || fread(skipped, 1, sizeof skipped, file) != sizeof skipped)
            return 0;
        return version;
    }
    char line[kHeaderLine];
    ReadValueLine(file, line, sizeof line);
    int version = 0;
    if (sscanf(line, (TextHeader(kPropertyFileText) + "%d").c_str(), &version) != 1)
        version = 0;
    return version;
}

} // namespace

StrovaArray::StrovaArray(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn, StrovaGrid *gridIn,
                         StrovaModel *parentModelIn, STROVABOOL cellCenteredIn)
    : StrovaObject(parentModelIn->Context()), propertyName(new SKVString(propertyNameIn)),
      propertyType(new SKVString(propertyTypeIn)), unitOfMeasure(new SKVString(unitOfMeasureIn)), grid(gridIn),
      cellCentered(cellCenteredIn ? 1 : 0), hasChanged(1), parentModel(parentModelIn), arrayVersion(0),
      fragments(nullptr)
{
}

StrovaArray::StrovaArray(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), propertyName(new SKVString()), propertyType(new SKVString()),
      unitOfMeasure(new SKVString()), grid(nullptr), cellCentered(0), hasChanged(0), parentModel(nullptr),
      arrayVersion(-1), fragments(nullptr)
{
    isA = S_StrovaArray;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

// The fields every array record begins with; the typed array's own follow.
template <class Walk>
void StrovaArray::Fields(Walk &w)
{
    const int version = w.Version();
    w.Name(propertyName);
    w.Name(propertyType);
    w.Name(unitOfMeasure);
    if (Since(version, kTypedArraysFrom)) {
        short flag = static_cast<short>(cellCentered);
        w.Field(flag);
        if constexpr (Walk::kReading)
            cellCentered = flag ? 1 : 0;
    }
    if (Since(version, kPropertyFilesFrom)) {
        if constexpr (Walk::kReading)
            ReadId(w.Context(), w.File());
        else
            w.Field(uniqueID);
    }
}

template void StrovaArray::Fields(RecordReader &);
template void StrovaArray::Fields(RecordWriter &);

StrovaArray::~StrovaArray()
{
    delete propertyName;
    delete propertyType;
    delete unitOfMeasure;
    DropFragments();
}

SKVString *StrovaArray::PropertyName()
{
    return propertyName;
}

void StrovaArray::SetPropertyName(char *newPropertyName)
{
    propertyName->Replace(newPropertyName);
}

SKVString *StrovaArray::PropertyType()
{
    return propertyType;
}

void StrovaArray::SetPropertyType(char *newPropertyType)
{
    propertyType->Replace(newPropertyType);
}

SKVString *StrovaArray::UnitOfMeasure()
{
    return unitOfMeasure;
}

void StrovaArray::SetUnitOfMeasure(char *newUnitOfMeasure)
{
    unitOfMeasure->Replace(newUnitOfMeasure);
}

StrovaGrid *StrovaArray::Grid()
{
    return grid;
}

STROVABOOL StrovaArray::CellCentered()
{
    return cellCentered;
}

StrovaModel *StrovaArray::ParentModel()
{
    return parentModel;
}

STROVABOOL StrovaArray::IsOfType(_StrovaObjectType thisType)
{
    return thisType == S_StrovaArray ? 1 : StrovaObject::IsOfType(thisType);
}

STROVABOOL StrovaArray::FileTruncated()
{
    if (parentModel == nullptr || parentModel->currentPathName == nullptr)
        return 1;
    // Before the data files, the values lie in the model file itself.
    if (Before(parentModel->currentFileVersion, kPropertyFilesFrom))
        return 0;
    std::string name = DataFileName(parentModel->currentPathName, uniqueID);
    return StrovaContextState::FileTruncated(parentModel->Context(), &name[0]);
}

STROVABOOL StrovaArray::Load()
{
    DropFragments();
    if (IsLoaded())
        DropMemory();
    if (parentModel == nullptr || !parentModel->ExistingModel())
        return 0;
    StrovaContextState state(parentModel->Context());
    state.SetReadVersion(parentModel->currentFileVersion);
    STROVABOOL result = ReadData(parentModel->currentPathName, 0, nullptr);
    if (result)
        hasChanged = 0;
    return result;
}

// A save at a version that holds no record of the array leaves its values in
// memory alone: edits still in boxes would be lost with the boxes that Load
// drops, so they go into the values, as Unload would have written them.
STROVABOOL StrovaArray::LoadKeepingBoxEdits()
{
    if (!hasChanged || !HasFragments() || IsLoaded())
        return Load();
    if (parentModel == nullptr || !parentModel->ExistingModel())
        return 0;
    StrovaContextState state(parentModel->Context());
    state.SetReadVersion(parentModel->currentFileVersion);
    if (!ReadData(parentModel->currentPathName, 0, nullptr))
        return 0;
    StrovaLayFragmentsOver(this);
    DropFragments();
    return 1;
}

STROVABOOL StrovaArray::Unload()
{
    if (!hasChanged) {
        // Before kPropertyFilesFrom the model file holds the values inline
        // and no data file gives them back.
        bool held = IsLoaded() || HasFragments();
        if (held && parentModel != nullptr && Before(parentModel->currentFileVersion, kPropertyFilesFrom))
            return 0;
        DropMemory();
        DropFragments();
        return 1;
    }
    if (!IsLoaded() && !HasFragments())
        return 0;
    if (parentModel == nullptr || !parentModel->ExistingModel() || !WriteData())
        return 0;
    // The flag stays set: only a Load clears it, so boxes edited from here on
    // still reach the data file.
    DropMemory();
    DropFragments();
    return 1;
}

STROVABOOL StrovaArray::HasChanged()
{
    return hasChanged;
}

void StrovaArray::MarkChanged()
{
    hasChanged = 1;
}

int StrovaArray::Version(STROVABOOL reload)
{
    if (!reload || parentModel == nullptr || !parentModel->ExistingModel())
        return arrayVersion;
    int inMemory = arrayVersion;
    StrovaContextState state(parentModel->Context());
    state.SetReadVersion(parentModel->currentFileVersion);
    if (!ReadData(parentModel->currentPathName, 1, nullptr))
        return arrayVersion;
    int stored = arrayVersion;
    arrayVersion = inMemory;
    return stored;
}

STROVABOOL StrovaArray::HasFragments()
{
    return fragments != nullptr && fragments->Count() > 0 ? 1 : 0;
}

cSetStrovaArrayFragment *StrovaArray::Fragments()
{
    return fragments;
}

void StrovaArray::Relink(StrovaObject *parent)
{
    if (parent != nullptr && parent->IsOfType(S_StrovaModel))
        parentModel = static_cast<StrovaModel *>(parent);
    // Opening with delayed loading off loads at once. A save to another path
    // sets the same flag, and the geometry relinks its properties when it
    // carries its data over: the values copied to the new path stay unloaded.
    if (parentModel != nullptr && parentModel->propertyActionImmediate && !parentModel->savingModel && !IsLoaded())
        Load();
}

void StrovaArray::Archive(FILE *archiveFile)
{
    StrovaContext *context = parentModel->Context();
    int version = context->FileVersion();
    RecordWriter writer(context, archiveFile, version);
    Fields(writer);
    // Below kPropertyFilesFrom only the old layout is written, its values
    // inline.
    if (Before(version, kPropertyFilesFrom))
        return;

    if (IsLoaded()) {
        if (!context->DelayedPropertyLoad() || hasChanged || parentModel->propertyActionImmediate)
            WriteData();
    } else if (parentModel->propertyActionImmediate) {
        // Values carried over to another path or version take the boxes'
        // edits with them when the array is marked changed, as Unload would.
        // The boxes' edits are dropped only once the save is in place: a
        // failed one must not lose them.
        if (ReadPreviousData()) {
            if (hasChanged)
                StrovaLayFragmentsOver(this);
            WriteData();
            DropMemory();
            DropFragmentsAfterSave();
        } else if (HasFragments() && hasChanged) {
            WriteData();
            DropFragmentsAfterSave();
        }
    }
}

void StrovaArray::DropFragmentsAfterSave()
{
    if (parentModel != nullptr && parentModel->saveBatch != nullptr)
        parentModel->saveBatch->AfterSuccess([this] { DropFragments(); });
    else
        DropFragments();
}

void StrovaArray::DropFragments()
{
    delete fragments;
    fragments = nullptr;
}

void StrovaArray::DemandFragments()
{
    if (fragments == nullptr)
        fragments = new cSetStrovaArrayFragment();
}

STROVABOOL StrovaArray::ReadData(char *basePathName, STROVABOOL versionOnly, StrovaArrayFragment *toLoad)
{
    if (basePathName == nullptr || parentModel == nullptr)
        return 0;
    // Without a grid (a surface property with no surface patch to lie on)
    // there is no count to read the values against.
    if (grid == nullptr && versionOnly != 1)
        return 0;
    StrovaContext *context = parentModel->Context();
    std::string name = DataFileName(basePathName, uniqueID);

    int form = SideFileForm(name.c_str(), kPropertyFileText, TextLength(kPropertyFileText));
    if (form < 0)
        return 0;
    STROVABOOL binary = static_cast<STROVABOOL>(form);

    FILE *file = fopen(ReadablePath(name).c_str(), binary ? "rb" : "r");
    if (file == nullptr)
        return 0;
    // A whole body is read in large pieces; the header or a box alone is not.
    StreamBuffer buffer(!versionOnly && toLoad == nullptr ? file : nullptr);
    StrovaContextState state(context);
    state.SetBinary(binary);
    state.KeepReadFailure();

    int version = ReadHeaderVersion(context, file);
    state.CountReads(file);
    RecordReader reader(context, file, version);
    DataHeaderFields(reader);
    if (!versionOnly && !myfreadfailed(context)) {
        if (toLoad != nullptr)
            toLoad->UnArchiveData(file, version);
        else
            UnArchiveData(file, version);
    }
    bool failed = myfreadfailed(context) || ferror(file) != 0;
    fclose(file);

    if (failed) {
        // A version-only read leaves the values held before it.
        if (!versionOnly) {
            if (toLoad != nullptr)
                toLoad->DropMemory();
            else
                DropMemory();
        }
        return 0;
    }
    return 1;
}

void StrovaArray::LoadFragment(StrovaArrayFragment *toLoad)
{
    if (parentModel == nullptr || !parentModel->ExistingModel())
        return;
    StrovaContextState state(parentModel->Context());
    state.SetReadVersion(parentModel->currentFileVersion);
    ReadData(parentModel->currentPathName, 0, toLoad);
}

STROVABOOL StrovaArray::WriteData()
{
    // Values without a grid have no place to go; a save goes on without them.
    if (parentModel == nullptr || parentModel->currentPathName == nullptr || grid == nullptr)
        return 0;
    StrovaContext *context = parentModel->Context();
    std::string name = DataFileName(parentModel->currentPathName, uniqueID);

    int counterBefore = arrayVersion;
    // During a save, a data file that cannot be written fails the save.
    auto fail = [&] {
        arrayVersion = counterBefore;
        if (parentModel->savingModel)
            parentModel->saveFailed = 1;
        return STROVABOOL(0);
    };
    if (!parentModel->MakeBackupFile(&name[0]))
        return fail();

    StrovaContextState state(context);
    state.SetBinary(parentModel->currentBinary);
    state.SetWriteVersion(parentModel->savingModel ? parentModel->desiredFileVersion : parentModel->currentFileVersion);

    // Fragments are merged with the values of the data file in place, which
    // stays untouched until the new file replaces it.
    FILE *oldFile = nullptr;
    int oldVersion = kPropertyFileVersion;
    // The merge reads the old values in the form it writes. A model saved in
    // place in the other form left the data file in its old form: that one is
    // read whole first and the boxes laid over it.
    if (HasFragments() && !IsLoaded() &&
        SideFileForm(name.c_str(), kPropertyFileText, TextLength(kPropertyFileText)) == !parentModel->currentBinary) {
        StrovaContextState other(context);
        other.SetReadVersion(parentModel->currentFileVersion);
        if (!ReadData(parentModel->currentPathName, 0, nullptr))
            return fail();
        StrovaLayFragmentsOver(this);
    }
    // A cut old file keeps what it holds; the merge gives the null value from
    // the cut on, and its reads leave no failure mark behind.
    state.KeepReadFailure();
    if (HasFragments() && !IsLoaded()) {
        oldFile = fopen(ReadablePath(name).c_str(), parentModel->currentBinary ? "rb" : "r");
        if (oldFile != nullptr) {
            oldVersion = ReadHeaderVersion(context, oldFile);
            RecordReader oldReader(context, oldFile, oldVersion);
            DataHeaderFields(oldReader);
            if (myfreadfailed(context))
                arrayVersion = counterBefore;
        }
    }

    std::string writing = SavingName(name);
    FILE *file = fopen(writing.c_str(), parentModel->currentBinary ? "wb" : "w");
    if (file == nullptr) {
        if (oldFile != nullptr)
            fclose(oldFile);
        return fail();
    }
    StreamBuffer buffer(file);
    WriteSideFileHeader(file, parentModel->currentBinary, kPropertyFileText, kPropertyFileVersion);
    arrayVersion = NextSaveCounter(arrayVersion);
    RecordWriter writer(context, file, kPropertyFileVersion);
    DataHeaderFields(writer);
    ArchiveData(file, oldFile, oldVersion);
    myfendmarker(context, file);
    if (oldFile != nullptr)
        fclose(oldFile);

    auto undo = [this, counterBefore] { arrayVersion = counterBefore; };
    return PutFileInPlace(file, writing, name, parentModel->saveBatch, undo) ? 1 : fail();
}

// What follows the data file's header, by the data file's version; the
// values follow it. Only the newest data file is written.
template <class Walk>
void StrovaArray::DataHeaderFields(Walk &w)
{
    if (Since(w.Version(), kPropertyFileCounterFrom)) {
        // A counter cut short leaves the one held.
        int counter = arrayVersion;
        w.Field(counter);
        if constexpr (Walk::kReading) {
            if (!w.Failed())
                arrayVersion = counter;
        }
    }
}

template void StrovaArray::DataHeaderFields(RecordReader &);
template void StrovaArray::DataHeaderFields(RecordWriter &);

// Read as the previous model file's version stored the values: a save sets
// the context's read version so.
STROVABOOL StrovaArray::ReadPreviousData()
{
    if (parentModel == nullptr || parentModel->oldPathName == nullptr)
        return 0;
    StrovaContextState state(parentModel->Context());
    return ReadData(parentModel->oldPathName, 0, nullptr);
}

void StrovaArray::SetGrid(StrovaGrid *newGrid)
{
    grid = newGrid;
}

void StrovaArray::StrovaDeleteFile()
{
    if (parentModel == nullptr || parentModel->currentPathName == nullptr || parentModel->currentPathName[0] == '\0')
        return;
    std::string name = DataFileName(parentModel->currentPathName, uniqueID);
    parentModel->ScheduleDeleteFile(&name[0]);
}
