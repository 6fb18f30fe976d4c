#ifndef STROVATYPEDARRAYMEMBERS_INL
#define STROVATYPEDARRAYMEMBERS_INL

// The members that the typed arrays of one family define alike, over fields
// of the same names and their own value type: each class's source states its
// family once and keeps only what is its own. Include after
// StrovaTypedArray.inl, with `using namespace StrovaTypedArray`.

#include "RecordWalk.hpp"

// The run-length writer's fields of a float or int array.
#define STROVA_WRITE_BEHIND(Kind)                                                                                      \
    writeBehindBuffer, writeBehindPos, writeBehindAllocated, writeBehindCount, writeBehind##Kind, writeBehindState

// The members every typed array defines alike over value, valueLength and
// nullValue.
#define STROVA_TYPED_ARRAY_VALUES(Class, T)                                                                            \
    int Class::ValueLength()                                                                                           \
    {                                                                                                                  \
        return valueLength;                                                                                            \
    }                                                                                                                  \
                                                                                                                       \
    T *Class::Value()                                                                                                  \
    {                                                                                                                  \
        return value;                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
    void Class::AllValues(T *buffer, int offset, int valueCount)                                                       \
    {                                                                                                                  \
        CopyOut(value, valueLength, buffer, offset, valueCount);                                                       \
    }                                                                                                                  \
                                                                                                                       \
    void Class::SetValue(T nullValueIn, T *valueArray)                                                                 \
    {                                                                                                                  \
        DropFragments();                                                                                               \
        Replace(value, valueLength, nullValue, nullValueIn, valueArray, NodeCount(grid, cellCentered));                \
    }                                                                                                                  \
                                                                                                                       \
    void Class::AcceptValue(T nullValueIn, T *valueArray)                                                              \
    {                                                                                                                  \
        DropFragments();                                                                                               \
        Accept(value, valueLength, nullValue, nullValueIn, valueArray, NodeCount(grid, cellCentered));                 \
    }                                                                                                                  \
                                                                                                                       \
    STROVABOOL Class::IsLoaded()                                                                                       \
    {                                                                                                                  \
        return value != nullptr ? 1 : 0;                                                                               \
    }                                                                                                                  \
                                                                                                                       \
    STROVABOOL Class::IsOfType(_StrovaObjectType thisType)                                                             \
    {                                                                                                                  \
        return thisType == S_##Class ? 1 : StrovaArray::IsOfType(thisType);                                            \
    }                                                                                                                  \
                                                                                                                       \
    void Class::DropMemory()                                                                                           \
    {                                                                                                                  \
        delete[] value;                                                                                                \
        value = nullptr;                                                                                               \
    }

// Float and int arrays: values with a null value, written through the
// run-length writer when their boxes are merged into the old data file's
// values. Kind names the writer's last value field and its Write member.
#define STROVA_RUN_WRITTEN_ARRAY(Class, T, Fragment, Kind)                                                             \
    Class::Class(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn, StrovaGrid *gridIn, T nullValueIn, \
                 StrovaModel *parentModelIn, STROVABOOL cellCenteredIn, T *valueArray)                                 \
        : StrovaArray(propertyNameIn, propertyTypeIn, unitOfMeasureIn, gridIn, parentModelIn, cellCenteredIn),         \
          writeBehindBuffer(nullptr), writeBehindPos(0), writeBehindAllocated(0), writeBehindCount(0),                 \
          writeBehind##Kind(0), writeBehindState(0), nullValue(nullValueIn), value(valueArray),                        \
          valueLength(valueArray != nullptr ? NodeCount(gridIn, cellCenteredIn ? 1 : 0) : 0)                           \
    {                                                                                                                  \
        isA = S_##Class;                                                                                               \
    }                                                                                                                  \
                                                                                                                       \
    Class::Class(StrovaContext *context, FILE *archiveFile)                                                            \
        : StrovaArray(context, archiveFile), writeBehindBuffer(nullptr), writeBehindPos(0), writeBehindAllocated(0),   \
          writeBehindCount(0), writeBehind##Kind(0), writeBehindState(0), nullValue(0), value(nullptr), valueLength(0) \
    {                                                                                                                  \
        isA = S_##Class;                                                                                               \
        RecordReader reader(context, archiveFile, context->ReadFileVersion());                                         \
        Fields(reader);                                                                                                \
    }                                                                                                                  \
                                                                                                                       \
    Class::~Class()                                                                                                    \
    {                                                                                                                  \
        delete[] value;                                                                                                \
        delete[] writeBehindBuffer;                                                                                    \
    }                                                                                                                  \
                                                                                                                       \
    T Class::NullValue()                                                                                               \
    {                                                                                                                  \
        return nullValue;                                                                                              \
    }                                                                                                                  \
                                                                                                                       \
    void Class::SetNullValue(T nullValueIn)                                                                            \
    {                                                                                                                  \
        nullValue = nullValueIn;                                                                                       \
    }                                                                                                                  \
                                                                                                                       \
    void Class::Archive(FILE *archiveFile)                                                                             \
    {                                                                                                                  \
        StrovaArray::Archive(archiveFile);                                                                             \
        StrovaContext *context = parentModel->Context();                                                               \
        RecordWriter writer(context, archiveFile, context->FileVersion());                                             \
        Fields(writer);                                                                                                \
    }                                                                                                                  \
                                                                                                                       \
    /* The fields after the array's common ones. */                                                                    \
    template <class Walk>                                                                                              \
    void Class::Fields(Walk &w)                                                                                        \
    {                                                                                                                  \
        w.Field(nullValue);                                                                                            \
        if (Before(w.Version(), kPropertyFilesFrom))                                                                   \
            InlineValues(w, this, value, valueLength, nullValue, [this] { return ReadPreviousData(); });               \
    }                                                                                                                  \
    template void Class::Fields(RecordReader &);                                                                       \
    template void Class::Fields(RecordWriter &);                                                                       \
                                                                                                                       \
    void Class::ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion)                                    \
    {                                                                                                                  \
        /* Boxes without full values are merged into the old data file's values. */                                    \
        StrovaContext *context = parentModel->Context();                                                               \
        if (!IsLoaded() && HasFragments()) {                                                                           \
            auto writeOne = [&](T v) { Write##Kind(archiveFile, 1, v); };                                              \
            PrepareWrite();                                                                                            \
            if (Since(fileVersion, kPropertyFileCompressionFrom))                                                      \
                StrovaFragmentBoxes::MergeBody<Fragment, T, StrovaCodedBody<T>>(this, context, archiveFile,            \
                                                                                fragmentFile, nullValue, writeOne);    \
            else                                                                                                       \
                StrovaFragmentBoxes::MergeBody<Fragment, T, StrovaPlainBody<T>>(this, context, archiveFile,            \
                                                                                fragmentFile, nullValue, writeOne);    \
            EndWrite(archiveFile);                                                                                     \
            return;                                                                                                    \
        }                                                                                                              \
        /* Nothing in memory is written as an empty body. */                                                           \
        int count = IsLoaded() ? NodeCount(grid, cellCentered) : 0;                                                    \
        WriteValues(context, archiveFile, value, valueLength, count, nullValue, 1);                                    \
    }                                                                                                                  \
                                                                                                                       \
    void Class::UnArchiveData(FILE *archiveFile, int fileVersion)                                                      \
    {                                                                                                                  \
        StrovaContext *context = parentModel->Context();                                                               \
        DropMemory();                                                                                                  \
        ReadValues(context, archiveFile, grid, cellCentered, Since(fileVersion, kPropertyFileCompressionFrom) ? 1 : 0, \
                   &value, &valueLength);                                                                              \
    }                                                                                                                  \
                                                                                                                       \
    void Class::PrepareWrite()                                                                                         \
    {                                                                                                                  \
        RunWriter<T>{STROVA_WRITE_BEHIND(Kind)}.Prepare();                                                             \
    }                                                                                                                  \
                                                                                                                       \
    void Class::Write##Kind(FILE *archiveFile, STROVABOOL compress, T newValue)                                        \
    {                                                                                                                  \
        if (!compress) {                                                                                               \
            myfprintf(parentModel->Context(), archiveFile, newValue);                                                  \
            return;                                                                                                    \
        }                                                                                                              \
        RunWriter<T>{STROVA_WRITE_BEHIND(Kind)}.Put(parentModel->Context(), archiveFile, newValue);                    \
    }                                                                                                                  \
                                                                                                                       \
    void Class::AllocateWriteBehind()                                                                                  \
    {                                                                                                                  \
        RunWriter<T>{STROVA_WRITE_BEHIND(Kind)}.Grow();                                                                \
    }                                                                                                                  \
                                                                                                                       \
    void Class::FlushWrite(FILE *archiveFile)                                                                          \
    {                                                                                                                  \
        RunWriter<T>{STROVA_WRITE_BEHIND(Kind)}.Flush(parentModel->Context(), archiveFile);                            \
    }                                                                                                                  \
                                                                                                                       \
    void Class::EndWrite(FILE *archiveFile)                                                                            \
    {                                                                                                                  \
        RunWriter<T>{STROVA_WRITE_BEHIND(Kind)}.End(parentModel->Context(), archiveFile);                              \
    }                                                                                                                  \
                                                                                                                       \
    STROVA_TYPED_ARRAY_VALUES(Class, T)

// Byte and 16-bit arrays: coded values that name their lookup; SetNullValue,
// whose argument differs, stays each class's own.
#define STROVA_CODED_ARRAY(Class, T, Fragment)                                                                         \
    Class::Class(char *propertyNameIn, char *propertyTypeIn, char *unitOfMeasureIn, StrovaGrid *gridIn, T nullValueIn, \
                 StrovaLookup *lookupTableIn, StrovaModel *parentModelIn, STROVABOOL cellCenteredIn, T *valueArray)    \
        : StrovaArray(propertyNameIn, propertyTypeIn, unitOfMeasureIn, gridIn, parentModelIn, cellCenteredIn),         \
          nullValue(nullValueIn), value(valueArray), lookupTable(lookupTableIn),                                       \
          valueLength(valueArray != nullptr ? NodeCount(gridIn, cellCenteredIn ? 1 : 0) : 0), lookupId(0)              \
    {                                                                                                                  \
        isA = S_##Class;                                                                                               \
    }                                                                                                                  \
                                                                                                                       \
    Class::Class(StrovaContext *context, FILE *archiveFile)                                                            \
        : StrovaArray(context, archiveFile), nullValue(0), value(nullptr), lookupTable(nullptr), valueLength(0),       \
          lookupId(0)                                                                                                  \
    {                                                                                                                  \
        isA = S_##Class;                                                                                               \
        RecordReader reader(context, archiveFile, context->ReadFileVersion());                                         \
        Fields(reader);                                                                                                \
    }                                                                                                                  \
                                                                                                                       \
    Class::~Class()                                                                                                    \
    {                                                                                                                  \
        delete[] value;                                                                                                \
    }                                                                                                                  \
                                                                                                                       \
    int Class::NullValue()                                                                                             \
    {                                                                                                                  \
        return nullValue;                                                                                              \
    }                                                                                                                  \
                                                                                                                       \
    StrovaLookup *Class::LookupTable()                                                                                 \
    {                                                                                                                  \
        return lookupTable;                                                                                            \
    }                                                                                                                  \
                                                                                                                       \
    void Class::Relink(StrovaObject *parent)                                                                           \
    {                                                                                                                  \
        lookupTable = LookupOf(parentModel, parent, lookupId);                                                         \
        StrovaArray::Relink(parent);                                                                                   \
    }                                                                                                                  \
                                                                                                                       \
    void Class::Archive(FILE *archiveFile)                                                                             \
    {                                                                                                                  \
        StrovaArray::Archive(archiveFile);                                                                             \
        StrovaContext *context = parentModel->Context();                                                               \
        RecordWriter writer(context, archiveFile, context->FileVersion());                                             \
        Fields(writer);                                                                                                \
    }                                                                                                                  \
                                                                                                                       \
    /* The fields after the array's common ones. */                                                                    \
    template <class Walk>                                                                                              \
    void Class::Fields(Walk &w)                                                                                        \
    {                                                                                                                  \
        w.Field(nullValue);                                                                                            \
        w.Link(lookupId, lookupTable);                                                                                 \
        if (Before(w.Version(), kPropertyFilesFrom))                                                                   \
            InlineValues(w, this, value, valueLength, nullValue, [this] { return ReadPreviousData(); });               \
    }                                                                                                                  \
    template void Class::Fields(RecordReader &);                                                                       \
    template void Class::Fields(RecordWriter &);                                                                       \
                                                                                                                       \
    void Class::ArchiveData(FILE *archiveFile, FILE *fragmentFile, int fileVersion)                                    \
    {                                                                                                                  \
        /* Boxes without full values are merged into the old data file's values. */                                    \
        (void)fileVersion;                                                                                             \
        StrovaContext *context = parentModel->Context();                                                               \
        if (!IsLoaded() && HasFragments()) {                                                                           \
            MergeBoxes<Fragment>(this, context, archiveFile, fragmentFile, nullValue);                                 \
            return;                                                                                                    \
        }                                                                                                              \
        /* Nothing in memory is written as an empty body. */                                                           \
        int count = IsLoaded() ? NodeCount(grid, cellCentered) : 0;                                                    \
        WriteValues(context, archiveFile, value, valueLength, count, nullValue, 0);                                    \
    }                                                                                                                  \
                                                                                                                       \
    void Class::UnArchiveData(FILE *archiveFile, int fileVersion)                                                      \
    {                                                                                                                  \
        StrovaContext *context = parentModel->Context();                                                               \
        DropMemory();                                                                                                  \
        (void)fileVersion;                                                                                             \
        ReadValues(context, archiveFile, grid, cellCentered, 0, &value, &valueLength);                                 \
    }                                                                                                                  \
                                                                                                                       \
    STROVA_TYPED_ARRAY_VALUES(Class, T)

#endif
