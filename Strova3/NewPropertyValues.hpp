#ifndef NEWPROPERTYVALUES_HPP
#define NEWPROPERTYVALUES_HPP

#include "StrovaProperty.h"

class StrovaGeometry;
class StrovaIJSurface;
class StrovaSurface;
class StrovaTriangulatedSurface;
class StrovaWellboreProperty;
class StrovaWellboreSampling;

// For a caller that gives a new property its values only after making it (the
// Java constructors, which copy from a pinned array with SetValue): how many
// values the new property's array will read, known before anything is made,
// so that a short array is refused with nothing built or attached; and how to
// take a just-made property back out of its parent when its values could not
// be set.
long long StrovaNewPropertyValueCount(StrovaGeometry *geometry, StrovaProperty::AttachmentPoint attachedTo);
long long StrovaNewPropertyValueCount(StrovaSurface *surface, StrovaProperty::AttachmentPoint attachedTo,
                                      StrovaIJSurface *ijSurface);
long long StrovaNewPropertyValueCount(StrovaTriangulatedSurface *surface, StrovaProperty::AttachmentPoint attachedTo);
long long StrovaNewPropertyValueCount(StrovaWellboreSampling *sampling);

void StrovaTakeBackNewProperty(StrovaProperty *made);
void StrovaTakeBackNewProperty(StrovaWellboreProperty *made);

#endif
