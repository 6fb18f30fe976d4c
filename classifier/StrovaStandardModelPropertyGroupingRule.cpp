/*
 * Fails a model in which the groups of one model property group lie on different sets of owners.
 * The first group, taken over all its time steps, sets the reference, and each later group is held
 * against it in two parts: GatherOwners stops at an owner outside the reference, and a size
 * comparison catches an owner that is missing. The first mismatch ends the walk with -1.
 */
#include "StrovaStandardModelPropertyGroupingRule.h"

#include "RuleSupport.hpp"
#include "StrovaClassificationContext.h"
#include "StrovaModel.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaReporter.h"
#include "StrovaTimeStepGroup.h"

#include <string>
#include <unordered_set>

namespace {

// Gathers the owners of every property of every time step of the group; false at the first
// property without owner, or, when allowed is given, whose owner is not among them.
bool GatherOwners(StrovaPropertyGroup *group, const std::unordered_set<std::string> *allowed,
                  std::unordered_set<std::string> *owners)
{
    StrovaTimeStepGroup *step;
    // The walk ends at the first null step, so a group without time steps leaves the owner set
    // empty and still returns true.
    for (int t = 0; (step = group->NthTimeStepGroup(t)) != nullptr; t++) {
        StrovaProperty *property;
        for (int p = 0; (property = step->NthStrovaProperty(p)) != nullptr; p++) {
            std::string owner;
            if (!StrovaRules::PropertyOwner(property, &owner))
                return false;
            if (allowed != nullptr && allowed->find(owner) == allowed->end())
                return false;
            owners->insert(owner);
        }
    }
    return true;
}

} // namespace

StrovaStandardModelPropertyGroupingRule::StrovaStandardModelPropertyGroupingRule() {}

void StrovaStandardModelPropertyGroupingRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaStandardModelPropertyGroupingRule:\n";
}

STVERR StrovaStandardModelPropertyGroupingRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    // When TakeOver returns true, its code is the result and the model is not looked at here.
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;
    StrovaModelPropertyGroup *modelGroup;
    for (int m = 0; (modelGroup = model->NthStrovaModelPropertyGroup(m)) != nullptr; m++) {
        StrovaPropertyGroup *first = modelGroup->NthGroup(0);
        if (first == nullptr)
            continue;
        // The reference is built anew for each model property group, so two of them may lie on
        // different owners.
        std::unordered_set<std::string> owners;
        if (!GatherOwners(first, nullptr, &owners))
            return -1;
        StrovaPropertyGroup *group;
        for (int g = 1; (group = modelGroup->NthGroup(g)) != nullptr; g++) {
            std::unordered_set<std::string> own;
            if (!GatherOwners(group, &owners, &own))
                return -1;
            // own holds nothing outside owners by now, so equal sizes mean equal sets: with owners
            // {A, B}, a group on A alone gives 1 against 2 and fails.
            if (own.size() != owners.size())
                return -1;
        }
    }
    return 0;
}
