#include "platform/LargeBuffer.h"

#include <sys/mman.h>

#include <cstdint>

namespace platform {

void reserveLarge(std::string& bytes, std::size_t capacity)
{
    bytes.reserve(capacity);
#ifdef MADV_HUGEPAGE
    // Below a few huge pages there is little to save. Only whole huge pages inside the buffer are
    // advised: the advice applies to the pages of the range, and the heap's pages around the
    // buffer belong to others.
    constexpr std::uintptr_t HugePage = 2 * 1024 * 1024;
    if (bytes.capacity() < 4 * HugePage)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t first = (start + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t end = (start + bytes.capacity()) & ~(HugePage - 1);
    if (end > first)
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE); // advice only
#endif
}

} // namespace platform
