/*
 * Generates the polyline set, hand-over calls included, and adds a linear search by end vertices.
 */
#include "cSetStrovaPolyLine.h"
#include "StrovaPolyLine.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaPolyLine, true)

STROVA_SET_RECORDS(cSetStrovaPolyLine, StrovaPolyLine)
STROVA_SET_RELINQUISH(cSetStrovaPolyLine, StrovaPolyLine)
STROVA_SET_FORGET_ALL(cSetStrovaPolyLine, GiveUpObjects)

// The first polyline whose two ends are these vertices, in either order.
StrovaPolyLine *cSetStrovaPolyLine::PolyLineBetween(StrovaTrimVertex *end1, StrovaTrimVertex *end2)
{
    for (int i = 0; i < count; i++) {
        // An empty slot has no ends to compare.
        if (objects[i] == nullptr)
            continue;
        StrovaTrimVertex *left = objects[i]->LeftVertex();
        StrovaTrimVertex *right = objects[i]->RightVertex();
        // Vertices are compared by address. With polylines A-B and then B-A held, asking for B and
        // A returns A-B.
        if ((left == end1 && right == end2) || (left == end2 && right == end1))
            return objects[i];
    }
    return nullptr;
}
