#ifndef CORVEL_LAYEREDMODEL_HPP
#define CORVEL_LAYEREDMODEL_HPP

class StrovaContext;
class StrovaModel;
class StrovaBlock;
class StrovaUnit;
class StrovaHorizon;

// The frame Halvor, Sorrel, Alder1 and Alder2 build on: a model in the "modelA cs"
// system with "Block 1", "Unit 1", "Horizon 1" and "Horizon 2", ordered Horizon 1,
// Unit 1, Horizon 2 from the top. Made in this order, which fixes the identifiers.
struct LayeredModel
{
    StrovaModel *model;
    StrovaBlock *block;
    StrovaUnit *unit;
    StrovaHorizon *horizon1;
    StrovaHorizon *horizon2;
};

LayeredModel MakeLayeredModel(StrovaContext *context, const char *modelName);

// Saves the model at version 36 where the command line says: "-b" [path] in the binary
// form, [path] in text, defaultPath when no path is given. Prints "Unable to save the
// model <path>" when the save fails; true when it succeeded.
bool SaveFromArguments(StrovaModel *model, int argc, char **argv, const char *defaultPath);

#endif
