#ifndef STROVAPREV30VALIDATORRULE_H
#define STROVAPREV30VALIDATORRULE_H

#include "StrovaVersionRule.h"

// Passes every model; carries a tolerance factor that only its description shows.
class StrovaPreV30ValidatorRule : public StrovaVersionRule
{
public:
    StrovaPreV30ValidatorRule();
    virtual void print(StrovaReporter *reporter);
    virtual STVERR apply(StrovaClassificationContext *context);
    void toleranceFactor(double factor);
    double toleranceFactor() const;

private:
    friend struct StrovaTestAccess;

    double _toleranceFactor;
};

#endif
