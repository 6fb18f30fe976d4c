#ifndef ALDER_MODEL_HPP
#define ALDER_MODEL_HPP

// The reference model that Alder1 and Alder2 both build: one block unit laid on
// one reference surface. The two programs differ only in what this holds.

#include "StrovaGeometry.h"

struct AlderVariant
{
    const char *modelName;
    StrovaGeometry::StrovaLapType lapType;
    bool history;
    const char *defaultPath;
};

// Builds the model, saves it where the command line says and gives the exit
// status: 0 when the save succeeded, else 1.
int RunAlder(int argc, char **argv, const AlderVariant &variant);

#endif
