#include "WrapperTables.h"

// The arguments for which the library takes 0 (or a null text) as "none". Every other object
// and text argument of a bound member is required; the native method refuses a 0 handle or
// a null Java string there instead of handing the library a pointer it would follow.
const std::vector<NullableArgument> &NullableArguments()
{
    static const std::vector<NullableArgument> table = {
        // Registering null removes the reporter or callback.
        {"StrovaContext", "RegisterProgressReporter", "newProgressObject"},
        {"StrovaModel", "RegisterWireframeCallBack", "newCallBackObject"},
        // A null item empties the slot.
        {"StrovaLookup", "SetNthItem", "newItem"},
        // 8-bit and 16-bit properties without a lookup; surface properties without an IJ surface.
        {"StrovaProperty", "StrovaProperty", "lookupTableIn"},
        {"StrovaProperty", "StrovaProperty", "parentIJSurface"},
        {"StrovaWellboreProperty", "StrovaWellboreProperty", "lookupIn"},
        // A coordinate system made before its vertex.
        {"StrovaCoordinateSystem", "StrovaCoordinateSystem", "vertexIn"},
        // The history links do nothing for null.
        {"StrovaHistory", "AddObjectChanged", "newObjectChanged"},
        {"StrovaHistory", "AddRelatedObject", "newRelatedObject"},
        {"StrovaHistory", "AddRelatedHistory", "newRelatedHistory"},
        {"StrovaHistory", "RemoveObjectChanged", "newObjectChanged"},
        {"StrovaHistory", "RemoveRelatedObject", "newRelatedObject"},
        {"StrovaHistory", "RemoveRelatedHistory", "newRelatedHistory"},
        // Loading no reference surface does nothing.
        {"StrovaGeometry", "LoadRefSurface", "surface"},
        // A geometry unit tied to no unit yet.
        {"StrovaGeometryUnit", "StrovaGeometryUnit", "relatedUnitIn"},
        // A reservoir's unit list ignores no unit; a node set may belong to no polyline.
        {"StrovaReservoir", "AddUnit", "toAdd"},
        {"StrovaReservoir", "DeleteUnit", "toDelete"},
        {"cSetStrovaPolyLineNode", "cSetStrovaPolyLineNode", "parentIn"},
        // A trim vertex equals no stub and no vertex of 0.
        {"StrovaTrimVertex", "Equals", "other"},
        // Grid axes that follow no coordinate-system axis.
        {"StrovaGrid", "StrovaGrid", "i_axis"},
        {"StrovaGrid", "StrovaGrid", "j_axis"},
        {"StrovaSurface", "StrovaSurface", "i_axis"},
        {"StrovaSurface", "StrovaSurface", "j_axis"},
        {"StrovaIJSurface", "StrovaIJSurface", "i_axis"},
        {"StrovaIJSurface", "StrovaIJSurface", "j_axis"},
        {"StrovaSection", "StrovaSection", "i_axis"},
        {"StrovaSection", "StrovaSection", "j_axis"},
        // Links that 0 clears.
        {"StrovaBlockUnit", "SetSurfaceAboveMe", "existingSurface"},
        {"StrovaBlockUnit", "SetSurfaceBelowMe", "existingSurface"},
        {"StrovaBlockUnitHorizonSurface", "SetBlockUnitAboveMe", "existingUnit"},
        {"StrovaBlockUnitHorizonSurface", "SetBlockUnitBelowMe", "existingUnit"},
        {"StrovaCoordinateSystem", "SetVertex", "newVertex"},
        {"StrovaFaultIntersection", "SetMajorSection", "newMajorSection"},
        {"StrovaFaultIntersection", "SetMinorSection", "newMinorSection"},
        {"StrovaGeometryUnit", "SetRelatedUnit", "unitIn"},
        {"StrovaMacroVolume", "SetTopEdge", "topEdge"},
        {"StrovaMacroVolume", "SetBottomEdge", "bottomEdge"},
        {"StrovaPillar", "SetTopTruncation", "newTop"},
        {"StrovaPillar", "SetBaseTruncation", "newBase"},
        {"StrovaProperty", "SetColorTable", "newTable"},
        // A stub that holds its wireframe needs no model; without one it finds nothing.
        {"StrovaWireframeStub", "Wireframe", "model"},
        {"StrovaPolyLineStub", "PolyLine", "model"},
        {"StrovaTrimVertexStub", "TrimVertex", "model"},
        {"StrovaEdgeSetStub", "EdgeSet", "model"},
        {"StrovaTrimLoopStub", "TrimLoop", "model"},
        // Lookups through a model find nothing without one.
        {"StrovaEdgeSet", "StrovaBusinessOwner", "model"},
        {"StrovaEventDescr", "FullEvents", "model"},
        {"StrovaPolyLineNodeUVT", "Face", "model"},
        {"StrovaReservoir", "NthUnit", "model"},
        {"StrovaTrimLoop", "OwnerProperty", "model"},
        {"StrovaPolyLineNode", "NthTSurf", "model"},
        {"StrovaProperty", "RelinkTrimLoops", "model"},
        {"StrovaTrimEdge", "StartingPoint", "model"},
        {"StrovaTrimEdge", "EndingPoint", "model"},
        {"StrovaTrimEdge", "PolyLine", "model"},
        {"StrovaTrimLoop", "IsLoop", "model"},
        // Searches and comparisons that find or match nothing for 0 or a null text.
        {"cSetString", "Contains", "example"},
        {"StrovaBlock", "BlockUnitForUnit", "unitToFind"},
        {"StrovaColorTableList", "TableFor", "typeName"},
        {"StrovaCoordinateSystem", "NdxOf", "axisIn"},
        {"StrovaGeobody", "IsNamed", "possibleName"},
        {"StrovaGeometry", "UnitIntersect", "unit"},
        {"StrovaLookup", "IsNamed", "possibleName"},
        {"StrovaModelPropertyGroup", "IsNamed", "possibleName"},
        {"StrovaPolyLineNode", "ParamOn", "geometry"},
        {"StrovaPolyLineNodeUVT", "CompareFace", "toCompare"},
        {"StrovaProperty", "IsNamed", "mayBeName"},
        {"StrovaTriangulatedSurface", "Contains", "vertex"},
        {"StrovaGeometry", "StairStepsFor", "surface"},
        {"StrovaGeometry", "IntersectionFor", "surface"},
        {"StrovaLogicalOrder", "NdxOf", "object"},
        {"StrovaLogicalOrder", "HorizonAbove", "existingObject"},
        {"StrovaLogicalOrder", "HorizonBelow", "existingObject"},
        {"StrovaLogicalOrder", "UnitAbove", "existingObject"},
        {"StrovaLogicalOrder", "UnitBelow", "existingObject"},
        {"StrovaLogicalOrder", "EventAbove", "existingObject"},
        {"StrovaLogicalOrder", "EventBelow", "existingObject"},
        {"StrovaLogicalOrder", "UnconformityEventAbove", "existingObject"},
        {"StrovaLogicalOrder", "UnconformityEventBelow", "existingObject"},
        {"StrovaPolyLineNode", "U", "face"},
        {"StrovaPolyLineNode", "V", "face"},
        {"StrovaPolyLineNode", "U", "tSurf"},
        {"StrovaPolyLineNode", "V", "tSurf"},
        {"StrovaPolyLineNode", "FaceNdx", "tSurf"},
        {"StrovaHorizon", "IsNamed", "possibleName"},
        {"StrovaObject", "IsNamed", "mayBeName"},
        {"StrovaSection", "IsNamed", "possibleName"},
        {"StrovaUnit", "IsNamed", "possibleName"},
        {"StrovaGeometry", "PropertyNamed", "name"},
        {"StrovaSurface", "PropertyNamed", "name"},
        {"StrovaModel", "HorizonNamed", "horizonName"},
        {"StrovaModel", "SectionNamed", "sectionName"},
        {"StrovaModel", "GeobodyNamed", "bodyName"},
        {"StrovaModel", "LookupNamed", "name"},
        {"StrovaModel", "PropertyGroupNamed", "name"},
        // Adding nothing does nothing.
        {"StrovaBlockUnit", "AddPropertyGroup", "existingPropertyGroup"},
        {"StrovaBlockUnit", "AddGeometry", "newGeometry"},
        {"StrovaEdgeSet", "AddBoundaryLoop", "existingLoop"},
        {"StrovaEdgeSet", "AddInteriorLoop", "existingLoop"},
        {"StrovaEventDescr", "AddSection", "existingSection"},
        {"StrovaGeobodyPart", "AddPropertyGroup", "existingPropertyGroup"},
        {"StrovaGeobodyPart", "AddBlockUnit", "existingBlockUnit"},
        {"StrovaGeobodyPart", "AddGeometry", "newGeometry"},
        {"StrovaGeobodyVolume", "AddGeobodySurface", "existingSurface"},
        {"StrovaGeobodyVolume", "AddKLayerEdge", "existingEdgeSet"},
        {"StrovaGeometry", "SetWellboreIntersection", "wellbore"},
        {"StrovaIdTree", "Add", "newObject"},
        {"StrovaLogicalOrder", "InsertAtBase", "unit"},
        {"StrovaLogicalOrder", "InsertAtTop", "unit"},
        {"StrovaMacroVolume", "AddBlockUnitSide", "existingSide"},
        {"StrovaMacroVolume", "AddInteriorSection", "existingSection"},
        {"StrovaMacroVolume", "AddKLayerEdge", "existingEdgeSet"},
        {"StrovaMacroVolume", "AddILayerEdge", "existingEdgeSet"},
        {"StrovaMacroVolume", "AddJLayerEdge", "existingEdgeSet"},
        {"StrovaPolyLineNode", "SetUVValue", "face"},
        {"StrovaPolyLineNode", "SetLayerValue", "geometry"},
        {"StrovaPolyLineNode", "SetUVValue", "surface"},
        {"StrovaProperty", "AddTrimLoop", "existingLoop"},
        {"StrovaSurface", "AddPropertyGroup", "existingPropertyGroup"},
        {"StrovaTrimLoop", "AddLoopEdge", "existingEdge"},
        {"StrovaUnit", "AddBlockUnit", "existingBlockUnit"},
        // Dropping or deleting nothing does nothing and answers false where it answers.
        {"StrovaBlock", "DropBlockUnit", "blockUnitToDrop"},
        {"StrovaBlockUnit", "DropMacroVolume", "existingVolume"},
        {"StrovaBlockUnit", "DeletePropertyGroup", "existingPropertyGroup"},
        {"StrovaBlockUnit", "DropGeometry", "toDrop"},
        {"StrovaColorTableList", "DeleteTableFor", "typeName"},
        {"StrovaEdgeSet", "DropBoundaryLoop", "existingLoop"},
        {"StrovaEdgeSet", "DropInteriorLoop", "existingLoop"},
        {"StrovaGeobody", "DropStrovaPropertyGroup", "unitToDrop"},
        {"StrovaGeobodyPart", "DropGeobodyVolume", "existingVolume"},
        {"StrovaGeobodyPart", "DeletePropertyGroup", "existingPropertyGroup"},
        {"StrovaGeobodyPart", "DropBlockUnit", "existingBlockUnit"},
        {"StrovaGeobodyPart", "DropGeometry", "toDrop"},
        {"StrovaGeobodyVolume", "DropGeobodySurface", "existingSurface"},
        {"StrovaGeometry", "DropGeometry", "toDrop"},
        {"StrovaGeometry", "DropInterfaceSurfaceDesc", "toDrop"},
        {"StrovaGeometry", "DropStrovaSurfaceCell", "cellToDrop"},
        {"StrovaGeometry", "DropUnitIntersect", "unit"},
        {"StrovaGeometry", "DropStrovaWellboreCell", "cellToDrop"},
        {"StrovaGeometry", "DropStrovaProperty", "unitToDrop"},
        {"StrovaHorizon", "DropStrovaBlockUnitHorizonSurface", "unitToDrop"},
        {"StrovaIdTree", "Delete", "existingObject"},
        {"StrovaMacroVolume", "DropBlockUnitSide", "existingSide"},
        {"StrovaMacroVolume", "DropInteriorSection", "existingSection"},
        {"StrovaModel", "DropStrovaUnit", "unitToDrop"},
        {"StrovaModel", "DropStrovaWellbore", "wellboreToDrop"},
        {"StrovaModel", "DropStrovaSection", "sectionToDrop"},
        {"StrovaModel", "DropStrovaReferenceSurface", "surfaceToDrop"},
        {"StrovaModel", "DropStrovaLookup", "lookupToDrop"},
        {"StrovaModel", "DropStrovaGeobody", "bodyToDrop"},
        {"StrovaModel", "DropGeometry", "toDrop"},
        {"StrovaModel", "DropStrovaPropertyGroup", "unitToDrop"},
        {"StrovaPropertyGroup", "DropStrovaTimeStepGroup", "timeStep"},
        {"StrovaSurface", "DropStrovaProperty", "unitToDrop"},
        {"StrovaSurface", "DropIJSurface", "toDrop"},
        {"StrovaSurface", "DeletePropertyGroup", "group"},
        {"StrovaTriangulatedSurface", "DropVertex", "toDrop"},
        {"StrovaTriangulatedSurface", "DropFace", "toDrop"},
        {"StrovaTriangulatedSurface", "DropOctTree", "toDrop"},
        {"StrovaTrimLoop", "DropLoopEdge", "existingEdge"},
        {"StrovaUnit", "DropStrovaPropertyGroup", "unitToDrop"},
        {"StrovaUnit", "DeleteBlockUnit", "existingBlockUnit"},
        {"StrovaWellbore", "DropStrovaWellboreSampling", "unitToDrop"},
        {"StrovaWellbore", "DropStrovaWellboreSurface", "surfaceToDrop"},
        {"StrovaWellboreSampling", "DropStrovaWellboreProperty", "unitToDrop"},
        {"StrovaEventDescr", "DropSection", "existingSection"},
        {"StrovaLogicalOrder", "Remove", "existingObject"},
        {"StrovaModel", "DropStrovaBlock", "blockToDrop"},
        {"StrovaModel", "DropStrovaHorizon", "horizonToDrop"},
        {"StrovaModel", "DropStrovaModelPropertyGroup", "groupToDrop"},
        {"StrovaModel", "DropStrovaHistory", "historyToDrop"},
        {"StrovaModel", "DropStrovaEventDescr", "eventDescrToDrop"},
        {"StrovaModel", "DropStrovaFaultIntersection", "intersectionToDrop"},
        {"StrovaModel", "DropStrovaReservoir", "reservoirToDrop"},
        {"StrovaModel", "DropStrovaWireframe", "wireframeToDrop"},
        {"StrovaModelPropertyGroup", "RemoveGroup", "groupToDrop"},
        {"StrovaPropertyGroup", "RemoveStrovaProperty", "unitToDrop"},
        {"StrovaTimeStepGroup", "RemoveStrovaProperty", "unitToDrop"},
        {"StrovaWireframe", "DropStrovaPolyLine", "polyLineToDrop"},
        {"StrovaWireframe", "DropStrovaTrimVertex", "trimVertexToDrop"},
        {"StrovaWireframe", "DropStrovaEdgeSet", "edgeSetToDrop"},
        {"StrovaWireframe", "DropStrovaTrimLoop", "trimLoopToDrop"},
        // A null text is an empty name or class; a null path names no file.
        {"StrovaColor", "SetColor", "name"},
        {"StrovaColorTableList", "AddTableFor", "typeName"},
        {"StrovaContext", "VetFileName", "fileName"},
        {"StrovaCoordinateSystem", "StrovaCoordinateSystem", "name"},
        {"StrovaHistory", "StrovaHistory", "changeDescriptionIn"},
        {"StrovaHistory", "StrovaHistory", "parsableDescriptionIn"},
        {"StrovaModel", "ArchiveModel", "pathName"},
        {"StrovaVertex", "StrovaVertex", "name"},
        {"StrovaVertex", "SetVertexName", "newName"},
        {"StrovaArray", "SetPropertyName", "newPropertyName"},
        {"StrovaArray", "SetPropertyType", "newPropertyType"},
        {"StrovaArray", "SetUnitOfMeasure", "newUnitOfMeasure"},
        {"StrovaBlock", "StrovaBlock", "newBlockName"},
        {"StrovaBlock", "SetBlockName", "newBlockName"},
        {"StrovaColor", "StrovaColor", "name"},
        {"StrovaEventDescr", "SetEventDescrName", "newEventDescrName"},
        {"StrovaGeobody", "StrovaGeobody", "newBodyName"},
        {"StrovaGeobody", "SetBodyName", "newBodyName"},
        {"StrovaHorizon", "StrovaHorizon", "horizonNameIn"},
        {"StrovaHorizon", "SetHorizonName", "newHorizonName"},
        {"StrovaLookup", "StrovaLookup", "newName"},
        {"StrovaLookup", "SetName", "newName"},
        {"StrovaLookupString", "StrovaLookupString", "translationString"},
        {"StrovaModel", "StrovaModel", "modelNameIn"},
        {"StrovaModel", "MakeUnconformity", "name"},
        {"StrovaModel", "MakeDiapir", "name"},
        {"StrovaModelPropertyGroup", "StrovaModelPropertyGroup", "groupNameIn"},
        {"StrovaModelPropertyGroup", "SetGroupName", "newGroupName"},
        {"StrovaProperty", "StrovaProperty", "propertyNameIn"},
        {"StrovaProperty", "StrovaProperty", "propertyTypeIn"},
        {"StrovaProperty", "StrovaProperty", "unitOfMeasureIn"},
        {"StrovaPropertyGroup", "StrovaPropertyGroup", "groupNameIn"},
        {"StrovaPropertyGroup", "SetGroupName", "newGroupName"},
        {"StrovaReservoir", "StrovaReservoir", "reservoirName"},
        {"StrovaSection", "StrovaSection", "newSectionName"},
        {"StrovaSection", "SetSectionName", "newSectionName"},
        {"StrovaTimeStepGroup", "StrovaTimeStepGroup", "timeStepNameIn"},
        {"StrovaTimeStepGroup", "SetTimeStepName", "newTimeStepName"},
        {"StrovaTrimLoop", "StrovaTrimLoop", "loopClassIn"},
        {"StrovaTrimLoop", "SetLoopClass", "newClass"},
        {"StrovaUnit", "StrovaUnit", "newUnitName"},
        {"StrovaUnit", "SetUnitName", "newUnitName"},
        {"StrovaWellbore", "StrovaWellbore", "wellboreName"},
        {"StrovaWellbore", "SetWellboreName", "newName"},
        {"StrovaWellboreProperty", "StrovaWellboreProperty", "propertyName"},
        {"StrovaWellboreProperty", "StrovaWellboreProperty", "propertyType"},
        {"StrovaWellboreProperty", "StrovaWellboreProperty", "unitOfMeasure"},
        {"StrovaContext", "FileVersion", "pathName"},
        {"StrovaContext", "SoftwareVersion", "pathName"},
        {"StrovaContext", "FileTruncated", "pathName"},
        // Opening with no context or no path opens no model.
        {"StrovaModel", "UnarchiveModel", "context"},
        {"StrovaModel", "UnarchiveModel", "pathName"},
        // Objects made before what they will lie on or refer to, or from nothing.
        {"StrovaInterfaceSurfaceDesc", "StrovaInterfaceSurfaceDesc", "lgrGeometry"},
        {"StrovaParametricLGRMap", "StrovaParametricLGRMap", "lgr"},
        {"StrovaPoint", "StrovaPoint", "in"},
        {"StrovaPolyLineNodeUV", "StrovaPolyLineNodeUV", "faceIn"},
        {"StrovaSOctTreeNode", "StrovaSOctTreeNode", "parent"},
        {"StrovaWellboreSurface", "StrovaWellboreSurface", "surfaceIn"},
        // No set given is an empty one.
        {"StrovaSurface", "CreateTriangulatedSurface", "verticesIn"},
        {"StrovaSurface", "CreateTriangulatedSurface", "facesIn"},
    };
    return table;
}

bool MayBeNull(const std::string &className, const std::string &member, const std::string &argument)
{
    for (const NullableArgument &entry : NullableArguments())
        if (className == entry.className && member == entry.member && argument == entry.argument)
            return true;
    return false;
}

bool MemberMatches(const char *tableMember, const std::string &member, int argumentCount)
{
    const std::string text(tableMember);
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        return text == member;
    return text.compare(0, slash, member) == 0 && slash == member.size() &&
           std::to_string(argumentCount) == text.substr(slash + 1);
}

// Who owns what crosses: the arrays a member takes over, the results it hands over, and the
// objects that only their owner may delete.
const std::vector<HandedOverArray> &HandedOverArrays()
{
    static const std::vector<HandedOverArray> table = {
        // A Z stack keeps its depths; a column that holds another vertex object, or none at
        // all, has the library free them.
        {"StrovaGeometry", "SetZValue/3", "value", "true"},
        // The coordinate line copies its middle depths.
        {"StrovaGeometry", "SetCoordinateLine", "middleZvalues", "false"},
        // A count of 0 or less removes the record and uses neither list.
        {"StrovaGeometry", "SetSurfaceIntersection/4", "iList", "listLength > 0"},
        {"StrovaGeometry", "SetSurfaceIntersection/4", "jList", "listLength > 0"},
        {"StrovaGeometry", "SetStairSteppedSurface", "cellPairs", "arrayLength > 0"},
    };
    return table;
}

const std::vector<OwnedResult> &OwnedResults()
{
    static const std::vector<OwnedResult> table = {
        // The refusal text is a malloc'd copy.
        {"StrovaContext", "GetLock", "free"},
        // New arrays on every call.
        {"StrovaGeometry", "CornerValues", "delete[]"},
        {"StrovaGeometry", "NodeValues", "delete[]"},
        {"StrovaGeometry", "ObjectCounts", "delete[]"},
        {"StrovaPillar", "NodeValues", "delete[]"},
    };
    return table;
}

const std::vector<std::string> &OwnedOnlyClasses()
{
    // Every axis belongs to its coordinate system, which deletes it with itself; a bit array
    // to its geometry.
    static const std::vector<std::string> table = {"StrovaCoordinateSystemAxis", "StrovaBitArray"};
    return table;
}

const std::vector<ZeroAnswer> &ZeroAnswers()
{
    static const std::vector<ZeroAnswer> table = {
        // No node is added to a polyline's node set.
        {"cSetStrovaPolyLineNode", "operator+=", "newObject", "JNI_FALSE"},
        // Nothing equals a stub, nor is an edge on no surface.
        {"StrovaEdgeSetStub", "Equals", "other", "JNI_FALSE"},
        {"StrovaPolyLineStub", "Equals", "other", "JNI_FALSE"},
        {"StrovaTrimLoopStub", "Equals", "other", "JNI_FALSE"},
        {"StrovaTrimVertexStub", "Equals", "other", "JNI_FALSE"},
        {"StrovaPolyLine", "Equals", "other", "JNI_FALSE"},
        {"StrovaTrimEdge", "SurfaceOnEdge", "surf", "JNI_FALSE"},
        // A geobody holds no part of 0.
        {"StrovaGeobody", "DeleteBodyPart", "existingBodyPart", "JNI_FALSE"},
    };
    return table;
}

const std::vector<RefusedMember> &RefusedMembers()
{
    static const std::vector<RefusedMember> table = {
        // It would read three vertex pointers at an address Java cannot have.
        {"StrovaTriangleFace", "StrovaTriangleFace/1"},
    };
    return table;
}

const std::vector<IndexRange> &IndexRanges()
{
    static const std::vector<IndexRange> table = {
        // Float grids store and read at unchecked indices.
        {"SKV2DArray", "Set", "i", "0", "sjniExtent<2>(myObject, 0)"},
        {"SKV2DArray", "Set", "j", "0", "sjniExtent<2>(myObject, 1)"},
        {"SKV2DArray", "Value", "i", "0", "sjniExtent<2>(myObject, 0)"},
        {"SKV2DArray", "Value", "j", "0", "sjniExtent<2>(myObject, 1)"},
        {"SKV3DArray", "Set", "i", "0", "sjniExtent<3>(myObject, 0)"},
        {"SKV3DArray", "Set", "j", "0", "sjniExtent<3>(myObject, 1)"},
        {"SKV3DArray", "Set", "k", "0", "sjniExtent<3>(myObject, 2)"},
        {"SKV3DArray", "Value", "i", "0", "sjniExtent<3>(myObject, 0)"},
        {"SKV3DArray", "Value", "j", "0", "sjniExtent<3>(myObject, 1)"},
        {"SKV3DArray", "Value", "k", "0", "sjniExtent<3>(myObject, 2)"},
        // A face has three edges, a node eight leaves, a split pillar eight stacks.
        {"StrovaTriangleFace", "CrossFace", "ordinal", "0", "3"},
        {"StrovaSOctTreeNode", "Leaf", "which", "0", "8"},
        {"StrovaPillar", "ZStack/3", "dir", "0", "8"},
        // Never more coefficient records than control points.
        {"StrovaPillar", "getXSplineCoefAt", "ndx", "0", "myObject->getNumCtrlPoints()"},
        {"StrovaPillar", "getYSplineCoefAt", "ndx", "0", "myObject->getNumCtrlPoints()"},
    };
    return table;
}

const std::vector<ExtentKeeper> &ExtentKeepers()
{
    static const std::vector<ExtentKeeper> table = {
        {"SKV2DArray", 2},
        {"SKV3DArray", 3},
    };
    return table;
}
