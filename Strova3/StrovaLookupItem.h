#ifndef STROVALOOKUPITEM_H
#define STROVALOOKUPITEM_H

#include "StrovaObject.h"
#include <cstdio>

// The content of one lookup slot: a text or a small table of numbers. No
// object is of this class itself; each kind writes its own record.
class StrovaLookupItem : public StrovaObject
{
public:
    StrovaLookupItem(StrovaContext *context);
    virtual ~StrovaLookupItem();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

protected:
    // The owning lookup writes its items' records inside its own.
    friend class StrovaLookup;
    friend struct StrovaTestAccess;

    virtual void Archive(StrovaContext *context, FILE *archiveFile) = 0;
};

#endif
