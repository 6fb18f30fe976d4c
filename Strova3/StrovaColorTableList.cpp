#include "StrovaColorTableList.h"

#include "Extra.hpp"
#include "StrovaColorTable.h"
#include "StrovaContext.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

// The colour tables themselves come with their own class; until it is built
// no table can exist, and the members that would reach into one are
// compiled out.
constexpr bool kTablesBuilt = false;

} // namespace

StrovaColorTableList::StrovaColorTableList(StrovaContext *context, int probableCount)
    : StrovaObject(context), allocated(0), count(0), typeNames(nullptr), tables(nullptr)
{
    isA = S_StrovaColorTableList;
    if (probableCount > 0) {
        typeNames = static_cast<char **>(calloc(static_cast<size_t>(probableCount), sizeof(char *)));
        tables = static_cast<StrovaColorTable **>(calloc(static_cast<size_t>(probableCount), sizeof(StrovaColorTable *)));
        if (typeNames != nullptr && tables != nullptr)
            allocated = probableCount;
    }
}

// The list's record: the count, then per table its type name's length, the
// name and the table's record. Tables are read by their own class, which
// comes with the colour tables; until then a list that holds any cannot be
// read.
StrovaColorTableList::StrovaColorTableList(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), allocated(0), count(0), typeNames(nullptr), tables(nullptr)
{
    isA = S_StrovaColorTableList;
    int stored = 0;
    myfscanf(context, archiveFile, &stored);
    if (stored != 0)
        myfreadfailure(context);
    typeNames = static_cast<char **>(calloc(10, sizeof(char *)));
    tables = static_cast<StrovaColorTable **>(calloc(10, sizeof(StrovaColorTable *)));
    if (typeNames != nullptr && tables != nullptr)
        allocated = 10;
}

StrovaColorTableList::~StrovaColorTableList()
{
    for (int i = 0; i < count; i++) {
        free(typeNames[i]);
        if constexpr (kTablesBuilt)
            delete tables[i];
    }
    free(typeNames);
    free(tables);
}

StrovaColorTable *StrovaColorTableList::TableFor(char *typeName)
{
    if (typeName == nullptr)
        return nullptr;
    for (int i = 0; i < count; i++) {
        if (strcasecmp(typeNames[i], typeName) == 0)
            return tables[i];
    }
    return nullptr;
}

int StrovaColorTableList::TypeCount()
{
    return count;
}

char **StrovaColorTableList::TypeNames()
{
    return typeNames;
}

void StrovaColorTableList::Relink(StrovaObject *model)
{
    if constexpr (kTablesBuilt) {
        for (int i = 0; i < count; i++)
            tables[i]->Relink(model);
    } else {
        (void)model;
    }
}

void StrovaColorTableList::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfprintf(context, archiveFile, count);
    for (int i = 0; i < count; i++) {
        myfprintf(context, archiveFile, static_cast<int>(strlen(typeNames[i])));
        myfprintf(context, archiveFile, static_cast<const char *>(typeNames[i]));
        if constexpr (kTablesBuilt)
            tables[i]->Archive(archiveFile);
    }
}
