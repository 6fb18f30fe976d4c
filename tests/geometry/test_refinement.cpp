/*
 * Builds refinements (LGRs) of a parent geometry with the StrovaGeometry constructors and checks
 * the weights, parent windows and refined grids that result. A weight is a node position counted
 * in parent cells, so 4.5 lies halfway through parent cell 4. Constructing a refinement with a
 * parent attaches it there without a further call, which is why tests use a bare new and then look
 * it up through the root's list, identifier search or DropGeometry. The record tests at the end
 * write such trees to bytes, compare them with bytes assembled by hand, and read them back. They
 * set the file version first, since it decides which fields are written and how wide the weights
 * are.
 */
#include "geometry_fixture.hpp"

#include "FileFormat.hpp"
#include "StrovaGridAxis.h"
#include "StrovaRadialGrid.h"
#include "StrovaUnstructuredGrid.h"
#include "Extra.hpp"
#include "big_endian.hpp"
#include "record_files.hpp"
#include "test_files.hpp"

#include <cstdint>
#include <cstring>
#include <limits>

#include <string>
#include <vector>

namespace {

using Axis = StrovaGridAxis::GridNdx;
const Axis kI = StrovaGridAxis::I_AXIS;
const Axis kJ = StrovaGridAxis::J_AXIS;
const Axis kK = StrovaGridAxis::K_AXIS;
const Axis kUnknown = StrovaGridAxis::UNKNOWN;

std::vector<double> WeightsOf(StrovaGeometry &g, Axis axis)
{
    // An axis without weights returns a null array, which gives an empty vector here, so callers
    // can compare it with an empty list instead of handling null.
    std::vector<double> w;
    double *array = g.Weight(axis);
    for (int m = 0; array != nullptr && m < g.WeightLength(axis); m++)
        w.push_back(array[m]);
    return w;
}

void ExpectWeights(StrovaGeometry &g, Axis axis, const std::vector<double> &expected)
{
    std::vector<double> w = WeightsOf(g, axis);
    // ASSERT_EQ leaves this helper alone, not the calling test. It has to precede the loop, which
    // indexes both vectors by the size of the first.
    ASSERT_EQ(w.size(), expected.size()) << "axis " << axis;
    for (size_t m = 0; m < w.size(); m++)
        EXPECT_DOUBLE_EQ(w[m], expected[m]) << "axis " << axis << " weight " << m;
}

class RefinementTest : public GeometryTest
{
protected:
    // The missing value -99 differs from the 0 that some refinements start with, so a test can
    // tell a value taken over from the parent from a default one.
    RefinementTest() : root(Root(PlainGrid(10, 10, 10), -99.0f)) {}

    std::unique_ptr<StrovaGeometry> root;
};

// ---------------------------------------------------------------------------
// Rule-based refinements without span

TEST_F(RefinementTest, CountsPerParentCellGiveEqualFractionsAndKeepEmptyCellsWhole)
{
    int iCounts[3] = {2, 0, 3};
    int jCounts[1] = {4};
    // A negative count acts like 0: the cell is kept as one refined cell.
    int kCounts[2] = {-1, 1};
    StrovaGeometry *lgr = new StrovaGeometry(root.get(), 12, 2, 3, iCounts, 5, 1, jCounts, 0, 2, kCounts);
    EXPECT_EQ(lgr->LGRType(), StrovaGeometry::S_RULE_BASED_NOSPAN);
    ExpectWeights(*lgr, kI, {2, 2.5, 3, 4, 4 + 1.0 / 3, 4 + 2.0 / 3, 5});
    ExpectWeights(*lgr, kJ, {5, 5.25, 5.5, 5.75, 6});
    ExpectWeights(*lgr, kK, {0, 1, 2});
    // The grid starts at the window and has a node per weight.
    StrovaGrid *grid = lgr->Grid();
    ASSERT_EQ(grid->Dimensions(), 3);
    EXPECT_EQ(grid->Axis(0)->LowBound(), 2);
    EXPECT_EQ(grid->Axis(0)->Count(), 7);
    EXPECT_EQ(grid->Axis(1)->LowBound(), 5);
    EXPECT_EQ(grid->Axis(1)->Count(), 5);
    EXPECT_EQ(grid->Axis(2)->Count(), 3);
    EXPECT_EQ(lgr->ParentILowBound(), 2);
    EXPECT_EQ(lgr->ParentICount(), 3);
    EXPECT_EQ(lgr->ParentLowBound(kJ), 5);
    EXPECT_EQ(lgr->ParentCount(kJ), 1);

    // The buffer is larger than the window so that stray writes show. Copying starts at index 1
    // and ends after the window's three cells although 5 are allowed; the count 0 of the middle
    // cell is reported as 1, the number of refined cells it really has.
    int refined[5] = {-7, -7, -7, -7, -7};
    lgr->RefinedCountArray(kI, refined, 1, 5);
    EXPECT_EQ(std::vector<int>(refined, refined + 5), (std::vector<int>{-7, 2, 1, 3, -7}));
    // Cells count from the window's low bound, and a weight belongs to the cell whose upper border
    // it may touch but whose lower border it must exceed. Cell 0 is the range above 2 up to 3 and
    // holds 2.5 and 3. Cell -1 ends at 2 and so counts the first weight, while cell 3 starts at 5
    // and counts none.
    struct
    {
        int cell;
        int nodes;
    } inCell[] = {{0, 2}, {1, 1}, {2, 3}, {3, 0}, {-1, 1}, {-2, 0}};
    for (auto &c : inCell)
        EXPECT_EQ(lgr->WeightBasedNodesFor(kI, c.cell), c.nodes) << c.cell;

    double widths[4] = {-1, -1, -1, -1};
    // WeightFor gives widths, the differences of neighbouring weights, not positions. Cell 2 has
    // three of them, so the fourth entry keeps its -1.
    lgr->WeightFor(kI, 2, widths, 0, 4);
    // The widths come from subtracting rounded thirds, so a tolerance is used instead of the
    // tighter double comparison.
    for (int m = 0; m < 3; m++)
        EXPECT_NEAR(widths[m], 1.0 / 3, 1e-12) << m;
    EXPECT_EQ(widths[3], -1);
    // Offset 1 moves the place written in the buffer, and length 1 ends the copy after the first
    // of cell 0's two widths. Entry 2 still holds the third left by the call before.
    lgr->WeightFor(kI, 0, widths, 1, 1);
    EXPECT_DOUBLE_EQ(widths[1], 0.5);
    EXPECT_NEAR(widths[2], 1.0 / 3, 1e-12);
}

TEST_F(RefinementTest, MissingCountArraysLeaveEveryParentCellWhole)
{
    StrovaGeometry *lgr = new StrovaGeometry(root.get(), 1, 3, 2, nullptr, 0, 1, nullptr, 0, 0, nullptr);
    ExpectWeights(*lgr, kI, {3, 4, 5});
    ExpectWeights(*lgr, kJ, {0, 1});
    ExpectWeights(*lgr, kK, {0});
}

// ---------------------------------------------------------------------------
// Weight-based refinements without span

TEST_F(RefinementTest, FractionsAccumulateAndTheLastNodeFallsOnTheNextParentNode)
{
    // The fractions are widths added up from the cell start: 0.2, then 0.2 + 0.3 = 0.5. The third
    // would lead to 1.4, but the last node is put on the next parent node whatever its fraction,
    // so refined cells cannot run past their parent.
    double fractions[3] = {0.2, 0.3, 0.9};
    double *cells[1] = {fractions};
    int counts[1] = {3};
    // With a count of 0 the cell needs no fractions, so its entry in the array of pointers may be
    // null.
    int zero[2] = {0, 0};
    double *none[2] = {nullptr, nullptr};
    struct
    {
        int low;
        std::vector<double> weights;
    } cases[] = {
        {0, {0, 0.2, 0.5, 1}},
        {5, {5, 5.2, 5.5, 6}},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.low);
        StrovaGeometry *lgr =
            new StrovaGeometry(root.get(), 1, c.low, 1, counts, cells, c.low, 1, counts, cells, 2, 2, zero, none);
        EXPECT_EQ(lgr->LGRType(), StrovaGeometry::S_WEIGHT_BASED_NOSPAN);
        ExpectWeights(*lgr, kI, c.weights);
        ExpectWeights(*lgr, kJ, c.weights);
        // A cell of no sub-cells is one refined cell.
        ExpectWeights(*lgr, kK, {2, 3, 4});
        // The refined grid counts from 0 whatever the window.
        for (int a = 0; a < 3; a++)
            EXPECT_EQ(lgr->Grid()->Axis(a)->LowBound(), 0) << a;
        EXPECT_EQ(lgr->Grid()->Axis(0)->Count(), 4);
        EXPECT_EQ(lgr->Grid()->Axis(2)->Count(), 3);
        EXPECT_EQ(lgr->ParentILowBound(), c.low);
        EXPECT_EQ(lgr->ParentKCount(), 2);
    }
}

TEST_F(RefinementTest, MissingFractionArraysPutTheInnerNodesAtTheCellStart)
{
    // Three sub-cells need two inner nodes; without fractions nothing is added for them and they
    // stay at 0, while the last node still goes to 1. J has no counts at all and is one whole
    // cell.
    int counts[1] = {3};
    double *none[1] = {nullptr};
    StrovaGeometry *lgr =
        new StrovaGeometry(root.get(), 1, 0, 1, counts, none, 0, 1, nullptr, nullptr, 0, 1, counts, none);
    ExpectWeights(*lgr, kI, {0, 0, 0, 1});
    ExpectWeights(*lgr, kJ, {0, 1});
}

// ---------------------------------------------------------------------------
// Weight-based and rule-based refinements

TEST_F(RefinementTest, GivenWeightsAreCopiedAndHaveNoWindow)
{
    double x[4] = {1, 1.5, 2, 3.5};
    double y[2] = {0, 1};
    double z[3] = {4, 4.25, 5};
    StrovaGeometry *lgr = new StrovaGeometry(root.get(), 3, 7, x, 4, 8, y, 2, 9, z, 3);
    // Changed after construction: the weights checked below must still show 1.5, which proves that
    // the geometry keeps its own copy and does not depend on the caller's array.
    x[1] = 100;
    EXPECT_EQ(lgr->LGRType(), StrovaGeometry::S_WEIGHT_BASED);
    EXPECT_EQ(lgr->MissingValue(), -99.0f);
    ExpectWeights(*lgr, kI, {1, 1.5, 2, 3.5});
    EXPECT_NE(lgr->XWeight(), x);
    for (Axis a : {kI, kJ, kK}) {
        EXPECT_EQ(lgr->ParentLowBound(a), 0);
        EXPECT_EQ(lgr->ParentCount(a), 0);
    }
    // The numbers 7, 8 and 9 passed before the weights are low bounds of the refined grid. They do
    // not describe a parent window and do not shift the weights.
    EXPECT_EQ(lgr->Grid()->Axis(0)->LowBound(), 7);
    EXPECT_EQ(lgr->Grid()->Axis(0)->Count(), 4);
    EXPECT_EQ(lgr->Grid()->Axis(2)->LowBound(), 9);
    EXPECT_EQ(lgr->Grid()->Axis(2)->Count(), 3);
    // No window: nothing to count per parent cell, while the weights in a
    // cell are counted from index 0.
    int buffer[2] = {-7, -7};
    lgr->RefinedCountArray(kI, buffer, 0, 2);
    EXPECT_EQ(buffer[0], -7);
    // With no window the cells count from 0: cell 1 holds 1.5 and 2, cell 2 holds nothing because
    // 2 belongs to the cell below, and cell 3 holds 3.5.
    struct
    {
        int cell;
        int nodes;
    } inCell[] = {{0, 1}, {1, 2}, {2, 0}, {3, 1}};
    for (auto &c : inCell)
        EXPECT_EQ(lgr->WeightBasedNodesFor(kI, c.cell), c.nodes) << c.cell;
    EXPECT_EQ(lgr->WeightBasedNodesFor(kK, 4), 2);
}

TEST_F(RefinementTest, RuleBasedRefinementsHaveAWindowAndNoWeights)
{
    // After the identifier come four numbers per axis: parent low bound and count, then refined
    // low bound and count. For J, 3, 1, 10, 4 means parent cell 3 refined into a grid of 4 nodes
    // starting at 10.
    StrovaGeometry *lgr = new StrovaGeometry(root.get(), 8, 1, 2, 0, 6, 3, 1, 10, 4, 5, 3, 0, 7);
    EXPECT_EQ(lgr->LGRType(), StrovaGeometry::S_RULE_BASED);
    EXPECT_EQ(lgr->ReferenceID(), 8);
    EXPECT_EQ(lgr->MissingValue(), -99.0f);
    struct
    {
        Axis axis;
        int low, count, refinedLow, refinedCount;
    } axes[] = {{kI, 1, 2, 0, 6}, {kJ, 3, 1, 10, 4}, {kK, 5, 3, 0, 7}};
    for (auto &c : axes) {
        EXPECT_EQ(lgr->ParentLowBound(c.axis), c.low);
        EXPECT_EQ(lgr->ParentCount(c.axis), c.count);
        EXPECT_EQ(lgr->Grid()->Axis(c.axis)->LowBound(), c.refinedLow);
        EXPECT_EQ(lgr->Grid()->Axis(c.axis)->Count(), c.refinedCount);
        EXPECT_EQ(lgr->WeightLength(c.axis), 0);
        EXPECT_EQ(lgr->Weight(c.axis), nullptr);
        EXPECT_EQ(lgr->WeightBasedNodesFor(c.axis, 0), 0);
    }
    EXPECT_EQ(lgr->ParentJLowBound(), 3);
    EXPECT_EQ(lgr->ParentKCount(), 3);
    // Without weights the copying calls must return without touching the buffer, so both entries
    // start at a value that no weight here has.
    double buffer[2] = {-1, -1};
    lgr->XWeight(buffer, 0, 2);
    lgr->WeightFor(kI, 0, buffer, 0, 2);
    EXPECT_EQ(buffer[0], -1);
}

TEST_F(RefinementTest, WeightCopiesStopAtTheBufferCountOrTheLastWeight)
{
    // The three axes get the same window and counts, so one expected buffer per case serves them
    // all: seven weights, 2, 2.5, 3, 4, 4 1/3, 4 2/3 and 5.
    int counts[3] = {2, 0, 3};
    StrovaGeometry *lgr = new StrovaGeometry(root.get(), 1, 2, 3, counts, 2, 3, counts, 2, 3, counts);
    struct
    {
        // The offset is a place in the buffer, not in the weights: offset 3 with length 2 puts the
        // first two weights at 3 and 4. A length of 10 ends after the seven weights. A negative
        // offset writes nothing, and neither does 2147483646 with length 4, whose sum does not fit
        // an int.
        int offset, length;
        std::vector<double> buffer;
    } cases[] = {
        {0, 2, {2, 2.5, -1, -1, -1, -1, -1, -1, -1, -1}},
        {3, 2, {-1, -1, -1, 2, 2.5, -1, -1, -1, -1, -1}},
        {0, 10, {2, 2.5, 3, 4, 4 + 1.0 / 3, 4 + 2.0 / 3, 5, -1, -1, -1}},
        {0, 0, std::vector<double>(10, -1)},
        {-1, 4, std::vector<double>(10, -1)},
        {std::numeric_limits<int>::max() - 1, 4, std::vector<double>(10, -1)},
    };
    for (auto &c : cases) {
        for (Axis axis : {kI, kJ, kK}) {
            std::vector<double> buffer(10, -1);
            // Sends each axis to its own named call, so a mix-up between X, Y and Z in those would
            // not be hidden behind the general Weight.
            switch (axis) {
            case StrovaGridAxis::I_AXIS:
                lgr->XWeight(buffer.data(), c.offset, c.length);
                break;
            case StrovaGridAxis::J_AXIS:
                lgr->YWeight(buffer.data(), c.offset, c.length);
                break;
            default:
                lgr->ZWeight(buffer.data(), c.offset, c.length);
                break;
            }
            for (size_t m = 0; m < buffer.size(); m++)
                EXPECT_DOUBLE_EQ(buffer[m], c.buffer[m])
                    << c.offset << "/" << c.length << " axis " << axis << " at " << m;
        }
    }
    EXPECT_EQ(lgr->XWeightLength(), 7);
    EXPECT_EQ(lgr->YWeightLength(), 7);
    EXPECT_EQ(lgr->ZWeightLength(), 7);
    EXPECT_EQ(lgr->YWeight(), lgr->Weight(kJ));
    EXPECT_EQ(lgr->ZWeight(), lgr->Weight(kK));
}

TEST_F(RefinementTest, TheUnknownAxisHasNothing)
{
    int counts[1] = {2};
    StrovaGeometry *lgr = new StrovaGeometry(root.get(), 1, 0, 1, counts, 0, 1, counts, 0, 1, counts);
    EXPECT_EQ(lgr->ParentLowBound(kUnknown), 0);
    EXPECT_EQ(lgr->ParentCount(kUnknown), 0);
    EXPECT_EQ(lgr->WeightLength(kUnknown), 0);
    EXPECT_EQ(lgr->Weight(kUnknown), nullptr);
    EXPECT_EQ(lgr->WeightBasedNodesFor(kUnknown, 0), 0);
    double weights[2] = {-1, -1};
    lgr->Weight(kUnknown, weights, 0, 2);
    lgr->WeightFor(kUnknown, 0, weights, 0, 2);
    int refined[1] = {-1};
    lgr->RefinedCountArray(kUnknown, refined, 0, 1);
    EXPECT_EQ(weights[0], -1);
    EXPECT_EQ(refined[0], -1);
    // The same buffer with a real axis is filled with 0 and 0.5, so the unchanged entries above
    // are due to the unknown axis and not to the arguments.
    lgr->Weight(kI, weights, 0, 2);
    EXPECT_EQ(weights[1], 0.5);
}

// ---------------------------------------------------------------------------
// Unconstrained refinements

TEST_F(RefinementTest, UnconstrainedRefinementsCarryTheirOwnGrids)
{
    // Grid() must return this very pointer, not a copy. The grid's 3 x 2 columns give the 6 vertex
    // columns, and the node at k 3 has depth 3.
    StrovaGrid *own = RegularGrid(3, 2, 4);
    StrovaGeometry *cpg = new StrovaGeometry(root.get(), 21, own, 7.5f);
    EXPECT_EQ(cpg->LGRType(), StrovaGeometry::S_UNCONSTRAINED);
    EXPECT_EQ(cpg->LGRGridType(), StrovaGeometry::S_STRUCTURED_CPG);
    EXPECT_EQ(cpg->Grid(), own);
    EXPECT_EQ(cpg->MissingValue(), 7.5f);
    EXPECT_EQ(StrovaTestAccess::VertexColumns(*cpg), 6);
    float z = 0;
    EXPECT_EQ(cpg->Values(1, 1, 3, z), 1);
    EXPECT_EQ(z, 3.0f);

    // This kind gets a one-dimensional grid from 0 and the missing value 0, not the parent's -99.
    StrovaGeometry *unstructured =
        new StrovaGeometry(root.get(), 22, StrovaGeometry::S_UNSTRUCTURED_TETRAHEDRAL, 8, 6, 24, 5, 20, 1, 1, 1, 1, 1);
    EXPECT_EQ(unstructured->LGRGridType(), StrovaGeometry::S_UNSTRUCTURED_TETRAHEDRAL);
    EXPECT_EQ(unstructured->MissingValue(), 0.0f);
    ASSERT_NE(unstructured->UnstructuredGrid(), nullptr);
    EXPECT_EQ(unstructured->RadialGrid(), nullptr);
    ASSERT_EQ(unstructured->Grid()->Dimensions(), 1);
    EXPECT_EQ(unstructured->Grid()->Axis(0)->LowBound(), 0);
    EXPECT_EQ(unstructured->Grid()->DisplayOrientation(), StrovaCoordinateSystem::LUF);

    // A parent and an identifier alone make a radial refinement, with a grid of one node per axis
    // until more is known.
    StrovaGeometry *radial = new StrovaGeometry(root.get(), 23);
    EXPECT_EQ(radial->LGRGridType(), StrovaGeometry::S_STRUCTURED_RADIAL);
    EXPECT_EQ(radial->MissingValue(), 0.0f);
    ASSERT_NE(radial->RadialGrid(), nullptr);
    ASSERT_EQ(radial->Grid()->Dimensions(), 3);
    for (int a = 0; a < 3; a++) {
        EXPECT_EQ(radial->Grid()->Axis(a)->Count(), 1);
        EXPECT_EQ(radial->Grid()->Axis(a)->LowBound(), 0);
    }
    // Refinements are listed in the order of their construction, and an index outside 0 to 2 gives
    // null instead of failing.
    EXPECT_EQ(root->LGRCount(), 3);
    EXPECT_EQ(root->NthLGR(0), cpg);
    EXPECT_EQ(root->NthLGR(2), radial);
    EXPECT_EQ(root->NthLGR(3), nullptr);
    EXPECT_EQ(root->NthLGR(-1), nullptr);
}

// Refused before anything is attached: no freed geometry stays among the refinements.
TEST_F(RefinementTest, AnUnstructuredRefinementOfAStructuredKindIsRefusedBeforeItIsAttached)
{
    for (StrovaGeometry::StrovaLGRGridType type :
         {StrovaGeometry::S_STRUCTURED_CPG, StrovaGeometry::S_STRUCTURED_RADIAL}) {
        try {
            // When a constructor throws, the new expression releases the memory itself, so there
            // is nothing to delete here.
            new StrovaGeometry(root.get(), 1, type, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
            ADD_FAILURE() << "type " << type << " accepted";
        } catch (const char *message) {
            // The constructor throws a plain string, so a handler for std::exception would not
            // catch it.
            EXPECT_EQ(std::string(message), "Illegal attempt to assign an unstructured grid to a structured geometry.");
        }
        EXPECT_EQ(root->LGRCount(), 0);
    }
}

TEST_F(RefinementTest, MadeGridsTakeTheParentsOrientation)
{
    // RDF is used because LUF is also what the unstructured and radial kinds start with; a
    // refinement that ignored its parent would go unnoticed under an LUF root.
    auto rdf = Root(RegularGrid(4, 4, 4, 0, 1, StrovaCoordinateSystem::RDF));
    int counts[1] = {2};
    double w[2] = {0, 1};
    int n[1] = {2};
    double *f[1] = {w};
    // Four kinds in turn: rule-based, rule-based without span, weight-based, and weight-based
    // without span. Each builds its refined grid itself and has to take the orientation from the
    // parent.
    StrovaGeometry *made[] = {
        new StrovaGeometry(rdf.get(), 1, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2),
        new StrovaGeometry(rdf.get(), 2, 0, 1, counts, 0, 1, counts, 0, 1, counts),
        new StrovaGeometry(rdf.get(), 3, 0, w, 2, 0, w, 2, 0, w, 2),
        new StrovaGeometry(rdf.get(), 4, 0, 1, n, f, 0, 1, n, f, 0, 1, n, f),
    };
    for (StrovaGeometry *g : made)
        EXPECT_EQ(g->Grid()->DisplayOrientation(), StrovaCoordinateSystem::RDF) << g->ReferenceID();
    // A radial refinement is the exception and stays LUF under an RDF parent.
    EXPECT_EQ((new StrovaGeometry(rdf.get(), 5))->Grid()->DisplayOrientation(), StrovaCoordinateSystem::LUF);
}

// ---------------------------------------------------------------------------
// The tree

class RefinementTreeTest : public RefinementTest
{
protected:
    // The tree is root (0) with child (1) and sibling (2); child holds grandchild (3), which holds
    // greatGrandchild (4). Parents have to be made first, since each constructor attaches to the
    // geometry passed to it. The fixture holds plain pointers and deletes none of them.
    RefinementTreeTest()
    {
        child = new StrovaGeometry(root.get(), 1, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2);
        sibling = new StrovaGeometry(root.get(), 2, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2);
        grandchild = new StrovaGeometry(child, 3, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2);
        greatGrandchild = new StrovaGeometry(grandchild, 4, RegularGrid(2, 2, 2), 0.0f);
    }

    StrovaGeometry *child, *sibling, *grandchild, *greatGrandchild;
};

TEST_F(RefinementTreeTest, ReferenceIdentifiersAreFoundDepthFirst)
{
    struct
    {
        int id;
        StrovaGeometry *found;
    } cases[] = {{0, root.get()}, {1, child}, {2, sibling}, {3, grandchild}, {4, greatGrandchild}, {5, nullptr}};
    for (auto &c : cases)
        EXPECT_EQ(root->ProgenyHavingID(c.id), c.found) << c.id;
    // The search goes down from the geometry asked and never across: sibling has the identifier 2
    // but is not below child.
    EXPECT_EQ(child->ProgenyHavingID(2), nullptr);
    // A duplicate identifier deeper in an earlier branch wins.
    sibling->SetReferenceID(3);
    // A search level by level would return sibling, one step below the root, before grandchild,
    // two steps below. Going down the child's branch first finds grandchild.
    EXPECT_EQ(root->ProgenyHavingID(3), grandchild);
}

TEST_F(RefinementTreeTest, EveryRefinementKnowsItsParentAndTheRoot)
{
    EXPECT_EQ(grandchild->ParentGeometry(), child);
    EXPECT_EQ(child->ParentGeometry(), root.get());
    EXPECT_EQ(greatGrandchild->ParentBUG(), root.get());
    EXPECT_EQ(grandchild->ParentBUG(), root.get());
    // The root is its own ParentBUG, so a caller gets a geometry at any depth without testing for
    // the top.
    EXPECT_EQ(root->ParentBUG(), root.get());
    EXPECT_EQ(greatGrandchild->ParentModel(), model);
    EXPECT_EQ(child->LGRCount(), 1);
    EXPECT_EQ(child->NthLGR(0), grandchild);
}

TEST_F(RefinementTreeTest, DroppingReachesDownTheTreeAndDeletesTheBranch)
{
    // DropGeometry returns 0 and changes nothing for a geometry of another tree, for null, and for
    // one that belongs to this tree but not below the geometry asked.
    std::unique_ptr<StrovaGeometry> stranger = Root(PlainGrid(2, 2, 2));
    EXPECT_EQ(root->DropGeometry(stranger.get()), 0);
    EXPECT_EQ(root->DropGeometry(nullptr), 0);
    EXPECT_EQ(sibling->DropGeometry(grandchild), 0);
    EXPECT_EQ(child->LGRCount(), 1);
    // The grandchild goes with its own refinement.
    EXPECT_EQ(root->DropGeometry(grandchild), 1);
    EXPECT_EQ(child->LGRCount(), 0);
    EXPECT_EQ(root->LGRCount(), 2);
    // Asks by identifier, since the pointers to the dropped branch may no longer be used.
    EXPECT_EQ(root->ProgenyHavingID(4), nullptr);
    EXPECT_EQ(root->DropGeometry(sibling), 1);
    EXPECT_EQ(root->LGRCount(), 1);
    EXPECT_EQ(root->NthLGR(0), child);
}

} // namespace

// ---------------------------------------------------------------------------
// The model-file record: refinements nest inside their parent's record

namespace {

// Weights that all differ: one literal block of a 1-byte count.
std::string WeightBytes(const std::vector<double> &w, bool asDouble)
{
    // The total comes first as 4 bytes, then the block's two leading bytes and the values. Three
    // weights take 4 + 2 + 24 = 30 bytes as doubles and 18 as floats. The values must differ from
    // each other and their number must fit one byte for this layout to match.
    std::string bytes = Int32(static_cast<int>(w.size())) + Bytes({253, static_cast<int>(w.size())});
    for (double v : w)
        bytes += asDouble ? Double64(v) : Float32(static_cast<float>(v));
    return bytes;
}

// A grid record of three irregular axes from 0.
std::string GridBytes(int identifier, const std::vector<int> &counts)
{
    // Twelve bytes of header and then 20 per axis, with the low bound 4 bytes into the axis and
    // the count after it. The test that patches low bounds relies on these distances.
    std::string bytes = Int32(identifier) + Int32(0) + Int32(3);
    for (int count : counts)
        bytes += Int32(0) + Int32(0) + Int32(count) + Float32(0) + Float32(0);
    return bytes;
}

class GeometryRecordTest : public RefinementTest
{
protected:
    // Sets the file version and the read version together, so what Written produces is read back
    // by the same rules. Call it before either of them.
    void Binary(int version)
    {
        StrovaTestAccess::SetBinary(context, 1);
        StrovaTestAccess::SetFileVersion(context, version);
        StrovaTestAccess::SetReadVersion(context, version);
    }
    std::string Written(StrovaGeometry &geometry)
    {
        return WrittenBy(dir.NewFile(), [&](FILE *out) { StrovaTestAccess::ArchiveObject(geometry, out); });
    }
    // The geometry leaves the callback through a captured variable, because ReadFrom itself
    // returns how far the file was read. Comparing that with the record's size shows a read that
    // stops short or runs on. The caller owns the result, which exists even when the read has
    // failed.
    std::unique_ptr<StrovaGeometry> ReadBack(const std::string &bytes, long &consumed)
    {
        std::unique_ptr<StrovaGeometry> geometry;
        consumed = ReadFrom(dir.NewFile(), bytes, [&](FILE *in) {
            geometry.reset(StrovaTestAccess::ReadRecord<StrovaGeometry>(context, in));
        });
        return geometry;
    }

    TempDir dir;
};

TEST_F(GeometryRecordTest, ARecordHoldsItsRefinementsWithTheirWeights)
{
    for (int version : {36, 35}) {
        SCOPED_TRACE(version);
        Binary(version);
        std::unique_ptr<StrovaGeometry> parent = Root(PlainGrid(2, 3, 4));
        // Low bounds 0, 1, 2 and counts 1, 2, 3 differ by axis, so swapped axes would change the
        // bytes. One parent cell per axis gives 2, 3 and 4 refined nodes.
        int counts[3][1] = {{1}, {2}, {3}};
        StrovaGeometry *lgr = new StrovaGeometry(parent.get(), 5, 0, 1, counts[0], 1, 1, counts[1], 2, 1, counts[2]);
        // After the grid, the root writes 14 zeros: no units, no properties, nine refinement
        // fields and three empty weight lengths. The closing 1 is the number of refinements, whose
        // records follow directly.
        std::string expected = Int32(parent->Identifier()) + GridBytes(parent->Grid()->Identifier(), {2, 3, 4}) +
                               Int32(0) + Int32(0) + Int32(0) + Int32(0) + Int32(0) + Int32(0) + Int32(0) + Int32(0) +
                               Int32(0) + Int32(0) + Int32(0) + Int32(0) + Int32(0) + Int32(0) + Int32(1);
        expected += Int32(lgr->Identifier()) + GridBytes(lgr->Grid()->Identifier(), {2, 3, 4}) + Int32(0) + Int32(0);
        // Reference identifier 5, the refinement type, the grid type, then low bound and count of
        // the window per axis: 0 1, 1 1, 2 1.
        expected += Int32(5) + Int32(4) + Int32(0) + Int32(0) + Int32(1) + Int32(1) + Int32(1) + Int32(2) + Int32(1);
        bool doubles = Since(version, kDoubleWeightsFrom);
        expected += WeightBytes({0, 1}, doubles) + WeightBytes({1, 1.5, 2}, doubles) +
                    WeightBytes({2, 2 + 1.0 / 3, 2 + 2.0 / 3, 3}, doubles) + Int32(0);
        // The refined grid of this kind starts at the window.
        EXPECT_EQ(lgr->Grid()->Axis(1)->LowBound(), 1);
        std::string bytes = Written(*parent);
        // Grid axes start at the window: patch the low bounds into the expected child grid.
        size_t childGrid = expected.find(Int32(lgr->Grid()->Identifier()) + Int32(0) + Int32(3));
        ASSERT_NE(childGrid, std::string::npos);
        for (int a = 0; a < 3; a++)
            expected.replace(childGrid + 12 + 20 * a + 4, 4, Int32(a));
        EXPECT_EQ(Hex(bytes), Hex(expected));

        long consumed = 0;
        std::unique_ptr<StrovaGeometry> read = ReadBack(bytes, consumed);
        EXPECT_EQ(consumed, static_cast<long>(bytes.size()));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->IsLoaded(), 0);
        EXPECT_EQ(read->HasChanged(), 0);
        ASSERT_EQ(read->LGRCount(), 1);
        StrovaGeometry *child = read->NthLGR(0);
        // The bytes name no model, so it is handed in here, and the parent and model links are
        // checked only afterwards.
        StrovaTestAccess::Relink(read.get(), model);
        EXPECT_EQ(child->ParentGeometry(), read.get());
        EXPECT_EQ(child->ParentModel(), model);
        EXPECT_EQ(read->ProgenyHavingID(5), child);
        EXPECT_EQ(child->LGRType(), StrovaGeometry::S_RULE_BASED_NOSPAN);
        EXPECT_EQ(child->ParentJLowBound(), 1);
        EXPECT_EQ(child->ParentKLowBound(), 2);
        ExpectWeights(*child, kI, {0, 1});
        ExpectWeights(*child, kJ, {1, 1.5, 2});
        if (doubles) {
            ExpectWeights(*child, kK, {2, 2 + 1.0 / 3, 2 + 2.0 / 3, 3});
        } else {
            // Thirds lose digits when stored as floats, so the expected values are rounded the
            // same way. The J weights 1, 1.5 and 2 are exact in both widths and need no such case.
            ExpectWeights(*child, kK, {2, static_cast<float>(2 + 1.0 / 3), static_cast<float>(2 + 2.0 / 3), 3});
        }
        EXPECT_EQ(child->Grid()->Axis(2)->AxisIndex(), StrovaGridAxis::K_AXIS);
        // Writing the geometry just read must give the same bytes, also with float weights: a
        // float widened to double and narrowed again does not change.
        EXPECT_EQ(Written(*read), bytes);
    }
}

TEST_F(GeometryRecordTest, BeforeVersion33TheRecordHasNoRefinementFields)
{
    Binary(30);
    std::unique_ptr<StrovaGeometry> parent = Root(PlainGrid(2, 2, 2));
    // Attached on purpose: the sizes below leave no room for it, so older records drop the
    // refinement without failing.
    new StrovaGeometry(parent.get(), 5, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2);
    std::string bytes = Written(*parent);
    // Identifier, a grid record with its legacy fields, no units, no properties.
    EXPECT_EQ(bytes.size(), 4u + (4 + 4 + 4 + 4 + 3 * 20 + 4) + 4 + 4);
    // Version 27 also lacks the two counts at the end, so the record shrinks from 92 to 84 bytes.
    Binary(27);
    EXPECT_EQ(Written(*parent).size(), 4u + (4 + 4 + 4 + 4 + 3 * 20 + 4));
}

// A weight length the file cannot hold, or more weights than refined nodes,
// fails the read before anything is allocated for it.
TEST_F(GeometryRecordTest, ImpossibleWeightLengthsFailTheReadCleanly)
{
    Binary(36);
    for (int length : {3, 1000000000, -4}) {
        SCOPED_TRACE(length);
        std::string bytes = Int32(40) + GridBytes(41, {2, 2, 2}) + Int32(0) + Int32(0);
        // Nine refinement fields; the second is the type, set to 4 so that the record is read as a
        // refinement with weights.
        for (int n = 0; n < 9; n++)
            bytes += Int32(n == 1 ? 4 : 0);
        bytes += Int32(length) + Bytes({253, 3}) + Double64(0) + Double64(0.5) + Double64(1) + Int32(0) + Int32(0) +
                 Int32(0);
        long consumed = 0;
        std::unique_ptr<StrovaGeometry> read = ReadBack(bytes, consumed);
        EXPECT_TRUE(myfreadfailed(&context));
        // The failure is kept in the shared context, so it is cleared before the next length is
        // tried; otherwise that read would be judged by this one's failure.
        myfresetfailure(&context);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->XWeightLength(), 0);
        EXPECT_EQ(read->XWeight(), nullptr);
    }
}

TEST_F(GeometryRecordTest, AKindNoGeometryHasFailsTheRead)
{
    Binary(36);
    struct
    {
        // Two cases have a type out of range and two a grid type, on either side of the valid
        // values, so neither check can stand in for the other.
        int type, gridType;
    } cases[] = {{6, 0}, {-1, 0}, {0, 5}, {3, -2}};
    for (auto &c : cases) {
        // The zero bytes fill the rest of the record: six window fields, three weight lengths and
        // the number of refinements, 40 bytes in all.
        std::string bytes = Int32(40) + GridBytes(41, {2, 2, 2}) + Int32(0) + Int32(0) + Int32(0) + Int32(c.type) +
                            Int32(c.gridType) + std::string(4 * 6 + 4 * 4, '\0');
        long consumed = 0;
        std::unique_ptr<StrovaGeometry> read = ReadBack(bytes, consumed);
        EXPECT_TRUE(myfreadfailed(&context)) << c.type << " " << c.gridType;
        myfresetfailure(&context);
        // One bad field discards both: in the last case the type 3 is not kept either, and the
        // geometry ends up as no refinement with the structured grid type.
        EXPECT_EQ(read->LGRType(), StrovaGeometry::S_NOT_LGR);
        EXPECT_EQ(read->LGRGridType(), StrovaGeometry::S_STRUCTURED_CPG);
    }
}

} // namespace
