/*
 * Ties an IJ surface to the I, J node pairs it crosses in a geometry and carries that tie through
 * the model file. A record made in memory knows its surface at once and enters that surface's bag;
 * one read from a file holds only an identifier until Relink, given the owning geometry, finds the
 * surface. Reading and writing share the Fields template, so both keep the same field order.
 */
#include "StrovaSurfaceToGrid.h"
#include "FileFormat.hpp"
#include "StrovaGeometry.h"
#include "StrovaModel.h"
#include "StrovaSurface.h"
#include "StrovaIJSurface.h"
#include "StrovaContext.h"
#include "Extra.hpp"
#include "RecordWalk.hpp"
#include "GeometryRecords.hpp"

#include <algorithm>

using GeometryRecords::WriteInts;

namespace {

// Records draw their identifiers where their geometry's model does.
StrovaContext *ContextOf(StrovaGeometry *geometry)
{
    // The geometry must be non-null and already belong to a model, because this runs for the base
    // class before any member is set.
    return geometry->ParentModel()->Context();
}

} // namespace

StrovaSurfaceToGrid::StrovaSurfaceToGrid(StrovaGeometry *geometryIn, StrovaIJSurface *surfaceIn, int *iListIn,
                                         int *jListIn, int listLengthIn)
    : StrovaObject(ContextOf(geometryIn)), geometry(geometryIn), surface(surfaceIn), iList(iListIn), jList(jListIn),
      listLength(std::max(listLengthIn, 0)), surfaceID(surfaceIn != nullptr ? surfaceIn->Identifier() : 0)
{
    isA = S_StrovaSurfaceToGrid;
    // A null surface is accepted: the record then keeps identifier 0 and enters no bag.
    if (surface != nullptr)
        surface->AddSurfaceToGrid(this);
}

StrovaSurfaceToGrid::StrovaSurfaceToGrid(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), geometry(nullptr), surface(nullptr), iList(nullptr), jList(nullptr), listLength(0),
      surfaceID(0)
{
    isA = S_StrovaSurfaceToGrid;
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaSurfaceToGrid::~StrovaSurfaceToGrid()
{
    // Leaving the bag keeps the surface from holding a pointer to a freed record.
    if (surface != nullptr)
        surface->DropSurfaceToGrid(this);
    delete[] iList;
    delete[] jList;
}

StrovaGeometry *StrovaSurfaceToGrid::Geometry()
{
    return geometry;
}

StrovaIJSurface *StrovaSurfaceToGrid::Surface()
{
    return surface;
}

int *StrovaSurfaceToGrid::IList()
{
    return iList;
}

int *StrovaSurfaceToGrid::JList()
{
    return jList;
}

int StrovaSurfaceToGrid::IListLength()
{
    return listLength;
}

int StrovaSurfaceToGrid::JListLength()
{
    return listLength;
}

int StrovaSurfaceToGrid::ListLength()
{
    return listLength;
}

STROVABOOL StrovaSurfaceToGrid::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaSurfaceToGrid)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

void StrovaSurfaceToGrid::SetList(int *iListIn, int *jListIn, int listLengthIn)
{
    // The pointer test lets a caller hand back a list the record already holds, say with a new
    // length; without it that list would be freed and then kept.
    if (iListIn != iList)
        delete[] iList;
    if (jListIn != jList)
        delete[] jList;
    iList = iListIn;
    jList = jListIn;
    listLength = std::max(listLengthIn, 0);
}

void StrovaSurfaceToGrid::Archive(FILE *archiveFile)
{
    if (geometry == nullptr || geometry->ParentModel() == nullptr)
        return;
    StrovaContext *context = geometry->ParentModel()->Context();
    RecordWriter writer(context, archiveFile, context->FileVersion());
    Fields(writer);
}

// Files before kIJSurfacesFrom name the surface that owns the IJ surface
// (Relink looks it up so). A record whose surface was never found writes
// the identifier it was read with.
template <class Walk>
void StrovaSurfaceToGrid::Fields(Walk &w)
{
    StrovaContext *context = w.Context();
    FILE *archiveFile = w.File();
    w.Comment("; Surface to grid");
    if constexpr (Walk::kReading) {
        ReadId(context, archiveFile);
        w.Field(surfaceID);
    } else {
        w.Field(uniqueID);
        // A local copy, so that writing an older layout leaves surfaceID alone. For IJ surface 12
        // owned by surface 7, the newer layout stores 12 and the older one 7.
        int storedID = surfaceID;
        if (surface != nullptr) {
            StrovaSurface *parentSurface = surface->ParentSurface();
            if (Since(w.Version(), kIJSurfacesFrom))
                storedID = surface->Identifier();
            else if (parentSurface != nullptr)
                storedID = parentSurface->Identifier();
        }
        w.Field(storedID);
    }
    // Read into a local first: if the check below fails, listLength is still 0 and both lists
    // null, which the destructor can handle.
    int length = listLength;
    w.Field(length);
    if constexpr (Walk::kReading) {
        // Both lists must fit in what is left of the file.
        if (!myfcountfits(context, archiveFile, length, 8, 4)) {
            myfreadfailure(context);
            return;
        }
        listLength = length;
        // The trailing parentheses zero the entries, and a length of 0 still gives an array that
        // delete[] accepts.
        iList = new int[length > 0 ? length : 0]();
        jList = new int[length > 0 ? length : 0]();
        if (length > 0) {
            myfscanf(context, archiveFile, iList, length, 0);
            myfscanf(context, archiveFile, jList, length, 0);
        }
    } else {
        WriteInts(context, archiveFile, iList, listLength);
        WriteInts(context, archiveFile, jList, listLength);
    }
}

void StrovaSurfaceToGrid::Relink(StrovaObject *parent)
{
    geometry =
        parent != nullptr && parent->IsOfType(S_StrovaGeometry) ? static_cast<StrovaGeometry *>(parent) : nullptr;
    // A record that already has its surface stops here, so relinking again does not enter it in
    // the bag twice.
    if (surface != nullptr || geometry == nullptr || geometry->ParentModel() == nullptr)
        return;
    StrovaModel *model = geometry->ParentModel();
    bool namesSurface = Before(model->Context()->ReadFileVersion(), kIJSurfacesFrom);
    surface = model->RelinkIJSurfaceIdentifiedBy(surfaceID, namesSurface);
    // Unresolved, the record keeps the identifier it was read with.
    if (surface == nullptr)
        return;
    // After an older file surfaceID held the owner's identifier, such as 7; from here it is the IJ
    // surface's own, such as 12.
    surfaceID = surface->Identifier();
    surface->AddSurfaceToGrid(this);
}
