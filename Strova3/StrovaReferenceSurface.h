#ifndef STROVAREFERENCESURFACE_H
#define STROVAREFERENCESURFACE_H

#include "StrovaSurface.h"

class StrovaReferenceSurface : public StrovaSurface
{
public:

private:
};

#endif
