#ifndef HALVOR_HPP
#define HALVOR_HPP

// Halvor: builds one large test model and reads it back in pieces. The
// commands share only the model at their path and the value files in the
// current directory.

class StrovaBlockUnit;
class StrovaGeometry;
class StrovaIJSurface;
class StrovaProperty;
class StrovaArrayFloat;

// The library takes char * for texts it only copies.
inline char *Txt(const char *text)
{
    return const_cast<char *>(text);
}

// Any printed mismatch, value-file trouble or failed step ends the program with
// a non-zero status; the commands themselves never stop early.
void NoteFailure();
bool AnyFailure();

// The program's own generator of 0 to 32767, never seeded, so that the value
// file is the same on every machine.
int HalvorRandom();

// Value files in the current directory.
void WriteValues31x31();
void WriteValues31x31x31();
void WriteValues27000();
float *ReadValues31x31();
float *ReadValues31x31x31();
float *ReadValues27000();
float *MakeSequentialValues();

// Reads the second field of the first count lines of "v27000.txt" into a new
// buffer (missing lines read 0 and count as a failure); null when the file can
// be neither opened nor written.
float *ReadFirstValues27000(int count);

// Property sets; each gives the 3-D vector property it made last.
StrovaProperty *MakeSurfacePropertySetFromFile(StrovaIJSurface *ijSurface);
StrovaProperty *MakeSurface2PropertySet(StrovaIJSurface *ijSurface);
StrovaProperty *MakeBlockUnitPropertySet(StrovaBlockUnit *blockUnit, StrovaGeometry *geometry);
StrovaProperty *MakeBlockUnit2PropertySet(StrovaBlockUnit *blockUnit, StrovaGeometry *geometry);
StrovaProperty *MakeBlockUnit3PropertySet(StrovaBlockUnit *blockUnit, StrovaGeometry *geometry);

// Commands.
void RunBuild(char *path);
void RunCompare(char *path);
void RunCompare2d(char *path);
void RunTest1(char *path);
void RunTest2(char *path);
void RunTest3(char *path);
void RunTest4(char *path);
void RunTest1_2d(char *path);
void RunTest2_2d(char *path);
void RunTest3_2d(char *path);
void RunTest4_2d(char *path);
void RunTest5(char *path);
void RunTest5_2d(char *path);
void RunTest6(char *path);

void PrintFragment3D(StrovaArrayFloat *array, int iLow, int iCount, int jLow, int jCount, int kLow, int kCount);
void PrintFragment2D(StrovaArrayFloat *array, int iLow, int iCount, int jLow, int jCount);

#endif
