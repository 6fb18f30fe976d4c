#ifndef SURFACEFORMS_HPP
#define SURFACEFORMS_HPP

// A count that changes whenever an IJ surface or a triangulated surface is made or deleted,
// in any model: a model's index of those forms by identifier is valid while the count is
// the one it was built at. (Each form joins its surface within its own construction.)
unsigned StrovaSurfaceFormsGeneration();
void StrovaSurfaceFormsChanged();

#endif
