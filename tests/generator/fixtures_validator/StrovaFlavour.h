/*
 * Declares a flavour whose name can be set from an SKVString or a char pointer.
 */
#ifndef FIXTURE_STROVAFLAVOUR_H
#define FIXTURE_STROVAFLAVOUR_H

#include "SKVString.h"

class StrovaFlavour
{
public:
    StrovaFlavour();
    StrovaFlavour *Copy();
    void name(SKVString &name);
    void name(char *name);
    char *getName();
};

#endif
