#ifndef STROVAGEOMETRYOBJECT_H
#define STROVAGEOMETRYOBJECT_H

#include "boolSupport.h"
#include "StrovaGeometry.h"
#include <cstdio>

class StrovaContext;
class StrovaGridAxis;

// What a geometry asks of the object in one of its node columns. The
// geometry owns these objects and writes their records inside its data file;
// they have no identifier and no type code. The slot order is relied on by
// the Java layer, which deletes through the table: keep it.
class StrovaGeometryObject
{
public:
    StrovaGeometryObject();
    virtual ~StrovaGeometryObject();
    virtual StrovaGeometry::StrovaVertexType VertexIs() = 0;
    // Corner 0 to 7 of cell (i, j, k), the corner lying in this column.
    virtual void Values(StrovaGeometry *geometry, int i, int j, int k, int corner, float &x, float &y, float &z) = 0;
    // Node (i, j, k) of this column.
    virtual void Values(StrovaGeometry *geometry, int i, int j, int k, float &x, float &y, float &z) = 0;
    virtual void Values(int k, float &z) = 0;
    // Copies K depths; the caller keeps its array.
    virtual void ZStack(StrovaGeometry *geometry, float *newZValues) = 0;
    virtual void ZValue(int k, float newZValue) = 0;
    virtual void Archive(StrovaContext *context, int kLayers, FILE *archiveFile, STROVABOOL compress) = 0;

protected:
    // Axis 0, 1 or 2 of the geometry's grid; null when there is none.
    static StrovaGridAxis *GridAxis(StrovaGeometry *geometry, int ndx);
    // Nodes per column: the node count of the grid's third axis; -1 when the
    // geometry has no such axis.
    static int ColumnNodeCount(StrovaGeometry *geometry);
    // Whether a count of values read from a file is possible: not negative,
    // and no more than the rest of the file could hold at the smallest stored
    // size of a plain value. Readers of run-length arrays pass their node
    // count: a geometry data file holds one plain int per K node after its
    // columns, so a column cannot have more nodes than that.
    static STROVABOOL StoredCountFits(StrovaContext *context, FILE *archiveFile, long long values);
    // Writes want floats of which values holds have (the rest as 0), so that a
    // record keeps the length its reader expects.
    static void ArchiveFloats(StrovaContext *context, FILE *archiveFile, float *values, int have, int want,
                              STROVABOOL compress);

private:
};

#endif
