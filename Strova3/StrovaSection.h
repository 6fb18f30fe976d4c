#ifndef STROVASECTION_H
#define STROVASECTION_H

#include "StrovaSurface.h"

class StrovaSection : public StrovaSurface
{
public:

private:
};

#endif
