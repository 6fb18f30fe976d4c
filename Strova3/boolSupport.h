#ifndef BOOLSUPPORT_H
#define BOOLSUPPORT_H

// The yes/no type of the public interface: a 16-bit integer holding 1 or 0.
typedef short STROVABOOL;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#endif
