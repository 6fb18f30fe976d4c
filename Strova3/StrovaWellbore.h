#ifndef STROVAWELLBORE_H
#define STROVAWELLBORE_H

#include "StrovaHistoryObject.h"

class StrovaWellbore : public StrovaHistoryObject
{
public:

private:
};

#endif
