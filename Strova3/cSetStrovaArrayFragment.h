#ifndef CSETSTROVAARRAYFRAGMENT_H
#define CSETSTROVAARRAYFRAGMENT_H

#include "boolSupport.h"

class StrovaArrayFragment;

// A bulk array's owning set of its loaded or created fragments, in insertion order.
class cSetStrovaArrayFragment
{
public:
    cSetStrovaArrayFragment();
    ~cSetStrovaArrayFragment();
    void operator+=(StrovaArrayFragment *newObject);
    STROVABOOL operator-=(StrovaArrayFragment *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaArrayFragment *NthObject(int ordinal);
    int Count();
    void EmptySelf();

protected:
    StrovaArrayFragment **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;
    // A fragment destroyed on its own takes itself out of its array's set.
    friend class StrovaArrayFragment;

    // Copies would share and double-delete the elements.
    cSetStrovaArrayFragment(const cSetStrovaArrayFragment &other) = delete;
    cSetStrovaArrayFragment &operator=(const cSetStrovaArrayFragment &other) = delete;
};

#endif
