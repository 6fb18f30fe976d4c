/*
 * Holds where a pillar is cut off as four plain values whose defaults double as "not set" marks,
 * and moves them to and from the archive. The setters store what they get unchecked, so isOk must
 * be asked whether each pair is complete. Archive writes the marks like ordinary values.
 */
#include "StrovaTruncation.h"
#include "Extra.hpp"
#include "SKVString.h"

#include <cfloat>
#include <climits>

namespace {

const int kUnsetNode = INT_MAX;
const int kUnsetFault = 65535;
const float kUnsetLimit = FLT_MAX;

} // namespace

StrovaTruncation::StrovaTruncation() : i(kUnsetNode), j(kUnsetNode), self_fault_id(kUnsetFault), self_limit(kUnsetLimit)
{
}

void StrovaTruncation::SetI(int iIn)
{
    i = iIn;
}

void StrovaTruncation::SetJ(int jIn)
{
    j = jIn;
}

void StrovaTruncation::SetSelfFaultId(int self_fault_idIn)
{
    self_fault_id = self_fault_idIn;
}

void StrovaTruncation::SetSelfLimit(float self_limitIn)
{
    self_limit = self_limitIn;
}

int StrovaTruncation::I()
{
    return i;
}

int StrovaTruncation::J()
{
    return j;
}

int StrovaTruncation::SelfFaultId()
{
    return self_fault_id;
}

float StrovaTruncation::SelfLimit()
{
    return self_limit;
}

// Fills message only on failure, and tests the node pair first. With i = 3 and j unset the
// comparison is false != true and fails; with all four unset both pairs agree and it passes.
STROVABOOL StrovaTruncation::isOk(SKVString &message) const
{
    if ((i == kUnsetNode) != (j == kUnsetNode)) {
        message.Replace("either I and J node index is not defined for truncation");
        return FALSE;
    }
    if ((self_fault_id == kUnsetFault) != (self_limit == kUnsetLimit)) {
        message.Replace("Self fault Id must be set if self limit is set or opposite");
        return FALSE;
    }
    return TRUE;
}

// Setting even one node index makes this false.
STROVABOOL StrovaTruncation::isSelfTruncating() const
{
    bool selfSet = self_fault_id != kUnsetFault && self_limit != kUnsetLimit;
    bool nodeUnset = i == kUnsetNode && j == kUnsetNode;
    return selfSet && nodeUnset ? TRUE : FALSE;
}

void StrovaTruncation::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfprintf(context, archiveFile, i);
    myfprintf(context, archiveFile, j);
    myfprintf(context, archiveFile, self_fault_id);
    myfprintf(context, archiveFile, self_limit);
}

// Reads in the order Archive writes; the two must change together.
StrovaTruncation::StrovaTruncation(StrovaContext *context, FILE *archiveFile)
    : i(kUnsetNode), j(kUnsetNode), self_fault_id(kUnsetFault), self_limit(kUnsetLimit)
{
    myfscanf(context, archiveFile, &i);
    myfscanf(context, archiveFile, &j);
    myfscanf(context, archiveFile, &self_fault_id);
    myfscanf(context, archiveFile, &self_limit);
}
