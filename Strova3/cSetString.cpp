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

STROVABOOL cSetString::operator-=(SKVString *existingObject)
{
    for (int i = 0; i < count; i++) {
        if (objects[i] == existingObject) {
            memmove(objects + i, objects + i + 1, sizeof(SKVString *) * (count - i - 1));
            count--;
            return TRUE;
        }
    }
    return FALSE;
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
