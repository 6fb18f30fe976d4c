#include "Generator.h"

int main(int argc, char **argv)
{
    return RunGenerator(argc, argv);
}
