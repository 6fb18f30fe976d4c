/*
 * Opens a saved model and walks down to the grid that the reading commands work on, checking each
 * step for null. A Target publishes its grid last, so Ready holds just when the whole walk
 * succeeded; Property and Array then fetch data by number. Whatever is absent is printed through
 * ReportMissing, which also marks the run as failed. ReadValueLine stands apart and splits the
 * lines of the random value file.
 */
#include "Targets.hpp"

#include "Halvor.hpp"

#include "StrovaArray.h"
#include "StrovaBlockUnit.h"
#include "StrovaGeometry.h"
#include "StrovaGrid.h"
#include "StrovaGridAxis.h"
#include "StrovaIJSurface.h"
#include "StrovaModel.h"
#include "StrovaProperty.h"
#include "StrovaReferenceSurface.h"
#include "StrovaUnit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Indexed by ValueKind, so the entries must stay in the order of that enum.
const _StrovaObjectType kArrayTypes[] = {S_StrovaArrayFloat, S_StrovaArrayShort, S_StrovaArrayByte,
                                         S_StrovaArray2dVector, S_StrovaArray3dVector};

} // namespace

bool ReadValueLine(FILE *file, ValueLine &line)
{
    if (fgets(line.buffer, sizeof(line.buffer), file) == nullptr)
        return false;
    // Static, because the line's pointers may still refer to it after the return.
    static char empty[] = "";
    // strtok cuts the buffer in place, so number and text point into line.buffer and last until
    // the next read. "12 345" gives "12", "345" and the value 345.
    line.number = strtok(line.buffer, " ");
    line.text = line.number == nullptr ? nullptr : strtok(nullptr, " ");
    if (line.number == nullptr)
        line.number = empty;
    if (line.text == nullptr)
        line.text = empty;
    line.value = static_cast<float>(atof(line.text));
    return true;
}

void ReportMissing(const char *what)
{
    printf("The model has no %s\n", what);
    NoteFailure();
}

Target::Target(char *path, bool threeDIn) : threeD(threeDIn)
{
    model = StrovaModel::UnarchiveModel(&context, path);
    if (model == nullptr) {
        printf("Unable to open the model %s\n", path);
        NoteFailure();
        return;
    }
    if (threeD) {
        StrovaUnit *unit = model->NthStrovaUnit(0);
        blockUnit = unit == nullptr ? nullptr : unit->NthBlockUnit(0);
        geometry = blockUnit == nullptr ? nullptr : blockUnit->GridGeometry(0);
        StrovaGrid *found = geometry == nullptr ? nullptr : geometry->Grid();
        if (found == nullptr || found->Dimensions() < 3) {
            ReportMissing("block unit grid geometry");
            return;
        }
        grid = found;
    } else {
        surface = model->NthStrovaReferenceSurface(0);
        ijSurface = surface == nullptr ? nullptr : surface->NthIJSurface(0);
        StrovaGrid *found = ijSurface == nullptr ? nullptr : ijSurface->Grid();
        if (found == nullptr || found->Dimensions() < 2) {
            ReportMissing("reference surface IJ surface");
            return;
        }
        grid = found;
    }
    // Cells along an axis are one fewer than its nodes: 31 nodes give 30.
    ni = grid->Axis(0)->Count() - 1;
    nj = grid->Axis(1)->Count() - 1;
    count = grid->NodeCount(1);
}

Target::~Target()
{
    // The model goes before the context it was opened with, because members are destroyed after
    // this body. After a failed open the pointer is null and delete does nothing.
    delete model;
}

StrovaProperty *Target::Property(int n)
{
    StrovaProperty *property = nullptr;
    if (geometry != nullptr)
        property = geometry->NthStrovaProperty(n);
    else if (surface != nullptr)
        property = surface->NthStrovaProperty(n);
    if (property == nullptr) {
        char what[32];
        snprintf(what, sizeof(what), "property %d", n);
        ReportMissing(what);
    }
    return property;
}

StrovaArray *Target::Array(int n, ValueKind kind)
{
    StrovaProperty *property = Property(n);
    if (property == nullptr)
        return nullptr;
    StrovaArray *array = property->Data();
    // The type test protects callers that cast the result to the array class of the kind they
    // asked for.
    if (array == nullptr || !array->IsOfType(kArrayTypes[kind])) {
        char what[48];
        snprintf(what, sizeof(what), "property %d of the expected kind", n);
        ReportMissing(what);
        return nullptr;
    }
    return array;
}
