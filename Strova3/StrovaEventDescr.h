#ifndef STROVAEVENTDESCR_H
#define STROVAEVENTDESCR_H

#include "StrovaLogicalOrderEntry.h"

class StrovaEventDescr : public StrovaLogicalOrderEntry
{
public:

private:
};

#endif
