/*
 * Declares an owning array of sections with two storage paths: Archive, UnArchive and Relink for
 * the records, and a private group of calls for wireframe data, open to the model as a friend. The
 * wireframe calls go to the sections already held, so the sections must be in the set before their
 * wireframe data are read.
 */
#ifndef CSETSTROVASECTION_H
#define CSETSTROVASECTION_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaObject;
class StrovaSection;

// The model's owning set of sections, in insertion order.
class cSetStrovaSection
{
public:
    cSetStrovaSection();
    ~cSetStrovaSection();
    void operator+=(StrovaSection *newObject);
    STROVABOOL operator-=(StrovaSection *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaSection *NthObject(int ordinal);
    StrovaSection *ObjectNamed(char *nameIn);
    StrovaSection *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    STROVABOOL AnyFileTruncated();

protected:
    StrovaSection **objects;
    int allocated;
    int count;

private:
    friend class StrovaModel;
    friend struct StrovaTestAccess;

    // Passed on by the model to every section.
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    void ArchiveWireframeData(FILE *archiveFile);

    // Copies would share and double-delete the elements.
    cSetStrovaSection(const cSetStrovaSection &other) = delete;
    // Deleted as well as private, so even the friends above cannot assign a set; pass it by
    // pointer or reference.
    cSetStrovaSection &operator=(const cSetStrovaSection &other) = delete;
};

#endif
