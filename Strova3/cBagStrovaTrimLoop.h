#ifndef CBAGSTROVATRIMLOOP_H
#define CBAGSTROVATRIMLOOP_H

#include "boolSupport.h"

class StrovaTree;
class StrovaTrimLoop;

// Refers to StrovaTrimLoop objects that belong to others, in insertion order, each once.
class cBagStrovaTrimLoop
{
public:
    cBagStrovaTrimLoop();
    ~cBagStrovaTrimLoop();
    void operator+=(StrovaTrimLoop *newObject);
    STROVABOOL operator-=(StrovaTrimLoop *existingObject);
    StrovaTrimLoop *NthObject(int ordinal);
    int Count();

private:
    friend struct StrovaTestAccess;

    cBagStrovaTrimLoop(const cBagStrovaTrimLoop &other);
    cBagStrovaTrimLoop &operator=(const cBagStrovaTrimLoop &other);

    StrovaTree *tree;
};

#endif
