// Sanitizer settings every test program starts with; ASAN_OPTIONS set in
// the environment still overrides each of them.
//
// intercept_tls_get_addr=0: the leak checker of this compiler's runtime
// tracks each thread's thread-local blocks of libraries loaded at run time
// (the image format plug-ins load the JPEG library this way) by guessing
// where the C library put them.  The C library allocates such a block with
// malloc, but when the block's address lies 16 bytes into a memory page the
// runtime takes the 16 bytes before it for a header of an old C library,
// reads a start and size from them and, at the exit's leak check, scans
// that made-up range and dies ("Tracer caught signal 11") after every test
// passed, once in some ten full runs.  The blocks stay reachable to the
// leak checker without the guess: each thread's block table is malloc'd
// memory held by the thread's own storage, which it scans anyway.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
