# The builds that look for faults rather than ship: every target under the
# sanitizers named in VEX_SANITIZE, and the libFuzzer targets of tests/fuzz/
# with VEX_FUZZ (clang only). scripts/check.sh configures both in one build
# folder of its own.
set(VEX_SANITIZE "" CACHE STRING
    "Sanitizers every target is built with, as -fsanitize= takes them (address,undefined)")
option(VEX_FUZZ "Build the libFuzzer targets under tests/fuzz/ (needs clang)" OFF)

if(VEX_SANITIZE)
  # A report names the very line; UBSan's reports stop the run, as ASan's do.
  add_compile_options(-fsanitize=${VEX_SANITIZE} -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${VEX_SANITIZE})
endif()

if(VEX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VEX_FUZZ needs clang (configure with CXX=clang++)")
  endif()
  # Every library gets the coverage libFuzzer steers by; only the fuzz
  # targets link libFuzzer itself, so the test programs keep their own main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
