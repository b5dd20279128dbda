# Warning flags for the project's own code, per compiler. Warnings are not errors: CI builds
# with these flags and the tree is kept free of them.
set(ZQ4M_WARNINGS_COMMON -Wall -Wextra -Wpedantic -Wcast-qual -Wnon-virtual-dtor
    -Woverloaded-virtual -Wmissing-declarations -Wimplicit-fallthrough)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(ZQ4M_WARNINGS ${ZQ4M_WARNINGS_COMMON} -Wduplicated-cond -Wduplicated-branches -Wlogical-op)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(ZQ4M_WARNINGS ${ZQ4M_WARNINGS_COMMON} -Wunreachable-code -Wrange-loop-analysis
      -Wextra-semi)
else()
  set(ZQ4M_WARNINGS)
endif()
add_compile_options(${ZQ4M_WARNINGS})
