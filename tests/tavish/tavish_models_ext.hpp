#ifndef TAVISH_MODELS_EXT_HPP
#define TAVISH_MODELS_EXT_HPP

// Additions to the small model for the exports, the triangulated-surface
// commands and the refinement commands: sections with triangulated surfaces
// or stored node positions, wireframes with polylines, and a triangle file
// parser for the checks.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "StrovaBlockUnitHorizonSurface.h"
#include "StrovaHorizon.h"
#include "StrovaPolyLine.h"
#include "StrovaPolyLineNode.h"
#include "StrovaSection.h"
#include "StrovaTriangleFace.h"
#include "StrovaTriangleVertex.h"
#include "StrovaTriangulatedSurface.h"
#include "StrovaTrimVertex.h"
#include "cSetStrovaPolyLineNode.h"
#include "tavish_models.hpp"
#include "tavish_run.hpp"

namespace tavish_ext {
using tavish_models::Text;

struct Point
{
    float x, y, z;
};

struct Triangle
{
    int a, b, c;
};

// A section (LUF, 2 x 2 lattice) named name whose triangulated surface has
// the given vertices and faces.
inline StrovaSection *AddTriangulatedSection(StrovaModel *model, const char *name, const std::vector<Point> &points,
                                             const std::vector<Triangle> &triangles)
{
    auto *section =
        new StrovaSection(StrovaCoordinateSystem::LUF, Text(name), model, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
    std::vector<float> xyz;
    for (const Point &p : points) {
        xyz.push_back(p.x);
        xyz.push_back(p.y);
        xyz.push_back(p.z);
    }
    std::vector<int> corners;
    for (const Triangle &t : triangles) {
        corners.push_back(t.a);
        corners.push_back(t.b);
        corners.push_back(t.c);
    }
    section->CreateTriangulatedSurface(static_cast<int>(points.size()), xyz.data(), static_cast<int>(triangles.size()),
                                       corners.data());
    return section;
}

// A section without a triangulated surface.
inline StrovaSection *AddPlainSection(StrovaModel *model, const char *name)
{
    return new StrovaSection(StrovaCoordinateSystem::LUF, Text(name), model, StrovaSurface::FAULT, 0, 2, 0, 2, -999.0f);
}

// A section of ni x nj nodes whose node (i, j) lies at (100 i, 10 j, i + j / 10).
inline StrovaSection *AddLatticeSection(StrovaModel *model, const char *name, int ni, int nj)
{
    std::vector<float> xyz(static_cast<size_t>(3 * ni * nj));
    int nodes = ni * nj;
    for (int j = 0; j < nj; j++) {
        for (int i = 0; i < ni; i++) {
            int n = i + ni * j;
            xyz[n] = 100.0f * i;
            xyz[nodes + n] = 10.0f * j;
            xyz[2 * nodes + n] = static_cast<float>(i) + static_cast<float>(j) / 10.0f;
        }
    }
    return new StrovaSection(StrovaCoordinateSystem::LUF, Text(name), model, StrovaSurface::FAULT, 0, ni, 0, nj,
                             -999.0f, xyz.data());
}

// A polyline in the owner's wireframe from (x0, y0, z0) through the inner
// points to (x1, y1, z1).
inline StrovaPolyLine *AddPolyLine(StrovaModel *model, StrovaWireframeOwner *owner, Point from, Point to,
                                   const std::vector<Point> &inner)
{
    auto *left = new StrovaTrimVertex(owner, from.x, from.y, from.z);
    auto *right = new StrovaTrimVertex(owner, to.x, to.y, to.z);
    auto *line = new StrovaPolyLine(owner, left, right);
    for (const Point &p : inner)
        *line->PolyLineNodes() += new StrovaPolyLineNode(model->Context(), p.x, p.y, p.z);
    return line;
}

// The vertices and faces of a triangle file, as the reader of the format
// takes them; false with a message when a line does not fit.
struct TriangleText
{
    std::vector<std::string> vertexLines;
    std::vector<Point> vertices;
    std::vector<Triangle> faces;
};

inline bool ParseTriangleText(const std::string &text, TriangleText &parsed, std::string &why)
{
    std::istringstream in(text);
    std::string line;
    bool inFaces = false;
    while (std::getline(in, line)) {
        if (!inFaces && line == "faces") {
            inFaces = true;
            continue;
        }
        std::istringstream words(line);
        if (!inFaces) {
            Point p{};
            if (!(words >> p.x >> p.y >> p.z)) {
                why = "vertex line: " + line;
                return false;
            }
            parsed.vertexLines.push_back(line);
            parsed.vertices.push_back(p);
        } else {
            Triangle t{};
            if (!(words >> t.a >> t.b >> t.c)) {
                why = "face line: " + line;
                return false;
            }
            parsed.faces.push_back(t);
        }
    }
    if (!inFaces)
        why = "no faces line";
    return inFaces;
}

// What each input line printed: element n is the output of line n (from 1),
// cut at the "ready\n" that the loop prints before reading each line.
inline std::vector<std::string> Answers(const std::string &out)
{
    std::vector<std::string> answers;
    const std::string ready = "ready\n";
    size_t start = 0;
    while (true) {
        size_t next = out.find(ready, start);
        answers.push_back(out.substr(start, next == std::string::npos ? std::string::npos : next - start));
        if (next == std::string::npos)
            break;
        start = next + ready.size();
    }
    return answers;
}

// The program run in dir on a command file that opens the model "m" and then
// has the given lines (a clean exit expected); gives the answers to those
// lines, from 0, and fails when their number is not `lines`.
inline std::vector<std::string> AnswersAfterOpen(const std::string &dir, const std::string &commands, int lines)
{
    TavishResult r = RunTavishFile(dir, "open m\n" + commands);
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> answers = Answers(r.out);
    EXPECT_EQ(answers.size(), static_cast<size_t>(lines + 3)) << r.out;
    answers.resize(static_cast<size_t>(lines + 3));
    return std::vector<std::string>(answers.begin() + 2, answers.begin() + 2 + lines);
}

} // namespace tavish_ext

#endif
