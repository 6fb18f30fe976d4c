// File commands (locks, versions, truncation, opening) and "list order".

#include "Console.hpp"

#include <cstdlib>

#include "Dumps.hpp"
#include "StrovaContext.h"
#include "StrovaEventDescr.h"
#include "StrovaHorizon.h"
#include "StrovaLogicalOrder.h"
#include "StrovaLogicalOrderEntry.h"
#include "StrovaModel.h"
#include "StrovaUnit.h"

namespace
{

// "lock " and "force ": word 2 the kind (write when it begins with w or W),
// word 3 the path; without a path nothing happens.
void Lock(char *line, bool force)
{
    char *kind = GetToken(line, 2);
    char *path = GetToken(line, 3);
    if (kind == nullptr || path == nullptr)
        return;
    bool write = kind[0] == 'w' || kind[0] == 'W';
    char *conflict = Console().context->GetLock(path, write ? 1 : 0, force ? 1 : 0);
    if (conflict == nullptr) {
        Print("Successful\n");
    } else {
        Print("Lock owned by %s\n", conflict);
        free(conflict);
    }
}

void Open(char *path)
{
    ConsoleState &c = Console();
    if (c.model != nullptr) {
        delete c.model;
        c.model = nullptr;
    }
    ClearSelections();
    c.model = StrovaModel::UnarchiveModel(c.context, path);
    if (c.model != nullptr)
        c.model->RegisterWireframeCallBack(WireframeCallBack());
}

} // namespace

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

int HandleFileCommand(char *line)
{
    ConsoleState &c = Console();
    if (Prefix(line, "lock ", 5) && !Prefix(line, "lock p ", 7)) {
        Lock(line, false);
    } else if (Prefix(line, "force ", 6)) {
        Lock(line, true);
    } else if (Prefix(line, "release lock ", 13)) {
        c.context->ReleaseLock(RestOfLine(line, 13));
    } else if (Prefix(line, "check lock ", 11)) {
        Print(c.context->CheckLock(RestOfLine(line, 11)) ? "Locked by you\n" : "Not locked by you\n");
    } else if (Prefix(line, "version ", 8)) {
        Print("File version %d\n", c.context->FileVersion(RestOfLine(line, 8)));
    } else if (Prefix(line, "truncated ", 10)) {
        Print(c.context->FileTruncated(RestOfLine(line, 10)) ? "is truncated\n" : "not truncated\n");
    } else if (Prefix(line, "provenance ", 11)) {
        Print("Software version %d\n", c.context->SoftwareVersion(RestOfLine(line, 11)));
    } else if (Prefix(line, "open ", 5)) {
        Open(RestOfLine(line, 5));
    } else if (c.model == nullptr) {
        Print("open <filename> to open a model first.\n");
    } else if (Prefix(line, "rotation", 8)) {
        Print("Model rotation: %f\n", c.model->Rotation());
    } else {
        return 1;
    }
    return 0;
}
