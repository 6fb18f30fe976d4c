#ifndef STROVACONTEXT_H
#define STROVACONTEXT_H

#include "boolSupport.h"
#include "cSetString.h"
#include <cstdio>

class StrovaProgressReporter;
class StrovaIdTree;
class StrovaModel;
class SKVString;

class StrovaContext
{
public:
    StrovaContext();
    StrovaProgressReporter *RegisterProgressReporter(StrovaProgressReporter *newProgressObject);
    void SetAutoBackup(STROVABOOL newState);
    void SetFileNameManipulation(STROVABOOL newState);
    void CleanFromUnarchive();
    void SetLoadOnDemand(STROVABOOL newState);
    STROVABOOL DelayedPropertyLoad();
    void SetLoadOnDemand2(STROVABOOL newState);
    STROVABOOL DelayedGeometryLoad();
    void StrovaProgress(const char *progressDescription);
    char *GetLock(char *strovaFileName, STROVABOOL needWrite, STROVABOOL forceLock);
    void ReleaseLock(char *strovaFileName);
    STROVABOOL CheckLock(char *strovaFileName);
    void VetFileName(SKVString *fileName, STROVABOOL creating, STROVABOOL desireBinary);
    int FileVersion(char *pathName);
    int SoftwareVersion(char *pathName);
    static int LibraryVersion();
    STROVABOOL FileTruncated(char *pathName);
    STROVABOOL BinaryFlag();
    int ReadFileVersion();
    int FileVersion();
    int NextId();

protected:
    short binaryFlag;

private:
    friend class StrovaObject;
    friend class StrovaModel;
    friend class StrovaHistory;
    // Grids, geometries and properties enter the identifier trees while a model is read.
    friend class StrovaGrid;
    friend class StrovaGeometry;
    friend class StrovaProperty;
    friend class StrovaSurface;
    // Sides and macro volumes enter their trees and reach the model being read.
    friend class StrovaBlockUnitSide;
    friend class StrovaMacroVolume;
    // Block units take the model being read and drop what old files held that nothing takes.
    friend class StrovaBlockUnit;
    // Geobody parts and volumes enter their identifier trees while a model is
    // read; a part takes the properties that old files held beside it out again.
    friend class StrovaGeobodyPart;
    friend class StrovaGeobodyVolume;
    // Property groups, time steps and model property groups enter their
    // trees while a model is read and look up the model being read.
    friend class StrovaPropertyGroup;
    friend class StrovaTimeStepGroup;
    friend class StrovaModelPropertyGroup;
    // Side files set the form and versions for their own read or write and put them back after.
    friend class StrovaContextState;
    // Coordinate arrays read and write their side files in the model's form and version.
    friend class StrovaTripletArray;
    // Wellbore properties enter their identifier tree while a model is read.
    friend class StrovaWellboreProperty;
    friend struct StrovaTestAccess;
    friend void myfreadfailure(StrovaContext *context);
    friend STROVABOOL myfreadfailed(StrovaContext *context);
    friend STROVABOOL myfcountfits(StrovaContext *context, FILE *stream, long long count, long binaryBytes,
                                   long textBytes);
    friend void myfresetfailure(StrovaContext *context);

    char *LockFileForStrovaFile(char *strovaFileName);
    STROVABOOL FileTruncatedPrimitive(char *fileName);
    unsigned int FileSizePrimitive(char *fileName);

    int uniqueIDCounter;
    int fileVersion;
    int readFileVersion;
    StrovaProgressReporter *progressReportObject;
    cSetString locksAcquired;
    StrovaIdTree *wellboreProperties;
    StrovaIdTree *timeStepGroups;
    StrovaIdTree *properties;
    StrovaIdTree *modelPropertyGroups;
    StrovaIdTree *macroVolumes;
    StrovaIdTree *grids;
    StrovaIdTree *geometries;
    StrovaIdTree *geobodyVolumes;
    StrovaIdTree *geobodyParts;
    StrovaIdTree *blockUnitSides;
    StrovaIdTree *propertyGroups;
    short delayedPropertyLoad;
    short delayedGeometryLoad;
    short vetFileNames;
    short backupEnabled;
    StrovaModel *unarchivingModel;
    FILE *archiveFile;
    // The size of archiveFile while a model file is read, else -1: counts
    // read from it are checked against it without a system call each.
    long archiveFileSize;
    // A side file being read (StrovaContextState::CountReads) and the bytes
    // its file holds past what the value readers consumed of it: counts
    // read from it are checked against that without a system call.
    FILE *countedFile;
    long countedLeft;
    // Set when a reader met a stored count that the file cannot hold.
    short readFailed;
};

#endif
