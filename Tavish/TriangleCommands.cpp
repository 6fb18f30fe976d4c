// The triangulated-surface commands: test properties on a section's surface,
// its boundary trim loop, its octree indexes, and the triangle file.

#include "PlaneGeometry.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Console.hpp"
#include "PropertySets.hpp"
#include "SampleColors.hpp"

#include "StrovaColor.h"
#include "StrovaColorTable.h"
#include "StrovaContext.h"
#include "StrovaCoordinateSystem.h"
#include "StrovaEdgeSet.h"
#include "StrovaLookup.h"
#include "StrovaModel.h"
#include "StrovaModelPropertyGroup.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaProperty.h"
#include "StrovaPropertyGroup.h"
#include "StrovaSOctTreeNode.h"
#include "StrovaSection.h"
#include "StrovaTimeStepGroup.h"
#include "StrovaTriangleFace.h"
#include "StrovaTriangleVertex.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaTrimEdge.h"
#include "StrovaTrimLoop.h"
#include "StrovaTrimVertex.h"
#include "cSetStrovaPolyLineNode.h"
#include "cSetStrovaTriangleFace.h"
#include "cSetStrovaTriangleVertex.h"

namespace {
// Runs console commands that edit, list, write and read a section's triangulated surface.
// Arguments are words of the command line from word 3 on, resolved through the model that
// Console() holds; a missing word, section, surface or file ends a command without a message. The
// geometric tests take vertex positions and use only x and y, and BoundTrianglesCommand combines
// them to grow a loop of positions into a trim loop. The edits to indexes and boundary load the
// surface, mark it changed, then unload it. WriteTriangleFile and ReadTriangleFile share one
// layout: vertex lines, a faces line, then corner positions.
struct PlanePoint
{
    float x = 0.0f;
    float y = 0.0f;
};

// A null surface or vertex yields the point (0, 0), so the tests below run on with the origin in
// its place instead of stopping.
PlanePoint PointOf(StrovaTriangulatedSurface *surface, int position)
{
    PlanePoint p;
    StrovaTriangleVertex *vertex = surface != nullptr ? surface->NthVertex(position) : nullptr;
    if (vertex != nullptr) {
        p.x = vertex->X();
        p.y = vertex->Y();
    }
    return p;
}

// Serves parameters declared as plain char *. Most arguments are string literals, and writing
// through the result would be undefined, so it suits only callees that just read the text.
char *Text(const char *text)
{
    return const_cast<char *>(text);
}

// The section named by a 0-based index word, or null.
StrovaSection *SectionOf(const char *word)
{
    StrovaModel *model = Console().model;
    if (model == nullptr || word == nullptr)
        return nullptr;
    return model->NthStrovaSection(ReadNumber(word));
}

// The triangulated surface of that section, or null.
StrovaTriangulatedSurface *SurfaceOf(const char *word)
{
    StrovaSection *section = SectionOf(word);
    return section != nullptr ? section->TriangulatedSurface() : nullptr;
}

// Runs use on the file opened in that mode; nothing happens when it cannot be
// opened.
template <class Use>
void WithFile(const char *path, const char *mode, Use use)
{
    FILE *file = std::fopen(path, mode);
    if (file == nullptr)
        return;
    use(file);
    std::fclose(file);
}

// Word 3 and the file word 4 names, opened for reading, given to use;
// nothing happens when a word is missing or the file cannot be opened.
template <class Use>
void WithWordAndInput(char *line, Use use)
{
    char *word = GetToken(line, 3);
    char *path = GetToken(line, 4);
    if (word == nullptr || path == nullptr)
        return;
    // Capturing word by reference is fine because WithFile calls the lambda before it returns.
    WithFile(path, "r", [&](FILE *in) { use(word, in); });
}

void LoadSurface(StrovaTriangulatedSurface *surface)
{
    if (!surface->IsLoaded())
        surface->Load();
}

// Commands that build wireframe objects need the wireframe data in memory, and
// the data must then be written back.
void WireframeGuard(StrovaModel *model)
{
    if (!model->IsWireframeLoaded()) {
        model->LoadWireframe();
        model->MarkWireframeChanged();
    }
}

// The octree nodes a root of these division counts would have, stopping at
// limit: every count above 1 halves its axis at each level below.
long long OctreeNodes(int x, int y, int z, long long limit)
{
    long long total = 0;
    long long level = 1;
    while (true) {
        total += level;
        if (total > limit)
            return total;
        int branching = (x > 1 ? 2 : 1) * (y > 1 ? 2 : 1) * (z > 1 ? 2 : 1);
        if (branching == 1)
            return total;
        // The level was at most limit before this step and grows by a factor of 8 at most, so the
        // product stays well inside a long long for the limit used here.
        level *= branching;
        // The next pass would add this level to the total and exceed the limit anyway, so the
        // answer is already settled.
        if (level > limit)
            return limit + 1;
        x--;
        y--;
        z--;
    }
}

// Splits a line at blanks, tabs, carriage returns and line feeds, in place.
int SplitWords(char *line, char **words, int most)
{
    int count = 0;
    char *p = line;
    while (*p != '\0' && count < most) {
        while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
            p++;
        if (*p == '\0')
            break;
        words[count++] = p;
        while (*p != '\0' && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n')
            p++;
        if (*p != '\0')
            *p++ = '\0';
    }
    return count;
}

// One line of any length, without its end; false at the end of the input.
bool ReadLine(FILE *in, std::string &line)
{
    line.clear();
    char chunk[512];
    bool any = false;
    while (std::fgets(chunk, sizeof chunk, in) != nullptr) {
        any = true;
        line += chunk;
        if (!line.empty() && line.back() == '\n')
            break;
    }
    return any;
}

// Reads a triangle file and, when all of it is sound, gives it to the section
// as its new triangulated surface, writes the surface and saves the model.
void TriangulateFromFile(StrovaSection *section, FILE *in)
{
    StrovaModel *model = Console().model;
    cSetStrovaTriangleVertex *vertices = nullptr;
    cSetStrovaTriangleFace *faces = nullptr;
    // A rejected file returns before the section is touched, so the surface it already has stays
    // as it was.
    if (!ReadTriangleFile(in, Console().context, &vertices, &faces))
        return;
    StrovaTriangulatedSurface *surface = section->CreateTriangulatedSurface(vertices, faces);
    if (surface != nullptr)
        surface->Unload();
    model->ArchiveModel();
}
} // namespace

// Casts a ray from v towards larger x and flips the answer at each edge crossed. The list must be
// closed, its first position repeated at the end, and count includes that repeat. For the square
// (0,0), (4,0), (4,4), (0,4), the point (1,1) crosses only the side at x = 4 and gives 0; (-1,1)
// crosses two sides and gives 1.
STROVABOOL PointOutsidePolygon(int v, const int *list, int count, StrovaTriangulatedSurface *surface)
{
    STROVABOOL outside = 1;
    PlanePoint p = PointOf(surface, v);
    for (int i = 1; i < count; i++) {
        PlanePoint w0 = PointOf(surface, list[i - 1]);
        PlanePoint w1 = PointOf(surface, list[i]);
        float dy = p.y - w1.y;
        float dx = p.x - w1.x;
        // A point within 0.003 of a corner in both x and y counts as not outside, whatever the ray
        // would say. Starting at list[1] still covers list[0], which a closed list repeats at its
        // end.
        if (std::fabs(static_cast<double>(dy)) < 0.003 && std::fabs(static_cast<double>(dx)) < 0.003)
            return 0;
        // Each edge includes its lower end and leaves out its upper one, so a corner exactly level
        // with p is not counted twice where the outline passes through it. A horizontal edge fails
        // both halves, which keeps the division below from having a zero divisor.
        bool straddles = (w1.y <= p.y && p.y < w0.y) || (w0.y <= p.y && p.y < w1.y);
        if (!straddles)
            continue;
        float crossing = w1.x + (p.y - w1.y) * (w0.x - w1.x) / (w0.y - w1.y);
        if (crossing > p.x)
            outside = outside ? 0 : 1;
    }
    return outside;
}

double PlanarDistance(int a, int b, StrovaTriangulatedSurface *surface)
{
    PlanePoint pa = PointOf(surface, a);
    PlanePoint pb = PointOf(surface, b);
    double dx = static_cast<double>(pa.x) - pb.x;
    double dy = static_cast<double>(pa.y) - pb.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Solves for t, the fraction along a to b, and u, the fraction along c to d, at which the two
// lines meet. For (0,0)-(2,2) and (0,2)-(2,0) det is 8 and both fractions are 0.5, so the result
// is 1.
STROVABOOL SegmentsIntersect(int a, int b, int c, int d, StrovaTriangulatedSurface *surface)
{
    PlanePoint pa = PointOf(surface, a);
    PlanePoint pb = PointOf(surface, b);
    PlanePoint pc = PointOf(surface, c);
    PlanePoint pd = PointOf(surface, d);
    float det = (pb.x - pa.x) * (pc.y - pd.y) - (pb.y - pa.y) * (pc.x - pd.x);
    // Parallel lines have no single meeting point and count as not crossing, even where the
    // segments overlap.
    if (std::fabs(det) <= 1e-8)
        return 0;
    float t = ((pc.x - pd.x) * (pa.y - pd.y) - (pc.y - pd.y) * (pa.x - pd.x)) / det;
    // The negated form also turns away a NaN, for which both comparisons are false.
    if (!(t >= 0.0f && t < 1.0f))
        return 0;
    float u = ((pc.x - pb.x) * (pa.y - pb.y) - (pc.y - pb.y) * (pa.x - pb.x)) / det;
    // Leaving out both ends of c-d lets a new side touch a loop edge at a shared corner without
    // counting as a crossing.
    if (!(u > 1e-8 && u < 0.99999999))
        return 0;
    return 1;
}

void DumpOctTreeNode(StrovaSOctTreeNode *node, const char *indent)
{
    // Indexed by the same k that is cast to OctTreeBranches below, so the names must stay in the
    // order of that enumeration.
    static const char *const kBranchNames[8] = {"BOTTOM_LEFT_FRONT",  "BOTTOM_RIGHT_FRONT", "BOTTOM_RIGHT_REAR",
                                                "BOTTOM_LEFT_REAR  ", "TOP_LEFT_FRONT   ",  "TOP_RIGHT_FRONT   ",
                                                "TOP_RIGHT_REAR   ",  "TOP_LEFT_REAR     "};
    if (node == nullptr)
        return;
    bool terminal = node->TerminalNode() != 0;
    Print("%s%s Node:(%f:%f),(%f:%f),(%f:%f)\n", indent, terminal ? "Terminal" : "Branching", node->MinX(),
          node->MaxX(), node->MinY(), node->MaxY(), node->MinZ(), node->MaxZ());
    if (terminal) {
        int count = node->VertexCount();
        for (int k = 0; k < count; k++) {
            StrovaTriangleVertex *vertex = node->NthVertex(k);
            if (vertex != nullptr)
                Print("%s      %f,%f,%f\n", indent, vertex->X(), vertex->Y(), vertex->Z());
        }
        return;
    }
    // Held in a named string because the recursive calls use its c_str() throughout the loop. Each
    // level of the tree adds two blanks.
    std::string deeper = std::string(indent) + "  ";
    for (int k = 0; k < 8; k++) {
        StrovaSOctTreeNode *leaf = node->Leaf(static_cast<StrovaSOctTreeNode::OctTreeBranches>(k));
        if (leaf == nullptr)
            continue;
        Print("%s %s\n", indent, kBranchNames[k]);
        DumpOctTreeNode(leaf, deeper.c_str());
    }
}

bool WriteTriangleFile(StrovaTriangulatedSurface *surface, FILE *out)
{
    int vertexCount = surface->VertexCount();
    for (int n = 0; n < vertexCount; n++) {
        StrovaTriangleVertex *vertex = surface->NthVertex(n);
        if (vertex != nullptr)
            std::fprintf(out, "%f %f %f %s\n", vertex->X(), vertex->Y(), vertex->Z(), "");
    }
    std::fprintf(out, "faces\n");
    // The corner positions, found for all faces in one pass over the vertices.
    int faceCount = 0;
    // The array is released with delete[] when the function ends. Faces sets faceCount and stores
    // three positions per face, so face 2 occupies entries 6 to 8.
    std::unique_ptr<int[]> corners(surface->Faces(faceCount));
    for (int f = 0; f < faceCount; f++)
        std::fprintf(out, "%d %d %d \n", corners[3 * f], corners[3 * f + 1], corners[3 * f + 2]);
    // A stream's error flag stays set once raised, so a write that failed in either loop still
    // shows here.
    return std::ferror(out) == 0;
}

// Parses the whole file before creating any object, so each false return leaves both outputs null
// and nothing to free. On success the caller receives two new sets, which may be empty: a file
// without a faces line gives vertices and no faces.
bool ReadTriangleFile(FILE *in, StrovaContext *context, cSetStrovaTriangleVertex **vertices,
                      cSetStrovaTriangleFace **faces)
{
    *vertices = nullptr;
    *faces = nullptr;
    std::vector<float> coordinates;
    std::vector<int> corners;
    std::string line;
    bool inFaces = false;
    while (ReadLine(in, line)) {
        // Only the first five characters are compared, so the newline still in the line does no
        // harm. A second such line is treated as a face and fails for want of three words.
        if (!inFaces && line.compare(0, 5, "faces") == 0) {
            inFaces = true;
            continue;
        }
        char *words[3];
        // A blank line has fewer than three words and rejects the whole file; words after the
        // third are ignored.
        if (SplitWords(&line[0], words, 3) < 3)
            return false;
        if (!inFaces) {
            // A word that is not a number is read by strtod as 0 and does not reject the file.
            for (char *word : words)
                coordinates.push_back(static_cast<float>(std::strtod(word, nullptr)));
            continue;
        }
        // All vertices precede the faces line, so this count is final by now. With 4 vertices the
        // accepted positions are 0 to 3, which keeps the lookups in made within range further
        // down.
        long known = static_cast<long>(coordinates.size() / 3);
        for (char *word : words) {
            int position = ReadNumber(word);
            if (position < 0 || position >= known)
                return false;
            corners.push_back(position);
        }
    }
    // The loop ends the same way at the end of the file and on a read error; without this test a
    // file cut short by an error could pass as complete.
    if (std::ferror(in))
        return false;
    auto *vertexSet = new cSetStrovaTriangleVertex();
    // Maps a position in the file to its vertex object, so faces that name the same position share
    // one vertex.
    std::vector<StrovaTriangleVertex *> made;
    made.reserve(coordinates.size() / 3);
    for (size_t n = 0; n + 2 < coordinates.size(); n += 3) {
        auto *vertex = new StrovaTriangleVertex(context, coordinates[n], coordinates[n + 1], coordinates[n + 2]);
        *vertexSet += vertex;
        made.push_back(vertex);
    }
    auto *faceSet = new cSetStrovaTriangleFace();
    for (size_t n = 0; n + 2 < corners.size(); n += 3) {
        StrovaTriangleVertex *three[3] = {made[corners[n]], made[corners[n + 1]], made[corners[n + 2]]};
        *faceSet += new StrovaTriangleFace(three);
    }
    *vertices = vertexSet;
    *faces = faceSet;
    return true;
}

// Word 3 is either the section index, for values on faces, or "node", which moves the index to
// word 4 and puts the values on vertices. Five properties of different value types are added to
// one time step, each with an array of n entries that is not freed here.
void TrianglePropertyCommand(char *line)
{
    char *third = GetToken(line, 3);
    bool node = third != nullptr && std::strcmp(third, "node") == 0;
    StrovaSection *section = SectionOf(node ? GetToken(line, 4) : third);
    if (section == nullptr)
        return;
    StrovaTriangulatedSurface *surface = section->TriangulatedSurface();
    if (surface == nullptr)
        return;
    StrovaModel *model = Console().model;
    StrovaContext *context = Console().context;
    WireframeGuard(model);
    LoadSurface(surface);

    StrovaProperty::AttachmentPoint attachment = node ? StrovaProperty::NODE_CENTERED : StrovaProperty::FACE_CENTERED;
    // Every array below has this length, so it has to be read after the surface is loaded and must
    // match the attachment.
    int n = node ? surface->VertexCount() : surface->FaceCount();
    if (n < 0)
        n = 0;

    auto *group = new StrovaPropertyGroup(Text(node ? "Triangle node group" : "Triangle group"), section);
    auto *step = new StrovaTimeStepGroup("Default Step", group);
    // An existing model group of this name is reused, so running the command again adds another
    // property group to it.
    StrovaModelPropertyGroup *modelGroup = model->PropertyGroupNamed(Text("Surface triangle group"));
    if (modelGroup == nullptr)
        modelGroup = new StrovaModelPropertyGroup(Text("Surface triangle group"), model);
    modelGroup->AddGroup(group);

    SampleColors colors(context);

    float *floats = new float[n];
    for (int k = 0; k < n; k++)
        floats[k] = static_cast<float>(k) * 1.1f;
    step->AddProperty(new StrovaProperty(surface, Text("Triangulated float property"), Text("float type"),
                                         Text("grams/acre"), StrovaProperty::FRONT, -9999.0f, floats, attachment));

    auto *first = new StrovaColorTable(model, 5, StrovaColorTable::ALL);
    colors.AddRainbowRows(first);
    // Color tables are attached by position in the step, so the float property must be added first
    // and the byte property second.
    step->NthStrovaProperty(0)->SetColorTable(first);

    StrovaLookup *bytesLookup = MakeLookup(model, "Bytes", 255, "Byte %d");
    auto *bytes = new unsigned char[n];
    // The product is formed as a long long, so a large k cannot overflow an int, and then wraps to
    // a byte: k = 51 gives 255 and k = 52 gives 4.
    for (int k = 0; k < n; k++)
        bytes[k] = static_cast<unsigned char>((5 * static_cast<long long>(k)) % 256);
    step->AddProperty(new StrovaProperty(surface, Text("Triangle byte property"), Text("byte type"), Text("see lookup"),
                                         StrovaProperty::BACK, bytesLookup, static_cast<unsigned char>(255), bytes,
                                         attachment));

    auto *second = new StrovaColorTable(model, 5, StrovaColorTable::ALL);
    colors.AddOpenEndedRows(second);
    step->NthStrovaProperty(1)->SetColorTable(second);

    StrovaLookup *shortsLookup = MakeLookup(model, "Shorts", 999, "Short %d");
    auto *shorts = new unsigned short[n];
    // Values wrap beyond 65535, so k = 6554 gives 4. They are all even, so none equals the 999
    // passed to the property.
    for (int k = 0; k < n; k++)
        shorts[k] = static_cast<unsigned short>(10 * static_cast<long long>(k));
    step->AddProperty(new StrovaProperty(surface, Text("Triangle short property"), Text("short type"),
                                         Text("see lookup"), StrovaProperty::BOTH, shortsLookup,
                                         static_cast<unsigned short>(999), shorts, attachment));

    auto *planar = new Strova2dVector[n];
    for (int k = 0; k < n; k++)
        planar[k] = Strova2dVector{static_cast<float>(k), static_cast<float>(5.0 * k)};
    step->AddProperty(new StrovaProperty(surface, Text("Triangle 2dVector property"), Text("2d Vector type"),
                                         Text("a/b"), StrovaProperty::FRONT, Strova2dVector{0.0f, 0.0f}, planar,
                                         attachment));

    auto *spatial = new Strova3dVector[n];
    for (int k = 0; k < n; k++)
        spatial[k] = Strova3dVector{static_cast<float>(k), static_cast<float>(5.0 * k), static_cast<float>(20.0 * k)};
    step->AddProperty(new StrovaProperty(surface, Text("Surface 3dVector property"), Text("3d Vector type"),
                                         Text("a/b"), StrovaProperty::BACK, Strova3dVector{0.0f, 0.0f, 0.0f}, spatial,
                                         attachment));
}

void BoundTrianglesCommand(char *line)
{
    StrovaSection *section = SectionOf(GetToken(line, 3));
    if (section == nullptr)
        return;
    StrovaTriangulatedSurface *surface = section->TriangulatedSurface();
    // Nothing to bound: the model is neither changed nor saved.
    if (surface == nullptr)
        return;
    StrovaModel *model = Console().model;
    WireframeGuard(model);
    LoadSurface(surface);
    int n = surface->VertexCount();
    if (n > 2) {
        std::vector<int> loop;
        loop.reserve(static_cast<size_t>(n) + 4);
        // The first three vertices form the starting triangle, and position 0 is repeated to close
        // it as PointOutsidePolygon expects.
        loop = {0, 1, 2, 0};
        for (int m = 3; m < n; m++) {
            int length = static_cast<int>(loop.size());
            // Vertices inside the current loop, or nearly on one of its corners, need no place in
            // the outline.
            if (PointOutsidePolygon(m, loop.data(), length, surface) != 1)
                continue;
            int chosen = -1;
            double chosenCost = 0.0;
            for (int p = 0; p + 1 < length; p++) {
                // The cost is the extra length of going through m instead of straight along the
                // edge. For the edge (0,0)-(4,0) and m at (2,-1) it is about 2.24 + 2.24 - 4 =
                // 0.47.
                double cost = PlanarDistance(loop[p], m, surface) + PlanarDistance(loop[p + 1], m, surface) -
                              PlanarDistance(loop[p], loop[p + 1], surface);
                // The cheap comparison comes first, so edges that cannot win skip the walk over
                // the whole loop. On equal costs the earlier edge is kept.
                if (chosen >= 0 && !(cost < chosenCost))
                    continue;
                bool crosses = false;
                for (int q = 0; q + 1 < length && !crosses; q++) {
                    if (q == p || q == p + 1)
                        continue;
                    crosses = SegmentsIntersect(loop[p], m, loop[q], loop[q + 1], surface) == 1 ||
                              SegmentsIntersect(loop[p + 1], m, loop[q], loop[q + 1], surface) == 1;
                }
                if (!crosses) {
                    chosen = p;
                    chosenCost = cost;
                }
            }
            // With an edge chosen, m goes between its two ends: a choice of 1 turns {0, 1, 2, 0}
            // into {0, 1, m, 2, 0}.
            loop.insert(loop.begin() + (chosen >= 0 ? chosen + 1 : 0), m);
        }
        // Drop every entry that lies inside the loop formed without it.
        std::vector<int> without;
        int j = 0;
        while (j < static_cast<int>(loop.size()) - 1) {
            int length = static_cast<int>(loop.size());
            // A loop of one entry has nothing left to drop.
            if (length <= 2)
                break;
            without.clear();
            for (int e = 0; e <= length - 2; e++) {
                if (e != j)
                    without.push_back(loop[e]);
            }
            // Closes the shortened loop on its own first entry, which matters when j is 0 and the
            // old start is gone. At least one entry is present, because length is 3 or more here.
            // From {0, 3, 1, 2, 0} with j = 1 comes {0, 1, 2, 0}, length - 1 entries.
            without.push_back(without.front());
            if (PointOutsidePolygon(loop[j], without.data(), length - 1, surface) == 1) {
                j++;
                continue;
            }
            loop.swap(without);
            // A drop changes the outline that earlier entries were tested against, so the scan
            // starts over. Each drop shortens the loop by one, so the restarts come to an end.
            j = 0;
        }

        int length = static_cast<int>(loop.size());
        StrovaTriangleVertex *first = surface->NthVertex(loop[0]);
        // The last entry of a closed loop repeats the first, so the last distinct position is the
        // one before it.
        StrovaTriangleVertex *last = surface->NthVertex(loop[length >= 2 ? length - 2 : 0]);
        if (first != nullptr && last != nullptr) {
            auto *trimLoop = new StrovaTrimLoop(section, nullptr);
            auto *start = new StrovaTrimVertex(section, first->X(), first->Y(), first->Z());
            auto *end = new StrovaTrimVertex(section, last->X(), last->Y(), last->Z());
            auto *polyLine = new StrovaPolyLine(section, start, end);
            // The two ends are already given as trim vertices, so only the positions between them
            // become nodes. For {0, 3, 1, 2, 0} the line starts at 0, ends at 2 and has nodes 3
            // and 1.
            for (int e = 1; e <= length - 3; e++) {
                StrovaTriangleVertex *vertex = surface->NthVertex(loop[e]);
                if (vertex == nullptr)
                    continue;
                *polyLine->PolyLineNodes() +=
                    new StrovaPolyLineNode(Console().context, vertex->X(), vertex->Y(), vertex->Z());
            }
            trimLoop->AddLoopEdge(new StrovaTrimEdge(polyLine, S_LEFT_TO_RIGHT));
            trimLoop->SetFaceHint(2);
            StrovaEdgeSet *edges = section->Edges();
            if (edges != nullptr)
                edges->AddBoundaryLoop(trimLoop);
        }
    }
    // Surfaces with fewer than three vertices get no trim loop but still come through here, so the
    // model is saved for them too.
    surface->MarkChanged();
    surface->Unload();
    model->UnloadWireframe();
    model->ArchiveModel();
}

void IndexesSectionCommand(char *line)
{
    StrovaTriangulatedSurface *surface = SurfaceOf(GetToken(line, 3));
    if (surface == nullptr)
        return;
    LoadSurface(surface);
    int count = surface->OctTreeCount();
    Print("Has %d indexes\n", count);
    for (int k = 0; k < count; k++)
        DumpOctTreeNode(surface->NthOctTree(k), "");
}

void DropIndexCommand(char *line)
{
    char *which = GetToken(line, 4);
    StrovaTriangulatedSurface *surface = SurfaceOf(GetToken(line, 3));
    if (surface == nullptr || which == nullptr)
        return;
    LoadSurface(surface);
    // The position counts from 0, in the order in which IndexesSectionCommand dumps the octrees.
    StrovaSOctTreeNode *node = surface->NthOctTree(ReadNumber(which));
    if (node == nullptr)
        return;
    surface->DropOctTree(node);
    surface->MarkChanged();
    surface->Unload();
}

// Takes ten words: the section index, six bounds and three division counts. If one is missing,
// nothing happens.
void AddIndexCommand(char *line)
{
    char *words[10];
    for (int w = 0; w < 10; w++) {
        words[w] = GetToken(line, w + 3);
        if (words[w] == nullptr)
            return;
    }
    StrovaTriangulatedSurface *surface = SurfaceOf(words[0]);
    if (surface == nullptr)
        return;
    float bounds[6];
    for (int b = 0; b < 6; b++)
        bounds[b] = static_cast<float>(std::strtod(words[b + 1], nullptr));
    int xDivisions = ReadNumber(words[7]);
    int yDivisions = ReadNumber(words[8]);
    int zDivisions = ReadNumber(words[9]);
    // Every level halves the box again, and empty boxes are kept too: counts
    // typed by hand must not be able to exhaust the memory.
    const long long kMostNodes = 1LL << 21;
    // Seven divisions on each axis need 299593 nodes and pass; eight need 2396745, above the limit
    // of 2097152, and are refused. The test comes before the surface is loaded, so a refused
    // request changes nothing.
    if (OctreeNodes(xDivisions, yDivisions, zDivisions, kMostNodes) > kMostNodes)
        return;
    LoadSurface(surface);
    new StrovaSOctTreeNode(surface, bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5], xDivisions,
                           yDivisions, zDivisions);
    surface->MarkChanged();
    surface->Unload();
}

void TrianglesSectionCommand(char *line)
{
    char *path = GetToken(line, 4);
    StrovaTriangulatedSurface *surface = SurfaceOf(GetToken(line, 3));
    // Both checks must come before the file is opened, since mode "w" empties an existing file at
    // once; a wrong section index therefore leaves it intact.
    if (surface == nullptr || path == nullptr)
        return;
    WithFile(path, "w", [surface](FILE *out) {
        LoadSurface(surface);
        WriteTriangleFile(surface, out);
    });
}

void TriangulateSectionCommand(char *line)
{
    WithWordAndInput(line, [](char *index, FILE *in) {
        StrovaSection *section = SectionOf(index);
        if (section != nullptr)
            TriangulateFromFile(section, in);
    });
}

// Unlike in TriangulateSectionCommand, word 3 is the name of a new section and not the index of an
// existing one.
void MakeTrisectCommand(char *line)
{
    WithWordAndInput(line, [](char *name, FILE *in) {
        StrovaModel *model = Console().model;
        cSetStrovaTriangleVertex *vertices = nullptr;
        cSetStrovaTriangleFace *faces = nullptr;
        // The section is made only for a sound file.
        if (!ReadTriangleFile(in, Console().context, &vertices, &faces))
            return;
        auto *section =
            new StrovaSection(StrovaCoordinateSystem::LDF, name, model, StrovaSurface::OIL_CONTACT, -999.25f);
        StrovaTriangulatedSurface *surface = section->CreateTriangulatedSurface(vertices, faces);
        if (surface != nullptr)
            surface->Unload();
        model->ArchiveModel();
    });
}
