/*
 * Builds sets of five sample properties (float, byte, short, 2-D vector and 3-D vector) on a
 * surface, on the nodes of an IJ surface or on a grid geometry. Each public builder creates a
 * property group, reads the grid sizes into a SetSettings and chooses a PropertyTarget, then hands
 * both to BuildPropertySet. That function computes the values, while the target decides how each
 * property is constructed. Settings and target live only for that call; what lasts is attached to
 * the model.
 */
#include "PropertySets.hpp"

#include "SampleColors.hpp"

#include "SKV2DArray.h"
#include "SKV3DArray.h"
#include "StrovaColor.h"
#include "StrovaColorTable.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaHistory.h"
#include "StrovaIJSurface.h"
#include "StrovaLookup.h"
#include "StrovaLookupString.h"
#include "StrovaModel.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaSurface.h"
#include "StrovaTimeStepGroup.h"
#include "SurfaceBuilders.hpp"
#include "TypedArray.hpp"

#include <cstdio>
#include <string>

const char *const kTipLoopClass = "tip loop";

namespace {

// The library calls take char *, so const is cast away here; the text must not be modified through
// the result.
char *Text(const char *text)
{
    return const_cast<char *>(text);
}

// Where a set's five properties go: on a surface (cell or node values of one of its IJ
// surfaces) or on a grid geometry.
class PropertyTarget
{
public:
    virtual ~PropertyTarget() {}
    // The name may come from a temporary string and is good only during the call. The values are a
    // new[] buffer that BuildPropertySet does not delete after handing it over.
    virtual StrovaProperty *Float(const char *name, float *values) = 0;
    virtual StrovaProperty *Byte(const char *name, StrovaLookup *lookup, unsigned char *values) = 0;
    virtual StrovaProperty *Short(const char *name, StrovaLookup *lookup, unsigned short *values) = 0;
    virtual StrovaProperty *Vector2(const char *name, Strova2dVector *values) = 0;
    virtual StrovaProperty *Vector3(const char *name, Strova3dVector *values) = 0;
    // The surface whose tip loop the 3-D vector property carries; null for none.
    virtual StrovaSurface *LoopSurface() = 0;
};

// All five kinds share one attachment point and one IJ surface, but the side varies: float and 2-D
// vectors go on the front, byte and 3-D vectors on the back, shorts on both.
class SurfaceTarget : public PropertyTarget
{
public:
    // Only the pointers are stored, and nothing is deleted through them. The IJ surface may be
    // null, as it is for the face-centred set.
    SurfaceTarget(StrovaSurface *surfaceIn, StrovaIJSurface *ijSurfaceIn, StrovaProperty::AttachmentPoint attachmentIn)
        : surface(surfaceIn), ijSurface(ijSurfaceIn), attachment(attachmentIn)
    {
    }
    StrovaProperty *Float(const char *name, float *values) override
    {
        return new StrovaProperty(surface, Text(name), Text("float type"), Text("grams/acre"), StrovaProperty::FRONT,
                                  -9999.0f, values, attachment, ijSurface);
    }
    StrovaProperty *Byte(const char *name, StrovaLookup *lookup, unsigned char *values) override
    {
        // 255 is the missing value here and also the floor that CodedValue applies, so every cell
        // with a base below 255 carries it.
        return new StrovaProperty(surface, Text(name), Text("byte type"), Text("see lookup"), StrovaProperty::BACK,
                                  lookup, static_cast<unsigned char>(255), values, attachment, ijSurface);
    }
    StrovaProperty *Short(const char *name, StrovaLookup *lookup, unsigned short *values) override
    {
        return new StrovaProperty(surface, Text(name), Text("short type"), Text("see lookup"), StrovaProperty::BOTH,
                                  lookup, static_cast<unsigned short>(999), values, attachment, ijSurface);
    }
    StrovaProperty *Vector2(const char *name, Strova2dVector *values) override
    {
        // The zero vector is the missing value, and the values at index (0, 0) are equal to it.
        Strova2dVector missing = {0.0f, 0.0f};
        return new StrovaProperty(surface, Text(name), Text("2d Vector type"), Text("a/b"), StrovaProperty::FRONT,
                                  missing, values, attachment, ijSurface);
    }
    StrovaProperty *Vector3(const char *name, Strova3dVector *values) override
    {
        Strova3dVector missing = {0.0f, 0.0f, 0.0f};
        return new StrovaProperty(surface, Text(name), Text("3d Vector type"), Text("a/b"), StrovaProperty::BACK,
                                  missing, values, attachment, ijSurface);
    }
    StrovaSurface *LoopSurface() override { return surface; }

private:
    StrovaSurface *surface;
    StrovaIJSurface *ijSurface;
    StrovaProperty::AttachmentPoint attachment;
};

// A geometry property has no front or back, so the kinds differ by attachment instead: float, byte
// and short each take a different face direction, and both vector kinds are cell-centred.
class GeometryTarget : public PropertyTarget
{
public:
    explicit GeometryTarget(StrovaGeometry *geometryIn) : geometry(geometryIn) {}
    StrovaProperty *Float(const char *name, float *values) override
    {
        return new StrovaProperty(geometry, Text(name), Text("float type"), Text("grams/acre"), -9999.0f, values,
                                  StrovaProperty::I1_FACE);
    }
    StrovaProperty *Byte(const char *name, StrovaLookup *lookup, unsigned char *values) override
    {
        return new StrovaProperty(geometry, Text(name), Text("byte type"), Text("see lookup"), lookup,
                                  static_cast<unsigned char>(255), values, StrovaProperty::J1_FACE);
    }
    StrovaProperty *Short(const char *name, StrovaLookup *lookup, unsigned short *values) override
    {
        return new StrovaProperty(geometry, Text(name), Text("short type"), Text("see lookup"), lookup,
                                  static_cast<unsigned short>(999), values, StrovaProperty::K1_FACE);
    }
    StrovaProperty *Vector2(const char *name, Strova2dVector *values) override
    {
        Strova2dVector missing = {0.0f, 0.0f};
        return new StrovaProperty(geometry, Text(name), Text("2d Vector type"), Text("a/b"), missing, values,
                                  StrovaProperty::CELL_CENTERED);
    }
    StrovaProperty *Vector3(const char *name, Strova3dVector *values) override
    {
        Strova3dVector missing = {0.0f, 0.0f, 0.0f};
        return new StrovaProperty(geometry, Text(name), Text("3d Vector type"), Text("a/b"), missing, values,
                                  StrovaProperty::CELL_CENTERED);
    }
    // Null makes BuildPropertySet leave out the tip loop.
    StrovaSurface *LoopSurface() override { return nullptr; }

private:
    StrovaGeometry *geometry;
};

// What differs between the three builders besides the target.
struct SetSettings
{
    StrovaModel *model;
    StrovaPropertyGroup *group;
    // Names the model-level group that collects the sets; it is reused if the model already has
    // one.
    const char *groupingName;
    const char *nameWord; // "Surface" or "GeobodyPart"
    // Chooses between the two forms of every value formula and array view. When false, nk is not
    // read and k counts as 0.
    bool threeD;
    int ni, nj, nk;
    // Length of every value buffer. It must be at least ni * nj, times nk in three dimensions,
    // because the loops write that many elements.
    int valueCount;
    // Read only when the target has a loop surface, so the geobody builder can pass null.
    const char *tipLoopClass;
};

// The byte and short values: the larger of the base value and 255.
int CodedValue(int base)
{
    // A base of 40 becomes 255, while 391 stays 391.
    return base > 255 ? base : 255;
}

float FloatValue(const SetSettings &s, int i, int j, int k)
{
    // For indices below 10 the digits show the position: (2, 3, 4) gives 4321 in three dimensions,
    // and (2, 3) gives 3021 on a surface.
    return s.threeD ? static_cast<float>(i * 10 + 1 + j * 100 + k * 1000) : static_cast<float>(i * 10 + 1 + j * 1000);
}

int BaseValue(const SetSettings &s, int i, int j, int k)
{
    // (2, 3, 4) gives 10 + 300 + 80 + 1 = 391, and (2, 3) on a surface gives 311. The result is
    // always one more than a multiple of five.
    return s.threeD ? i * 5 + j * 100 + k * 20 + 1 : i * 5 + j * 100 + 1;
}

// Writes fill(element, i, j, k) for every value, i outermost, through a typed array that
// borrows the buffer.
template <typename T, typename Fill>
void FillValues(const SetSettings &s, T *buffer, Fill fill)
{
    // The element is passed by reference, so fill writes straight into the buffer. Where it lands
    // is decided by the typed array's Ndx, not by the loop order.
    if (s.threeD) {
        TypedArray3D<T> grid(s.ni, s.nj, s.nk, buffer);
        for (int i = 0; i < s.ni; i++)
            for (int j = 0; j < s.nj; j++)
                for (int k = 0; k < s.nk; k++)
                    fill(*grid.Ndx(i, j, k), i, j, k);
    } else {
        TypedArray2D<T> grid(s.ni, s.nj, buffer);
        for (int i = 0; i < s.ni; i++)
            for (int j = 0; j < s.nj; j++)
                fill(*grid.Ndx(i, j), i, j, 0);
    }
}

std::string PropertyName(const SetSettings &s, const char *kind)
{
    return std::string(s.nameWord) + " " + kind + " property";
}

// Adds the properties to one new step in a fixed order: float, byte, short, 2-D vector, 3-D
// vector. The colour tables are attached by position in that step, so the blocks cannot be
// reordered without changing the indices.
void BuildPropertySet(const SetSettings &s, PropertyTarget &target)
{
    StrovaContext *context = s.model->Context();
    StrovaTimeStepGroup *step = new StrovaTimeStepGroup("Default Step", s.group);
    // The grouping is looked up first, so repeated calls for different surfaces or parts gather
    // their groups under one model-level entry.
    StrovaModelPropertyGroup *grouping = s.model->PropertyGroupNamed(Text(s.groupingName));
    if (!grouping)
        grouping = new StrovaModelPropertyGroup(Text(s.groupingName), s.model);
    grouping->AddGroup(s.group);

    // Float values, with a table of seven one-colour rows.
    {
        // Zeroed on allocation, so any element beyond those the loops write is 0.
        float *values = new float[s.valueCount]();
        if (s.threeD) {
            // SKV3DArray hands out a reference rather than a pointer, so this block has loops of
            // its own instead of using FillValues.
            SKV3DArray grid(s.ni, s.nj, s.nk, values);
            for (int i = 0; i < s.ni; i++)
                for (int j = 0; j < s.nj; j++)
                    for (int k = 0; k < s.nk; k++)
                        grid.Ndx(i, j, k) = FloatValue(s, i, j, k);
        } else {
            SKV2DArray grid(s.ni, s.nj, values);
            for (int i = 0; i < s.ni; i++)
                for (int j = 0; j < s.nj; j++)
                    grid.Ndx(i, j) = FloatValue(s, i, j, 0);
        }
        // The temporary name lasts until the end of this statement, which covers the constructor
        // call.
        step->AddProperty(target.Float(PropertyName(s, "float").c_str(), values));
        SampleColors colors(context);
        StrovaColorTable *table = new StrovaColorTable(s.model, 5, StrovaColorTable::ALL);
        colors.AddRainbowRows(table);
        // Position 0 is the float property just added, as the step was empty before.
        step->NthStrovaProperty(0)->SetColorTable(table);
    }

    // Byte values, coded by "Bytes", with a table of three rows open at both ends.
    {
        unsigned char *values = new unsigned char[s.valueCount]();
        // A new lookup named "Bytes" is made on each call, so every property set brings its own.
        StrovaLookup *lookup = MakeLookup(s.model, "Bytes", 255, "Byte %d");
        FillValues(s, values, [&s](unsigned char &value, int i, int j, int k) {
            // The mask keeps the low eight bits of codes above 255: a base of 391 is stored as
            // 135, and a base of 40 as 255.
            value = static_cast<unsigned char>(CodedValue(BaseValue(s, i, j, k)) & 0xff);
        });
        step->AddProperty(target.Byte(PropertyName(s, "byte").c_str(), lookup, values));
        SampleColors colors(context, 5);
        StrovaColorTable *table = new StrovaColorTable(s.model, 5, StrovaColorTable::ALL);
        colors.AddOpenEndedRows(table);
        // Position 1 is the byte property, because the float property was added before it.
        step->NthStrovaProperty(1)->SetColorTable(table);
    }

    // Short values, coded by "Shorts", of which only the first 255 codes have an item.
    {
        unsigned short *values = new unsigned short[s.valueCount]();
        StrovaLookup *lookup = MakeLookup(s.model, "Shorts", 999, "Short %d");
        FillValues(s, values, [&s](unsigned short &value, int i, int j, int k) {
            // There is no mask here, so 391 stays as it is. As bases are one above a multiple of
            // five, no value below 65536 equals the missing value 999.
            value = static_cast<unsigned short>(CodedValue(BaseValue(s, i, j, k)));
        });
        step->AddProperty(target.Short(PropertyName(s, "short").c_str(), lookup, values));
    }

    {
        Strova2dVector *values = new Strova2dVector[s.valueCount]();
        bool threeD = s.threeD;
        FillValues(s, values, [threeD](Strova2dVector &value, int i, int j, int k) {
            value.coord1 = static_cast<float>(i);
            // At (2, 3, 4) the vector is (2, 12); on a surface (2, 3) gives (2, 3).
            value.coord2 = static_cast<float>(threeD ? j * k : j);
        });
        step->AddProperty(target.Vector2(PropertyName(s, "2dVector").c_str(), values));
    }

    {
        Strova3dVector *values = new Strova3dVector[s.valueCount]();
        bool threeD = s.threeD;
        FillValues(s, values, [threeD](Strova3dVector &value, int i, int j, int k) {
            value.coord1 = static_cast<float>(i);
            value.coord2 = static_cast<float>(j);
            // On a surface k is always 0, so the product of i and j stands in to vary the third
            // coordinate: (2, 3) gives 6.
            value.coord3 = static_cast<float>(threeD ? k : i * j);
        });
        StrovaProperty *property = target.Vector3(PropertyName(s, "3dVector").c_str(), values);
        // Only surface targets return a surface here. The loop is attached before the property
        // joins the step.
        if (StrovaSurface *surface = target.LoopSurface())
            property->AddTrimLoop(MakeTipLoop(s.model, surface, s.tipLoopClass));
        step->AddProperty(property);
    }
}

} // namespace

// Fills codes 0 to 254 whatever the slot count, so slots must be at least 255; with 999 slots,
// those from 255 on get no item here. The format must hold exactly one %d.
StrovaLookup *MakeLookup(StrovaModel *model, const char *name, int slots, const char *itemFormat)
{
    StrovaLookup *lookup = new StrovaLookup(Text(name), slots, model);
    for (int code = 0; code < 255; code++) {
        char item[32];
        // snprintf cuts longer text to 31 characters. The array is reused on the next pass.
        snprintf(item, sizeof item, itemFormat, code);
        lookup->SetNthItem(code, new StrovaLookupString(model->Context(), item));
    }
    return lookup;
}

// The surface needs at least one IJ surface, whose grid sets the sizes. The loops cover one value
// per face, so a grid of 10 x 7 nodes gets 9 x 6 = 54 values.
void MakeSurfacePropertySet(StrovaSurface *surface, const char *tipLoopClass)
{
    StrovaModel *model = surface->ParentModel();
    StrovaPropertyGroup *group = new StrovaPropertyGroup(Text("Test group"), surface);
    StrovaGrid *grid = surface->NthIJSurface(0)->Grid();
    SetSettings settings = {model,
                            group,
                            "Surface group",
                            "Surface",
                            false,
                            grid->Axis(0)->Count() - 1,
                            grid->Axis(1)->Count() - 1,
                            1,
                            grid->NodeCount(1),
                            tipLoopClass};
    // Null means that no particular IJ surface is named for the face values.
    SurfaceTarget target(surface, nullptr, StrovaProperty::FACE_CENTERED);
    BuildPropertySet(settings, target);
}

// Unlike the face set, this uses the full axis counts and NodeCount(0), so 10 x 7 nodes give 70
// values. It also names the IJ surface in each property and records the change in the history.
void MakeSurfaceNodePropertySet(StrovaIJSurface *ijSurface, const char *tipLoopClass)
{
    StrovaSurface *surface = ijSurface->ParentSurface();
    StrovaModel *model = surface->ParentModel();
    StrovaHistory *history = new StrovaHistory(model, Text("MakeSurfaceNodePropertySet"),
                                               Text("object:StrovaIJSurface, related StrovaProperty"));
    history->AddObjectChanged(ijSurface);
    history->AddRelatedObject(surface);
    StrovaPropertyGroup *group = new StrovaPropertyGroup(Text("Node Test group"), surface);
    StrovaGrid *grid = ijSurface->Grid();
    SetSettings settings = {model,
                            group,
                            "Surface node group",
                            "Surface",
                            false,
                            grid->Axis(0)->Count(),
                            grid->Axis(1)->Count(),
                            1,
                            grid->NodeCount(0),
                            tipLoopClass};
    SurfaceTarget target(surface, ijSurface, StrovaProperty::NODE_CENTERED);
    BuildPropertySet(settings, target);
}

// The group hangs on the part, while the properties are constructed on the geometry. The geometry
// also supplies the model and the grid sizes: 4 x 4 x 4 nodes give 3 x 3 x 3 = 27 values to write.
void MakeGeobodyPartPropertySet(StrovaGeobodyPart *part, StrovaGeometry *geometry)
{
    StrovaModel *model = geometry->ParentModel();
    StrovaPropertyGroup *group = new StrovaPropertyGroup(Text("Test group"), part);
    StrovaGrid *grid = geometry->Grid();
    SetSettings settings = {model,
                            group,
                            "Geobody group",
                            "GeobodyPart",
                            true,
                            grid->Axis(0)->Count() - 1,
                            grid->Axis(1)->Count() - 1,
                            grid->Axis(2)->Count() - 1,
                            grid->NodeCount(1),
                            nullptr};
    GeometryTarget target(geometry);
    BuildPropertySet(settings, target);
}
