/*
 * Builds, reads and writes surfaces that a model keeps in its list of reference surfaces. The
 * geometry and values are left to StrovaSurface; this class adds a type code, the list entry and
 * an identifier in the archive. The constructors fall into two groups: those that set the code and
 * enter the surface in the list themselves, and those that leave one or both to a derived class or
 * to the list that is reading. Archive and the reading constructor mirror each other, with the
 * surface body first and the identifier after it.
 */
#include "StrovaReferenceSurface.h"

#include "ModelAxes.hpp"
#include "Extra.hpp"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaModel.h"
#include "cSetStrovaReferenceSurface.h"

// The model must not be null: its list is dereferenced in the body. The same holds for the four
// constructors that follow.
StrovaReferenceSurface::StrovaReferenceSurface(StrovaModel *model, StrovaCoordinateSystem::Orientation orientation,
                                               float i_origin, float i_step, int i_lowbound, int i_count,
                                               float j_origin, float j_step, int j_lowbound, int j_count,
                                               float missingValue, SurfaceType typeIn)
    : StrovaSurface(model, orientation, ModelSystemAxis(model, 0), i_origin, i_step, i_lowbound, i_count,
                    ModelSystemAxis(model, 1), j_origin, j_step, j_lowbound, j_count, missingValue, typeIn)
{
    // Set once the base constructor has finished, so this code is the one that stays, and before
    // the list entry, so the list receives a surface that already carries its final code.
    isA = S_StrovaReferenceSurface;
    *model->referenceSurfaces += this;
}

StrovaReferenceSurface::StrovaReferenceSurface(StrovaModel *model, StrovaCoordinateSystem::Orientation orientation,
                                               float i_origin, float i_step, int i_lowbound, int i_count,
                                               float j_origin, float j_step, int j_lowbound, int j_count,
                                               float missingValue, float *values, SurfaceType typeIn)
    : StrovaSurface(model, orientation, ModelSystemAxis(model, 0), i_origin, i_step, i_lowbound, i_count,
                    ModelSystemAxis(model, 1), j_origin, j_step, j_lowbound, j_count, missingValue, values, typeIn)
{
    isA = S_StrovaReferenceSurface;
    *model->referenceSurfaces += this;
}

StrovaReferenceSurface::StrovaReferenceSurface(StrovaModel *model, StrovaCoordinateSystem::Orientation orientation,
                                               int i_lowbound, int i_count, int j_lowbound, int j_count,
                                               float missingValue, SurfaceType typeIn)
    : StrovaSurface(model, orientation, i_lowbound, i_count, j_lowbound, j_count, missingValue, typeIn)
{
    isA = S_StrovaReferenceSurface;
    *model->referenceSurfaces += this;
}

StrovaReferenceSurface::StrovaReferenceSurface(StrovaModel *model, StrovaCoordinateSystem::Orientation orientation,
                                               float missingValue, SurfaceType typeIn)
    : StrovaSurface(model, orientation, 0, 0, 0, 0, missingValue, typeIn)
{
    isA = S_StrovaReferenceSurface;
    *model->referenceSurfaces += this;
}

StrovaReferenceSurface::StrovaReferenceSurface(StrovaModel *model, StrovaCoordinateSystem::Orientation orientation,
                                               int i_lowbound, int i_count, int j_lowbound, int j_count,
                                               float missingValue, float *tripletArray, SurfaceType typeIn)
    : StrovaSurface(model, orientation, i_lowbound, i_count, j_lowbound, j_count, missingValue, tripletArray, typeIn)
{
    isA = S_StrovaReferenceSurface;
    *model->referenceSurfaces += this;
}

// The axes come from the caller instead of from the model's coordinate system. The body is empty
// on purpose: a derived class sets its own type code and decides where the surface is listed, so
// adding the list entry here would put its surfaces among the reference surfaces too.
StrovaReferenceSurface::StrovaReferenceSurface(StrovaModel *modelIn, StrovaCoordinateSystem::Orientation orientation,
                                               StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step,
                                               int i_lowbound, int i_count, StrovaCoordinateSystemAxis *j_axis,
                                               float j_origin, float j_step, int j_lowbound, int j_count,
                                               float missingValue, SurfaceType typeIn)
    : StrovaSurface(modelIn, orientation, i_axis, i_origin, i_step, i_lowbound, i_count, j_axis, j_origin, j_step,
                    j_lowbound, j_count, missingValue, typeIn)
{
}

StrovaReferenceSurface::StrovaReferenceSurface(StrovaModel *modelIn, StrovaCoordinateSystem::Orientation orientation,
                                               StrovaCoordinateSystemAxis *i_axis, float i_origin, float i_step,
                                               int i_lowbound, int i_count, StrovaCoordinateSystemAxis *j_axis,
                                               float j_origin, float j_step, int j_lowbound, int j_count,
                                               float missingValue, float *values, SurfaceType typeIn)
    : StrovaSurface(modelIn, orientation, i_axis, i_origin, i_step, i_lowbound, i_count, j_axis, j_origin, j_step,
                    j_lowbound, j_count, missingValue, values, typeIn)
{
}

// The model's list takes the surface in as it reads it.
StrovaReferenceSurface::StrovaReferenceSurface(StrovaContext *context, FILE *archiveFile)
    : StrovaSurface(context, archiveFile)
{
    // The identifier follows the surface body in the file, so it can be read only after the base
    // constructor has consumed that body.
    ReadId(context, archiveFile);
    isA = S_StrovaReferenceSurface;
}

// Stops at the end of the surface body. Reading an identifier here, as the constructor above does,
// would consume a value that belongs to whatever the derived class stores next.
StrovaReferenceSurface::StrovaReferenceSurface(StrovaContext *context, FILE *archiveFile, int flag)
    : StrovaSurface(context, archiveFile)
{
    (void)flag;
}

// Answers yes for its own code and for whatever StrovaSurface accepts, so a reference surface also
// passes where a plain surface is asked for.
STROVABOOL StrovaReferenceSurface::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaReferenceSurface)
        return 1;
    return StrovaSurface::IsOfType(thisType);
}

void StrovaReferenceSurface::Archive(FILE *archiveFile)
{
    StrovaContext *context = recordContext;
    myfcomment(context, archiveFile, "; Reference Surface");
    StrovaSurface::Archive(archiveFile);
    myfcomment(context, archiveFile, "; Reference Surface id");
    // Must stay last, where the reading constructor calls ReadId.
    myfprintf(context, archiveFile, uniqueID);
}
