#include "StrovaObject.h"
#include "StrovaContext.h"
#include "Extra.hpp"
#include <climits>

// A plain object answers S_StrovaObject until a concrete class sets its own code.
StrovaObject::StrovaObject(StrovaContext *context) : isA(S_StrovaObject), uniqueID(context->NextId()) {}

StrovaObject::~StrovaObject() {}

STROVABOOL StrovaObject::IsIdentifiedBy(int possibleID)
{
    return uniqueID == possibleID ? 1 : 0;
}

int StrovaObject::Identifier()
{
    return uniqueID;
}

STROVABOOL StrovaObject::IsNamed(char *mayBeName)
{
    (void)mayBeName;
    return 0;
}

_StrovaObjectType StrovaObject::IsA()
{
    return isA;
}

STROVABOOL StrovaObject::IsOfType(_StrovaObjectType thisType)
{
    return thisType == S_StrovaObject ? 1 : 0;
}

// Identifiers handed out after a load must never repeat a stored one.
void StrovaObject::ReadId(StrovaContext *context, FILE *archiveFile)
{
    myfscanf(context, archiveFile, &uniqueID);
    // No identifier is left for a new object past the largest one: a file
    // holding it is refused, since new objects would repeat it.
    if (uniqueID == INT_MAX)
        myfreadfailure(context);
    if (context->uniqueIDCounter <= uniqueID)
        context->uniqueIDCounter = uniqueID == INT_MAX ? INT_MAX : uniqueID + 1;
}

void StrovaObject::Relink(StrovaObject *object)
{
    (void)object;
}
