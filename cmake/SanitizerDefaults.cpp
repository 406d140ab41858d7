// Linked into every program of a sanitized build, so that it runs the same from CI, from ctest and from a shell.

extern "C" {

/// Software rendering frees large blocks every frame; the default quarantine makes frames four times as slow.
/// g++ 12's runtime guesses the bounds of a loaded library's thread-local block from its address, and its leak check
/// crashes when the guess is wrong.
const char* __asan_default_options() {
    return "quarantine_size_mb=8:intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// D-Bus, which SDL loads, never frees its connection data. The C library's `newlocale` never frees its list of the
/// folders in LOCPATH, which the tests set to find a locale of their own.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n"
           "leak:__argz_add_sep\n";
}

/// Keeps the graphics drivers loaded: once they are gone, what their globals point to looks leaked.
int dlclose(void* /*library*/) {
    return 0;
}
}
