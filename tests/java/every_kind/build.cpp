// BuildEveryKind: one of every object kind the library has, linked to each
// other. The group checks and the Java group tests expect these values: change
// them together. The root geometry's columns and properties are those of the
// stored fixtures, the linked structure that of the whole-model tests.

#include "every_kind.hpp"

#include "linked_structure.hpp"
#include "root_geometry.hpp"

#include "SKVString.h"
#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaColor.h"
#include "StrovaColorTable.h"
#include "StrovaColorTableList.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaEventDescr.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaHistory.h"
#include "StrovaHorizon.h"
#include "StrovaIJSurface.h"
#include "StrovaInterfaceSurfaceDesc.h"
#include "StrovaLogicalOrder.h"
#include "StrovaLogicalOrderEntry.h"
#include "StrovaLookup.h"
#include "StrovaLookupString.h"
#include "StrovaLookupTable.h"
#include "StrovaParametricLGRMap.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaRadialGrid.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSOctTreeNode.h"
#include "StrovaSection.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaUnit.h"
#include "StrovaUnstructuredGrid.h"
#include "cNameValuePair.h"
#include "cSetStrovaPolyLineNode.h"

namespace {

using every_kind::Text;

std::vector<std::pair<std::string, int>> keys;

void Note(const char *key, int identifier)
{
    keys.emplace_back(key, identifier);
}

// The root geometry with a column of each kind, its properties and refinements.
StrovaGeometry *BuildRoot(StrovaContext *context, StrovaModel *model, StrovaLookup *zones, StrovaLookup *ranges)
{
    StrovaGeometry *root = fixture::AddRoot(context, model);
    Note("root", root->Identifier());
    fixture::Properties properties = fixture::AddProperties(context, model, root, zones, ranges);
    Note("propPoro", properties.poro->Identifier());
    Note("propFacies", properties.facies->Identifier());
    Note("propZone", properties.zone->Identifier());
    Note("propRank", properties.rank->Identifier());
    Note("propDip", properties.dip->Identifier());
    Note("propFlow", properties.flow->Identifier());

    // A rule-based refinement of cell (0,0,0) into 2 x 2 x 2 with its map and
    // an interface description.
    StrovaGeometry *lgr = new StrovaGeometry(root, 7, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2);
    Note("lgr", lgr->Identifier());
    StrovaParametricLGRMap *map = new StrovaParametricLGRMap(lgr, 1, 1, 1, 1);
    int pi[1] = {0}, pj[1] = {0}, pk[1] = {0};
    map->SetCellToCell(0, 0, 0, 1, pi, pj, pk);
    StrovaInterfaceSurfaceDesc *isd = new StrovaInterfaceSurfaceDesc(lgr, 1, 1, 1, 1, 1);
    int ref[1] = {1}, ci[1] = {0}, cj[1] = {0}, ck[1] = {0};
    isd->SetFaceToCell(0, 0, 0, 1, 1, ref, ci, cj, ck);

    double wx[3] = {0.0, 1.0 / 3.0, 1.0};
    double wy[2] = {0.0, 1.0};
    double wz[3] = {0.0, 0.1, 1.0};
    Note("lgrWeights", (new StrovaGeometry(root, 8, 0, wx, 3, 0, wy, 2, 0, wz, 3))->Identifier());

    // A tetrahedron as an unstructured refinement.
    StrovaGeometry *tetra =
        new StrovaGeometry(root, 22, StrovaGeometry::S_UNSTRUCTURED_TETRAHEDRAL, 4, 4, 12, 1, 4, 1, 1, 1, 1, 1);
    Note("lgrUnstructured", tetra->Identifier());
    StrovaUnstructuredGrid *unstructured = tetra->UnstructuredGrid();
    float x[4] = {0, 1, 0, 0}, y[4] = {0, 0, 1, 0}, z[4] = {0, 0, 0, 1};
    unstructured->AddVertices(4, x, y, z);
    int faces[4][3] = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}};
    for (int *face : faces)
        unstructured->AddFace(3, face);
    int cellFaces[4] = {0, 1, 2, 3};
    unstructured->AddCell(0, 0, 4, cellFaces);

    // A closed radial refinement: 1 radial cell, 4 angular, 1 layer: 2 x 4 x 2 nodes.
    StrovaGeometry *radial = new StrovaGeometry(root, 23);
    Note("lgrRadial", radial->Identifier());
    float rx[16], ry[16], rz[16];
    for (int n = 0; n < 16; n++) {
        rx[n] = static_cast<float>(n);
        ry[n] = 0.5f * static_cast<float>(n);
        rz[n] = 2000.0f + static_cast<float>(n);
    }
    float cx[2] = {5, 5}, cy[2] = {6, 6}, cz[2] = {2000, 2010}, cmd[2] = {2100, 2110};
    radial->RadialGrid()->Set(1, 4, 1, 1, rx, ry, rz, cx, cy, cz, cmd);
    return root;
}

// The wireframe of the surface: three trim vertices, three polylines with
// parameterised inner nodes, an outline loop as the surface's boundary.
void BuildWireframe(StrovaContext *context, StrovaReferenceSurface *crest, StrovaIJSurface *faultFace,
                    StrovaTriangulatedSurface *tsurf, StrovaGeometry *root)
{
    StrovaTrimVertex *v1 = new StrovaTrimVertex(crest, 0.0, 0.0, 0.0);
    StrovaTrimVertex *v2 = new StrovaTrimVertex(crest, 10.0, 0.0, 1.0);
    StrovaTrimVertex *v3 = new StrovaTrimVertex(crest, 10.0, 10.0, 2.0);
    StrovaPolyLine *p1 = new StrovaPolyLine(crest, v1, v2);
    StrovaPolyLineNode *inner = new StrovaPolyLineNode(context, 3.0, 0.5, 0.25);
    *p1->PolyLineNodes() += inner;
    *p1->PolyLineNodes() += new StrovaPolyLineNode(context, 6.0, -0.5, 0.75);
    inner->SetUVValue(faultFace, 0.25f, 0.5f);
    inner->SetUVValue(tsurf, 1, 0.1f, 0.2f);
    inner->SetLayerValue(root, StrovaPolyLineNode::K_SLICE, 1.5f);
    StrovaPolyLine *p2 = new StrovaPolyLine(crest, v2, v3);
    StrovaPolyLine *p3 = new StrovaPolyLine(crest, v3, v1);
    StrovaTrimLoop *outline = new StrovaTrimLoop(crest, Text("outline"));
    outline->SetFaceHint(7);
    outline->AddLoopEdge(new StrovaTrimEdge(p1, S_LEFT_TO_RIGHT));
    outline->AddLoopEdge(new StrovaTrimEdge(p2, S_LEFT_TO_RIGHT));
    outline->AddLoopEdge(new StrovaTrimEdge(p3, S_LEFT_TO_RIGHT));
    crest->Edges()->AddBoundaryLoop(outline);
    Note("v1", v1->Identifier());
    Note("v2", v2->Identifier());
    Note("v3", v3->Identifier());
    Note("p1", p1->Identifier());
    Note("p2", p2->Identifier());
    Note("p3", p3->Identifier());
    Note("loop", outline->Identifier());
}

} // namespace

const std::vector<std::pair<std::string, int>> &EveryKindKeys()
{
    return keys;
}

int EveryKindId(const char *key)
{
    static const std::vector<std::pair<std::string, int>> built = [] {
        StrovaContext context;
        delete BuildEveryKind(&context);
        return keys;
    }();
    for (const auto &each : built)
        if (each.first == key)
            return each.second;
    return 0;
}

StrovaModel *BuildEveryKind(StrovaContext *context)
{
    keys.clear();
    StrovaCoordinateSystem *system = new StrovaCoordinateSystem(
        context, Text("Field"), StrovaCoordinateSystem::LUF, nullptr, Text("x"), Text("m"), Text("y"), Text("m"),
        Text("z"), Text("m"), 1, 2, 3, 4, 6378137.0, 0.5, 45.0, 0.0, -3.5, 0.0, 500000.0, 0.0);
    StrovaModel *model = new StrovaModel(Text("Every"), system);
    Note("system", system->Identifier());
    model->SetRotation(12.5f);
    model->NameValuePairs()->SetNameValuePair(Text("operator"), Text("every kind"));
    model->NameValuePairs()->SetNameValuePair(Text("area"), Text("north"));

    // Structure, from the base up Base, Lower, Middle, Upper, Top, Erosion, Cap:
    // every unit between two horizons and the event between two horizons, so
    // that the neighbours older records name rebuild the same order.
    StrovaUnit *upperUnit = new StrovaUnit(Text("Upper"), model);
    StrovaUnit *lowerUnit = new StrovaUnit(Text("Lower"), model);
    StrovaBlock *block = new StrovaBlock(Text("B1"), model);
    StrovaHorizon *cap = new StrovaHorizon(Text("Cap"), model);
    StrovaHorizon *top = new StrovaHorizon(Text("Top"), model);
    StrovaHorizon *middle = new StrovaHorizon(Text("Middle"), model);
    StrovaHorizon *base = new StrovaHorizon(Text("Base"), model);
    StrovaEventDescr *erosion = model->MakeUnconformity(Text("Erosion"));
    StrovaLogicalOrderEntry *upwards[] = {base, lowerUnit, middle, upperUnit, top, erosion, cap};
    for (StrovaLogicalOrderEntry *entry : upwards)
        model->LogicalOrder()->InsertAtTop(entry);
    Note("unitUpper", upperUnit->Identifier());
    Note("unitLower", lowerUnit->Identifier());
    Note("block", block->Identifier());
    Note("horizonCap", cap->Identifier());
    Note("horizonTop", top->Identifier());
    Note("horizonMiddle", middle->Identifier());
    Note("horizonBase", base->Identifier());
    Note("eventErosion", erosion->Identifier());

    // Lookups: strings with an empty slot, and a table.
    StrovaLookup *zones = new StrovaLookup(Text("zones"), 3, model);
    zones->SetNthItem(0, new StrovaLookupString(context, Text("upper")));
    zones->SetNthItem(2, new StrovaLookupString(context, Text("lower")));
    StrovaLookup *ranges = new StrovaLookup(Text("ranges"), 2, model);
    ranges->SetNthItem(1, new StrovaLookupTable(context, 2, new float[4]{0.0f, 0.25f, 0.25f, 1.0f}));
    Note("lookupZones", zones->Identifier());
    Note("lookupRanges", ranges->Identifier());

    // Sections.
    StrovaSection *fault =
        new StrovaSection(StrovaCoordinateSystem::LUF, Text("F1"), model, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
    StrovaSection *lease = new StrovaSection(StrovaCoordinateSystem::LUF, Text("L1"), model,
                                             StrovaSurface::LEASE_BOUNDARY, 0, 2, 0, 2, -999.0f);
    StrovaSection *salt = new StrovaSection(StrovaCoordinateSystem::LUF, Text("S1"), model, StrovaSurface::SALT_DOME, 0,
                                            2, 0, 2, -999.0f);
    Note("sectionFault", fault->Identifier());
    Note("sectionLease", lease->Identifier());
    Note("sectionSalt", salt->Identifier());

    // Reference surfaces: crest from triplets with a colour and a second IJ
    // surface; floor on regular axes.
    float triplets[18] = {0, 10, 20, 0, 10, 20, 0, 0, 0, 10, 10, 10, 100, 104, 108, 112, 116, 120};
    StrovaReferenceSurface *crest = new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0, 3, 0, 2, -999.0f,
                                                               triplets, StrovaSurface::HORIZON);
    StrovaColor ochre(context, 0.8f, 0.5f, 0.2f, Text("ochre"));
    crest->SetColor(ochre);
    float patch[4] = {1, 2, 3, 4};
    new StrovaIJSurface(crest, StrovaCoordinateSystem::LUF, system->Axis(0), 5.0f, 2.0f, 0, 2, system->Axis(1), 7.0f,
                        3.0f, 0, 2, -1.0f, patch);
    float depths[6] = {150, 151, 152, 160, 161, 162};
    StrovaReferenceSurface *floor =
        new StrovaReferenceSurface(model, StrovaCoordinateSystem::LUF, 0.0f, 10.0f, 0, 3, 0.0f, 10.0f, 0, 2, -999.0f,
                                   depths, StrovaSurface::UNCONFORMITY);
    // The lease boundary's triangulated surface (the model finds those of
    // sections and horizons by identifier, which node parameters need).
    float corners[15] = {0, 0, 100, 10, 0, 101, 10, 10, 102, 0, 10, 103, 5, 5, 104.5f};
    int faces[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    StrovaTriangulatedSurface *tsurf = lease->CreateTriangulatedSurface(5, corners, 4, faces);
    new StrovaSOctTreeNode(tsurf, 0.0f, 10.0f, 0.0f, 10.0f, 100.0f, 105.0f, 2, 2, 1);
    Note("crest", crest->Identifier());
    Note("floor", floor->Identifier());
    Note("tsurf", tsurf->Identifier());

    // Block units of B1 with Top between them, their macro volume, a geobody,
    // an intersection, a reservoir and stair steps.
    linked::Structure linkedStructure =
        linked::LinkStructure(context, model, block, upperUnit, lowerUnit, top, fault, lease, crest);
    StrovaBlockUnit *upper = linkedStructure.upper;
    Note("blockUnitUpper", upper->Identifier());
    Note("blockUnitGeometry", upper->GridGeometry(0)->Identifier());
    Note("blockUnitLower", linkedStructure.lower->Identifier());
    Note("horizonSurface", linkedStructure.between->Identifier());
    Note("macroVolume", linkedStructure.volume->Identifier());
    Note("side", linkedStructure.side->Identifier());
    Note("geobody", linkedStructure.geobody->Identifier());
    Note("geobodyPart", linkedStructure.part->Identifier());
    Note("geobodyVolume", linkedStructure.body->Identifier());
    Note("intersection", linkedStructure.intersection->Identifier());
    Note("reservoir", linkedStructure.reservoir->Identifier());

    // The upper block unit's porosity in a time step of its group, which a
    // model property group names.
    linked::Group group = linked::AddPropertyGroup(model, upper);
    Note("propertyPoroBlockUnit", group.porosity->Identifier());
    Note("propertyGroup", group.group->Identifier());
    Note("modelPropertyGroup", group.modelGroup->Identifier());

    // The model's grid geometries.
    StrovaGeometry *root = BuildRoot(context, model, zones, ranges);
    StrovaGrid *spanned = new StrovaGrid(context, StrovaCoordinateSystem::LUF, nullptr, 0.0f, 10.0f, 0, 3, nullptr,
                                         0.0f, 10.0f, 0, 2, 0.0f, 1.0f, 0, 3);
    StrovaGeometry *span = new StrovaGeometry(model, spanned, -999.0f, crest, 0.0f, floor, 0.0f);
    model->AddGeometry(span);
    Note("spanned", span->Identifier());

    // The model's colour tables.
    StrovaColorTable *listed = new StrovaColorTable(model, 3, StrovaColorTable::BLUE);
    fixture::AddRows(context, listed);
    model->ColorTableList()->AddTableFor(Text("Porosity"), listed);

    BuildWireframe(context, crest, fault->NthIJSurface(0), tsurf, root);

    // A well through the upper block unit: a regular sampling with a float and
    // an int log, a listed sampling, a cell and a crossing of the fault.
    linked::Well well = linked::AddWell(model, upper, fault);
    Note("wellbore", well.wellbore->Identifier());
    Note("samplingRegular", well.regular->Identifier());
    Note("samplingListed", well.listed->Identifier());

    // Two change records with fixed times, the first linked to the second.
    StrovaHistory *first = new StrovaHistory(model, Text("moved the top"), Text("move top 5"));
    StrovaHistory *second = new StrovaHistory(model, Text("renamed"), Text(""));
    first->TimeStamp()->Replace("Mon Jan  2 03:04:05 2006\n");
    second->TimeStamp()->Replace("Tue Feb 10 23:59:00 2015\n");
    first->AddObjectChanged(top);
    first->AddRelatedObject(upperUnit);
    first->AddRelatedHistory(second);
    second->AddObjectChanged(model);
    Note("historyFirst", first->Identifier());
    Note("historySecond", second->Identifier());
    return model;
}
