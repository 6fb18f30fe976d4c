#include "StrovaColor.h"
#include "FileFormat.hpp"
#include "StrovaContext.h"
#include "SKVString.h"
#include "Extra.hpp"
#include "RecordFields.hpp"
#include "RecordWalk.hpp"

#include <climits>
#include <cmath>

namespace {

// n is stored as (n + 1) / 256, worked out in double so that no int
// overflows on the way.
float FromInteger(int n)
{
    return static_cast<float>((static_cast<double>(n) + 1.0) / 256.0);
}

// The integer part of c * 256, less 1. Components far outside 0 to 1 end at
// the int range instead of overflowing; a NaN counts as 0.
int ToInteger(float c)
{
    double whole = std::trunc(static_cast<double>(c) * 256.0);
    if (std::isnan(whole))
        whole = 0.0;
    double n = whole - 1.0;
    if (n <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (n >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(n);
}

} // namespace

StrovaColor::StrovaColor(StrovaColor &otherColor)
    : StrovaColor(otherColor.context, otherColor.red, otherColor.green, otherColor.blue, otherColor.ColorName())
{
}

StrovaColor::StrovaColor(StrovaContext *contextIn, int redIn, int greenIn, int blueIn, char *name)
    : StrovaColor(contextIn, FromInteger(redIn), FromInteger(greenIn), FromInteger(blueIn), name)
{
}

StrovaColor::StrovaColor(StrovaContext *contextIn, float redIn, float greenIn, float blueIn, char *name)
    : StrovaObject(contextIn), colorName(new SKVString("")), red(0.0f), green(0.0f), blue(0.0f), context(contextIn)
{
    isA = S_StrovaColor;
    SetColor(redIn, greenIn, blueIn, name);
}

// No identifier is stored: a colour read back keeps the one it drew.
StrovaColor::StrovaColor(StrovaContext *contextIn, FILE *archiveFile)
    : StrovaColor(contextIn, 0.0f, 0.0f, 0.0f, nullptr)
{
    RecordReader reader(context, archiveFile, context->ReadFileVersion());
    Fields(reader);
}

StrovaColor::~StrovaColor()
{
    delete colorName;
    colorName = nullptr;
}

void StrovaColor::SetColor(int redInt, int greenInt, int blueInt, char *name)
{
    SetColor(FromInteger(redInt), FromInteger(greenInt), FromInteger(blueInt), name);
}

void StrovaColor::SetColor(float redIn, float greenIn, float blueIn, char *name)
{
    red = redIn;
    green = greenIn;
    blue = blueIn;
    colorName->Replace(name != nullptr ? name : "");
}

void StrovaColor::GetColor(int &redOut, int &greenOut, int &blueOut)
{
    redOut = ToInteger(red);
    greenOut = ToInteger(green);
    blueOut = ToInteger(blue);
}

void StrovaColor::GetColor(float &redOut, float &greenOut, float &blueOut)
{
    redOut = red;
    greenOut = green;
    blueOut = blue;
}

char *StrovaColor::ColorName()
{
    return colorName->NonNullString();
}

STROVABOOL StrovaColor::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaColor)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

void StrovaColor::Archive(StrovaContext *contextIn, FILE *archiveFile)
{
    RecordWriter writer(contextIn, archiveFile, contextIn->FileVersion());
    Fields(writer);
}

// Files before kColorsFrom hold no colours: nothing is read or written.
template <class Walk>
void StrovaColor::Fields(Walk &w)
{
    if (Before(w.Version(), kColorsFrom))
        return;
    w.Name(colorName);
    w.Field(red);
    w.Field(green);
    bool endedBefore = false;
    if constexpr (Walk::kReading)
        endedBefore = RecordEndedBefore(w.File());
    w.Field(blue);
    if constexpr (Walk::kReading)
        CheckRecordEnd(w.Context(), w.File(), endedBefore);
}

template void StrovaColor::Fields(RecordReader &);
template void StrovaColor::Fields(RecordWriter &);
