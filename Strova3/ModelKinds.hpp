#ifndef MODEL_KINDS_HPP
#define MODEL_KINDS_HPP

// The table of the model's sets: one row per kind says how a save, an open,
// the relink and the model wireframe file handle the set, so that the
// model's members walk runs of rows instead of naming every set again.

#include "StrovaModel.h"

#include <cstdio>
#include <initializer_list>

// What a save, an open, the relink and the model wireframe file do with one
// of the model's sets. A walk goes through the rows first through last in
// table order (kTableEnd: through the last row) and passes over a set that
// the file's version does not hold.
struct StrovaModel::Kind
{
    // The set's share of the model wireframe file, from version `from` on,
    // read after the progress text if there is one.
    struct Share
    {
        int from;
        const char *reading;
        void (*write)(StrovaModel &, FILE *);
        void (*read)(StrovaModel &, FILE *);
        void (*relink)(StrovaModel &);
        void (*drop)(StrovaModel &);
    };

    _StrovaObjectType type;
    // The first model-file version that holds the set.
    int from;
    // Progress texts before the set is read and before it is relinked; null: no step.
    const char *reading;
    const char *relinking;
    // A save announces the set too, with its reading text.
    bool announcedOnSave;
    void (*write)(StrovaModel &, FILE *);
    void (*read)(StrovaModel &, FILE *);
    void (*relink)(StrovaModel &);
    // Null when the set's objects keep no side files.
    STROVABOOL (*truncated)(StrovaModel &);
    // Its functions are null when the set has no share.
    Share share;

    template <auto set>
    struct Row;
    static const Kind table[];

    // No row has this type code.
    static constexpr _StrovaObjectType kTableEnd = S_TOMBSTONE;
    struct Rows
    {
        const Kind *first;
        const Kind *stop;
        const Kind *begin() const { return first; }
        const Kind *end() const { return stop; }
    };
    static Rows Between(_StrovaObjectType first, _StrovaObjectType last);

    static void Write(StrovaModel &model, FILE *file, int v, _StrovaObjectType first, _StrovaObjectType last);
    // False once a record could not be read: the sets after it are not read.
    static bool Read(StrovaModel &model, FILE *file, int v, _StrovaObjectType first, _StrovaObjectType last);
    // The kinds named, in the order named.
    static void Relink(StrovaModel &model, std::initializer_list<_StrovaObjectType> order);
    static bool AnyFileTruncated(StrovaModel &model);
    static void WriteShares(StrovaModel &model, FILE *file, int v, _StrovaObjectType first, _StrovaObjectType last);
    static void ReadShares(StrovaModel &model, FILE *file, int v, _StrovaObjectType first, _StrovaObjectType last);
    static void RelinkShares(StrovaModel &model);
    static void DropShares(StrovaModel &model, _StrovaObjectType first, _StrovaObjectType last);

    // The sets (or their shares of the wireframe file) from first to last in
    // the walk's direction; false once a record could not be read.
    template <class Walk>
    static bool Sets(StrovaModel &model, Walk &w, _StrovaObjectType first, _StrovaObjectType last)
    {
        if constexpr (Walk::kReading) {
            return Read(model, w.File(), w.Version(), first, last);
        } else {
            Write(model, w.File(), w.Version(), first, last);
            return true;
        }
    }
    template <class Walk>
    static void Shares(StrovaModel &model, Walk &w, _StrovaObjectType first, _StrovaObjectType last)
    {
        if constexpr (Walk::kReading)
            ReadShares(model, w.File(), w.Version(), first, last);
        else
            WriteShares(model, w.File(), w.Version(), first, last);
    }
};

#endif
