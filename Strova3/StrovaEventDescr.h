#ifndef STROVAEVENTDESCR_H
#define STROVAEVENTDESCR_H

#include "StrovaLogicalOrderEntry.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaSection;
class SKVString;
class cBagStrovaSection;
class cBagInt;

// A named geological event of the logical order with the sections that
// belong to it. Only the model makes one.
class StrovaEventDescr : public StrovaLogicalOrderEntry
{
public:
    // Not stored in files: every event read back is an unconformity.
    enum EventType
    {
        UNCONFORMITY = 0,
        DIAPIR = 1
    };

    EventType Type();
    SKVString *EventDescrName();
    void SetEventDescrName(char *newEventDescrName);
    virtual ~StrovaEventDescr();
    void AddSection(StrovaSection *existingSection);
    void DropSection(StrovaSection *existingSection);
    int SectionCount();
    StrovaSection *NthSection(int zeroBasedOrdinal);
    STROVABOOL FullEvents(StrovaModel *model);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

protected:
    friend class cSetStrovaEventDescr;

    virtual void Archive(StrovaModel *model, StrovaContext *context, FILE *archiveFile);
    StrovaEventDescr(StrovaContext *context, FILE *archiveFile);
    virtual void Relink(StrovaObject *parent);

private:
    // The model makes events; the order's rebuild reads their stored neighbours.
    friend class StrovaModel;
    friend class StrovaLogicalOrder;
    friend struct StrovaTestAccess;

    StrovaEventDescr(StrovaContext *context, char *name, EventType eventTypeIn);

    EventType eventType;
    SKVString *eventDescrName;
    cBagStrovaSection *sections;
    cBagInt *sectionIds;
    // Neighbours stored by files of versions 26 to 29, used only to rebuild the order.
    int horizonAboveID;
    int horizonBelowID;
    int eventDescrAboveID;
    int eventDescrBelowID;

    // The model only for the writer, whose old layouts store the neighbours.
    template <class Walk>
    void Fields(Walk &w, StrovaModel *model);
};

#endif
