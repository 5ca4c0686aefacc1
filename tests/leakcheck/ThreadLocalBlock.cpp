// A library with a thread-local block of its own, which the C library allocates on the heap when a
// thread first uses it.

namespace {
thread_local char block[32];
} // namespace

extern "C" __attribute__((visibility("default"))) void* ThreadLocalBlock() { return block; }
