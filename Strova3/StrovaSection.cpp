/*
 * Adds a name and a link to the owning model to a surface, and moves the section's fields to and
 * from the archive. A section built from arguments enters the model's set of sections at once; one
 * read from a file has no model until Relink supplies it. Reading and writing share the Fields
 * template, so both directions keep one field order, after the surface's own record.
 */
#include "StrovaSection.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordFields.hpp"
#include "RecordWalk.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaModel.h"
#include "cSetStrovaSection.h"

// The model must not be null here or in the next three constructors: the section adds itself to
// the model's set as its last step, when its name, model and type tag are in place.
StrovaSection::StrovaSection(StrovaCoordinateSystem::Orientation orientation, char *newSectionName,
                             StrovaModel *parentModelIn, StrovaSurface::SurfaceType typeIn, int i_lowbound, int i_count,
                             int j_lowbound, int j_count, float missingValue)
    : StrovaSurface(parentModelIn, orientation, i_lowbound, i_count, j_lowbound, j_count, missingValue, typeIn),
      sectionName(new SKVString(newSectionName)), parentModel(parentModelIn)
{
    isA = S_StrovaSection;
    *parentModel->sections += this;
}

StrovaSection::StrovaSection(StrovaCoordinateSystem::Orientation orientation, char *newSectionName,
                             StrovaModel *parentModelIn, StrovaSurface::SurfaceType typeIn, float missingValue)
    : StrovaSurface(parentModelIn, orientation, 0, 0, 0, 0, missingValue, typeIn),
      sectionName(new SKVString(newSectionName)), parentModel(parentModelIn)
{
    isA = S_StrovaSection;
    *parentModel->sections += this;
}

StrovaSection::StrovaSection(StrovaCoordinateSystem::Orientation orientation, char *newSectionName,
                             StrovaModel *parentModelIn, StrovaSurface::SurfaceType typeIn, int i_lowbound, int i_count,
                             int j_lowbound, int j_count, float missingValue, float *tripletArray)
    : StrovaSurface(parentModelIn, orientation, i_lowbound, i_count, j_lowbound, j_count, missingValue, tripletArray,
                    typeIn),
      sectionName(new SKVString(newSectionName)), parentModel(parentModelIn)
{
    isA = S_StrovaSection;
    *parentModel->sections += this;
}

StrovaSection::StrovaSection(StrovaCoordinateSystem::Orientation orientation, char *newSectionName,
                             StrovaModel *modelIn, StrovaSurface::SurfaceType typeIn,
                             StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step, int i_lowbound,
                             int i_count, StrovaCoordinateSystemAxis *j_axis, float j_origin, float j_step,
                             int j_lowbound, int j_count, float missingValue)
    : StrovaSurface(modelIn, orientation, i_axis, i_origin, i_step, i_lowbound, i_count, j_axis, j_origin, j_step,
                    j_lowbound, j_count, missingValue, typeIn),
      sectionName(new SKVString(newSectionName)), parentModel(modelIn)
{
    isA = S_StrovaSection;
    *parentModel->sections += this;
}

// The model stays unknown until Relink.
StrovaSection::StrovaSection(StrovaContext *context, FILE *archiveFile)
    : StrovaSurface(context, archiveFile), sectionName(new SKVString()), parentModel(nullptr)
{
    isA = S_StrovaSection;
    // After a failed surface read none of the section's fields are read. The object can still be
    // destroyed: it keeps the string made above and a null model.
    if (myfreadfailed(context))
        return;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaSection::~StrovaSection()
{
    delete sectionName;
    sectionName = nullptr;
}

SKVString *StrovaSection::SectionName()
{
    // This is the section's own string, not a copy, and the destructor deletes it. SetSectionName
    // changes the text inside the same object, so a pointer obtained here outlives a renaming.
    return sectionName;
}

void StrovaSection::SetSectionName(char *newSectionName)
{
    sectionName->Replace(newSectionName);
}

StrovaModel *StrovaSection::ParentModel()
{
    return parentModel;
}

STROVABOOL StrovaSection::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaSection)
        return 1;
    return StrovaSurface::IsOfType(thisType);
}

STROVABOOL StrovaSection::IsNamed(char *possibleName)
{
    return *sectionName == possibleName;
}

// The surface's record comes first; the section's own fields follow it.
void StrovaSection::Archive(FILE *archiveFile)
{
    StrovaContext *context = recordContext;
    myfcomment(context, archiveFile, "; Section");
    StrovaSurface::Archive(archiveFile);
    // Uses the context's FileVersion, whereas the reading constructor asks for ReadFileVersion;
    // Fields decides by that number which fields the record has.
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// Files before kSectionTypeDroppedFrom repeat the surface type after the
// name. Those before kSectionFaultFlagDroppedFrom hold an old fault flag
// there, which only the reader knows: the writer, which a save never runs at
// those versions, writes the type.
template <class Walk>
void StrovaSection::Fields(Walk &w)
{
    const int version = w.Version();
    if constexpr (Walk::kReading)
        ReadId(w.Context(), w.File());
    else
        w.Field(uniqueID);
    w.ProgressName(sectionName);
    if constexpr (Walk::kReading) {
        // Any nonzero flag becomes FAULT, zero LEASE_BOUNDARY. The return is needed because these
        // files hold the flag in place of the type; going on would read a field that is not there.
        if (Before(version, kSectionFaultFlagDroppedFrom)) {
            short faultFlag = 0;
            w.Field(faultFlag);
            type = faultFlag != 0 ? FAULT : LEASE_BOUNDARY;
            return;
        }
    }
    // A kind no enumerator has means the record is not what it claims; the
    // section read so is auxiliary.
    if (Before(version, kSectionTypeDroppedFrom)) {
        // Replaces the type that the surface brought along; from kSectionTypeDroppedFrom on, this
        // block is skipped and that type stands.
        if constexpr (Walk::kReading)
            type = AUXILLIARY;
        w.Enum(type, AUXILLIARY, SALT_DOME);
    }
}

template void StrovaSection::Fields(RecordReader &);
template void StrovaSection::Fields(RecordWriter &);

void StrovaSection::Relink(StrovaObject *parent)
{
    // The cast is unchecked, so parent must really be a model. The section is not added to the
    // model's set here.
    parentModel = static_cast<StrovaModel *>(parent);
    StrovaSurface::Relink(parent);
}
