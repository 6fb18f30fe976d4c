#ifndef STROVATRUNCATION_H
#define STROVATRUNCATION_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class SKVString;

// Where a spline pillar is cut off: by the pillar of the column (i, j), or by
// a fault of its own beyond a limit. Unset values are the largest int for
// i and j, 65535 for the fault identifier and the largest float for the limit.
class StrovaTruncation
{
public:
    StrovaTruncation();
    void SetI(int iIn);
    void SetJ(int jIn);
    void SetSelfFaultId(int self_fault_idIn);
    void SetSelfLimit(float self_limitIn);
    int I();
    int J();
    int SelfFaultId();
    float SelfLimit();
    STROVABOOL isOk(SKVString &message) const;
    STROVABOOL isSelfTruncating() const;

protected:
    void Archive(StrovaContext *context, FILE *archiveFile);
    StrovaTruncation(StrovaContext *context, FILE *archiveFile);

private:
    // The pillar writes and reads its truncations.
    friend class StrovaPillar;
    friend struct StrovaTestAccess;

    int i;
    int j;
    int self_fault_id;
    float self_limit;
};

#endif
