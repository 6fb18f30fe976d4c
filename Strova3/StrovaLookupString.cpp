/*
 * Keeps one owned text for a lookup slot and stores it as an identifier followed by the text, an
 * order that the reading constructor and Archive must share.
 */
#include "StrovaLookupString.h"
#include "SKVString.h"
#include "Extra.hpp"
#include "RecordFields.hpp"

StrovaLookupString::~StrovaLookupString()
{
    delete translation;
    translation = nullptr;
}

StrovaLookupString::StrovaLookupString(StrovaContext *context, char *translationString)
    : StrovaLookupItem(context), translation(new SKVString(translationString))
{
    isA = S_StrovaLookupString;
}

StrovaLookupString::StrovaLookupString(StrovaContext *context, FILE *archiveFile)
    : StrovaLookupItem(context), translation(new SKVString())
{
    isA = S_StrovaLookupString;
    ReadId(context, archiveFile);
    // Asked before the text is read, because CheckRecordEnd needs the earlier answer afterwards.
    bool endedBefore = RecordEndedBefore(archiveFile);
    // Fills the string object made in the initializer list, so translation is not null even when
    // the read fails.
    ReadRecordName(context, archiveFile, translation);
    CheckRecordEnd(context, archiveFile, endedBefore);
}

SKVString *StrovaLookupString::Translation()
{
    return translation;
}

STROVABOOL StrovaLookupString::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaLookupString)
        return 1;
    return StrovaLookupItem::IsOfType(thisType);
}

void StrovaLookupString::Archive(StrovaContext *context, FILE *archiveFile)
{
    myfcomment(context, archiveFile, "; Lookup String");
    myfprintf(context, archiveFile, uniqueID);
    WriteRecordName(context, archiveFile, translation->String());
}
