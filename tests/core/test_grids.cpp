/*
 * Pins how the 2D and 3D float grids map indexes onto one flat buffer, with the first index
 * varying fastest. Tests hand a grid a caller's buffer and compare element addresses, so a grid
 * that copied the data would fail, or pass null and check the storage the grid makes for itself. A
 * caller's buffer must stay usable after its grid is deleted.
 */
#include "SKV2DArray.h"
#include "SKV3DArray.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Index2D
{
    // entry is i + 3 * j in the 3 x 2 grid, so (2, 1) gives 2 + 3 = 5.
    int i, j, entry;
};

// A 3 x 2 grid: i varies fastest.
const Index2D kEntries2D[] = {
    {0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {0, 1, 3}, {2, 1, 5},
};

TEST(SKV2DArrayTest, ElementsAddressTheCallersBufferIFastest)
{
    std::vector<float> buffer = {0, 1, 2, 3, 4, 5};
    SKV2DArray grid(3, 2, buffer.data());
    EXPECT_EQ(grid.Array(), buffer.data());
    EXPECT_EQ(grid.ArrayLength(), 6);
    for (const Index2D &c : kEntries2D) {
        SCOPED_TRACE(testing::Message() << "(" << c.i << ", " << c.j << ")");
        EXPECT_EQ(&grid.Ndx(c.i, c.j), &buffer[c.entry]);
        EXPECT_EQ(grid.Value(c.i, c.j), static_cast<float>(c.entry));
    }
}

TEST(SKV2DArrayTest, TwoByThreeElementOneTwoIsEntryFiveAndTheBufferOutlivesTheGrid)
{
    // On the heap so that a grid freeing a buffer it does not own is caught.
    std::vector<float> buffer(6, 0.0f);
    SKV2DArray *grid = new SKV2DArray(2, 3, buffer.data());
    // With two elements to a row, (1, 2) is entry 1 + 2 * 2 = 5 and (0, 1) is entry 2.
    grid->Set(1, 2, 7.5f);
    EXPECT_EQ(buffer[5], 7.5f);
    grid->Ndx(0, 1) = -2.0f;
    EXPECT_EQ(buffer[2], -2.0f);
    EXPECT_EQ(grid->Value(0, 1), -2.0f);
    delete grid;
    buffer[5] += 1.0f;
    EXPECT_EQ(buffer[5], 8.5f);
}

TEST(SKV2DArrayTest, WithoutABufferTheGridAllocatesItsOwn)
{
    SKV2DArray grid(3, 2, nullptr);
    ASSERT_NE(grid.Array(), nullptr);
    EXPECT_EQ(grid.ArrayLength(), 6);
    // The values differ per element, so a swapped index order shows: (2, 1) puts 21 in entry 5,
    // and (1, 0) puts 10 in entry 1.
    for (int j = 0; j < 2; j++)
        for (int i = 0; i < 3; i++)
            grid.Set(i, j, static_cast<float>(10 * i + j));
    EXPECT_EQ(grid.Value(2, 1), 21.0f);
    EXPECT_EQ(grid.Array()[5], 21.0f);
    EXPECT_EQ(grid.Array()[1], 10.0f);
}

struct Index3D
{
    // entry is i + 2 * j + 6 * k, so (1, 2, 3) gives 1 + 4 + 18 = 23.
    int i, j, k, entry;
};

// A 2 x 3 x 4 grid: i fastest, then j, then k.
const Index3D kEntries3D[] = {
    {1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 6}, {1, 2, 0, 5}, {0, 0, 3, 18}, {1, 2, 3, 23},
};

TEST(SKV3DArrayTest, ElementsAddressTheCallersBufferIThenJThenK)
{
    std::vector<float> buffer(24);
    for (int n = 0; n < 24; n++)
        buffer[n] = static_cast<float>(n);
    SKV3DArray *grid = new SKV3DArray(2, 3, 4, buffer.data());
    EXPECT_EQ(grid->Array(), buffer.data());
    EXPECT_EQ(grid->ArrayLength(), 24);
    for (const Index3D &c : kEntries3D) {
        SCOPED_TRACE(testing::Message() << "(" << c.i << ", " << c.j << ", " << c.k << ")");
        EXPECT_EQ(&grid->Ndx(c.i, c.j, c.k), &buffer[c.entry]);
        EXPECT_EQ(grid->Value(c.i, c.j, c.k), static_cast<float>(c.entry));
    }
    grid->Set(1, 2, 3, -1.0f);
    EXPECT_EQ(buffer[23], -1.0f);
    delete grid;
    buffer[23] = 4.0f;
    EXPECT_EQ(buffer[23], 4.0f);
}

TEST(SKV3DArrayTest, TwoCubedElementOneZeroOneIsEntryFive)
{
    std::vector<float> buffer = {0, 1, 2, 3, 4, 5, 6, 7};
    SKV3DArray grid(2, 2, 2, buffer.data());
    EXPECT_EQ(grid.Value(1, 0, 1), 5.0f);
}

TEST(SKV3DArrayTest, WithoutABufferTheGridAllocatesItsOwn)
{
    SKV3DArray grid(2, 3, 4, nullptr);
    ASSERT_NE(grid.Array(), nullptr);
    EXPECT_EQ(grid.ArrayLength(), 24);
    for (int n = 0; n < 24; n++)
        grid.Array()[n] = 0.0f;
    grid.Ndx(1, 2, 3) = 3.0f;
    // (0, 1, 2) is entry 0 + 2 + 12 = 14.
    grid.Set(0, 1, 2, 2.0f);
    EXPECT_EQ(grid.Array()[23], 3.0f);
    EXPECT_EQ(grid.Array()[14], 2.0f);
    EXPECT_EQ(grid.Value(0, 1, 2), 2.0f);
}

} // namespace
