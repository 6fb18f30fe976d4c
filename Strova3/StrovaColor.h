#ifndef STROVACOLOR_H
#define STROVACOLOR_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class SKVString;

// A named RGB colour of three floats, 0 to 1 by convention and never clamped.
// The integer form stores n as (n + 1) / 256 and reads back c * 256 - 1, so
// 0 to 255 survive the round trip.
class StrovaColor : public StrovaObject
{
public:
    StrovaColor(StrovaColor &otherColor);
    StrovaColor(StrovaContext *context, int red, int green, int blue, char *name);
    StrovaColor(StrovaContext *context, float red, float green, float blue, char *name);
    virtual ~StrovaColor();
    void SetColor(int red, int green, int blue, char *name);
    void SetColor(float red, float green, float blue, char *name);
    void GetColor(int &redOut, int &greenOut, int &blueOut);
    void GetColor(float &redOut, float &greenOut, float &blueOut);
    char *ColorName();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    // The holders of colours write and read them inside their own records;
    // whether a record is present at all is theirs to decide.
    friend class StrovaBlockUnit;
    friend class StrovaGeobodyPart;
    friend class StrovaGeometry;
    friend class StrovaSurface;
    friend class StrovaColorTable;
    friend struct StrovaTestAccess;
    // The holders' record walks (RecordWalk.hpp) do it for them.
    friend class RecordReader;
    friend class RecordWriter;

    StrovaColor(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);

    SKVString *colorName;
    float red;
    float green;
    float blue;
    StrovaContext *context;

    template <class Walk>
    void Fields(Walk &w);
};

#endif
