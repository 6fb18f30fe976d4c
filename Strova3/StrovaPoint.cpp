/*
 * Keeps three float coordinates, with arithmetic that returns new points and leaves both operands
 * unchanged. The record is the three coordinates in the order x, y, z, and the writer and the
 * reading constructor must keep to that same order.
 */
#include "StrovaPoint.h"
#include "Extra.hpp"

StrovaPoint::StrovaPoint(float xIn, float yIn, float zIn) : x(xIn), y(yIn), z(zIn) {}

StrovaPoint::StrovaPoint(StrovaPoint *in) : x(0.0f), y(0.0f), z(0.0f)
{
    // A null pointer is accepted and leaves the point at the origin set by the initialisers.
    if (in != nullptr) {
        x = in->x;
        y = in->y;
        z = in->z;
    }
}

StrovaPoint::StrovaPoint(const StrovaPoint &other) : x(other.x), y(other.y), z(other.z) {}

StrovaPoint::~StrovaPoint() {}

float StrovaPoint::X()
{
    return x;
}

float StrovaPoint::Y()
{
    return y;
}

float StrovaPoint::Z()
{
    return z;
}

void StrovaPoint::SetX(float xIn)
{
    x = xIn;
}

void StrovaPoint::SetY(float yIn)
{
    y = yIn;
}

void StrovaPoint::SetZ(float zIn)
{
    z = zIn;
}

StrovaPoint StrovaPoint::operator+(const StrovaPoint &other)
{
    return StrovaPoint(x + other.x, y + other.y, z + other.z);
}

StrovaPoint StrovaPoint::operator-(const StrovaPoint &other)
{
    return StrovaPoint(x - other.x, y - other.y, z - other.z);
}

StrovaPoint StrovaPoint::operator*(float factor)
{
    return StrovaPoint(x * factor, y * factor, z * factor);
}

StrovaPoint StrovaPoint::operator/(float divisor)
{
    return StrovaPoint(x / divisor, y / divisor, z / divisor);
}

// For a point (4, 5, 6), index 1 gives 5, while 3 and -1 both reach the default and give 0.
float StrovaPoint::operator[](int i)
{
    switch (i) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        return 0.0f;
    }
}

void StrovaPoint::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfprintf(context, archiveFile, x);
    myfprintf(context, archiveFile, y);
    myfprintf(context, archiveFile, z);
}

// The coordinates start at zero so that they hold defined values before the reads fill them in.
StrovaPoint::StrovaPoint(StrovaContext *context, FILE *archiveFile) : x(0.0f), y(0.0f), z(0.0f)
{
    myfscanf(context, archiveFile, &x);
    myfscanf(context, archiveFile, &y);
    myfscanf(context, archiveFile, &z);
}
