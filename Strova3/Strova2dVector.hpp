#ifndef STROVA2DVECTOR_HPP
#define STROVA2DVECTOR_HPP

// One two-component value of a vector property. Passed by value and stored in
// arrays of consecutive records (8 bytes each); Java copies the fields by name,
// so the names and their order are fixed.
struct Strova2dVector
{
    float coord1;
    float coord2;
};

#endif
