#ifndef STROVAFLAVOURFACTORY_H
#define STROVAFLAVOURFACTORY_H

#include "StrovaRule.h"

class StrovaFlavour;

// Builds one flavour: names it and registers its rules.
class StrovaFlavourFactory
{
public:
    StrovaFlavour *create();

protected:
    virtual STVERR configure(StrovaFlavour *flavour) = 0;

public:
    // The classifier deletes its standard factories through this class. Declared after a
    // protected section so that it takes no number among the bound members.
    virtual ~StrovaFlavourFactory();
};

#endif
