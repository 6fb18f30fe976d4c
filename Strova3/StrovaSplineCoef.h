#ifndef STROVASPLINECOEF_H
#define STROVASPLINECOEF_H

#include <cstdio>

class StrovaContext;
class cSetStrovaPoint;

// The linear, quadratic and cubic coefficients of one spline segment of a
// pillar, and the builder of the natural cubic splines between barriers.
class StrovaSplineCoef
{
private:
    // The next inner control point that shares its z with a neighbour.
    static int getNextBarrierIndex(cSetStrovaPoint *points, int prev_index);

public:
    StrovaSplineCoef();
    float B();
    float C();
    float D();
    void SetB(float bIn);
    void SetC(float cIn);
    void SetD(float dIn);
    float interpolate(float zmin, float dz) const;
    float derive(float dz) const;
    // Builds coordinate index (0 for x, 1 for y) of the points into coeffs. Java has no
    // use for it, so the generator does not see it.
    //<--
    static void rebuild(StrovaSplineCoef *coeffs, cSetStrovaPoint *points, int index);
    //-->

protected:
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);

private:
    // The pillar writes and reads its coefficients.
    friend class StrovaPillar;
    friend struct StrovaTestAccess;

    // The largest float in each until computed.
    float b;
    float c;
    float d;
};

#endif
