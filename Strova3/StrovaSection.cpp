#include "StrovaSection.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordFields.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "StrovaModel.h"
#include "cSetStrovaSection.h"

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
    if (myfreadfailed(context))
        return;
    ReadId(context, archiveFile);
    ReadNamedRecordNameFitted(context, archiveFile, sectionName);
    int version = context->ReadFileVersion();
    if (Before(version, kSectionFaultFlagDroppedFrom)) {
        short faultFlag = 0;
        myfscanf(context, archiveFile, &faultFlag);
        type = faultFlag != 0 ? FAULT : LEASE_BOUNDARY;
    } else if (Before(version, kSectionTypeDroppedFrom)) {
        int stored = 0;
        myfscanf(context, archiveFile, &stored);
        // A kind no enumerator has means the record is not what it claims.
        if (stored < AUXILLIARY || stored > SALT_DOME) {
            myfreadfailure(context);
            stored = AUXILLIARY;
        }
        type = static_cast<SurfaceType>(stored);
    }
}

StrovaSection::~StrovaSection()
{
    delete sectionName;
    sectionName = nullptr;
}

SKVString *StrovaSection::SectionName()
{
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

void StrovaSection::Archive(FILE *archiveFile)
{
    StrovaContext *context = recordContext;
    context->StrovaProgress(sectionName->NonNullString());
    myfcomment(context, archiveFile, "; Section");
    StrovaSurface::Archive(archiveFile);
    myfprintf(context, archiveFile, uniqueID);
    WriteRecordName(context, archiveFile, sectionName->String());
    if (Before(context->FileVersion(), kSectionTypeDroppedFrom))
        myfprintf(context, archiveFile, static_cast<int>(type));
}

void StrovaSection::Relink(StrovaObject *parent)
{
    parentModel = static_cast<StrovaModel *>(parent);
    StrovaSurface::Relink(parent);
}
