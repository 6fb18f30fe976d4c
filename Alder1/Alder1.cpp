// Alder1: the reference model with an offlapping block unit and a history record.

#include "AlderModel.hpp"

int main(int argc, char **argv)
{
    const AlderVariant variant = {"ref model 1", StrovaGeometry::S_OFFLAP, true, "alder1.txt"};
    return RunAlder(argc, argv, variant);
}
