// Boxes of the typed arrays. The fragment classes that hold a box are not
// built yet, so no box is made and every member gives null; the arrays
// need these members all the same, as slots of their virtual table.

#include "StrovaArrayFloat.h"
#include "StrovaArrayInt.h"
#include "StrovaArrayByte.h"
#include "StrovaArrayShort.h"
#include "StrovaArray2dVector.h"
#include "StrovaArray3dVector.h"

StrovaArrayFragment *StrovaArrayFloat::Load(int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayFloat::Load(int, int, int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayFloat::Create(int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayFloat::Create(int, int, int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayInt::Load(int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayInt::Load(int, int, int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayInt::Create(int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayInt::Create(int, int, int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayByte::Load(int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayByte::Load(int, int, int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayByte::Create(int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayByte::Create(int, int, int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayShort::Load(int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayShort::Load(int, int, int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayShort::Create(int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArrayShort::Create(int, int, int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArray2dVector::Load(int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArray2dVector::Load(int, int, int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArray2dVector::Create(int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArray2dVector::Create(int, int, int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArray3dVector::Load(int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArray3dVector::Load(int, int, int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArray3dVector::Create(int, int, int, int)
{
    return nullptr;
}

StrovaArrayFragment *StrovaArray3dVector::Create(int, int, int, int, int, int)
{
    return nullptr;
}
