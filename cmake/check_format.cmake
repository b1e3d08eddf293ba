# Fails when any C++ source differs from what clang-format makes of it.
find_program(CLANG_FORMAT NAMES clang-format clang-format-14)
if(NOT CLANG_FORMAT)
  message(STATUS "clang-format not found; format not checked")
  return()
endif()
file(GLOB_RECURSE sources
     ${SOURCE_DIR}/platform/*.cpp ${SOURCE_DIR}/platform/*.h
     ${SOURCE_DIR}/support/*.cpp ${SOURCE_DIR}/support/*.h
     ${SOURCE_DIR}/core/*.cpp ${SOURCE_DIR}/core/*.h
     ${SOURCE_DIR}/player/*.cpp ${SOURCE_DIR}/player/*.h
     ${SOURCE_DIR}/editor/*.cpp ${SOURCE_DIR}/editor/*.h
     ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
     ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Sources are not formatted (run: make format)\n${errors}")
endif()
