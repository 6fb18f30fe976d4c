/*
 * Counts cells and checks indices along an axis, and folds corners together where an axis is flat.
 */
#include "GridAxes.hpp"

int CellsAlong(int nodes)
{
    return nodes > 1 ? nodes - 1 : nodes;
}

bool NodeAlong(int n, int nodes)
{
    return n >= 0 && n < nodes;
}

bool CellAlong(int c, int nodes)
{
    return c >= 0 && c < CellsAlong(nodes);
}

int FlatCorner(int corner, int iNodes, int jNodes, int kNodes)
{
    // Corner 6 with iNodes and jNodes 1, kNodes 2: 2 becomes 3, then 0, giving 4.
    int layer = corner >= 4 && kNodes != 1 ? 4 : 0;
    int c = corner % 4;
    if (iNodes == 1)
        c = c == 1 ? 0 : c == 2 ? 3 : c;
    if (jNodes == 1)
        c = c == 3 ? 0 : c == 2 ? 1 : c;
    return layer + c;
}
