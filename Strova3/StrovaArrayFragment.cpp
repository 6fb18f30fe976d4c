#include "StrovaArrayFragment.h"
#include "StrovaArray.h"
#include "StrovaModel.h"
#include "cSetStrovaArrayFragment.h"
#include "cSetStrova.inl"

StrovaArrayFragment::StrovaArrayFragment(StrovaArray *parentArrayIn, int dimensionsIn, int iLowBoundIn, int iCountIn,
                                         int jLowBoundIn, int jCountIn, int kLowBoundIn, int kCountIn)
    : parentArray(parentArrayIn), dimensions(dimensionsIn), iLowBound(iLowBoundIn), iCount(iCountIn),
      jLowBound(jLowBoundIn), jCount(jCountIn), kLowBound(kLowBoundIn), kCount(kCountIn)
{
}

// The array deletes its fragments after taking them out of its set; a fragment
// deleted any other way must not stay listed there.
StrovaArrayFragment::~StrovaArrayFragment()
{
    cSetStrovaArrayFragment *set = parentArray != nullptr ? parentArray->fragments : nullptr;
    if (set == nullptr || set->objects == nullptr)
        return;
    int at = StrovaOwningSet::Find(set->objects, set->count, this);
    if (at >= 0)
        StrovaOwningSet::Take(set->objects, set->count, at);
}

int StrovaArrayFragment::Dimensions()
{
    return dimensions;
}

int StrovaArrayFragment::ILowBound()
{
    return iLowBound;
}

int StrovaArrayFragment::ICount()
{
    return iCount;
}

int StrovaArrayFragment::JLowBound()
{
    return jLowBound;
}

int StrovaArrayFragment::JCount()
{
    return jCount;
}

int StrovaArrayFragment::KLowBound()
{
    return kLowBound;
}

int StrovaArrayFragment::KCount()
{
    return kCount;
}

int StrovaArrayFragment::NodeCount()
{
    if (iCount <= 0 || jCount <= 0)
        return 0;
    long long count = static_cast<long long>(iCount) * jCount;
    if (dimensions == 3) {
        if (kCount <= 0)
            return 0;
        count *= kCount;
    }
    return count > 0x7FFFFFFF ? 0 : static_cast<int>(count);
}

// Offsets into the box are taken in 64 bits: a low bound near the bottom of
// the int range lies more than the int range away from a grid index.
int StrovaArrayFragment::BoxIndex(int i, int j, int k)
{
    long long di = static_cast<long long>(i) - iLowBound;
    long long dj = static_cast<long long>(j) - jLowBound;
    if (di < 0 || di >= iCount || dj < 0 || dj >= jCount)
        return -1;
    long long index = di + static_cast<long long>(iCount) * dj;
    if (kCount != -1) {
        long long dk = static_cast<long long>(k) - kLowBound;
        if (dk < 0 || dk >= kCount)
            return -1;
        index += static_cast<long long>(iCount) * jCount * dk;
    }
    return static_cast<int>(index);
}

StrovaContext *StrovaArrayFragment::Context()
{
    return parentArray->parentModel->Context();
}
