/*
 * Declares the context that rules receive by pointer, without data members.
 */
#ifndef FIXTURE_STROVACLASSIFICATIONCONTEXT_H
#define FIXTURE_STROVACLASSIFICATIONCONTEXT_H

class StrovaClassificationContext
{
public:
    StrovaClassificationContext();
    ~StrovaClassificationContext();
};

#endif
