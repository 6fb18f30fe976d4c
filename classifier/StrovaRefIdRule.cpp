/*
 * Walks each grid and its tree of refinements, recording the reference identifier of each geometry
 * that is a refinement, and fails at the first repeat. The record is kept in members that apply
 * fills and clears, so one rule object must not be applied twice at the same time. Because it is
 * cleared only per application, an identifier used under two different grids counts as a repeat
 * too.
 */
#include "StrovaRefIdRule.h"

#include "RuleSupport.hpp"
#include "StrovaClassificationContext.h"
#include "StrovaGeometry.h"
#include "StrovaModel.h"
#include "StrovaReporter.h"

#include <algorithm>
#include <vector>

namespace {

// Both the starting size of the list and the step by which it grows.
const int kRefIdChunk = 100;

} // namespace

StrovaRefIdRule::StrovaRefIdRule() : alloc(0), count(0), refIds(nullptr) {}

void StrovaRefIdRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaRefIdRule:\n";
}

STVERR StrovaRefIdRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;

    // The list lives for this application only; it goes however the walk ends.
    struct Release
    {
        StrovaRefIdRule *rule;
        ~Release()
        {
            // Resetting the members as well as freeing the list leaves the object ready for
            // another application.
            delete[] rule->refIds;
            rule->refIds = nullptr;
            rule->alloc = 0;
            rule->count = 0;
            rule->recorded.clear();
        }
    } release{this};
    // Allocated after the guard exists, so an exception from here on still leads to the clean-up.
    refIds = new int[kRefIdChunk];
    alloc = kRefIdChunk;
    count = 0;
    recorded.clear();

    STROVABOOL passed = StrovaRules::WalkGrids(
        model, [this](StrovaGeometry *geometry) -> STROVABOOL { return TestGeometry(geometry) != 0 ? 1 : 0; });
    return passed ? 0 : -1;
}

int StrovaRefIdRule::TestGeometry(StrovaGeometry *geometry)
{
    // Depth first, each geometry before its refinements and those in order; kept on a stack
    // of our own so that deep refinement trees cannot exhaust the call stack.
    std::vector<StrovaGeometry *> pending(1, geometry);
    while (!pending.empty()) {
        StrovaGeometry *current = pending.back();
        pending.pop_back();
        // A geometry that is not itself a refinement has no identifier to check, but its
        // refinements are still visited below.
        if (current->LGRType() != StrovaGeometry::S_NOT_LGR) {
            int id = current->ReferenceID();
            // The insertion both looks up and records; it reports false for a repeat, which
            // therefore never enters the list.
            if (!recorded.insert(id).second)
                return 0;
            // The 101st identifier finds 100 places taken and moves the list to one of 200. The
            // old list stays owned by the member until the copy is done, so a failed allocation
            // loses nothing.
            if (count == alloc) {
                int *grown = new int[alloc + kRefIdChunk];
                std::copy(refIds, refIds + count, grown);
                delete[] refIds;
                refIds = grown;
                alloc += kRefIdChunk;
            }
            refIds[count++] = id;
        }
        // Marks where this geometry's children begin, so that the reversal leaves entries already
        // waiting below them alone.
        size_t first = pending.size();
        StrovaGeometry *child;
        for (int i = 0; (child = current->NthLGR(i)) != nullptr; i++)
            pending.push_back(child);
        // The stack is popped from its end: children pushed as 0, 1, 2 become 2, 1, 0, and child 0
        // is visited next.
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
    }
    return 1;
}
