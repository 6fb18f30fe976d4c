#ifndef STROVAIJKCELLPAIR_HPP
#define STROVAIJKCELLPAIR_HPP

// Two neighbouring cells of a geometry, each by its I, J and K index and one
// of its faces; the faces are stored but carry no meaning here. Java copies
// these records field by field by name, so the names and order are fixed.
struct StrovaIJKCellPair
{
    int i1;
    int j1;
    int k1;
    int face1;
    int i2;
    int j2;
    int k2;
    int face2;
};

#endif
