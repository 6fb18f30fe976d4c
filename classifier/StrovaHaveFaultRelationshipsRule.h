#ifndef STROVAHAVEFAULTRELATIONSHIPSRULE_H
#define STROVAHAVEFAULTRELATIONSHIPSRULE_H

#include "StrovaRule.h"

class StrovaGeometry;
class StrovaSection;
class StrovaSurface;

// Passes a model each of whose fault sections some grid refers to.
class StrovaHaveFaultRelationshipsRule : public StrovaRule
{
public:
    StrovaHaveFaultRelationshipsRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;

    short CheckList(StrovaSection **sections, int count);
    short TestGeometry(StrovaGeometry *geometry, StrovaSection **sections, int count);
    void TestList(StrovaSurface *surface, StrovaSection **sections, int count);

    // Where each listed section stands and how many are left unmarked, set only while
    // apply runs, so that marking stays constant time per record.
    struct SectionIndex;
    SectionIndex *index;
};

#endif
