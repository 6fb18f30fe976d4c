#ifndef STROVAREFIDRULE_H
#define STROVAREFIDRULE_H

#include "StrovaRule.h"

#include <unordered_set>

class StrovaGeometry;

// Passes a model whose grid refinements all have different reference identifiers.
class StrovaRefIdRule : public StrovaRule
{
public:
    StrovaRefIdRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;

    int TestGeometry(StrovaGeometry *geometry);

    int alloc;
    int count;
    int *refIds;
    // The same identifiers as refIds, hashed: a look-up per refinement must not walk the list.
    std::unordered_set<int> recorded;
};

#endif
