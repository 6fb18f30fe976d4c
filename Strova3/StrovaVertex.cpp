#include "StrovaVertex.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaModel.h"
#include "StrovaContext.h"
#include "SKVString.h"
#include "Extra.hpp"
#include "RecordFields.hpp"

StrovaVertex::StrovaVertex(char *name, StrovaCoordinateSystem *existingCoordinateSystem, double xIn, double yIn,
                           double zIn)
    : StrovaObject(existingCoordinateSystem->Context()), vertexName(new SKVString(name != nullptr ? name : "")),
      coordinateSystem(existingCoordinateSystem), x(xIn), y(yIn), z(zIn), parentModel(nullptr)
{
    isA = S_StrovaVertex;
}

// No identifier is stored: the vertex keeps the one it drew.
StrovaVertex::StrovaVertex(StrovaContext *context, FILE *archiveFile)
    : StrovaObject(context), vertexName(new SKVString("")), coordinateSystem(nullptr), x(0.0), y(0.0), z(0.0),
      parentModel(nullptr)
{
    isA = S_StrovaVertex;
    ReadRecordName(context, archiveFile, vertexName);
    myfscanf(context, archiveFile, &x);
    myfscanf(context, archiveFile, &y);
    myfscanf(context, archiveFile, &z);
    bool endedBefore = RecordEndedBefore(archiveFile);
    int hasCoordinateSystem = 0;
    myfscanf(context, archiveFile, &hasCoordinateSystem);
    CheckRecordEnd(context, archiveFile, endedBefore);
    if (hasCoordinateSystem == 1 && !endedBefore)
        coordinateSystem = new StrovaCoordinateSystem(context, archiveFile);
}

// The coordinate system is not touched: while the model deletes its
// registered objects, it may be gone already.
StrovaVertex::~StrovaVertex()
{
    if (parentModel != nullptr)
        parentModel->UnRegisterObject(this);
    delete vertexName;
    vertexName = nullptr;
}

int StrovaVertex::Dimensions()
{
    return 3;
}

SKVString *StrovaVertex::VertexName()
{
    return vertexName;
}

void StrovaVertex::SetVertexName(char *newName)
{
    vertexName->Replace(newName != nullptr ? newName : "");
}

StrovaCoordinateSystem *StrovaVertex::CoordinateSystem()
{
    return coordinateSystem;
}

void StrovaVertex::SetXYZ(float xIn, float yIn, float zIn)
{
    x = xIn;
    y = yIn;
    z = zIn;
}

double StrovaVertex::X()
{
    return x;
}

double StrovaVertex::Y()
{
    return y;
}

double StrovaVertex::Z()
{
    return z;
}

STROVABOOL StrovaVertex::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaVertex)
        return 1;
    return StrovaObject::IsOfType(thisType);
}

// A coordinate system whose record is already open around this one (the
// usual case: the origin vertex of a system, given in that system) is
// stored as no coordinate system, which ends the nesting.
void StrovaVertex::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfcomment(context, archiveFile, "; Vertex");
    WriteRecordName(context, archiveFile, vertexName->String());
    myfprintf(context, archiveFile, x);
    myfprintf(context, archiveFile, y);
    myfprintf(context, archiveFile, z);
    bool nested = coordinateSystem != nullptr && coordinateSystem->CanArchiveNested();
    int hasCoordinateSystem = nested ? 1 : 0;
    myfprintf(context, archiveFile, hasCoordinateSystem);
    if (nested)
        coordinateSystem->ArchiveWith(context, archiveFile);
}

void StrovaVertex::RegisterWith(StrovaModel *model)
{
    if (model == nullptr || parentModel != nullptr)
        return;
    parentModel = model;
    model->RegisterObject(this);
    if (coordinateSystem != nullptr)
        coordinateSystem->RegisterWith(model);
}
