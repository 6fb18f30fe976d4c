#ifndef STROVA3DVECTOR_HPP
#define STROVA3DVECTOR_HPP

// One three-component value of a vector property. Passed by value and stored in
// arrays of consecutive records (12 bytes each); Java copies the fields by name,
// so the names and their order are fixed.
struct Strova3dVector
{
    float coord1;
    float coord2;
    float coord3;
};

#endif
