#ifndef RULESUPPORT_HPP
#define RULESUPPORT_HPP

#include "StrovaRule.h"
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

class SKVString;
class StrovaGeometry;
class StrovaMacroVolume;
class StrovaModel;
class StrovaProperty;
class StrovaReporter;
class StrovaSection;

// What the rules share: the walks over a model in the order every rule keeps, loading on
// demand, and the texts of the reports.
namespace StrovaRules {

// "class " and the class's own name (without enclosing namespaces), the same text for every
// object of the class; it lives as long as the program.
const char *ClassNameText(const std::type_info &type);

// Writes the number in decimal: no leading zeros, spaces or group separators.
void PrintNumber(StrovaReporter *reporter, int value);

// Visits the model's own grid geometries, then each grid geometry of each block unit of each
// block. Stops at the first visit that gives 0 and then gives 0; gives 1 after a full walk.
STROVABOOL WalkGrids(StrovaModel *model, const std::function<STROVABOOL(StrovaGeometry *)> &visit);

// Visits the macro volumes of each block unit of each unit, in model order; stops as
// WalkGrids does.
STROVABOOL WalkMacroVolumes(StrovaModel *model, const std::function<STROVABOOL(StrovaMacroVolume *)> &visit);

// 1 when a name of a list equals one before it, character for character; a name without
// text equals none. nth(i, &name) gives false past the last entry.
STROVABOOL NamesRepeat(const std::function<bool(int, SKVString **)> &nth);

// The model's fault sections, in model order.
std::vector<StrovaSection *> FaultSections(StrovaModel *model);

// Loads the model's wireframe data when they are not loaded; they stay loaded.
void NeedWireframe(StrovaModel *model);

// Loads a geometry's data for the length of a test when they were not loaded, and unloads
// them again only then.
class LoadedGeometry
{
public:
    explicit LoadedGeometry(StrovaGeometry *geometry);
    ~LoadedGeometry();
    LoadedGeometry(const LoadedGeometry &) = delete;
    LoadedGeometry &operator=(const LoadedGeometry &) = delete;

private:
    StrovaGeometry *geometry;
    bool loadedHere;
};

// The owner of a property as its identifier in decimal: the grid geometry, else the
// surface's triangulated form or IJ surface it lies on. False when it has none.
bool PropertyOwner(StrovaProperty *property, std::string *owner);

} // namespace StrovaRules

#endif
