#ifndef STROVALOOKUPSTRING_H
#define STROVALOOKUPSTRING_H

#include "StrovaLookupItem.h"
#include <cstdio>

class SKVString;

// A lookup slot that translates its code into a text.
class StrovaLookupString : public StrovaLookupItem
{
public:
    virtual ~StrovaLookupString();
    StrovaLookupString(StrovaContext *context, char *translationString);
    SKVString *Translation();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    // The lookup reads and writes its items inside its own record.
    friend class StrovaLookup;
    friend struct StrovaTestAccess;

    StrovaLookupString(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);

    SKVString *translation;
};

#endif
