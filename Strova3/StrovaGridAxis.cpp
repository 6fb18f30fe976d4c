/*
 * Describes one axis of a grid by a low bound, a node count, an origin and a step, and computes
 * node values from them on request. An axis read from an archive holds only the identifier of its
 * coordinate system axis until the two-argument Relink turns that into a pointer and sets the
 * parent grid. The axis does not store its own position, so AxisIndex has to search the parent
 * grid for it.
 */
#include "StrovaGridAxis.h"
#include "Extra.hpp"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaCoordinateSystemAxis.h"
#include "StrovaGrid.h"

// An axis made this way has step 0, so IsRegular gives 0 and ValueAt gives 0 for every index until
// an origin or step is set.
StrovaGridAxis::StrovaGridAxis(StrovaContext *context, StrovaGrid *parentIn, int lowBoundIn, int countIn)
    : StrovaGridAxis(context, parentIn, nullptr, 0.0f, 0.0f, lowBoundIn, countIn)
{
}

StrovaGridAxis::StrovaGridAxis(StrovaContext *context, StrovaGrid *parentIn, StrovaCoordinateSystemAxis *axis,
                               float originIn, float stepIn, int lowBoundIn, int countIn)
    : StrovaObject(context), parentGrid(parentIn), relatedAxis(axis), lowBound(lowBoundIn), count(countIn),
      origin(originIn), step(stepIn), relatedAxisID(axis != nullptr ? axis->Identifier() : 0)
{
    isA = S_StrovaGridAxis;
}

StrovaGridAxis::StrovaGridAxis(StrovaContext *context, StrovaGrid *parentIn, float originIn, float stepIn,
                               int lowBoundIn, int countIn)
    : StrovaGridAxis(context, parentIn, nullptr, originIn, stepIn, lowBoundIn, countIn)
{
}

// The record stores no identifier of the axis itself: it keeps the one drawn above.
StrovaGridAxis::StrovaGridAxis(StrovaContext *context, FILE *archiveFile)
    : StrovaGridAxis(context, nullptr, nullptr, 0.0f, 0.0f, 0, 0)
{
    // These five reads follow the order in which Archive writes the values; a change on one side
    // needs the same change on the other.
    myfscanf(context, archiveFile, &relatedAxisID);
    myfscanf(context, archiveFile, &lowBound);
    myfscanf(context, archiveFile, &count);
    myfscanf(context, archiveFile, &origin);
    myfscanf(context, archiveFile, &step);
}

void StrovaGridAxis::Archive(StrovaContext *context, FILE *archiveFile)
{
    // An axis read but not yet relinked still writes the identifier it read.
    int related = relatedAxis != nullptr ? relatedAxis->Identifier() : relatedAxisID;
    myfcomment(context, archiveFile, "; Grid Axis");
    myfprintf(context, archiveFile, related);
    myfprintf(context, archiveFile, lowBound);
    myfprintf(context, archiveFile, count);
    myfprintf(context, archiveFile, origin);
    myfprintf(context, archiveFile, step);
}

void StrovaGridAxis::Relink(StrovaObject *object)
{
    (void)object;
}

// Without a coordinate system the stored identifier is kept, so that a later
// relink or save still has it.
void StrovaGridAxis::Relink(StrovaGrid *parent, StrovaCoordinateSystem *cs)
{
    parentGrid = parent;
    if (cs == nullptr)
        return;
    // Identifier 0 stands for no related axis, which is also what the constructor stores for a
    // null axis. If the lookup gives null, the identifier is cleared as well, so a later Archive
    // writes 0 instead of a link that leads nowhere.
    relatedAxis = relatedAxisID != 0 ? cs->AxisIdentifiedBy(relatedAxisID) : nullptr;
    if (relatedAxis == nullptr)
        relatedAxisID = 0;
}

void StrovaGridAxis::SetCount(int newCount)
{
    // Origin, step and low bound stay as they are, so the nodes that remain keep their values.
    count = newCount;
}

StrovaGrid *StrovaGridAxis::ParentGrid()
{
    return parentGrid;
}

int StrovaGridAxis::LowBound()
{
    return lowBound;
}

int StrovaGridAxis::Count()
{
    return count;
}

// -0 compares equal to 0 and a NaN step unequal, as wanted.
STROVABOOL StrovaGridAxis::IsRegular()
{
    return step != 0.0f ? 1 : 0;
}

StrovaCoordinateSystemAxis *StrovaGridAxis::RelatedCoordinateSystemAxis()
{
    return relatedAxis;
}

// In double, so that far nodes of long axes do not drift.
float StrovaGridAxis::ValueAt(int ndx)
{
    // With lowBound 5, origin 100 and step 2.5, index 7 gives 100 + 2 * 2.5 = 105. The index is
    // not compared with count, so one outside the axis is extrapolated. Converting before the
    // subtraction also rules out integer overflow.
    double offset = static_cast<double>(ndx) - static_cast<double>(lowBound);
    return static_cast<float>(static_cast<double>(origin) + offset * static_cast<double>(step));
}

float StrovaGridAxis::Origin()
{
    return origin;
}

float StrovaGridAxis::Step()
{
    return step;
}

void StrovaGridAxis::SetOrigin(float originIn)
{
    origin = originIn;
}

void StrovaGridAxis::SetStep(float stepIn)
{
    step = stepIn;
}

StrovaGridAxis::GridNdx StrovaGridAxis::AxisIndex()
{
    if (parentGrid == nullptr)
        return UNKNOWN;
    int dimensions = parentGrid->Dimensions();
    // UNKNOWN is 3, so at most three axes are looked at and the cast can only give I_AXIS, J_AXIS
    // or K_AXIS.
    for (int n = 0; n < dimensions && n < UNKNOWN; n++) {
        if (parentGrid->Axis(n) == this)
            return static_cast<GridNdx>(n);
    }
    return UNKNOWN;
}

STROVABOOL StrovaGridAxis::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaGridAxis)
        return 1;
    return StrovaObject::IsOfType(thisType);
}
