// A new model-level kind (an object the model keeps a set of) is added in:
// - its type code below, the next free number, with its static_assert in
//   StoredEnumValues.cpp and its constant in the generator's test of the type
//   codes (tests/generator/test_header_parser.cpp);
// - its set pair cSetStrovaX.h/.cpp (STROVA_SET_ELEMENTS says whether the
//   class is built), and a bag cBagStrovaX.h/.cpp if other objects refer to
//   its objects;
// - StrovaModel.h: the set member, the class as a friend (its objects join
//   the set themselves) and the count, Nth, Drop and IdentifiedBy members;
//   StrovaModel.cpp: the set made and deleted, those members, and a row at
//   the end of the kind table, with the first version that holds it (a new
//   FileFormat.hpp constant), its progress texts and any wireframe share,
//   and its type code in the last list of RelinkNoArgs if it is relinked;
// - StrovaHistory::FindObject, for history links that name its objects;
// - if its objects are looked up while relinking and the model does not
//   find them: an identifier tree in StrovaContext (member, friend, the
//   constructor), renewed by StrovaModel::UnarchiveModel, filled by the
//   reading constructor and searched by FindObject;
// - tests/manifest/bindings.manifest: the numbered public members of its
//   headers, and those of StrovaModel's that its new members move.

#ifndef STROVAOBJECT_H
#define STROVAOBJECT_H

#include "boolSupport.h"
#include <cstdio>

class StrovaContext;

// Type codes are stored in users' files: a value, once given, never changes
// (StoredEnumValues.cpp checks each one). A new code takes the next free number.
typedef enum
{
    S_TOMBSTONE = 0,
    S_StrovaObject = 1,
    S_StrovaModel = 2,
    S_StrovaBlock = 3,
    S_StrovaUnit = 4,
    S_StrovaHorizon = 5,
    S_StrovaSection = 6,
    S_StrovaBlockUnit = 7,
    S_StrovaBlockUnitSide = 8,
    S_StrovaProperty = 9,
    S_StrovaPropertyGroup = 10,
    S_StrovaBlockUnitHorizonSurface = 11,
    S_StrovaWellbore = 12,
    S_StrovaWellboreProperty = 13,
    S_StrovaGrid = 14,
    S_StrovaGridAxis = 15,
    S_StrovaArray = 16,
    S_StrovaTripletArray = 17,
    S_StrovaCoordinateSystemAxis = 18,
    S_StrovaVertex = 19,
    S_StrovaCoordinateSystem = 20,
    S_StrovaSurface = 21,
    S_StrovaDoubletArray = 22,
    S_StrovaTrimVertex = 23,
    S_StrovaEdgeSet = 24,
    S_StrovaTrimEdge = 25,
    S_StrovaPolyLine = 26,
    S_StrovaPolyLineNode = 27,
    S_StrovaPolyLineNodeUV = 28,
    S_StrovaGeometry = 29,
    S_StrovaSurfaceCell = 30,
    S_StrovaWellboreSampling = 31,
    S_StrovaWellboreSurface = 32,
    S_StrovaWellboreCell = 33,
    S_StrovaReferenceSurface = 34,
    S_StrovaLookup = 35,
    S_StrovaLookupItem = 36,
    S_StrovaLookupString = 37,
    S_StrovaLookupTable = 38,
    S_StrovaArrayDouble = 39,
    S_StrovaArrayByte = 40,
    S_StrovaArrayShort = 41,
    S_StrovaTrimLoop = 42,
    S_StrovaArrayFloat = 43,
    S_StrovaMacroVolume = 44,
    S_StrovaModelPropertyGroup = 45,
    S_StrovaTimeStepGroup = 46,
    S_StrovaBitArray = 47,
    S_StrovaColor = 48,
    S_StrovaHistory = 49,
    S_StrovaHistoryObject = 50,
    S_StrovaArray2dVector = 51,
    S_StrovaArray3dVector = 52,
    S_StrovaColorTable = 53,
    S_StrovaColorTableList = 54,
    S_StrovaGeobody = 55,
    S_StrovaGeobodyPart = 56,
    S_StrovaGeobodySurface = 57,
    S_StrovaGeobodyVolume = 58,
    S_StrovaSurfaceToGrid = 59,
    S_StrovaPolyLineNodeBUG = 60,
    S_StrovaIJSurface = 61,
    S_StrovaCellShape = 62,
    S_StrovaEventDescr = 63,
    S_StrovaLogicalOrder = 64,
    S_StrovaFaultIntersection = 65,
    S_StrovaPolyLineNodeAvatar = 66,
    S_StrovaWireframeStub = 67,
    S_StrovaPolyLineStub = 68,
    S_StrovaPolyLineNodeAvatarStub = 69,
    S_StrovaTrimVertexStub = 70,
    S_StrovaEdgeSetStub = 71,
    S_StrovaTrimLoopStub = 72,
    S_StrovaWireframe = 73,
    S_StrovaWireframeOwner = 74,
    S_StrovaArrayInt = 75,
    S_StrovaGeometryUnit = 76,
    S_StrovaReservoir = 77,
    S_StrovaQuadrupletArray = 78,
    S_StrovaPolyLineNodeUVT = 79,
    S_StrovaStairSteppedFault = 80,
    S_StrovaLogicalOrderEntry = 81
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
