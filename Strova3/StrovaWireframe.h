#ifndef STROVAWIREFRAME_H
#define STROVAWIREFRAME_H

#include "StrovaHistoryObject.h"

class StrovaWireframe : public StrovaHistoryObject
{
public:

private:
};

#endif
