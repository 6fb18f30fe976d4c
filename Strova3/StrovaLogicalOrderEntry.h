#ifndef STROVALOGICALORDERENTRY_H
#define STROVALOGICALORDERENTRY_H

#include "StrovaHistoryObject.h"

class StrovaLogicalOrderEntry : public StrovaHistoryObject
{
public:

private:
};

#endif
