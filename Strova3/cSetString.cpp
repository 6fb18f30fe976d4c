#include "cSetString.h"
#include "SKVString.h"

#include <cstdlib>
#include <cstring>

cSetString::cSetString() : objects(nullptr), allocated(10), count(0)
{
    objects = static_cast<SKVString **>(malloc(sizeof(SKVString *) * allocated));
    if (objects == nullptr)
        allocated = 0;
}

cSetString::~cSetString()
{
    EmptySelf();
    free(objects);
}

void cSetString::operator+=(SKVString *newObject)
{
    if (count == allocated) {
        int room = allocated + 10;
        SKVString **grown = static_cast<SKVString **>(realloc(objects, sizeof(SKVString *) * room));
        if (grown == nullptr)
            return;
        objects = grown;
        allocated = room;
    }
    objects[count++] = newObject;
}

// An entry handed back by itself leaves the set and is the caller's again.
// Any other string names a text: the first entry holding that text leaves the
// set and is deleted, as the set owns it.
STROVABOOL cSetString::operator-=(SKVString *existingObject)
{
    int found = -1;
    for (int i = 0; i < count && found < 0; i++) {
        if (objects[i] == existingObject)
            found = i;
    }
    bool byText = found < 0;
    for (int i = 0; byText && existingObject != nullptr && i < count && found < 0; i++) {
        if (objects[i] != nullptr && *objects[i] == *existingObject)
            found = i;
    }
    if (found < 0)
        return FALSE;
    SKVString *removed = objects[found];
    memmove(objects + found, objects + found + 1, sizeof(SKVString *) * (count - found - 1));
    count--;
    if (byText)
        delete removed;
    return TRUE;
}

SKVString *cSetString::NthObject(int ordinal)
{
    if (ordinal < 0 || ordinal >= count)
        return nullptr;
    return objects[ordinal];
}

int cSetString::Count()
{
    return count;
}

STROVABOOL cSetString::Contains(SKVString *example)
{
    // A null pointer (a Java null, or one appended) holds no text and so
    // equals nothing.
    if (example == nullptr)
        return FALSE;
    for (int i = 0; i < count; i++) {
        if (objects[i] != nullptr && *objects[i] == *example)
            return TRUE;
    }
    return FALSE;
}

void cSetString::EmptySelf()
{
    for (int i = 0; i < count; i++)
        delete objects[i];
    count = 0;
}
