/*
 * Computes and evaluates the cubic pieces that carry a coordinate along a list of points. The
 * builder cuts the list at points that share their z with a neighbour and solves each stretch on
 * its own, giving one coefficient set per interval. The evaluators take the distance dz from the
 * interval's start, which runs from 0 to 1 to match the builder's unit spacing.
 */
#include "StrovaSplineCoef.h"
#include "Extra.hpp"
#include "StrovaPoint.h"
#include "cSetStrovaPoint.h"

#include <cfloat>
#include <climits>
#include <vector>

namespace {

float PointZ(cSetStrovaPoint *points, int m)
{
    return points->NthObject(m)->Z();
}

} // namespace

// The last point also counts as a barrier, and INT_MAX means none is left. With z of 0, 1, 1, 2,
// 3, successive calls starting from 0 give 1, 2, 4 and INT_MAX.
int StrovaSplineCoef::getNextBarrierIndex(cSetStrovaPoint *points, int prev_index)
{
    int n = points == nullptr ? 0 : points->Count();
    if (prev_index == INT_MAX || prev_index >= n - 1)
        return INT_MAX;
    for (int m = prev_index < 0 ? 1 : prev_index + 1; m <= n - 2; m++) {
        float z = PointZ(points, m);
        if (z == PointZ(points, m - 1) || z == PointZ(points, m + 1))
            return m;
    }
    return n - 1;
}

StrovaSplineCoef::StrovaSplineCoef() : b(FLT_MAX), c(FLT_MAX), d(FLT_MAX) {}

float StrovaSplineCoef::B()
{
    return b;
}

float StrovaSplineCoef::C()
{
    return c;
}

float StrovaSplineCoef::D()
{
    return d;
}

void StrovaSplineCoef::SetB(float bIn)
{
    b = bIn;
}

void StrovaSplineCoef::SetC(float cIn)
{
    c = cIn;
}

void StrovaSplineCoef::SetD(float dIn)
{
    d = dIn;
}

float StrovaSplineCoef::interpolate(float zmin, float dz) const
{
    return zmin + dz * (b + dz * (c + dz * d));
}

float StrovaSplineCoef::derive(float dz) const
{
    return b + dz * (2.0f * c + 3.0f * d * dz);
}

// A natural cubic spline on a uniform parameter (one unit per interval),
// built piece by piece between barriers. The working arrays take the size of
// the point list, so any number of points is safe.
void StrovaSplineCoef::rebuild(StrovaSplineCoef *coeffs, cSetStrovaPoint *points, int index)
{
    if (coeffs == nullptr || points == nullptr)
        return;
    int n = points->Count();
    // With fewer than two points coeffs is left as it was; otherwise it needs room for n - 1
    // entries.
    if (n < 2)
        return;
    const float h = 1.0f;
    std::vector<float> p(n), s(n), u(n), v(n), w(n);
    for (int m = 0; m < n; m++)
        p[m] = (*points->NthObject(m))[index];

    int imin = 0;
    int imax = getNextBarrierIndex(points, 0);
    while (imin != INT_MAX && imax != INT_MAX) {
        // With zero coefficients interpolate returns the start value over the whole interval, so
        // the coordinate does not slope between points of equal z.
        if (PointZ(points, imin) == PointZ(points, imax)) {
            for (int m = imin; m < imax; m++) {
                coeffs[m].b = 0.0f;
                coeffs[m].c = 0.0f;
                coeffs[m].d = 0.0f;
            }
        } else {
            for (int m = imin; m < imax; m++)
                s[m] = (p[m + 1] - p[m]) / h;
            u[imin] = 0.0f;
            v[imin] = 0.0f;
            if (imin + 1 < imax) {
                u[imin + 1] = 2.0f * (h + h);
                v[imin + 1] = 6.0f * (s[imin + 1] - s[imin]);
            }
            // Forward elimination of the tridiagonal system for the second derivatives w. The
            // pivots u run 4, 3.75, 3.733 and stay above 3, so the divisions never meet a zero.
            for (int m = imin + 2; m <= imax - 1; m++) {
                u[m] = 2.0f * (h + h) - h * h / u[m - 1];
                v[m] = 6.0f * (s[m] - s[m - 1]) - h * v[m - 1] / u[m - 1];
            }
            w[imin] = 0.0f;
            w[imax] = 0.0f;
            for (int m = imax - 1; m >= imin + 1; m--)
                w[m] = (v[m] - h * w[m + 1]) / u[m];
            // For values 0, 1, 0 in one stretch, w is 0, -3, 0; the first interval gets b 1.5, c 0
            // and d -0.5, which reaches 1 at dz 1.
            for (int m = imin; m < imax; m++) {
                coeffs[m].b = s[m] - h * (w[m + 1] / 6.0f + w[m] / 3.0f);
                coeffs[m].c = w[m] / 2.0f;
                coeffs[m].d = (w[m + 1] - w[m]) / (6.0f * h);
            }
        }
        imin = imax;
        imax = getNextBarrierIndex(points, imin);
    }
}

void StrovaSplineCoef::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfprintf(context, archiveFile, b);
    myfprintf(context, archiveFile, c);
    myfprintf(context, archiveFile, d);
}

void StrovaSplineCoef::UnArchive(StrovaContext *context, FILE *archiveFile)
{
    // The order b, c, d must match Archive.
    myfscanf(context, archiveFile, &b);
    myfscanf(context, archiveFile, &c);
    myfscanf(context, archiveFile, &d);
}
