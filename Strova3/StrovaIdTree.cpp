/*
 * Keeps objects findable by identifier in two stores: a sorted vector for newcomers above the
 * largest identifier, and a node tree for the rest. Find picks the store by the vector's first
 * identifier, which works only while the whole run lies above the tree.
 */
#include "StrovaIdTree.h"
#include "StrovaIdTreeNode.h"
#include "StrovaObject.h"

#include <algorithm>
#include <vector>

namespace {
const int kNodeRoom = 20;
const int kNumberToFill = 20;
} // namespace

struct StrovaIdTree::Run
{
    struct Entry
    {
        int identifier;
        StrovaObject *object;
    };
    std::vector<Entry> entries;
};

StrovaIdTree::StrovaIdTree() : rootNode(new StrovaIdTreeNode(nullptr, kNodeRoom)), count(0), run(new Run()), largest(0)
{
}

StrovaIdTree::~StrovaIdTree()
{
    delete rootNode;
    delete run;
}

void StrovaIdTree::Add(StrovaObject *newObject)
{
    if (newObject == nullptr)
        return;
    int identifier = newObject->Identifier();
    // Above every identifier held: new, and in order.
    if (count == 0 || identifier > largest) {
        run->entries.push_back(Run::Entry{identifier, newObject});
        largest = identifier;
        count++;
        return;
    }
    // With 5, 8 and 12 in the run, adding 9 first moves those three into the tree; a later 13
    // starts a new run.
    Settle();
    // The count follows only real insertions.
    if (rootNode->Add(newObject, kNumberToFill, 0))
        count++;
}

STROVABOOL StrovaIdTree::Delete(StrovaObject *existingObject)
{
    if (existingObject == nullptr)
        return FALSE;
    Settle();
    if (!rootNode->Delete(existingObject, 0))
        return FALSE;
    count--;
    return TRUE;
}

StrovaObject *StrovaIdTree::Find(int identifier)
{
    const std::vector<Run::Entry> &entries = run->entries;
    if (entries.empty() || identifier < entries.front().identifier)
        return rootNode->Find(identifier);
    // In a run of 5, 8 and 12, looking for 9 stops at 12, which does not match, so the answer is
    // null.
    auto at = std::lower_bound(entries.begin(), entries.end(), identifier,
                               [](const Run::Entry &entry, int wanted) { return entry.identifier < wanted; });
    return at != entries.end() && at->identifier == identifier ? at->object : nullptr;
}

void StrovaIdTree::Settle()
{
    // Add already counted these, so count stays unchanged.
    for (const Run::Entry &entry : run->entries)
        rootNode->Add(entry.object, kNumberToFill, 0);
    run->entries.clear();
    run->entries.shrink_to_fit();
}

int StrovaIdTree::Count()
{
    return count;
}
