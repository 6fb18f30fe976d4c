#ifndef STROVACONTEXT_H
#define STROVACONTEXT_H

#include "boolSupport.h"
#include "cSetString.h"
#include <cstdio>

class StrovaProgressReporter;
class StrovaIdTree;
class StrovaModel;
class SKVString;

// The persistence context of a model: the identifier counter every new object
// takes from, the form and version of the file being written or read, the
// caller's switches for loading, backups and paths, the progress reporter and
// the lock files this process holds. It does not own the model; the model and
// everything in it keep a pointer to the context, which must outlive them.
class StrovaContext
{
public:
    // Identifiers from 1; delayed loading of property and of geometry data, path
    // normalisation and backups all on; no progress reporter, no locks.
    StrovaContext();
    // Makes the reporter current and gives the one it replaces (null when none);
    // null switches reporting off. The reporter stays the caller's and must stay
    // alive while it is registered.
    StrovaProgressReporter *RegisterProgressReporter(StrovaProgressReporter *newProgressObject);
    // Exactly 1: a save backs up each file before it overwrites it, so that the
    // model's Rollback can restore it; any other value: no backups.
    void SetAutoBackup(STROVABOOL newState);
    // On: every model path given to the library is normalised (VetFileName) before
    // use; off: paths are used exactly as given.
    void SetFileNameManipulation(STROVABOOL newState);
    // For a load that threw: deletes the model it had begun and closes its file.
    // Never after a load that succeeded: that model is the caller's.
    void CleanFromUnarchive();
    // Delayed loading of property data (values of properties and colour tables).
    // On, the default: opening a model leaves them in their side files until each is
    // loaded on request. Off: opening a model reads them all, and a save rewrites the
    // side files of everything loaded.
    void SetLoadOnDemand(STROVABOOL newState);
    STROVABOOL DelayedPropertyLoad();
    // Delayed loading of geometry data: the data files of grid geometries, the
    // coordinate arrays of surfaces and wellbore trajectories, and the model's
    // wireframe data. On and off as for SetLoadOnDemand.
    void SetLoadOnDemand2(STROVABOOL newState);
    STROVABOOL DelayedGeometryLoad();
    // Passes the text to the registered reporter; nothing without one.
    void StrovaProgress(const char *progressDescription);
    // Takes a write lock (needWrite) or a read lock on the model at the path, as a
    // file in the "lock" directory beside the model file; readers share, a writer
    // excludes everyone. forceLock 1 first removes the conflicting lock files. Gives
    // null when the lock is taken; otherwise a new text, which the caller frees with
    // free(): the holders' lines (process identifier, tab, time) or why the lock
    // file could not be made.
    char *GetLock(char *strovaFileName, STROVABOOL needWrite, STROVABOOL forceLock);
    // Forgets this context's lock on the model and removes its lock file if that
    // still names this process (a lock forced away by another stays theirs).
    void ReleaseLock(char *strovaFileName);
    // 1 while this context's lock on the model is in place; 0 when it holds none or
    // the file is gone or taken over, and the lock is then forgotten.
    STROVABOOL CheckLock(char *strovaFileName);
    // Normalises a model path in place: a model directory or a side file's name
    // becomes the path of the model file ("dir/name/name.bin" or ".txt"); creating
    // picks the ending from desireBinary, otherwise the file that exists does.
    void VetFileName(SKVString *fileName, STROVABOOL creating, STROVABOOL desireBinary);
    // The version in the header of the model file at the path, or -1 when it cannot
    // be opened or is no model file; sets BinaryFlag from the header.
    int FileVersion(char *pathName);
    // The code version that the model file's trailer records; -1 without one.
    int SoftwareVersion(char *pathName);
    // The newest model-file version this library writes.
    static int LibraryVersion();
    // 1 when the model file cannot be opened or does not end with its end marker.
    STROVABOOL FileTruncated(char *pathName);
    // Form of the file last sniffed, written or read: 1 binary, 0 text.
    STROVABOOL BinaryFlag();
    // Version of the file being read (during a save: the one the model was last
    // read or written in).
    int ReadFileVersion();
    // Version of the file being written.
    int FileVersion();
    // Hands out the next identifier.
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
