// The command loop, the console state with its defaulting and clearing rules,
// the word splitter and the two callback objects.

#include "Console.hpp"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <string>
#include <vector>

#include "CommandTable.hpp"
#include "StrovaBlockUnit.h"
#include "StrovaContext.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaGeometry.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaUnit.h"
#include "StrovaWellbore.h"
#include "StrovaWireframe.h"

namespace {

// Null stands for stdout. ConsoleOut makes that choice at each call, so Print works before
// RunConsole has set a stream.
FILE *gOut = nullptr;

// Words handed out by GetToken; emptied before each command line, so a word
// stays valid for the whole command.
std::deque<std::string> &Words()
{
    // A deque leaves its elements in place when one is added at the end, so pointers to earlier
    // words stay good. A vector would move the strings as it grows, and short words live inside
    // the string object itself.
    static std::deque<std::string> words;
    return words;
}

} // namespace

StrovaContext *CreateGlobalContext()
{
    return new StrovaContext();
}

ConsoleState &Console()
{
    // Built on the first call, whichever file makes it, so code that runs during static
    // initialisation also finds a complete state with its context. The lambda runs once.
    static ConsoleState state = [] {
        ConsoleState s;
        s.context = CreateGlobalContext();
        return s;
    }();
    return state;
}

// The context exists before main starts.
static StrovaContext *const gContextMadeBeforeMain = Console().context;

ConsoleWireframeCallBack *WireframeCallBack()
{
    static ConsoleWireframeCallBack callBack;
    return &callBack;
}

void ConsoleWireframeCallBack::LoadingWireframe(StrovaWireframe *wireframe)
{
    Print("Loading wireframe %d\n", wireframe ? wireframe->Identifier() : 0);
}

void ConsoleWireframeCallBack::UnloadingWireframe(StrovaWireframe *wireframe)
{
    Print("Unloading wireframe %d\n", wireframe ? wireframe->Identifier() : 0);
}

void ConsoleProgressReporter::ReportProgress(const char *text)
{
    Print("%s\n", text ? text : "");
}

FILE *ConsoleOut()
{
    return gOut ? gOut : stdout;
}

void SetConsoleOut(FILE *output)
{
    gOut = output;
}

int Print(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    int written = vfprintf(ConsoleOut(), format, arguments);
    va_end(arguments);
    return written;
}

// ---------------------------------------------------------------------------
// Selections
// ---------------------------------------------------------------------------

StrovaUnit *CurrentUnit()
{
    ConsoleState &c = Console();
    // The default is stored, not just returned, so later commands keep working on the same unit.
    // If no unit is found, the field stays null and the next call tries again.
    if (c.unit == nullptr && c.model != nullptr)
        c.unit = c.model->NthStrovaUnit(0);
    return c.unit;
}

StrovaBlockUnit *CurrentBlockUnit()
{
    ConsoleState &c = Console();
    if (c.blockUnit == nullptr) {
        // This call may itself fill c.unit, since c refers to the one shared state. The block unit
        // is therefore the first of the selected unit, not of the model.
        StrovaUnit *unit = CurrentUnit();
        if (unit != nullptr)
            c.blockUnit = unit->NthBlockUnit(0);
    }
    return c.blockUnit;
}

StrovaWellbore *CurrentWellbore()
{
    ConsoleState &c = Console();
    if (c.wellbore == nullptr && c.model != nullptr)
        c.wellbore = c.model->NthStrovaWellbore(0);
    return c.wellbore;
}

// The context and the model are left alone; a caller that closes a model has to reset that field
// itself.
void ClearSelections()
{
    ConsoleState &c = Console();
    c.unit = nullptr;
    c.blockUnit = nullptr;
    c.property = nullptr;
    c.wellbore = nullptr;
}

void ForgetProperty(StrovaProperty *victim)
{
    if (victim != nullptr && Console().property == victim)
        Console().property = nullptr;
}

void ForgetGeometry(StrovaGeometry *victim)
{
    StrovaProperty *current = Console().property;
    if (victim == nullptr || current == nullptr)
        return;
    // The victim's refinements go with it.
    for (StrovaGeometry *g = current->Geometry(); g != nullptr; g = g->ParentGeometry()) {
        // The walk climbs from the selected property's geometry through its parents. With a
        // property on R2, a refinement of R1, itself a refinement of the victim, the match comes
        // at the third step.
        if (g == victim) {
            Console().property = nullptr;
            return;
        }
    }
}

void ForgetSurface(StrovaSurface *victim)
{
    StrovaProperty *current = Console().property;
    if (victim != nullptr && current != nullptr && current->ParentSurface() == victim)
        Console().property = nullptr;
}

void ForgetGeobodyPart(StrovaGeobodyPart *victim)
{
    StrovaProperty *current = Console().property;
    if (victim == nullptr || current == nullptr)
        return;
    // The selected property is asked for its part, so this must run while both objects still
    // exist.
    if (current->ParentGeobodyPart() == victim) {
        Console().property = nullptr;
        return;
    }
    // Properties of the part's refinements name no part of their own.
    for (int g = 0; victim->GridGeometry(g) != nullptr; g++)
        ForgetGeometry(victim->GridGeometry(g));
}

void ForgetGeobody(StrovaGeobody *victim)
{
    if (victim == nullptr)
        return;
    for (int n = 0; n < victim->GeobodyPartCount(); n++)
        ForgetGeobodyPart(victim->NthBodyPart(n));
}

void ForgetBlockUnit(StrovaBlockUnit *victim)
{
    ConsoleState &c = Console();
    if (victim == nullptr)
        return;
    // The unit stays selected, so the next CurrentBlockUnit call falls back to the first block
    // unit of that same unit.
    if (c.blockUnit == victim)
        c.blockUnit = nullptr;
    if (c.property != nullptr && c.property->ParentBlockUnit() == victim)
        c.property = nullptr;
}

void LoadModelWireframe(StrovaModel *model)
{
    if (!model->IsWireframeLoaded())
        model->LoadWireframe();
}

StrovaWireframe *LoadedWireframe(StrovaModel *model, int w)
{
    // Only this wireframe is read here, whereas LoadModelWireframe asks the model to load its
    // wireframe data as a whole.
    StrovaWireframe *wireframe = model->NthStrovaWireframe(w);
    if (wireframe != nullptr && !wireframe->IsWireframeLoaded())
        wireframe->LoadWireframe();
    return wireframe;
}

void ForgetWellbore(StrovaWellbore *victim)
{
    if (victim != nullptr && Console().wellbore == victim)
        Console().wellbore = nullptr;
}

// ---------------------------------------------------------------------------
// Words, numbers and matching
// ---------------------------------------------------------------------------

char *GetToken(const char *line, int n)
{
    if (line == nullptr)
        return nullptr;
    if (n < 1)
        n = 1;
    static const char kSeparators[] = " \t\n";
    const char *p = line;
    for (int word = 1;; word++) {
        // A whole run of separators is skipped at once, so repeated blanks make no empty words: in
        // "drop  w 2" word 3 is "2".
        p += strspn(p, kSeparators);
        if (*p == '\0')
            return nullptr;
        size_t length = strcspn(p, kSeparators);
        if (word == n) {
            Words().emplace_back(p, length);
            // The caller gets a writable, terminated copy, so changing the word leaves the command
            // line intact. The pointer dies when RunConsole clears the words before the next line.
            return &Words().back()[0];
        }
        p += length;
    }
}

int ReadNumber(const char *word)
{
    if (word == nullptr)
        return 0;
    // strtol, clamped to int, as the standard conversion reads a word.
    long value = strtol(word, nullptr, 10);
    // This matters where long is wider than int: "3000000000" becomes 2147483647. With a 32-bit
    // long, strtol has already stopped at the limit and neither test fires.
    if (value > 2147483647L)
        return 2147483647;
    if (value < -2147483647L - 1)
        return -2147483647 - 1;
    return static_cast<int>(value);
}

bool ReadFlag(const char *word)
{
    return word != nullptr && (word[0] == 't' || word[0] == 'T');
}

bool NumberWords(const char *line, int first, int count, int *values)
{
    // Values are stored as they are read, so when a later word is missing the earlier entries have
    // already been overwritten. For "get w 2 5" with first 3 and count 2 the result is 2 and 5.
    for (int n = 0; n < count; n++) {
        char *word = GetToken(line, first + n);
        if (word == nullptr)
            return false;
        values[n] = ReadNumber(word);
    }
    return true;
}

bool NumberWord(const char *line, int n, int &value)
{
    return NumberWords(line, n, 1, &value);
}

bool Exact(const char *line, const char *literal)
{
    return strcmp(line, literal) == 0;
}

bool Prefix(const char *line, const char *literal, int n)
{
    return strncmp(line, literal, static_cast<size_t>(n)) == 0;
}

char *RestOfLine(char *line, int n)
{
    // The offset is capped at the terminator, so "vrml" with n = 7 gives an empty text. The result
    // points into the line and is no copy.
    size_t length = strlen(line);
    return line + (length < static_cast<size_t>(n) ? length : static_cast<size_t>(n));
}

// ---------------------------------------------------------------------------
// The loop
// ---------------------------------------------------------------------------

namespace {

// One line of any length; false at the end of the input. Only a trailing line
// feed and a carriage return before it are removed.
bool ReadLine(FILE *input, std::vector<char> &line)
{
    line.clear();
    // An int rather than a char, so that EOF stays distinct from a byte with the value 255.
    int c;
    bool any = false;
    while ((c = fgetc(input)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        line.push_back(static_cast<char>(c));
    }
    // An empty line still counts as a line, because its line feed set the flag. A last line
    // without a line feed is returned too, and the call after it gives false.
    if (!any)
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    line.push_back('\0');
    return true;
}

void ListOrderCommand(char *line)
{
    if (Console().model == nullptr)
        HandleFileCommand(line); // the refusal
    else
        ListOrder();
}

// Tested before any handler.
const Command kLoopCommands[] = {
    {"list order", 10, ListOrderCommand},
};

// Offered the line in this order until one takes it.
int (*const kHandlers[])(char *line) = {HandleFileCommand, HandleExtendedCommand, HandleModelCommand,
                                        HandleMainCommand};

void Dispatch(char *line)
{
    if (RunCommand(kLoopCommands, line))
        return;
    // A line that every handler passes on ends here without a message from this function.
    for (int (*handle)(char *) : kHandlers) {
        if (handle(line) == 0)
            return;
    }
}

} // namespace

int RunConsole(FILE *input, FILE *output)
{
    gOut = output;
    // Static, because the context is given its address and outlives this call.
    static ConsoleProgressReporter reporter;
    Console().context->RegisterProgressReporter(&reporter);

    std::vector<char> line;
    for (;;) {
        Print("ready\n");
        // The prompt must be out before the read blocks; on a pipe it would otherwise sit in the
        // stream's buffer.
        fflush(ConsoleOut());
        if (!ReadLine(input, line))
            break;
        char *text = line.data();
        // The whole line has to match, so "quit" followed by a blank goes on to Dispatch as an
        // ordinary command.
        if (Exact(text, "quit") || Exact(text, "exit"))
            break;
        Words().clear();
        // A thrown text or other failure ends the command, not the run.
        try {
            Dispatch(text);
        } catch (const char *message) {
            Print("%s\n", message ? message : "");
        } catch (const std::exception &e) {
            Print("%s\n", e.what());
        } catch (...) {
        }
    }
    Words().clear();
    fflush(ConsoleOut());
    return 0;
}
