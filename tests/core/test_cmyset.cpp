/*
 * Uses counted destructions to check that a cMySet owns the pointers added to it: an element must
 * be destroyed once, whether it is removed, dropped by emptying or still held when the set is
 * deleted. The fixture's Fill creates the elements on the heap, and their destructors add to a
 * counter in the fixture that the tests compare with the expected number. Room is read through
 * StrovaTestAccess, apart from Count().
 */
#include "cSet.h"
#include "test_access.h"

#include <gtest/gtest.h>

namespace {

// Counts its own destruction, so the set's ownership can be checked.
class Tracked
{
public:
    Tracked(int tagIn, int *deathsIn) : tag(tagIn), deaths(deathsIn) {}
    ~Tracked() { ++*deaths; }
    int tag;

private:
    int *deaths;
};

class cMySetTest : public testing::Test
{
protected:
    // Fills the set with elements tagged 0 .. n-1.
    void Fill(cMySet<Tracked> &set, int n)
    {
        for (int t = 0; t < n; t++)
            set += new Tracked(t, &deaths);
    }

    // Outlives the sets and elements local to a test body, whose destructors still write to it.
    int deaths = 0;
};

TEST_F(cMySetTest, StartsEmptyWithRoomForTenAndGrowsByTen)
{
    cMySet<Tracked> set;
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(StrovaTestAccess::MySetAllocated(set), 10);
    Fill(set, 10);
    EXPECT_EQ(StrovaTestAccess::MySetAllocated(set), 10);
    // The eleventh element no longer fits in 10 places, so the room goes to 20; the 21st, tagged
    // 20, takes it to 30.
    set += new Tracked(10, &deaths);
    EXPECT_EQ(StrovaTestAccess::MySetAllocated(set), 20);
    for (int t = 11; t < 21; t++)
        set += new Tracked(t, &deaths);
    EXPECT_EQ(StrovaTestAccess::MySetAllocated(set), 30);
    ASSERT_EQ(set.Count(), 21);
    for (int t = 0; t < 21; t++)
        EXPECT_EQ(set.NthObject(t)->tag, t);
    EXPECT_EQ(deaths, 0);
}

TEST_F(cMySetTest, NthObjectOutOfRangeIsNull)
{
    cMySet<Tracked> set;
    EXPECT_EQ(set.NthObject(0), nullptr);
    Fill(set, 3);
    EXPECT_EQ(set.NthObject(-1), nullptr);
    EXPECT_EQ(set.NthObject(3), nullptr);
    EXPECT_NE(set.NthObject(2), nullptr);
}

TEST_F(cMySetTest, RemovingAnObjectDeletesTheFirstIdenticalOneAndClosesUp)
{
    cMySet<Tracked> set;
    Fill(set, 4);
    Tracked *second = set.NthObject(1);
    EXPECT_EQ(set -= second, 1);
    EXPECT_EQ(deaths, 1);
    ASSERT_EQ(set.Count(), 3);
    EXPECT_EQ(set.NthObject(0)->tag, 0);
    EXPECT_EQ(set.NthObject(1)->tag, 2);
    EXPECT_EQ(set.NthObject(2)->tag, 3);
}

TEST_F(cMySetTest, RemovingAnObjectNotHeldChangesNothing)
{
    cMySet<Tracked> set;
    Fill(set, 2);
    // Carries the same tag as a held element, so only a comparison of addresses leaves the set
    // alone. It lives on the stack and must not be deleted by the set.
    Tracked outsider(1, &deaths);
    EXPECT_EQ(set -= &outsider, 0);
    EXPECT_EQ(set -= static_cast<Tracked *>(nullptr), 0);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(set.Count(), 2);
}

TEST_F(cMySetTest, RemovingByPlaceDeletesThatElement)
{
    cMySet<Tracked> set;
    Fill(set, 3);
    EXPECT_EQ(set -= -1, 0);
    EXPECT_EQ(set -= 3, 0);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(set -= 0, 1);
    EXPECT_EQ(deaths, 1);
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(set.NthObject(0)->tag, 1);
    EXPECT_EQ(set.NthObject(1)->tag, 2);
    // Places have moved up: place 1 now holds tag 2, so tag 1 stays behind.
    EXPECT_EQ(set -= 1, 1);
    ASSERT_EQ(set.Count(), 1);
    EXPECT_EQ(set.NthObject(0)->tag, 1);
    EXPECT_EQ(deaths, 2);
}

TEST_F(cMySetTest, EmptySelfDeletesEveryElementAndKeepsTheRoom)
{
    cMySet<Tracked> set;
    Fill(set, 15);
    set.EmptySelf();
    EXPECT_EQ(deaths, 15);
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(set.NthObject(0), nullptr);
    EXPECT_EQ(StrovaTestAccess::MySetAllocated(set), 20);
    Fill(set, 20);
    EXPECT_EQ(StrovaTestAccess::MySetAllocated(set), 20);
    EXPECT_EQ(set.Count(), 20);
}

TEST_F(cMySetTest, DeletingTheSetDeletesWhatItHolds)
{
    cMySet<Tracked> *set = new cMySet<Tracked>;
    Fill(*set, 12);
    Tracked *removed = set->NthObject(5);
    *set -= removed;
    // One removed here and 11 left for the set's destructor make 12; deleting the removed one
    // again would give 13.
    EXPECT_EQ(deaths, 1);
    delete set;
    EXPECT_EQ(deaths, 12);
}

} // namespace
