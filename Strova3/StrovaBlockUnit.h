#ifndef STROVABLOCKUNIT_H
#define STROVABLOCKUNIT_H

#include "StrovaWireframeOwner.h"

class StrovaBlockUnit : public StrovaWireframeOwner
{
public:

private:
};

#endif
