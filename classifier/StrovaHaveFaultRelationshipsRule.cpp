/*
 * Checks that each fault section of the model is the parent surface of something recorded in the
 * grid geometries. The apply method lists the sections and walks the grids; TestGeometry passes
 * parent surfaces to TestList, which marks a section by clearing its entry, and CheckList tells
 * whether any remain. The index member gives TestList and CheckList a quick route while apply
 * runs, and both fall back to scanning the list when it is null.
 */
#include "StrovaHaveFaultRelationshipsRule.h"

#include "RuleSupport.hpp"
#include "StrovaClassificationContext.h"
#include "StrovaGeometry.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"
#include "StrovaSection.h"
#include "StrovaStairSteppedFault.h"
#include "StrovaSurface.h"
#include "StrovaSurfaceCell.h"
#include "StrovaSurfaceToGrid.h"

#include <unordered_map>
#include <vector>

// A marked entry of the list is cleared to null.
struct StrovaHaveFaultRelationshipsRule::SectionIndex
{
    // Keyed by the base class pointer, the type in which parent surfaces arrive, so a section and
    // its surface compare as one address.
    std::unordered_map<const StrovaSurface *, int> position;
    int unmarked = 0;
};

StrovaHaveFaultRelationshipsRule::StrovaHaveFaultRelationshipsRule() : index(nullptr) {}

void StrovaHaveFaultRelationshipsRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaHaveFaultRelationshipsRule:\n";
}

STVERR StrovaHaveFaultRelationshipsRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;
    std::vector<StrovaSection *> sections = StrovaRules::FaultSections(model);
    int count = static_cast<int>(sections.size());
    SectionIndex lookup;
    for (int i = 0; i < count; i++) {
        // A section listed twice is counted once, at its first position: the list A, B, A gives A
        // at 0, B at 1 and unmarked 2.
        if (lookup.position.emplace(sections[i], i).second)
            lookup.unmarked++;
    }
    index = &lookup;
    StrovaSection **list = sections.data();
    // The list is looked at after each geometry, so even an empty one costs the first
    // geometry's test.
    StrovaRules::WalkGrids(model,
                           [&](StrovaGeometry *geometry) -> STROVABOOL { return TestGeometry(geometry, list, count); });
    // Has to run while index is still set, as a repeated section leaves a second entry that is
    // never cleared and that a scan would report as unmarked. Without fault sections the count is
    // 0 and the model passes.
    STVERR result = CheckList(list, count) ? -1 : 0;
    // The index points to a local of this function and must not outlive it.
    index = nullptr;
    return result;
}

short StrovaHaveFaultRelationshipsRule::CheckList(StrovaSection **sections, int count)
{
    if (index != nullptr)
        return index->unmarked > 0 ? 1 : 0;
    for (int i = 0; i < count; i++) {
        if (sections[i] != nullptr)
            return 1;
    }
    return 0;
}

short StrovaHaveFaultRelationshipsRule::TestGeometry(StrovaGeometry *geometry, StrovaSection **sections, int count)
{
    {
        // The inner braces end the life of this object once the three kinds of records are read,
        // before CheckList runs.
        StrovaRules::LoadedGeometry loaded(geometry);
        StrovaStairSteppedFault *fault;
        // A fault section is marked by a stair-stepped fault, a surface-to-grid record or a
        // surface cell; one of them is enough.
        for (int i = 0; (fault = geometry->NthStairSteppedFault(i)) != nullptr; i++) {
            StrovaIJSurface *surface = fault->Surface();
            if (surface != nullptr)
                TestList(surface->ParentSurface(), sections, count);
        }
        StrovaSurfaceToGrid *record;
        for (int i = 0; (record = geometry->NthSurfaceToGrid(i)) != nullptr; i++) {
            StrovaIJSurface *surface = record->Surface();
            if (surface != nullptr)
                TestList(surface->ParentSurface(), sections, count);
        }
        StrovaSurfaceCell *cell;
        for (int i = 0; (cell = geometry->NthSurfaceCell(i)) != nullptr; i++) {
            StrovaIJSurface *surface = cell->Surface();
            if (surface != nullptr)
                TestList(surface->ParentSurface(), sections, count);
        }
    }
    // 1 while some section is still unmarked: the walk goes on.
    return CheckList(sections, count);
}

void StrovaHaveFaultRelationshipsRule::TestList(StrovaSurface *surface, StrovaSection **sections, int count)
{
    if (surface == nullptr)
        return;
    if (index != nullptr) {
        auto found = index->position.find(surface);
        // The null test keeps a section met again, for instance through several cells, from
        // lowering unmarked twice.
        if (found != index->position.end() && found->second < count && sections[found->second] != nullptr) {
            sections[found->second] = nullptr;
            index->unmarked--;
        }
        // Surfaces that are not among the fault sections end here without effect.
        return;
    }
    for (int i = 0; i < count; i++) {
        if (sections[i] != nullptr && static_cast<StrovaSurface *>(sections[i]) == surface) {
            sections[i] = nullptr;
            return;
        }
    }
}
