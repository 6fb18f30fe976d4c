/*
 * Keeps integers in insertion order in one heap array, which gains ten slots whenever it is full.
 */
#include "cBagInt.h"

#include <cstring>

namespace {
const int kRoomStep = 10;
}

cBagInt::cBagInt() : objects(new int[kRoomStep]), allocated(kRoomStep), count(0) {}

cBagInt::~cBagInt()
{
    delete[] objects;
}

void cBagInt::operator+=(int newObject)
{
    if (count == allocated) {
        // Room goes from 10 to 20 to 30; the old array is freed only after its entries are copied.
        int room = allocated + kRoomStep;
        int *grown = new int[room];
        memcpy(grown, objects, sizeof(int) * count);
        delete[] objects;
        objects = grown;
        allocated = room;
    }
    objects[count++] = newObject;
}

STROVABOOL cBagInt::operator-=(int existingObject)
{
    for (int i = 0; i < count; i++) {
        if (objects[i] == existingObject) {
            // Only the first match goes and the order stays: 5, 7, 5 less 5 leaves 7, 5.
            memmove(objects + i, objects + i + 1, sizeof(int) * (count - i - 1));
            count--;
            return TRUE;
        }
    }
    return FALSE;
}

int cBagInt::NthObject(int ordinal)
{
    // A stored 0 looks the same as a bad ordinal.
    if (ordinal < 0 || ordinal >= count)
        return 0;
    return objects[ordinal];
}

int cBagInt::Count()
{
    return count;
}

STROVABOOL cBagInt::Contains(int example)
{
    for (int i = 0; i < count; i++) {
        if (objects[i] == example)
            return TRUE;
    }
    return FALSE;
}
