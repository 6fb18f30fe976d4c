#ifndef STROVAWIREFRAMEOWNER_H
#define STROVAWIREFRAMEOWNER_H

#include "StrovaHistoryObject.h"

class StrovaWireframeOwner : public StrovaHistoryObject
{
public:

private:
};

#endif
