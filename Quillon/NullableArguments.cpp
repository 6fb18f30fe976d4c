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
    // Every axis belongs to its coordinate system, which deletes it with itself.
    static const std::vector<std::string> table = {"StrovaCoordinateSystemAxis"};
    return table;
}
