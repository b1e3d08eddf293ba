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

if(VEX_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "VEX_FUZZ needs clang (configure with CXX=clang++)")
endif()

# The coverage libFuzzer steers by, for a fuzz target and every library it
# links (found through its links, so a new one needs no list here). Only the
# fuzz targets link libFuzzer itself, so the test programs keep their own
# main; they and the libraries no target fuzzes compile without it.
function(vex_fuzz_coverage target)
  get_target_property(kind ${target} TYPE)
  get_target_property(covered ${target} VEX_FUZZ_COVERED)
  if(covered)
    return()
  endif()
  set_property(TARGET ${target} PROPERTY VEX_FUZZ_COVERED ON)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  else()
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  foreach(link IN LISTS links)
    if(TARGET ${link})
      get_target_property(imported ${link} IMPORTED)
      if(NOT imported)
        vex_fuzz_coverage(${link})
      endif()
    endif()
  endforeach()
endfunction()
