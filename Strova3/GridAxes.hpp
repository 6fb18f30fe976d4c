#ifndef GRID_AXES_HPP
#define GRID_AXES_HPP

// Index arithmetic of a geometry's axes and of its refinement windows,
// apart from the geometry's members: it holds no state of its own.

#include <climits>

// An axis of one node still counts as one cell.
int CellsAlong(int nodes);
bool NodeAlong(int n, int nodes);
bool CellAlong(int c, int nodes);
// The one cell along an axis of one node is flat: a corner on its far side
// is the corner on its near side, at that node.
int FlatCorner(int corner, int iNodes, int jNodes, int kNodes);

// One weight at the window's low bound, then per parent cell either its
// counts[c] refined nodes, node s at the fraction at(c, s, n) of the cell,
// or, for a count below 1, the next parent node.
template <class At>
double *RefinedWeights(int lowBound, int parentCount, const int *counts, int *length, At at)
{
    int cells = parentCount > 0 ? parentCount : 0;
    long long total = 1;
    for (int c = 0; c < cells; c++) {
        int n = counts != nullptr ? counts[c] : 0;
        total += n > 0 ? n : 1;
    }
    if (total > INT_MAX)
        total = 1, cells = 0;
    *length = static_cast<int>(total);
    double *w = new double[*length];
    int m = 0;
    w[m++] = lowBound;
    for (int c = 0; c < cells; c++) {
        int n = counts != nullptr ? counts[c] : 0;
        double base = static_cast<double>(lowBound) + c;
        if (n < 1) {
            w[m++] = base + 1.0;
            continue;
        }
        for (int s = 0; s < n; s++)
            w[m++] = base + at(c, s, n);
    }
    return w;
}

#endif
