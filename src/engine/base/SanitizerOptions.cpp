// The run-time options of the sanitizer builds, in every program that links the engine. Options given
// in ASAN_OPTIONS still win.

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>

// The leak check guesses where a loaded library's thread-local block ends from an old layout of the
// C library's own bookkeeping. With today's C library the guess finds nothing (the block is an
// ordinary heap block, reached like any other), except when the block happens to begin 16 bytes past
// a page: then it reads the allocator's header in front of it as the block's extent, and the check
// crashes at exit walking memory at a small address, after every test in the program has passed.
// Not watching the library's thread-local lookups takes nothing else from the check.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
