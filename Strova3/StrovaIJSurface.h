#ifndef STROVAIJSURFACE_H
#define STROVAIJSURFACE_H

#include "StrovaHistoryObject.h"

class StrovaIJSurface : public StrovaHistoryObject
{
public:

private:
};

#endif
