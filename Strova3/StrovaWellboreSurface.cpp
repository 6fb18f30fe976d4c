#include "StrovaWellboreSurface.h"

#include "Extra.hpp"
#include "FileFormat.hpp"
#include "RecordWalk.hpp"
#include "StrovaContext.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaSurface.h"
#include "StrovaWellbore.h"
#include "cSetStrovaWellboreSurface.h"

namespace {

StrovaModel *ModelOf(StrovaWellbore *wellbore)
{
    return wellbore != nullptr ? wellbore->ParentModel() : nullptr;
}

StrovaContext *ContextOf(StrovaWellbore *wellbore)
{
    StrovaModel *model = ModelOf(wellbore);
    return model != nullptr ? model->Context() : nullptr;
}

} // namespace

StrovaWellboreSurface::StrovaWellboreSurface(StrovaWellbore *wellboreIn, StrovaIJSurface *surfaceIn, float uIn,
                                             float vIn, float mdIn)
    : StrovaObject(ContextOf(wellboreIn)), wellbore(wellboreIn), surface(surfaceIn), u(uIn), v(vIn), md(mdIn),
      surfaceID(surfaceIn != nullptr ? surfaceIn->Identifier() : 0), namesSurface(0),
      recordContext(ContextOf(wellboreIn))
{
    isA = S_StrovaWellboreSurface;
    if (wellbore != nullptr && wellbore->surfaceIntersections != nullptr)
        *wellbore->surfaceIntersections += this;
    if (surface != nullptr)
        surface->AddWellboreSurface(this);
}

// The record names neither the crossing nor its wellbore: the crossing keeps
// the new identifier it took, and the wellbore relinks it.
StrovaWellboreSurface::StrovaWellboreSurface(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), wellbore(nullptr), surface(nullptr), u(0.0f), v(0.0f), md(0.0f), surfaceID(0),
      namesSurface(0), recordContext(context)
{
    isA = S_StrovaWellboreSurface;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaWellboreSurface::~StrovaWellboreSurface()
{
    if (surface != nullptr)
        surface->DropWellboreSurface(this);
}

StrovaWellbore *StrovaWellboreSurface::Wellbore()
{
    return wellbore;
}

StrovaIJSurface *StrovaWellboreSurface::Surface()
{
    return surface;
}

float StrovaWellboreSurface::U()
{
    return u;
}

float StrovaWellboreSurface::V()
{
    return v;
}

float StrovaWellboreSurface::MD()
{
    return md;
}

STROVABOOL StrovaWellboreSurface::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaWellboreSurface)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

// A crossing whose surface is not found stays without one and keeps the
// stored identifier for its record. One that already lies on the surface it
// names (made in memory, or relinked again) keeps it.
void StrovaWellboreSurface::Relink(StrovaObject *parentObject)
{
    if (parentObject != nullptr && parentObject->IsOfType(S_StrovaWellbore))
        wellbore = static_cast<StrovaWellbore *>(parentObject);
    if (surface != nullptr)
        return;
    StrovaModel *model = ModelOf(wellbore);
    surface = model != nullptr ? model->RelinkIJSurfaceIdentifiedBy(surfaceID, namesSurface != 0) : nullptr;
    if (surface != nullptr) {
        surface->AddWellboreSurface(this);
        // From now on the crossing names the IJ surface itself.
        surfaceID = surface->Identifier();
        namesSurface = 0;
    }
}

void StrovaWellboreSurface::ForgetSurface()
{
    surface = nullptr;
    surfaceID = 0;
    namesSurface = 0;
}

StrovaContext *StrovaWellboreSurface::WritingContext()
{
    StrovaContext *context = ContextOf(wellbore);
    return context != nullptr ? context : recordContext;
}

void StrovaWellboreSurface::Archive(FILE *archiveFile)
{
    StrovaContext *context = WritingContext();
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// Below the version that names IJ surfaces the record names the owning
// surface. A crossing without a surface writes the identifier it was read
// with, 0 once its surface was deleted.
template <class Walk>
void StrovaWellboreSurface::Fields(Walk &w)
{
    const bool namesOwner = Before(w.Version(), kIJSurfacesFrom);
    int named = surfaceID;
    if constexpr (!Walk::kReading) {
        if (surface != nullptr)
            named = namesOwner ? IdentifierOf(surface->ParentSurface()) : surface->Identifier();
    }
    w.Field(named);
    if constexpr (Walk::kReading) {
        surfaceID = named;
        namesSurface = namesOwner ? 1 : 0;
    }
    w.Field(u);
    w.Field(v);
    w.Field(md);
}

template void StrovaWellboreSurface::Fields(RecordReader &);
template void StrovaWellboreSurface::Fields(RecordWriter &);
