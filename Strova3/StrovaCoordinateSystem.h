#ifndef STROVACOORDINATESYSTEM_H
#define STROVACOORDINATESYSTEM_H

#include "StrovaHistoryObject.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaVertex;
class StrovaCoordinateSystemAxis;
class SKVString;

// A named coordinate system: display orientation, origin vertex, three axes
// and map-projection parameters that are kept but never computed with.
class StrovaCoordinateSystem : public StrovaHistoryObject
{
public:
    // Display orientation; records store it as an int, unchecked.
    enum Orientation
    {
        LUF = 0,
        LUB = 1,
        LDF = 2,
        LDB = 3,
        RUF = 4,
        RUB = 5,
        RDF = 6,
        RDB = 7
    };

    StrovaCoordinateSystem(StrovaContext *context, char *name, Orientation displayOrientationIn, StrovaVertex *vertexIn,
                           char *Xproperty, char *Xuom, char *Yproperty, char *Yuom, char *Zproperty, char *Zuom,
                           int insysIn, int inzoneIn, int inUnitIn, int insphIn, double semiMajorAxisIn,
                           double eccentricityIn, double standardLatIn, double secondLatIn, double centralLongIn,
                           double latOriginIn, double FALSEEastingIn, double FALSENorthingIn);
    int Dimensions();
    StrovaCoordinateSystemAxis *Axis(int zeroBasedOrdinal);
    StrovaCoordinateSystemAxis *AxisIdentifiedBy(int identifier);
    StrovaVertex *Vertex();
    void SetVertex(StrovaVertex *newVertex);
    SKVString *Name();
    Orientation OrientationIs();
    int InSys();
    int InZone();
    int InUnit();
    int InSpheroid();
    double SemiMajorAxis();
    double EccentricityOrSemiMinorAxis();
    double StandardLat();
    double SecondLat();
    double CentralLong();
    double LatOrigin();
    double FalseEasting();
    double FalseNorthing();
    int NdxOf(StrovaCoordinateSystemAxis *axisIn);
    StrovaContext *Context();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);
    virtual ~StrovaCoordinateSystem();

private:
    friend class StrovaModel;
    friend class StrovaVertex;
    friend struct StrovaTestAccess;

    StrovaCoordinateSystem(StrovaContext *context, FILE *archiveFile);
    void Archive(FILE *archiveFile);
    // Registers this system and then its origin vertex; a second call is a no-op.
    void RegisterWith(StrovaModel *model);
    // The record written with the given context; the records nested in it
    // (axes, origin vertex, the vertex's system) use that same context, so
    // that one file never mixes forms or versions.
    void ArchiveWith(StrovaContext *writingContext, FILE *archiveFile);
    // Whether this system's record may go inside the vertex record being
    // written now: not while its own record is still open (a system reached
    // again through vertices would nest without end), nor deeper than a
    // reader accepts.
    STROVABOOL CanArchiveNested();

public:
    // The model this system is registered with, which deletes it with itself, or null. In a
    // later public section, so that no Java method is bound to it: the bindings' destructor
    // asks it.
    StrovaModel *RegisteredModel();

private:
    StrovaContext *context;
    SKVString *coordinateSystemName;
    // Kept as the int it is stored as: a file may hold any value, which is
    // written back unchanged and is no valid Orientation to load.
    int displayOrientation;
    StrovaVertex *vertex;
    StrovaCoordinateSystemAxis *axes[3];
    int insys;
    int inzone;
    int inUnit;
    int insph;
    double semiMajorAxis;
    double eccentricity;
    double standardLat;
    double secondLat;
    double centralLong;
    double latOrigin;
    double FALSEEasting;
    double FALSENorthing;
    StrovaModel *parentModel;

    template <class Walk>
    void Fields(Walk &w);
};

#endif
