#ifndef STROVAGOODVOLUMERULE_H
#define STROVAGOODVOLUMERULE_H

#include "StrovaRule.h"

class StrovaModel;
class StrovaMacroVolume;
class StrovaPolyLineStub;
class cBagStrovaEdgeSet;

// Passes a model whose macro volumes are all closed by their edge sets.
class StrovaGoodVolumeRule : public StrovaRule
{
public:
    StrovaGoodVolumeRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;

    STVERR TestVolume(StrovaModel *model, StrovaMacroVolume *volume);
    STVERR TestBag(StrovaModel *model, cBagStrovaEdgeSet *edgeSets);
    int CountOfEdge(StrovaPolyLineStub *polyLine, cBagStrovaEdgeSet *edgeSets);

    // The polyline counts of the bag under test, set only while TestBag runs.
    struct EdgeCounts;
    EdgeCounts *edgeCounts;
};

#endif
