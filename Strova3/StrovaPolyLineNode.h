#ifndef STROVAPOLYLINENODE_H
#define STROVAPOLYLINENODE_H

#include "StrovaObject.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaIJSurface;
class StrovaTriangulatedSurface;
class StrovaGeometry;
class StrovaPolyLineNodeUV;
class StrovaPolyLineNodeUVT;
class StrovaPolyLineNodeBUG;
class cSetStrovaPolyLineNodeUV;
class cSetStrovaPolyLineNodeUVT;
class cSetStrovaPolyLineNodeBUG;

// A point of a polyline, with where it lies on IJ surfaces, on triangulated
// surfaces and in the layers of grid geometries. Asked about a surface it does
// not lie on, U and V give the largest float and FaceNdx the largest int.
class StrovaPolyLineNode : public StrovaObject
{
public:
    // Stored as a 32-bit integer.
    enum StrovaLayerType
    {
        I_SECTION = 0,
        J_SECTION = 1,
        K_SLICE = 2
    };

    virtual ~StrovaPolyLineNode();
    StrovaPolyLineNode(StrovaContext *context, double x, double y, double z);
    StrovaPolyLineNode(StrovaContext *context, float x, float y, float z);
    void SetXYZValue(double x, double y, double z);
    void SetXYZValue(float x, float y, float z);
    double X();
    double Y();
    double Z();
    void SetUVValue(StrovaIJSurface *face, float u, float v);
    int FaceCount();
    StrovaIJSurface *NthFace(int zeroBasedOrdinal);
    float U(StrovaIJSurface *face);
    float V(StrovaIJSurface *face);
    STROVABOOL SurfaceOnNode(StrovaIJSurface &surf);
    void SetUVValue(StrovaTriangulatedSurface *surface, int faceNdx, float u, float v);
    int TSurfCount();
    StrovaTriangulatedSurface *NthTSurf(StrovaModel *model, int zeroBasedOrdinal);
    float U(StrovaTriangulatedSurface *tSurf);
    float V(StrovaTriangulatedSurface *tSurf);
    int FaceNdx(StrovaTriangulatedSurface *tSurf);
    STROVABOOL SurfaceOnNode(StrovaTriangulatedSurface &surf);
    void SetLayerValue(StrovaGeometry *geometry, StrovaLayerType layerType, float layerNdxParam);
    int LayerCount();
    StrovaPolyLineNodeBUG *NthLayer(int zeroBasedOrdinal);
    StrovaPolyLineNodeBUG *ParamOn(StrovaGeometry *geometry, StrovaLayerType layerType);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

protected:
    friend class cSetStrovaPolyLineNode;
    friend struct StrovaLetGo;
    friend struct StrovaTestAccess;

    StrovaPolyLineNode(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *model);
    // The first parameterisation of the list on that surface, or null.
    StrovaPolyLineNodeUV *UVForFace(StrovaIJSurface *face);
    StrovaPolyLineNodeUVT *UVForFace(StrovaTriangulatedSurface *tSurf);

    double xValue;
    double yValue;
    double zValue;
    // Each list is made with its first entry; a list read with no entries is not kept.
    cSetStrovaPolyLineNodeUV *surfaceUVs;
    cSetStrovaPolyLineNodeBUG *layerParams;
    cSetStrovaPolyLineNodeUVT *tSurfUVs;

private:
    // The node's record, for its writer and reader.
    template <class Walk>
    void Fields(Walk &w);
};

#endif
