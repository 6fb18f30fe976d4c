/*
 * Declares the container for wellbore samplings; Dispose and AnyFileTruncated are declared here
 * under the same names as in the property set one level down.
 */
#ifndef CSETSTROVAWELLBORESAMPLING_H
#define CSETSTROVAWELLBORESAMPLING_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaWellboreSampling;

// A wellbore's owning set of samplings, in insertion order.
class cSetStrovaWellboreSampling
{
public:
    cSetStrovaWellboreSampling();
    // The samplings go with the set, so pointers obtained from NthObject, ObjectNamed or
    // ObjectIdentifiedBy must not be used after it is destroyed.
    ~cSetStrovaWellboreSampling();
    void operator+=(StrovaWellboreSampling *newObject);
    STROVABOOL operator-=(StrovaWellboreSampling *existingObject);
    STROVABOOL operator-=(int ndx);
    // Positions start at 0, so a full walk runs from 0 to Count() - 1.
    StrovaWellboreSampling *NthObject(int ordinal);
    StrovaWellboreSampling *ObjectNamed(char *nameIn);
    StrovaWellboreSampling *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    void Dispose();
    STROVABOOL AnyFileTruncated();

protected:
    StrovaWellboreSampling **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaWellboreSampling(const cSetStrovaWellboreSampling &other) = delete;
    cSetStrovaWellboreSampling &operator=(const cSetStrovaWellboreSampling &other) = delete;
};

#endif
