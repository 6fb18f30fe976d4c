#ifndef STROVABLOCKUNITHORIZONSURFACE_H
#define STROVABLOCKUNITHORIZONSURFACE_H

#include "StrovaReferenceSurface.h"

class StrovaBlockUnitHorizonSurface : public StrovaReferenceSurface
{
public:

private:
};

#endif
