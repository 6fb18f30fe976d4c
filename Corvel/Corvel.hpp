#ifndef CORVEL_CORVEL_HPP
#define CORVEL_CORVEL_HPP

// The phases of Corvel's one straight-line build of "test model 1". Each phase starts from
// the objects the earlier ones made; the order of the calls in BuildSampleModel fixes every
// identifier in the written file.

#include "StrovaProperty.h"

class StrovaContext;
class StrovaModel;
class StrovaCoordinateSystem;
class StrovaSection;
class StrovaHistory;

struct SampleModel
{
    StrovaContext *context = nullptr;
    StrovaCoordinateSystem *mapCs = nullptr; // "Austrailian TM 146 E"
    StrovaModel *model = nullptr;
    StrovaHistory *firstRecord = nullptr; // history record 1
    StrovaSection *northern = nullptr;
    StrovaSection *southern = nullptr;
    StrovaSection *eastern = nullptr;
    StrovaSection *western = nullptr;
    StrovaSection *fault12 = nullptr; // "boundary blocks 1, 2"
    StrovaSection *fault23 = nullptr; // "boundary blocks 2, 3"
    // The "throw" properties of "northern boundary", in creation order.
    StrovaProperty *throws[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
};

// Builds the whole model in the context and gives it; the caller saves and deletes it.
StrovaModel *BuildSampleModel(StrovaContext *context);

void MakeNorthernThrows(SampleModel &s);         // section properties, first half
void MakeLookupsAndSectionGroup(SampleModel &s); // section properties, second half
void MakeFaultLattice(SampleModel &s);           // the wireframe of "boundary blocks 2, 3"
void MakeFaultIntersections(SampleModel &s);
void MakeBlockUnits(SampleModel &s); // with the edge sets and sides of each block
void MakeBlockUnitProperties(SampleModel &s);
void MakeLayerEdges(SampleModel &s);
void MakeWellbores(SampleModel &s);
void MakeModelPropertyGroups(SampleModel &s);
void MakeGeobody(SampleModel &s);
void MakeGlobalGeometry(SampleModel &s);

// A string literal as the library's char* arguments take it; the library only reads it.
inline char *Txt(const char *text)
{
    return const_cast<char *>(text);
}

// Hands the buffer to the property's array of the expected kind; frees it when the array is
// of another kind, so that nothing leaks.
template <typename ArrayType, typename T, typename Missing>
void Accept(StrovaProperty *property, Missing missing, T *buffer)
{
    if (ArrayType *array = dynamic_cast<ArrayType *>(property->Data()))
        array->AcceptValue(missing, buffer);
    else
        delete[] buffer;
}

#endif
