/*
 * Keeps one atomic counter, shared by all callers in the process.
 */
#include "SurfaceForms.hpp"

#include <atomic>

namespace {
std::atomic<unsigned> surfaceForms{0};
} // namespace

unsigned StrovaSurfaceFormsGeneration()
{
    return surfaceForms.load();
}

void StrovaSurfaceFormsChanged()
{
    surfaceForms++;
}
