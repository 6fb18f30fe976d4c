#ifndef STROVALGRIDRULE_H
#define STROVALGRIDRULE_H

#include "StrovaRule.h"

class StrovaGeometry;

// Passes a model each of whose refined grids carries an "LGRID" property.
class StrovaLGRIDRule : public StrovaRule
{
public:
    StrovaLGRIDRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);

private:
    friend struct StrovaTestAccess;

    int TestGeometry(StrovaGeometry *geometry);
};

#endif
