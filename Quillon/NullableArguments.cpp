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
