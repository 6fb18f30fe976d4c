// The model property groups "Property A" to "Property C" over the block units, and the trim
// loops over four squares that the "throw" properties carry.

#include "Corvel.hpp"

#include "SKVString.h"
#include "StrovaBlockUnit.h"
#include "StrovaGeometry.h"
#include "StrovaHistory.h"
#include "StrovaModel.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaPolyLine.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaSection.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "StrovaUnit.h"

// Run this after the steps that fill its inputs: MakeBlockUnitProperties creates the properties
// looked up by name, and MakeNorthernThrows and MakeLookupsAndSectionGroup set the five throws
// that receive loops.
void MakeModelPropertyGroups(SampleModel &s)
{
    StrovaModel *model = s.model;
    StrovaHistory *record =
        new StrovaHistory(model, Txt("model property groups plus StrovaHistory"),
                          Txt("includes StrovaPropertyGroup\n StrovaProperty and StrovaTimeStepGroup"));
    record->AddRelatedObject(s.firstRecord);

    for (const char *name : {"Property A", "Property B", "Property C"}) {
        StrovaModelPropertyGroup *grouping = new StrovaModelPropertyGroup(Txt(name), model);
        record->AddObjectChanged(grouping);
        // Both loops stop at the first null pointer, so they follow however many units and block
        // units the model holds.
        for (int u = 0; StrovaUnit *unit = model->NthStrovaUnit(u); u++)
            for (int b = 0; StrovaBlockUnit *blockUnit = unit->NthBlockUnit(b); b++) {
                StrovaProperty *property = blockUnit->GridGeometry(0)->PropertyNamed(Txt(name));
                record->AddObjectChanged(property);
                StrovaPropertyGroup *group = new StrovaPropertyGroup(Txt(name), blockUnit);
                record->AddRelatedObject(group);
                for (int t = 0; t < 4; t++) {
                    SKVString stepName;
                    stepName << t << " month";
                    StrovaTimeStepGroup *step = new StrovaTimeStepGroup(stepName.String(), group);
                    record->AddRelatedObject(step);
                    // The steps "0 month" to "3 month" all share the one property; no values are
                    // made per step.
                    step->AddProperty(property);
                }
                group->AddProperty(property);
                grouping->AddGroup(group);
            }
    }

    // Four squares at third coordinate 300 in the wireframe of "northern boundary".
    StrovaPolyLine *squares[4][4];
    for (int q = 0; q < 4; q++) {
        // The near corner is 100, 300, 500 or 700, which leaves a gap of 100 between squares of
        // side 100.
        float c = 100.0f * (2 * q + 1);
        StrovaTrimVertex *corners[4] = {
            new StrovaTrimVertex(s.northern, c, c, 300.0f),
            new StrovaTrimVertex(s.northern, c, c + 100.0f, 300.0f),
            new StrovaTrimVertex(s.northern, c + 100.0f, c + 100.0f, 300.0f),
            new StrovaTrimVertex(s.northern, c + 100.0f, c, 300.0f),
        };
        // Side 3 joins corner 3 back to corner 0 through the modulo, so the four lines close the
        // square and neighbouring sides share a vertex.
        for (int side = 0; side < 4; side++)
            squares[q][side] = new StrovaPolyLine(s.northern, corners[side], corners[(side + 1) % 4]);
    }
    // Row p names the two squares for throws[p]. Squares 1 and 2 occur three times, 0 and 3 twice,
    // which makes ten loops.
    static const int kLoopSquares[5][2] = {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {1, 2}};
    for (int p = 0; p < 5; p++)
        for (int square : kLoopSquares[p]) {
            // Loops and edges are made anew for each use, while the polylines are shared. Every
            // edge runs left to right, so each one ends at the corner where the next begins.
            StrovaTrimLoop *loop = new StrovaTrimLoop(s.northern, nullptr);
            for (int side = 0; side < 4; side++)
                loop->AddLoopEdge(new StrovaTrimEdge(squares[square][side], S_LEFT_TO_RIGHT));
            s.throws[p]->AddTrimLoop(loop);
        }
}
