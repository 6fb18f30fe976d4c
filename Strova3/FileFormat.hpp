#ifndef FILE_FORMAT_HPP
#define FILE_FORMAT_HPP

// The layouts of the model file and its side files, each named once.
//
// A model-file boundary kSomethingFrom is the first version that holds
// something; readers and writers test it only as Since(v, kSomethingFrom)
// or Before(v, kSomethingFrom), a range as Since(v, a) && Before(v, b).
//
// Versions kOldestReadVersion to kWrittenVersion are read, but a save writes
// only the old layout (kOldLayoutVersion) and kWritableFrom to kWrittenVersion
// (IsWritableVersion). Record writers run only in a save, so one may test a
// boundary that tells apart only versions it never writes: it tests the
// reader's. Data-file and wireframe-file writers also run outside a save, at
// the version the model was read with; their tests match the readers' for
// every version.

#include <cstddef>
#include <string>

constexpr bool Since(int version, int from)
{
    return version >= from;
}
constexpr bool Before(int version, int from)
{
    return version < from;
}

// ---------------------------------------------------------------------------
// Model-file versions

inline constexpr int kOldestReadVersion = 4;
// The version saves write, also the code version in the model file's trailer.
inline constexpr int kWrittenVersion = 36;
inline constexpr int kOldLayoutVersion = 9;
inline constexpr int kWritableFrom = 19;

constexpr bool IsReadableVersion(int v)
{
    return Since(v, kOldestReadVersion) && v <= kWrittenVersion;
}
constexpr bool IsOldestWritten(int v)
{
    return v == kOldLayoutVersion;
}
// The versions a save may write.
constexpr bool IsWritableVersion(int v)
{
    return IsOldestWritten(v) || (Since(v, kWritableFrom) && v <= kWrittenVersion);
}

// The model's reference surfaces; a geometry's K-layer identifiers and
// reference-surface fields.
inline constexpr int kReferenceSurfacesFrom = 5;
inline constexpr int kLookupTablesFrom = 5;
// A property names its array's type (before: floats only); an array record
// holds its cell centring.
inline constexpr int kTypedArraysFrom = 5;
// A grid record's vertex flag, until kGridLegacyFieldsDroppedFrom.
inline constexpr int kGridVertexFrom = 5;

// Binary floats take 4 bytes; before, each is a big-endian double.
inline constexpr int kSingleFloatsFrom = 6;
// A coordinate system's projection parameters.
inline constexpr int kProjectionFrom = 6;

inline constexpr int kNameValuePairsFrom = 8;

// A surface record holds an (always empty) edge set from the old layout on,
// until kSurfaceEdgeSetDroppedFrom.
inline constexpr int kSurfaceEdgeSetFrom = 9;
inline constexpr int kSurfaceEdgeSetDroppedFrom = 13;
// A surface record holds its kind.
inline constexpr int kSurfaceKindFrom = 10;

inline constexpr int kPropertyModelGroupsFrom = 11;
// A property record holds its identifier.
inline constexpr int kPropertyIdsFrom = 11;
// Text model files before this begin "File Version N"; a text file of this
// version itself is not read.
inline constexpr int kOldTextHeaderDroppedFrom = 11;

// The model header holds kModelFileText: after the version byte in binary,
// as "Strova Model File Version N" in text.
inline constexpr int kModelHeaderTextFrom = 12;
// Property values leave their records (inline and plain before) for data
// files named by the array's identifier, which the array record holds.
inline constexpr int kPropertyFilesFrom = 12;

// Not a layout change: AnyFileTruncated looks past the model file from 13 on,
// one version before the wireframe file (kept as it was).
inline constexpr int kSideFilesCheckedFrom = 13;

// The model file's save counter, after its header.
inline constexpr int kSaveCounterFrom = 14;
// The wireframe data (poly lines, trim vertexes and each object's share)
// leave the model file for the model wireframe file.
inline constexpr int kWireframeFileFrom = 14;
// Geometry data and coordinate arrays leave their records for data files
// named by the identifier the record holds.
inline constexpr int kGeometryFilesFrom = 14;
// A geometry's data hold its cell status.
inline constexpr int kCellStatusFrom = 14;

// Colour records hold name and components; surfaces and geometry data a
// colour (geometry data until kGeometryColorDroppedFrom).
inline constexpr int kColorsFrom = 15;

// A geometry property names its geometry.
inline constexpr int kPropertyGeometryIdFrom = 18;

inline constexpr int kHistoriesFrom = 20;
// The model's colour-table list; a property's colour table.
inline constexpr int kColorTablesFrom = 20;
// The model's geobodies and their share of the wireframe file.
inline constexpr int kGeobodiesFrom = 20;
inline constexpr int kCoordinateSystemIdFrom = 20;
// A property record names its owner's kind: surface and other-geometry
// properties and vector values are written; before, block-unit ones only.
inline constexpr int kPropertyOwnersFrom = 20;
// A surface record holds properties, groups and a triangulated flag; the
// surface's wireframe share its properties' shares.
inline constexpr int kSurfacePropertiesFrom = 20;
// A geometry's data hold its surface-to-grid records.
inline constexpr int kSurfaceToGridFrom = 20;

inline constexpr int kPropertyLockFrom = 21;
// A surface property holds how it applies and its attachment (the latter
// for every property from kPropertyAttachmentFrom).
inline constexpr int kSurfacePropertyAttachmentFrom = 21;

inline constexpr int kGeometryColorDroppedFrom = 22;

// A surface holds a set of IJ surfaces with identifiers (before: one inline
// without); surface properties and surface-to-grid records name an IJ surface.
inline constexpr int kIJSurfacesFrom = 23;
// A geometry writes a wireframe file beside its data file, until
// kWireframeRecordsFrom.
inline constexpr int kGeometryWireframeFileFrom = 23;

inline constexpr int kEventsFrom = 24;
// The model's fault intersections and their share of the wireframe file.
inline constexpr int kFaultIntersectionsFrom = 24;

// The model's rotation.
inline constexpr int kRotationFrom = 25;
inline constexpr int kEventNamesFrom = 25;
// A unit names the events above and below it, until kLogicalOrderFrom.
inline constexpr int kUnitEventsFrom = 25;

// An event names its neighbours, until kLogicalOrderFrom; before, only full
// events (FullEvents) are stored.
inline constexpr int kEventNeighboursFrom = 26;

inline constexpr int kPropertyAttachmentFrom = 27;
// A poly-line node's record follows its type code.
inline constexpr int kNodeTypesFrom = 27;

// The model holds grid geometries; a geometry record its geometry unit and
// properties.
inline constexpr int kModelGeometriesFrom = 28;
// The wireframe file holds wireframe records, whose data have files of their
// own, in place of poly lines and trim vertexes; surfaces and their
// properties hold stubs of them.
inline constexpr int kWireframeRecordsFrom = 28;
// A horizon names the events above and below it, until kLogicalOrderFrom.
inline constexpr int kHorizonEventsFrom = 28;

inline constexpr int kGeometryPropertyGroupsFrom = 29;
inline constexpr int kReservoirsFrom = 29;

// The model holds its logical order; units, horizons and events no longer
// name their neighbours.
inline constexpr int kLogicalOrderFrom = 30;
inline constexpr int kStairSteppedFaultsFrom = 30;
// A quadruplet array's data hold measured depths.
inline constexpr int kMeasuredDepthsFrom = 30;

// A grid record drops two fields nothing reads, the vertex flag among them.
inline constexpr int kGridLegacyFieldsDroppedFrom = 32;

// A geometry record holds its refinement (LGR) fields, weights and
// refinements; its data the parametric map, interface descriptions and
// unstructured and radial grids.
inline constexpr int kRefinementFieldsFrom = 33;

// Spline columns are stored as such; before, as equal-axis columns.
inline constexpr int kSplineColumnsFrom = 34;

// A pillar stores its number of Z stacks and every stack; before, one.
inline constexpr int kPillarStacksFrom = 35;

// Refinement weights are doubles; before, floats.
inline constexpr int kDoubleWeightsFrom = 36;

// ---------------------------------------------------------------------------
// Structure records: sections, block units, sides, macro volumes, horizon
// surfaces, geobodies, fault intersections, stair-stepped faults

// A block unit's sides name their section once; before, by a list whose last entry counts.
inline constexpr int kSideSectionListDroppedFrom = 5;
// A block unit holds a macro-volume set; before, one partial volume record.
inline constexpr int kMacroVolumeSetsFrom = 6;
// A section's surface type is the surface's own; before, an old fault flag (short).
inline constexpr int kSectionFaultFlagDroppedFrom = 6;
// A horizon surface no longer holds an edge set inline.
inline constexpr int kHorizonSurfaceEdgeSetDroppedFrom = 6;
// A section's record no longer repeats its surface type after its name.
inline constexpr int kSectionTypeDroppedFrom = 10;
// A block unit or geobody part keeps the properties of its geometries beside them (to 27).
inline constexpr int kOwnerPropertiesFrom = 11;
// ... until the geometries hold their properties themselves.
inline constexpr int kOwnerPropertiesDroppedFrom = 28;
// Sides and macro volumes no longer hold edge sets inline in the model file.
inline constexpr int kInlineEdgeSetsDroppedFrom = 13;
// A macro volume's wireframe data hold its K-layer edge sets.
inline constexpr int kKLayerEdgesFrom = 17;
// A block unit holds a geometry set; before, one grid record first and one geometry.
inline constexpr int kGeometrySetsFrom = 18;
// Sides and macro volumes store their identifiers.
inline constexpr int kVolumeIdsFrom = 20;
// A block unit or geobody part stores its colour; from kColorsFrom until now,
// geometry 0's data held it.
inline constexpr int kOwnerColorsFrom = 22;
// A block unit or geobody part without geometry is written with none; before,
// with a default one.
inline constexpr int kEmptyGeometrySetsFrom = 23;
// A fault intersection's wireframe entry holds its own edge set; before,
// a section edge set's loop.
inline constexpr int kFaultIntersectionEdgesFrom = 30;
// A macro volume's wireframe data hold its I- and J-layer stubs.
inline constexpr int kIJLayerEdgesFrom = 32;
// A stair-stepped fault's cell pairs hold their faces.
inline constexpr int kCellPairFacesFrom = 33;

// ---------------------------------------------------------------------------
// Property groups

// A property group holds time steps; before, its properties.
inline constexpr int kPropertyGroupStepsFrom = 11;
// A model property group names groups of every owner; before, only block units'.
inline constexpr int kModelGroupOwnersFrom = 20;

// ---------------------------------------------------------------------------
// Wellbore records

// A sampling's measured depths are run-length coded; before, plain values.
inline constexpr int kSamplingDepthsCompressedFrom = 16;
// A wellbore property's record holds its identifier.
inline constexpr int kWellborePropertyIdsFrom = 20;

// ---------------------------------------------------------------------------
// Wireframe records: polylines, nodes, trim vertices, edges, loops, edge sets

// An edge set holds trim loops; before, its boundary and interior edges.
inline constexpr int kEdgeSetLoopsFrom = 6;
// A node's position is three doubles; before, three floats.
inline constexpr int kDoublePositionsFrom = 7;
// A trim vertex no longer lists its polylines by identifier (from
// kWireframeRecordsFrom it lists stubs).
inline constexpr int kVertexLineIdsDroppedFrom = 23;
// A node holds its layer parameterisations; a trim loop its class text.
inline constexpr int kLayerParamsFrom = 23;
inline constexpr int kLoopClassFrom = 23;
inline constexpr int kTrimLoopIdsFrom = 24;
// Version 27 alone gives polylines four and trim edges two spare ints.
inline constexpr int kSpareIntsFrom = 27;
inline constexpr int kFaceHintFrom = 28;
inline constexpr int kEdgeSetIdsFrom = 28;
// A trim edge holds its identifier and its end stubs; a trim loop its
// property; an edge set its business owner; a wireframe record its bounds.
inline constexpr int kTrimEdgeIdsFrom = 29;
inline constexpr int kLoopPropertyFrom = 29;
inline constexpr int kBusinessOwnersFrom = 29;
inline constexpr int kWireframeBoundsFrom = 29;
// A node holds its triangulated-surface parameterisations.
inline constexpr int kTSurfParamsFrom = 30;

// ---------------------------------------------------------------------------
// Triangulated-surface records (in the TSurf file, by the model's version)

// A face names its corners by their positions in the vertex list; before,
// by the vertices' identifiers.
inline constexpr int kTSurfFacePositionsFrom = 23;
// From this version on a vertex's link flag that is not 0 is followed by two
// ints; from kTSurfVertexLinkDroppedFrom on a vertex has no link flag (before,
// it is always written as 0).
inline constexpr int kTSurfVertexLinkPairFrom = 28;
inline constexpr int kTSurfVertexLinkDroppedFrom = 32;

// ---------------------------------------------------------------------------
// Texts. A binary header is the version byte and the kind's text; a text
// header is the text, kTextVersionWord and the version on one line.

template <std::size_t N>
constexpr std::size_t TextLength(const char (&)[N])
{
    return N - 1;
}

inline constexpr char kTextVersionWord[] = " Version ";

// A text header up to its version number.
inline std::string TextHeader(const char *kindText)
{
    return std::string(kindText) + kTextVersionWord;
}

inline constexpr char kModelFileText[] = "Strova Model File";
// The text of text model files before kOldTextHeaderDroppedFrom.
inline constexpr char kOldModelFileText[] = "File";
// The model file's trailer: this text, the code version and a blank.
inline constexpr char kTrailerText[] = "written by code version ";
// Every data file ends with it.
inline constexpr char kEndMarker[] = "abracadabra jump jump";

// ---------------------------------------------------------------------------
// Side files, each with its own format version

inline constexpr int kOldestSideFileVersion = 1;
constexpr bool IsKnownSideFileVersion(int version, int newest)
{
    return Since(version, kOldestSideFileVersion) && version <= newest;
}

inline constexpr char kPropertyFileText[] = "Strova Property File";
inline constexpr int kPropertyFileVersion = 2;
// The save counter after the header.
inline constexpr int kPropertyFileCounterFrom = 2;
// Run-length coded values.
inline constexpr int kPropertyFileCompressionFrom = 2;

inline constexpr char kGeometryFileText[] = "Strova Geometry File";
inline constexpr int kGeometryFileVersion = 3;
// Run-length coded columns.
inline constexpr int kGeometryFileCompressionFrom = 2;
// The save counter after the header; before, after the cell status.
inline constexpr int kGeometryFileCounterFrom = 3;

inline constexpr char kTripletFileText[] = "Strova Triplet File";
inline constexpr int kTripletFileVersion = 3;
// Run-length coded coordinates.
inline constexpr int kTripletFileCompressionFrom = 2;
// The split points after the coordinates.
inline constexpr int kTripletFileSplitPointsFrom = 3;

inline constexpr char kColorTableFileText[] = "Strova Color Table File";
inline constexpr int kColorTableFileVersion = 1;

// Vertices, faces and octrees of a triangulated surface; the records inside
// follow the model's version.
inline constexpr char kTSurfFileText[] = "Strova TSurf File";
inline constexpr int kTSurfFileVersion = 1;

// Wireframe files carry the model file's version in their header.
inline constexpr char kModelWireframeFileText[] = "Strova Wireframe File";
inline constexpr char kGeometryWireframeFileText[] = "Strova Geometry Wireframe File";

#endif
