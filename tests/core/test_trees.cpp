/*
 * Holds two multiway search trees, one ordered by object address and one by identifier, against
 * plain containers that get the same additions and removals. CheckSubtree walks the real nodes of
 * either tree; CheckTree adds the pointer tree's second structure, a linked list of chunks in
 * insertion order, and CheckIdTree adds lookups by identifier. Small trees with known keys pin
 * single moves of keys between nodes, and seeded random runs repeat the checks while the trees
 * grow and shrink. The checks use fatal assertions, which end only the function they stand in, so
 * calls to them are wrapped in ASSERT_NO_FATAL_FAILURE.
 */
#include "StrovaContext.h"
#include "StrovaIdTree.h"
#include "StrovaIdTreeNode.h"
#include "StrovaListNode.h"
#include "StrovaObject.h"
#include "StrovaTree.h"
#include "StrovaTreeNode.h"
#include "test_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

namespace {

using A = StrovaTestAccess;

// Keys a node can hold, and also the number of members in one chunk of the insertion list.
const int kRoom = 20;
// One less than the keys: a branch sits between two neighbouring keys, so k keys have k - 1
// branches.
const int kBranchRoom = 19;

// Addresses are ordered as integers, because < on pointers says nothing reliable about objects
// that are not in one array.
std::uintptr_t Address(void *p)
{
    return reinterpret_cast<std::uintptr_t>(p);
}

// Members are addresses of elements of one array, so their order is known.
struct Pool
{
    // The vector gets its size once and is not resized, so the addresses handed out stay valid.
    explicit Pool(int size) : cells(size) {}
    void *At(int i) { return &cells[i]; }
    // Reverses At. The pointer must come from this pool, as the subtraction has no meaning
    // otherwise.
    int IndexOf(void *p) { return static_cast<int>(static_cast<long *>(p) - cells.data()); }
    std::vector<long> cells;
};

// --- structural checks --------------------------------------------------------

// Walks one subtree: shape, bounds and parent links; appends its keys in order.
template <class Node, class KeyOf>
void CheckSubtree(Node *node, Node *parent, bool haveLow, std::intmax_t low, bool haveHigh, std::intmax_t high,
                  KeyOf keyOf, std::vector<Node *> &nodes, std::vector<std::intmax_t> &keys, int depth)
{
    // The parent link has to name the node from which this walk came; for the root that is null.
    ASSERT_EQ(A::TreeNodeParent(node), parent);
    ASSERT_LT(depth, 100000);
    // Nodes are gathered on the way down, so that CheckTree can visit their leaves again once the
    // list has been walked.
    nodes.push_back(node);
    int k = A::TreeNodeKeyCount(node);
    ASSERT_EQ(A::TreeNodeKeyRoom(node), kRoom);
    ASSERT_LE(k, kRoom);
    // Only the root may be without keys; another node that runs empty has to be taken out of the
    // tree.
    if (parent != nullptr) {
        ASSERT_GE(k, 1) << "a node other than the root is empty";
    }
    for (int i = 0; i < k; i++) {
        std::intmax_t key = keyOf(node, i);
        // Strictly ascending, so a key that was filed twice in one node fails as well.
        if (i > 0) {
            ASSERT_LT(keyOf(node, i - 1), key) << "keys not strictly ascending";
        }
        // The root has no bounds, but each branch has both: the keys to its left and right in the
        // parent. They are exclusive, since those keys live in the parent and not in the branch.
        if (haveLow) {
            ASSERT_LT(low, key);
        }
        if (haveHigh) {
            ASSERT_LT(key, high);
        }
    }
    int b = A::TreeNodeBranchCount(node);
    // A node without branches must have no room for them either, also when it was an inner node
    // before.
    if (b == 0) {
        ASSERT_EQ(A::TreeNodeBranchRoom(node), 0);
        for (int i = 0; i < k; i++)
            keys.push_back(keyOf(node, i));
        return;
    }
    // An inner node needs at least two keys, because its first branch lies between the first and
    // the second.
    ASSERT_GE(k, 2);
    ASSERT_EQ(b, k - 1) << "inner node with " << k << " keys";
    ASSERT_EQ(A::TreeNodeBranchRoom(node), kBranchRoom);
    // Key i comes first, then the branch behind it, then key i + 1. In this order the keys of a
    // sound tree come out sorted, and the smallest and largest members are the first and last key
    // of the root.
    for (int i = 0; i < k; i++) {
        keys.push_back(keyOf(node, i));
        // There is no branch behind the last key. A fatal failure in the nested call ends that
        // call only; the walk goes on and the wrapper at the top stops the test.
        if (i < b)
            CheckSubtree(A::TreeNodeBranch(node, i), node, true, keyOf(node, i), true, keyOf(node, i + 1), keyOf, nodes,
                         keys, depth + 1);
    }
}

// Counts levels: a root without branches gives 1.
int DepthOf(StrovaTreeNode *node)
{
    int deepest = 0;
    for (int i = 0; i < A::TreeNodeBranchCount(node); i++)
        deepest = std::max(deepest, DepthOf(A::TreeNodeBranch(node, i)));
    return deepest + 1;
}

// Everything a pointer tree promises about itself, against the members in
// insertion order.
void CheckTree(StrovaTree &tree, const std::vector<void *> &expectedOrder)
{
    ASSERT_EQ(tree.Count(), static_cast<int>(expectedOrder.size()));

    std::vector<StrovaTreeNode *> nodes;
    std::vector<std::intmax_t> keys;
    // A key of this tree is the address of the object that the Leaf points to, not the Leaf
    // itself.
    auto keyOf = [](StrovaTreeNode *node, int i) {
        return static_cast<std::intmax_t>(Address(A::TreeNodeLeaf(node, i)->object));
    };
    // User-space addresses lie below 2^63, so intmax_t keeps their order.
    ASSERT_NO_FATAL_FAILURE(
        CheckSubtree<StrovaTreeNode>(A::TreeRoot(tree), nullptr, false, 0, false, 0, keyOf, nodes, keys, 0));

    std::vector<std::intmax_t> sorted;
    // The walk must yield the members exactly: a lost, doubled or foreign key makes the two
    // sequences differ.
    for (void *p : expectedOrder)
        sorted.push_back(static_cast<std::intmax_t>(Address(p)));
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(keys, sorted) << "keys differ from the members";

    // The list: linked both ways, every member in exactly one chunk, in order.
    StrovaListNode *head = A::TreeListHead(tree);
    // Even an empty tree has a chunk, so there is a head to look at.
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(A::ChunkLeft(head), nullptr);
    std::vector<void *> listed;
    // Filled during the walk along the list and used afterwards to check the link from each Leaf
    // back to its chunk.
    std::map<void *, StrovaListNode *> chunkOf;
    int chunks = 0;
    StrovaListNode *last = nullptr;
    for (StrovaListNode *chunk = head; chunk != nullptr; chunk = A::ChunkRight(chunk)) {
        // The left link is compared with the chunk visited before, so both directions are checked
        // in one pass.
        ASSERT_EQ(A::ChunkLeft(chunk), last);
        ASSERT_LE(A::ChunkCount(chunk), kRoom);
        ASSERT_GE(A::ChunkCount(chunk), 0);
        for (int i = 0; i < A::ChunkCount(chunk); i++) {
            void *entry = A::ChunkEntry(chunk, i);
            ASSERT_EQ(chunkOf.count(entry), 0u) << "member listed twice";
            chunkOf[entry] = chunk;
            listed.push_back(entry);
        }
        last = chunk;
        chunks++;
    }
    ASSERT_EQ(A::TreeListFoot(tree), last);
    // An empty chunk is allowed only as the sole one, which is the state of an empty tree.
    if (chunks > 1) {
        for (StrovaListNode *chunk = head; chunk != nullptr; chunk = A::ChunkRight(chunk))
            ASSERT_GT(A::ChunkCount(chunk), 0) << "empty chunk among " << chunks;
    }
    ASSERT_EQ(listed, expectedOrder);

    // Each Leaf names the chunk that lists its member.
    for (StrovaTreeNode *node : nodes) {
        for (int i = 0; i < A::TreeNodeKeyCount(node); i++) {
            Leaf *leaf = A::TreeNodeLeaf(node, i);
            auto found = chunkOf.find(leaf->object);
            ASSERT_NE(found, chunkOf.end());
            // listNode ties the sorted tree to the insertion list. Whenever a member moves to
            // another node or chunk, this link has to stay right.
            ASSERT_EQ(leaf->listNode, found->second);
        }
    }
}

void CheckIdTree(StrovaIdTree &tree, const std::map<int, StrovaObject *> &expected)
{
    ASSERT_EQ(tree.Count(), static_cast<int>(expected.size()));
    std::vector<StrovaIdTreeNode *> nodes;
    std::vector<std::intmax_t> keys;
    // Keys are objects here, and they are ordered by what Identifier() returns.
    auto keyOf = [](StrovaIdTreeNode *node, int i) {
        return static_cast<std::intmax_t>(A::IdTreeNodeKey(node, i)->Identifier());
    };
    ASSERT_NO_FATAL_FAILURE(
        CheckSubtree<StrovaIdTreeNode>(A::IdTreeRoot(tree), nullptr, false, 0, false, 0, keyOf, nodes, keys, 0));
    // A std::map runs through its keys in ascending order, so the identifiers need no sorting
    // before they are compared.
    std::vector<std::intmax_t> ids;
    for (auto &entry : expected)
        ids.push_back(entry.first);
    ASSERT_EQ(keys, ids);
    for (auto &entry : expected)
        ASSERT_EQ(tree.Find(entry.first), entry.second);
}

// Positional access: forward, backward, random; and ascending-address order.
void CheckAccess(StrovaTree &tree, const std::vector<void *> &order, std::mt19937 &random)
{
    int n = static_cast<int>(order.size());
    // Walks up and then down one place at a time, the way a cursor kept between calls gets used;
    // the random probes below make it jump.
    for (int i = 0; i < n; i++)
        ASSERT_EQ(tree.NthObject(i), order[i]) << "forward at " << i;
    for (int i = n - 1; i >= 0; i--)
        ASSERT_EQ(tree.NthObject(i), order[i]) << "backward at " << i;
    // The test for n > 0 keeps an empty tree away from the distribution, whose upper bound would
    // be -1 and thus below its lower one.
    for (int probe = 0; probe < 4 && n > 0; probe++) {
        int i = std::uniform_int_distribution<int>(0, n - 1)(random);
        ASSERT_EQ(tree.NthObject(i), order[i]) << "random at " << i;
        // Asks for the same place again, when the cursor already stands there.
        ASSERT_EQ(tree.NthObject(i), order[i]) << "again at " << i;
    }
    // Positions outside 0 to n - 1 give null, also directly after calls that were answered.
    EXPECT_EQ(tree.NthObject(-1), nullptr);
    EXPECT_EQ(tree.NthObject(n), nullptr);

    std::vector<void *> sorted(order);
    std::sort(sorted.begin(), sorted.end(), [](void *a, void *b) { return Address(a) < Address(b); });
    // TreeTraversal counts by ascending address, NthObject by the order of addition. Both number
    // their places from 0.
    for (int i = 0; i < n; i++)
        ASSERT_EQ(tree.TreeTraversal(i), sorted[i]) << "ascending at " << i;
    for (int i = n - 1; i >= 0; i--)
        ASSERT_EQ(tree.TreeTraversal(i), sorted[i]) << "descending at " << i;
    for (int probe = 0; probe < 2 && n > 0; probe++) {
        int i = std::uniform_int_distribution<int>(0, n - 1)(random);
        ASSERT_EQ(tree.TreeTraversal(i), sorted[i]) << "random place " << i;
    }
    EXPECT_EQ(tree.TreeTraversal(-1), nullptr);
    EXPECT_EQ(tree.TreeTraversal(n), nullptr);
}

// Keys of a node as pool indices, for shape tests.
std::vector<int> KeysOf(Pool &pool, StrovaTreeNode *node)
{
    // Covers this one node in key order; the branches below it are left out.
    std::vector<int> keys;
    for (int i = 0; i < A::TreeNodeKeyCount(node); i++)
        keys.push_back(pool.IndexOf(A::TreeNodeLeaf(node, i)->object));
    return keys;
}

// Includes the upper end when a step lands on it: Range(10, 200, 10) has 20 values. The step has
// to be positive, or the loop would not end.
std::vector<int> Range(int from, int to, int step)
{
    std::vector<int> values;
    for (int v = from; v <= to; v += step)
        values.push_back(v);
    return values;
}

} // namespace

// --- pointer tree: shapes of the individual moves ------------------------------

// Pool indices stand for keys; multiples of 10 leave room to insert between.
class PointerTreeShape : public ::testing::Test
{
protected:
    // Tests may use indices 0 to 999. Their order is the order of the addresses.
    PointerTreeShape() : pool(1000) {}

    // The record in order takes a member only once, since the tree is expected to ignore a second
    // addition.
    void Add(int index)
    {
        tree.Add(pool.At(index));
        if (std::find(order.begin(), order.end(), pool.At(index)) == order.end())
            order.push_back(pool.At(index));
    }
    // Updates the record by itself and hands back the tree's answer, so a test can check the
    // answer and Check can compare the two.
    STROVABOOL Delete(int index)
    {
        STROVABOOL removed = tree.Delete(pool.At(index));
        auto at = std::find(order.begin(), order.end(), pool.At(index));
        if (at != order.end())
            order.erase(at);
        return removed;
    }
    StrovaTreeNode *Root() { return A::TreeRoot(tree); }
    StrovaTreeNode *Branch(int i) { return A::TreeNodeBranch(Root(), i); }
    std::vector<int> Keys(StrovaTreeNode *node) { return KeysOf(pool, node); }

    // Root {10, 110, 200} over leaves {20..100} and {120..190}: the first 20
    // members 10..200 in a shuffled order followed by the 21st, 205.
    void BuildTwoLeaves()
    {
        std::vector<int> first = Range(10, 200, 10);
        // The order of these 20 does not matter to the nodes: they fit into one leaf, which keeps
        // them sorted.
        std::shuffle(first.begin(), first.end(), std::mt19937(7));
        for (int v : first)
            Add(v);
        ASSERT_EQ(Keys(Root()), Range(10, 200, 10));
        // The full leaf first becomes the root {10, 110, 200} with two leaves. 205 is larger than
        // 200, takes its place as last key and pushes 200 down into the second leaf.
        Add(205);
        ASSERT_EQ(Keys(Root()), (std::vector<int>{10, 110, 205}));
        ASSERT_EQ(Keys(Branch(0)), Range(20, 100, 10));
        ASSERT_EQ(Keys(Branch(1)), Range(120, 200, 10));
    }

    // Starts its generator anew on each call, so a check does not depend on how many were made
    // before it.
    void Check()
    {
        std::mt19937 random(1);
        ASSERT_NO_FATAL_FAILURE(CheckTree(tree, order));
        ASSERT_NO_FATAL_FAILURE(CheckAccess(tree, order, random));
    }

    Pool pool;
    StrovaTree tree;
    std::vector<void *> order;
};

TEST_F(PointerTreeShape, NewTreeIsEmpty)
{
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(tree.NthObject(0), nullptr);
    EXPECT_EQ(tree.TreeTraversal(0), nullptr);
    EXPECT_EQ(tree.Delete(pool.At(5)), 0);
    // One chunk serves as head and foot at once until more than its room is needed.
    EXPECT_EQ(A::TreeListHead(tree), A::TreeListFoot(tree));
    EXPECT_EQ(A::ChunkCount(A::TreeListHead(tree)), 0);
    Check();
}

// The 21st member turns the full root leaf into an inner node that keeps the
// smallest, the 11th and the largest of the first 20.
struct TwentyFirstCase
{
    // Becomes part of the test's name, for which googletest takes letters, digits and underscores.
    const char *name;
    int member;
    std::vector<int> root;
    std::vector<int> branch0;
    std::vector<int> branch1;
};

class PointerTreeTwentyFirst : public PointerTreeShape, public ::testing::WithParamInterface<TwentyFirstCase>
{
};

TEST_P(PointerTreeTwentyFirst, RootBecomesInnerNode)
{
    const TwentyFirstCase &c = GetParam();
    std::vector<int> first = Range(10, 200, 10);
    std::shuffle(first.begin(), first.end(), std::mt19937(3));
    for (int v : first)
        Add(v);
    // With 20 keys the root is full but still a leaf; the change of shape comes with the next
    // addition and not with this one.
    EXPECT_EQ(A::TreeNodeBranchCount(Root()), 0);
    EXPECT_EQ(Keys(Root()), Range(10, 200, 10));

    Add(c.member);
    ASSERT_EQ(A::TreeNodeBranchCount(Root()), 2);
    EXPECT_EQ(Keys(Root()), c.root);
    EXPECT_EQ(Keys(Branch(0)), c.branch0);
    EXPECT_EQ(Keys(Branch(1)), c.branch1);
    // The move of keys between nodes leaves the insertion order alone: the newest member is at
    // position 20.
    EXPECT_EQ(tree.NthObject(20), pool.At(c.member));
    Check();
}

// Of the 20 keys in the leaf, those at places 0, 10 and 19 stay: 10, 110 and 200. Places 1 to 9 go
// into the first branch, places 11 to 18 into the second, and then the new member is filed.
INSTANTIATE_TEST_SUITE_P(
    Members, PointerTreeTwentyFirst,
    ::testing::Values(
        // 9 and 8 keys below, the new member filed into the first branch.
        TwentyFirstCase{
            "InFirstBranch", 55, {10, 110, 200}, {20, 30, 40, 50, 55, 60, 70, 80, 90, 100}, Range(120, 190, 10)},
        TwentyFirstCase{
            "InSecondBranch", 115, {10, 110, 200}, Range(20, 100, 10), {115, 120, 130, 140, 150, 160, 170, 180, 190}},
        // A new smallest takes the first key's place and pushes it down.
        TwentyFirstCase{"Smallest", 5, {5, 110, 200}, Range(10, 100, 10), Range(120, 190, 10)},
        TwentyFirstCase{"Largest", 205, {10, 110, 205}, Range(20, 100, 10), Range(120, 200, 10)}),
    [](const ::testing::TestParamInfo<TwentyFirstCase> &info) { return std::string(info.param.name); });

TEST_F(PointerTreeShape, FullLeafLaysOffToItsLeftSibling)
{
    ASSERT_NO_FATAL_FAILURE(BuildTwoLeaves());
    // These all lie between 110 and 205, so they go into the second leaf and fill it: 9 + 11 = 20.
    for (int v : {115, 125, 135, 145, 155, 165, 175, 185, 195, 201, 202})
        Add(v);
    ASSERT_EQ(A::TreeNodeKeyCount(Branch(1)), 20);
    // The separator 110 moves down to the left leaf, the full leaf's first key
    // (115) takes its place and the new key goes in.
    Add(117);
    EXPECT_EQ(Keys(Root()), (std::vector<int>{10, 115, 205}));
    EXPECT_EQ(Keys(Branch(0)), (std::vector<int>{20, 30, 40, 50, 60, 70, 80, 90, 100, 110}));
    // One key left and one came in, so the leaf is still full and the next addition has to lay off
    // again.
    EXPECT_EQ(A::TreeNodeKeyCount(Branch(1)), 20);
    EXPECT_EQ(Keys(Branch(1))[0], 117);
    Check();
    // A key below every key of the full leaf becomes the separator itself.
    Add(116);
    // 115 moves down to the left leaf and 116 goes straight into the root; the full leaf is not
    // touched.
    EXPECT_EQ(Keys(Root()), (std::vector<int>{10, 116, 205}));
    EXPECT_EQ(Keys(Branch(0)).back(), 115);
    EXPECT_EQ(Keys(Branch(1))[0], 117);
    Check();
}

TEST_F(PointerTreeShape, FullLeafLaysOffToItsRightSibling)
{
    ASSERT_NO_FATAL_FAILURE(BuildTwoLeaves());
    // Eleven keys between 10 and 110 bring the first leaf from 9 to 20.
    for (int v : {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22})
        Add(v);
    ASSERT_EQ(A::TreeNodeKeyCount(Branch(0)), 20);
    // No left sibling: the separator 110 moves to the front of the right leaf
    // and the full leaf's last key (100) takes its place.
    Add(23);
    // 100 goes up and 110 goes down, while 23 takes the place that became free in the full leaf.
    EXPECT_EQ(Keys(Root()), (std::vector<int>{10, 100, 205}));
    EXPECT_EQ(Keys(Branch(1))[0], 110);
    EXPECT_EQ(A::TreeNodeKeyCount(Branch(1)), 10);
    EXPECT_EQ(A::TreeNodeKeyCount(Branch(0)), 20);
    Check();
    // A key larger than every key of the full leaf becomes the separator.
    Add(99);
    // The largest key left in the full leaf is 90, so 99 need not enter it: it replaces 100 in the
    // root, and 100 moves to the right.
    EXPECT_EQ(Keys(Root()), (std::vector<int>{10, 99, 205}));
    EXPECT_EQ(Keys(Branch(1))[0], 100);
    Check();
}

TEST_F(PointerTreeShape, FullLeafBetweenFullSiblingsSplitsIntoParent)
{
    ASSERT_NO_FATAL_FAILURE(BuildTwoLeaves());
    for (int v : {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22})
        Add(v);
    for (int v : {115, 125, 135, 145, 155, 165, 175, 185, 195, 201, 202})
        Add(v);
    // Both leaves have to be full. With room in either one the full leaf would pass on a key and
    // the root would get no third branch.
    ASSERT_EQ(A::TreeNodeKeyCount(Branch(0)), 20);
    ASSERT_EQ(A::TreeNodeKeyCount(Branch(1)), 20);
    // Leaf 0 = 11..19, 20, 21, 22, 30..100: its 11th key (21) moves up.
    Add(35);
    ASSERT_EQ(A::TreeNodeBranchCount(Root()), 3);
    // 21 moves into the root, ten keys stay below it and nine go into a new leaf, where 35 makes
    // the tenth. The former second leaf is now Branch(2).
    EXPECT_EQ(Keys(Root()), (std::vector<int>{10, 21, 110, 205}));
    EXPECT_EQ(Keys(Branch(0)), (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(Keys(Branch(1)), (std::vector<int>{22, 30, 35, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(A::TreeNodeKeyCount(Branch(2)), 20);
    Check();
}

// A full leaf whose parent is full too and whose siblings are full turns into
// an inner node itself: the tree deepens below the root.
TEST_F(PointerTreeShape, FullLeafUnderFullParentBecomesInnerNode)
{
    for (int v = 1; v <= 999; v++)
        Add(v);
    Check();
    // Two levels hold at most 20 + 19 * 20 = 400 keys, so 999 members need a third.
    EXPECT_GE(DepthOf(Root()), 3);
}

TEST_F(PointerTreeShape, RemovingInnerKeysPullsNeighboursUp)
{
    ASSERT_NO_FATAL_FAILURE(BuildTwoLeaves());
    // Not the last key: the first key of the branch after it takes its place.
    EXPECT_EQ(Delete(110), 1);
    // 120 rises out of the second leaf and becomes the separator, so the root keeps its three keys
    // and two branches.
    EXPECT_EQ(Keys(Root()), (std::vector<int>{10, 120, 205}));
    EXPECT_EQ(Keys(Branch(1)), Range(130, 200, 10));
    Check();
    // The first key follows the same rule: the branch after it hands up 20.
    EXPECT_EQ(Delete(10), 1);
    EXPECT_EQ(Keys(Root()), (std::vector<int>{20, 120, 205}));
    EXPECT_EQ(Keys(Branch(0)), Range(30, 100, 10));
    Check();
    // The last key: the largest of the last branch.
    EXPECT_EQ(Delete(205), 1);
    EXPECT_EQ(Keys(Root()), (std::vector<int>{20, 120, 200}));
    EXPECT_EQ(Keys(Branch(1)), Range(130, 190, 10));
    Check();
}

TEST_F(PointerTreeShape, EmptiedLastBranchHandsItsSeparatorBack)
{
    ASSERT_NO_FATAL_FAILURE(BuildTwoLeaves());
    // Takes away eight of the nine keys, so that the next removal is the one that empties the
    // leaf.
    for (int v = 120; v <= 190; v += 10)
        EXPECT_EQ(Delete(v), 1);
    ASSERT_EQ(Keys(Branch(1)), (std::vector<int>{200}));
    // Leaf 1 goes with the separator 110, which lands in leaf 0 as its largest.
    EXPECT_EQ(Delete(200), 1);
    // Two keys with one branch is the smallest inner node there can be.
    ASSERT_EQ(A::TreeNodeBranchCount(Root()), 1);
    EXPECT_EQ(Keys(Root()), (std::vector<int>{10, 205}));
    EXPECT_EQ(Keys(Branch(0)), (std::vector<int>{20, 30, 40, 50, 60, 70, 80, 90, 100, 110}));
    Check();
    // Emptying the only branch makes the root a leaf again.
    for (int v = 20; v <= 100; v += 10)
        EXPECT_EQ(Delete(v), 1);
    // Removed apart from the loop above because 110 came into this leaf only with the separator.
    EXPECT_EQ(Delete(110), 1);
    // Two keys remain although nothing lies between them; the node drops its last branch together
    // with the room for branches.
    EXPECT_EQ(A::TreeNodeBranchCount(Root()), 0);
    EXPECT_EQ(A::TreeNodeBranchRoom(Root()), 0);
    EXPECT_EQ(Keys(Root()), (std::vector<int>{10, 205}));
    Check();
}

TEST_F(PointerTreeShape, EmptiedFirstBranchHandsItsSeparatorBack)
{
    ASSERT_NO_FATAL_FAILURE(BuildTwoLeaves());
    // The last removal empties the first leaf. Without it and without 10 the root is {110, 205};
    // 10 is then filed again as the smallest key.
    for (int v = 20; v <= 100; v += 10)
        EXPECT_EQ(Delete(v), 1);
    // Leaf 0 goes with separator 10, which comes back as the first key and
    // pushes the old second key (110) down into the remaining branch.
    ASSERT_EQ(A::TreeNodeBranchCount(Root()), 1);
    EXPECT_EQ(Keys(Root()), (std::vector<int>{10, 205}));
    EXPECT_EQ(Keys(Branch(0)), (std::vector<int>{110, 120, 130, 140, 150, 160, 170, 180, 190, 200}));
    Check();
}

TEST_F(PointerTreeShape, DuplicatesAndNonMembers)
{
    Add(5);
    // The second addition must leave both structures alone; a member listed twice would show in
    // the count of the chunk.
    Add(5);
    EXPECT_EQ(tree.Count(), 1);
    EXPECT_EQ(A::ChunkCount(A::TreeListHead(tree)), 1);
    EXPECT_EQ(Delete(5), 1);
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(tree.NthObject(0), nullptr);
    // Once removed, a member is treated like one that was never there.
    EXPECT_EQ(Delete(5), 0);
    Check();

    // The tree and the record are both empty again at this point, which BuildTwoLeaves needs for
    // its expected shape.
    ASSERT_NO_FATAL_FAILURE(BuildTwoLeaves());
    std::vector<void *> before = order;
    // Larger than every member, smaller than every member, between members.
    for (int v : {999, 1, 15, 111, 204})
        EXPECT_EQ(tree.Delete(pool.At(v)), 0) << v;
    EXPECT_EQ(order, before);
    // The removals above went to the tree directly and bypassed the record, so a member lost by
    // mistake shows here as a difference.
    Check();
    // Re-adding members changes nothing either.
    for (int v : {10, 110, 205, 150})
        Add(v);
    EXPECT_EQ(order, before);
    Check();
}

TEST_F(PointerTreeShape, LastPositionAfterAddIsNewMember)
{
    for (int v : {500, 20, 700, 10, 300}) {
        // Leaves the cursor at the front, so the question after the addition cannot be answered
        // from where the cursor stands.
        tree.NthObject(0);
        Add(v);
        EXPECT_EQ(tree.NthObject(tree.Count() - 1), pool.At(v));
    }
    for (int v = 600; v < 660; v++) {
        // Now from the middle, and with enough members that new chunks are begun on the way.
        tree.NthObject(tree.Count() / 2);
        Add(v);
        EXPECT_EQ(tree.NthObject(tree.Count() - 1), pool.At(v));
    }
    Check();
}

// --- pointer tree: insertion list ----------------------------------------------

TEST_F(PointerTreeShape, RemovingAMiddleChunkUnlinksIt)
{
    std::vector<int> members(41);
    // 997 is prime, so the 41 values differ, and they stay within 1 to 997 and thus inside the
    // pool.
    for (int i = 0; i < 41; i++)
        members[i] = (i * 37) % 997 + 1; // not ascending
    for (int v : members)
        Add(v);
    // 41 members fill two chunks of 20 and begin a third.
    StrovaListNode *head = A::TreeListHead(tree);
    StrovaListNode *middle = A::ChunkRight(head);
    ASSERT_NE(middle, nullptr);
    StrovaListNode *foot = A::ChunkRight(middle);
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(A::ChunkRight(foot), nullptr);
    EXPECT_EQ(A::TreeListFoot(tree), foot);
    EXPECT_EQ(A::ChunkCount(head), 20);
    EXPECT_EQ(A::ChunkCount(middle), 20);
    EXPECT_EQ(A::ChunkCount(foot), 1);
    Check();

    // Members 20 to 39 are the whole content of the middle chunk. When the last of them goes, the
    // chunk goes too, and its neighbours must point at each other.
    for (int i = 20; i < 40; i++)
        EXPECT_EQ(Delete(members[i]), 1);
    EXPECT_EQ(A::TreeListHead(tree), head);
    EXPECT_EQ(A::ChunkRight(head), foot);
    EXPECT_EQ(A::ChunkLeft(foot), head);
    Check();
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(tree.NthObject(i), pool.At(members[i]));
    // Positions close up: the member that was at 40 is now at 20.
    EXPECT_EQ(tree.NthObject(20), pool.At(members[40]));
    EXPECT_EQ(tree.NthObject(21), nullptr);

    // Emptying the head chunk moves the head on.
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(Delete(members[i]), 1);
    EXPECT_EQ(A::TreeListHead(tree), foot);
    EXPECT_EQ(A::ChunkLeft(foot), nullptr);
    Check();
}

TEST_F(PointerTreeShape, EmptyingTheFootChunkMovesTheFootBack)
{
    // 45 members make chunks of 20, 20 and 5.
    for (int v = 1; v <= 45; v++)
        Add(v * 3);
    StrovaListNode *second = A::ChunkRight(A::TreeListHead(tree));
    // These five are the content of the last chunk; the full one before it becomes the foot.
    for (int v = 41; v <= 45; v++)
        EXPECT_EQ(Delete(v * 3), 1);
    EXPECT_EQ(A::TreeListFoot(tree), second);
    EXPECT_EQ(A::ChunkRight(second), nullptr);
    Check();
    // Appending goes on in the (full) foot: a new chunk follows it.
    Add(500);
    EXPECT_EQ(A::ChunkLeft(A::TreeListFoot(tree)), second);
    Check();
}

TEST_F(PointerTreeShape, RemovingEverythingLeavesOneEmptyChunk)
{
    std::vector<int> members;
    // 991 is prime, so the 70 values differ; they run from 2 to at most 992.
    for (int i = 0; i < 70; i++)
        members.push_back((i * 113) % 991 + 2);
    for (int v : members)
        Add(v);
    // Removal in an order unlike that of addition empties chunks at both ends and in the middle.
    std::shuffle(members.begin(), members.end(), std::mt19937(11));
    for (int v : members)
        EXPECT_EQ(Delete(v), 1);
    StrovaListNode *only = A::TreeListHead(tree);
    EXPECT_EQ(A::TreeListFoot(tree), only);
    EXPECT_EQ(A::ChunkLeft(only), nullptr);
    EXPECT_EQ(A::ChunkRight(only), nullptr);
    EXPECT_EQ(A::ChunkCount(only), 0);
    EXPECT_EQ(A::TreeNodeKeyCount(Root()), 0);
    EXPECT_EQ(A::TreeNodeBranchCount(Root()), 0);
    Check();

    Add(42);
    // The chunk that was left is used again and not replaced by a new one.
    EXPECT_EQ(A::TreeListHead(tree), only);
    EXPECT_EQ(A::ChunkEntry(only, 0), pool.At(42));
    EXPECT_EQ(tree.NthObject(0), pool.At(42));
    Check();
}

// Cursor moves across chunk boundaries and back, interleaved.
TEST_F(PointerTreeShape, CursorsFollowZigzagWalks)
{
    // 7 and 100 have no common factor, so the values are 1 to 100, once each. In ascending order
    // place i therefore holds index i + 1.
    for (int v = 0; v < 100; v++)
        Add((v * 7) % 100 + 1);
    // Chunks change between 19 and 20, 39 and 40, and 59 and 60. The steps cross these borders in
    // both directions and also jump from one end to the other.
    const int steps[] = {0, 1, 2, 19, 20, 21, 20, 19, 18, 39, 40, 39, 40, 41, 99, 98, 97, 60, 59, 61, 0, 99, 50};
    for (int i : steps) {
        EXPECT_EQ(tree.NthObject(i), order[i]) << i;
        EXPECT_EQ(tree.TreeTraversal(i), pool.At(i + 1)) << i;
    }
    // A change clears the cursors: the next calls must not trust them.
    tree.NthObject(30);
    tree.TreeTraversal(30);
    // The index is worked out before the call. Delete also shortens the record, so from here on
    // order[30] is the member that followed the removed one.
    EXPECT_EQ(Delete(pool.IndexOf(order[30])), 1);
    // Asks for 31 first and then for 30, the place where the cursor stood when its member went.
    EXPECT_EQ(tree.NthObject(31), order[31]);
    EXPECT_EQ(tree.NthObject(30), order[30]);
    Check();
}

// --- pointer tree: long random sequences ------------------------------------------

struct RandomCase
{
    // Shared with the random runs of the identifier tree further down.
    unsigned seed;
    // Bounds the number of members. 21 and 41 are just above the contents of one and two chunks,
    // where structures change often.
    int poolSize;
    int steps;
};

class PointerTreeRandom : public ::testing::TestWithParam<RandomCase>
{
};

TEST_P(PointerTreeRandom, MatchesReferenceAfterEveryStep)
{
    const RandomCase &c = GetParam();
    // All choices of a run come from this one generator, so adding or dropping a draw changes what
    // follows.
    std::mt19937 random(c.seed);
    Pool pool(c.poolSize);
    // Shuffled addresses, so that the add order says nothing about the key order.
    std::vector<int> slots(c.poolSize);
    for (int i = 0; i < c.poolSize; i++)
        slots[i] = i;
    std::shuffle(slots.begin(), slots.end(), random);

    StrovaTree tree;
    std::vector<void *> order;
    std::set<void *> members;
    int grown = 0;
    for (int step = 0; step < c.steps; step++) {
        // Phases that grow and shrink the tree, so removal meets deep trees.
        int phase = (step / (c.steps / 6 + 1)) % 2;
        // A run has up to six phases in turn. With 1500 steps a phase lasts 1500 / 6 + 1 = 251
        // steps, and the odd ones remove more than they add.
        int addPercent = phase == 0 ? 75 : 30;
        void *p = pool.At(slots[std::uniform_int_distribution<int>(0, c.poolSize - 1)(random)]);
        // Asked before the change; afterwards it could no longer tell an ignored addition from a
        // real one.
        bool held = members.count(p) != 0;
        // Leave both cursors somewhere: a change must not let them answer stale.
        int cursor = std::uniform_int_distribution<int>(0, static_cast<int>(order.size()))(random);
        // The upper end may be one past the last member, so now and then the cursor is left after
        // a call that gave null.
        tree.NthObject(cursor);
        tree.TreeTraversal(cursor);
        if (std::uniform_int_distribution<int>(0, 99)(random) < addPercent) {
            tree.Add(p);
            if (!held) {
                members.insert(p);
                order.push_back(p);
                grown++;
            }
        } else {
            // Removing a non-member is part of the run and must give 0 without changing anything.
            ASSERT_EQ(tree.Delete(p), held ? 1 : 0);
            if (held) {
                members.erase(p);
                order.erase(std::find(order.begin(), order.end(), p));
            }
        }
        ASSERT_EQ(tree.Count(), static_cast<int>(order.size()));
        std::vector<void *> sorted(members.begin(), members.end());
        std::sort(sorted.begin(), sorted.end(), [](void *a, void *b) { return Address(a) < Address(b); });
        // Goes to the old place first and then to its neighbours, right after the change: a cursor
        // that outlived it would answer with the wrong member.
        for (int i : {cursor, cursor + 1, cursor - 1, cursor}) {
            bool inside = i >= 0 && i < static_cast<int>(order.size());
            ASSERT_EQ(tree.NthObject(i), inside ? order[i] : nullptr) << "step " << step << " position " << i;
        }
        for (int i : {cursor, cursor - 1, cursor + 1, cursor}) {
            bool inside = i >= 0 && i < static_cast<int>(order.size());
            ASSERT_EQ(tree.TreeTraversal(i), inside ? sorted[i] : nullptr) << "step " << step << " place " << i;
        }
        ASSERT_NO_FATAL_FAILURE(CheckTree(tree, order)) << "step " << step;
        // Full walks in both directions are costly, so larger trees get them on every seventh step
        // only. The check draws from the same generator as the run and so takes part in its
        // sequence.
        if (step % 7 == 0 || order.size() < 60) {
            ASSERT_NO_FATAL_FAILURE(CheckAccess(tree, order, random)) << "step " << step;
        }
    }
    // Guards against a run that passes because it added nothing.
    EXPECT_GT(grown, 0);
}

// Pools range from 21 members, hardly more than one node, to 1200.
INSTANTIATE_TEST_SUITE_P(Seeds, PointerTreeRandom,
                         ::testing::Values(RandomCase{1, 30, 1500}, RandomCase{2, 45, 1500}, RandomCase{3, 80, 2000},
                                           RandomCase{4, 120, 2500}, RandomCase{5, 200, 3000}, RandomCase{6, 300, 3000},
                                           RandomCase{7, 500, 3500}, RandomCase{8, 800, 4000}, RandomCase{9, 60, 2000},
                                           RandomCase{10, 250, 3000}, RandomCase{11, 400, 3000},
                                           RandomCase{12, 1200, 4000}, RandomCase{13, 25, 1000},
                                           RandomCase{14, 21, 1000}, RandomCase{15, 41, 1500},
                                           RandomCase{16, 700, 3500}));

// Addresses added in ascending and in descending order, as allocation often
// gives them, then removed in either order.
struct OrderedCase
{
    const char *name;
    bool ascendingIn;
    bool ascendingOut;
};

class PointerTreeOrdered : public ::testing::TestWithParam<OrderedCase>
{
};

TEST_P(PointerTreeOrdered, SortedInsertionAndRemoval)
{
    const OrderedCase &c = GetParam();
    const int n = 2500;
    Pool pool(n);
    StrovaTree tree;
    std::vector<void *> order;
    std::mt19937 random(5);
    for (int i = 0; i < n; i++) {
        // With both directions alike the oldest member goes first; with opposite ones the newest
        // does, so removal works on the head or on the foot of the list.
        void *p = pool.At(c.ascendingIn ? i : n - 1 - i);
        tree.Add(p);
        order.push_back(p);
        // The check visits the whole tree, so it runs on each 97th addition only and once more
        // when the loop is done.
        if (i % 97 == 0) {
            ASSERT_NO_FATAL_FAILURE(CheckTree(tree, order)) << i;
        }
    }
    ASSERT_NO_FATAL_FAILURE(CheckTree(tree, order));
    ASSERT_NO_FATAL_FAILURE(CheckAccess(tree, order, random));
    for (int i = 0; i < n; i++) {
        void *p = pool.At(c.ascendingOut ? i : n - 1 - i);
        ASSERT_EQ(tree.Delete(p), 1) << i;
        order.erase(std::find(order.begin(), order.end(), p));
        if (i % 89 == 0) {
            ASSERT_NO_FATAL_FAILURE(CheckTree(tree, order)) << i;
        }
    }
    ASSERT_NO_FATAL_FAILURE(CheckTree(tree, order));
    EXPECT_EQ(tree.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, PointerTreeOrdered,
                         ::testing::Values(OrderedCase{"UpUp", true, true}, OrderedCase{"UpDown", true, false},
                                           OrderedCase{"DownUp", false, true}, OrderedCase{"DownDown", false, false}),
                         [](const ::testing::TestParamInfo<OrderedCase> &info) {
                             return std::string(info.param.name);
                         });

// Walking every position of a large tree costs one step per call.
TEST(PointerTreeWalk, SequentialWalksOfManyMembers)
{
    // 200000 members fill 10000 chunks. Starting each call from the head would cost about 5000
    // chunk steps on average; no time is measured, so this would show only as a slow test.
    const int n = 200000;
    Pool pool(n);
    std::vector<int> slots(n);
    for (int i = 0; i < n; i++)
        slots[i] = i;
    std::shuffle(slots.begin(), slots.end(), std::mt19937(99));
    StrovaTree tree;
    for (int i = 0; i < n; i++)
        tree.Add(pool.At(slots[i]));
    ASSERT_EQ(tree.Count(), n);
    for (int i = 0; i < n; i++)
        ASSERT_EQ(tree.NthObject(i), pool.At(slots[i]));
    for (int i = n - 1; i >= 0; i--)
        ASSERT_EQ(tree.NthObject(i), pool.At(slots[i]));
    // The pool's own order is the ascending one, whatever order the members were added in.
    for (int i = 0; i < n; i++)
        ASSERT_EQ(tree.TreeTraversal(i), pool.At(i));
}

// --- identifier tree ---------------------------------------------------------------

namespace {

// An object with a chosen identifier, as a reading constructor gives one.
class StoredObject : public StrovaObject
{
public:
    // The base constructor runs first; the assignment then replaces the identifier it set, so a
    // test can choose negative, extreme or repeated ones.
    StoredObject(StrovaContext *context, int identifier) : StrovaObject(context) { uniqueID = identifier; }
};

} // namespace

TEST(IdTree, ObjectsFromTheContextCounter)
{
    // Declared first and so destroyed last: the objects made with the context go before it does,
    // and the tree goes before the objects.
    StrovaContext context;
    std::vector<std::unique_ptr<StrovaObject>> objects;
    StrovaIdTree tree;
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(tree.Find(1), nullptr);
    for (int i = 0; i < 100; i++) {
        objects.emplace_back(new StrovaObject(&context));
        tree.Add(objects.back().get());
    }
    EXPECT_EQ(tree.Count(), 100);
    for (auto &object : objects)
        EXPECT_EQ(tree.Find(object->Identifier()), object.get());
    // Expects identifiers to rise from object to object, so that one above the last and one below
    // the first are free.
    EXPECT_EQ(tree.Find(objects.back()->Identifier() + 1), nullptr);
    EXPECT_EQ(tree.Find(objects.front()->Identifier() - 1), nullptr);
}

TEST(IdTree, SecondObjectWithHeldIdentifierIsRefused)
{
    StrovaContext context;
    StoredObject first(&context, 17);
    StoredObject second(&context, 17);
    StoredObject other(&context, 40);
    StrovaIdTree tree;
    tree.Add(&first);
    // Neither a different object with a held identifier nor the held object itself changes the
    // tree; the first one stays.
    tree.Add(&second);
    tree.Add(&first);
    EXPECT_EQ(tree.Count(), 1);
    EXPECT_EQ(tree.Find(17), &first);
    EXPECT_EQ(tree.Find(41), nullptr);
    EXPECT_EQ(tree.Delete(&other), 0);
    EXPECT_EQ(tree.Count(), 1);
    // Removal goes by identifier: whatever is held under 17 goes.
    EXPECT_EQ(tree.Delete(&second), 1);
    EXPECT_EQ(tree.Find(17), nullptr);
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(tree.Delete(&first), 0);
}

TEST(IdTree, NullIsNeitherAddedNorRemoved)
{
    StrovaIdTree tree;
    // Null is checked for before an identifier is read, on adding as well as on removing.
    tree.Add(nullptr);
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(tree.Delete(nullptr), 0);
}

// Identifiers compare as signed integers: negative ones sort first.
TEST(IdTree, SignedIdentifierOrder)
{
    StrovaContext context;
    std::vector<std::unique_ptr<StoredObject>> objects;
    std::map<int, StrovaObject *> expected;
    StrovaIdTree tree;
    // 25 identifiers, so the root has to split. With the smallest and the largest int both
    // present, an order found by subtraction would overflow and file them wrongly.
    for (int id :
         {5,  -3, 2147483647, -2147483647 - 1, 0, -1, 1, 100, -100, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
          20, 21, -50}) {
        objects.emplace_back(new StoredObject(&context, id));
        tree.Add(objects.back().get());
        expected[id] = objects.back().get();
    }
    ASSERT_NO_FATAL_FAILURE(CheckIdTree(tree, expected));
    // Gaps next to held identifiers must not be answered with a neighbour.
    EXPECT_EQ(tree.Find(-2), nullptr);
    EXPECT_EQ(tree.Find(2147483646), nullptr);
}

// Objects added in ascending order are found, refused and removed as filed
// ones are, asked before anything files them; runs of ascending additions
// alternate with additions below the largest and with removals.
TEST(IdTree, AscendingRunsAnswerBeforeTheyAreFiled)
{
    StrovaContext context;
    std::vector<std::unique_ptr<StoredObject>> objects;
    std::map<int, StrovaObject *> expected;
    StrovaIdTree tree;
    // emplace does not overwrite, so when an identifier comes a second time the first object stays
    // the expected one. The refused object is still kept alive by the vector.
    auto add = [&](int id) {
        objects.emplace_back(new StoredObject(&context, id));
        tree.Add(objects.back().get());
        expected.emplace(id, objects.back().get());
    };
    // Asks for identifiers in gaps and past both ends as well, and uses only Find and Count; the
    // walk through the nodes is left to the end of the test.
    auto expectFinds = [&](int from, int to) {
        for (int id = from; id <= to; id++) {
            auto held = expected.find(id);
            ASSERT_EQ(tree.Find(id), held == expected.end() ? nullptr : held->second) << id;
        }
        ASSERT_EQ(tree.Count(), static_cast<int>(expected.size()));
    };
    // Adds 10, 13, 16 and so on up to 1000, which makes 331 objects, each larger than the one
    // before.
    for (int id = 10; id <= 1000; id += 3)
        add(id);
    ASSERT_NO_FATAL_FAILURE(expectFinds(-5, 1010));
    add(400);  // held already: refused
    add(1000); // the largest, held already: refused
    add(401);  // below the largest
    ASSERT_NO_FATAL_FAILURE(expectFinds(-5, 1010));
    for (int id = 1001; id <= 1600; id += 2)
        add(id);
    add(1599); // the largest, held already
    ASSERT_NO_FATAL_FAILURE(expectFinds(-5, 1610));
    // The largest, one near the start, one in the middle of the second run and the first of that
    // run.
    for (int id : {1599, 13, 1301, 1001}) {
        ASSERT_EQ(expected.count(id), 1u) << id;
        EXPECT_EQ(tree.Delete(expected[id]), 1) << id;
        expected.erase(id);
    }
    // 11 lies between the held 10 and 13, so there is nothing to remove.
    StoredObject stranger(&context, 11);
    EXPECT_EQ(tree.Delete(&stranger), 0);
    ASSERT_NO_FATAL_FAILURE(expectFinds(-5, 1610));
    // After a removal of the largest, an identifier between the largest left
    // and the one removed is new.
    add(1598);
    // 1700 continues the ascent and 1650 then falls below the new largest, so both ways of adding
    // follow a removal.
    add(1700);
    add(1650);
    ASSERT_NO_FATAL_FAILURE(expectFinds(-5, 1710));
    ASSERT_NO_FATAL_FAILURE(CheckIdTree(tree, expected));
}

class IdTreeRandom : public ::testing::TestWithParam<RandomCase>
{
};

TEST_P(IdTreeRandom, MatchesReferenceAfterEveryStep)
{
    const RandomCase &c = GetParam();
    std::mt19937 random(c.seed);
    StrovaContext context;
    // Two objects per identifier, to check that a second one is refused.
    std::vector<std::unique_ptr<StoredObject>> firsts, seconds;
    std::vector<int> ids;
    for (int i = 0; i < c.poolSize; i++) {
        // Repeated identifiers are skipped, so there may be fewer than poolSize; the draws below
        // use the real number n.
        int id = std::uniform_int_distribution<int>(-1000000, 1000000)(random);
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            continue;
        ids.push_back(id);
        firsts.emplace_back(new StoredObject(&context, id));
        seconds.emplace_back(new StoredObject(&context, id));
    }
    StrovaIdTree tree;
    std::map<int, StrovaObject *> expected;
    int n = static_cast<int>(ids.size());
    for (int step = 0; step < c.steps; step++) {
        int phase = (step / (c.steps / 6 + 1)) % 2;
        int addPercent = phase == 0 ? 75 : 30;
        int k = std::uniform_int_distribution<int>(0, n - 1)(random);
        // One time in four the twin is used. It must be refused when the identifier is held, and
        // it removes whichever object is held.
        bool useSecond = std::uniform_int_distribution<int>(0, 3)(random) == 0;
        StoredObject *object = useSecond ? seconds[k].get() : firsts[k].get();
        bool held = expected.count(ids[k]) != 0;
        if (std::uniform_int_distribution<int>(0, 99)(random) < addPercent) {
            tree.Add(object);
            // Records the object that got in, which may be the twin; CheckIdTree later compares
            // the pointers that Find returns.
            if (!held)
                expected[ids[k]] = object;
        } else {
            ASSERT_EQ(tree.Delete(object), held ? 1 : 0);
            expected.erase(ids[k]);
        }
        ASSERT_NO_FATAL_FAILURE(CheckIdTree(tree, expected)) << "step " << step;
        // Reaches one beyond the range of identifiers on either side. Most probes hit a gap and
        // have to give null.
        int probe = std::uniform_int_distribution<int>(-1000001, 1000001)(random);
        auto found = expected.find(probe);
        ASSERT_EQ(tree.Find(probe), found == expected.end() ? nullptr : found->second);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, IdTreeRandom,
                         ::testing::Values(RandomCase{21, 30, 1500}, RandomCase{22, 80, 2000},
                                           RandomCase{23, 200, 3000}, RandomCase{24, 500, 3500},
                                           RandomCase{25, 900, 4000}, RandomCase{26, 45, 1500},
                                           RandomCase{27, 300, 3000}, RandomCase{28, 1500, 4000}));

TEST(IdTree, AscendingIdentifiersAsALoadFilesThem)
{
    StrovaContext context;
    std::vector<std::unique_ptr<StoredObject>> objects;
    std::map<int, StrovaObject *> expected;
    StrovaIdTree tree;
    for (int id = 1; id <= 3000; id++) {
        objects.emplace_back(new StoredObject(&context, id));
        tree.Add(objects.back().get());
        expected[id] = objects.back().get();
    }
    ASSERT_NO_FATAL_FAILURE(CheckIdTree(tree, expected));
    // Removes the even identifiers from the top down and leaves 1500 odd ones. Object id is at
    // place id - 1 because the identifiers begin at 1.
    for (int id = 3000; id >= 1; id -= 2) {
        EXPECT_EQ(tree.Delete(objects[id - 1].get()), 1);
        expected.erase(id);
    }
    ASSERT_NO_FATAL_FAILURE(CheckIdTree(tree, expected));
}

namespace {

// The identifier tree runs the pointer tree's algorithms: fed the same keys in
// the same order, both must end up with the same shape, node for node.
void ExpectSameShape(Pool &pool, StrovaTreeNode *pointerNode, StrovaIdTreeNode *idNode)
{
    // Pool indices and identifiers can be compared directly because the caller gives index k and
    // identifier k to the same member.
    std::vector<int> pointerKeys = KeysOf(pool, pointerNode);
    std::vector<int> idKeys;
    for (int i = 0; i < A::TreeNodeKeyCount(idNode); i++)
        idKeys.push_back(A::IdTreeNodeKey(idNode, i)->Identifier());
    ASSERT_EQ(pointerKeys, idKeys);
    // Checked before the recursion, which takes branch i from both nodes and needs it to exist in
    // both.
    ASSERT_EQ(A::TreeNodeBranchCount(pointerNode), A::TreeNodeBranchCount(idNode));
    for (int i = 0; i < A::TreeNodeBranchCount(pointerNode); i++)
        ExpectSameShape(pool, A::TreeNodeBranch(pointerNode, i), A::TreeNodeBranch(idNode, i));
}

} // namespace

TEST(IdTree, SameShapesAsThePointerTree)
{
    for (unsigned seed : {31u, 32u, 33u, 34u}) {
        const int n = 600;
        std::mt19937 random(seed);
        StrovaContext context;
        Pool pool(n);
        std::vector<std::unique_ptr<StoredObject>> objects;
        // Identifier i stands for pool index i, so both trees see their keys in the same order.
        for (int i = 0; i < n; i++)
            objects.emplace_back(new StoredObject(&context, i));
        StrovaTree pointers;
        StrovaIdTree ids;
        std::map<int, StrovaObject *> expected;
        for (int step = 0; step < 3000; step++) {
            int k = std::uniform_int_distribution<int>(0, n - 1)(random);
            // Phases of 500 steps take turns: mostly additions, then mostly removals, so that
            // splitting as well as joining is compared.
            int phase = (step / 500) % 2;
            if (std::uniform_int_distribution<int>(0, 99)(random) < (phase == 0 ? 75 : 25)) {
                pointers.Add(pool.At(k));
                ids.Add(objects[k].get());
                expected[k] = objects[k].get();
            } else {
                // The answers must agree too, for held and for missing keys.
                ASSERT_EQ(pointers.Delete(pool.At(k)), ids.Delete(objects[k].get()));
                expected.erase(k);
            }
            // Compared after each step, so a difference is reported at the change that caused it.
            ASSERT_NO_FATAL_FAILURE(ExpectSameShape(pool, A::TreeRoot(pointers), A::IdTreeRoot(ids)))
                << "seed " << seed << " step " << step;
        }
        ASSERT_NO_FATAL_FAILURE(CheckIdTree(ids, expected));
    }
}

// Filled past one node and emptied again in random order, the tree keeps its
// shape at every step and ends as an empty root leaf.
TEST(IdTree, FillAndEmpty)
{
    for (unsigned seed : {41u, 42u, 43u}) {
        StrovaContext context;
        std::vector<std::unique_ptr<StoredObject>> objects;
        std::map<int, StrovaObject *> expected;
        StrovaIdTree tree;
        std::vector<int> ids;
        // Gives -400 to 497 in steps of 3, so negative and positive identifiers are mixed.
        for (int i = 0; i < 300; i++)
            ids.push_back(i * 3 - 400);
        std::mt19937 random(seed);
        std::shuffle(ids.begin(), ids.end(), random);
        for (int id : ids) {
            objects.emplace_back(new StoredObject(&context, id));
            tree.Add(objects.back().get());
            expected[id] = objects.back().get();
            ASSERT_NO_FATAL_FAILURE(CheckIdTree(tree, expected));
        }
        // Only the owning pointers change places. The objects stay where they are, so the pointers
        // held by the tree remain valid.
        std::shuffle(objects.begin(), objects.end(), random);
        for (auto &object : objects) {
            ASSERT_EQ(tree.Delete(object.get()), 1);
            // The object can still be asked for its identifier: removal takes it out of the tree
            // and does not destroy it.
            expected.erase(object->Identifier());
            ASSERT_NO_FATAL_FAILURE(CheckIdTree(tree, expected));
        }
        // The root outlives its last key and is left without branches, as in a new tree.
        EXPECT_EQ(A::TreeNodeKeyCount(A::IdTreeRoot(tree)), 0);
        EXPECT_EQ(A::TreeNodeBranchCount(A::IdTreeRoot(tree)), 0);
    }
}

TEST(IdTree, TwentyFirstObjectTurnsTheRootIntoAnInnerNode)
{
    StrovaContext context;
    std::vector<std::unique_ptr<StoredObject>> objects;
    StrovaIdTree tree;
    std::vector<int> ids = Range(10, 200, 10);
    std::shuffle(ids.begin(), ids.end(), std::mt19937(8));
    // Added last, outside the shuffle, so it is the 21st and meets a root filled with 10 to 200.
    ids.push_back(55);
    for (int id : ids) {
        objects.emplace_back(new StoredObject(&context, id));
        tree.Add(objects.back().get());
    }
    StrovaIdTreeNode *root = A::IdTreeRoot(tree);
    ASSERT_EQ(A::TreeNodeBranchCount(root), 2);
    auto keys = [](StrovaIdTreeNode *node) {
        std::vector<int> out;
        for (int i = 0; i < A::TreeNodeKeyCount(node); i++)
            out.push_back(A::IdTreeNodeKey(node, i)->Identifier());
        return out;
    };
    // The same split as in the pointer tree: 10, 110 and 200 stay in the root, and 55 is filed
    // into the first branch.
    EXPECT_EQ(keys(root), (std::vector<int>{10, 110, 200}));
    EXPECT_EQ(keys(A::TreeNodeBranch(root, 0)), (std::vector<int>{20, 30, 40, 50, 55, 60, 70, 80, 90, 100}));
    EXPECT_EQ(keys(A::TreeNodeBranch(root, 1)), Range(120, 190, 10));
}
