/*
 * Declares an owning array of triangles addressed by position: NthObject goes from position to
 * triangle and IndexOf the other way. There is no search by name or identifier. A position
 * describes the set's present contents, so one kept across EmptySelf means nothing.
 */
#ifndef CSETSTROVATRIANGLEFACE_H
#define CSETSTROVATRIANGLEFACE_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;
class StrovaObject;
class StrovaTriangleFace;

// A triangulated surface's owning set of triangles, in insertion order.
class cSetStrovaTriangleFace
{
public:
    cSetStrovaTriangleFace();
    ~cSetStrovaTriangleFace();
    void operator+=(StrovaTriangleFace *newObject);
    STROVABOOL operator-=(StrovaTriangleFace *existingObject);
    STROVABOOL operator-=(int ndx);
    StrovaTriangleFace *NthObject(int ordinal);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);
    int IndexOf(StrovaTriangleFace *existingObject);

protected:
    StrovaTriangleFace **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaTriangleFace(const cSetStrovaTriangleFace &other) = delete;
    // No implicit move exists either, since the copy operations are declared; a set stays where it
    // was constructed.
    cSetStrovaTriangleFace &operator=(const cSetStrovaTriangleFace &other) = delete;
};

#endif
