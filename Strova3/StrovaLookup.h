#ifndef STROVALOOKUP_H
#define STROVALOOKUP_H

#include "StrovaHistoryObject.h"

class StrovaLookup : public StrovaHistoryObject
{
public:

private:
};

#endif
