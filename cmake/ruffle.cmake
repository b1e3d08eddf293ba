# Copies the pinned Ruffle web player, as npm installed it (scripts/deps.sh),
# into the folder beside the programs that play Flash movies. Only what a
# page loads is copied: the loader, the licences, and of the two builds of
# the player the one every engine we meet takes. The loader validates five
# WebAssembly extensions (bulk memory, SIMD, saturating float-to-int, sign
# extension, reference types) and loads the build that uses them when all
# are there, with no fall-back once it has chosen; Chromium has had all five
# since its version 96, so the web engine of Qt 6.4 and every current
# browser take that build, and the build for older engines stays out.
# Called with -DPACKAGE=<installed package folder> -DFOLDER=<destination>.
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS ${PACKAGE}/ruffle.js)
  message(FATAL_ERROR "The Ruffle web player is not installed (run: bash scripts/deps.sh)")
endif()

# The build with the extensions in the pinned version: its module and the
# loader's chunk that starts it (the loader names both).
set(player_build 826bb0938097485a2c9d.wasm core.ruffle.c80159b526e567babaf5.js)
file(READ ${PACKAGE}/ruffle.js loader)
foreach(file IN LISTS player_build)
  string(REGEX REPLACE "^core\\.ruffle\\.|\\.js$" "" named ${file})
  string(FIND "${loader}" "${named}" at)
  if(NOT EXISTS ${PACKAGE}/${file} OR at EQUAL -1)
    message(FATAL_ERROR "The installed Ruffle has no ${file}: its version is not the one "
                        "cmake/ruffle.cmake names the player's files of")
  endif()
endforeach()

file(GLOB licences RELATIVE ${PACKAGE} ${PACKAGE}/LICENSE*)
set(carried ruffle.js ${player_build} ${licences})
# What an earlier copy carried and this one does not goes.
file(GLOB copied RELATIVE ${FOLDER} ${FOLDER}/*)
foreach(file IN LISTS copied)
  if(NOT file IN_LIST carried)
    file(REMOVE_RECURSE ${FOLDER}/${file})
  endif()
endforeach()
list(TRANSFORM carried PREPEND ${PACKAGE}/)
file(COPY ${carried} DESTINATION ${FOLDER})
