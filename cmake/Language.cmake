# SPDX-License-Identifier: MIT
# The language and the warnings of every project in the tree: the main build,
# the core without Qt (tests/without-qt/), the fuzzers and the painters.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
add_compile_options(-Wall -Wextra -Wpedantic)
