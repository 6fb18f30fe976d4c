#ifndef SAMPLES_RUN_PROGRAM_HPP
#define SAMPLES_RUN_PROGRAM_HPP

// Runs a sample program in a scratch directory of its own and gives back what it printed
// and its exit status.

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace samples {

// A fresh directory <root>/run, removed with its root when the object goes. The root is
// there so that a program's "../name" paths stay inside the scratch area; the stdin and
// stdout files of the runs live in the root, not in the run directory.
class ScratchDir
{
public:
    ScratchDir()
    {
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/samples_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data())) {
            root = name.data();
            std::filesystem::create_directory(root + "/run");
        }
    }
    ~ScratchDir()
    {
        if (!root.empty() && !std::getenv("SAMPLES_KEEP_SCRATCH")) {
            std::error_code ignored;
            std::filesystem::remove_all(root, ignored);
        }
    }
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    bool Ok() const { return !root.empty(); }
    const std::string &Root() const { return root; }
    std::string Path() const { return root + "/run"; }
    std::string File(const std::string &name) const { return Path() + "/" + name; }
    bool Exists(const std::string &name) const { return std::filesystem::exists(File(name)); }
    // The names in the run directory, sorted.
    std::vector<std::string> Listing() const
    {
        std::vector<std::string> names;
        std::error_code ignored;
        for (auto &entry : std::filesystem::directory_iterator(Path(), ignored))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string root;
};

struct ProgramRun
{
    // The exit status; 128 + n when signal n ended the program; -1 when it could not run.
    int status = -1;
    std::string output;
    std::string errors;
};

inline std::string ReadWholeFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs exe with args in dir, stdin taken from stdinText. A program still running after
// timeoutSeconds is ended by SIGALRM.
inline ProgramRun RunProgramIn(const std::string &dir, const std::string &exe, const std::vector<std::string> &args,
                               const std::string &stdinText = "", unsigned timeoutSeconds = 120)
{
    ProgramRun run;
    static int serial = 0;
    std::string base = dir + "/../.run" + std::to_string(getpid()) + "_" + std::to_string(serial++);
    std::string inPath = base + ".in", outPath = base + ".out", errPath = base + ".err";
    {
        std::ofstream in(inPath, std::ios::binary);
        in << stdinText;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t child = fork();
    if (child == 0) {
        int in = open(inPath.c_str(), O_RDONLY);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || chdir(dir.c_str()) != 0)
            _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        close(in);
        close(out);
        close(err);
        std::vector<char *> argv;
        argv.push_back(const_cast<char *>(exe.c_str()));
        for (auto &arg : args)
            argv.push_back(const_cast<char *>(arg.c_str()));
        argv.push_back(nullptr);
        alarm(timeoutSeconds);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    if (child > 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status))
            run.status = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            run.status = 128 + WTERMSIG(status);
    }
    run.output = ReadWholeFile(outPath);
    run.errors = ReadWholeFile(errPath);
    std::remove(inPath.c_str());
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

// Runs exe in the scratch directory.
inline ProgramRun RunProgram(const ScratchDir &scratch, const std::string &exe, const std::vector<std::string> &args,
                             const std::string &stdinText = "", unsigned timeoutSeconds = 120)
{
    return RunProgramIn(scratch.Path(), exe, args, stdinText, timeoutSeconds);
}

// The lines of a text, without their line ends.
inline std::vector<std::string> SplitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace samples

#endif
