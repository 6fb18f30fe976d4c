/*
 * Ties each of the model's sets to its type code, versions, progress texts and functions, and runs
 * saves, opens, relinks and wireframe shares from one table. Row turns a pointer to a set member
 * into plain function pointers, so the loops call a set without knowing its class. Callers name a
 * run of rows by two type codes; the loops that read or write a file pass over rows newer than its
 * version. Table order is file order, and a save and an open agree only while both walk the same
 * runs. Relink alone takes its order from the caller.
 */
#include "ModelKinds.hpp"

#include "FileFormat.hpp"
#include "StrovaBlock.h"
#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaIJSurface.h"
#include "StrovaMacroVolume.h"
#include "StrovaGeobody.h"
#include "StrovaGeobodyPart.h"
#include "StrovaFaultIntersection.h"
#include "StrovaBlockUnit.h"
#include "StrovaArray.h"
#include "StrovaColorTable.h"
#include "StrovaColorTableList.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaEventDescr.h"
#include "StrovaGeometry.h"
#include "StrovaHistory.h"
#include "StrovaHorizon.h"
#include "StrovaIdTree.h"
#include "StrovaLogicalOrder.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaQuadrupletArray.h"
#include "StrovaReferenceSurface.h"
#include "StrovaSection.h"
#include "StrovaTree.h"
#include "StrovaUnit.h"
#include "StrovaVertex.h"
#include "StrovaWellbore.h"
#include "StrovaWireframe.h"
#include "cSetString.h"
#include "cSetStrovaBlock.h"
#include "cSetStrovaEventDescr.h"
#include "cSetStrovaFaultIntersection.h"
#include "cSetStrovaGeobody.h"
#include "cSetStrovaGeometry.h"
#include "cSetStrovaHistory.h"
#include "cSetStrovaHorizon.h"
#include "cSetStrovaLookup.h"
#include "cSetStrovaModelPropertyGroup.h"
#include "cSetStrovaPropertyGroup.h"
#include "cSetStrovaReferenceSurface.h"
#include "cSetStrovaReservoir.h"
#include "cSetStrovaSection.h"
#include "cSetStrovaUnit.h"
#include "cSetStrovaWellbore.h"
#include "cSetStrovaWireframe.h"

#include <iterator>
#include <type_traits>
#include <utility>

namespace {

// The set class of a pointer to one of the model's set members.
template <class Member>
struct SetOf;
// Splits a member pointer's type: for a member declared as X *m, Set is X. A member that is not
// itself a pointer does not match, and its row then does not compile.
template <class Set>
struct SetOf<Set * StrovaModel::*>
{
    using type = Set;
};

// A set whose objects keep side files tells whether one is cut short.
template <class Set, class = void>
struct KeepsSideFiles : std::false_type
{
};
// Chosen when a call of AnyFileTruncated() on the set compiles. If a set class renames that
// function, the false case above takes over without a compile error, and the set drops out of the
// truncation check.
template <class Set>
struct KeepsSideFiles<Set, std::void_t<decltype(std::declval<Set &>().AnyFileTruncated())>> : std::true_type
{
};

} // namespace

// The row of the model's member `set`: its type code, version and progress
// texts, then what is particular to it (Shared, AnnouncedOnSave).
template <auto set>
struct StrovaModel::Kind::Row
{
    using Set = typename SetOf<decltype(set)>::type;
    Kind kind;

    // The lambdas capture nothing, since the member is a template argument, and so convert to
    // plain function pointers. They fetch the set from the model at each call, so a row holds no
    // object and serves any model. All three are compiled for every row: a set class needs Relink
    // even when its row has no relink text, as with the reservoirs. The share starts with null
    // functions, which the walks take as no share.
    constexpr Row(_StrovaObjectType type, int from, const char *reading, const char *relinking)
        : kind{type,
               from,
               reading,
               relinking,
               false,
               [](StrovaModel &model, FILE *file) {
                   // Older layouts keep only the full events, which the
                   // model's logical order tells.
                   if constexpr (std::is_same_v<Set, cSetStrovaEventDescr>)
                       (model.*set)->Archive(&model, model.context, file);
                   else
                       (model.*set)->Archive(model.context, file);
               },
               [](StrovaModel &model, FILE *file) { (model.*set)->UnArchive(model.context, file); },
               [](StrovaModel &model) { (model.*set)->Relink(&model); },
               nullptr,
               {0, nullptr, nullptr, nullptr, nullptr, nullptr}}
    {
        // Decided at compile time, so that the lambda is compiled only for a set class that has
        // the function; otherwise truncated stays null.
        if constexpr (KeepsSideFiles<Set>::value)
            kind.truncated = [](StrovaModel &model) { return (model.*set)->AnyFileTruncated(); };
    }

    // Compiled only for the rows that call it, so just their set classes need the four wireframe
    // functions. shareFrom is independent of the set's own first version: the reference surfaces'
    // share counts from kOldestReadVersion, the set from kReferenceSurfacesFrom.
    constexpr Row Shared(int shareFrom, const char *shareReading) const
    {
        // Changing a copy lets the calls be chained in either order, each keeping what the other
        // set.
        Row row = *this;
        row.kind.share = {shareFrom,
                          shareReading,
                          [](StrovaModel &model, FILE *file) { (model.*set)->ArchiveWireframeData(file); },
                          [](StrovaModel &model, FILE *file) { (model.*set)->UnArchiveWireframeData(&model, file); },
                          [](StrovaModel &model) { (model.*set)->RelinkWireframeData(&model); },
                          [](StrovaModel &model) { (model.*set)->DropWireframeMemory(); }};
        return row;
    }

    // A row that uses this needs a reading text, because Write hands it on without a null test.
    constexpr Row AnnouncedOnSave() const
    {
        Row row = *this;
        row.kind.announcedOnSave = true;
        return row;
    }

    // Each row is a class of its own; this conversion lets them stand in one array of Kind.
    constexpr operator Kind() const { return kind; }
};

// In the order of the model file: Archive and UnArchiveSections write and
// read the sections that are not plain sets between runs of rows. A new kind
// goes at the end, so that its section follows the reservoirs' and comes
// before the logical order, and joins the last list of RelinkNoArgs.
const StrovaModel::Kind StrovaModel::Kind::table[] = {
    Row<&StrovaModel::units>(S_StrovaUnit, kOldestReadVersion, nullptr, "Relinking units"),
    Row<&StrovaModel::blocks>(S_StrovaBlock, kOldestReadVersion, nullptr, "Relinking blocks")
        .Shared(kOldestReadVersion, "Blocks wireframe"),
    Row<&StrovaModel::horizons>(S_StrovaHorizon, kOldestReadVersion, nullptr, "Relinking horizons")
        .Shared(kOldestReadVersion, "Horizons wireframe"),
    Row<&StrovaModel::wellbores>(S_StrovaWellbore, kOldestReadVersion, nullptr, "Relinking wellbores"),
    Row<&StrovaModel::sections>(S_StrovaSection, kOldestReadVersion, nullptr, "Relinking sections")
        .Shared(kOldestReadVersion, "Sections wireframe"),
    Row<&StrovaModel::referenceSurfaces>(S_StrovaReferenceSurface, kReferenceSurfacesFrom, nullptr,
                                         "Relinking reference surfaces")
        .Shared(kOldestReadVersion, "Reference surfaces wire frame"),
    Row<&StrovaModel::lookups>(S_StrovaLookup, kLookupTablesFrom, "Lookup Tables", "Relinking lookup tables")
        .AnnouncedOnSave(),
    Row<&StrovaModel::propertyGroup>(S_StrovaModelPropertyGroup, kPropertyModelGroupsFrom, "Property Model Groups",
                                     "Relinking property model groups"),
    Row<&StrovaModel::history>(S_StrovaHistory, kHistoriesFrom, "Histories", "Relinking histories"),
    Row<&StrovaModel::geoBodies>(S_StrovaGeobody, kGeobodiesFrom, "GeoBodies", "Relinking geobodies")
        .Shared(kGeobodiesFrom, nullptr),
    Row<&StrovaModel::eventDescr>(S_StrovaEventDescr, kEventsFrom, "Event Descriptions",
                                  "Relinking event descriptions"),
    // The share of the wireframe file is the model's own (UnArchiveFaultIntersectionWireframes).
    Row<&StrovaModel::faultIntersections>(S_StrovaFaultIntersection, kFaultIntersectionsFrom, "Fault Intersections",
                                          "Relinking fault intersections"),
    Row<&StrovaModel::gridGeometries>(S_StrovaGeometry, kModelGeometriesFrom, "Global Geometries",
                                      "Relinking global geometries"),
    Row<&StrovaModel::localGroups>(S_StrovaPropertyGroup, kGeometryPropertyGroupsFrom,
                                   "Global Geometry Property Groups", "Relinking global geometry property groups"),
    // Not relinked.
    Row<&StrovaModel::reservoirs>(S_StrovaReservoir, kReservoirsFrom, nullptr, nullptr),
};

// The run is half open, its stop one past last: units to horizons gives the first three rows. A
// last that is kTableEnd, or that stands before first, is not met on the way, so the run goes to
// the table's end. A first without a row gives an empty run.
StrovaModel::Kind::Rows StrovaModel::Kind::Between(_StrovaObjectType first, _StrovaObjectType last)
{
    const Kind *begin = std::begin(table);
    const Kind *end = std::end(table);
    while (begin != end && begin->type != first)
        ++begin;
    // Starts at first itself, so that Between(type, type) gives the single row of that type.
    for (const Kind *row = begin; row != end; ++row) {
        if (row->type == last)
            return {begin, row + 1};
    }
    return {begin, end};
}

// Puts no mark of its own between the sets, so Read finds them only when given the same version
// and the same run.
void StrovaModel::Kind::Write(StrovaModel &model, FILE *file, int v, _StrovaObjectType first, _StrovaObjectType last)
{
    for (const Kind &kind : Between(first, last)) {
        if (!Since(v, kind.from))
            continue;
        if (kind.announcedOnSave)
            model.context->StrovaProgress(kind.reading);
        kind.write(model, file);
    }
}

// A set that the version lacks is left untouched and is no failure; a run with no set for this
// version gives true.
bool StrovaModel::Kind::Read(StrovaModel &model, FILE *file, int v, _StrovaObjectType first, _StrovaObjectType last)
{
    for (const Kind &kind : Between(first, last)) {
        if (!Since(v, kind.from))
            continue;
        if (kind.reading != nullptr)
            model.context->StrovaProgress(kind.reading);
        kind.read(model, file);
        // Tested after each set, because after a cut record the next set would start reading at
        // the wrong place.
        if (myfreadfailed(model.context))
            return false;
    }
    return true;
}

// Asks no version, so a set that the file did not hold is relinked too. A type code without a row
// is passed over, and one named twice is relinked twice.
void StrovaModel::Kind::Relink(StrovaModel &model, std::initializer_list<_StrovaObjectType> order)
{
    for (_StrovaObjectType type : order) {
        for (const Kind &kind : Between(type, type)) {
            // A null text only leaves out the report; the relink still runs for any kind that is
            // named.
            if (kind.relinking != nullptr)
                model.context->StrovaProgress(kind.relinking);
            kind.relink(model);
        }
    }
}

bool StrovaModel::Kind::AnyFileTruncated(StrovaModel &model)
{
    for (const Kind &kind : table) {
        if (kind.truncated != nullptr && kind.truncated(model))
            return true;
    }
    return false;
}

void StrovaModel::Kind::WriteShares(StrovaModel &model, FILE *file, int v, _StrovaObjectType first,
                                    _StrovaObjectType last)
{
    for (const Kind &kind : Between(first, last)) {
        // This test has to match the one in ReadShares, or the shares after a differing row would
        // be read from the wrong place.
        if (kind.share.write != nullptr && Since(v, kind.share.from))
            kind.share.write(model, file);
    }
}

void StrovaModel::Kind::ReadShares(StrovaModel &model, FILE *file, int v, _StrovaObjectType first,
                                   _StrovaObjectType last)
{
    for (const Kind &kind : Between(first, last)) {
        if (kind.share.read == nullptr || !Since(v, kind.share.from))
            continue;
        if (kind.share.reading != nullptr)
            model.context->StrovaProgress(kind.share.reading);
        kind.share.read(model, file);
    }
}

// Walks the whole table without a version test, so the shares of blocks, horizons, sections,
// reference surfaces and geobodies are relinked even if the file held none.
void StrovaModel::Kind::RelinkShares(StrovaModel &model)
{
    for (const Kind &kind : table) {
        if (kind.share.relink != nullptr)
            kind.share.relink(model);
    }
}

void StrovaModel::Kind::DropShares(StrovaModel &model, _StrovaObjectType first, _StrovaObjectType last)
{
    for (const Kind &kind : Between(first, last)) {
        if (kind.share.drop != nullptr)
            kind.share.drop(model);
    }
}
