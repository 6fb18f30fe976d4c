// The five property sets that fill Halvor's model from the value files.

#include "Halvor.hpp"

#include "Strova2dVector.hpp"
#include "Strova3dVector.hpp"
#include "StrovaBlockUnit.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaIJSurface.h"
#include "StrovaLookup.h"
#include "StrovaModel.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaSurface.h"
#include "StrovaTimeStepGroup.h"

#include <cstring>
#include <string>

namespace {

// The value buffers of one set, each kept by the property it is given to.
struct DerivedValues
{
    float *floats;
    unsigned short *shorts;
    unsigned char *bytes;
    Strova2dVector *vectors2;
    Strova3dVector *vectors3;
};

// Takes the first count values of source (zeros past its length) as the float
// values and derives the others from them.
DerivedValues Derive(const float *source, int sourceLength, int count)
{
    // Derive allocates five buffers and frees none, because each goes on to a property of its own.
    // The source stays with the caller.
    DerivedValues values;
    values.floats = new float[count];
    values.shorts = new unsigned short[count];
    values.bytes = new unsigned char[count];
    values.vectors2 = new Strova2dVector[count];
    values.vectors3 = new Strova3dVector[count];
    for (int n = 0; n < count; n++) {
        // Reading past the source would be out of bounds, so a grid with more places than the
        // source has values gets zeros in the rest.
        float v = n < sourceLength ? source[n] : 0.0f;
        // The fraction is cut off, then the masks keep the low 16 and the low 8 bits. The largest
        // sequential value, 303030, becomes 40886 as a short and 182 as a byte, while the float
        // keeps 303030.
        int whole = static_cast<int>(v);
        values.floats[n] = v;
        values.shorts[n] = static_cast<unsigned short>(whole & 0xFFFF);
        values.bytes[n] = static_cast<unsigned char>(whole & 0xFF);
        // The vector components are the value and its successors, so 120 gives (120, 121) and
        // (120, 121, 122), and a swapped component shows at once.
        values.vectors2[n].coord1 = v;
        values.vectors2[n].coord2 = v + 1;
        values.vectors3[n].coord1 = v;
        values.vectors3[n].coord2 = v + 1;
        values.vectors3[n].coord3 = v + 2;
    }
    return values;
}

// Joins the two with one space, as in "Surface2 float property". The callers pass c_str() of the
// temporary result, which lives until the end of the statement that creates the property.
std::string Named(const char *prefix, const char *name)
{
    return std::string(prefix) + " " + name;
}

// Makes five properties on the parent surface from one source: float, short, byte, 2-D vector and
// 3-D vector, in that order. They are face-centred on the front side and tied to the given IJ
// surface. The last one is returned.
StrovaProperty *SurfaceSet(StrovaIJSurface *ijSurface, const char *prefix, const float *source, int sourceLength)
{
    StrovaSurface *surface = ijSurface->ParentSurface();
    StrovaModel *model = ijSurface->ParentModel();
    // The values sit on faces, not nodes. The 31 x 31 surface that RunBuild makes has 30 x 30 =
    // 900 faces, which is also the length MakeSurface2PropertySet passes for its source.
    int count = ijSurface->Grid()->NodeCount(1);
    DerivedValues values = Derive(source, sourceLength, count);
    // No lookup is created here; the short and byte properties share the model's first one.
    // BlockUnitSet adds a lookup to the model on each call, and RunBuild runs the block unit sets
    // before the surface sets.
    StrovaLookup *lookup = model->NthStrovaLookup(0);
    const StrovaProperty::AppliesToSurface front = StrovaProperty::FRONT;
    const StrovaProperty::AttachmentPoint faces = StrovaProperty::FACE_CENTERED;
    char *unit = Txt("moles/liter");

    new StrovaProperty(surface, Txt(Named(prefix, "float property").c_str()), Txt("float type"), unit, front, -9999.0f,
                       values.floats, faces, ijSurface);
    // The cast gives the null value the same type as the elements of the buffer, here and for the
    // bytes below.
    new StrovaProperty(surface, Txt(Named(prefix, "short property").c_str()), Txt("unsigned short type"), unit, front,
                       lookup, static_cast<unsigned short>(0), values.shorts, faces, ijSurface);
    new StrovaProperty(surface, Txt(Named(prefix, "byte property").c_str()), Txt("unsigned byte type"), unit, front,
                       lookup, static_cast<unsigned char>(0), values.bytes, faces, ijSurface);
    Strova2dVector null2 = {0.0f, 0.0f};
    new StrovaProperty(surface, Txt(Named(prefix, "2d property").c_str()), Txt("2d type"), unit, front, null2,
                       values.vectors2, faces, ijSurface);
    Strova3dVector null3 = {0.0f, 0.0f, 0.0f};
    return new StrovaProperty(surface, Txt(Named(prefix, "3d property").c_str()), Txt("3d type"), unit, front, null3,
                              values.vectors3, faces, ijSurface);
}

// What differs between the three block unit sets; BlockUnitSet does the rest the same way for
// each.
struct BlockUnitSetup
{
    // Names the property group made on the block unit.
    const char *groupName;
    // Names the model-wide group that the block unit's group is added to.
    const char *groupingName;
    const char *prefix;
    // Decides the number of values as well as their place: cells or nodes of the grid.
    StrovaProperty::AttachmentPoint attachment;
};

// Builds the group structure first, since the step needs its group and the properties need the
// step. It then derives the values and creates the five properties on the geometry, returning the
// 3-D one.
StrovaProperty *BlockUnitSet(StrovaBlockUnit *blockUnit, StrovaGeometry *geometry, const BlockUnitSetup &setup,
                             const float *source, int sourceLength)
{
    StrovaModel *model = geometry->ParentModel();
    StrovaPropertyGroup *group = new StrovaPropertyGroup(Txt(setup.groupName), blockUnit);
    StrovaTimeStepGroup *step = new StrovaTimeStepGroup("Default Step", group);
    // An existing model-wide group of this name is reused, and one is created just when the lookup
    // by name finds none, so a second block unit set with the same grouping name would join it.
    StrovaModelPropertyGroup *grouping = model->PropertyGroupNamed(Txt(setup.groupingName));
    if (grouping == nullptr)
        grouping = new StrovaModelPropertyGroup(Txt(setup.groupingName), model);
    grouping->AddGroup(group);

    // Node-centred sets need a value for each node and cell-centred ones for each cell. With 31
    // nodes along three axes that is 29791 against 27000, so the buffers must be sized by the
    // attachment.
    int count = geometry->Grid()->NodeCount(setup.attachment == StrovaProperty::NODE_CENTERED ? 0 : 1);
    DerivedValues values = Derive(source, sourceLength, count);
    char *unit = Txt("grams/acre");

    StrovaProperty *property = new StrovaProperty(geometry, Txt(Named(setup.prefix, "float property").c_str()),
                                                  Txt("float type"), unit, -9999.0f, values.floats, setup.attachment);
    step->AddProperty(property);
    // One new lookup serves both the short and the byte property of this set.
    StrovaLookup *lookup = new StrovaLookup(Txt("dummy lookup"), 10, model);
    property = new StrovaProperty(geometry, Txt(Named(setup.prefix, "short property").c_str()), Txt("short type"), unit,
                                  lookup, static_cast<unsigned short>(0), values.shorts, setup.attachment);
    step->AddProperty(property);
    // The byte property's type text is the short one's.
    property = new StrovaProperty(geometry, Txt(Named(setup.prefix, "byte property").c_str()), Txt("short type"), unit,
                                  lookup, static_cast<unsigned char>(0), values.bytes, setup.attachment);
    step->AddProperty(property);
    Strova2dVector null2 = {0.0f, 0.0f};
    // The two vector properties are created on the geometry but not added to the time step, unlike
    // the three scalar ones above. Their unit text differs too.
    new StrovaProperty(geometry, Txt(Named(setup.prefix, "2d property").c_str()), Txt("2d type"), Txt("moles/liter"),
                       null2, values.vectors2, setup.attachment);
    Strova3dVector null3 = {0.0f, 0.0f, 0.0f};
    return new StrovaProperty(geometry, Txt(Named(setup.prefix, "3d property").c_str()), Txt("3d type"),
                              Txt("moles/liter"), null3, values.vectors3, setup.attachment);
}

} // namespace

// Sizes the read by the surface's own face count, so the source matches the grid and Derive has
// nothing to pad. Null means that the file could not be opened and no property was made.
StrovaProperty *MakeSurfacePropertySetFromFile(StrovaIJSurface *ijSurface)
{
    int count = ijSurface->Grid()->NodeCount(1);
    float *source = ReadFirstValues27000(count);
    if (source == nullptr)
        return nullptr;
    StrovaProperty *last = SurfaceSet(ijSurface, "Surface", source, count);
    // Derive has copied the values into its own buffers, so the source can go now.
    delete[] source;
    return last;
}

// There is no null to test here: ReadValues31x31 hands back a buffer even when its file fails,
// filled with zeros where values are missing, and notes the failure itself.
StrovaProperty *MakeSurface2PropertySet(StrovaIJSurface *ijSurface)
{
    float *source = ReadValues31x31();
    StrovaProperty *last = SurfaceSet(ijSurface, "Surface2", source, 900);
    delete[] source;
    return last;
}

StrovaProperty *MakeBlockUnitPropertySet(StrovaBlockUnit *blockUnit, StrovaGeometry *geometry)
{
    int count = geometry->Grid()->NodeCount(1);
    // Nothing is created, not even the group, when the file is unusable.
    float *source = ReadFirstValues27000(count);
    if (source == nullptr)
        return nullptr;
    const BlockUnitSetup setup = {"Test group", "BlockUnit group", "Block Unit", StrovaProperty::CELL_CENTERED};
    StrovaProperty *last = BlockUnitSet(blockUnit, geometry, setup, source, count);
    delete[] source;
    return last;
}

StrovaProperty *MakeBlockUnit2PropertySet(StrovaBlockUnit *blockUnit, StrovaGeometry *geometry)
{
    // The 27000 passed below is the length of the buffer ReadValues31x31x31 returns, 30 x 30 x 30,
    // one value for each cell.
    const BlockUnitSetup setup = {"Test2 group", "BlockUnit2 group", "Block Unit2", StrovaProperty::CELL_CENTERED};
    float *source = ReadValues31x31x31();
    StrovaProperty *last = BlockUnitSet(blockUnit, geometry, setup, source, 27000);
    delete[] source;
    return last;
}

// The one node-centred set. Its values are computed rather than read, so no file can make it fail,
// and 31 x 31 x 31 = 29791 of them cover the nodes.
StrovaProperty *MakeBlockUnit3PropertySet(StrovaBlockUnit *blockUnit, StrovaGeometry *geometry)
{
    const BlockUnitSetup setup = {"Test3 group", "BlockUnit3 group", "Block Unit3", StrovaProperty::NODE_CENTERED};
    float *source = MakeSequentialValues();
    StrovaProperty *last = BlockUnitSet(blockUnit, geometry, setup, source, 31 * 31 * 31);
    delete[] source;
    return last;
}
