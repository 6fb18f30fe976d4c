// Type predicates, Java and native type forms, qualified enumerations, array modes, skip
// rules, length members, and the native names that follow from them.

#include "BindingManifest.h"
#include "TypeRules.h"
#include "generator_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

MethodRecord Record(const std::string &returnType, const std::string &name, std::vector<MethodArgument> arguments = {},
                    bool isStatic = false)
{
    MethodRecord record;
    record.returnType = returnType;
    record.name = name;
    record.arguments = std::move(arguments);
    record.isStatic = isStatic;
    return record;
}

MethodRecord Constructor(const std::string &cls, std::vector<MethodArgument> arguments = {})
{
    return Record("constructor", cls, std::move(arguments));
}

ClassDescriptor Class(const std::string &name, std::vector<MethodRecord> records)
{
    ClassDescriptor descriptor(name);
    for (MethodRecord &record : records)
        descriptor.AddMethod(std::move(record));
    return descriptor;
}

struct PredicateCase
{
    const char *type;
    bool charPointer, skvStringPointer, primitivePointerPointer, primitivePointer, libraryObject, valueStruct,
        valueStructPointer, enumType;
};

TEST(TypePredicates, Table)
{
    //                 type                               char   skv    pp     p      obj    vs     vsp    enum
    const PredicateCase cases[] = {
        {"char *", true, false, false, false, false, false, false, false},
        {"const char *", true, false, false, false, false, false, false, false},
        {"char **", true, false, false, false, false, false, false, false},
        {"char", false, false, false, false, false, false, false, false},
        {"SKVString *", false, true, false, false, false, false, false, false},
        {"SKVString &", false, false, false, false, false, false, false, false},
        {"float *", false, false, false, true, false, false, false, false},
        {"float **", false, false, true, true, false, false, false, false},
        {"int *", false, false, false, true, false, false, false, false},
        {"double **", false, false, true, true, false, false, false, false},
        {"unsigned short *", false, false, false, true, false, false, false, false},
        {"unsigned char *", false, false, false, true, false, false, false, false},
        {"unsigned short", false, false, false, false, false, false, false, false},
        {"short *", false, false, false, false, false, false, false, false},
        {"StrovaBlock *", false, false, false, false, true, false, false, false},
        {"StrovaIJSurface &", false, false, false, false, true, false, false, false},
        {"StrovaBlock", false, false, false, false, false, false, false, false},
        {"cSetStrovaBlock *", false, false, false, false, true, false, false, false},
        {"cBagStrovaBlock *", false, false, false, false, true, false, false, false},
        {"cNameValuePair *", false, false, false, false, true, false, false, false},
        {"cBagInt *", false, false, false, false, false, false, false, false},
        {"cSetString *", false, false, false, false, false, false, false, false},
        {"const StrovaColor &", false, false, false, false, false, false, false, false},
        {"StrovaArray2dVector *", false, false, false, false, true, false, false, false},
        {"Strova2dVector", false, false, false, false, false, true, false, false},
        {"Strova2dVector *", false, false, false, false, false, false, true, false},
        {"Strova3dVector *", false, false, false, false, false, false, true, false},
        {"StrovaIJKCellPair", false, false, false, false, false, true, false, false},
        {"StrovaIJKCellPair *", false, false, false, false, false, false, true, false},
        {"StrovaGeometry::StrovaVertexType", false, false, false, false, false, false, false, true},
        {"_StrovaObjectType", false, false, false, false, false, false, false, true},
        {"Role", false, false, false, false, false, false, false, true},
        {"STROVAUINT", false, false, false, false, false, false, false, true},
        {"GridNdx", false, false, false, false, false, false, false, true},
        {"StrovaLayerType", false, false, false, false, false, false, false, true},
        {"OctTreeBranches", false, false, false, false, false, false, false, true},
        {"Orientations", false, false, false, false, false, false, false, false},
        {"Other::Role", false, false, false, false, false, false, false, false},
        {"STROVABOOL", false, false, false, false, false, false, false, false},
        {"int", false, false, false, false, false, false, false, false},
    };
    for (const PredicateCase &c : cases) {
        EXPECT_EQ(IsCharPointer(c.type), c.charPointer) << c.type;
        EXPECT_EQ(IsSKVStringPointer(c.type), c.skvStringPointer) << c.type;
        EXPECT_EQ(IsPrimitivePointerPointer(c.type), c.primitivePointerPointer) << c.type;
        EXPECT_EQ(IsPrimitivePointer(c.type), c.primitivePointer) << c.type;
        EXPECT_EQ(IsLibraryObjectType(c.type), c.libraryObject) << c.type;
        EXPECT_EQ(IsValueStruct(c.type), c.valueStruct) << c.type;
        EXPECT_EQ(IsValueStructPointer(c.type), c.valueStructPointer) << c.type;
        EXPECT_EQ(IsEnumType(c.type), c.enumType) << c.type;
    }
}

TEST(TypePredicates, EveryEnumerationLikeNameIsAnEnumeration)
{
    const char *names[] = {"AttachmentPoint",   "AppliesToSurface",     "StrovaVertexType",
                           "StrovaLapType",     "StrovaGridType",       "StrovaLGRType",
                           "StrovaLGRGridType", "StrovaPMLGRArrayName", "StrovaISDArrayName",
                           "StrovaCellStatus",  "SurfaceType",          "Orientation",
                           "EventType",         "STROVAUINT",           "Role",
                           "SurfaceSide",       "StrovaLayerType",      "GridNdx",
                           "OctTreeBranches"};
    for (const char *name : names) {
        EXPECT_TRUE(IsEnumType(name)) << name;
        EXPECT_EQ(JavaTypeFor(name, TypeSide::Java), "int") << name;
        EXPECT_EQ(JavaTypeFor(name, TypeSide::Native), "int") << name;
    }
}

struct JavaTypeCase
{
    const char *type;
    const char *java;
    const char *native;
};

TEST(JavaTypeFor, BothSides)
{
    const JavaTypeCase cases[] = {
        {"STROVABOOL", "boolean", "boolean"},
        {"const STROVABOOL", "boolean", "boolean"},
        {"StrovaGeometry::StrovaVertexType", "int", "int"},
        {"_StrovaObjectType", "int", "int"},
        {"char *", "java.lang.String", "java.lang.String"},
        {"const char *", "java.lang.String", "java.lang.String"},
        {"char **", "java.lang.String[]", "java.lang.String[]"},
        {"SKVString *", "java.lang.String", "java.lang.String"},
        {"int *", "int[]", "int[]"},
        {"int **", "int[][]", "int[][]"},
        {"float *", "float[]", "float[]"},
        {"float **", "float[][]", "float[][]"},
        {"double *", "double[]", "double[]"},
        {"double **", "double[][]", "double[][]"},
        {"StrovaArray2dVector *", "StrovaArray2dVector[]", "StrovaArray2dVector[]"},
        {"StrovaArray3dVector **", "StrovaArray3dVector[][]", "StrovaArray3dVector[][]"},
        {"unsigned char *", "byte[]", "byte[]"},
        {"unsigned char", "byte", "byte"},
        {"unsigned short *", "char[]", "char[]"},
        {"unsigned short", "char", "char"},
        {"StrovaBlock *", "StrovaBlock", "long"},
        {"cSetStrovaBlock *", "cSetStrovaBlock", "long"},
        {"cBagInt *", "cBagInt", "long"},
        {"StrovaIJSurface &", "StrovaIJSurface", "long"},
        {"const StrovaColor &", "StrovaColor", "long"},
        {"Strova2dVector *", "Strova2dVector[]", "Strova2dVector[]"},
        {"Strova3dVector *", "Strova3dVector[]", "Strova3dVector[]"},
        {"StrovaIJKCellPair *", "StrovaIJKCellPair[]", "StrovaIJKCellPair[]"},
        {"Strova2dVector", "Strova2dVector", "Strova2dVector"},
        {"StrovaIJKCellPair", "StrovaIJKCellPair", "StrovaIJKCellPair"},
        {"int", "int", "int"},
        {"short", "short", "short"},
        {"void", "void", "void"},
        {"float", "float", "float"},
        {"double", "double", "double"},
    };
    for (const JavaTypeCase &c : cases) {
        EXPECT_EQ(JavaTypeFor(c.type, TypeSide::Java), c.java) << c.type;
        EXPECT_EQ(JavaTypeFor(c.type, TypeSide::Native), c.native) << c.type;
    }
}

TEST(ElementTypes, PrimitiveAndCapitalised)
{
    struct Case
    {
        const char *type, *element, *capitalised;
    };
    const Case cases[] = {
        {"float *", "float", "Float"},
        {"int *", "int", "Int"},
        {"double **", "double", "Double"},
        {"unsigned short *", "char", "Char"},
        {"unsigned char *", "byte", "Byte"},
        {"Strova2dVector *", "Strova2dVector", "Strova2dVector"},
        {"StrovaIJKCellPair *", "StrovaIJKCellPair", "StrovaIJKCellPair"},
        {"Strova3dVector", "Strova3dVector", "Strova3dVector"},
        {"short *", "", ""},
        {"char *", "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PrimitiveElementType(c.type), c.element) << c.type;
        EXPECT_EQ(CapitalisedElementType(c.type), c.capitalised) << c.type;
    }
    const std::string longWord = "Strova" + std::string(100, 'x');
    EXPECT_EQ(PrimitiveElementType(longWord + " *"), longWord);
}

TEST(JavaMethodName, OperatorsBecomeWords)
{
    EXPECT_EQ(JavaMethodName("operator+="), "AddTo");
    EXPECT_EQ(JavaMethodName("operator-="), "RemoveFrom");
    EXPECT_EQ(JavaMethodName("NthObject"), "NthObject");
    EXPECT_EQ(JavaMethodName("operator=="), "operator==");
}

TEST(QualifiedEnumType, Table)
{
    struct Case
    {
        const char *cls, *type, *qualified;
    };
    const Case cases[] = {
        {"StrovaColorTable", "Role", "StrovaColorTable::Role"},
        {"StrovaColorTableList", "Role", "StrovaColorTable::Role"},
        {"StrovaGeobodySurface", "Role", "StrovaGeobodySurface::Role"},
        {"StrovaModel", "Role", "StrovaGeobodySurface::Role"},
        {"StrovaModel", "Orientation", "StrovaCoordinateSystem::Orientation"},
        {"StrovaModel", "EventType", "StrovaEventDescr::EventType"},
        {"StrovaBlock", "StrovaLapType", "StrovaGeometry::StrovaLapType"},
        {"StrovaBlock", "StrovaVertexType", "StrovaGeometry::StrovaVertexType"},
        {"StrovaBlock", "StrovaGridType", "StrovaGeometry::StrovaGridType"},
        {"StrovaBlock", "StrovaLGRType", "StrovaGeometry::StrovaLGRType"},
        {"StrovaBlock", "StrovaLGRGridType", "StrovaGeometry::StrovaLGRGridType"},
        {"StrovaBlock", "StrovaCellStatus", "StrovaGeometry::StrovaCellStatus"},
        {"StrovaBlock", "StrovaPMLGRArrayName", "StrovaParametricLGRMap::StrovaPMLGRArrayName"},
        {"StrovaBlock", "StrovaISDArrayName", "StrovaInterfaceSurfaceDesc::StrovaISDArrayName"},
        {"StrovaBlock", "GridNdx", "StrovaGridAxis::GridNdx"},
        {"StrovaBlock", "OctTreeBranches", "StrovaSOctTreeNode::OctTreeBranches"},
        {"StrovaBlock", "StrovaLayerType", "StrovaPolyLineNode::StrovaLayerType"},
        {"StrovaBlock", "AppliesToSurface", "StrovaProperty::AppliesToSurface"},
        {"StrovaBlock", "AttachmentPoint", "StrovaProperty::AttachmentPoint"},
        {"StrovaBlock", "SurfaceType", "StrovaSurface::SurfaceType"},
        {"StrovaBlock", "SurfaceSide", "StrovaSurfaceCell::SurfaceSide"},
        {"StrovaBlock", "STROVAUINT", "STROVAUINT"},
        {"StrovaBlock", "_StrovaObjectType", "_StrovaObjectType"},
        {"StrovaBlock", "StrovaGeometry::StrovaVertexType", "StrovaGeometry::StrovaVertexType"},
        {"StrovaBlock", "int", "int"},
        {"StrovaBlock", "Role *", "Role *"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QualifiedEnumType(ClassDescriptor(c.cls), c.type), c.qualified) << c.cls << " " << c.type;
}

TEST(ArrayLengthAccessor, Table)
{
    struct Case
    {
        const char *member, *length;
    };
    const Case cases[] = {
        {"LGRIndx", "CellToCellMapCount"},
        {"LGRJndx", "CellToCellMapCount"},
        {"LGRKndx", "CellToCellMapCount"},
        {"ParentNdx", "CellToCellMapCount"},
        {"ParentCount", "CellToCellMapCount"},
        {"ParentINdx", "ParentMapCount"},
        {"ParentJNdx", "ParentMapCount"},
        {"ParentKNdx", "ParentMapCount"},
        {"LGRNdx", "ParentMapCount"},
        {"FaceIndx", "FaceCount"},
        {"FaceJndx", "FaceCount"},
        {"FaceKndx", "FaceCount"},
        {"FaceNdx", "FaceCount"},
        {"CellNdx", "FaceCount"},
        {"CellCount", "FaceCount"},
        {"CellRef", "CellMapCount"},
        {"CellIndx", "CellMapCount"},
        {"CellJndx", "CellMapCount"},
        {"CellKndx", "CellMapCount"},
        {"FaceRowNdx", "CellMapCount"},
        {"Value", "ValueLength"},
        {"Weights", "WeightsLength"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ArrayLengthAccessor(c.member), c.length) << c.member;
}

TEST(ArrayArgumentMode, Table)
{
    const MethodArgument floats{"float *", "values"};
    struct Case
    {
        const char *what;
        ClassDescriptor descriptor;
        int position;
        int mode;
    };
    const Case cases[] = {
        {"property constructor with a vector null value",
         Class("StrovaProperty",
               {Constructor("StrovaProperty", {{"Strova2dVector", "nullValue"}, {"Strova2dVector *", "values"}})}),
         0, 2},
        {"wellbore property constructor with a 3-D null value",
         Class("StrovaWellboreProperty", {Constructor("StrovaWellboreProperty", {{"Strova3dVector", "nullValue"}})}), 0,
         2},
        {"property constructor with vector values only",
         Class("StrovaProperty", {Constructor("StrovaProperty", {{"Strova2dVector *", "values"}})}), 0, 1},
        {"property constructor with float values",
         Class("StrovaProperty", {Constructor("StrovaProperty", {{"float", "nullValue"}, floats})}), 0, 1},
        {"wellbore property constructor", Class("StrovaWellboreProperty", {Constructor("StrovaWellboreProperty")}), 0,
         1},
        {"property member", Class("StrovaProperty", {Record("void", "SetValue", {floats})}), 0, 0},
        {"stair-stepped surface",
         Class("StrovaGeometry", {Record("void", "SetStairSteppedSurface", {{"StrovaIJKCellPair *", "pairs"}})}), 0, 2},
        {"coordinate line",
         Class("StrovaGeometry", {Record("void", "SetZValue"), Record("void", "SetCoordinateLine", {floats})}), 1, 3},
        {"coordinate polyline", Class("StrovaGeometry", {Record("void", "SetCoordinatePolyLine", {floats})}), 0, 3},
        {"surface intersection", Class("StrovaGeometry", {Record("void", "SetSurfaceIntersection", {{"int *", "i"}})}),
         0, 3},
        {"other geometry member", Class("StrovaGeometry", {Record("void", "SetZValue", {floats})}), 0, 0},
        {"same member name in another class", Class("StrovaGrid", {Record("void", "SetCoordinateLine", {floats})}), 0,
         0},
        {"triplet assignment of float values",
         Class("StrovaTripletArray", {Record("void", "AssignXValues", {{"int", "n"}, floats})}), 0, 3},
        {"quadruplet assignment of float values",
         Class("StrovaQuadrupletArray", {Record("void", "AssignMDValue", {floats})}), 0, 3},
        {"triplet assignment of double values",
         Class("StrovaTripletArray", {Record("void", "AssignXValues", {{"double *", "v"}})}), 0, 0},
        {"triplet assignment without Value in its name",
         Class("StrovaTripletArray", {Record("void", "AssignNames", {floats})}), 0, 0},
        {"lookup table constructor", Class("StrovaLookupTable", {Constructor("StrovaLookupTable", {floats})}), 0, 3},
        {"float grid constructors", Class("SKV2DArray", {Constructor("SKV2DArray", {floats})}), 0, 3},
        {"3-D float grid constructor", Class("SKV3DArray", {Constructor("SKV3DArray", {floats})}), 0, 3},
        {"wellbore sampling constructor",
         Class("StrovaWellboreSampling", {Constructor("StrovaWellboreSampling", {floats})}), 0, 3},
        {"wellbore sampling member", Class("StrovaWellboreSampling", {Record("void", "SetDepths", {floats})}), 0, 0},
        {"byte array AcceptValue",
         Class("StrovaArrayByte", {Record("void", "AcceptValue", {{"unsigned char *", "v"}})}), 0, 3},
        {"short array AcceptValue", Class("StrovaArrayShort", {Record("void", "AcceptValue")}), 0, 3},
        {"int array AcceptValue", Class("StrovaArrayInt", {Record("void", "AcceptValue")}), 0, 3},
        {"float array AcceptValue", Class("StrovaArrayFloat", {Record("void", "AcceptValue")}), 0, 3},
        {"double array AcceptValue", Class("StrovaArrayDouble", {Record("void", "AcceptValue")}), 0, 3},
        {"float array SetValue", Class("StrovaArrayFloat", {Record("void", "SetValue", {floats})}), 0, 0},
        {"vector array AcceptValue", Class("StrovaArray2dVector", {Record("void", "AcceptValue")}), 0, 0},
        {"position past the end", Class("StrovaGeometry", {Record("void", "SetCoordinateLine")}), 1, 0},
        {"negative position", Class("StrovaGeometry", {Record("void", "SetCoordinateLine")}), -1, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ArrayArgumentMode(c.descriptor, c.position), c.mode) << c.what;
}

TEST(ShouldSkipMethod, RulesInOrder)
{
    struct Case
    {
        const char *what;
        ClassDescriptor descriptor;
        int position;
        SkipRule rule;
    };
    const Case cases[] = {
        {"set member with a file",
         Class("cSetStrovaBlock",
               {Record("void", "Archive", {{"StrovaContext *", "context"}, {"FILE *", "archiveFile"}})}),
         0, SkipRule::ContainerFileArgument},
        {"bag member with a file", Class("cBagInt", {Record("void", "Archive", {{"FILE *", "archiveFile"}})}), 0,
         SkipRule::ContainerFileArgument},
        {"file member of a class that is no container",
         Class("StrovaBlock", {Record("void", "Archive", {{"FILE *", "archiveFile"}})}), 0, SkipRule::None},
        {"container rule comes first",
         Class("cSetStrovaBlock", {Record("void", "Read", {{"int &", "n"}, {"FILE *", "f"}})}), 0,
         SkipRule::ContainerFileArgument},
        {"reference to a number",
         Class("StrovaBlock", {Record("void", "Extent", {{"int", "axis"}, {"float &", "low"}})}), 0,
         SkipRule::PlainReferenceArgument},
        {"reference to a string", Class("StrovaBlock", {Record("void", "Name", {{"SKVString &", "name"}})}), 0,
         SkipRule::PlainReferenceArgument},
        {"reference to a const library object",
         Class("StrovaBlock", {Record("void", "Take", {{"const StrovaColor &", "colour"}})}), 0,
         SkipRule::PlainReferenceArgument},
        {"reference to a library object is bound",
         Class("StrovaBlock", {Record("void", "Fill", {{"StrovaIJSurface &", "surf"}})}), 0, SkipRule::None},
        {"one-argument SetColor by reference",
         Class("StrovaBlock", {Record("void", "SetColor", {{"StrovaColor &", "colour"}})}), 0,
         SkipRule::SetColorByReference},
        {"SetColor by pointer", Class("StrovaBlock", {Record("void", "SetColor", {{"StrovaColor *", "colour"}})}), 0,
         SkipRule::None},
        {"two-argument SetColor",
         Class("StrovaBlock", {Record("void", "SetColor", {{"StrovaColor &", "colour"}, {"int", "n"}})}), 0,
         SkipRule::None},
        {"StrovaArray constructor",
         Class("StrovaArray", {Constructor("StrovaArray", {{"StrovaContext *", "context"}})}), 0,
         SkipRule::ArrayConstructor},
        {"other array constructor", Class("StrovaArrayFloat", {Constructor("StrovaArrayFloat")}), 0, SkipRule::None},
        {"StrovaLookupItem constructor", Class("StrovaLookupItem", {Constructor("StrovaLookupItem")}), 0,
         SkipRule::LookupItemConstructor},
        {"geometry Weight", Class("StrovaGeometry", {Record("float", "Weight", {{"int", "i"}})}), 0,
         SkipRule::GeometryWeight},
        {"Weight of another class", Class("StrovaGrid", {Record("float", "Weight")}), 0, SkipRule::None},
        {"AcceptValue before its SetValue",
         Class("StrovaArrayFloat", {Record("void", "AcceptValue", {{"float *", "v"}}), Record("int", "Count"),
                                    Record("void", "SetValue", {{"float *", "v"}})}),
         0, SkipRule::AcceptBesideSet},
        {"AcceptValue after its SetValue",
         Class("StrovaArrayFloat", {Record("void", "SetValue"), Record("void", "AcceptValue")}), 1,
         SkipRule::AcceptBesideSet},
        {"AcceptValue without SetValue",
         Class("StrovaArray2dVector", {Record("void", "AcceptValue"), Record("void", "SetValues")}), 0, SkipRule::None},
        {"ordinary member", Class("StrovaBlock", {Record("int", "Count")}), 0, SkipRule::None},
        {"position past the end", Class("StrovaGeometry", {Record("float", "Weight")}), 1, SkipRule::None},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SkipRuleFor(c.descriptor, c.position), c.rule) << c.what;
        EXPECT_EQ(ShouldSkipMethod(c.descriptor, c.position), c.rule != SkipRule::None) << c.what;
    }
    EXPECT_STREQ(SkipRuleText(SkipRule::None), "");
    EXPECT_STRNE(SkipRuleText(SkipRule::AcceptBesideSet), "");
}

TEST(JniEscape, ShortNameRule)
{
    struct Case
    {
        const char *name, *escaped;
    };
    const Case cases[] = {
        {"cBagInt", "cBagInt"},        {"AddTo2", "AddTo2"}, {"Create_cBagInt0", "Create_1cBagInt0"},
        {"Set_Value3", "Set_1Value3"}, {"a;b[c", "a_2b_3c"}, {"operator==7", "operator_0003d_0003d7"},
        {"x$y", "x_00024y"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(JniEscape(c.name), c.escaped) << c.name;
}

TEST(ListBindings, SetOfBlocks)
{
    const std::string text =
        gentest::ReadFile(std::string(STROVA_SOURCE_DIR) + "/tests/generator/fixtures/cSetStrovaBlock.h");
    auto parsed = gentest::Parse("cSetStrovaBlock", text);
    struct Expected
    {
        const char *member;
        BindingKind kind;
        bool skipped;
        const char *javaNative;
        const char *exportName;
    };
    const Expected expected[] = {
        {"cSetStrovaBlock", BindingKind::Constructor, false, "Create_cSetStrovaBlock0",
         "Java_org_Strova_sjni_cSetStrovaBlock_Create_1cSetStrovaBlock0"},
        {"~cSetStrovaBlock", BindingKind::Destructor, false, "Delete_cSetStrovaBlock",
         "Java_org_Strova_sjni_cSetStrovaBlock_Delete_1cSetStrovaBlock"},
        {"operator+=", BindingKind::Member, false, "AddTo2", "Java_org_Strova_sjni_cSetStrovaBlock_AddTo2"},
        {"operator-=", BindingKind::Member, false, "RemoveFrom3", "Java_org_Strova_sjni_cSetStrovaBlock_RemoveFrom3"},
        {"operator-=", BindingKind::Member, false, "RemoveFrom4", "Java_org_Strova_sjni_cSetStrovaBlock_RemoveFrom4"},
        {"NthObject", BindingKind::Member, false, "NthObject5", "Java_org_Strova_sjni_cSetStrovaBlock_NthObject5"},
        {"ObjectNamed", BindingKind::Member, false, "ObjectNamed6",
         "Java_org_Strova_sjni_cSetStrovaBlock_ObjectNamed6"},
        {"ObjectIdentifiedBy", BindingKind::Member, false, "ObjectIdentifiedBy7",
         "Java_org_Strova_sjni_cSetStrovaBlock_ObjectIdentifiedBy7"},
        {"GeometryIdentifiedBy", BindingKind::Member, false, "GeometryIdentifiedBy8",
         "Java_org_Strova_sjni_cSetStrovaBlock_GeometryIdentifiedBy8"},
        {"Count", BindingKind::Member, false, "Count9", "Java_org_Strova_sjni_cSetStrovaBlock_Count9"},
        {"EmptySelf", BindingKind::Member, false, "EmptySelf10", "Java_org_Strova_sjni_cSetStrovaBlock_EmptySelf10"},
        {"Archive", BindingKind::Member, true, "Archive11", "Java_org_Strova_sjni_cSetStrovaBlock_Archive11"},
        {"UnArchive", BindingKind::Member, true, "UnArchive12", "Java_org_Strova_sjni_cSetStrovaBlock_UnArchive12"},
        {"Relink", BindingKind::Member, false, "Relink13", "Java_org_Strova_sjni_cSetStrovaBlock_Relink13"},
        {"AnyFileTruncated", BindingKind::Member, false, "AnyFileTruncated14",
         "Java_org_Strova_sjni_cSetStrovaBlock_AnyFileTruncated14"},
    };
    std::vector<BindingEntry> entries = ListBindings(parsed.descriptor);
    ASSERT_EQ(entries.size(), sizeof expected / sizeof expected[0]);
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].number, static_cast<int>(i));
        EXPECT_EQ(entries[i].memberName, expected[i].member) << i;
        EXPECT_EQ(entries[i].kind, expected[i].kind) << i;
        EXPECT_EQ(entries[i].skipped, expected[i].skipped) << i;
        EXPECT_EQ(entries[i].skipRule, expected[i].skipped ? SkipRule::ContainerFileArgument : SkipRule::None) << i;
        EXPECT_EQ(entries[i].javaNative, expected[i].javaNative) << i;
        EXPECT_EQ(entries[i].exportName, expected[i].exportName) << i;
    }
}

TEST(ListBindings, StaticMemberAndEscapedNames)
{
    ClassDescriptor model =
        Class("StrovaModel",
              {Constructor("StrovaModel"), Record("destructor", "~StrovaModel"), Record("int", "Count"),
               Record("void", "Set_Name"),
               Record("StrovaModel *", "UnarchiveModel", {{"StrovaContext *", "context"}, {"char *", "path"}}, true)});
    std::vector<BindingEntry> entries = ListBindings(model);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[3].exportName, "Java_org_Strova_sjni_StrovaModel_Set_1Name3");
    EXPECT_EQ(entries[4].kind, BindingKind::StaticMember);
    EXPECT_EQ(entries[4].exportName, "Java_org_Strova_sjni_StrovaModel_UnarchiveModel4");
    EXPECT_EQ(NativeMethodName(model, 5), "");
    EXPECT_EQ(ExportedNativeName(model, -1), "");
}

} // namespace
