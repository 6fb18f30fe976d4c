// Tavish: the model inspector. One optional argument names a command file;
// without it, or when it cannot be opened, commands come from standard input.

#include <cstdio>

#include "Console.hpp"

int main(int argc, char **argv)
{
    FILE *input = stdin;
    if (argc == 2) {
        FILE *file = std::fopen(argv[1], "r");
        if (file)
            input = file;
    }
    return RunConsole(input, stdout);
}
