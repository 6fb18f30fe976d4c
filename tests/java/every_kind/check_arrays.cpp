// The stored properties of the root geometry and its cell status, as written
// and as the Java group test changed them through boxes merged into the data
// files: poro cells 5 and 7, facies cell 0, dip cell 4, and the status of
// cell (1, 1, 1).

#include "every_kind.hpp"

#include "StrovaArray2dVector.h"
#include "StrovaArray3dVector.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayFloat.h"
#include "StrovaArrayInt.h"
#include "StrovaArrayShort.h"
#include "StrovaGeometry.h"
#include "StrovaProperty.h"

#include <map>
#include <string>
#include <vector>

namespace {

using every_kind::Failures;
using every_kind::Text;

// Compares six properties of the first grid geometry with values worked out by formula, then the
// status of its eight cells. CheckArrays loads the geometry; for a property, Loaded fetches the
// typed array and ExpectEach holds it against a lambda that gives the wanted value at an index.
// Failures gather in one object whose count is returned, so a missing or short property is
// recorded and the next is still compared. The changed flag switches the wanted values from the
// first state to the one after the Java change.
const int kCells = 8;
// Three nodes along an axis bound two cells, so 3 * 3 * 3 = 27 nodes go with 2 * 2 * 2 = 8 cells.
const int kNodes = 27;

// The array of the root property of that name, loaded, or null after a failure.
template <typename T>
T *Loaded(Failures &f, StrovaGeometry *root, const char *name)
{
    StrovaProperty *property = root->PropertyNamed(Text(name));
    if (!f.Expect(property != nullptr, std::string("no property ") + name))
        return nullptr;
    // T must match the class of the stored array, because static_cast makes no check at run time.
    T *array = static_cast<T *>(property->Data());
    if (!array->IsLoaded() && !f.Expect(array->Load() != 0, std::string(name) + " does not load"))
        return nullptr;
    return array;
}

// Compares a loaded array's values one by one with want(n), components given by parts.
template <typename T, typename Want, typename Parts>
void ExpectEach(Failures &f, const char *name, T *array, int count, Want want, Parts parts)
{
    // A null array was already recorded by Loaded, so it adds no second failure. The length is
    // compared before any element is read, which keeps the loop below in bounds.
    if (array == nullptr || !f.Equal(std::string(name) + " values", array->ValueLength(), count))
        return;
    auto *values = array->Value();
    if (!f.Expect(values != nullptr, std::string(name) + " has no values"))
        return;
    for (int n = 0; n < count; n++) {
        // Turning both sides into lists of floats lets scalars and vectors share one comparison,
        // with the component number in the message.
        std::vector<float> got = parts(values[n]);
        std::vector<float> expected = parts(want(n));
        for (size_t c = 0; c < got.size(); c++)
            f.Equal(std::string(name) + "[" + std::to_string(n) + "]." + std::to_string(c), got[c], expected[c]);
    }
}

// Makes a scalar a list of one component for ExpectEach. The cast to float is exact for the
// integers compared here, 65535 included.
template <typename V>
std::vector<float> One(V v)
{
    return {static_cast<float>(v)};
}

} // namespace

int CheckArrays(StrovaModel *model, bool changed)
{
    Failures f("arrays");
    StrovaGeometry *root = model->GridGeometry(0);
    if (!f.Expect(root != nullptr, "no root geometry"))
        return f.Count();
    if (!root->IsLoaded() && !f.Expect(root->Load() != 0, "the root geometry does not load"))
        return f.Count();

    // Consulted only when changed is set; the count test in the lambda keeps operator[] from
    // inserting new keys.
    std::map<int, float> poroChanged = {{5, 0.9f}, {7, 0.95f}};
    ExpectEach(
        f, "poro", Loaded<StrovaArrayFloat>(f, root, "poro"), kCells,
        [&](int n) {
            if (changed && poroChanged.count(n) != 0)
                return poroChanged[n];
            // Cell 5 breaks the formula with a negative value; cell 3, for example, wants 0.05 * 3
            // + 0.125 = 0.275.
            return n == 5 ? -1.0f : 0.05f * static_cast<float>(n) + 0.125f;
        },
        One<float>);
    // After the change the cells read 77, 3, 3, 3, 3, -2, -2, -2; before it, cell 0 is 3 as well.
    ExpectEach(
        f, "facies", Loaded<StrovaArrayInt>(f, root, "facies"), kCells,
        [&](int n) { return changed && n == 0 ? 77
                            : n < 5           ? 3
                                              : -2; }, One<int>);
    ExpectEach(
        f, "zone", Loaded<StrovaArrayByte>(f, root, "zone"), kCells,
        [](int n) { return static_cast<unsigned char>(n < 4 ? 0 : 2); }, One<unsigned char>);
    // Cell 2 holds the largest 16-bit unsigned value, which would show up as -1 if it were read as
    // signed. Cell 3 wants 1000 + 21 = 1021.
    ExpectEach(
        f, "rank", Loaded<StrovaArrayShort>(f, root, "rank"), kCells,
        [](int n) { return static_cast<unsigned short>(n == 2 ? 65535 : 1000 + 7 * n); }, One<unsigned short>);
    ExpectEach(
        f, "dip", Loaded<StrovaArray3dVector>(f, root, "dip"), kCells,
        [&](int n) {
            float x = static_cast<float>(n);
            return changed && n == 4 ? Strova3dVector{9, 8, 7} : Strova3dVector{x, -0.5f * x, 1.0f / 3.0f};
        },
        [](Strova3dVector v) {
            return std::vector<float>{v.coord1, v.coord2, v.coord3};
        });
    // This property has a value per node, not per cell, hence kNodes. Node 3 wants (0.75, -1).
    ExpectEach(
        f, "flow", Loaded<StrovaArray2dVector>(f, root, "flow"), kNodes,
        [](int n) {
            return Strova2dVector{0.25f * static_cast<float>(n), n % 2 == 0 ? 1.0f : -1.0f};
        },
        [](Strova2dVector v) {
            return std::vector<float>{v.coord1, v.coord2};
        });

    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++)
            for (int k = 0; k < 2; k++) {
                // Cells are active unless a branch below says otherwise; (1, 1, 1) is active until
                // the change.
                int want = StrovaGeometry::S_ACTIVE;
                if (i == 1 && j == 0 && k == 1)
                    want = StrovaGeometry::S_INACTIVE;
                else if (i == 0 && j == 1 && k == 0)
                    want = StrovaGeometry::S_TRUNCATED;
                else if (changed && i == 1 && j == 1 && k == 1)
                    want = StrovaGeometry::S_INACTIVATED_BY_PILLAR;
                f.Equal("status of cell (" + std::to_string(i) + ", " + std::to_string(j) + ", " + std::to_string(k) +
                            ")",
                        static_cast<int>(root->CellStatus(i, j, k)), want);
            }
    return f.Count();
}
