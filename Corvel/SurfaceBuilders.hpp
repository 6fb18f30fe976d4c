#ifndef CORVEL_SURFACEBUILDERS_HPP
#define CORVEL_SURFACEBUILDERS_HPP

class StrovaModel;
class StrovaSurface;
class StrovaIJSurface;
class StrovaTrimLoop;
class StrovaTrimVertex;
class StrovaPolyLine;
class StrovaPolyLineNode;
class StrovaGeobodyVolume;
class StrovaGeometry;
class StrovaTimeStepGroup;
class StrovaPropertyGroup;

// Adds to target an IJ surface of twice source's resolution over the same extent; each new
// node takes the mean depth of the one, two or four source nodes around it. Source axes
// must have low bound 0.
void RefineIJSurface(StrovaSurface *target, StrovaIJSurface *source);

// A closed loop of four left-to-right edges around the corners of the surface's first IJ
// surface, in the surface's wireframe. Trim vertices and polylines already in the model at
// those corners are reused. A null class name gives an empty one.
StrovaTrimLoop *MakeTipLoop(StrovaModel *model, StrovaSurface *surface, const char *loopClass = "tip loop");

// One edge set with a "trim loop" boundary around each node layer of the geometry but the
// top one, in the wireframe of the volume's geobody, added to the volume as K-layer edges.
void MakeGeobodyTrimLoop(StrovaModel *model, StrovaGeobodyVolume *volume, StrovaGeometry *geometry);

// The first polyline of the vertex whose other end lies in the direction (0 +x, 1 -x,
// 2 -y, 3 +y, 4 +z, 5 -z) with the other two coordinates equal; null when none.
StrovaPolyLine *PolyLineInDirection(StrovaModel *model, StrovaTrimVertex *vertex, int direction);

// Copies source's (u, v) pairs to target, v raised by offset; with a non-zero offset only
// the pairs on IJ surfaces of block-unit horizon surfaces.
void CopyNodeFaceUV(StrovaPolyLineNode *target, StrovaPolyLineNode *source, float offset);

// Print a model's property groupings on standard output.
void PrintTimeStepGroup(StrovaTimeStepGroup *timeStep);
void PrintPropertyGroup(StrovaPropertyGroup *group);
void PrintModelPropertyGroups(StrovaModel *model);

#endif
