#ifndef CSET_H
#define CSET_H

#include "boolSupport.h"

// The validator's owning set of element pointers: it deletes what it holds
// when an element is removed, when it is emptied and when it is deleted.
template <class T>
class cMySet
{
public:
    cMySet();
    ~cMySet();
    void operator+=(T *newObject);
    STROVABOOL operator-=(T *existingObject);
    STROVABOOL operator-=(int ordinal);
    T *NthObject(int ordinal);
    int Count();
    void EmptySelf();

private:
    friend struct StrovaTestAccess;

    cMySet(const cMySet &other);
    cMySet &operator=(const cMySet &other);

    T **objects;
    int allocated;
    int count;
};

template <class T>
cMySet<T>::cMySet() : objects(new T *[10]), allocated(10), count(0)
{
}

template <class T>
cMySet<T>::~cMySet()
{
    EmptySelf();
    delete[] objects;
}

template <class T>
void cMySet<T>::operator+=(T *newObject)
{
    if (count == allocated) {
        T **grown = new T *[allocated + 10];
        for (int i = 0; i < count; i++)
            grown[i] = objects[i];
        delete[] objects;
        objects = grown;
        allocated += 10;
    }
    objects[count++] = newObject;
}

template <class T>
STROVABOOL cMySet<T>::operator-=(T *existingObject)
{
    for (int i = 0; i < count; i++) {
        if (objects[i] == existingObject)
            return operator-=(i);
    }
    return 0;
}

template <class T>
STROVABOOL cMySet<T>::operator-=(int ordinal)
{
    if (ordinal < 0 || ordinal >= count)
        return 0;
    T *removed = objects[ordinal];
    // Close up before deleting, so the set is whole while the element's
    // destructor runs.
    for (int i = ordinal + 1; i < count; i++)
        objects[i - 1] = objects[i];
    count--;
    delete removed;
    return 1;
}

template <class T>
T *cMySet<T>::NthObject(int ordinal)
{
    if (ordinal < 0 || ordinal >= count)
        return nullptr;
    return objects[ordinal];
}

template <class T>
int cMySet<T>::Count()
{
    return count;
}

template <class T>
void cMySet<T>::EmptySelf()
{
    for (int i = 0; i < count; i++)
        delete objects[i];
    count = 0;
}

#endif
