/*
 * Declares a text class whose edits change the object in place and whose assignment, += and <<
 * operators return a reference, so calls can be chained. Text is split by calling tokenize first
 * and then >>, with the progress kept inside the string itself. Other strings are taken by
 * non-const reference, so a const or temporary SKVString cannot be passed.
 */
#ifndef SKVSTRING_H
#define SKVSTRING_H

#include "boolSupport.h"
#include <cstddef>
#include <cstdio>

class StrovaContext;

// An owned, growable, zero-terminated character string.
class SKVString
{
public:
    SKVString();
    // An int argument selects this constructor, so SKVString(5) gives a length, not the text "5".
    SKVString(int length);
    SKVString(const char *begin);
    //<--
    SKVString(StrovaContext *context, FILE *archiveFile);
    //-->
    ~SKVString();
    //<--
    void Archive(StrovaContext *context, FILE *archiveFile);
    //-->
    char *String();
    char *NonNullString();
    void Accept(char *value);
    void AddTo(SKVString &more);
    void AddTo(const char *more);
    void AddTo(char more);
    void AddTo(int more);
    void AddTo(double more);
    void Replace(SKVString &replace);
    void Replace(const char *replace);
    void Replace(int replace);
    void Replace(double replace);
    SKVString &operator+=(const char *more);
    SKVString &operator=(const char *replace);
    SKVString &operator+=(SKVString &more);
    SKVString &operator=(SKVString &replace);
    // There is no char overload here: s += 'A' promotes to int and passes 65, while AddTo('A') and
    // s << 'A' keep the character.
    SKVString &operator+=(int more);
    SKVString &operator=(int replace);
    SKVString &operator+=(double more);
    SKVString &operator=(double replace);
    STROVABOOL operator==(const char *other);
    STROVABOOL operator!=(const char *other);
    STROVABOOL operator==(SKVString &other);
    STROVABOOL operator!=(SKVString &other);
    STROVABOOL StartsWith(SKVString &other);
    STROVABOOL StartsWith(const char *other);
    STROVABOOL EndsWith(SKVString &other);
    STROVABOOL EndsWith(const char *other);
    SKVString &operator<<(SKVString &more);
    SKVString &operator<<(const char *more);
    SKVString &operator<<(int more);
    SKVString &operator<<(char more);
    SKVString &operator<<(double more);
    void tokenize(const char *delimitersIn, STROVABOOL eachIn, STROVABOOL respectQuotesIn);
    STROVABOOL operator>>(char *buffer);
    STROVABOOL operator>>(SKVString &buffer);
    int length();
    void doubleApostrophe();
    void cgiEncode();
    void cgiDecode();

private:
    friend struct StrovaTestAccess;

    // Private, so outside code cannot pass or return a string by copy.
    SKVString(const SKVString &other);

    // Appends m bytes by the growth rule; AddTo(const char *) and the
    // tokenizer come down to it.
    void Append(const char *more, size_t m);
    // Finds the next token of the text: start and length in the text.
    STROVABOOL NextToken(const char **start, size_t *tokenLength);

    // Growth may move this buffer, so pointers into it must not be kept across an append.
    char *stringValue;
    unsigned int allocated;
    // One set of tokenizer state per string: two walks over the same text cannot be interleaved.
    char *delimiters;
    char *pos;
    short each;
    short respectQuotes;
};

#endif
