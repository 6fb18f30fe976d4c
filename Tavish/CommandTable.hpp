#ifndef TAVISH_COMMANDTABLE_HPP
#define TAVISH_COMMANDTABLE_HPP

// The one shape of a command handler: a table of rows tested in order, the
// first row whose literal matches the line running its command.

#include <cstddef>

#include "Console.hpp"

struct Command
{
    const char *literal;
    int length;              // 0: the whole line must equal the literal; else Prefix over length characters
    void (*run)(char *line); // null: the line is a later handler's, and the search stops
};

inline bool Matches(const char *line, const Command &command)
{
    return command.length == 0 ? Exact(line, command.literal) : Prefix(line, command.literal, command.length);
}

// Runs the first row that matches the line; false when no row matches or the
// row that matches has no command. A text the library throws ends the
// command in the console loop.
template <std::size_t N>
bool RunCommand(const Command (&rows)[N], char *line)
{
    for (const Command &command : rows) {
        if (!Matches(line, command))
            continue;
        if (command.run == nullptr)
            return false;
        command.run(line);
        return true;
    }
    return false;
}

#endif
