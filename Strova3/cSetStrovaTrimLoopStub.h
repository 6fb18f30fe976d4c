/*
 * Declares an array of pointers to trim-loop stubs, reached by position, name or identifier, which
 * is saved, loaded and relinked as a whole.
 */
#ifndef CSETSTROVATRIMLOOPSTUB_H
#define CSETSTROVATRIMLOOPSTUB_H

#include "boolSupport.h"
#include <cstdio>

// Only pointers to these classes appear below, so declaring them is enough; code that uses a stub
// itself needs the full header of its class.
class StrovaContext;
class StrovaObject;
class StrovaTrimLoopStub;

// A property's owning set of trim-loop stubs, in insertion order.
class cSetStrovaTrimLoopStub
{
public:
    cSetStrovaTrimLoopStub();
    ~cSetStrovaTrimLoopStub();
    void operator+=(StrovaTrimLoopStub *newObject);
    STROVABOOL operator-=(StrovaTrimLoopStub *existingObject);
    // Removes by position: a literal 0 picks this overload, while nullptr picks the pointer one.
    STROVABOOL operator-=(int ndx);
    StrovaTrimLoopStub *NthObject(int ordinal);
    StrovaTrimLoopStub *ObjectNamed(char *nameIn);
    StrovaTrimLoopStub *ObjectIdentifiedBy(int identifier);
    int Count();
    void EmptySelf();
    void Archive(StrovaContext *context, FILE *archiveFile);
    void UnArchive(StrovaContext *context, FILE *archiveFile);
    void Relink(StrovaObject *parent);

protected:
    StrovaTrimLoopStub **objects;
    int allocated;
    int count;

private:
    friend struct StrovaTestAccess;

    // Copies would share and double-delete the elements.
    cSetStrovaTrimLoopStub(const cSetStrovaTrimLoopStub &other) = delete;
    cSetStrovaTrimLoopStub &operator=(const cSetStrovaTrimLoopStub &other) = delete;
};

#endif
