#ifndef TAVISH_REFINEMENTLISTINGS_HPP
#define TAVISH_REFINEMENTLISTINGS_HPP

// The listings of a grid geometry's local refinements, the printers of what
// refinements carry, and the refined-grid commands of the extended handler
// that use them.

class StrovaGeometry;
class StrovaRadialGrid;
class StrovaUnstructuredGrid;

// Each kind listing walks the refinement tree below g depth first, parents
// before their children, and prints the refinements of its kind; g itself is
// never printed.
void DumpRuleBasedLgr(StrovaGeometry *g);
void DumpWeightBasedLgr(StrovaGeometry *g);
void DumpUnconstrainedLgr(StrovaGeometry *g);
void DumpRadialLgr(StrovaGeometry *g);
void DumpUnstructuredLgr(StrovaGeometry *g);
// g and every refinement below it, one line each, indented by depth.
void ListLgrTree(StrovaGeometry *g, const char *indent);

void DumpParametricMap(StrovaGeometry *r);
void DumpInterfaceSurfaces(StrovaGeometry *r);
void DumpRadialGridCells(StrovaRadialGrid *grid);
void DumpUnstructuredGridCells(StrovaUnstructuredGrid *grid);

void PrintIntArray(int count, const int *values);
void PrintDoubleArray(int count, const double *values);
// Each stored value, followed by the copied one where they differ.
void PrintDoubleArrayCompared(int count, const double *copied, const double *stored);

// Builds the test refinement (reference identifier 6) under parent, with a
// property, a group and a parametric map, and saves the model.
void AddUnconstrainedTestLgr(StrovaGeometry *parent);

// The refined-grid and block-unit-grid commands; line is the whole command line.
void ListUvtCommand(char *line);           // "list uvt"
void ListUvCommand(char *line);            // "list uv"
void ListBugCommand(char *line);           // "list bug"
void AllBugCornersCommand(char *line);     // "all bug corners"
void BugCornersCommand(char *line);        // "bug corners"
void RuleBugsCommand(char *line);          // "rule bugs"
void WeightBugsCommand(char *line);        // "weight bugs"
void UnconstrainedBugsCommand(char *line); // "unconstrained bugs"
void ListLgrsCommand(char *line);          // "list lgrs"
void DropLgrCommand(char *line);           // "drop lgr"
void RadialBugsCommand(char *line);        // "radial bugs"
void UnstructuredBugsCommand(char *line);  // "unstructured bugs"
void AddUbugCommand(char *line);           // "add ubug"
void ListStairStepBugCommand(char *line);  // "list stair step bug"

#endif
