#include "StrovaColorTableList.h"

#include "Extra.hpp"
#include "RecordFields.hpp"
#include "StrovaColorTable.h"
#include "StrovaContext.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <strings.h>

namespace {

// Capacity of a list read from a file, and the least a full list grows by.
const int kLeastEntries = 10;

// The least an entry takes in the file: the name's length, an empty name,
// the table's identifier and role.
const long kEntryBinaryBytes = 15;
const long kEntryTextBytes = 7;

char *CopyOf(const char *text)
{
    return strdup(text != nullptr ? text : "");
}

} // namespace

StrovaColorTableList::StrovaColorTableList(StrovaContext *context, int probableCount)
    : StrovaObject(context), allocated(0), count(0), typeNames(nullptr), tables(nullptr)
{
    isA = S_StrovaColorTableList;
    if (probableCount > 0) {
        typeNames = static_cast<char **>(calloc(static_cast<size_t>(probableCount), sizeof(char *)));
        tables =
            static_cast<StrovaColorTable **>(calloc(static_cast<size_t>(probableCount), sizeof(StrovaColorTable *)));
        if (typeNames != nullptr && tables != nullptr)
            allocated = probableCount;
    }
}

// The list's record: the count, then per entry its type name's length, the
// name and the table's record. A count or a name length that the rest of
// the file cannot hold marks the read failed and ends the list there.
StrovaColorTableList::StrovaColorTableList(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), allocated(0), count(0), typeNames(nullptr), tables(nullptr)
{
    isA = S_StrovaColorTableList;
    int stored = 0;
    myfscanf(context, archiveFile, &stored);
    bool fits = myfcountfits(context, archiveFile, stored, kEntryBinaryBytes, kEntryTextBytes);
    int capacity = fits && stored > kLeastEntries ? stored : kLeastEntries;
    typeNames = static_cast<char **>(calloc(static_cast<size_t>(capacity), sizeof(char *)));
    tables = static_cast<StrovaColorTable **>(calloc(static_cast<size_t>(capacity), sizeof(StrovaColorTable *)));
    if (typeNames == nullptr || tables == nullptr) {
        myfreadfailure(context);
        return;
    }
    allocated = capacity;
    if (!fits) {
        myfreadfailure(context);
        return;
    }
    for (int i = 0; i < stored && !myfreadfailed(context); i++) {
        int length = 0;
        myfscanf(context, archiveFile, &length);
        if (!myfcountfits(context, archiveFile, length, 1, 1)) {
            myfreadfailure(context);
            return;
        }
        char *name = static_cast<char *>(calloc(static_cast<size_t>(length) + 1, 1));
        if (name == nullptr) {
            myfreadfailure(context);
            return;
        }
        ReadRecordText(context, archiveFile, name, length + 1);
        typeNames[count] = name;
        tables[count] = new StrovaColorTable(context, archiveFile);
        count++;
    }
}

StrovaColorTableList::~StrovaColorTableList()
{
    for (int i = 0; i < count; i++) {
        free(typeNames[i]);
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

// A table replaced under its name goes with its side file, as a deleted one
// does; the entry keeps the spelling it was first added with.
STROVABOOL StrovaColorTableList::AddTableFor(char *typeName, StrovaColorTable *table)
{
    const char *name = typeName != nullptr ? typeName : "";
    for (int i = 0; i < count; i++) {
        if (strcasecmp(typeNames[i], name) != 0)
            continue;
        if (tables[i] != table) {
            if (tables[i] != nullptr) {
                tables[i]->StrovaDeleteFile();
                delete tables[i];
            }
            tables[i] = table;
        }
        return 1;
    }
    if (count >= allocated) {
        int growth = allocated / 2 > kLeastEntries ? allocated / 2 : kLeastEntries;
        int capacity = allocated + growth;
        char **names = static_cast<char **>(realloc(typeNames, sizeof(char *) * static_cast<size_t>(capacity)));
        if (names == nullptr)
            throw std::bad_alloc();
        typeNames = names;
        StrovaColorTable **grown = static_cast<StrovaColorTable **>(
            realloc(tables, sizeof(StrovaColorTable *) * static_cast<size_t>(capacity)));
        if (grown == nullptr)
            throw std::bad_alloc();
        tables = grown;
        allocated = capacity;
    }
    typeNames[count] = CopyOf(name);
    tables[count] = table;
    count++;
    return 0;
}

STROVABOOL StrovaColorTableList::DeleteTableFor(char *typeName)
{
    if (typeName == nullptr)
        return 0;
    for (int i = 0; i < count; i++) {
        if (strcasecmp(typeNames[i], typeName) != 0)
            continue;
        if (tables[i] != nullptr) {
            tables[i]->StrovaDeleteFile();
            delete tables[i];
        }
        free(typeNames[i]);
        for (int j = i + 1; j < count; j++) {
            typeNames[j - 1] = typeNames[j];
            tables[j - 1] = tables[j];
        }
        count--;
        typeNames[count] = nullptr;
        tables[count] = nullptr;
        return 1;
    }
    return 0;
}

int StrovaColorTableList::TypeCount()
{
    return count;
}

char **StrovaColorTableList::TypeNames()
{
    return typeNames;
}

STROVABOOL StrovaColorTableList::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaColorTableList)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

void StrovaColorTableList::Relink(StrovaObject *model)
{
    for (int i = 0; i < count; i++) {
        if (tables[i] != nullptr)
            tables[i]->Relink(model);
    }
}

void StrovaColorTableList::Archive(StrovaContext *context, FILE *archiveFile)
{
    int held = 0;
    for (int i = 0; i < count; i++) {
        if (tables[i] != nullptr)
            held++;
    }
    myfprintf(context, archiveFile, held);
    for (int i = 0; i < count; i++) {
        if (tables[i] == nullptr)
            continue;
        // The length is that of the line the reader takes: the name as record
        // names are written.
        myfprintf(context, archiveFile, static_cast<int>(RecordNameText(context, typeNames[i]).size()));
        WriteRecordName(context, archiveFile, typeNames[i]);
        tables[i]->Archive(archiveFile);
    }
}
