// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace avi::test {

// Measures what operator new hands out while the meter lives: the most bytes
// held at one time beyond those held when it was made. The test binary
// replaces the global operator new and delete to count (AllocationMeter.cpp);
// the tests run on one thread.
class AllocationMeter {
public:
    AllocationMeter();
    AllocationMeter(const AllocationMeter&) = delete;
    AllocationMeter& operator=(const AllocationMeter&) = delete;

    std::size_t PeakBytes() const;

private:
    std::size_t baseline_;
};

}  // namespace avi::test
