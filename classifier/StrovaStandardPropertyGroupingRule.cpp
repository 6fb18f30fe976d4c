/*
 * Checks that each property group forms a full grid of owners by types, with no cell filled twice
 * in one time step. apply feeds TestPropertyGroup the groups held by the model itself, then those
 * of its units, then those of its geobodies, and returns -1 at the first group that fails. A
 * property without an owner fails its group.
 */
#include "StrovaStandardPropertyGroupingRule.h"

#include "RuleSupport.hpp"
#include "SKVString.h"
#include "StrovaArray.h"
#include "StrovaClassificationContext.h"
#include "StrovaGeobody.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaReporter.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaUnit.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace {

// The type text of a property's data; none counts as empty text.
std::string TypeText(StrovaProperty *property)
{
    // Each link of the chain may be null and falls through to the empty text, so properties
    // without a type count as sharing one type.
    StrovaArray *data = property->Data();
    SKVString *type = data != nullptr ? data->PropertyType() : nullptr;
    const char *text = type != nullptr ? type->String() : nullptr;
    return text != nullptr ? text : "";
}

// Appends a text to an insertion-ordered list unless the set already holds it.
void AddOnce(std::unordered_set<std::string> &seen, std::vector<std::string> &ordered, const std::string &text)
{
    // insert reports in second whether the text was new, so the list keeps the first occurrence
    // only.
    if (seen.insert(text).second)
        ordered.push_back(text);
}

} // namespace

StrovaStandardPropertyGroupingRule::StrovaStandardPropertyGroupingRule() {}

void StrovaStandardPropertyGroupingRule::print(StrovaReporter *reporter)
{
    *reporter << "StrovaStandardPropertyGroupingRule:\n";
}

STVERR StrovaStandardPropertyGroupingRule::apply(StrovaClassificationContext *context)
{
    STVERR code;
    if (TakeOver(context, &code))
        return code;
    StrovaModel *model = context->model();
    if (model == nullptr)
        return 0;
    StrovaPropertyGroup *group;
    for (int i = 0; (group = model->NthStrovaPropertyGroup(i)) != nullptr; i++) {
        if (TestPropertyGroup(model, group) != 0)
            return -1;
    }
    StrovaUnit *unit;
    for (int u = 0; (unit = model->NthStrovaUnit(u)) != nullptr; u++) {
        for (int i = 0; (group = unit->NthStrovaPropertyGroup(i)) != nullptr; i++) {
            if (TestPropertyGroup(model, group) != 0)
                return -1;
        }
    }
    StrovaGeobody *geobody;
    for (int g = 0; (geobody = model->NthStrovaGeobody(g)) != nullptr; g++) {
        for (int i = 0; (group = geobody->NthStrovaPropertyGroup(i)) != nullptr; i++) {
            if (TestPropertyGroup(model, group) != 0)
                return -1;
        }
    }
    return 0;
}

STVERR StrovaStandardPropertyGroupingRule::TestPropertyGroup(StrovaModel *, StrovaPropertyGroup *group)
{
    // keys collects the owner and type pairs of the whole group, while the two lists hold the
    // distinct owners and types whose combinations are looked up at the end.
    std::unordered_set<std::string> keys;
    std::unordered_set<std::string> ownerSet, typeSet;
    std::vector<std::string> owners, types;
    StrovaTimeStepGroup *step;
    for (int t = 0; (step = group->NthTimeStepGroup(t)) != nullptr; t++) {
        // Started afresh for each step, since the same owner and type may come back in another
        // time step but not twice in one.
        std::unordered_set<std::string> stepKeys;
        StrovaProperty *property;
        for (int p = 0; (property = step->NthStrovaProperty(p)) != nullptr; p++) {
            std::string owner;
            if (!StrovaRules::PropertyOwner(property, &owner))
                return -1;
            std::string type = TypeText(property);
            std::string key = owner + "/" + type;
            // Two properties of one type on one owner in one time step.
            if (!stepKeys.insert(key).second)
                return -1;
            keys.insert(key);
            AddOnce(ownerSet, owners, owner);
            AddOnce(typeSet, types, type);
        }
    }
    // Every owner of the group carries every type of it, over all time steps together.
    for (const std::string &owner : owners) {
        // Properties A/x in step 0 and B/x in step 1 pass, as the steps are pooled. Adding A/y to
        // either step makes y a type of the group, and the missing B/y then fails it. A group
        // without properties has nothing to look up and passes.
        for (const std::string &type : types) {
            if (keys.find(owner + "/" + type) == keys.end())
                return -1;
        }
    }
    return 0;
}
