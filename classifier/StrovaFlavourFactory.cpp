/*
 * Makes an empty flavour, lets the subclass fill it through configure and returns it.
 */
#include "StrovaFlavourFactory.h"

#include "StrovaFlavour.h"

StrovaFlavour *StrovaFlavourFactory::create()
{
    StrovaFlavour *flavour = new StrovaFlavour();
    configure(flavour);
    return flavour;
}

StrovaFlavourFactory::~StrovaFlavourFactory() {}
