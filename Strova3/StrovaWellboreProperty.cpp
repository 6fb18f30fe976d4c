/*
 * Builds, reads, writes and disposes of a log whose values sit in a typed array over its
 * sampling's grid. A property built in memory adds itself to its sampling's set and is complete at
 * once. One read from a file has its array but no sampling until Relink supplies the sampling and
 * passes the grid and model on to the array. Reading and writing share one Fields template, so the
 * record layout is kept in a single place. The context and model are reached through the sampling
 * and its wellbore, which is why the property must be linked before it is archived.
 */
#include "StrovaWellboreProperty.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "NewPropertyValues.hpp"
#include "RecordWalk.hpp"
#include "StrovaArray.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayInt.h"
#include "StrovaArrayShort.h"
#include "StrovaContext.h"
#include "StrovaGrid.h"
#include "StrovaIdTree.h"
#include "StrovaModel.h"
#include "StrovaWellbore.h"
#include "StrovaWellboreSampling.h"
#include "cSetStrovaWellboreProperty.h"

#include <memory>

namespace {

// Gives null when the sampling or its wellbore is missing; callers that follow the result directly
// rely on a fully linked sampling.
StrovaModel *ModelOf(StrovaWellboreSampling *sampling)
{
    StrovaWellbore *wellbore = sampling != nullptr ? sampling->ParentWellbore() : nullptr;
    return wellbore != nullptr ? wellbore->ParentModel() : nullptr;
}

} // namespace

// Every building constructor makes its array, then joins the sampling: one
// that throws on the way frees the array and leaves no pointer to itself in
// the sampling's list.
#define STROVA_WELLBORE_PROPERTY_START(samplingIn)                                                                     \
    StrovaHistoryObject(ModelOf(samplingIn)->Context()), parentSampling(samplingIn), data(nullptr)

// A constructor that throws does not run its own destructor, so deleting data there would not
// help. The unique_ptr therefore owns the array until the join has succeeded, and data stays null
// while the join runs.
#define STROVA_WELLBORE_PROPERTY_MAKE(array)                                                                           \
    isA = S_StrovaWellboreProperty;                                                                                    \
    std::unique_ptr<StrovaArray> made(array);                                                                          \
    *parentSampling->properties += this;                                                                               \
    data = made.release()

// The sampling must be non-null and belong to a wellbore with a model, because the base class is
// initialised with that model's context without a test.
StrovaWellboreProperty::StrovaWellboreProperty(StrovaWellboreSampling *parentSamplingIn, char *propertyName,
                                               char *propertyType, char *unitOfMeasure, float nullValue, float *values)
    : STROVA_WELLBORE_PROPERTY_START(parentSamplingIn)
{
    STROVA_WELLBORE_PROPERTY_MAKE(new StrovaArrayFloat(propertyName, propertyType, unitOfMeasure,
                                                       parentSampling->SampleGrid(), nullValue, ModelOf(parentSampling),
                                                       0, values));
}

StrovaWellboreProperty::StrovaWellboreProperty(StrovaWellboreSampling *parentSamplingIn, char *propertyName,
                                               char *propertyType, char *unitOfMeasure, int nullValue, int *values)
    : STROVA_WELLBORE_PROPERTY_START(parentSamplingIn)
{
    STROVA_WELLBORE_PROPERTY_MAKE(new StrovaArrayInt(propertyName, propertyType, unitOfMeasure,
                                                     parentSampling->SampleGrid(), nullValue, ModelOf(parentSampling),
                                                     0, values));
}

// The byte and short forms also hand a lookup to their array; the float and int forms have none.
StrovaWellboreProperty::StrovaWellboreProperty(StrovaWellboreSampling *parentSamplingIn, char *propertyName,
                                               char *propertyType, char *unitOfMeasure, unsigned char nullValue,
                                               StrovaLookup *lookupIn, unsigned char *values)
    : STROVA_WELLBORE_PROPERTY_START(parentSamplingIn)
{
    STROVA_WELLBORE_PROPERTY_MAKE(new StrovaArrayByte(propertyName, propertyType, unitOfMeasure,
                                                      parentSampling->SampleGrid(), nullValue, lookupIn,
                                                      ModelOf(parentSampling), 0, values));
}

StrovaWellboreProperty::StrovaWellboreProperty(StrovaWellboreSampling *parentSamplingIn, char *propertyName,
                                               char *propertyType, char *unitOfMeasure, unsigned short nullValue,
                                               StrovaLookup *lookupIn, unsigned short *values)
    : STROVA_WELLBORE_PROPERTY_START(parentSamplingIn)
{
    STROVA_WELLBORE_PROPERTY_MAKE(new StrovaArrayShort(propertyName, propertyType, unitOfMeasure,
                                                       parentSampling->SampleGrid(), nullValue, lookupIn,
                                                       ModelOf(parentSampling), 0, values));
}

#undef STROVA_WELLBORE_PROPERTY_START
#undef STROVA_WELLBORE_PROPERTY_MAKE

// A log holds one value per sample: its array is a node array of the
// sampling's grid, as the constructors above make it.
long long StrovaNewPropertyValueCount(StrovaWellboreSampling *sampling)
{
    // A null sampling or one without a grid counts as 0 values, so a caller can ask before it has
    // checked the sampling.
    StrovaGrid *grid = sampling != nullptr ? sampling->SampleGrid() : nullptr;
    return grid != nullptr ? grid->NodeCount(0) : 0;
}

void StrovaTakeBackNewProperty(StrovaWellboreProperty *made)
{
    // Going through the sampling's drop also disposes of the array's data file. A property without
    // a sampling is left untouched.
    if (made != nullptr && made->ParentWellboreSampling() != nullptr)
        made->ParentWellboreSampling()->DropStrovaWellboreProperty(made);
}

// The oldest files hold a bare float array; later ones name the array's kind,
// and any kind but byte, short and int reads as floats.
StrovaWellboreProperty::StrovaWellboreProperty(StrovaContext *context, FILE *archiveFile)
    : StrovaHistoryObject(context), parentSampling(nullptr), data(nullptr)
{
    isA = S_StrovaWellboreProperty;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
    // The property is added to the tree after Fields, because Fields may read the stored
    // identifier that replaces the one drawn at construction.
    if (context->wellboreProperties != nullptr)
        context->wellboreProperties->Add(this);
}

StrovaWellboreProperty::~StrovaWellboreProperty()
{
    // Frees the array but does not touch the sampling's set; taking a property out of the set
    // starts from the sampling's DropStrovaWellboreProperty.
    delete data;
    data = nullptr;
}

StrovaWellbore *StrovaWellboreProperty::ParentWellbore()
{
    return parentSampling != nullptr ? parentSampling->ParentWellbore() : nullptr;
}

StrovaWellboreSampling *StrovaWellboreProperty::ParentWellboreSampling()
{
    return parentSampling;
}

StrovaArray *StrovaWellboreProperty::Data()
{
    return data;
}

STROVABOOL StrovaWellboreProperty::AnyFileTruncated()
{
    return data->FileTruncated();
}

STROVABOOL StrovaWellboreProperty::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaWellboreProperty)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

void StrovaWellboreProperty::Archive(FILE *archiveFile)
{
    // A property just read has no sampling, so Relink must have run before this line can reach a
    // context.
    StrovaContext *context = ModelOf(parentSampling)->Context();
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// The writer writes no version before kTypedArraysFrom.
template <class Walk>
void StrovaWellboreProperty::Fields(Walk &w)
{
    const int version = w.Version();
    w.Comment("; Wellbore Property");
    // Float is the starting kind for a read, so a record too old to carry a kind code falls
    // through to the float array below. A write takes the kind from the array itself.
    int typeCode = Walk::kReading ? S_StrovaArrayFloat : data->IsA();
    // Depending on the version, the record holds the bare array, a kind code and the array, or an
    // identifier, a kind code and the array.
    if (Since(version, kTypedArraysFrom)) {
        if (Since(version, kWellborePropertyIdsFrom)) {
            if constexpr (Walk::kReading)
                ReadId(w.Context(), w.File());
            else
                w.Field(uniqueID);
        }
        // The code has to precede the array, since a read must know which class to construct
        // before it can take in the array's own record.
        w.Field(typeCode);
    }
    if constexpr (!Walk::kReading) {
        data->Archive(w.File());
    } else {
        StrovaContext *context = w.Context();
        FILE *archiveFile = w.File();
        switch (typeCode) {
        case S_StrovaArrayShort:
            data = new StrovaArrayShort(context, archiveFile);
            break;
        case S_StrovaArrayInt:
            data = new StrovaArrayInt(context, archiveFile);
            break;
        case S_StrovaArrayByte:
            data = new StrovaArrayByte(context, archiveFile);
            break;
        default:
            data = new StrovaArrayFloat(context, archiveFile);
            break;
        }
    }
}

void StrovaWellboreProperty::Relink(StrovaObject *sampling)
{
    // The cast gives null for a null argument or another type of object, and the sampling already
    // set is then kept.
    StrovaWellboreSampling *owner = dynamic_cast<StrovaWellboreSampling *>(sampling);
    if (owner != nullptr)
        parentSampling = owner;
    // Without a sampling there is neither grid nor model to pass on, so the array is left as it
    // was read.
    if (parentSampling == nullptr)
        return;
    // The sampling relinks its grid before its properties, so the grid handed over here is already
    // linked to the model.
    data->SetGrid(parentSampling->SampleGrid());
    data->Relink(ModelOf(parentSampling));
}

void StrovaWellboreProperty::Dispose()
{
    // Acts on the array's file alone; the property and its array stay in memory until they are
    // deleted.
    data->StrovaDeleteFile();
}
