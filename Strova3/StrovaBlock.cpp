/*
 * Keeps a named block and the set of block units it owns, and passes most requests on to that set.
 * A new block joins its model's set at once, while one read from a file has no model until Relink
 * supplies it. Lookups by identifier ask the block units in set order and take the first answer.
 * Saving, wireframe data and the preparation for deleting the model go down the same way.
 */
#include "StrovaBlock.h"
#include "StrovaModel.h"
#include "StrovaBlockUnit.h"
#include "StrovaContext.h"
#include "SKVString.h"
#include "cSetStrovaBlockUnit.h"
#include "cSetStrovaBlock.h"
#include "Extra.hpp"
#include "RecordFields.hpp"

StrovaBlock::StrovaBlock(char *newBlockName, StrovaModel *newBlockParent)
    : StrovaHistoryObject(newBlockParent->Context()), blockName(new SKVString(newBlockName)),
      parentModel(newBlockParent), blockUnits(new cSetStrovaBlockUnit())
{
    isA = S_StrovaBlock;
    // The wireframe file is shared out among the blocks and their units, so its data is loaded
    // while the set still has the members it was written for.
    StrovaModel::LoadWireframeBeforeSharesChange(parentModel);
    *parentModel->blocks += this;
}

StrovaBlock::StrovaBlock(StrovaContext *context, FILE *archiveFile)
    : StrovaHistoryObject(context), blockName(new SKVString()), parentModel(nullptr),
      blockUnits(new cSetStrovaBlockUnit())
{
    isA = S_StrovaBlock;
    // The order of identifier, name and block units must match Archive, which writes them the same
    // way.
    ReadId(context, archiveFile);
    ReadNamedRecordName(context, archiveFile, blockName);

    ReadClosingSet(context, archiveFile, blockUnits);
}

StrovaBlock::~StrovaBlock()
{
    delete blockName;
    delete blockUnits;
    blockName = nullptr;
    blockUnits = nullptr;
}

SKVString *StrovaBlock::BlockName()
{
    return blockName;
}

void StrovaBlock::SetBlockName(char *newBlockName)
{
    blockName->Replace(newBlockName);
}

StrovaModel *StrovaBlock::ParentModel()
{
    return parentModel;
}

int StrovaBlock::BlockUnitCount()
{
    return blockUnits->Count();
}

StrovaBlockUnit *StrovaBlock::NthStrovaBlockUnit(int zeroBasedOrdinal)
{
    return blockUnits->NthObject(zeroBasedOrdinal);
}

StrovaBlockUnit *StrovaBlock::BlockUnitIdentifiedBy(int identifier)
{
    return blockUnits->ObjectIdentifiedBy(identifier);
}

StrovaBlockUnit *StrovaBlock::BlockUnitForUnit(StrovaUnit *unitToFind)
{
    // A block unit may have no unit, so without this test a search for null would return the first
    // such block unit.
    if (unitToFind == nullptr)
        return nullptr;
    for (int i = 0; i < blockUnits->Count(); i++) {
        StrovaBlockUnit *blockUnit = blockUnits->NthObject(i);
        if (blockUnit != nullptr && blockUnit->Unit() == unitToFind)
            return blockUnit;
    }
    return nullptr;
}

// A block unit of another block, or none, is left alone.
STROVABOOL StrovaBlock::DropBlockUnit(StrovaBlockUnit *blockUnitToDrop)
{
    // Runs before the set changes, and also when the argument turns out to be null.
    StrovaModel::LoadWireframeBeforeSharesChange(parentModel);
    if (blockUnitToDrop == nullptr)
        return 0;
    return *blockUnits -= blockUnitToDrop;
}

// The first answer of the block units, asked in set order.
template <class Found, class Ask>
static Found *FirstFound(cSetStrovaBlockUnit *blockUnits, Ask ask)
{
    // Stops at the first non-null answer, so later block units are not asked. Empty places in the
    // set are passed over without calling ask.
    for (int i = 0; i < blockUnits->Count(); i++) {
        StrovaBlockUnit *blockUnit = blockUnits->NthObject(i);
        Found *found = blockUnit != nullptr ? ask(blockUnit) : nullptr;
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

StrovaProperty *StrovaBlock::PropertyIdentifiedBy(int id)
{
    return FirstFound<StrovaProperty>(blockUnits, [id](StrovaBlockUnit *b) { return b->PropertyIdentifiedBy(id); });
}

StrovaMacroVolume *StrovaBlock::MacroVolumeIdentifiedBy(int id)
{
    return FirstFound<StrovaMacroVolume>(blockUnits,
                                         [id](StrovaBlockUnit *b) { return b->MacroVolumeIdentifiedBy(id); });
}

StrovaBlockUnitSide *StrovaBlock::BlockUnitSideIdentifiedBy(int id)
{
    return FirstFound<StrovaBlockUnitSide>(blockUnits,
                                           [id](StrovaBlockUnit *b) { return b->BlockUnitSideIdentifiedBy(id); });
}

STROVABOOL StrovaBlock::AnyFileTruncated()
{
    return blockUnits->AnyFileTruncated();
}

StrovaGeometry *StrovaBlock::GeometryIdentifiedBy(int identifier)
{
    return blockUnits->GeometryIdentifiedBy(identifier);
}

STROVABOOL StrovaBlock::IsOfType(_StrovaObjectType thisType)
{
    if (thisType == S_StrovaBlock)
        return 1;
    return StrovaHistoryObject::IsOfType(thisType);
}

void StrovaBlock::Archive(FILE *archiveFile)
{
    // The context comes from the model, so a block read from a file must be relinked before it can
    // be saved.
    StrovaContext *context = parentModel->Context();
    WriteNamedRecordHead(context, archiveFile, "; Block", Identifier(), blockName);
    blockUnits->Archive(context, archiveFile);
}

void StrovaBlock::Relink(StrovaObject *parent)
{
    // A parent that is not a model leaves the present link as it was.
    StrovaModel *model = dynamic_cast<StrovaModel *>(parent);
    if (model != nullptr)
        parentModel = model;
    // Comes after parentModel is set, because a block unit finds its model by asking its block.
    blockUnits->Relink(this);
}

void StrovaBlock::PrepareModelDelete()
{
    // Must reach the block units before they are deleted with the model: it tells their
    // destructors to skip the unlinking.
    blockUnits->PrepareModelDelete();
}

void StrovaBlock::DropWireframeMemory()
{
    blockUnits->DropWireframeMemory();
}

void StrovaBlock::UnArchiveWireframeData(StrovaModel *model, FILE *archiveFile)
{
    blockUnits->UnArchiveWireframeData(model, archiveFile);
}

void StrovaBlock::RelinkWireframeData(StrovaObject *parent)
{
    blockUnits->RelinkWireframeData(parent);
}

void StrovaBlock::ArchiveWireframeData(FILE *archiveFile)
{
    blockUnits->ArchiveWireframeData(archiveFile);
}
