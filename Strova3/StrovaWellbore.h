/*
 * Declares the well path that samplings, surface crossings and grid cells attach themselves to. A
 * sampling or crossing built in memory joins the private set for its kind, and a cell joins the
 * bag it gets from CellIntersections(). Those read from a file start without a wellbore pointer
 * and get one when they are relinked, so relinking has to come before any use of the parent.
 */
#ifndef STROVAWELLBORE_H
#define STROVAWELLBORE_H

#include "StrovaHistoryObject.h"
#include "StrovaCoordinateSystem.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaGrid;
class StrovaQuadrupletArray;
class StrovaWellboreSampling;
class StrovaWellboreSurface;
class SKVString;
class cSetStrovaWellboreSampling;
class cSetStrovaWellboreSurface;
class cBagStrovaWellboreCell;

// A named well path: a one-axis grid of trajectory nodes with x, y, z and
// measured depth per node. Owns its samplings and surface intersections; the
// cells it crosses belong to the geometries and are only listed here.
class StrovaWellbore : public StrovaHistoryObject
{
public:
    virtual ~StrovaWellbore();
    StrovaWellbore(StrovaCoordinateSystem::Orientation orientation, StrovaModel *parentModel, char *wellboreName,
                   float missingValue, int i_lowbound, int i_count);
    StrovaWellbore(StrovaCoordinateSystem::Orientation orientation, StrovaModel *parentModel, char *wellboreName,
                   float missingValue, float *quadrupletArray, int i_lowbound, int i_count);
    SKVString *WellboreName();
    void SetWellboreName(char *newName);
    // A sampling built on this wellbore follows this pointer to its context without testing it, so
    // the model must be set before samplings are made or archived.
    StrovaModel *ParentModel();
    StrovaGrid *WellboreGrid();
    StrovaQuadrupletArray *WellboreGeometry();
    int WellboreSamplingCount();
    StrovaWellboreSampling *NthStrovaWellboreSampling(int zeroBasedOrdinal);
    STROVABOOL DropStrovaWellboreSampling(StrovaWellboreSampling *unitToDrop);
    int WellboreSurfaceCount();
    StrovaWellboreSurface *NthStrovaWellboreSurface(int zeroBasedOrdinal);
    STROVABOOL DropStrovaWellboreSurface(StrovaWellboreSurface *surfaceToDrop);
    // A cell takes itself out of this bag in its destructor, and skips the step when the bag is
    // null.
    cBagStrovaWellboreCell *CellIntersections();
    STROVABOOL AnyFileTruncated();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class cSetStrovaWellbore;
    friend class StrovaModel;
    // The building constructors of the sampling and the surface crossing add the new object to the
    // private sets below.
    friend class StrovaWellboreSampling;
    friend class StrovaWellboreSurface;
    friend struct StrovaTestAccess;

    StrovaWellbore(StrovaContext *context, FILE *archiveFile);
    void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *parentObject);
    void Dispose();
    void Begin(StrovaCoordinateSystem::Orientation orientation, int i_lowbound, int i_count);

    SKVString *wellboreName;
    StrovaModel *parentModel;
    cSetStrovaWellboreSampling *sampling;
    cSetStrovaWellboreSurface *surfaceIntersections;
    cBagStrovaWellboreCell *cellIntersections;
    StrovaGrid *wellboreGrid;
    StrovaQuadrupletArray *wellboreGeometry;
};

#endif
