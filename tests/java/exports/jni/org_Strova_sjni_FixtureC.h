/* This class declares no native methods. */
#include <jni.h>
