# SPDX-License-Identifier: MIT
# Every GoogleTest program's tests, one ctest test each, found when ctest
# runs. The parameterised tables name each case by its input, so ctest names
# them "Instance/Fixture.Test/CaseName"; CMake's "pretty values" would append
# the printed parameter to that name whenever the case name is not a bare
# index, and pad every line of ctest's list to the longest.
#
#   calcolo_discover_tests(TARGET [PROPERTIES ...])
function(calcolo_discover_tests target)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES ${ARGN})
endfunction()
