/*
 * Keeps an axis's name and unit of measure as strings it owns and moves them to and from a record:
 * identifier, name, unit, in that order. An axis made in memory has its parent from the start,
 * while one read from a file has none until Relink runs. Archive takes its context from the
 * parent, so it needs that link; ArchiveWith does not.
 */
#include "StrovaCoordinateSystemAxis.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaContext.h"
#include "SKVString.h"
#include "Extra.hpp"
#include "RecordFields.hpp"

// The parent must not be null, since its context is fetched before the body runs. A null name or
// unit becomes an empty string.
StrovaCoordinateSystemAxis::StrovaCoordinateSystemAxis(StrovaCoordinateSystem *parentIn, char *nameIn, char *uomIn)
    : StrovaObject(parentIn->Context()), parentCoordinateSystem(parentIn),
      axisName(new SKVString(nameIn != nullptr ? nameIn : "")),
      unitOfMeasure(new SKVString(uomIn != nullptr ? uomIn : ""))
{
    isA = S_StrovaCoordinateSystemAxis;
}

// The parent is set by Relink once the coordinate system has read the axis.
StrovaCoordinateSystemAxis::StrovaCoordinateSystemAxis(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), parentCoordinateSystem(nullptr), axisName(new SKVString("")),
      unitOfMeasure(new SKVString(""))
{
    isA = S_StrovaCoordinateSystemAxis;
    ReadId(context, archiveFile);
    ReadRecordName(context, archiveFile, axisName);
    // Taken just before the last field, the unit, so that CheckRecordEnd gets the state from
    // before that read.
    bool endedBefore = RecordEndedBefore(archiveFile);
    ReadRecordName(context, archiveFile, unitOfMeasure);
    CheckRecordEnd(context, archiveFile, endedBefore);
}

StrovaCoordinateSystemAxis::~StrovaCoordinateSystemAxis()
{
    delete axisName;
    delete unitOfMeasure;
    axisName = nullptr;
    unitOfMeasure = nullptr;
}

StrovaCoordinateSystem *StrovaCoordinateSystemAxis::ParentCoordinateSystem()
{
    return parentCoordinateSystem;
}

SKVString *StrovaCoordinateSystemAxis::AxisName()
{
    return axisName;
}

STROVABOOL StrovaCoordinateSystemAxis::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaCoordinateSystemAxis)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

SKVString *StrovaCoordinateSystemAxis::UnitOfMeasure()
{
    return unitOfMeasure;
}

void StrovaCoordinateSystemAxis::Archive(FILE *archiveFile)
{
    ArchiveWith(parentCoordinateSystem->Context(), archiveFile);
}

void StrovaCoordinateSystemAxis::ArchiveWith(StrovaContext *writingContext, FILE *archiveFile)
{
    myfcomment(writingContext, archiveFile, "; Coordinate system axis");
    myfprintf(writingContext, archiveFile, uniqueID);
    WriteRecordName(writingContext, archiveFile, axisName->String());
    WriteRecordName(writingContext, archiveFile, unitOfMeasure->String());
}

void StrovaCoordinateSystemAxis::Relink(StrovaObject *parent)
{
    // A parent that is not a coordinate system leaves the pointer null.
    parentCoordinateSystem = dynamic_cast<StrovaCoordinateSystem *>(parent);
}
