#ifndef STROVAFLAVOURFACTORY_H
#define STROVAFLAVOURFACTORY_H

#include "StrovaRule.h"

class StrovaFlavour;

// Builds one flavour: names it and registers its rules.
class StrovaFlavourFactory
{
public:
    StrovaFlavour *create();

public:
    // The classifier deletes its standard factories through this class.
    virtual ~StrovaFlavourFactory();

protected:
    virtual STVERR configure(StrovaFlavour *flavour) = 0;
};

#endif
