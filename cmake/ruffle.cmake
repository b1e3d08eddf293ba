# Copies the pinned Ruffle web player, as npm installed it (scripts/deps.sh),
# into the folder beside the programs that play Flash movies. Only what runs
# is copied: the scripts, the WebAssembly modules and the licences.
# Called with -DPACKAGE=<installed package folder> -DFOLDER=<destination>.
if(NOT EXISTS ${PACKAGE}/ruffle.js)
  message(FATAL_ERROR "The Ruffle web player is not installed (run: bash scripts/deps.sh)")
endif()
file(GLOB files ${PACKAGE}/*.js ${PACKAGE}/*.wasm ${PACKAGE}/LICENSE*)
file(COPY ${files} DESTINATION ${FOLDER})
