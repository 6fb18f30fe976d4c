#ifndef CELLNUMBERS_HPP
#define CELLNUMBERS_HPP

// The cell-number arithmetic of the records that name a geometry cell by one
// number (surface cells, wellbore cells): the number counts I fastest, then J,
// then K, over the node counts of the geometry's first two axes.

class StrovaGeometry;

namespace StrovaCellNumbers {
// The node count of axis n of the geometry's grid as the axis holds it; 0
// where there is no geometry, grid or axis.
long long AxisCount(StrovaGeometry *geometry, int n);
// The same, with an axis that is missing or holds no node counted as one, so
// that a cell number never divides by 0.
long long AxisCountOrOne(StrovaGeometry *geometry, int n);

// The cell number of I, J, K over layers of iCount * jCount cells.
long long Number(int i, int j, int k, long long iCount, long long jCount);

// The I, J, K of a cell number over layers of iCount * jCount cells; both
// counts must be above 0.
void Split(long long number, long long iCount, long long jCount, int &i, int &j, int &k);

// The three indices, as far as the caller's array holds them.
void CopyIndices(const int ijk[3], int *returnArray, int returnArraySize);
} // namespace StrovaCellNumbers

#endif
