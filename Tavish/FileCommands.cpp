// File commands (locks, versions, truncation, opening) and "list order".

#include "Console.hpp"

#include <cstdlib>

#include "CommandTable.hpp"
#include "Dumps.hpp"
#include "StrovaContext.h"
#include "StrovaEventDescr.h"
#include "StrovaHorizon.h"
#include "StrovaLogicalOrder.h"
#include "StrovaLogicalOrderEntry.h"
#include "StrovaModel.h"
#include "StrovaUnit.h"

namespace {

// "lock " and "force ": word 2 the kind (write when it begins with w or W),
// word 3 the path; without a path nothing happens.
void Lock(char *line, bool force)
{
    // Words count from 1 and the command itself is word 1, so "lock w a.dat" gives the kind "w"
    // and the path "a.dat".
    char *kind = GetToken(line, 2);
    char *path = GetToken(line, 3);
    if (kind == nullptr || path == nullptr)
        return;
    // Any first letter other than w or W asks for the other kind of lock; the rest of the word is
    // not looked at.
    bool write = kind[0] == 'w' || kind[0] == 'W';
    // A null result means the lock was obtained; otherwise the result is the text naming the
    // present owner.
    char *conflict = Console().context->GetLock(path, write ? 1 : 0, force ? 1 : 0);
    if (conflict == nullptr) {
        Print("Successful\n");
    } else {
        Print("Lock owned by %s\n", conflict);
        // The text belongs to this function once returned, so it is freed after it has been
        // printed.
        free(conflict);
    }
}

void TakeLock(char *line)
{
    Lock(line, false);
}

void ForceLock(char *line)
{
    Lock(line, true);
}

void ReleaseLock(char *line)
{
    // The 13 is the length of "release lock " in kFileCommands; if the command's wording changes,
    // both numbers have to change with it. The other path commands below pair up in the same way.
    Console().context->ReleaseLock(RestOfLine(line, 13));
}

void CheckLock(char *line)
{
    Print(Console().context->CheckLock(RestOfLine(line, 11)) ? "Locked by you\n" : "Not locked by you\n");
}

void FileVersion(char *line)
{
    Print("File version %d\n", Console().context->FileVersion(RestOfLine(line, 8)));
}

void Truncated(char *line)
{
    Print(Console().context->FileTruncated(RestOfLine(line, 10)) ? "is truncated\n" : "not truncated\n");
}

void Provenance(char *line)
{
    Print("Software version %d\n", Console().context->SoftwareVersion(RestOfLine(line, 11)));
}

// Replaces the open model. The old one is deleted before the new one is read, so a failed open
// leaves no model at all, and HandleFileCommand then answers with its request to open one.
void Open(char *line)
{
    char *path = RestOfLine(line, 5);
    ConsoleState &c = Console();
    if (c.model != nullptr) {
        delete c.model;
        c.model = nullptr;
    }
    // The current property and wellbore are pointers obtained from the model just deleted, so they
    // must not outlive it.
    ClearSelections();
    c.model = StrovaModel::UnarchiveModel(c.context, path);
    if (c.model != nullptr)
        c.model->RegisterWireframeCallBack(WireframeCallBack());
}

void Rotation(char *)
{
    // The model is used without a test here because HandleFileCommand reaches this command only
    // after finding one open.
    Print("Model rotation: %f\n", Console().model->Rotation());
}

// Tested in this order, with or without an open model; the first match runs.
const Command kFileCommands[] = {
    {"lock p ", 7, nullptr}, // the extended handler's property lock, not a file lock
    {"lock ", 5, TakeLock},          {"force ", 6, ForceLock},     {"release lock ", 13, ReleaseLock},
    {"check lock ", 11, CheckLock},  {"version ", 8, FileVersion}, {"truncated ", 10, Truncated},
    {"provenance ", 11, Provenance}, {"open ", 5, Open},
};

// Tested once a model is open.
const Command kModelFileCommands[] = {
    {"rotation", 8, Rotation},
};

} // namespace

// Walks the entries by index until a null one. An entry of another kind, or an event whose type is
// neither 0 nor 1, prints nothing but still uses up its number: with such an entry second, the
// output goes from 1) to 3).
void ListOrder()
{
    StrovaLogicalOrder *order = Console().model->LogicalOrder();
    if (order == nullptr)
        return;
    for (int n = 1;; n++) {
        StrovaLogicalOrderEntry *entry = order->NthObject(n - 1);
        if (entry == nullptr)
            break;
        if (entry->IsOfType(S_StrovaUnit)) {
            Print("%d) Unit: %s\n", n, TextOf(static_cast<StrovaUnit *>(entry)->UnitName()));
        } else if (entry->IsOfType(S_StrovaHorizon)) {
            Print("%d) Horizon: %s\n", n, TextOf(static_cast<StrovaHorizon *>(entry)->HorizonName()));
        } else if (entry->IsOfType(S_StrovaEventDescr)) {
            StrovaEventDescr *event = static_cast<StrovaEventDescr *>(entry);
            if (event->Type() == 0)
                Print("%d) Unconformity: %s\n", n, TextOf(event->EventDescrName()));
            else if (event->Type() == 1)
                Print("%d) Diapir: %s\n", n, TextOf(event->EventDescrName()));
        }
    }
}

// Returns 0 when the line has been dealt with and 1 when it is left for another handler. The file
// commands come before the test for a model because "open " has to work when there is none.
int HandleFileCommand(char *line)
{
    if (RunCommand(kFileCommands, line))
        return 0;
    // Without a model every other line is answered here.
    if (Console().model == nullptr) {
        Print("open <filename> to open a model first.\n");
        return 0;
    }
    return RunCommand(kModelFileCommands, line) ? 0 : 1;
}
