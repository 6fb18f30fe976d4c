/*
 * Gives the classification rules their common walks over a model, loading on demand and report
 * texts. The walks ask for entries by rising index until the model gives null, hand each one to a
 * callback and pass a 0 from it straight back, so a rule can stop at its first failure. Only the
 * class name table outlives a call, and a mutex guards it; the other functions work on their
 * arguments alone.
 */
#include "RuleSupport.hpp"

#include "StrovaBlock.h"
#include "StrovaBlockUnit.h"
#include "StrovaGeometry.h"
#include "SKVString.h"
#include "StrovaIJSurface.h"
#include "StrovaMacroVolume.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaReporter.h"
#include "StrovaSection.h"
#include "StrovaSurface.h"
#include "StrovaUnit.h"

#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_set>

namespace StrovaRules {

const char *ClassNameText(const std::type_info &type)
{
    // The compiler's type names are encoded; the text callers compare is the source name.
    static std::mutex lock;
    // A map entry never moves when others are added and none is erased here, so the pointers
    // handed out stay valid after the lock is released.
    static std::map<std::type_index, std::string> names;
    std::lock_guard<std::mutex> hold(lock);
    auto found = names.find(type);
    if (found != names.end())
        return found->second.c_str();
    int status = 0;
    // The demangler returns a buffer from malloc, so it has to go back through free, not delete.
    std::unique_ptr<char, void (*)(void *)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
    std::string name = (status == 0 && plain) ? plain.get() : type.name();
    // The class's own name, as its declaration writes it: without the namespaces around it
    // (a template's arguments may hold "::" of their own).
    size_t cut = name.find('<') == std::string::npos ? name.rfind("::") : std::string::npos;
    // For "StrovaRules::LoadedGeometry" the cut is at 11, so 13 characters go and the result is
    // "class LoadedGeometry". A template's name is kept whole, with its namespaces.
    if (cut != std::string::npos)
        name.erase(0, cut + 2);
    std::string text = "class " + name;
    return names.emplace(type, text).first->second.c_str();
}

void PrintNumber(StrovaReporter *reporter, int value)
{
    *reporter << std::to_string(value).c_str();
}

STROVABOOL WalkGrids(StrovaModel *model, const std::function<STROVABOOL(StrovaGeometry *)> &visit)
{
    StrovaGeometry *geometry;
    // The first null ends the list, so entries behind a gap in the indexes would not be visited.
    for (int i = 0; (geometry = model->GridGeometry(i)) != nullptr; i++) {
        if (!visit(geometry))
            return 0;
    }
    StrovaBlock *block;
    for (int b = 0; (block = model->NthStrovaBlock(b)) != nullptr; b++) {
        StrovaBlockUnit *blockUnit;
        for (int u = 0; (blockUnit = block->NthStrovaBlockUnit(u)) != nullptr; u++) {
            for (int g = 0; (geometry = blockUnit->GridGeometry(g)) != nullptr; g++) {
                if (!visit(geometry))
                    return 0;
            }
        }
    }
    return 1;
}

STROVABOOL WalkMacroVolumes(StrovaModel *model, const std::function<STROVABOOL(StrovaMacroVolume *)> &visit)
{
    StrovaUnit *unit;
    for (int u = 0; (unit = model->NthStrovaUnit(u)) != nullptr; u++) {
        StrovaBlockUnit *blockUnit;
        for (int b = 0; (blockUnit = unit->NthBlockUnit(b)) != nullptr; b++) {
            StrovaMacroVolume *volume;
            for (int v = 0; (volume = blockUnit->NthMacroVolume(v)) != nullptr; v++) {
                if (!visit(volume))
                    return 0;
            }
        }
    }
    return 1;
}

STROVABOOL NamesRepeat(const std::function<bool(int, SKVString **)> &nth)
{
    // Hashed, so that models of many names stay linear.
    std::unordered_set<std::string> seen;
    SKVString *name = nullptr;
    for (int i = 0; nth(i, &name); i++) {
        const char *text = name != nullptr ? name->String() : nullptr;
        // The insert reports false when the text is already in the set: for A, B, A the third name
        // gives 1. Names without text are skipped before the insert, so two of them do not count
        // as a repeat.
        if (text != nullptr && !seen.insert(text).second)
            return 1;
    }
    return 0;
}

std::vector<StrovaSection *> FaultSections(StrovaModel *model)
{
    std::vector<StrovaSection *> faults;
    StrovaSection *section;
    for (int i = 0; (section = model->NthStrovaSection(i)) != nullptr; i++) {
        if (section->Type() == StrovaSurface::FAULT)
            faults.push_back(section);
    }
    return faults;
}

void NeedWireframe(StrovaModel *model)
{
    if (!model->IsWireframeLoaded())
        model->LoadWireframe();
}

LoadedGeometry::LoadedGeometry(StrovaGeometry *geometryIn) : geometry(geometryIn), loadedHere(false)
{
    // The flag is set only when this object's own Load succeeds. After a failed load, or inside
    // another LoadedGeometry for the same geometry, it stays false and the destructor leaves the
    // data alone.
    if (!geometry->IsLoaded())
        loadedHere = geometry->Load() != 0;
}

LoadedGeometry::~LoadedGeometry()
{
    if (loadedHere)
        geometry->Unload();
}

bool PropertyOwner(StrovaProperty *property, std::string *owner)
{
    // The grid geometry wins; the surface is asked only when there is none.
    StrovaObject *found = property->Geometry();
    if (!found) {
        StrovaSurface *surface = property->ParentSurface();
        if (surface)
            found =
                property->TriangulatedSurface() ? static_cast<StrovaObject *>(surface) : property->ParentIJSurface();
    }
    // Also reached when the parent surface is there but the IJ surface is null; the owner text is
    // then left as it was.
    if (!found)
        return false;
    *owner = std::to_string(found->Identifier());
    return true;
}

} // namespace StrovaRules
