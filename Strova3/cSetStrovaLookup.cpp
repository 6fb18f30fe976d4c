/*
 * The shared record macros supply the whole lookup set, without extra members.
 */
#include "cSetStrovaLookup.h"
#include "StrovaLookup.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaLookup, true)

STROVA_SET_RECORDS(cSetStrovaLookup, StrovaLookup)
