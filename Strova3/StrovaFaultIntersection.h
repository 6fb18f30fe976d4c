#ifndef STROVAFAULTINTERSECTION_H
#define STROVAFAULTINTERSECTION_H

#include "StrovaHistoryObject.h"

class StrovaFaultIntersection : public StrovaHistoryObject
{
public:

private:
};

#endif
