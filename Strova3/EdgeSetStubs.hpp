#ifndef EDGESETSTUBS_HPP
#define EDGESETSTUBS_HPP

// The layer-edge lists of macro volumes and geobody volumes: stubs that name
// edge sets, found and removed alike.

#include "StrovaEdgeSetStub.h"
#include "cSetStrovaEdgeSetStub.h"

namespace EdgeSetStubs {

// The first stub of the list that names the edge set (by its identifier);
// null for a null edge set or when none does.
inline StrovaEdgeSetStub *Naming(cSetStrovaEdgeSetStub *stubs, StrovaEdgeSet *edgeSet)
{
    if (edgeSet == nullptr)
        return nullptr;
    for (int n = 0; n < stubs->Count(); n++) {
        StrovaEdgeSetStub *stub = stubs->NthObject(n);
        if (stub != nullptr && stub->Equals(edgeSet))
            return stub;
    }
    return nullptr;
}

// Removes and deletes the stub when the list holds it; 1 if it did.
inline STROVABOOL Delete(cSetStrovaEdgeSetStub *stubs, StrovaEdgeSetStub *stub)
{
    if (stub == nullptr)
        return 0;
    return *stubs -= stub;
}

} // namespace EdgeSetStubs

#endif
