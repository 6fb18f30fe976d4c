#ifndef STROVAOBJECT_H
#define STROVAOBJECT_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;

// Type codes are stored in files and compared by callers: never reorder.
typedef enum {
    S_TOMBSTONE,
    S_StrovaObject,
    S_StrovaModel,
    S_StrovaBlock,
    S_StrovaUnit,
    S_StrovaHorizon,
    S_StrovaSection,
    S_StrovaBlockUnit,
    S_StrovaBlockUnitSide,
    S_StrovaProperty,
    S_StrovaPropertyGroup,
    S_StrovaBlockUnitHorizonSurface,
    S_StrovaWellbore,
    S_StrovaWellboreProperty,
    S_StrovaGrid,
    S_StrovaGridAxis,
    S_StrovaArray,
    S_StrovaTripletArray,
    S_StrovaCoordinateSystemAxis,
    S_StrovaVertex,
    S_StrovaCoordinateSystem,
    S_StrovaSurface,
    S_StrovaDoubletArray,
    S_StrovaTrimVertex,
    S_StrovaEdgeSet,
    S_StrovaTrimEdge,
    S_StrovaPolyLine,
    S_StrovaPolyLineNode,
    S_StrovaPolyLineNodeUV,
    S_StrovaGeometry,
    S_StrovaSurfaceCell,
    S_StrovaWellboreSampling,
    S_StrovaWellboreSurface,
    S_StrovaWellboreCell,
    S_StrovaReferenceSurface,
    S_StrovaLookup,
    S_StrovaLookupItem,
    S_StrovaLookupString,
    S_StrovaLookupTable,
    S_StrovaArrayDouble,
    S_StrovaArrayByte,
    S_StrovaArrayShort,
    S_StrovaTrimLoop,
    S_StrovaArrayFloat,
    S_StrovaMacroVolume,
    S_StrovaModelPropertyGroup,
    S_StrovaTimeStepGroup,
    S_StrovaBitArray,
    S_StrovaColor,
    S_StrovaHistory,
    S_StrovaHistoryObject,
    S_StrovaArray2dVector,
    S_StrovaArray3dVector,
    S_StrovaColorTable,
    S_StrovaColorTableList,
    S_StrovaGeobody,
    S_StrovaGeobodyPart,
    S_StrovaGeobodySurface,
    S_StrovaGeobodyVolume,
    S_StrovaSurfaceToGrid,
    S_StrovaPolyLineNodeBUG,
    S_StrovaIJSurface,
    S_StrovaCellShape,
    S_StrovaEventDescr,
    S_StrovaLogicalOrder,
    S_StrovaFaultIntersection,
    S_StrovaPolyLineNodeAvatar,
    S_StrovaWireframeStub,
    S_StrovaPolyLineStub,
    S_StrovaPolyLineNodeAvatarStub,
    S_StrovaTrimVertexStub,
    S_StrovaEdgeSetStub,
    S_StrovaTrimLoopStub,
    S_StrovaWireframe,
    S_StrovaWireframeOwner,
    S_StrovaArrayInt,
    S_StrovaGeometryUnit,
    S_StrovaReservoir,
    S_StrovaQuadrupletArray,
    S_StrovaPolyLineNodeUVT,
    S_StrovaStairSteppedFault,
    S_StrovaLogicalOrderEntry

} _StrovaObjectType;

class StrovaObject
{
public:
    STROVABOOL IsIdentifiedBy(int possibleID);
    int Identifier();
    STROVABOOL IsNamed(char *mayBeName);
    _StrovaObjectType IsA();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    virtual ~StrovaObject();
    StrovaObject(StrovaContext *context);

protected:
    void ReadId(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *object);

    _StrovaObjectType isA;
    int uniqueID;

private:
    friend struct StrovaTestAccess;
};

#endif
