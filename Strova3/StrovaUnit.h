#ifndef STROVAUNIT_H
#define STROVAUNIT_H

#include "StrovaLogicalOrderEntry.h"

class StrovaUnit : public StrovaLogicalOrderEntry
{
public:

private:
};

#endif
