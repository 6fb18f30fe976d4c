/*
 * Ties an array of values to its owner, a grid geometry or a surface, and takes it through
 * construction, archiving and relinking. The constructors that take values set the links, make the
 * array and then join the owner's list; the one that reads a file fills the record through Fields
 * and leaves owner and grid to Relink. Fields and ShareFields are templates run by both reader and
 * writer, so one order of fields serves both, and the file version decides which fields are
 * present. ShareFields handles the trim loops, apart from the main record, and needs the stub list
 * that a surface constructor or Relink has made.
 */
#include "StrovaProperty.h"
#include "FileFormat.hpp"
#include "Extra.hpp"
#include "NewPropertyValues.hpp"
#include "RecordWalk.hpp"
#include "SKVString.h"
#include "StrovaArray.h"
#include "StrovaArray2dVector.h"
#include "StrovaArray3dVector.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayInt.h"
#include "StrovaArrayShort.h"
#include "StrovaBlockUnit.h"
#include "StrovaColorTable.h"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaIJSurface.h"
#include "StrovaIdTree.h"
#include "StrovaModel.h"
#include "StrovaSurface.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimLoopStub.h"
#include "StrovaWireframe.h"
#include "cSetStrovaWireframe.h"
#include "cSetStrovaProperty.h"
#include "cSetStrovaTrimLoopStub.h"

#include <cstring>
#include <vector>

namespace {
// The three record shapes; the number is stored from version 20 on.
enum OwnerKind
{
    // These numbers go into the file as the owner kind, so changing one would make existing
    // records read as another kind.
    kBlockUnitGeometry = 1,
    kOtherGeometry = 2,
    kSurface = 3
};

// Gives null when there is no geometry or the geometry has no model.
StrovaContext *ContextOf(StrovaGeometry *geometry)
{
    StrovaModel *model = geometry != nullptr ? geometry->ParentModel() : nullptr;
    return model != nullptr ? model->Context() : nullptr;
}

// Everything except NODE_CENTERED counts as cell-centred, the face attachments such as K2_FACE
// included.
STROVABOOL CellCentered(StrovaProperty::AttachmentPoint attachedTo)
{
    return attachedTo == StrovaProperty::NODE_CENTERED ? 0 : 1;
}

// A constructor that throws before its property has joined its parent's list
// frees what it made and leaves no pointer to itself in the list.
class MadeUntilJoined
{
public:
    // Binds to the property's own members, not to copies of them, so the guard can be made while
    // data is still null and will see the array assigned afterwards.
    MadeUntilJoined(StrovaArray *&dataIn, cSetStrovaTrimLoopStub *&loopsIn) : data(dataIn), loops(loopsIn) {}
    // A copy would delete the same array and list a second time.
    MadeUntilJoined(const MadeUntilJoined &) = delete;
    MadeUntilJoined &operator=(const MadeUntilJoined &) = delete;
    // C++ does not run the destructor of an object whose constructor threw, so ~StrovaProperty
    // would not free these members; this destructor does it in its place.
    ~MadeUntilJoined()
    {
        if (joined)
            return;
        delete data;
        data = nullptr;
        delete loops;
        loops = nullptr;
    }
    void Join(cSetStrovaProperty &list, StrovaProperty *property)
    {
        list += property;
        // Set after the append, so if the append throws the guard still frees the array and the
        // list.
        joined = true;
    }

private:
    StrovaArray *&data;
    cSetStrovaTrimLoopStub *&loops;
    bool joined = false;
};

// A missing array counts as not a vector. WritesRecord and ShareFields use this to leave vector
// values out of versions that cannot hold them.
STROVABOOL IsVector(StrovaArray *data)
{
    return data != nullptr && (data->IsA() == S_StrovaArray2dVector || data->IsA() == S_StrovaArray3dVector) ? 1 : 0;
}
} // namespace

// Geometry properties: the links are set first, so each constructor only has
// to make its array; the property joins its geometry's list last.
#define STROVA_GEOMETRY_PROPERTY_START(geometryIn, attachedToIn)                                                       \
    StrovaHistoryObject(ContextOf(geometryIn)), parentBlockUnit(geometryIn->ParentBlockUnit()),                        \
        parentGeobodyPart(geometryIn->ParentGeobodyPart()), geometry(geometryIn), surface(nullptr), loops(nullptr),    \
        howApplies(NA), attachedTo(attachedToIn), triangulatedSurface(0), ijSurface(nullptr), isLocked(0),             \
        context(ContextOf(geometryIn)), data(nullptr), geometryId(0), ijSurfaceId(0), colorTable(nullptr)

// The geometry must not be null, because the initialisers ask it for its parents. The types of
// nullValue and valueArray pick the overload, and with it the array class whose type code Fields
// stores later.
StrovaProperty::StrovaProperty(StrovaGeometry *geometryIn, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, float nullValue, float *valueArray, AttachmentPoint attachedToIn)
    : STROVA_GEOMETRY_PROPERTY_START(geometryIn, attachedToIn)
{
    isA = S_StrovaProperty;
    // Declared before the array is made, so it is in place if the array's constructor or the join
    // throws. A geometry property has no stub list, and deleting a null pointer does nothing.
    MadeUntilJoined made(data, loops);
    data = new StrovaArrayFloat(propertyNameIn, propertyTypeIn, unitOfMeasureIn, geometry->Grid(), nullValue,
                                geometry->ParentModel(), CellCentered(attachedToIn), valueArray);
    // Joining last means that the geometry's list never shows a property that still lacks its
    // array.
    made.Join(*geometry->properties, this);
}

StrovaProperty::StrovaProperty(StrovaGeometry *geometryIn, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, int nullValue, int *valueArray, AttachmentPoint attachedToIn)
    : STROVA_GEOMETRY_PROPERTY_START(geometryIn, attachedToIn)
{
    isA = S_StrovaProperty;
    MadeUntilJoined made(data, loops);
    data = new StrovaArrayInt(propertyNameIn, propertyTypeIn, unitOfMeasureIn, geometry->Grid(), nullValue,
                              geometry->ParentModel(), CellCentered(attachedToIn), valueArray);
    made.Join(*geometry->properties, this);
}

// The lookup table is passed on to the array alone; the property keeps no pointer to it. Of the
// array classes made here, only the byte and short ones take a table.
StrovaProperty::StrovaProperty(StrovaGeometry *geometryIn, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, StrovaLookup *lookupTableIn, unsigned char nullValue,
                               unsigned char *valueArray, AttachmentPoint attachedToIn)
    : STROVA_GEOMETRY_PROPERTY_START(geometryIn, attachedToIn)
{
    isA = S_StrovaProperty;
    MadeUntilJoined made(data, loops);
    data = new StrovaArrayByte(propertyNameIn, propertyTypeIn, unitOfMeasureIn, geometry->Grid(), nullValue,
                               lookupTableIn, geometry->ParentModel(), CellCentered(attachedToIn), valueArray);
    made.Join(*geometry->properties, this);
}

StrovaProperty::StrovaProperty(StrovaGeometry *geometryIn, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, StrovaLookup *lookupTableIn, unsigned short nullValue,
                               unsigned short *valueArray, AttachmentPoint attachedToIn)
    : STROVA_GEOMETRY_PROPERTY_START(geometryIn, attachedToIn)
{
    isA = S_StrovaProperty;
    MadeUntilJoined made(data, loops);
    data = new StrovaArrayShort(propertyNameIn, propertyTypeIn, unitOfMeasureIn, geometry->Grid(), nullValue,
                                lookupTableIn, geometry->ParentModel(), CellCentered(attachedToIn), valueArray);
    made.Join(*geometry->properties, this);
}

// A vector property made here is left out when writing a version before kPropertyOwnersFrom (see
// WritesRecord).
StrovaProperty::StrovaProperty(StrovaGeometry *geometryIn, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, Strova2dVector nullValue, Strova2dVector *valueArray,
                               AttachmentPoint attachedToIn)
    : STROVA_GEOMETRY_PROPERTY_START(geometryIn, attachedToIn)
{
    isA = S_StrovaProperty;
    MadeUntilJoined made(data, loops);
    data = new StrovaArray2dVector(propertyNameIn, propertyTypeIn, unitOfMeasureIn, geometry->Grid(), nullValue,
                                   geometry->ParentModel(), CellCentered(attachedToIn), valueArray);
    made.Join(*geometry->properties, this);
}

StrovaProperty::StrovaProperty(StrovaGeometry *geometryIn, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, Strova3dVector nullValue, Strova3dVector *valueArray,
                               AttachmentPoint attachedToIn)
    : STROVA_GEOMETRY_PROPERTY_START(geometryIn, attachedToIn)
{
    isA = S_StrovaProperty;
    MadeUntilJoined made(data, loops);
    data = new StrovaArray3dVector(propertyNameIn, propertyTypeIn, unitOfMeasureIn, geometry->Grid(), nullValue,
                                   geometry->ParentModel(), CellCentered(attachedToIn), valueArray);
    made.Join(*geometry->properties, this);
}

#undef STROVA_GEOMETRY_PROPERTY_START

// Surface properties lie on one IJ surface (the first when none is given) and
// keep a list of trim-loop stubs; as for geometries, the property joins the
// list once its array is made.
#define STROVA_SURFACE_PROPERTY_START(surfaceIn, appliesIn, attachedToIn, ijSurfaceIn, triangulatedIn)                 \
    StrovaHistoryObject(surfaceIn->ParentModel()->Context()), parentBlockUnit(nullptr), parentGeobodyPart(nullptr),    \
        geometry(nullptr), surface(surfaceIn), loops(new cSetStrovaTrimLoopStub()), howApplies(appliesIn),             \
        attachedTo(attachedToIn), triangulatedSurface(triangulatedIn), ijSurface(ijSurfaceIn), isLocked(0),            \
        context(surfaceIn->ParentModel()->Context()), data(nullptr), geometryId(0), ijSurfaceId(0),                    \
        colorTable(nullptr)

// This declares the guard in the scope where it is expanded, so it has to stand directly in the
// constructor's body: inside a block of its own, the guard would end before Join and free the
// array. VetIJSurface runs before the array is made because the surface constructors take the grid
// from ijSurface.
#define STROVA_SURFACE_PROPERTY_PREPARE()                                                                              \
    isA = S_StrovaProperty;                                                                                            \
    VetIJSurface();                                                                                                    \
    StrovaModel::LoadWireframeBeforeSharesChange(surface->ParentModel());                                              \
    MadeUntilJoined made(data, loops)

namespace {
// A missing IJ surface gives a null grid, which ValueCount below counts as no values.
StrovaGrid *GridOf(StrovaIJSurface *ijSurface)
{
    return ijSurface != nullptr ? ijSurface->Grid() : nullptr;
}

// A surface property without an IJ surface of its own lies on the first.
StrovaIJSurface *IJSurfaceFor(StrovaSurface *surface, StrovaIJSurface *given)
{
    // One that is given is used as it is, and the surface is asked only when none is. With
    // neither, the result is null.
    return given == nullptr && surface != nullptr ? surface->NthIJSurface(0) : given;
}

// The centring is passed to the grid, so the count agrees with an array made on the same grid with
// the same flag.
long long ValueCount(StrovaGrid *grid, STROVABOOL cellCentered)
{
    return grid != nullptr ? grid->NodeCount(cellCentered) : 0;
}
} // namespace

// The surface and its model must both exist, since the initialisers take the context from them.
// The caller chooses howApplies here, whereas geometry properties keep NA. The closing 0 marks
// values that lie on the IJ surface's grid and not on a triangulated one.
StrovaProperty::StrovaProperty(StrovaSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, AppliesToSurface applies, float nullValue, float *valueArray,
                               AttachmentPoint attachedToIn, StrovaIJSurface *parentIJSurface)
    : STROVA_SURFACE_PROPERTY_START(parentSurface, applies, attachedToIn, parentIJSurface, 0)
{
    STROVA_SURFACE_PROPERTY_PREPARE();
    // ijSurface is read here and not parentIJSurface, because VetIJSurface may just have replaced
    // a null argument with the surface's first IJ surface.
    data = new StrovaArrayFloat(propertyNameIn, propertyTypeIn, unitOfMeasureIn, GridOf(ijSurface), nullValue,
                                surface->ParentModel(), CellCentered(attachedToIn), valueArray);
    made.Join(*surface->properties, this);
}

StrovaProperty::StrovaProperty(StrovaSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, AppliesToSurface applies, int nullValue, int *valueArray,
                               AttachmentPoint attachedToIn, StrovaIJSurface *parentIJSurface)
    : STROVA_SURFACE_PROPERTY_START(parentSurface, applies, attachedToIn, parentIJSurface, 0)
{
    STROVA_SURFACE_PROPERTY_PREPARE();
    data = new StrovaArrayInt(propertyNameIn, propertyTypeIn, unitOfMeasureIn, GridOf(ijSurface), nullValue,
                              surface->ParentModel(), CellCentered(attachedToIn), valueArray);
    made.Join(*surface->properties, this);
}

// As for geometries, the table belongs with the array; the property itself records only the owner,
// the attachment and the side the values apply to.
StrovaProperty::StrovaProperty(StrovaSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, AppliesToSurface applies, StrovaLookup *lookupTableIn,
                               unsigned char nullValue, unsigned char *valueArray, AttachmentPoint attachedToIn,
                               StrovaIJSurface *parentIJSurface)
    : STROVA_SURFACE_PROPERTY_START(parentSurface, applies, attachedToIn, parentIJSurface, 0)
{
    STROVA_SURFACE_PROPERTY_PREPARE();
    data = new StrovaArrayByte(propertyNameIn, propertyTypeIn, unitOfMeasureIn, GridOf(ijSurface), nullValue,
                               lookupTableIn, surface->ParentModel(), CellCentered(attachedToIn), valueArray);
    made.Join(*surface->properties, this);
}

StrovaProperty::StrovaProperty(StrovaSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, AppliesToSurface applies, StrovaLookup *lookupTableIn,
                               unsigned short nullValue, unsigned short *valueArray, AttachmentPoint attachedToIn,
                               StrovaIJSurface *parentIJSurface)
    : STROVA_SURFACE_PROPERTY_START(parentSurface, applies, attachedToIn, parentIJSurface, 0)
{
    STROVA_SURFACE_PROPERTY_PREPARE();
    data = new StrovaArrayShort(propertyNameIn, propertyTypeIn, unitOfMeasureIn, GridOf(ijSurface), nullValue,
                                lookupTableIn, surface->ParentModel(), CellCentered(attachedToIn), valueArray);
    made.Join(*surface->properties, this);
}

StrovaProperty::StrovaProperty(StrovaSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, AppliesToSurface applies, Strova2dVector nullValue,
                               Strova2dVector *valueArray, AttachmentPoint attachedToIn,
                               StrovaIJSurface *parentIJSurface)
    : STROVA_SURFACE_PROPERTY_START(parentSurface, applies, attachedToIn, parentIJSurface, 0)
{
    STROVA_SURFACE_PROPERTY_PREPARE();
    data = new StrovaArray2dVector(propertyNameIn, propertyTypeIn, unitOfMeasureIn, GridOf(ijSurface), nullValue,
                                   surface->ParentModel(), CellCentered(attachedToIn), valueArray);
    made.Join(*surface->properties, this);
}

StrovaProperty::StrovaProperty(StrovaSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, AppliesToSurface applies, Strova3dVector nullValue,
                               Strova3dVector *valueArray, AttachmentPoint attachedToIn,
                               StrovaIJSurface *parentIJSurface)
    : STROVA_SURFACE_PROPERTY_START(parentSurface, applies, attachedToIn, parentIJSurface, 0)
{
    STROVA_SURFACE_PROPERTY_PREPARE();
    data = new StrovaArray3dVector(propertyNameIn, propertyTypeIn, unitOfMeasureIn, GridOf(ijSurface), nullValue,
                                   surface->ParentModel(), CellCentered(attachedToIn), valueArray);
    made.Join(*surface->properties, this);
}

// Triangulated-surface properties belong to the triangulated surface's
// surface and lie on its first IJ surface, but their arrays follow the
// triangulated surface's grid of their attachment: one value per triangle or
// per vertex, so the arrays are node arrays (not cell-centred), whose value
// count is the grid's node count.
namespace {
// The attachment has already been used to choose the grid, through Grid(attachedTo). Passing
// CellCentered(attachedTo) to the array as well would apply it twice.
constexpr STROVABOOL kTriangulatedCellCentered = 0;
} // namespace

// The owner recorded is parentSurface->ParentSurface(), so that surface must exist; the
// triangulated surface itself is used only for its grid. The null IJ surface makes VetIJSurface
// take the first one, and the 1 sets triangulatedSurface, by which Relink later knows to fetch the
// grid from the triangulated surface again.
StrovaProperty::StrovaProperty(StrovaTriangulatedSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, AppliesToSurface applies, float nullValue, float *valueArray,
                               AttachmentPoint attachedToIn)
    : STROVA_SURFACE_PROPERTY_START(parentSurface->ParentSurface(), applies, attachedToIn, nullptr, 1)
{
    STROVA_SURFACE_PROPERTY_PREPARE();
    // The grid depends on the attachment: with 12 triangles, a property attached to triangles
    // holds 12 values, while one attached to vertices holds as many as there are vertices.
    data = new StrovaArrayFloat(propertyNameIn, propertyTypeIn, unitOfMeasureIn, parentSurface->Grid(attachedToIn),
                                nullValue, surface->ParentModel(), kTriangulatedCellCentered, valueArray);
    made.Join(*surface->properties, this);
}

StrovaProperty::StrovaProperty(StrovaTriangulatedSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, AppliesToSurface applies, int nullValue, int *valueArray,
                               AttachmentPoint attachedToIn)
    : STROVA_SURFACE_PROPERTY_START(parentSurface->ParentSurface(), applies, attachedToIn, nullptr, 1)
{
    STROVA_SURFACE_PROPERTY_PREPARE();
    data = new StrovaArrayInt(propertyNameIn, propertyTypeIn, unitOfMeasureIn, parentSurface->Grid(attachedToIn),
                              nullValue, surface->ParentModel(), kTriangulatedCellCentered, valueArray);
    made.Join(*surface->properties, this);
}

StrovaProperty::StrovaProperty(StrovaTriangulatedSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, AppliesToSurface applies, StrovaLookup *lookupTableIn,
                               unsigned char nullValue, unsigned char *valueArray, AttachmentPoint attachedToIn)
    : STROVA_SURFACE_PROPERTY_START(parentSurface->ParentSurface(), applies, attachedToIn, nullptr, 1)
{
    STROVA_SURFACE_PROPERTY_PREPARE();
    data = new StrovaArrayByte(propertyNameIn, propertyTypeIn, unitOfMeasureIn, parentSurface->Grid(attachedToIn),
                               nullValue, lookupTableIn, surface->ParentModel(), kTriangulatedCellCentered, valueArray);
    made.Join(*surface->properties, this);
}

StrovaProperty::StrovaProperty(StrovaTriangulatedSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, AppliesToSurface applies, StrovaLookup *lookupTableIn,
                               unsigned short nullValue, unsigned short *valueArray, AttachmentPoint attachedToIn)
    : STROVA_SURFACE_PROPERTY_START(parentSurface->ParentSurface(), applies, attachedToIn, nullptr, 1)
{
    STROVA_SURFACE_PROPERTY_PREPARE();
    data =
        new StrovaArrayShort(propertyNameIn, propertyTypeIn, unitOfMeasureIn, parentSurface->Grid(attachedToIn),
                             nullValue, lookupTableIn, surface->ParentModel(), kTriangulatedCellCentered, valueArray);
    made.Join(*surface->properties, this);
}

StrovaProperty::StrovaProperty(StrovaTriangulatedSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, AppliesToSurface applies, Strova2dVector nullValue,
                               Strova2dVector *valueArray, AttachmentPoint attachedToIn)
    : STROVA_SURFACE_PROPERTY_START(parentSurface->ParentSurface(), applies, attachedToIn, nullptr, 1)
{
    STROVA_SURFACE_PROPERTY_PREPARE();
    data = new StrovaArray2dVector(propertyNameIn, propertyTypeIn, unitOfMeasureIn, parentSurface->Grid(attachedToIn),
                                   nullValue, surface->ParentModel(), kTriangulatedCellCentered, valueArray);
    made.Join(*surface->properties, this);
}

StrovaProperty::StrovaProperty(StrovaTriangulatedSurface *parentSurface, char *propertyNameIn, char *propertyTypeIn,
                               char *unitOfMeasureIn, AppliesToSurface applies, Strova3dVector nullValue,
                               Strova3dVector *valueArray, AttachmentPoint attachedToIn)
    : STROVA_SURFACE_PROPERTY_START(parentSurface->ParentSurface(), applies, attachedToIn, nullptr, 1)
{
    STROVA_SURFACE_PROPERTY_PREPARE();
    data = new StrovaArray3dVector(propertyNameIn, propertyTypeIn, unitOfMeasureIn, parentSurface->Grid(attachedToIn),
                                   nullValue, surface->ParentModel(), kTriangulatedCellCentered, valueArray);
    made.Join(*surface->properties, this);
}

#undef STROVA_SURFACE_PROPERTY_START
#undef STROVA_SURFACE_PROPERTY_PREPARE

// The same grids and centring the constructors above give their arrays.
long long StrovaNewPropertyValueCount(StrovaGeometry *geometry, StrovaProperty::AttachmentPoint attachedTo)
{
    // Gives the count without making an array. If a constructor's grid or centring changes, the
    // matching overload here has to change with it.
    return geometry != nullptr ? ValueCount(geometry->Grid(), CellCentered(attachedTo)) : 0;
}

long long StrovaNewPropertyValueCount(StrovaSurface *surface, StrovaProperty::AttachmentPoint attachedTo,
                                      StrovaIJSurface *ijSurface)
{
    // Goes through IJSurfaceFor as VetIJSurface does, so passing no IJ surface counts the values
    // of the first one.
    return ValueCount(GridOf(IJSurfaceFor(surface, ijSurface)), CellCentered(attachedTo));
}

long long StrovaNewPropertyValueCount(StrovaTriangulatedSurface *surface, StrovaProperty::AttachmentPoint attachedTo)
{
    // Uses the fixed node flag, because the attachment is spent on choosing the grid.
    return surface != nullptr ? ValueCount(surface->Grid(attachedTo), kTriangulatedCellCentered) : 0;
}

// Undoes a construction by having the owner drop the property from its list. A surface property
// has a null geometry, so the first test tells the two kinds of owner apart. A property that was
// read but not yet relinked has neither owner and is left alone.
void StrovaTakeBackNewProperty(StrovaProperty *made)
{
    if (made == nullptr)
        return;
    if (made->Geometry() != nullptr)
        made->Geometry()->DropStrovaProperty(made);
    else if (made->ParentSurface() != nullptr)
        made->ParentSurface()->DropStrovaProperty(made);
}

// A reader starts with its links empty (Relink sets them): its owner is a
// geometry until the stored kind says otherwise, and the identifiers it reads
// wait for Relink.
template <class Walk>
void StrovaProperty::Fields(Walk &w)
{
    const int version = w.Version();
    // A writer gets the real kind: 3 with a surface, 1 with a block unit, 2 with neither. A reader
    // has no links yet and so starts at 2, which keeps it out of the surface branches below when
    // the file stores no kind.
    int ownerKind = surface != nullptr ? kSurface : parentBlockUnit != nullptr ? kBlockUnitGeometry : kOtherGeometry;
    // A reader never gets here, since its kind cannot yet be kBlockUnitGeometry.
    if (ownerKind == kBlockUnitGeometry)
        w.Comment("; Property");
    // The old layout is the only version written below kPropertyIdsFrom.
    if (Since(version, kPropertyIdsFrom)) {
        if constexpr (Walk::kReading)
            ReadId(w.Context(), w.File());
        else
            w.Field(uniqueID);
    }
    if (Since(version, kPropertyLockFrom))
        w.Field(isLocked);
    // Replaces the reader's starting kind. The branches below depend on it, so it has to come
    // before them in the record.
    if (Since(version, kPropertyOwnersFrom))
        w.Field(ownerKind);
    if (Since(version, kPropertyAttachmentFrom))
        w.Enum(attachedTo, CELL_CENTERED, K2_FACE);
    if (ownerKind == kSurface) {
        w.Field(triangulatedSurface);
        // The attachment has two possible places. Versions from kPropertyAttachmentFrom on hold it
        // above for all owners; the versions between the two limits hold it here, for surfaces
        // only. The Before test keeps it from being stored twice.
        if (Since(version, kSurfacePropertyAttachmentFrom) && Before(version, kPropertyAttachmentFrom))
            w.Enum(attachedTo, CELL_CENTERED, K2_FACE);
        // When the file has no such field, the reader keeps what its constructor set: NA here, and
        // CELL_CENTERED for the attachment.
        if (Since(version, kSurfacePropertyAttachmentFrom))
            w.Enum(howApplies, FRONT, NA);
    }
    // Values are floats before kTypedArraysFrom.
    int typeCode = Walk::kReading ? S_StrovaArrayFloat : data->IsA();
    if (Since(version, kTypedArraysFrom))
        w.Field(typeCode);
    // The reader only gets the identifier; Relink turns it into a pointer. Versions without this
    // field leave it 0, which Relink takes to mean the first IJ surface.
    if (ownerKind == kSurface && Since(version, kIJSurfacesFrom))
        w.Link(ijSurfaceId, ijSurface);
    if constexpr (Walk::kReading) {
        // The type code chooses the class to make, so it must already have been read at this
        // point.
        data = ReadArray(w.Context(), w.File(), typeCode);
    } else {
        // Values carried over to another path or version are read with the
        // grids of the triangulated surface's true counts.
        if (ownerKind == kSurface && triangulatedSurface && surface != nullptr)
            surface->CarryTriangulatedDataOver();
        data->Archive(w.File());
    }
    if (ownerKind != kSurface && Since(version, kPropertyGeometryIdFrom))
        w.Link(geometryId, geometry);
    if (Since(version, kColorTablesFrom)) {
        // A reader holds no table yet and starts from 0, and the stored flag then replaces that.
        // Only a flag of exactly 1 is followed by a table.
        int hasTable = colorTable != nullptr ? 1 : 0;
        w.Field(hasTable);
        if (hasTable == 1) {
            if constexpr (Walk::kReading)
                colorTable = new StrovaColorTable(w.Context(), w.File());
            else
                colorTable->Archive(w.File());
        }
    }
}

// The caller owns the array returned. Codes not listed, S_StrovaArrayFloat among them, are read as
// a float array, so a new array class needs a case here before its records can be read back.
StrovaArray *StrovaProperty::ReadArray(StrovaContext *contextIn, FILE *archiveFile, int typeCode)
{
    switch (typeCode) {
    case S_StrovaArrayByte:
        return new StrovaArrayByte(contextIn, archiveFile);
    case S_StrovaArrayShort:
        return new StrovaArrayShort(contextIn, archiveFile);
    case S_StrovaArray2dVector:
        return new StrovaArray2dVector(contextIn, archiveFile);
    case S_StrovaArray3dVector:
        return new StrovaArray3dVector(contextIn, archiveFile);
    case S_StrovaArrayInt:
        return new StrovaArrayInt(contextIn, archiveFile);
    default:
        return new StrovaArrayFloat(contextIn, archiveFile);
    }
}

// Owner links, the grid and the stub list come with Relink.
StrovaProperty::StrovaProperty(StrovaContext *contextIn, FILE *archiveFile)
    : StrovaHistoryObject(contextIn), parentBlockUnit(nullptr), parentGeobodyPart(nullptr), geometry(nullptr),
      surface(nullptr), loops(nullptr), howApplies(NA), attachedTo(CELL_CENTERED), triangulatedSurface(0),
      ijSurface(nullptr), isLocked(0), context(contextIn), data(nullptr), geometryId(0), ijSurfaceId(0),
      colorTable(nullptr)
{
    isA = S_StrovaProperty;
    RecordReader reader(contextIn, archiveFile, contextIn->ReadFileVersion());
    Fields(reader);
    // Done after Fields, so an identifier stored in the file is in place before the property is
    // added.
    if (contextIn->properties != nullptr)
        contextIn->properties->Add(this);
}

// Frees the three objects the property owns. The geometry, the surface and the IJ surface are only
// referred to and stay. Files on disk are not touched here; Dispose deletes those and has to be
// called first, while the array and the table still exist.
StrovaProperty::~StrovaProperty()
{
    delete data;
    delete loops;
    delete colorTable;
}

StrovaBlockUnit *StrovaProperty::ParentBlockUnit()
{
    return parentBlockUnit;
}

StrovaGeobodyPart *StrovaProperty::ParentGeobodyPart()
{
    return parentGeobodyPart;
}

StrovaSurface *StrovaProperty::ParentSurface()
{
    return surface;
}

StrovaIJSurface *StrovaProperty::ParentIJSurface()
{
    return ijSurface;
}

STROVABOOL StrovaProperty::TriangulatedSurface()
{
    return triangulatedSurface;
}

// Gives 0 for geometry properties, which have no list, and for a surface property that was read
// but not yet relinked.
int StrovaProperty::TrimLoopCount()
{
    return loops != nullptr ? loops->Count() : 0;
}

StrovaTrimLoopStub *StrovaProperty::NthTrimLoop(int zeroBasedOrdinal)
{
    return loops != nullptr ? loops->NthObject(zeroBasedOrdinal) : nullptr;
}

StrovaProperty::AppliesToSurface StrovaProperty::HowApplies()
{
    return howApplies;
}

StrovaProperty::AttachmentPoint StrovaProperty::PropertyAttachedTo()
{
    return attachedTo;
}

StrovaArray *StrovaProperty::Data()
{
    return data;
}

StrovaGeometry *StrovaProperty::Geometry()
{
    return geometry;
}

// Setting the table already held must not delete it under the caller.
void StrovaProperty::SetColorTable(StrovaColorTable *newTable)
{
    // The property takes the new table over and deletes it in its destructor, so the caller must
    // not. The table it replaces loses both its file and its memory. Passing null just removes the
    // current one.
    if (colorTable != nullptr && colorTable != newTable) {
        colorTable->StrovaDeleteFile();
        delete colorTable;
    }
    colorTable = newTable;
}

StrovaColorTable *StrovaProperty::ColorTable()
{
    return colorTable;
}

STROVABOOL StrovaProperty::AnyFileTruncated()
{
    // Only the value array is asked; the colour table takes no part in the answer.
    return data != nullptr ? data->FileTruncated() : 0;
}

STROVABOOL StrovaProperty::IsNamed(char *mayBeName)
{
    // The name is kept by the array, so a property without an array matches nothing. The
    // comparison is exact, upper and lower case included.
    if (mayBeName == nullptr || data == nullptr || data->PropertyName() == nullptr)
        return 0;
    const char *name = data->PropertyName()->String();
    return name != nullptr && strcmp(name, mayBeName) == 0 ? 1 : 0;
}

STROVABOOL StrovaProperty::TestLock()
{
    return isLocked;
}

// The lock is a flag that is stored with the record from kPropertyLockFrom on. No method here
// refuses a change because of it.
void StrovaProperty::SetLock()
{
    isLocked = 1;
}

void StrovaProperty::ResetLock()
{
    isLocked = 0;
}

STROVABOOL StrovaProperty::IsOfType(_StrovaObjectType thisType)
{
    return thisType == S_StrovaProperty ? 1 : StrovaHistoryObject::IsOfType(thisType);
}

// Old versions leave out what they cannot hold: before kPropertyOwnersFrom
// only block-unit properties without vector values, in the old layout only
// those on the block unit's first geometry.
STROVABOOL StrovaProperty::WritesRecord(int version)
{
    // From this version on the record names its owner kind, so a property of any kind can be
    // written.
    if (Since(version, kPropertyOwnersFrom))
        return 1;
    // Before that a reader takes a record to be a geometry's, so a surface's record could not be
    // told apart. A float property on a surface, for example, gives 0 here and Archive then writes
    // nothing for it.
    if (surface != nullptr || parentBlockUnit == nullptr || IsVector(data))
        return 0;
    if (IsOldestWritten(version) && parentBlockUnit->GridGeometry(0) != geometry)
        return 0;
    return 1;
}

void StrovaProperty::Archive(FILE *archiveFile)
{
    // This is the version being written; the reading constructor uses ReadFileVersion instead, and
    // the two can differ when a model is carried to another version.
    int version = context->FileVersion();
    if (!WritesRecord(version))
        return;
    RecordWriter writer(context, archiveFile, version);
    Fields(writer);
}

void StrovaProperty::Relink(StrovaObject *parentObject)
{
    StrovaModel *model = nullptr;
    // The geometry test asks for the exact class, while the surface test below also accepts
    // classes derived from a surface.
    if (parentObject != nullptr && parentObject->IsA() == S_StrovaGeometry) {
        geometry = static_cast<StrovaGeometry *>(parentObject);
        // The array was read without a grid and gets it here, ahead of its own Relink further
        // down.
        data->SetGrid(geometry->Grid());
        parentBlockUnit = geometry->ParentBlockUnit();
        parentGeobodyPart = geometry->ParentGeobodyPart();
        model = geometry->ParentModel();
    } else if (parentObject != nullptr && parentObject->IsOfType(S_StrovaSurface)) {
        surface = static_cast<StrovaSurface *>(parentObject);
        // A stored identifier is searched for in this surface only. If it is not found, the link
        // stays null and the first IJ surface is not put in its place; that happens only for
        // identifier 0.
        ijSurface = ijSurfaceId != 0 ? surface->SurfaceIJIdentifiedBy(ijSurfaceId) : nullptr;
        if (ijSurfaceId == 0)
            VetIJSurface();
        // A triangulated-surface property takes its grid from the triangulated
        // surface, which gives it the true count when its own data are read.
        if (triangulatedSurface)
            FollowTriangulatedGrid();
        else
            data->SetGrid(ijSurface != nullptr ? ijSurface->Grid() : nullptr);
        model = surface->ParentModel();
        // Relinking again starts from an empty list. The list has to exist before the wireframe
        // data are read, because ShareFields returns at once when it is null.
        delete loops;
        loops = new cSetStrovaTrimLoopStub();
    }
    // Runs after the grid has been set, for either kind of owner. The model is null if the parent
    // was neither kind.
    data->Relink(model);
    if (colorTable != nullptr)
        colorTable->Relink(model);
}

void StrovaProperty::FollowTriangulatedGrid()
{
    // Uses attachedTo, so the record must have been read first. If the surface has no triangulated
    // surface, the array's grid is cleared and not left at its former value.
    StrovaTriangulatedSurface *tSurf = surface != nullptr ? surface->TriangulatedSurface() : nullptr;
    if (data != nullptr)
        data->SetGrid(tSurf != nullptr ? tSurf->Grid(attachedTo) : nullptr);
}

void StrovaProperty::VetIJSurface()
{
    // Keeps an IJ surface that is already set. It therefore has an effect only where the link is
    // still null, as after a constructor call without one or a Relink with identifier 0.
    ijSurface = IJSurfaceFor(surface, ijSurface);
}

// Deletes the files behind the array and the colour table. Both objects stay in memory until the
// destructor or SetColorTable frees them.
void StrovaProperty::Dispose()
{
    if (data != nullptr)
        data->StrovaDeleteFile();
    if (colorTable != nullptr)
        colorTable->StrovaDeleteFile();
}

// Only surface properties carry trim-loop stubs; a geometry property has no
// list and takes no part in the wireframe data.
void StrovaProperty::DropWireframeMemory()
{
    if (loops == nullptr)
        return;
    delete loops;
    // The list is replaced by an empty one and not by null, since null means that the property
    // takes no part. UnArchiveWireframeData can then fill it again.
    loops = new cSetStrovaTrimLoopStub();
}

void StrovaProperty::UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile)
{
    // The context must still hold the version of the file being read, because ShareFields picks
    // the layout from it.
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    ShareFields(reader, model);
}

// Nothing is linked at this point: the stubs find their loops when TrimLoop is called with a
// model, as RelinkTrimLoops does.
void StrovaProperty::RelinkWireframeData(StrovaObject *parent)
{
    (void)parent;
}

void StrovaProperty::ArchiveWireframeData(FILE *archiveFile)
{
    RecordWriter writer(context, archiveFile, context->FileVersion());
    // The model argument serves only the reader; when writing, ShareFields takes the model from
    // the surface.
    ShareFields(writer, nullptr);
}

// The trim loops: stubs from kWireframeRecordsFrom; before, the loops
// themselves, counted.
template <class Walk>
void StrovaProperty::ShareFields(Walk &w, StrovaModel *model)
{
    // A geometry property reads and writes nothing here, not even a count of 0, so reader and
    // writer stay in step only if both agree on whether there is a list.
    if (loops == nullptr)
        return;
    const int version = w.Version();
    if (Since(version, kWireframeRecordsFrom)) {
        // The set deals with its stubs as a whole, and the loops themselves are not part of this
        // data. The rest of the method is for the layout that stores loops in place.
        w.Set(*loops);
        return;
    }
    FILE *archiveFile = w.File();
    // A count, then the loops' own records: those the stubs find when
    // writing; a reader hands each to the model's wireframe set, which
    // moves it into the surface's wireframe once the file is read.
    int stored = 0;
    // The count comes before the loops in the file, so the loops are gathered first and written
    // afterwards. Stubs that find no loop are left out of both: with 5 stubs and 1 unresolved, the
    // count is 4 and 4 records follow. The vector does not own the loops.
    std::vector<StrovaTrimLoop *> found;
    if constexpr (Walk::kReading) {
        // Starts the reader with an empty list, so reading the same data again does not add to the
        // stubs already there.
        delete loops;
        loops = new cSetStrovaTrimLoopStub();
    } else {
        // Vector values had no surface properties to carry loops.
        if (Before(version, kSurfacePropertiesFrom) && IsVector(data))
            return;
        StrovaModel *owner = surface != nullptr ? surface->ParentModel() : nullptr;
        for (int n = 0; n < loops->Count(); n++) {
            StrovaTrimLoopStub *stub = loops->NthObject(n);
            StrovaTrimLoop *loop = stub != nullptr ? stub->TrimLoop(owner, 1) : nullptr;
            if (loop != nullptr)
                found.push_back(loop);
        }
        stored = static_cast<int>(found.size());
    }
    // One call serves both directions: the writer puts out the number found, and the reader
    // replaces its 0 with the number in the file.
    w.Field(stored);
    if constexpr (Walk::kReading) {
        // A loop record takes at least its edge count.
        if (stored < 0 || !myfcountfits(context, archiveFile, stored, 4, 2)) {
            // Reached when the count is negative or myfcountfits turns it down. The read fails
            // before any loop is made, and the stub list stays empty.
            myfreadfailure(context);
            return;
        }
        // The failure test stops the reading after the first bad record, whatever the count still
        // promises.
        for (int n = 0; n < stored && !w.Failed(); n++) {
            StrovaTrimLoop *loop = new StrovaTrimLoop(context, archiveFile);
            // Nobody has taken the loop over yet, so it is deleted here. With no model the loop
            // has no place to go, but each record is still read, which leaves the file at the data
            // that follow.
            if (w.Failed() || model == nullptr) {
                delete loop;
                continue;
            }
            StrovaTrimLoopStub *stub = new StrovaTrimLoopStub(context, loop);
            *loops += stub;
            // From here on the loop is in the care of the wireframe set. It also gets this
            // property and the stub, because the loop still has to be moved into a wireframe and
            // the stub has to refer to it there.
            model->wireframes->SaveCompatibleTrimLoop(loop, this, stub);
        }
    } else {
        // Writes exactly the loops that were counted, in the order of their stubs.
        for (StrovaTrimLoop *loop : found)
            loop->Archive(context, archiveFile);
    }
}

void StrovaProperty::AddTrimLoop(StrovaTrimLoop *existingLoop)
{
    // A geometry property has no list to hold the loop, so the call does nothing for it, just as
    // for a null loop.
    if (loops == nullptr || existingLoop == nullptr)
        return;
    *loops += new StrovaTrimLoopStub(context, existingLoop);
    // The link runs both ways: the stub leads from property to loop, and this identifier leads
    // from the loop back to the property.
    existingLoop->propertyID = Identifier();
}

// Renews the back link of each loop the stubs can find, so that the loops name this property by
// its present identifier.
void StrovaProperty::RelinkTrimLoops(StrovaModel *model)
{
    if (loops == nullptr)
        return;
    for (int n = 0; n < loops->Count(); n++) {
        StrovaTrimLoopStub *stub = loops->NthObject(n);
        StrovaTrimLoop *loop = stub != nullptr ? stub->TrimLoop(model, 1) : nullptr;
        // A stub whose loop cannot be found stays in the list and is passed over.
        if (loop == nullptr)
            continue;
        loop->propertyID = Identifier();
        // Writing propertyID changed data that belong to the wireframe, so the wireframe is told.
        // A loop that is in no wireframe has nothing to mark.
        if (loop->Owner() != nullptr)
            loop->Owner()->MarkWireframeChanged();
    }
}
