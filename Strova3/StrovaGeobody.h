#ifndef STROVAGEOBODY_H
#define STROVAGEOBODY_H

#include "StrovaWireframeOwner.h"

class StrovaGeobody : public StrovaWireframeOwner
{
public:

private:
};

#endif
