#ifndef TAVISH_RUN_HPP
#define TAVISH_RUN_HPP

// Runs the built inspector in a scratch directory on given input and collects
// what it printed and its exit status.

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <cstdio>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "test_files.hpp"

struct TavishResult
{
    std::string out;
    int status = -1; // exit status; -1 when the program did not exit normally
};

// "ready\n" before each line read, and once more before the end of input.
inline std::string Ready(int lines)
{
    std::string s;
    for (int n = 0; n < lines; n++)
        s += "ready\n";
    return s;
}

// What the program prints for lines whose answers are given in order:
// "ready\n" before each line and once more at the end of input (or before
// the quit line).
inline std::string Expect(std::initializer_list<std::string> answers)
{
    std::string s;
    for (const std::string &answer : answers)
        s += "ready\n" + answer;
    return s + "ready\n";
}

// The output after an "open" first line: what the library reports while it
// reads the model is its own text, so the answers are compared from the
// prompt for the second line on.
inline std::string AfterOpen(const std::string &out)
{
    const std::string ready = "ready\n";
    if (out.compare(0, ready.size(), ready) != 0)
        return "(no first prompt) " + out;
    size_t second = out.find(ready, ready.size());
    return second == std::string::npos ? "(no second prompt) " + out : out.substr(second);
}

// The output from the prompt that follows the first n answers on: the
// answers of commands whose only output is the library's progress texts
// (saving, reading wireframe data) are left out.
inline std::string SkipAnswers(const std::string &out, int n)
{
    const std::string ready = "ready\n";
    size_t at = 0;
    for (int k = 0; k <= n; k++) {
        at = out.find(ready, k == 0 ? 0 : at + ready.size());
        if (at == std::string::npos)
            return "(fewer prompts) " + out;
    }
    return out.substr(at);
}

namespace tavish_run_detail {
// Starts the program in dir with stdin from stdinFd and stdout into outPath.
inline pid_t Spawn(const std::string &dir, int stdinFd, const std::string &outPath, const std::string &argument,
                   bool withArgument)
{
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0)
            _exit(126);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0)
            _exit(126);
        dup2(stdinFd, 0);
        dup2(out, 1);
        close(out);
        if (withArgument)
            execl(TAVISH_EXE, TAVISH_EXE, argument.c_str(), static_cast<char *>(nullptr));
        else
            execl(TAVISH_EXE, TAVISH_EXE, static_cast<char *>(nullptr));
        _exit(127);
    }
    return pid;
}

inline int Wait(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace tavish_run_detail

// The program run in dir with stdinText on standard input and, when given, the
// one argument (a command file name, relative to dir).
inline TavishResult RunTavishIn(const std::string &dir, const std::string &stdinText, const char *argument = nullptr)
{
    TavishResult result;
    std::string inPath = dir + "/.stdin";
    std::string outPath = dir + "/.stdout";
    if (!WriteFile(inPath, stdinText)) {
        ADD_FAILURE() << "cannot write " << inPath;
        return result;
    }
    int in = open(inPath.c_str(), O_RDONLY);
    pid_t pid = tavish_run_detail::Spawn(dir, in, outPath, argument ? argument : "", argument != nullptr);
    close(in);
    result.status = tavish_run_detail::Wait(pid);
    result.out = ReadAll(outPath);
    unlink(inPath.c_str());
    unlink(outPath.c_str());
    return result;
}

// The command text written to a command file in dir and given as the argument;
// standard input is empty.
inline TavishResult RunTavishFile(const std::string &dir, const std::string &commands,
                                  const std::string &fileName = "commands.txt")
{
    if (!WriteFile(dir + "/" + fileName, commands)) {
        ADD_FAILURE() << "cannot write the command file";
        return TavishResult();
    }
    return RunTavishIn(dir, "", fileName.c_str());
}

// Opens the model "m" in dir, runs the commands (a command file) and gives
// the answers after the open, with the status.
inline TavishResult RunOnModel(const std::string &dir, const std::string &commands)
{
    TavishResult result = RunTavishFile(dir, "open m\n" + commands);
    result.out = AfterOpen(result.out);
    return result;
}

// A program kept running between commands, for tests with two processes:
// lines are sent through a pipe and the output is polled.
class TavishSession
{
public:
    explicit TavishSession(const std::string &dir) : outPath(dir + "/.session" + std::to_string(counter()++))
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        pid = tavish_run_detail::Spawn(dir, fds[0], outPath, "", false);
        close(fds[0]);
        writeEnd = fds[1];
    }
    ~TavishSession()
    {
        if (writeEnd >= 0)
            close(writeEnd);
        if (pid > 0 && !finished) {
            kill(pid, SIGKILL);
            tavish_run_detail::Wait(pid);
        }
        unlink(outPath.c_str());
    }
    TavishSession(const TavishSession &) = delete;
    TavishSession &operator=(const TavishSession &) = delete;

    pid_t Pid() const { return pid; }

    // Sends the lines and waits until the output holds want (or 10 s pass).
    bool Send(const std::string &lines, const std::string &want)
    {
        if (write(writeEnd, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size()))
            return false;
        for (int tries = 0; tries < 1000; tries++) {
            if (ReadAll(outPath).find(want) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Ends the input and gives everything printed.
    TavishResult Finish()
    {
        TavishResult result;
        close(writeEnd);
        writeEnd = -1;
        result.status = tavish_run_detail::Wait(pid);
        finished = true;
        result.out = ReadAll(outPath);
        return result;
    }

private:
    static int &counter()
    {
        static int n = 0;
        return n;
    }
    std::string outPath;
    pid_t pid = -1;
    int writeEnd = -1;
    bool finished = false;
};

#endif
