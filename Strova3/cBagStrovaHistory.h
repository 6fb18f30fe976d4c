#ifndef CBAGSTROVAHISTORY_H
#define CBAGSTROVAHISTORY_H

#include "boolSupport.h"

class StrovaTree;
class StrovaHistory;

// Refers to StrovaHistory objects that belong to others, in insertion order, each once.
class cBagStrovaHistory
{
public:
    cBagStrovaHistory();
    ~cBagStrovaHistory();
    void operator+=(StrovaHistory *newObject);
    STROVABOOL operator-=(StrovaHistory *existingObject);
    StrovaHistory *NthObject(int ordinal);
    int Count();

private:
    friend struct StrovaTestAccess;

    cBagStrovaHistory(const cBagStrovaHistory &other);
    cBagStrovaHistory &operator=(const cBagStrovaHistory &other);

    StrovaTree *tree;
};

#endif
