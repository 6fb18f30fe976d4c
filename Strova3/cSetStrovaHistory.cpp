#include "cSetStrovaHistory.h"
#include "StrovaHistory.h"
#include "Extra.hpp"
#include <cstdlib>
#include <new>

cSetStrovaHistory::cSetStrovaHistory()
    : objects(nullptr),
      allocated(10),
      count(0)
{
    objects = static_cast<StrovaHistory **>(std::malloc(allocated * sizeof(StrovaHistory *)));
    if (objects == nullptr)
        throw std::bad_alloc();
}

cSetStrovaHistory::~cSetStrovaHistory()
{
    for (int i = 0; i < count; i++)
        delete objects[i];
    std::free(objects);
}

void cSetStrovaHistory::operator+=(StrovaHistory *newObject)
{
    if (count == allocated)
    {
        StrovaHistory **grown = static_cast<StrovaHistory **>(
            std::realloc(objects, (allocated + 10) * sizeof(StrovaHistory *)));
        if (grown == nullptr)
            throw std::bad_alloc();
        objects = grown;
        allocated += 10;
    }
    objects[count++] = newObject;
}

STROVABOOL cSetStrovaHistory::operator-=(StrovaHistory *existingObject)
{
    for (int i = 0; i < count; i++)
    {
        if (objects[i] == existingObject)
            return *this -= i;
    }
    return 0;
}

// The slot is closed before the element is deleted, so its destructor
// never sees itself in the set.
STROVABOOL cSetStrovaHistory::operator-=(int zeroBasedOrdinal)
{
    if (zeroBasedOrdinal < 0 || zeroBasedOrdinal >= count)
        return 0;
    StrovaHistory *dropped = objects[zeroBasedOrdinal];
    count--;
    for (int i = zeroBasedOrdinal; i < count; i++)
        objects[i] = objects[i + 1];
    delete dropped;
    return 1;
}

StrovaHistory *cSetStrovaHistory::NthObject(int zeroBasedOrdinal)
{
    if (zeroBasedOrdinal < 0 || zeroBasedOrdinal >= count)
        return nullptr;
    return objects[zeroBasedOrdinal];
}

StrovaHistory *cSetStrovaHistory::ObjectIdentifiedBy(int identifier)
{
    for (int i = 0; i < count; i++)
    {
        if (objects[i]->IsIdentifiedBy(identifier))
            return objects[i];
    }
    return nullptr;
}

int cSetStrovaHistory::Count()
{
    return count;
}

void cSetStrovaHistory::EmptySelf()
{
    for (int i = 0; i < count; i++)
        delete objects[i];
    count = 0;
}

void cSetStrovaHistory::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfprintf(context, archiveFile, count);
    for (int i = 0; i < count; i++)
        objects[i]->Archive(archiveFile);
}

// Every record takes at least one int, so a count beyond the bytes left is
// damage and is refused rather than read.
void cSetStrovaHistory::UnArchive(StrovaContext *context, FILE *archiveFile)
{
    EmptySelf();
    int records = 0;
    myfscanf(context, archiveFile, &records);
    if (records > myfbytesleft(archiveFile) / 4)
    {
        myfreadfailure(context);
        return;
    }
    for (int i = 0; i < records; i++)
    {
        if (myfreadfailed(context))
            return;
        *this += new StrovaHistory(context, archiveFile);
    }
}

void cSetStrovaHistory::Relink(StrovaObject *parent)
{
    for (int i = 0; i < count; i++)
        objects[i]->Relink(parent);
}
