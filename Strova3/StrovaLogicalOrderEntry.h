#ifndef STROVALOGICALORDERENTRY_H
#define STROVALOGICALORDERENTRY_H

#include "StrovaHistoryObject.h"

class StrovaContext;

// What the logical order can hold: units, horizons and event descriptions.
// It sets no type code; its subclasses set theirs.
class StrovaLogicalOrderEntry : public StrovaHistoryObject
{
public:
    StrovaLogicalOrderEntry(StrovaContext *context);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend struct StrovaTestAccess;
};

#endif
