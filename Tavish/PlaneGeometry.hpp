#ifndef TAVISH_PLANEGEOMETRY_HPP
#define TAVISH_PLANEGEOMETRY_HPP

// The triangulated-surface commands of the extended handler, the triangle file
// they write and read, and the plane geometry in x and y that the boundary
// loop of "bound triangles" is built with. A vertex is named by its position
// in the surface's vertex list.

#include <cstdio>

#include "boolSupport.h"

class StrovaContext;
class StrovaSOctTreeNode;
class StrovaTriangulatedSurface;
class cSetStrovaTriangleFace;
class cSetStrovaTriangleVertex;

// Even-odd test of vertex v against the loop of the first count entries of
// list: 1 outside, 0 inside or within 0.003 (in x and y) of a loop vertex.
STROVABOOL PointOutsidePolygon(int v, const int *list, int count, StrovaTriangulatedSurface *surface);

// Distance between vertices a and b in x and y.
double PlanarDistance(int a, int b, StrovaTriangulatedSurface *surface);

// 1 when the segment a-b crosses the segment c-d; a crossing at a counts, one
// at b or at either end of c-d does not; parallel segments never cross.
STROVABOOL SegmentsIntersect(int a, int b, int c, int d, StrovaTriangulatedSurface *surface);

// Prints an octree node and, below it, its vertices or its leaves.
void DumpOctTreeNode(StrovaSOctTreeNode *node, const char *indent);

// The triangle file: "%f %f %f \n" per vertex, "faces", then "%d %d %d \n" per
// face with the 0-based positions of its corners (-1 for a corner that is not
// in the vertex list). Gives false when a write fails.
bool WriteTriangleFile(StrovaTriangulatedSurface *surface, FILE *out);

// Reads a whole triangle file into two new sets (vertices made in context).
// A file with a line of fewer than three words or a face position outside the
// vertices read before it is refused as a whole: false, and nothing is made.
bool ReadTriangleFile(FILE *in, StrovaContext *context, cSetStrovaTriangleVertex **vertices,
                      cSetStrovaTriangleFace **faces);

// The commands; line is the whole command line.
void TrianglePropertyCommand(char *line);   // "triangle property"
void BoundTrianglesCommand(char *line);     // "bound triangles"
void DropIndexCommand(char *line);          // "drop index"
void AddIndexCommand(char *line);           // "add index"
void IndexesSectionCommand(char *line);     // "indexes section"
void TrianglesSectionCommand(char *line);   // "triangles section"
void TriangulateSectionCommand(char *line); // "triangulate section"
void MakeTrisectCommand(char *line);        // "make trisect"

#endif
