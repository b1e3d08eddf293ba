# Each library is the set of units found in its folders: adding a unit is
# adding its source pair, with no list to keep in step.
function(vex_unit_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    cmake_path(SET folder NORMALIZE ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    string(REGEX REPLACE "/$" "" folder "${folder}")
    file(GLOB found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A static library of the units in the given folders (relative to the
# current source folder) with an include root of its own: its headers are
# linked under their source paths in a folder of the build, so a unit
# reaches the headers of its own library and of the libraries it links, and
# no others.
function(vex_library target)
  vex_unit_sources(sources ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  foreach(file IN LISTS sources)
    if(file MATCHES "\\.h$")
      file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${file})
      get_filename_component(folder ${root}/${name} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${file} ${root}/${name} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
  # The deferred call would read its argument then, out of this scope.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL vex_precompile [[${target}]])")
endfunction()

# What is published carries no debug information: after each link it goes
# to a file of its own beside the binary (the debugger finds it through the
# link left in its place).
function(vex_split_debug_information target)
  set(file $<TARGET_FILE:${target}>)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${file} ${file}.debug
                     COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=${file}.debug ${file}
                     VERBATIM)
endfunction()
