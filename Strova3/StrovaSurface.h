#ifndef STROVASURFACE_H
#define STROVASURFACE_H

#include "StrovaWireframeOwner.h"

class StrovaSurface : public StrovaWireframeOwner
{
public:

private:
};

#endif
