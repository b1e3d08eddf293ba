# What a published player carries so that it runs where the authoring
# software is not installed: the runtime, assembled from what the player
# loads minus what a desktop has (runtime.py), in bin/runtime/<part>/, and
# the front of a one-file publication, the launcher with the player and the
# runtime packed behind it, in bin/<player>.run. A CD folder copies the
# parts; a stand-alone executable or screen saver starts as a copy of the
# front.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VEX_RUNTIME_FOLDER ${PROJECT_BINARY_DIR}/bin/runtime)
set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})

# The plugins the player loads on an X11 desktop, and the one it shows its
# pages with where there is no screen (a test, a machine without a display).
set(player_plugins platforms/libqxcb.so platforms/libqoffscreen.so xcbglintegrations imageformats
    multimedia/libgstreamermediaplugin.so iconengines tls
    platforminputcontexts/libcomposeplatforminputcontextplugin.so)
set(plugin_arguments)
foreach(plugin IN LISTS player_plugins)
  list(APPEND plugin_arguments --plugin ${qt_plugins} ${plugin})
endforeach()

# The player loads its media and network libraries (platform/modules.h)
# from beside itself, and what they load from lib/ like its own.
set(player_modules vex_platform_media vex_platform_network)
set(module_arguments)
foreach(module IN LISTS player_modules)
  list(APPEND module_arguments --program $<TARGET_FILE:${module}>
       --copy $<TARGET_FILE:${module}> $<TARGET_FILE_NAME:${module}>)
endforeach()
add_custom_command(
  OUTPUT ${VEX_RUNTIME_FOLDER}/base/qt.conf
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/runtime.py ${VEX_RUNTIME_FOLDER}/base
          --program $<TARGET_FILE:quillor> ${module_arguments} ${plugin_arguments}
          --qt-conf qt.conf .
  DEPENDS quillor ${player_modules} ${PROJECT_SOURCE_DIR}/cmake/runtime.py
          ${PROJECT_SOURCE_DIR}/cmake/recipient.txt
  COMMENT "Assembling the published player's runtime"
  VERBATIM)

# The web engine, for projects with web pages or Flash movies: its library,
# what that loads beyond the base, its helper process (with settings of its
# own: it looks for them beside itself) and the resources it loads. Its
# developer tools' resources are left out: only an inspector opens them,
# which the players never do, and the engine starts without them. Of its
# locales it carries the programs' language and the one it falls back to
# for any other; a desktop in another language gets the engine's few texts
# of its own (a form's warnings, say) in English.
set(web_engine_data ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_DATA})
set(web_engine_locales ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtwebengine_locales)
file(GLOB web_engine_resources RELATIVE ${web_engine_data}/resources
     ${web_engine_data}/resources/*)
list(FILTER web_engine_resources EXCLUDE REGEX "devtools")
set(carried_locales en-US es es-419)
set(web_engine_copies)
foreach(resource IN LISTS web_engine_resources)
  list(APPEND web_engine_copies --copy ${web_engine_data}/resources/${resource}
       resources/${resource})
endforeach()
foreach(locale IN LISTS carried_locales)
  list(APPEND web_engine_copies --copy ${web_engine_locales}/${locale}.pak
       translations/qtwebengine_locales/${locale}.pak)
endforeach()
add_custom_command(
  OUTPUT ${VEX_RUNTIME_FOLDER}/web/libexec/QtWebEngineProcess
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/runtime.py ${VEX_RUNTIME_FOLDER}/web
          --program $<TARGET_FILE:vex_platform_web>
          --program ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}/QtWebEngineProcess
          --copy ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}/QtWebEngineProcess
                 libexec/QtWebEngineProcess
          ${web_engine_copies}
          --without ${VEX_RUNTIME_FOLDER}/base/lib --qt-conf libexec/qt.conf ..
  DEPENDS vex_platform_web ${VEX_RUNTIME_FOLDER}/base/qt.conf ${PROJECT_SOURCE_DIR}/cmake/runtime.py
          ${PROJECT_SOURCE_DIR}/cmake/recipient.txt
  COMMENT "Assembling the web engine's runtime"
  VERBATIM)

# The fronts: the plain player with the base; the Flash-enabled one, which
# also shows the web pages, with the web engine and the Ruffle files.
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/bin/quillor.run
  COMMAND quillor-pack $<TARGET_FILE:quillor-launcher> ${PROJECT_BINARY_DIR}/bin/quillor.run
          $<TARGET_FILE:quillor> ${VEX_RUNTIME_FOLDER}/base
  DEPENDS quillor quillor-launcher quillor-pack ${VEX_RUNTIME_FOLDER}/base/qt.conf
  COMMENT "Packing the published player's front"
  VERBATIM)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/bin/quillorf.run
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${VEX_RUNTIME_FOLDER}/flash/ruffle
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_BINARY_DIR}/bin/ruffle
          ${VEX_RUNTIME_FOLDER}/flash/ruffle
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:vex_platform_web> ${VEX_RUNTIME_FOLDER}/flash/
  COMMAND quillor-pack $<TARGET_FILE:quillor-launcher> ${PROJECT_BINARY_DIR}/bin/quillorf.run
          $<TARGET_FILE:quillorf> ${VEX_RUNTIME_FOLDER}/base ${VEX_RUNTIME_FOLDER}/web
          ${VEX_RUNTIME_FOLDER}/flash
  DEPENDS quillorf quillor-launcher quillor-pack ruffle_player vex_platform_web
          ${VEX_RUNTIME_FOLDER}/base/qt.conf ${VEX_RUNTIME_FOLDER}/web/libexec/QtWebEngineProcess
  COMMENT "Packing the Flash-enabled player's front"
  VERBATIM)
add_custom_target(published_runtime ALL DEPENDS ${PROJECT_BINARY_DIR}/bin/quillor.run
                                                ${PROJECT_BINARY_DIR}/bin/quillorf.run)
