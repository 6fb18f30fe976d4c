// Alder2: the reference model with an onlapping block unit and no history.

#include "AlderModel.hpp"

int main(int argc, char **argv)
{
    const AlderVariant variant = {"ref model 2", StrovaGeometry::S_ONLAP, false, "alder2.txt"};
    return RunAlder(argc, argv, variant);
}
