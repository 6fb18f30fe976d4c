#ifndef STROVAWELLBOREPROPERTY_H
#define STROVAWELLBOREPROPERTY_H

#include "StrovaHistoryObject.h"
#include <cstdio>

class StrovaArray;
class StrovaLookup;
class StrovaWellbore;
class StrovaWellboreSampling;

// A log along a wellbore: one value per sample of a wellbore sampling, held
// in a typed array over the sampling's grid. The sampling owns the property.
class StrovaWellboreProperty : public StrovaHistoryObject
{
public:
    StrovaWellboreProperty(StrovaWellboreSampling *parentSampling, char *propertyName, char *propertyType,
                           char *unitOfMeasure, float nullValue, float *values);
    StrovaWellboreProperty(StrovaWellboreSampling *parentSampling, char *propertyName, char *propertyType,
                           char *unitOfMeasure, int nullValue, int *values);
    StrovaWellboreProperty(StrovaWellboreSampling *parentSampling, char *propertyName, char *propertyType,
                           char *unitOfMeasure, unsigned char nullValue, StrovaLookup *lookupIn, unsigned char *values);
    StrovaWellboreProperty(StrovaWellboreSampling *parentSampling, char *propertyName, char *propertyType,
                           char *unitOfMeasure, unsigned short nullValue, StrovaLookup *lookupIn,
                           unsigned short *values);
    virtual ~StrovaWellboreProperty();
    StrovaWellbore *ParentWellbore();
    StrovaWellboreSampling *ParentWellboreSampling();
    StrovaArray *Data();
    STROVABOOL AnyFileTruncated();
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    // Reserved to the sampling, its property set and the model.
    friend class cSetStrovaWellboreProperty;
    friend class StrovaWellboreSampling;
    friend class StrovaModel;
    friend struct StrovaTestAccess;

    StrovaWellboreProperty(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    virtual void Relink(StrovaObject *sampling);
    void Dispose();

    StrovaWellboreSampling *parentSampling;
    StrovaArray *data;

    template <class Walk>
    void Fields(Walk &w);
};

#endif
