#ifndef STROVABLOCK_H
#define STROVABLOCK_H

#include "StrovaHistoryObject.h"

class StrovaBlock : public StrovaHistoryObject
{
public:

private:
};

#endif
