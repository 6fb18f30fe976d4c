/*
 * Checks the pointer bags and the integer list by doing the same operations on a std::vector and
 * comparing the two. One set of typed tests runs on each bag class in AllBags through the EveryBag
 * fixture, which supplies fake elements and ExpectHolds, the comparison in both directions. A
 * smaller suite covers the bags that can be emptied at once, and a large walk covers stepping
 * through many elements. The cBagInt tests stand apart, because that list keeps duplicates and
 * grows an array instead of a tree.
 */
#include "StrovaTree.h"
#include "cBagInt.h"
#include "cBagStrovaBlockUnit.h"
#include "cBagStrovaEdgeSet.h"
#include "cBagStrovaGeobodyPart.h"
#include "cBagStrovaHistory.h"
#include "cBagStrovaHistoryObject.h"
#include "cBagStrovaPolyLine.h"
#include "cBagStrovaPolyLineStub.h"
#include "cBagStrovaProperty.h"
#include "cBagStrovaPropertyGroup.h"
#include "cBagStrovaSection.h"
#include "cBagStrovaStairSteppedFault.h"
#include "cBagStrovaSurfaceCell.h"
#include "cBagStrovaSurfaceToGrid.h"
#include "cBagStrovaTriangleVertex.h"
#include "cBagStrovaTrimLoop.h"
#include "cBagStrovaWellboreCell.h"
#include "cBagStrovaWellboreSurface.h"
#include "test_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using A = StrovaTestAccess;

// The element class a bag refers to, read off its NthObject.
template <class Bag>
using ElementOf = std::remove_pointer_t<decltype(std::declval<Bag &>().NthObject(0))>;

// Bags never look at their elements: stand-in elements are addresses of the
// cells of an array, never dereferenced.
template <class Element>
struct Elements
{
    // The cells start at zero, which DestroyingTheBagLeavesTheElements relies on. The vector must
    // not be resized afterwards, since that could move the cells and change the addresses already
    // in a bag.
    explicit Elements(int n) : cells(n) {}
    // The same index gives the same address and different indices give different ones, so an index
    // stands for an element's identity. The index is not checked against the array's size.
    Element *At(int i) { return reinterpret_cast<Element *>(&cells[i]); }
    std::vector<long> cells;
};

// Each typed test gets a new fixture, and so a new set of elements, for each bag class.
template <class Bag>
class EveryBag : public ::testing::Test
{
protected:
    using Element = ElementOf<Bag>;

    // The typed tests use indices up to 149, so 500 cells leave ample room. Raise this before
    // using an index of 500 or more.
    EveryBag() : elements(500) {}

    // The ASSERT macros leave only this function when they fail, not the test that called it.
    // Callers therefore wrap the call in ASSERT_NO_FATAL_FAILURE; without that a test would go on
    // with a bag already known to be wrong.
    void ExpectHolds(Bag &bag, const std::vector<Element *> &expected)
    {
        int n = static_cast<int>(expected.size());
        ASSERT_EQ(bag.Count(), n);
        // Walks up and then straight back down, so a bag that remembers its last position must
        // step correctly both ways and turn round at the end.
        for (int i = 0; i < n; i++)
            ASSERT_EQ(bag.NthObject(i), expected[i]) << "forward at " << i;
        for (int i = n - 1; i >= 0; i--)
            ASSERT_EQ(bag.NthObject(i), expected[i]) << "backward at " << i;
        // Both neighbours of the valid range must give null. For an empty bag these are positions
        // -1 and 0.
        EXPECT_EQ(bag.NthObject(-1), nullptr);
        EXPECT_EQ(bag.NthObject(n), nullptr);
    }

    Elements<Element> elements;
};

using AllBags =
    ::testing::Types<cBagStrovaBlockUnit, cBagStrovaEdgeSet, cBagStrovaGeobodyPart, cBagStrovaHistory,
                     cBagStrovaHistoryObject, cBagStrovaPolyLine, cBagStrovaPolyLineStub, cBagStrovaProperty,
                     cBagStrovaPropertyGroup, cBagStrovaSection, cBagStrovaStairSteppedFault, cBagStrovaSurfaceCell,
                     cBagStrovaSurfaceToGrid, cBagStrovaTriangleVertex, cBagStrovaTrimLoop, cBagStrovaWellboreCell,
                     cBagStrovaWellboreSurface>;

// Puts the class name in place of a running number in the names GoogleTest reports, so a failure
// shows which bag it belongs to.
class BagNames
{
public:
    // The null pointer only selects the BagName overload by its type and is never dereferenced.
    template <class Bag>
    static std::string GetName(int)
    {
        return BagName(static_cast<Bag *>(nullptr));
    }

private:
// The # operator turns the macro's argument into a string literal, so the reported name is the
// class name as spelled in the list below. A bag added to AllBags also needs a line here, or
// GetName finds no overload for it and the file does not compile.
#define STROVA_BAG_NAME(Bag)                                                                                           \
    static std::string BagName(Bag *)                                                                                  \
    {                                                                                                                  \
        return #Bag;                                                                                                   \
    }
    STROVA_BAG_NAME(cBagStrovaBlockUnit)
    STROVA_BAG_NAME(cBagStrovaEdgeSet)
    STROVA_BAG_NAME(cBagStrovaGeobodyPart)
    STROVA_BAG_NAME(cBagStrovaHistory)
    STROVA_BAG_NAME(cBagStrovaHistoryObject)
    STROVA_BAG_NAME(cBagStrovaPolyLine)
    STROVA_BAG_NAME(cBagStrovaPolyLineStub)
    STROVA_BAG_NAME(cBagStrovaProperty)
    STROVA_BAG_NAME(cBagStrovaPropertyGroup)
    STROVA_BAG_NAME(cBagStrovaSection)
    STROVA_BAG_NAME(cBagStrovaStairSteppedFault)
    STROVA_BAG_NAME(cBagStrovaSurfaceCell)
    STROVA_BAG_NAME(cBagStrovaSurfaceToGrid)
    STROVA_BAG_NAME(cBagStrovaTriangleVertex)
    STROVA_BAG_NAME(cBagStrovaTrimLoop)
    STROVA_BAG_NAME(cBagStrovaWellboreCell)
    STROVA_BAG_NAME(cBagStrovaWellboreSurface)
#undef STROVA_BAG_NAME
};

} // namespace

TYPED_TEST_SUITE(EveryBag, AllBags, BagNames);

TYPED_TEST(EveryBag, NewBagIsEmpty)
{
    TypeParam bag;
    EXPECT_EQ(bag.Count(), 0);
    EXPECT_EQ(bag.NthObject(0), nullptr);
    EXPECT_EQ(bag.NthObject(-1), nullptr);
    // Removal returns how many elements went. At this point there is no tree yet, so the bag must
    // answer 0 without one.
    EXPECT_EQ(bag -= this->elements.At(0), 0);
    // The tree comes with the first element.
    EXPECT_EQ(A::BagTree(bag), nullptr);
    bag += this->elements.At(0);
    EXPECT_NE(A::BagTree(bag), nullptr);
    EXPECT_EQ(bag.Count(), 1);
}

TYPED_TEST(EveryBag, RemovalKeepsTheOrderOfTheRest)
{
    TypeParam bag;
    // The indices 3, 1, 2 are out of address order on purpose of the check: a bag sorted by
    // address would return b, c, a and fail.
    auto *a = this->elements.At(3);
    auto *b = this->elements.At(1);
    auto *c = this->elements.At(2);
    bag += a;
    bag += b;
    bag += c;
    ASSERT_NO_FATAL_FAILURE(this->ExpectHolds(bag, {a, b, c}));
    EXPECT_EQ(bag -= b, 1);
    ASSERT_NO_FATAL_FAILURE(this->ExpectHolds(bag, {a, c}));
    // Removing an element that is no longer there returns 0 and leaves the other two alone.
    EXPECT_EQ(bag -= b, 0);
    // An element added again goes to the end and does not get its former place between a and c
    // back.
    bag += b;
    ASSERT_NO_FATAL_FAILURE(this->ExpectHolds(bag, {a, c, b}));
}

TYPED_TEST(EveryBag, AnElementIsHeldOnce)
{
    TypeParam bag;
    auto *a = this->elements.At(7);
    bag += a;
    bag += a;
    EXPECT_EQ(bag.Count(), 1);
    // Two additions of the same element need only one removal, which shows that the second
    // addition left nothing behind.
    EXPECT_EQ(bag -= a, 1);
    EXPECT_EQ(bag.Count(), 0);
    EXPECT_EQ(bag.NthObject(0), nullptr);
    EXPECT_EQ(bag -= a, 0);
}

TYPED_TEST(EveryBag, RandomSequenceMatchesAnOrderedList)
{
    using Element = typename TestFixture::Element;
    // The fixed seed repeats the same sequence from run to run, so a failing step can be
    // reproduced.
    std::mt19937 random(1234);
    TypeParam bag;
    std::vector<Element *> expected;
    for (int step = 0; step < 1200; step++) {
        // With only 150 possible elements in 1200 steps, additions of held elements and removals
        // of absent ones both come up often.
        Element *e = this->elements.At(std::uniform_int_distribution<int>(0, 149)(random));
        auto at = std::find(expected.begin(), expected.end(), e);
        bool held = at != expected.end();
        // The odds change every 200 steps, so the bag grows and shrinks by turns. At step 150 the
        // phase is 0 and 70 in 100 steps add; at step 250 it is 1 and only 35 in 100 do.
        if (std::uniform_int_distribution<int>(0, 99)(random) < ((step / 200) % 2 == 0 ? 70 : 35)) {
            bag += e;
            // The model must skip a held element just as the bag does, or the two counts would
            // drift apart.
            if (!held)
                expected.push_back(e);
        } else {
            ASSERT_EQ(bag -= e, held ? 1 : 0);
            if (held)
                expected.erase(at);
        }
        // The full walk runs on every tenth step only, to keep the test short; the steps between
        // compare just the counts.
        if (step % 10 == 0) {
            ASSERT_NO_FATAL_FAILURE(this->ExpectHolds(bag, expected)) << "step " << step;
        } else {
            ASSERT_EQ(bag.Count(), static_cast<int>(expected.size()));
        }
    }
    ASSERT_NO_FATAL_FAILURE(this->ExpectHolds(bag, expected));
}

// The bag owns its tree and nothing else: the elements it referred to are
// untouched when it goes (the sanitizers would see a stray free).
TYPED_TEST(EveryBag, DestroyingTheBagLeavesTheElements)
{
    {
        // The inner block ends the bag's life before the cells are looked at.
        TypeParam bag;
        for (int i = 0; i < 100; i++)
            bag += this->elements.At(i);
    }
    for (int i = 0; i < 100; i++)
        EXPECT_EQ(this->elements.cells[i], 0);
}

// The IJ surface drops its references in one go.
template <class Bag>
class EmptiedBag : public EveryBag<Bag>
{
};

using EmptiableBags = ::testing::Types<cBagStrovaSurfaceCell, cBagStrovaStairSteppedFault>;
TYPED_TEST_SUITE(EmptiedBag, EmptiableBags, BagNames);

TYPED_TEST(EmptiedBag, EmptySelfStartsAFreshTree)
{
    TypeParam bag;
    for (int i = 0; i < 45; i++)
        bag += this->elements.At(i);
    A::BagEmptySelf(bag);
    EXPECT_EQ(bag.Count(), 0);
    EXPECT_EQ(bag.NthObject(0), nullptr);
    EXPECT_EQ(bag -= this->elements.At(3), 0);
    // An emptied bag differs from a new one: it has a tree with an empty first chunk, where a new
    // bag has no tree. Code that asks whether a bag is empty should go by Count and not by a null
    // tree.
    ASSERT_NE(A::BagTree(bag), nullptr);
    EXPECT_EQ(A::ChunkCount(A::TreeListHead(*A::BagTree(bag))), 0);
    bag += this->elements.At(3);
    bag += this->elements.At(1);
    ASSERT_NO_FATAL_FAILURE(this->ExpectHolds(bag, {this->elements.At(3), this->elements.At(1)}));
    // The second call meets a bag that is already empty and must leave it so.
    A::BagEmptySelf(bag);
    A::BagEmptySelf(bag);
    EXPECT_EQ(bag.Count(), 0);
}

// A loop over every position is one step per call, in either direction.
TEST(BagWalk, ManyElementsInInsertionOrder)
{
    // The size makes slow walks show. Starting from the head on each call would take about 200000
    // * 200000 / 2, or 20 billion, steps for one pass.
    const int n = 200000;
    Elements<StrovaWellboreCell> elements(n);
    std::vector<int> order(n);
    for (int i = 0; i < n; i++)
        order[i] = i;
    // Shuffling makes insertion order differ from address order, so returning elements by address
    // cannot pass.
    std::shuffle(order.begin(), order.end(), std::mt19937(17));
    cBagStrovaWellboreCell bag;
    for (int i : order)
        bag += elements.At(i);
    ASSERT_EQ(bag.Count(), n);
    for (int i = 0; i < bag.Count(); i++)
        ASSERT_EQ(bag.NthObject(i), elements.At(order[i]));
    for (int i = bag.Count() - 1; i >= 0; i--)
        ASSERT_EQ(bag.NthObject(i), elements.At(order[i]));
    // Removing every other element keeps the rest in order.
    for (int i = 0; i < n; i += 2)
        ASSERT_EQ(bag -= elements.At(order[i]), 1);
    // The even places are gone, so position i now holds what was inserted at 2 * i + 1: position 0
    // holds order[1] and position 3 holds order[7].
    ASSERT_EQ(bag.Count(), n / 2);
    for (int i = 0; i < bag.Count(); i++)
        ASSERT_EQ(bag.NthObject(i), elements.At(order[2 * i + 1]));
}

// --- cBagInt ------------------------------------------------------------------

TEST(BagInt, NewListIsEmpty)
{
    cBagInt list;
    EXPECT_EQ(list.Count(), 0);
    // A position outside the list reads as 0, which is also a value the list can hold. Only Count
    // tells the two apart.
    EXPECT_EQ(list.NthObject(0), 0);
    EXPECT_EQ(list.Contains(0), 0);
    EXPECT_EQ(list -= 0, 0);
    EXPECT_EQ(A::BagIntAllocated(list), 10);
}

TEST(BagInt, RemovesTheFirstEqualEntry)
{
    cBagInt list;
    list += 5;
    list += 7;
    list += 5;
    EXPECT_EQ(list.Count(), 3);
    // Only the first 5 goes: 5, 7, 5 becomes 7, 5, and the later entries move down one place.
    EXPECT_EQ(list -= 5, 1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.NthObject(0), 7);
    EXPECT_EQ(list.NthObject(1), 5);
    // Position 2 held a 5 before the removal, so this also checks that a stale slot is not read.
    // Position 10 below is the first beyond the initial room.
    EXPECT_EQ(list.NthObject(2), 0);
    EXPECT_EQ(list.NthObject(10), 0);
    EXPECT_EQ(list.NthObject(-1), 0);
    EXPECT_EQ(list.Contains(5), 1);
    EXPECT_EQ(list.Contains(7), 1);
    EXPECT_EQ(list.Contains(9), 0);
    EXPECT_EQ(list -= 9, 0);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list -= 5, 1);
    EXPECT_EQ(list -= 5, 0);
    EXPECT_EQ(list.Contains(5), 0);
    EXPECT_EQ(list.NthObject(0), 7);
}

TEST(BagInt, RoomGrowsByTen)
{
    cBagInt list;
    struct Step
    {
        int entries;
        int room;
    };
    // Room grows when an entry no longer fits, not when the last slot fills: 10 entries keep 10,
    // the 11th makes it 20, and 95 entries need 100.
    const Step steps[] = {{1, 10}, {10, 10}, {11, 20}, {20, 20}, {21, 30}, {30, 30}, {31, 40}, {95, 100}};
    int added = 0;
    for (const Step &s : steps) {
        // The values run -1000, -997, -994 and so on. Being distinct, they reveal an entry lost or
        // moved during growth, and they let the removal loop below take exactly the last entry
        // each time.
        while (added < s.entries)
            list += -1000 + 3 * added++;
        EXPECT_EQ(list.Count(), s.entries);
        EXPECT_EQ(A::BagIntAllocated(list), s.room) << s.entries << " entries";
    }
    // Growing kept every value in place.
    for (int i = 0; i < added; i++)
        EXPECT_EQ(list.NthObject(i), -1000 + 3 * i);
    // Removal does not give room back.
    while (list.Count() > 0)
        list -= list.NthObject(list.Count() - 1);
    EXPECT_EQ(A::BagIntAllocated(list), 100);
}

TEST(BagInt, RandomSequenceMatchesAVector)
{
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        std::mt19937 random(seed);
        cBagInt list;
        std::vector<int> expected;
        for (int step = 0; step < 2000; step++) {
            // Few distinct values, so that duplicates are common.
            int value = std::uniform_int_distribution<int>(-8, 8)(random);
            if (std::uniform_int_distribution<int>(0, 99)(random) < ((step / 300) % 2 == 0 ? 65 : 35)) {
                list += value;
                expected.push_back(value);
            } else {
                // std::find stops at the first equal entry, which is the one the list must remove
                // too. Erasing a later duplicate would leave the same count but another order.
                auto at = std::find(expected.begin(), expected.end(), value);
                ASSERT_EQ(list -= value, at != expected.end() ? 1 : 0);
                if (at != expected.end())
                    expected.erase(at);
            }
            ASSERT_EQ(list.Count(), static_cast<int>(expected.size()));
            // Probes reach one past the stored range on each side, so -9 and 9 are never in the
            // list and Contains must answer 0 for them.
            int probe = std::uniform_int_distribution<int>(-9, 9)(random);
            ASSERT_EQ(list.Contains(probe),
                      std::find(expected.begin(), expected.end(), probe) != expected.end() ? 1 : 0);
        }
        for (int i = 0; i < static_cast<int>(expected.size()); i++)
            ASSERT_EQ(list.NthObject(i), expected[i]);
        EXPECT_EQ(list.NthObject(static_cast<int>(expected.size())), 0);
    }
}
