#ifndef FAULT_LAYER_HPP
#define FAULT_LAYER_HPP

// Faults injected into the file operations of a save, for this test program
// only: the library calls the C library as always, and these definitions
// stand in front of it. Counted are rename, link, unlink, remove, fsync,
// fflush and fclose; while armed, the k-th of them (from 1) fails with EIO,
// or kills the process before it runs.

namespace faults {

enum class Mode
{
    Fail,
    Kill
};

void Arm(Mode mode, long k);
// Every operation fails with error, as where nothing may be written.
void FailAll(int error);
void Disarm();
// Counted operations since the last Arm.
long Count();
// Whether the armed fault was reached.
bool Fired();

} // namespace faults

#endif
