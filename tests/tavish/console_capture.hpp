#ifndef TAVISH_CONSOLE_CAPTURE_HPP
#define TAVISH_CONSOLE_CAPTURE_HPP

// For tests that call the handlers and printers directly: the console's
// answers go to a scratch file for as long as the capture lives.

#include <cstdio>
#include <string>

#include "Console.hpp"
#include "test_files.hpp"

class ConsoleCapture
{
public:
    ConsoleCapture() : out(std::tmpfile()) { SetConsoleOut(out); }
    ~ConsoleCapture()
    {
        SetConsoleOut(nullptr);
        if (out != nullptr)
            std::fclose(out);
    }
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    // Everything printed since the last call.
    std::string Fresh()
    {
        std::string all = StreamBytes(out);
        std::string fresh = all.substr(seen);
        seen = all.size();
        return fresh;
    }

    FILE *const out;

private:
    size_t seen = 0;
};

#endif
