#include "cSetStrovaProperty.h"
#include "FileFormat.hpp"
#include "StrovaProperty.h"
#include "cSetStrova.inl"

STROVA_SET_ELEMENTS(StrovaProperty, true)

STROVA_SET_FAMILY(cSetStrovaProperty, StrovaProperty)
STROVA_SET_OBJECT_NAMED(cSetStrovaProperty, StrovaProperty)
STROVA_SET_OBJECT_IDENTIFIED_BY(cSetStrovaProperty, StrovaProperty)
STROVA_SET_UNARCHIVE(cSetStrovaProperty, StrovaProperty)
STROVA_SET_RELINK(cSetStrovaProperty, StrovaProperty)
STROVA_SET_PASS_ON(cSetStrovaProperty, StrovaProperty, Dispose, Dispose, (), ())
STROVA_SET_ANY_FILE_TRUNCATED(cSetStrovaProperty, StrovaProperty, AnyFileTruncated)
STROVA_SET_RELINQUISH(cSetStrovaProperty, StrovaProperty)
STROVA_SET_FORGET_ALL(cSetStrovaProperty, RelinquishAll)
STROVA_SET_WIREFRAME_DATA(cSetStrovaProperty, StrovaProperty)

// Every property writes its own record, or none, by its own version rules.
// Before kPropertyOwnersFrom it writes one only in the block-unit form, and only when
// its data are not 2D or 3D vectors and, at version 9, it lies on its block
// unit's first geometry: the count names exactly those records, so that a
// reader finds as many as it is told.
void cSetStrovaProperty::Archive(StrovaContext *context, FILE *archiveFile)
{
    int records = StrovaOwningSet::Held(objects, count);
    if constexpr (STROVA_SET_BUILT(StrovaProperty)) {
        int version = context->FileVersion();
        if (Before(version, kPropertyOwnersFrom)) {
            records = 0;
            for (int i = 0; i < count; i++) {
                if (objects[i] == nullptr || !objects[i]->WritesRecord(version))
                    continue;
                records++;
            }
        }
    }
    myfprintf(context, archiveFile, records);
    if constexpr (STROVA_SET_BUILT(StrovaProperty)) {
        for (int i = 0; i < count; i++) {
            if (objects[i] != nullptr)
                objects[i]->Archive(archiveFile);
        }
    }
}
