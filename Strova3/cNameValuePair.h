#ifndef CNAMEVALUEPAIR_H
#define CNAMEVALUEPAIR_H

#include "boolSupport.h"
#include <cstdio>

class SKVString;
class StrovaContext;

// The model's name/value texts, kept sorted by name (byte order) with
// unique names; the list owns every string it holds.
class cNameValuePair
{
protected:
    cNameValuePair();
    ~cNameValuePair();
    int NdxOf(char *name);
    void Archive(StrovaContext *context, FILE *archiveFile);
    cNameValuePair(StrovaContext *context, FILE *archiveFile);

public:
    char *NthName(int ordinal);
    char *NthValue(int ordinal);
    int Count();
    STROVABOOL Contains(char *name);
    void SetNameValuePair(char *name, char *value);
    char *GetNameValuePair(char *name);

private:
    friend class StrovaModel;
    friend struct StrovaTestAccess;

    cNameValuePair(const cNameValuePair &other);
    cNameValuePair &operator=(const cNameValuePair &other);
    void Grow();
    void EmptySelf();

    SKVString **names;
    SKVString **values;
    int allocated;
    int count;
};

#endif
