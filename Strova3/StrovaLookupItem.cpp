/*
 * Sets the type tag for lookup items and answers type queries, passing unmatched ones to the base.
 */
#include "StrovaLookupItem.h"

StrovaLookupItem::StrovaLookupItem(StrovaContext *context) : StrovaObject(context)
{
    isA = S_StrovaLookupItem;
}

StrovaLookupItem::~StrovaLookupItem() {}

STROVABOOL StrovaLookupItem::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaLookupItem)
        return 1;
    return StrovaObject::IsOfType(thisType);
}
