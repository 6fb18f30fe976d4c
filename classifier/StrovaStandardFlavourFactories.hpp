#ifndef STROVASTANDARDFLAVOURFACTORIES_HPP
#define STROVASTANDARDFLAVOURFACTORIES_HPP

#include "StrovaFlavourFactory.h"

// The factories of the three standard flavours. The classifier makes them itself, so they
// have no Java class.

// "Multi-Block": several blocks, no grids of the model's own.
class StrovaFlavourAFactory : public StrovaFlavourFactory
{
public:
    StrovaFlavourAFactory();

protected:
    virtual STVERR configure(StrovaFlavour *flavour);
};

// "Mono-Block": one block, one block unit per unit.
class StrovaFlavourBFactory : public StrovaFlavourFactory
{
public:
    StrovaFlavourBFactory();

protected:
    virtual STVERR configure(StrovaFlavour *flavour);
};

// "Combined": blocks with split-node grids and faults.
class StrovaFlavourCFactory : public StrovaFlavourFactory
{
public:
    StrovaFlavourCFactory();

protected:
    virtual STVERR configure(StrovaFlavour *flavour);
};

#endif
