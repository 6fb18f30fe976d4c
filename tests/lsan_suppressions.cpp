// Leaks the leak checker is told to pass over in the sanitizer build of the tests.
// glibc keeps the search path of a locale loaded from LOCPATH for the life of the process.
extern "C" const char *__lsan_default_suppressions();
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:__argz_add_sep\nleak:_nl_find_locale\n";
}
