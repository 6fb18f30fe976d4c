/*
 * Declares the abstract base of the rules, whose protected destructor keeps code outside the
 * hierarchy from deleting through a StrovaRule pointer.
 */
#ifndef FIXTURE_STROVARULE_H
#define FIXTURE_STROVARULE_H

#include "boolSupport.h"

typedef int STVERR;

class StrovaClassificationContext;
class StrovaReporter;

class StrovaRule
{
public:
    virtual STVERR apply(StrovaClassificationContext *context) = 0;
    virtual void print(StrovaReporter *reporter) = 0;
    virtual STROVABOOL Equals(StrovaRule *example);
    const char *ClassName();

protected:
    virtual ~StrovaRule();
};

#endif
