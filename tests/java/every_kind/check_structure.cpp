// The structure group: units, blocks, horizons, events and their order,
// sections, the reservoir, the fault intersection, block units with their
// macro volumes, the geobody, and the parts of the root grid geometry (its
// columns and refinements). The change that StructureGroupTest.java makes:
// renames (unit Upper -> "Upper2", block B1 -> "North", horizon Cap -> "Seal",
// section L1 -> "Lease", geobody G1 -> "Body"), values (root z(0,0,1) 1007.5,
// K-layer identifier 1 -> 45, depth 1 of the pillar's stacks 1007), an added unit "Added" and section "S2"
// (AUXILLIARY), the section S1 dropped and, where the model holds
// refinements, the weight-based one dropped.

#include "every_kind.hpp"

#include "FileFormat.hpp"
#include "SKVString.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaBlockUnitSide.h"
#include "StrovaColor.h"
#include "StrovaEventDescr.h"
#include "StrovaFaultIntersection.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeobodyVolume.h"
#include "StrovaGeometry.h"
#include "StrovaHorizon.h"
#include "StrovaIJKCellPair.hpp"
#include "StrovaIJSurface.h"
#include "StrovaInterfaceSurfaceDesc.h"
#include "StrovaLogicalOrder.h"
#include "StrovaLogicalOrderEntry.h"
#include "StrovaMacroVolume.h"
#include "StrovaParametricLGRMap.h"
#include "StrovaPillar.h"
#include "StrovaRadialGrid.h"
#include "StrovaReservoir.h"
#include "StrovaSection.h"
#include "StrovaStairSteppedFault.h"
#include "StrovaSurface.h"
#include "StrovaUnit.h"
#include "StrovaUnstructuredGrid.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using every_kind::Failures;
using every_kind::TextOf;

// Names in the model's own order.
template <typename T, typename Nth, typename Named>
std::vector<std::string> Names(int count, Nth nth, Named named)
{
    // One entry is added per index, even for a null object or name, so the list keeps its length
    // and a gap shows at its own place.
    std::vector<std::string> names;
    for (int n = 0; n < count; n++) {
        T *object = nth(n);
        // TextOf is called only on an object that exists; its result may itself be null, which the
        // next line handles.
        const char *name = object != nullptr ? TextOf(named(object)) : nullptr;
        names.push_back(name != nullptr ? name : "(null)");
    }
    return names;
}

// Makes a list readable in a failure message: {"F1", "L1", "S1"} becomes "F1,L1,S1", and an empty
// list an empty string.
std::string Joined(const std::vector<std::string> &names)
{
    std::string all;
    for (const std::string &name : names)
        all += (all.empty() ? "" : ",") + name;
    return all;
}

// The lists are compared whole, so a missing, extra, renamed or moved name gives a single failure
// that shows both lists.
void ExpectNames(Failures &f, const char *what, const std::vector<std::string> &got,
                 const std::vector<std::string> &want)
{
    f.Expect(got == want, std::string(what) + ": got " + Joined(got) + ", want " + Joined(want));
}

// Compares the identifiers in the logical order with the wanted sequence. Identifiers are used
// because the change renames a unit and a horizon, which must not disturb the order.
void CheckOrder(Failures &f, StrovaModel *model, bool changed)
{
    StrovaLogicalOrder *order = model->LogicalOrder();
    if (!f.Expect(order != nullptr, "no logical order"))
        return;
    // Listed from the bottom up, with the erosion event between the top horizon and the cap.
    const char *upwards[] = {"horizonBase", "unitLower",    "horizonMiddle", "unitUpper",
                             "horizonTop",  "eventErosion", "horizonCap"};
    std::vector<int> want, got;
    for (const char *key : upwards)
        want.push_back(EveryKindId(key));
    // An added unit that no one inserted may or may not stand in the order.
    int added = changed && model->NthStrovaUnit(2) != nullptr ? model->NthStrovaUnit(2)->Identifier() : -1;
    // Collects the entries that count. An added unit, found at index 2 after the two first ones,
    // is left out; -1 stands for no such unit.
    for (int n = 0; n < order->Count(); n++) {
        StrovaLogicalOrderEntry *entry = order->NthObject(n);
        if (entry != nullptr && entry->Identifier() != added)
            got.push_back(entry->Identifier());
    }
    f.Expect(got == want, "logical order differs");
}

// Follows the links between the block, its two block units, the surface between them, the macro
// volume and the upper unit's geometry. The objects are found by identifier, so the renaming of
// the block and the lease section has no effect here, and the changed flag is not needed.
void CheckBlockUnits(Failures &f, StrovaModel *model, int version)
{
    StrovaBlock *block = model->BlockIdentifiedBy(EveryKindId("block"));
    if (!f.Expect(block != nullptr, "no block"))
        return;
    f.Equal("block units", block->BlockUnitCount(), 2);
    StrovaBlockUnit *upper = model->BlockUnitIdentifiedBy(EveryKindId("blockUnitUpper"));
    StrovaBlockUnit *lower = model->BlockUnitIdentifiedBy(EveryKindId("blockUnitLower"));
    // Both units are needed further down, so the check stops if either is missing.
    if (!f.Expect(upper != nullptr && lower != nullptr, "no block units"))
        return;
    f.Expect(upper->Unit() != nullptr && upper->Unit()->Identifier() == EveryKindId("unitUpper"),
             "upper block unit's unit");
    // The link back to the block must give the same object as the lookup by identifier, not an
    // equal copy.
    f.Expect(upper->Block() == block, "upper block unit's block");
    StrovaColor *red = upper->Color();
    if (f.Expect(red != nullptr, "upper block unit has no colour"))
        f.Same("upper block unit colour", red->ColorName(), "red");
    f.Equal("upper geometries", upper->GeometryCount(), 1);
    StrovaBlockUnitHorizonSurface *between = model->HorizonSurfaceIdentifiedBy(EveryKindId("horizonSurface"));
    // The links are checked in both directions: the surface names the units above and below it,
    // and those units must name the surface in return.
    if (f.Expect(between != nullptr, "no horizon surface")) {
        f.Expect(between->BlockUnitAboveMe() == upper, "horizon surface: block unit above");
        f.Expect(between->BlockUnitBelowMe() == lower, "horizon surface: block unit below");
        f.Expect(upper->SurfaceBelowMe() == between, "upper's surface below");
        f.Expect(lower->SurfaceAboveMe() == between, "lower's surface above");
    }

    StrovaMacroVolume *volume = model->MacroVolumeIdentifiedBy(EveryKindId("macroVolume"));
    // The null test has to come first, because && then keeps ParentBlockUnit from being called on
    // a missing volume.
    if (f.Expect(volume != nullptr && volume->ParentBlockUnit() == upper, "macro volume of the upper block unit")) {
        f.Equal("sides", volume->CountOfSides(), 1);
        StrovaBlockUnitSide *side = volume->NthBlockUnitSide(0);
        if (f.Expect(side != nullptr, "no side"))
            f.Equal("side identifier", side->Identifier(), EveryKindId("side"));
        // The section is matched by identifier, which holds both as "L1" and after its renaming to
        // "Lease".
        StrovaSection *interior = volume->NthInteriorSection(0);
        f.Expect(interior != nullptr && interior->Identifier() == EveryKindId("sectionLease"), "interior section");
        f.Expect(volume->TopEdgesObj() != nullptr, "no top edge set");
        f.Expect(volume->BottomEdgesObj() != nullptr, "no bottom edge set");
        f.Expect(volume->NthKLayerEdge(0) != nullptr, "no K-layer edge set");
        // I- and J-layer edge sets are stored from 32 on.
        f.Expect((volume->NthILayerEdge(0) != nullptr) == Since(version, kIJLayerEdgesFrom), "I-layer edge set");
        f.Expect((volume->NthJLayerEdge(0) != nullptr) == Since(version, kIJLayerEdgesFrom), "J-layer edge set");
    }

    // Stair steps are stored from 30 on.
    StrovaGeometry *geometry = upper->GridGeometry(0);
    // Stair steps hang on this geometry and are the last thing checked here, so returning skips
    // nothing else.
    if (!f.Expect(geometry != nullptr, "upper has no geometry"))
        return;
    // The count is compared for any version: one from the version that stores stair steps, zero
    // before it.
    f.Equal("stair steps", geometry->StairStepCount(), Since(version, kStairSteppedFaultsFrom) ? 1 : 0);
    StrovaStairSteppedFault *steps = geometry->NthStairSteppedFault(0);
    if (Since(version, kStairSteppedFaultsFrom) && f.Expect(steps != nullptr, "no stair steps")) {
        f.Equal("cell pairs", steps->CellPairCount(), 2);
        // The second pair is read, not the first, so an error in stepping from one pair to the
        // next would show in its fields.
        StrovaIJKCellPair *second = steps->NthCellPair(1);
        if (f.Expect(second != nullptr, "no second cell pair")) {
            f.Equal("cell pair j1", second->j1, 1);
            f.Equal("cell pair k2", second->k2, 1);
            f.Equal("cell pair face1", second->face1, 3);
            f.Equal("cell pair face2", second->face2, 4);
        }
        // With two pairs, index 2 is the first past the end and must give null.
        f.Expect(steps->NthCellPair(2) == nullptr, "cell pair past the end");
        // The steps refer to a surface whose parent must be the fault section; the && chain stops
        // at the first missing link.
        f.Expect(steps->Surface() != nullptr && steps->Surface()->ParentSurface() != nullptr &&
                     steps->Surface()->ParentSurface()->Identifier() == EveryKindId("sectionFault"),
                 "stair steps' surface");
    }
}

// Goes from the geobody to its part and on to the part's volume. The name is the one thing here
// that depends on the changed flag.
void CheckGeobody(Failures &f, StrovaModel *model, bool changed)
{
    f.Equal("geobodies", model->GeobodyCount(), 1);
    // Found by identifier, since the name differs between the two states.
    StrovaGeobody *body = model->GeobodyIdentifiedBy(EveryKindId("geobody"));
    if (!f.Expect(body != nullptr, "no geobody"))
        return;
    f.Same("geobody name", TextOf(body->BodyName()), changed ? "Body" : "G1");
    f.Equal("geobody parts", body->GeobodyPartCount(), 1);
    StrovaGeobodyPart *part = body->NthBodyPart(0);
    // The part's colour, block units and volume are read through this pointer, so a missing or
    // wrong part ends the check.
    if (!f.Expect(part != nullptr && part->Identifier() == EveryKindId("geobodyPart"), "geobody part"))
        return;
    f.Equal("part block units", part->BlockUnitCount(), 1);
    f.Expect(part->NthBlockUnit(0) != nullptr && part->NthBlockUnit(0)->Identifier() == EveryKindId("blockUnitUpper"),
             "part crosses the upper block unit");
    if (f.Expect(part->Color() != nullptr, "part has no colour"))
        f.Same("part colour", part->Color()->ColorName(), "blue");
    StrovaGeobodyVolume *volume = part->NthGeobodyVolume(0);
    // Surfaces and K-layer edges are counted, not followed to the objects themselves.
    if (f.Expect(volume != nullptr && volume->Identifier() == EveryKindId("geobodyVolume"), "geobody volume")) {
        f.Equal("volume surfaces", volume->SurfaceCount(), 2);
        f.Equal("volume K-layer edges", volume->KLayerEdgeCount(), 1);
    }
}

// Checks the root geometry in three steps: depths, layer identifiers, cell status and columns;
// then the pillar column, whose form depends on the file version; and last the refinements, if the
// version stores them.
void CheckRoot(Failures &f, StrovaModel *model, bool changed, int version)
{
    StrovaGeometry *root = model->GridGeometryIdentifiedBy(EveryKindId("root"));
    if (!f.Expect(root != nullptr, "no root geometry"))
        return;
    // Loading comes before the depths and columns are read. A geometry that is loaded already is
    // left as it is.
    if (!f.Expect(root->IsLoaded() || root->Load(), "root does not load"))
        return;
    f.Equal("model geometries", model->GeometryCount(), 2);
    // The change raises this depth from 1006.5 to 1007.5. The next one down the same column must
    // stay 1012.25, which shows that the edit reached one value only.
    f.Equal("z(0,0,1)", root->ZValue(0, 0, 1), changed ? 1007.5f : 1006.5f);
    f.Equal("z(0,0,2)", root->ZValue(0, 0, 2), 1012.25f);
    f.Equal("K-layer id 1", root->KLayerID(1), changed ? 45 : 44);
    f.Equal("cell (1,0,1)", static_cast<int>(root->CellStatus(1, 0, 1)), StrovaGeometry::S_INACTIVE);
    f.Equal("cell (0,1,0)", static_cast<int>(root->CellStatus(0, 1, 0)), StrovaGeometry::S_TRUNCATED);
    // Four columns, this one to (2, 2) below, each want a different kind, so a reader that mixed
    // up the kinds would fail here.
    f.Equal("column (0,1)", static_cast<int>(root->VertexIs(0, 1)), StrovaGeometry::S_COORDINATE_LINE);
    f.Equal("column (1,0)", static_cast<int>(root->VertexIs(1, 0)), StrovaGeometry::S_COORDINATE_POLYLINE);
    f.Equal("column (1,1)", static_cast<int>(root->VertexIs(1, 1)), StrovaGeometry::S_SPLIT_LINE);
    // Takes one corner of the split column (1, 1). The y is filled in by the call but not
    // compared.
    float x = 0, y = 0, z = 0;
    root->Values(1, 1, 0, 0, x, y, z);
    f.Equal("split corner x", x, 10.25f);
    f.Equal("split corner z", z, 1000.5f);

    // Pillars are stored from 34 on, every Z stack of one from 35; before, the
    // column comes back as an equal-axis one with the first stack.
    if (Since(version, kSplineColumnsFrom)) {
        f.Equal("column (2,2)", static_cast<int>(root->VertexIs(2, 2)), StrovaGeometry::S_SPLINE_LINE);
        StrovaPillar *pillar = root->DemandPillar(2, 2);
        if (f.Expect(pillar != nullptr, "no pillar")) {
            f.Equal("pillar control points", pillar->getNumCtrlPoints(), 2);
            // Stays zero if the call below sets nothing, and zero matches neither wanted depth.
            float shifted = 0;
            pillar->Values(1, 3, shifted);
            // The change sets depth 1 of every stack from 35 on.
            f.Equal("pillar stack 3 z(1)", shifted, changed && Since(version, kPillarStacksFrom) ? 1007.0f : 1006.0f);
        }
    } else {
        f.Equal("column (2,2)", static_cast<int>(root->VertexIs(2, 2)), StrovaGeometry::S_EQUAL_AXIS);
        // The depth left in the older form is 1005, where stack 3 of the full pillar holds 1006.
        f.Equal("z(2,2,1)", root->ZValue(2, 2, 1), 1005.0f);
    }

    // Refinements are stored from 33 on.
    const int refinements = Since(version, kRefinementFieldsFrom) ? (changed ? 3 : 4) : 0;
    // Four refinements are wanted before the change and three after it, once the weight-based one
    // is dropped. A version without refinements must give zero.
    f.Equal("refinements", root->LGRCount(), refinements);
    // The zero count has been compared by now, and there is no refinement to look up in such a
    // file.
    if (Before(version, kRefinementFieldsFrom))
        return;
    // Refinements are fetched by ID, not by position, so dropping the one with ID 8 does not
    // disturb the lookups of 7, 22 and 23.
    StrovaGeometry *lgr = root->ProgenyHavingID(7);
    if (f.Expect(lgr != nullptr, "no rule-based refinement")) {
        f.Equal("refinement type", static_cast<int>(lgr->LGRType()), StrovaGeometry::S_RULE_BASED);
        // The map and the interface description are reported separately, so the lack of one does
        // not hide the state of the other.
        StrovaParametricLGRMap *map = lgr->ParametricMap();
        if (f.Expect(map != nullptr, "no parametric map"))
            f.Equal("map entries", map->CellToCellMapCount(), 1);
        f.Equal("interface descriptions", lgr->InterfaceSurfaceDescCount(), 1);
        StrovaInterfaceSurfaceDesc *isd = lgr->InterfaceSurfaceDesc(0);
        if (f.Expect(isd != nullptr, "no interface description")) {
            f.Equal("interface exterior", isd->IsExterior(), 1);
            f.Equal("interface faces", isd->FaceCount(), 1);
        }
    }
    StrovaGeometry *weights = root->ProgenyHavingID(8);
    if (changed) {
        // After the drop the ID must find nothing; the lower count alone would not tell which
        // refinement went.
        f.Expect(weights == nullptr, "the dropped refinement is back");
    } else if (f.Expect(weights != nullptr, "no weight-based refinement")) {
        // The length is compared but does not guard the read of weight 1 below, which depends on
        // the null test there.
        f.Equal("x weights", weights->XWeightLength(), 3);
        // The text form holds 15 significant digits.
        f.Expect(weights->XWeight() != nullptr && std::fabs(weights->XWeight()[1] - 1.0 / 3.0) < 1e-14, "x weight 1");
    }
    StrovaGeometry *tetra = root->ProgenyHavingID(22);
    // The grid object is tested together with the refinement, since a geometry with this ID could
    // exist without one.
    if (f.Expect(tetra != nullptr && tetra->UnstructuredGrid() != nullptr, "no unstructured refinement")) {
        StrovaUnstructuredGrid *grid = tetra->UnstructuredGrid();
        f.Equal("unstructured vertices", grid->VertexCount(), 4);
        f.Equal("unstructured faces", grid->FaceCount(), 4);
        f.Equal("unstructured cells", grid->CellCount(), 1);
        // Vertex 3 is the last of the four, so its z also shows that the coordinates were read
        // through to the end.
        f.Equal("unstructured vertex 3 z", grid->NthVertexZ(3), 1.0f);
    }
    StrovaGeometry *radial = root->ProgenyHavingID(23);
    if (f.Expect(radial != nullptr && radial->RadialGrid() != nullptr, "no radial refinement")) {
        f.Equal("radial nodes", radial->RadialGrid()->Nodes(), 16);
        f.Equal("radial J", radial->RadialGrid()->MaxJ(), 4);
        // Entry 15 is the last of the 16 nodes counted above, which again tests the end of the
        // array.
        f.Expect(radial->RadialGrid()->VertexZ() != nullptr && radial->RadialGrid()->VertexZ()[15] == 2015.0f,
                 "radial vertex z 15");
    }
}

} // namespace

// Compares the names and types held directly by the model, then hands over to CheckOrder,
// CheckBlockUnits, CheckGeobody and CheckRoot. They share one failure record, and its count is
// returned. An early return inside one of them does not stop the others.
int CheckStructure(StrovaModel *model, bool changed)
{
    Failures f("structure");
    // Read once and passed to the checks whose wanted values depend on what the file version can
    // store.
    const int version = EveryKindFileVersion();
    f.Same("model name", TextOf(model->ModelName()), "Every");

    // The renamed unit keeps its place and the added one comes last. Comparing in the model's own
    // order tests both.
    ExpectNames(f, "units",
                Names<StrovaUnit>(
                    model->UnitCount(), [&](int n) { return model->NthStrovaUnit(n); },
                    [](StrovaUnit *u) { return u->UnitName(); }),
                changed ? std::vector<std::string>{"Upper2", "Lower", "Added"}
                        : std::vector<std::string>{"Upper", "Lower"});
    ExpectNames(f, "blocks",
                Names<StrovaBlock>(
                    model->BlockCount(), [&](int n) { return model->NthStrovaBlock(n); },
                    [](StrovaBlock *b) { return b->BlockName(); }),
                {changed ? "North" : "B1"});
    // The names run from the cap down to the base, the reverse of the list in CheckOrder.
    ExpectNames(f, "horizons",
                Names<StrovaHorizon>(
                    model->HorizonCount(), [&](int n) { return model->NthStrovaHorizon(n); },
                    [](StrovaHorizon *h) { return h->HorizonName(); }),
                {changed ? "Seal" : "Cap", "Top", "Middle", "Base"});
    ExpectNames(f, "events",
                Names<StrovaEventDescr>(
                    model->EventDescrCount(), [&](int n) { return model->NthStrovaEventDescr(n); },
                    [](StrovaEventDescr *e) { return e->EventDescrName(); }),
                {"Erosion"});
    // Dropping S1 and adding S2 leaves three sections, so the names and not the count show the
    // change.
    ExpectNames(f, "sections",
                Names<StrovaSection>(
                    model->SectionCount(), [&](int n) { return model->NthStrovaSection(n); },
                    [](StrovaSection *s) { return s->SectionName(); }),
                changed ? std::vector<std::string>{"F1", "Lease", "S2"} : std::vector<std::string>{"F1", "L1", "S1"});
    // The types stand in the order of the section names above; the third differs because S2 takes
    // the place of S1.
    const int types[] = {StrovaSurface::FAULT, StrovaSurface::LEASE_BOUNDARY,
                         changed ? StrovaSurface::AUXILLIARY : StrovaSurface::SALT_DOME};
    // The second bound keeps the index inside the model when sections are missing, which the name
    // comparison has already reported.
    for (int n = 0; n < 3 && n < model->SectionCount(); n++)
        f.Equal("section type " + std::to_string(n), static_cast<int>(model->NthStrovaSection(n)->Type()), types[n]);
    CheckOrder(f, model, changed);

    // Reservoirs are stored from 29 on.
    f.Equal("reservoirs", model->ReservoirCount(), Since(version, kReservoirsFrom) ? 1 : 0);
    // The reservoir may rightly be absent in older versions. A missing one that was expected has
    // been recorded by the count, so no failure is added here.
    if (StrovaReservoir *reservoir = model->NthStrovaReservoir(0)) {
        f.Same("reservoir name", TextOf(reservoir->ReservoirName()), "R1");
        f.Equal("reservoir units", reservoir->UnitCount(), 2);
    }
    f.Equal("fault intersections", model->FaultIntersectionCount(), 1);
    // The same pattern: the count above reports a missing intersection, and the sections are
    // compared only when there is one. Major and minor are matched by identifier, as the lease
    // section is renamed.
    if (StrovaFaultIntersection *crossing = model->NthStrovaFaultIntersection(0)) {
        f.Expect(crossing->MajorSection() != nullptr &&
                     crossing->MajorSection()->Identifier() == EveryKindId("sectionFault"),
                 "intersection's major section");
        f.Expect(crossing->MinorSection() != nullptr &&
                     crossing->MinorSection()->Identifier() == EveryKindId("sectionLease"),
                 "intersection's minor section");
    }
    CheckBlockUnits(f, model, version);
    CheckGeobody(f, model, changed);
    CheckRoot(f, model, changed, version);
    return f.Count();
}
