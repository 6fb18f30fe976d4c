#ifndef RECORDWALK_HPP
#define RECORDWALK_HPP

// One list of a record's fields for both directions. A record names its
// fields in file order, version branches included, once, in a member
//
//     template <class Walk> void Fields(Walk &w);
//
// that its writer runs with a RecordWriter and its reader with a
// RecordReader: the two have the same members, so the writer and the reader
// cannot drift apart. What the directions do differently by nature (the
// reader builds the objects the writer archives) goes under
// `if constexpr (Walk::kReading)`. Both are plain classes whose members
// inline into the record's walk: nothing is dispatched per field.

#include "Extra.hpp"
#include "RecordFields.hpp"
#include "SKVString.h"
#include "StrovaContext.h"
#include "cBagInt.h"

#include <cstdio>

class StrovaContext;
class StrovaObject;

class RecordWriter
{
public:
    static constexpr bool kReading = false;

    RecordWriter(StrovaContext *context, FILE *stream, int version)
        : context_(context), stream_(stream), version_(version)
    {
    }

    StrovaContext *Context() const { return context_; }
    FILE *File() const { return stream_; }
    int Version() const { return version_; }

    void Field(int &value) { myfprintf(context_, stream_, value); }
    void Field(short &value) { myfprintf(context_, stream_, value); }
    void Field(float &value) { myfprintf(context_, stream_, value); }
    void Name(SKVString *name) { WriteRecordName(context_, stream_, name->String()); }
    // Enumerations are stored as 32-bit integers.
    template <class E>
    void Enum(E &value, E, E)
    {
        myfprintf(context_, stream_, static_cast<int>(value));
    }
    // The identifier the reader keeps until it relinks; the writer takes it
    // from the link itself.
    void Link(int &, StrovaObject *linked) { myfprintf(context_, stream_, IdentifierOf(linked)); }
    // A link that relinking did not find is written back as it was read.
    void KeptLink(int &identifier, StrovaObject *linked)
    {
        myfprintf(context_, stream_, linked != nullptr ? IdentifierOf(linked) : identifier);
    }
    // A counted list of identifiers: count of them, the i-th identifierAt(i).
    template <class At>
    void Identifiers(cBagInt *&, int count, At identifierAt, long, long)
    {
        myfprintf(context_, stream_, count);
        for (int i = 0; i < count; i++)
            myfprintf(context_, stream_, identifierAt(i));
    }
    // Ints stored as one array.
    void Ints(int *values, int count) { myfprintf(context_, stream_, values, count); }
    // A counted list of doubles (none when values is null), stored as floats
    // when narrow.
    void Doubles(int &length, double *&values, int, bool narrow)
    {
        int stored = values != nullptr && length > 0 ? length : 0;
        myfprintf(context_, stream_, stored);
        if (stored == 0)
            return;
        if (!narrow) {
            myfprintf(context_, stream_, values, stored, 1);
            return;
        }
        float *floats = new float[stored];
        for (int m = 0; m < stored; m++)
            floats[m] = static_cast<float>(values[m]);
        myfprintf(context_, stream_, floats, stored, 1);
        delete[] floats;
    }
    template <class Records>
    void Set(Records &set)
    {
        set.Archive(context_, stream_);
    }
    // A nested record behind a flag, 1 when it is there.
    template <class Record>
    void Flagged(Record *&record)
    {
        myfprintf(context_, stream_, record != nullptr ? 1 : 0);
        if (record != nullptr)
            record->Archive(context_, stream_);
    }
    void Comment(const char *text) { myfcomment(context_, stream_, text); }
    bool Failed() const { return false; }
    // A counted string the record owns; the reader makes it.
    void String(SKVString *&text) { text->Archive(context_, stream_); }
    void Field(double &value) { myfprintf(context_, stream_, value); }
    // The coded arrays' bytes and 16-bit values.
    void Field(unsigned char &value) { myfprintf(context_, stream_, value); }
    void Field(unsigned short &value) { myfprintf(context_, stream_, value); }
    // A name the record owns, also the progress text; the reader makes it a
    // string of the name's own size.
    void ProgressName(SKVString *&name)
    {
        const char *text = name->String();
        context_->StrovaProgress(text != nullptr ? text : "");
        WriteRecordName(context_, stream_, text);
    }
    // A set whose records close the record; the reader checks that the record
    // is not cut short there.
    template <class Records>
    void ClosingSet(Records &set)
    {
        set.Archive(context_, stream_);
    }
    // Floats stored as one array, run-length coded when compress is not 0.
    void Floats(float *values, int count, short compress) { myfprintf(context_, stream_, values, count, compress); }
    // A stub of a wireframe object behind a flag, 1 when there is one; the
    // reader replaces the stub, by a new one when the flag is above 0.
    template <class Stub>
    void FlaggedStub(Stub *&stub)
    {
        myfprintf(context_, stream_, stub != nullptr ? 1 : 0);
        if (stub != nullptr)
            stub->ArchiveStub(context_, stream_);
    }

private:
    StrovaContext *context_;
    FILE *stream_;
    int version_;
};

class RecordReader
{
public:
    static constexpr bool kReading = true;

    RecordReader(StrovaContext *context, FILE *stream, int version)
        : context_(context), stream_(stream), version_(version)
    {
    }

    StrovaContext *Context() const { return context_; }
    FILE *File() const { return stream_; }
    int Version() const { return version_; }

    void Field(int &value) { myfscanf(context_, stream_, &value); }
    void Field(short &value) { myfscanf(context_, stream_, &value); }
    void Field(float &value) { myfscanf(context_, stream_, &value); }
    void Name(SKVString *name) { ReadRecordName(context_, stream_, name); }
    // A value no enumerator has means the record is not what it claims: the
    // read is marked failed and the field keeps the value it had.
    template <class E>
    void Enum(E &value, E lowest, E highest)
    {
        int stored = 0;
        myfscanf(context_, stream_, &stored);
        if (stored < static_cast<int>(lowest) || stored > static_cast<int>(highest))
            myfreadfailure(context_);
        else
            value = static_cast<E>(stored);
    }
    void Link(int &identifier, StrovaObject *) { myfscanf(context_, stream_, &identifier); }
    void KeptLink(int &identifier, StrovaObject *) { myfscanf(context_, stream_, &identifier); }
    // The identifiers wait in ids (made only for a list not empty) until the
    // record relinks. A count the rest of the file cannot hold, at
    // binaryBytes or textBytes an entry, marks the read failed.
    template <class At>
    void Identifiers(cBagInt *&ids, int, At, long binaryBytes, long textBytes)
    {
        int count = 0;
        myfscanf(context_, stream_, &count);
        if (!myfcountfits(context_, stream_, count, binaryBytes, textBytes)) {
            myfreadfailure(context_);
            return;
        }
        if (count <= 0 || myfreadfailed(context_))
            return;
        ids = new cBagInt();
        for (int i = 0; i < count && !myfreadfailed(context_); i++) {
            int identifier = 0;
            myfscanf(context_, stream_, &identifier);
            *ids += identifier;
        }
    }
    void Ints(int *values, int count) { myfscanf(context_, stream_, values, count); }
    // Each value takes at least a byte of the file: a count beyond the bytes
    // left, or beyond most, marks the read failed before anything is
    // allocated for it. Values and length are set afresh.
    void Doubles(int &length, double *&values, int most, bool narrow)
    {
        int stored = 0;
        myfscanf(context_, stream_, &stored);
        length = 0;
        values = nullptr;
        if (stored == 0)
            return;
        if (stored > most || !myfcountfits(context_, stream_, stored, 1, 1)) {
            myfreadfailure(context_);
            return;
        }
        double *read = new double[stored];
        if (!narrow) {
            myfscanf(context_, stream_, read, stored, 1);
        } else {
            float *floats = new float[stored];
            myfscanf(context_, stream_, floats, stored, 1);
            for (int m = 0; m < stored; m++)
                read[m] = floats[m];
            delete[] floats;
        }
        length = stored;
        values = read;
    }
    template <class Records>
    void Set(Records &set)
    {
        set.UnArchive(context_, stream_);
    }
    // The record is made only when the flag is 1 and the read has not failed.
    template <class Record>
    void Flagged(Record *&record)
    {
        int flag = 0;
        myfscanf(context_, stream_, &flag);
        if (flag == 1 && !myfreadfailed(context_))
            record = new Record(context_, stream_);
    }
    // Text readers pass over comment lines by themselves.
    void Comment(const char *) {}
    bool Failed() const { return myfreadfailed(context_); }
    void String(SKVString *&text)
    {
        delete text;
        text = new SKVString(context_, stream_);
    }
    void Field(double &value) { myfscanf(context_, stream_, &value); }
    // The coded arrays' bytes and 16-bit values.
    void Field(unsigned char &value) { myfscanf(context_, stream_, &value); }
    void Field(unsigned short &value) { myfscanf(context_, stream_, &value); }
    void ProgressName(SKVString *&name) { ReadNamedRecordNameFitted(context_, stream_, name); }
    template <class Records>
    void ClosingSet(Records &set)
    {
        ReadClosingSet(context_, stream_, &set);
    }
    void Floats(float *values, int count, short compress) { myfscanf(context_, stream_, values, count, compress); }
    template <class Stub>
    void FlaggedStub(Stub *&stub)
    {
        delete stub;
        stub = nullptr;
        int flag = 0;
        myfscanf(context_, stream_, &flag);
        if (flag > 0 && !myfreadfailed(context_))
            stub = new Stub(context_, stream_);
    }

private:
    StrovaContext *context_;
    FILE *stream_;
    int version_;
};

#endif
