// The objects of which an owner may still hold the one Java disposes of: their destructor
// binding asks the library first and, when the owner holds it, refuses and frees nothing.

#include "WrapperTables.h"

namespace {

// count empty: owner is the whole test (a C++ condition over myObj). Otherwise owner gives
// the owner (0 for none) and count and nth are the owner's members that list what it holds.
struct HeldRow
{
    const char *className;
    const char *owner;
    const char *count;
    const char *nth;
};

const std::vector<HeldRow> &Rows()
{
    // A class without a public constructor has no free-standing objects: each one belongs to
    // the object that made it, so its test is "true".
    static const std::vector<HeldRow> table = {
        // The model's own objects.
        {"StrovaBlock", "myObj->ParentModel()", "BlockCount", "NthStrovaBlock"},
        {"StrovaUnit", "myObj->ParentModel()", "UnitCount", "NthStrovaUnit"},
        {"StrovaHorizon", "myObj->ParentModel()", "HorizonCount", "NthStrovaHorizon"},
        {"StrovaSection", "myObj->ParentModel()", "SectionCount", "NthStrovaSection"},
        {"StrovaWellbore", "myObj->ParentModel()", "WellboreCount", "NthStrovaWellbore"},
        {"StrovaHistory", "myObj->ParentModel()", "HistoryCount", "NthStrovaHistory"},
        {"StrovaGeobody", "myObj->ParentModel()", "GeobodyCount", "NthStrovaGeobody"},
        {"StrovaLookup", "myObj->ParentModel()", "LookupCount", "NthStrovaLookup"},
        {"StrovaFaultIntersection", "myObj->ParentModel()", "FaultIntersectionCount", "NthStrovaFaultIntersection"},
        {"StrovaReferenceSurface", "myObj->ParentModel()", "ReferenceSurfaceCount", "NthStrovaReferenceSurface"},
        {"StrovaBlockUnitHorizonSurface", "myObj->ParentHorizon()", "BlockUnitHorizonSurfaceCount",
         "NthStrovaBlockUnitHorizonSurface"},
        {"StrovaEventDescr", "true", "", ""},
        // Every constructor joins the model's list.
        {"StrovaReservoir", "true", "", ""},
        {"StrovaModelPropertyGroup", "true", "", ""},
        {"StrovaLogicalOrder", "true", "", ""},
        {"StrovaWireframe", "true", "", ""}, // the model keeps even those it dropped
        // What the objects below the model hold.
        {"StrovaBlockUnit", "myObj->Block()", "BlockUnitCount", "NthStrovaBlockUnit"},
        {"StrovaGeometry", "myObj->ParentModel()", "GeometryCount", "GridGeometry"},
        {"StrovaGeometry", "myObj->ParentBlockUnit()", "GeometryCount", "GridGeometry"},
        {"StrovaGeometry", "myObj->ParentGeobodyPart()", "GeometryCount", "GridGeometry"},
        {"StrovaGeometry", "myObj->ParentGeometry()", "LGRCount", "NthLGR"},
        {"StrovaGeobodyPart", "myObj->Body()", "GeobodyPartCount", "NthBodyPart"},
        {"StrovaIJSurface", "myObj->ParentSurface()", "IJSurfaceCount", "NthIJSurface"},
        {"StrovaProperty", "myObj->Geometry()", "PropertyCount", "NthStrovaProperty"},
        {"StrovaProperty", "myObj->ParentSurface()", "PropertyCount", "NthStrovaProperty"},
        {"StrovaPropertyGroup", "myObj->ParentUnit()", "PropertyGroupCount", "NthStrovaPropertyGroup"},
        {"StrovaPropertyGroup", "myObj->ParentBody()", "PropertyGroupCount", "NthStrovaPropertyGroup"},
        {"StrovaPropertyGroup", "myObj->ParentSurface()", "CountOfPropertyGroup", "NthPropertyGroup"},
        // A group of no block unit, geobody part or surface is the model's own.
        {"StrovaPropertyGroup",
         "myObj->ParentUnit() == 0 && myObj->ParentBlockUnit() == 0 && myObj->ParentBody() == 0\n"
         "            && myObj->ParentGeobodyPart() == 0 && myObj->ParentSurface() == 0",
         "", ""},
        {"StrovaTimeStepGroup", "myObj->ParentGroup()", "TimeStepCount", "NthTimeStepGroup"},
        {"StrovaWellboreSampling", "myObj->ParentWellbore()", "WellboreSamplingCount", "NthStrovaWellboreSampling"},
        {"StrovaWellboreProperty", "myObj->ParentWellboreSampling()", "WellborePropertyCount",
         "NthStrovaWellboreProperty"},
        {"StrovaWellboreSurface", "myObj->Wellbore()", "WellboreSurfaceCount", "NthStrovaWellboreSurface"},
        {"StrovaCoordinateSystem", "myObj->RegisteredModel() != 0", "", ""},
        {"StrovaBlockUnitSide",
         "myObj->Section() != 0 && myObj->Section()->ParentModel() != 0\n"
         "            && myObj->Section()->ParentModel()->BlockUnitSideIdentifiedBy(myObj->Identifier()) == myObj",
         "", ""},
        {"StrovaVertex", "myObj->CoordinateSystem() != 0 && myObj->CoordinateSystem()->Vertex() == myObj", "", ""},
        {"StrovaMacroVolume", "true", "", ""},
        {"StrovaGeobodyVolume", "true", "", ""},
        {"StrovaGeobodySurface", "true", "", ""},
        {"StrovaTriangulatedSurface", "true", "", ""},
        {"StrovaStairSteppedFault", "true", "", ""},
        {"StrovaSurfaceCell", "true", "", ""},
        {"StrovaSurfaceToGrid", "true", "", ""},
        {"StrovaWellboreCell", "true", "", ""},
        {"StrovaGridAxis", "true", "", ""},
        {"StrovaPolyLineNodeBUG", "true", "", ""},
        {"StrovaRadialGrid", "true", "", ""},
        {"StrovaUnstructuredGrid", "true", "", ""},
        // A property's values.
        {"StrovaArray2dVector", "true", "", ""},
        {"StrovaArray3dVector", "true", "", ""},
        {"StrovaArrayByte", "true", "", ""},
        {"StrovaArrayDouble", "true", "", ""},
        {"StrovaArrayFloat", "true", "", ""},
        {"StrovaArrayInt", "true", "", ""},
        {"StrovaArrayShort", "true", "", ""},
        // Line work: its wireframe, or for a taken loop its edge set, owns it.
        {"StrovaPolyLine", "myObj->Owner() != 0", "", ""},
        {"StrovaTrimVertex", "myObj->Owner() != 0", "", ""},
        {"StrovaEdgeSet", "myObj->Owner() != 0", "", ""},
        {"StrovaTrimLoop", "myObj->Owner() != 0 || myObj->OwnerSet() != 0", "", ""},
        {"StrovaTrimEdge", "myObj->ParentLoop() != 0", "", ""},
        // Stubs belong to the object that made them on first use.
        {"StrovaWireframeStub", "true", "", ""},
        {"StrovaEdgeSetStub", "true", "", ""},
        {"StrovaPolyLineStub", "true", "", ""},
        {"StrovaTrimLoopStub", "true", "", ""},
        {"StrovaTrimVertexStub", "true", "", ""},
    };
    return table;
}

// Classes whose Java objects may stand for an object of a class below: their test is that of
// the object's own class, found by a dynamic cast.
const std::vector<std::string> &DispatchBases()
{
    static const std::vector<std::string> table = {"StrovaObject", "StrovaHistoryObject", "StrovaSurface",
                                                   "StrovaArray", "StrovaPolyLineNode"};
    return table;
}

std::string OwnTest(const std::string &className)
{
    std::string test;
    for (const HeldRow &row : Rows()) {
        if (className != row.className)
            continue;
        std::string one;
        if (std::string(row.count).empty())
            one = std::string("(") + row.owner + ")";
        else
            one = std::string("[myObj] {\n"
                              "            auto *owner = ") +
                  row.owner +
                  ";\n"
                  "            for (int i = 0; owner != 0 && i < owner->" +
                  row.count + "(); ++i)\n                if (owner->" + row.nth +
                  "(i) == myObj)\n"
                  "                    return true;\n"
                  "            return false;\n"
                  "        }()";
        test += (test.empty() ? "" : "\n        || ") + one;
    }
    return test;
}

} // namespace

std::vector<std::string> HeldObjectClasses()
{
    std::vector<std::string> classes;
    for (const HeldRow &row : Rows())
        if (classes.empty() || classes.back() != row.className)
            classes.push_back(row.className);
    return classes;
}

std::string HeldTest(const std::string &className)
{
    std::string test = OwnTest(className);
    bool dispatch = false;
    for (const std::string &base : DispatchBases())
        dispatch = dispatch || base == className;
    if (!dispatch)
        return test;
    // Classes that derive from no library object class cannot be what such a Java object holds.
    static const std::vector<std::string> apart = {"StrovaRadialGrid", "StrovaUnstructuredGrid"};
    for (const std::string &other : HeldObjectClasses()) {
        bool skip = other == className;
        for (const std::string &name : apart)
            skip = skip || name == other;
        if (skip)
            continue;
        const std::string one = "[](" + other + " *myObj) {\n            return myObj != 0 && (" + OwnTest(other) +
                                ");\n        }(dynamic_cast<" + other + " *>(myObj))";
        test += (test.empty() ? "" : "\n        || ") + one;
    }
    return test;
}
