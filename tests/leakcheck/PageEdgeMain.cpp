// A loaded library's thread-local block that begins 16 bytes past a page, still held by the main
// thread when the program ends: the leak check at exit must get through it. Exits with 77 (skipped)
// where the block could not be put there.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <vector>

namespace {

constexpr std::size_t Page = 4096;
constexpr std::size_t BlockSize = 32;  // the library's thread-local block
constexpr std::size_t HeaderSize = 16; // the allocator's header in front of each block

std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// The allocator hands out fresh blocks of one size one after another. Takes them until the next one
// would begin 16 bytes past a page, so that the library's block, allocated at its first use, lands
// there.
std::vector<void*> TakeBlocksUpToAPageEdge() {
    std::vector<void*> taken;
    taken.reserve(4 * Page);
    for (std::size_t i = 0; i < 4 * Page; ++i) {
        void* block = std::malloc(BlockSize);
        taken.push_back(block);
        if (taken.size() < 3)
            continue;
        const std::uintptr_t stride = Address(block) - Address(taken[taken.size() - 2]);
        const bool steady = stride == Address(taken[taken.size() - 2]) - Address(taken[taken.size() - 3]);
        if (steady && (Address(block) + stride) % Page == HeaderSize)
            break;
    }
    return taken;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto* threadLocalBlock = reinterpret_cast<void* (*)()>(dlsym(library, "ThreadLocalBlock"));
    if (!threadLocalBlock) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    std::vector<void*> taken = TakeBlocksUpToAPageEdge();
    const void* block = threadLocalBlock();
    for (void* each : taken)
        std::free(each);
    if (Address(block) % Page != HeaderSize) {
        std::printf("the thread-local block is at %p, not 16 bytes past a page\n", block);
        return 77;
    }
    std::printf("the thread-local block is at %p\n", block);
    return 0;
}
