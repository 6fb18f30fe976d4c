#ifndef STROVABLOCK_H
#define STROVABLOCK_H

#include "StrovaHistoryObject.h"
#include <cstdio>

class StrovaContext;
class StrovaModel;
class StrovaUnit;
class StrovaBlockUnit;
class StrovaBlockUnitSide;
class StrovaMacroVolume;
class StrovaProperty;
class StrovaGeometry;
class SKVString;
class cSetStrovaBlockUnit;

// A fault block of the model; it owns the block units that cut it by unit.
// It does not answer to its name.
class StrovaBlock : public StrovaHistoryObject
{
public:
    StrovaBlock(char *newBlockName, StrovaModel *newBlockParent);
    virtual ~StrovaBlock();
    SKVString *BlockName();
    void SetBlockName(char *newBlockName);
    StrovaModel *ParentModel();
    int BlockUnitCount();
    StrovaBlockUnit *NthStrovaBlockUnit(int zeroBasedOrdinal);
    StrovaBlockUnit *BlockUnitIdentifiedBy(int identifier);
    StrovaBlockUnit *BlockUnitForUnit(StrovaUnit *unitToFind);
    STROVABOOL DropBlockUnit(StrovaBlockUnit *blockUnitToDrop);
    StrovaProperty *PropertyIdentifiedBy(int id);
    StrovaMacroVolume *MacroVolumeIdentifiedBy(int id);
    StrovaBlockUnitSide *BlockUnitSideIdentifiedBy(int id);
    STROVABOOL AnyFileTruncated();
    StrovaGeometry *GeometryIdentifiedBy(int identifier);
    virtual STROVABOOL IsOfType(_StrovaObjectType thisType);

private:
    friend class cSetStrovaBlock;
    // A new block unit joins its block's set.
    friend class StrovaBlockUnit;
    friend struct StrovaTestAccess;

    StrovaBlock(StrovaContext *context, FILE *archiveFile);
    virtual void Archive(FILE *archiveFile);
    // The argument is the model.
    virtual void Relink(StrovaObject *parent);
    void PrepareModelDelete();
    // The blocks' share of the model wireframe file, passed to every block unit.
    void DropWireframeMemory();
    void UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile);
    void RelinkWireframeData(StrovaObject *parent);
    void ArchiveWireframeData(FILE *archiveFile);

    SKVString *blockName;
    StrovaModel *parentModel;
    cSetStrovaBlockUnit *blockUnits;
};

#endif
