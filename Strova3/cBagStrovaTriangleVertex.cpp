#include "cBagStrovaTriangleVertex.h"
#include "StrovaTree.h"
#include "cBagStrova.inl"

STROVA_DEFINE_BAG(cBagStrovaTriangleVertex, StrovaTriangleVertex)
