#ifndef STROVACOORDINATESYSTEM_H
#define STROVACOORDINATESYSTEM_H

#include "StrovaHistoryObject.h"

class StrovaCoordinateSystem : public StrovaHistoryObject
{
public:

private:
};

#endif
