// The test program's own operator new, which can refuse large allocations on request.
#pragma once

#include <cstddef>
#include <limits>

namespace rotolamento::testing {

// From now on every allocation of `size` bytes or more throws std::bad_alloc.
void RefuseAllocationsFrom(std::size_t size);
inline void AllowAllAllocations() { RefuseAllocationsFrom(std::numeric_limits<std::size_t>::max()); }

}  // namespace rotolamento::testing
