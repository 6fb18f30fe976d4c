/*
 * Keeps rows of value ranges, each with a low and a high colour that may be null, in six parallel
 * arrays that share one row count and one capacity. The model file holds just a table's identifier
 * and role; the rows and a save counter live in a side file named from the model's path and that
 * identifier. A table read from the model file therefore starts empty and unloaded, gets its model
 * through Relink, and fetches its rows with Load. Load and Version go through ReadData, Unload and
 * Archive through WriteData, and both of these change the context's settings through a
 * StrovaContextState. The changed and loaded flags decide whether rows are written or simply
 * dropped.
 */
#include "StrovaColorTable.h"
#include "FileFormat.hpp"
#include "StrovaColor.h"
#include "StrovaContext.h"
#include "StrovaContextState.hpp"
#include "StrovaModel.h"
#include "Extra.hpp"
#include "RecordFields.hpp"
#include "RecordWalk.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Capacity of a new table, and the least a full table grows by.
const int kLeastRows = 10;
const int kLeastGrowth = 5;

// The least a row takes in the file: two int flags, two shorts and two
// floats in binary, one digit and a line end per value in text.
const long kRowBinaryBytes = 20;
// Binary: 4 + 4 for the colour flags, 2 + 2 for the limit flags and 4 + 4 for the limits make 20.
// Text: six values of two bytes each make 12. A colour that is present only adds to this, so both
// stay lower bounds.
const long kRowTextBytes = 12;

// Takes over the old array and frees it, so the caller must store the result in its place. Entries
// past the used ones start as null or 0. Colour pointers are moved, not cloned, which leaves each
// colour with one owner. A null old array works when used is 0.
template <typename T>
T *Grown(T *old, int used, int capacity)
{
    T *grown = new T[static_cast<size_t>(capacity)]();
    for (int i = 0; i < used; i++)
        grown[i] = old[i];
    delete[] old;
    return grown;
}

// The table owns its colours and deletes them, so a colour coming from outside or from another
// table is cloned before it is stored. Null stays null and means no colour.
StrovaColor *CopyOf(StrovaColor *color)
{
    return color != nullptr ? new StrovaColor(*color) : nullptr;
}

} // namespace

// A new table starts changed, as a copy does: rows added to it must reach
// its side file at the next save even while property data load on demand.
StrovaColorTable::StrovaColorTable(StrovaModel *parentModelIn, int probableRows, Role roleIn)
    : StrovaObject(parentModelIn->Context()), colorVersion(0), role(roleIn), rowCount(0), allocated(0),
      lowColor(nullptr), highColor(nullptr), haveLowHint(nullptr), lowHint(nullptr), haveHighHint(nullptr),
      highHint(nullptr), hasChanged(1), isLoaded(1), parentModel(parentModelIn)
{
    isA = S_StrovaColorTable;
    // The expected row count is only a hint: 3 gives room for 10 rows, 40 gives room for 40.
    int capacity = probableRows > kLeastRows ? probableRows : kLeastRows;
    AllocateRows(capacity);
}

StrovaColorTable::StrovaColorTable(StrovaColorTable &other)
    : StrovaObject(other.parentModel->Context()), colorVersion(0), role(other.role), rowCount(0), allocated(0),
      lowColor(nullptr), highColor(nullptr), haveLowHint(nullptr), lowHint(nullptr), haveHighHint(nullptr),
      highHint(nullptr), hasChanged(1), isLoaded(1), parentModel(other.parentModel)
{
    isA = S_StrovaColorTable;
    // Copying can change the source, since its rows are loaded first if they are not in memory. If
    // that load fails, the copy has no rows and no arrays, and InsureCapacity allocates them when
    // the first row is added.
    if (!other.isLoaded)
        other.Load();
    int capacity = other.allocated > other.rowCount ? other.allocated : other.rowCount;
    if (capacity > 0) {
        AllocateRows(capacity);
    }
    for (int r = 0; r < other.rowCount; r++) {
        lowColor[r] = CopyOf(other.lowColor[r]);
        highColor[r] = CopyOf(other.highColor[r]);
        haveLowHint[r] = other.haveLowHint[r];
        lowHint[r] = other.lowHint[r];
        haveHighHint[r] = other.haveHighHint[r];
        highHint[r] = other.highHint[r];
    }
    rowCount = other.rowCount;
}

// Read from the model file: the rows stay in the side file until Load.
StrovaColorTable::StrovaColorTable(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), colorVersion(-1), role(ALL), rowCount(0), allocated(0), lowColor(nullptr),
      highColor(nullptr), haveLowHint(nullptr), lowHint(nullptr), haveHighHint(nullptr), highHint(nullptr),
      hasChanged(0), isLoaded(0), parentModel(nullptr)
{
    // The version stays -1 until a side file's counter has been read, and the role given above is
    // replaced by the one in the record.
    isA = S_StrovaColorTable;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaColorTable::~StrovaColorTable()
{
    DropMemory();
}

// Deletes the colours but keeps the arrays and their capacity for new rows. The pointers are set
// to null because slots past the row count must not hold deleted colours.
void StrovaColorTable::ResetColorTable()
{
    for (int r = 0; r < rowCount; r++) {
        delete lowColor[r];
        delete highColor[r];
        lowColor[r] = nullptr;
        highColor[r] = nullptr;
    }
    rowCount = 0;
}

int StrovaColorTable::ColorRowCount()
{
    return rowCount;
}

// A row outside 0 to rowCount - 1 leaves the outputs untouched, so callers should set them
// beforehand. The colours handed out still belong to the table and are gone after a reset, load or
// unload. Nothing is loaded here: an unloaded table simply has no such row.
void StrovaColorTable::GetColorRow(int row, StrovaColor **lowColorOut, StrovaColor **highColorOut,
                                   STROVABOOL &haveLowHintOut, float &lowHintOut, STROVABOOL &haveHighHintOut,
                                   float &highHintOut)
{
    if (row < 0 || row >= rowCount)
        return;
    if (lowColorOut != nullptr)
        *lowColorOut = lowColor[row];
    if (highColorOut != nullptr)
        *highColorOut = highColor[row];
    haveLowHintOut = haveLowHint[row];
    lowHintOut = lowHint[row];
    haveHighHintOut = haveHighHint[row];
    highHintOut = highHint[row];
}

void StrovaColorTable::AddColorRow(float lowValue, float highValue, StrovaColor *color)
{
    // A single colour is stored as the low one, with the high one null; both limits count as
    // present.
    AddColorRow(0, lowValue, 0, highValue, color, nullptr);
}

void StrovaColorTable::AddColorRow(float lowValue, float highValue, StrovaColor *lowColorIn, StrovaColor *highColorIn)
{
    AddColorRow(0, lowValue, 0, highValue, lowColorIn, highColorIn);
}

void StrovaColorTable::AddColorRow(STROVABOOL lowToInfinite, float lowValue, STROVABOOL highToInfinite, float highValue,
                                   StrovaColor *color)
{
    AddColorRow(lowToInfinite, lowValue, highToInfinite, highValue, color, nullptr);
}

void StrovaColorTable::AddColorRow(STROVABOOL lowToInfinite, float lowValue, STROVABOOL highToInfinite, float highValue,
                                   StrovaColor *lowColorIn, StrovaColor *highColorIn)
{
    // Room is made first, as this may replace all six arrays. The colours are cloned, so the
    // caller keeps its own.
    InsureCapacity();
    int r = rowCount;
    lowColor[r] = CopyOf(lowColorIn);
    highColor[r] = CopyOf(highColorIn);
    // The flags are turned round: "to infinite" equal to 1 is stored as "have limit" 0. The limit
    // value is stored either way, so readers must look at the flag before using it.
    haveLowHint[r] = lowToInfinite == 1 ? 0 : 1;
    lowHint[r] = lowValue;
    haveHighHint[r] = highToInfinite == 1 ? 0 : 1;
    highHint[r] = highValue;
    rowCount++;
}

STROVABOOL StrovaColorTable::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaColorTable)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

STROVABOOL StrovaColorTable::IsLoaded()
{
    return isLoaded;
}

STROVABOOL StrovaColorTable::FileTruncated()
{
    if (parentModel == nullptr || parentModel->currentPathName == nullptr)
        return 1;
    std::string name = SideFileName(parentModel->currentPathName, uniqueID);
    return StrovaContextState::FileTruncated(parentModel->Context(), &name[0]);
}

// Rows held before are dropped whatever the outcome, also rows added to a
// table that was not loaded.
STROVABOOL StrovaColorTable::Load()
{
    DropMemory();
    if (parentModel == nullptr || !parentModel->ExistingModel())
        return 0;
    // ReadData can give up before it reaches the rows, which is why the old ones are dropped above
    // and not left to it.
    if (!ReadData(parentModel->currentPathName, 0))
        return 0;
    hasChanged = 0;
    isLoaded = 1;
    return 1;
}

STROVABOOL StrovaColorTable::Unload()
{
    // Changed rows must reach the side file before they leave memory; if they cannot, the table is
    // kept as it is and 0 is returned. Unchanged rows are dropped without writing.
    if (hasChanged) {
        if (!isLoaded || parentModel == nullptr || !parentModel->ExistingModel() || !WriteData())
            return 0;
    }
    DropMemory();
    return 1;
}

STROVABOOL StrovaColorTable::HasChanged()
{
    return hasChanged;
}

// Adding rows or resetting the table does not set this flag. After such edits to a table that was
// loaded from its file, this call is what makes Unload write the rows instead of just dropping
// them.
void StrovaColorTable::MarkChanged()
{
    hasChanged = 1;
}

int StrovaColorTable::Version(STROVABOOL reload)
{
    if (reload != 1 || parentModel == nullptr || !parentModel->ExistingModel())
        return colorVersion;
    // ReadData overwrites colorVersion, so the value in memory is put aside and restored. With 3
    // in memory and 5 in the file, 5 is returned and colorVersion stays 3. If the file cannot be
    // read, the value in memory is returned. The rows are not touched.
    int inMemory = colorVersion;
    int stored = colorVersion;
    if (ReadData(parentModel->currentPathName, 1))
        stored = colorVersion;
    colorVersion = inMemory;
    return stored;
}

void StrovaColorTable::Archive(FILE *archiveFile)
{
    StrovaContext *context = parentModel->Context();
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
    // Records are written from kColorTablesFrom on only; none before has a
    // side file.
    if (Before(context->FileVersion(), kColorTablesFrom))
        return;
    if (isLoaded) {
        // With property data loading on demand, unchanged rows are not written again unless the
        // model asks for immediate action.
        if (context->DelayedPropertyLoad() && hasChanged != 1 && parentModel->propertyActionImmediate != 1)
            return;
        WriteData();
    } else if (parentModel->propertyActionImmediate == 1 && parentModel->oldPathName != nullptr) {
        // The rows are carried over from the old path to the current one by way of memory, then
        // dropped again, so the table ends up unloaded as it began.
        if (ReadData(parentModel->oldPathName, 0)) {
            WriteData();
            DropMemory();
        }
    }
}

// The rows are kept in the side file, which the writer saves after the
// record.
template <class Walk>
void StrovaColorTable::Fields(Walk &w)
{
    // One body serves both directions, so the order of the fields here is the file layout for
    // reading and writing alike.
    w.Comment("; Color Table");
    if constexpr (Walk::kReading)
        ReadId(w.Context(), w.File());
    else
        w.Field(uniqueID);
    w.Field(role);
}

template void StrovaColorTable::Fields(RecordReader &);
template void StrovaColorTable::Fields(RecordWriter &);

void StrovaColorTable::Relink(StrovaObject *model)
{
    // The cast is unchecked, so the argument must be the model. Archive and the copy constructor
    // use parentModel without testing it and need this to have run on a table that was read from a
    // file.
    parentModel = static_cast<StrovaModel *>(model);
}

void StrovaColorTable::ArchiveData(FILE *archiveFile)
{
    StrovaContext *context = parentModel->Context();
    // The order must match UnArchiveData: the row count, then for each row a presence flag and
    // optional colour record for low and for high, then the low flag and limit and the high flag
    // and limit.
    myfprintf(context, archiveFile, rowCount);
    for (int r = 0; r < rowCount; r++) {
        StrovaColor *colors[2] = {lowColor[r], highColor[r]};
        for (StrovaColor *color : colors) {
            myfprintf(context, archiveFile, color != nullptr ? 1 : 0);
            if (color != nullptr)
                color->Archive(context, archiveFile);
        }
        myfprintf(context, archiveFile, static_cast<short>(haveLowHint[r]));
        myfprintf(context, archiveFile, lowHint[r]);
        myfprintf(context, archiveFile, static_cast<short>(haveHighHint[r]));
        myfprintf(context, archiveFile, highHint[r]);
    }
    myfendmarker(context, archiveFile);
}

// A row count that the rest of the file cannot hold marks the read failed
// and reads no rows.
void StrovaColorTable::UnArchiveData(FILE *archiveFile, int fileVersion)
{
    (void)fileVersion;
    StrovaContext *context = parentModel->Context();
    DropMemory();
    int stored = 0;
    myfscanf(context, archiveFile, &stored);
    // Tested before allocating, so that a wrong count does not lead to a huge allocation: 1000
    // rows need at least 20000 bytes in binary or 12000 in text.
    if (stored < 0 || !myfcountfits(context, archiveFile, stored, kRowBinaryBytes, kRowTextBytes)) {
        myfreadfailure(context);
        return;
    }
    if (stored > 0) {
        AllocateRows(stored);
    }
    for (int r = 0; r < stored && !myfreadfailed(context); r++) {
        StrovaColor **colors[2] = {&lowColor[r], &highColor[r]};
        for (StrovaColor **color : colors) {
            int present = 0;
            myfscanf(context, archiveFile, &present);
            if (present == 1)
                *color = new StrovaColor(context, archiveFile);
        }
        myfscanf(context, archiveFile, &haveLowHint[r]);
        myfscanf(context, archiveFile, &lowHint[r]);
        myfscanf(context, archiveFile, &haveHighHint[r]);
        // Taken before the last value is read, because reading that value may itself reach the end
        // of the file; CheckRecordEnd gets the earlier state.
        bool endedBefore = RecordEndedBefore(archiveFile);
        myfscanf(context, archiveFile, &highHint[r]);
        CheckRecordEnd(context, archiveFile, endedBefore);
        // Counted even if reading this row failed, so that DropMemory finds and deletes the
        // colours already made for it. The loop condition then stops the reading.
        rowCount = r + 1;
    }
    isLoaded = 1;
}

void StrovaColorTable::DropMemory()
{
    // Must come before the arrays are freed, since it deletes the colours through them. With the
    // pointers null and the counts 0 afterwards, calling DropMemory again does no harm. The
    // changed flag and the version are left alone.
    ResetColorTable();
    delete[] lowColor;
    delete[] highColor;
    delete[] haveLowHint;
    delete[] lowHint;
    delete[] haveHighHint;
    delete[] highHint;
    lowColor = nullptr;
    highColor = nullptr;
    haveLowHint = nullptr;
    lowHint = nullptr;
    haveHighHint = nullptr;
    highHint = nullptr;
    allocated = 0;
    isLoaded = 0;
}

// The rows are read in the form the file's first byte shows and with the
// model's current version; the context's form, versions and read-failure
// mark are put back afterwards. A file whose rows cannot all be read gives 0
// and leaves the table without rows.
STROVABOOL StrovaColorTable::ReadData(char *basePathName, STROVABOOL versionOnly)
{
    if (basePathName == nullptr || parentModel == nullptr)
        return 0;
    std::string name = SideFileName(basePathName, uniqueID);
    size_t textLength = TextLength(kColorTableFileText);
    int form = SideFileForm(name.c_str(), kColorTableFileText, textLength);
    if (form < 0)
        return 0;
    STROVABOOL binary = static_cast<STROVABOOL>(form);
    FILE *file = fopen(ReadablePath(name).c_str(), "rb");
    if (file == nullptr)
        return 0;

    StrovaContext *context = parentModel->Context();
    StrovaContextState state(context);
    state.SetBinary(binary);
    state.SetReadVersion(parentModel->currentFileVersion);
    int format = 0;
    bool headerRead = false;
    // In binary the format number is a single byte ahead of the header text, which is skipped; in
    // text it follows the header text on the same line.
    if (binary) {
        format = getc(file);
        headerRead = format != EOF && fseek(file, static_cast<long>(textLength), SEEK_CUR) == 0;
    } else {
        char line[255];
        std::string pattern = TextHeader(kColorTableFileText) + "%d";
        headerRead = fgets(line, sizeof line, file) != nullptr && sscanf(line, pattern.c_str(), &format) == 1;
    }
    if (!headerRead) {
        fclose(file);
        return 0;
    }

    state.KeepReadFailure();
    int counter = 0;
    myfscanf(context, file, &counter);
    // Not the end flag: reading a complete counter line in text may set it.
    bool ok = !myfreadfailed(context);
    if (ok) {
        // The counter is taken over before the rows are read and stays even if they fail, so a
        // caller that needs the old value must save it, as Version does.
        colorVersion = counter;
        if (versionOnly != 1) {
            UnArchiveData(file, format);
            // On failure the rows read so far are dropped, which also clears the loaded mark that
            // UnArchiveData sets.
            if (myfreadfailed(context) || ferror(file) != 0) {
                DropMemory();
                ok = false;
            }
        }
    }
    fclose(file);
    return ok ? 1 : 0;
}

// Written under a temporary name and put in place when complete, so that a
// failed write leaves the old file (and its backup link) as it was. During a
// save, a side file that cannot be written fails the save.
STROVABOOL StrovaColorTable::WriteData()
{
    if (parentModel == nullptr || parentModel->currentPathName == nullptr)
        return 0;
    StrovaModel *model = parentModel;
    std::string finalName = SideFileName(model->currentPathName, uniqueID);

    bool ok = false;
    if (model->MakeBackupFile(&finalName[0])) {
        std::string saving = SavingName(finalName);
        FILE *file = fopen(saving.c_str(), model->currentBinary ? "wb" : "w");
        if (file != nullptr) {
            StrovaContext *context = model->Context();
            StrovaContextState state(context);
            state.SetBinary(model->currentBinary);
            // Outside a save the rows are written in the model's current file version, the same
            // one ReadData reads them with. During a save the context's own write version applies.
            if (!model->savingModel)
                state.SetWriteVersion(model->currentFileVersion);
            WriteSideFileHeader(file, model->currentBinary, kColorTableFileText, kColorTableFileVersion);
            // The counter is advanced before writing because the new value goes into the file. It
            // goes back to the old value if the file is not put in place, and the same step is
            // passed on as the undo action for the save batch.
            int savedCounter = colorVersion;
            colorVersion = NextSaveCounter(colorVersion);
            myfprintf(context, file, colorVersion);
            ArchiveData(file);
            auto undo = [this, savedCounter] { colorVersion = savedCounter; };
            ok = PutFileInPlace(file, saving, finalName, model->saveBatch, undo);
            if (!ok)
                colorVersion = savedCounter;
        }
    }
    // Outside a save, as when Unload writes, the return value alone reports the failure.
    if (!ok && model->savingModel)
        model->saveFailed = 1;
    return ok ? 1 : 0;
}

void StrovaColorTable::StrovaDeleteFile()
{
    if (parentModel == nullptr || parentModel->currentPathName == nullptr || parentModel->currentPathName[0] == '\0')
        return;
    std::string name = SideFileName(parentModel->currentPathName, uniqueID);
    // The file is not removed here; the model is only told to delete it.
    parentModel->ScheduleDeleteFile(&name[0]);
}

// A full table grows by half its capacity, at least kLeastGrowth rows.
void StrovaColorTable::AllocateRows(int capacity)
{
    // The six pointers are overwritten without being freed, so this may be called only while the
    // table has no arrays. The trailing parentheses clear the entries, so unused slots hold null
    // colours.
    size_t rows = static_cast<size_t>(capacity);
    lowColor = new StrovaColor *[rows]();
    highColor = new StrovaColor *[rows]();
    haveLowHint = new STROVABOOL[rows]();
    lowHint = new float[rows]();
    haveHighHint = new STROVABOOL[rows]();
    highHint = new float[rows]();
    allocated = capacity;
}

void StrovaColorTable::InsureCapacity()
{
    if (rowCount < allocated)
        return;
    // From 10 rows the capacity goes to 15, 22 and then 33. A table without arrays has capacity 0
    // and gets 5.
    int growth = allocated / 2;
    if (growth < kLeastGrowth)
        growth = kLeastGrowth;
    int capacity = allocated + growth;
    lowColor = Grown(lowColor, rowCount, capacity);
    highColor = Grown(highColor, rowCount, capacity);
    haveLowHint = Grown(haveLowHint, rowCount, capacity);
    lowHint = Grown(lowHint, rowCount, capacity);
    haveHighHint = Grown(haveHighHint, rowCount, capacity);
    highHint = Grown(highHint, rowCount, capacity);
    allocated = capacity;
}
