#ifndef STROVAHORIZON_H
#define STROVAHORIZON_H

#include "StrovaLogicalOrderEntry.h"

class StrovaHorizon : public StrovaLogicalOrderEntry
{
public:

private:
};

#endif
