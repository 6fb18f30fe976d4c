#ifndef STROVAPOINT_H
#define STROVAPOINT_H

#include <cstdio>

class StrovaContext;
class cSetStrovaPoint;

// A point of three floats: the control points of a spline pillar and the
// points it computes.
class StrovaPoint
{
public:
    StrovaPoint(float xIn, float yIn, float zIn);
    StrovaPoint(StrovaPoint *in);
    StrovaPoint(const StrovaPoint &other);
    ~StrovaPoint();
    float X();
    float Y();
    float Z();
    void SetX(float xIn);
    void SetY(float yIn);
    void SetZ(float zIn);
    //<-- by-value results and the coordinates themselves have no Java form
    StrovaPoint operator+(const StrovaPoint &other);
    StrovaPoint operator-(const StrovaPoint &other);
    StrovaPoint operator*(float factor);
    StrovaPoint operator/(float divisor);
    // Coordinate i: 0 gives x, 1 y, 2 z; any other index gives 0.
    float operator[](int i);

    float x;
    float y;
    float z;
    //-->

protected:
    void Archive(StrovaContext *context, FILE *archiveFile);
    StrovaPoint(StrovaContext *context, FILE *archiveFile);

private:
    // The control-point set writes and reads the records.
    friend class cSetStrovaPoint;
    friend struct StrovaTestAccess;
};

#endif
