/*
 * Generates most of the event set from the shared macros but writes Archive by hand, because older
 * files take a filtered list and the filter needs the model.
 */
#include "cSetStrovaEventDescr.h"
#include "FileFormat.hpp"
#include "StrovaEventDescr.h"
#include "cSetStrova.inl"
#include <vector>

STROVA_SET_ELEMENTS(StrovaEventDescr, true)

STROVA_SET_FAMILY(cSetStrovaEventDescr, StrovaEventDescr)
STROVA_SET_OBJECT_NAMED(cSetStrovaEventDescr, StrovaEventDescr)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaEventDescr, StrovaEventDescr)
STROVA_SET_UNARCHIVE(cSetStrovaEventDescr, StrovaEventDescr)
STROVA_SET_RELINK(cSetStrovaEventDescr, StrovaEventDescr)

// Files before kEventNeighboursFrom keep only full events: those with an
// unconformity event above and below them in the model's logical order.
void cSetStrovaEventDescr::Archive(StrovaModel *model, StrovaContext *context, FILE *archiveFile)
{
    StrovaOwningSet::Unused(model);
    // The count goes into the file ahead of the records, so a first pass marks what will be
    // written. With four entries, one null and one not full, an older file gets a count of 2 and
    // two records.
    std::vector<char> written(static_cast<std::size_t>(count), 0);
    int records = 0;
    if constexpr (STROVA_SET_BUILT(StrovaEventDescr)) {
        STROVABOOL fullOnly = Before(context->FileVersion(), kEventNeighboursFrom);
        for (int i = 0; i < count; i++) {
            if (objects[i] != nullptr && (!fullOnly || objects[i]->FullEvents(model))) {
                written[i] = 1;
                records++;
            }
        }
    }
    myfprintf(context, archiveFile, records);
    if constexpr (STROVA_SET_BUILT(StrovaEventDescr)) {
        for (int i = 0; i < count; i++) {
            // A mark also proves the entry is not null.
            if (written[i])
                objects[i]->Archive(model, context, archiveFile);
        }
    }
}
