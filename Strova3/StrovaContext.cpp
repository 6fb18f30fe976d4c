#include "StrovaContext.h"
#include "StrovaProgressReporter.h"

StrovaContext::StrovaContext()
    : binaryFlag(0),
      uniqueIDCounter(1),
      fileVersion(0),
      readFileVersion(0),
      progressReportObject(nullptr),
      wellboreProperties(nullptr),
      timeStepGroups(nullptr),
      properties(nullptr),
      modelPropertyGroups(nullptr),
      macroVolumes(nullptr),
      grids(nullptr),
      geometries(nullptr),
      geobodyVolumes(nullptr),
      geobodyParts(nullptr),
      blockUnitSides(nullptr),
      propertyGroups(nullptr),
      delayedPropertyLoad(1),
      delayedGeometryLoad(1),
      vetFileNames(1),
      backupEnabled(1),
      unarchivingModel(nullptr),
      archiveFile(nullptr),
      readFailed(0)
{
}

StrovaProgressReporter *StrovaContext::RegisterProgressReporter(StrovaProgressReporter *newProgressObject)
{
    StrovaProgressReporter *previous = progressReportObject;
    progressReportObject = newProgressObject;
    return previous;
}

void StrovaContext::SetAutoBackup(STROVABOOL newState)
{
    backupEnabled = newState;
}

void StrovaContext::SetFileNameManipulation(STROVABOOL newState)
{
    vetFileNames = newState;
}

void StrovaContext::SetLoadOnDemand(STROVABOOL newState)
{
    delayedPropertyLoad = newState;
}

STROVABOOL StrovaContext::DelayedPropertyLoad()
{
    return delayedPropertyLoad;
}

void StrovaContext::SetLoadOnDemand2(STROVABOOL newState)
{
    delayedGeometryLoad = newState;
}

STROVABOOL StrovaContext::DelayedGeometryLoad()
{
    return delayedGeometryLoad;
}

void StrovaContext::StrovaProgress(const char *progressDescription)
{
    if (progressReportObject != nullptr)
        progressReportObject->ReportProgress(progressDescription);
}

int StrovaContext::LibraryVersion()
{
    return 36;
}

STROVABOOL StrovaContext::BinaryFlag()
{
    return binaryFlag;
}

int StrovaContext::ReadFileVersion()
{
    return readFileVersion;
}

int StrovaContext::FileVersion()
{
    return fileVersion;
}

int StrovaContext::NextId()
{
    return uniqueIDCounter++;
}
