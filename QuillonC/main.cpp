/*
 * Hands the command line to RunVariantGenerator, whose result becomes the exit status.
 */
#include "VariantGenerator.h"

int main(int argc, char **argv)
{
    return quillonc::RunVariantGenerator(argc, argv);
}
