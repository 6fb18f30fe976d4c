/*
 * Holds a split node's corner positions in one heap array of twelve floats, which either
 * constructor allocates and the destructor frees.
 */
#include "StrovaSplitPoint.h"

#include "Extra.hpp"

#include <cfloat>

namespace {

const int kCorners = 4;
const int kSlots = 3 * kCorners;

} // namespace

StrovaSplitPoint::StrovaSplitPoint(float x, float y, float z) : addresses(new float[kSlots])
{
    // Every corner starts at the same position, so the node stays closed until SetCornerNode moves
    // one of them.
    for (int corner = 0; corner < kCorners; corner++) {
        addresses[3 * corner] = x;
        addresses[3 * corner + 1] = y;
        addresses[3 * corner + 2] = z;
    }
}

StrovaSplitPoint::StrovaSplitPoint(StrovaContext *context, FILE *archiveFile, STROVABOOL compress)
    : addresses(new float[kSlots])
{
    // The new array is not initialised, so its values come from this read alone.
    myfscanf(context, archiveFile, addresses, kSlots, compress);
}

StrovaSplitPoint::~StrovaSplitPoint()
{
    delete[] addresses;
}

void StrovaSplitPoint::SetCornerNode(int corner, float x, float y, float z)
{
    // Corner 4 would start at index 12, just past the end; such a call changes nothing and reports
    // nothing.
    if (corner < 0 || corner >= kCorners)
        return;
    addresses[3 * corner] = x;
    addresses[3 * corner + 1] = y;
    addresses[3 * corner + 2] = z;
}

void StrovaSplitPoint::Values(int corner, float &x, float &y, float &z)
{
    if (corner < 0 || corner >= kCorners) {
        // No such corner: the smallest positive normal float marks it.
        x = y = z = FLT_MIN;
        return;
    }
    x = addresses[3 * corner];
    y = addresses[3 * corner + 1];
    z = addresses[3 * corner + 2];
}

void StrovaSplitPoint::Archive(StrovaContext *context, FILE *archiveFile, STROVABOOL compress)
{
    // Must write as many floats as the reading constructor takes, or whatever follows in the file
    // would be read out of step.
    myfprintf(context, archiveFile, addresses, kSlots, compress);
}
