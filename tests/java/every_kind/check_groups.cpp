// The groups, lookups, colour tables and coordinate arrays of the model, as
// written and as the Java group test changed them: a property in a new
// "Default Group" time step, a lookup slot filled, two colour rows added, a Z of
// the crest moved and one of its nodes split, and an X of the trajectory moved.

#include "every_kind.hpp"

#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaBlockUnit.h"
#include "StrovaColor.h"
#include "StrovaColorTable.h"
#include "StrovaColorTableList.h"
#include "StrovaContext.h"
#include "StrovaGeometry.h"
#include "StrovaIJSurface.h"
#include "StrovaLookup.h"
#include "StrovaLookupString.h"
#include "StrovaLookupTable.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaQuadrupletArray.h"
#include "StrovaReferenceSurface.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaTripletArray.h"
#include "StrovaUnit.h"
#include "StrovaWellbore.h"
#include "StrovaArray.h"

#include <string>
#include <vector>

namespace {

using every_kind::Failures;
using every_kind::Text;
using every_kind::TextOf;

// Holds the model's property groups, lookups, colour tables and coordinate arrays against fixed
// values for the state before or after the change. CheckGroups runs four checks that share one
// failure record and do not depend on each other's results. ExpectValues serves the float arrays
// and CheckRows the colour tables; both compare the length first and then go element by element.
// Colour tables and coordinates are loaded on demand before they are read.
void ExpectValues(Failures &f, const std::string &what, const float *got, int length, const std::vector<float> &want)
{
    if (!f.Expect(got != nullptr, what + ": no values"))
        return;
    if (!f.Equal(what + " length", length, static_cast<int>(want.size())))
        return;
    for (size_t n = 0; n < want.size(); n++)
        f.Equal(what + "[" + std::to_string(n) + "]", got[n], want[n]);
}

// Walks from the model property group down to the single group, its time steps and their
// properties. A wrong count ends the walk or skips the step that would index by it.
void CheckGroup(Failures &f, StrovaModel *model, bool changed)
{
    StrovaModelPropertyGroup *models = model->PropertyGroupNamed(Text("MG"));
    if (!f.Expect(models != nullptr, "no model property group MG"))
        return;
    if (!f.Equal("MG groups", models->GroupCount(), 1))
        return;
    StrovaPropertyGroup *group = models->NthGroup(0);
    f.Same("group name", TextOf(group->GroupName()), "G1");
    f.Expect(group->ParentBlockUnit() != nullptr, "G1 has no block unit");
    // Returning on a wrong count makes index 0 valid below, and index 1 too once the change has
    // been made.
    if (!f.Equal("time steps", group->TimeStepCount(), changed ? 2 : 1))
        return;
    StrovaTimeStepGroup *first = group->NthTimeStepGroup(0);
    f.Same("first time step", TextOf(first->TimeStepName()), "T1");
    if (f.Equal("T1 properties", first->StrovaPropertyCount(), 1))
        f.Same("T1 property", TextOf(first->NthStrovaProperty(0)->Data()->PropertyName()), "PORO");
    if (!changed)
        return;
    StrovaTimeStepGroup *added = group->NthTimeStepGroup(1);
    f.Same("added time step", TextOf(added->TimeStepName()), "Default Group");
    if (f.Equal("added properties", added->StrovaPropertyCount(), 1)) {
        StrovaProperty *facies = added->NthStrovaProperty(0);
        f.Same("added property", TextOf(facies->Data()->PropertyName()), "facies");
        // Compares pointers, not names: the added property must belong to the very geometry object
        // that the model gives as its first.
        f.Expect(facies->Geometry() == model->GridGeometry(0), "the added property is not the root's");
    }
}

void CheckLookups(Failures &f, StrovaModel *model, bool changed)
{
    f.Equal("lookups", model->LookupCount(), 2);
    StrovaLookup *zones = model->LookupNamed(Text("zones"));
    if (f.Expect(zones != nullptr, "no lookup zones") && f.Equal("zones slots", zones->Count(), 3)) {
        // A null entry stands for a slot that must be empty. The change fills slot 1 with
        // "middle", so the count is three in both states.
        const char *want[3] = {"upper", changed ? "middle" : nullptr, "lower"};
        for (int n = 0; n < 3; n++) {
            StrovaLookupItem *item = zones->NthItem(n);
            std::string what = "zones slot " + std::to_string(n);
            if (want[n] == nullptr) {
                // In the branch that follows, the IsA test comes before the static_cast, so an
                // item of another kind is reported instead of being read as text.
                f.Expect(item == nullptr, what + " is not empty");
            } else if (f.Expect(item != nullptr && item->IsA() == S_StrovaLookupString, what + " holds no text")) {
                f.Same(what, TextOf(static_cast<StrovaLookupString *>(item)->Translation()), want[n]);
            }
        }
    }
    StrovaLookup *ranges = model->LookupNamed(Text("ranges"));
    if (f.Expect(ranges != nullptr, "no lookup ranges") && f.Equal("ranges slots", ranges->Count(), 2)) {
        // The ranges lookup is wanted alike in both states: an empty slot 0 and a table in slot 1.
        f.Expect(ranges->NthItem(0) == nullptr, "ranges slot 0 is not empty");
        StrovaLookupItem *item = ranges->NthItem(1);
        if (f.Expect(item != nullptr && item->IsA() == S_StrovaLookupTable, "ranges slot 1 holds no table")) {
            StrovaLookupTable *table = static_cast<StrovaLookupTable *>(item);
            ExpectValues(f, "ranges table", table->Translation(), table->TranslationLength(),
                         {0.0f, 0.25f, 0.25f, 1.0f});
        }
    }
}

// One wanted row of a colour table. A null high means the row has a single colour. The limit flags
// and limit values are held separately because a value is compared even where its flag is false.
struct Row
{
    const char *low;
    const char *high;
    bool haveLow;
    float lowValue;
    bool haveHigh;
    float highValue;
};

// Compares a table row by row, in order. The table may belong to the colour table list or to a
// property; what names it in the messages.
void CheckRows(Failures &f, const std::string &what, StrovaColorTable *table, const std::vector<Row> &want)
{
    if (!f.Expect(table != nullptr, what + ": no table"))
        return;
    if (!table->IsLoaded() && !f.Expect(table->Load() != 0, what + ": does not load"))
        return;
    if (!f.Equal(what + " rows", table->ColorRowCount(), static_cast<int>(want.size())))
        return;
    for (size_t n = 0; n < want.size(); n++) {
        // The outputs start as null and zero, so nothing from an earlier row can carry over into
        // this one.
        StrovaColor *low = nullptr;
        StrovaColor *high = nullptr;
        STROVABOOL haveLow = 0, haveHigh = 0;
        float lowValue = 0, highValue = 0;
        table->GetColorRow(static_cast<int>(n), &low, &high, haveLow, lowValue, haveHigh, highValue);
        std::string row = what + " row " + std::to_string(n);
        if (f.Expect(low != nullptr, row + ": no low colour"))
            f.Same(row + " low colour", low->ColorName(), want[n].low);
        // A row of one colour has no high colour of its own.
        if (want[n].high == nullptr)
            f.Expect(high == nullptr, row + ": a high colour");
        else if (f.Expect(high != nullptr, row + ": no high colour"))
            f.Same(row + " high colour", high->ColorName(), want[n].high);
        // Comparing with zero turns the STROVABOOL into a plain bool that can be matched with the
        // wanted flag.
        f.Equal(row + " low limit", haveLow != 0, want[n].haveLow);
        f.Equal(row + " low value", lowValue, want[n].lowValue);
        f.Equal(row + " high limit", haveHigh != 0, want[n].haveHigh);
        // Compared whatever the flag says: the blue-green row wants haveHigh false and still a
        // high value of 9.
        f.Equal(row + " high value", highValue, want[n].highValue);
    }
}

void CheckColourTables(Failures &f, StrovaModel *model, bool changed)
{
    StrovaColorTableList *list = model->ColorTableList();
    // One type must be present before its name is read at index 0 below.
    if (!f.Expect(list != nullptr, "no colour table list") || !f.Equal("colour types", list->TypeCount(), 1))
        return;
    f.Same("colour type", list->TypeNames()[0], "Porosity");
    std::vector<Row> rows = {{"red", nullptr, true, 0.5f, true, 2.0f}, {"blue", "green", true, 3.0f, false, 9.0f}};
    // The change adds rows to the listed table only. The property's own table is held against the
    // untouched rows at the end, which shows that the two are separate.
    std::vector<Row> listed = rows;
    if (changed) {
        listed.push_back({"grey", nullptr, true, 9.0f, true, 12.0f});
        // Open at the high end: no limit there, the value kept.
        listed.push_back({"grey", "white", true, 12.0f, false, 20.0f});
    }
    // The type is listed as "Porosity" but asked for as "porosity", so this passes only if the
    // lookup accepts the other case.
    CheckRows(f, "Porosity", list->TableFor(Text("porosity")), listed);
    StrovaGeometry *root = model->GridGeometry(0);
    StrovaProperty *poro = root != nullptr ? root->PropertyNamed(Text("poro")) : nullptr;
    if (f.Expect(poro != nullptr, "no root property poro"))
        CheckRows(f, "poro", poro->ColorTable(), rows);
}

// The change splits crest node (1, 0) at (10, 0, 104), moving corner 2 only.
void CheckSplitNode(Failures &f, StrovaTripletArray *xyz, bool changed)
{
    // The wanted answer is the changed flag itself: no split nodes before the change, at least one
    // after it.
    f.Equal("crest split nodes", xyz->HasSplitNodes() != 0, changed);
    f.Equal("crest node (0, 0) split", xyz->IsSplit(0, 0) != 0, false);
    // Before the change the node must be whole and there are no corners to compare, so the check
    // ends here.
    if (!f.Equal("crest node (1, 0) split", xyz->IsSplit(1, 0) != 0, changed) || !changed)
        return;
    for (int corner = 0; corner < 4; corner++) {
        float x = 0, y = 0, z = 0;
        xyz->XYZCornerAt(1, 0, corner, x, y, z);
        std::string what = "crest corner " + std::to_string(corner);
        // Corner 2 must be at (11, 1, 105) while the other three stay at (10, 0, 104). A split
        // that moved the whole node would fail on those three.
        f.Equal(what + " x", x, corner == 2 ? 11.0f : 10.0f);
        f.Equal(what + " y", y, corner == 2 ? 1.0f : 0.0f);
        f.Equal(what + " z", z, corner == 2 ? 105.0f : 104.0f);
    }
}

void CheckCoordinates(Failures &f, StrovaModel *model, bool changed)
{
    StrovaReferenceSurface *crest = model->NthStrovaReferenceSurface(0);
    // Both surfaces must be there, though the coordinates are read from the first one alone.
    if (f.Expect(crest != nullptr && crest->IJSurfaceCount() == 2, "no crest with two IJ surfaces")) {
        StrovaTripletArray *xyz = crest->NthIJSurface(0)->Geometry();
        if (f.Expect(xyz != nullptr && (xyz->IsLoaded() || xyz->Load()), "crest coordinates do not load")) {
            // Three nodes by two, with the first index running fastest: node (1, 0) is entry 1, at
            // x 10, y 0, z 104.
            ExpectValues(f, "crest X", xyz->StrovaGetXValue(), xyz->StrovaGetXValueLength(), {0, 10, 20, 0, 10, 20});
            ExpectValues(f, "crest Y", xyz->StrovaGetYValue(), xyz->StrovaGetYValueLength(), {0, 0, 0, 10, 10, 10});
            // The change moves the last Z from 120 to 125. Entry 1 stays 104 although a corner of
            // that node now lies at 105, so a split corner does not show in these arrays.
            ExpectValues(f, "crest Z", xyz->StrovaGetZValue(), xyz->StrovaGetZValueLength(),
                         {100, 104, 108, 112, 116, changed ? 125.0f : 120.0f});
            CheckSplitNode(f, xyz, changed);
        }
    }
    StrovaWellbore *wellbore = model->NthStrovaWellbore(0);
    if (!f.Expect(wellbore != nullptr, "no wellbore"))
        return;
    StrovaQuadrupletArray *path = wellbore->WellboreGeometry();
    if (!f.Expect(path != nullptr && (path->IsLoaded() || path->Load()), "the trajectory does not load"))
        return;
    // The middle X alone moves, from 1 to 1.5; the Y and Z lists below are the same in both
    // states.
    ExpectValues(f, "trajectory X", path->StrovaGetXValue(), path->StrovaGetXValueLength(),
                 {0, changed ? 1.5f : 1.0f, 2});
    ExpectValues(f, "trajectory Y", path->StrovaGetYValue(), path->StrovaGetYValueLength(), {0, 1, 2});
    ExpectValues(f, "trajectory Z", path->StrovaGetZValue(), path->StrovaGetZValueLength(), {0, 10, 20});
    // Measured depths are compared only from the file version that kMeasuredDepthsFrom names; for
    // earlier ones nothing is asked of them.
    if (Since(model->Context()->FileVersion(), kMeasuredDepthsFrom))
        ExpectValues(f, "trajectory MD", path->MDValue(), path->MDValueLength(), {1000, 1010, 1020});
}

} // namespace

// Returns the number of failures from the four checks, zero when the model matches the state that
// changed selects.
int CheckGroups(StrovaModel *model, bool changed)
{
    Failures f("groups");
    CheckGroup(f, model, changed);
    CheckLookups(f, model, changed);
    CheckColourTables(f, model, changed);
    CheckCoordinates(f, model, changed);
    return f.Count();
}
