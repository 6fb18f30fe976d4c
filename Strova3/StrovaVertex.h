#ifndef STROVAVERTEX_H
#define STROVAVERTEX_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaCoordinateSystem;
class StrovaModel;
class SKVString;

// A named point in double precision, given in a coordinate system of its own
// or in none; the model it is registered with deletes it.
class StrovaVertex : public StrovaObject
{
public:
    // The coordinate system supplies the context and must not be null.
    StrovaVertex(char *name, StrovaCoordinateSystem *existingCoordinateSystem, double xIn, double yIn, double zIn);
    int Dimensions();
    SKVString *VertexName();
    void SetVertexName(char *newName);
    StrovaCoordinateSystem *CoordinateSystem();
    void SetXYZ(float xIn, float yIn, float zIn);
    double X();
    double Y();
    double Z();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    virtual ~StrovaVertex();

private:
    // Coordinate-system and vertex records nest inside each other, and the
    // two register each other with a model.
    friend class StrovaCoordinateSystem;
    friend class StrovaModel;
    // Old grid records carry a vertex that the grid reads past.
    friend class StrovaGrid;
    friend struct StrovaTestAccess;

    StrovaVertex(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);
    // Registers this vertex and then its coordinate system; a second call is a no-op.
    void RegisterWith(StrovaModel *model);

    SKVString *vertexName;
    StrovaCoordinateSystem *coordinateSystem;
    double x;
    double y;
    double z;
    StrovaModel *parentModel;
};

#endif
