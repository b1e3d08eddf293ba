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

add_custom_command(
  OUTPUT ${VEX_RUNTIME_FOLDER}/base/qt.conf
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/runtime.py ${VEX_RUNTIME_FOLDER}/base
          --program $<TARGET_FILE:quillor> ${plugin_arguments} --qt-conf
  DEPENDS quillor ${PROJECT_SOURCE_DIR}/cmake/runtime.py
  COMMENT "Assembling the published player's runtime"
  VERBATIM)

add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/bin/quillor.run
  COMMAND quillor-pack $<TARGET_FILE:quillor-launcher> ${PROJECT_BINARY_DIR}/bin/quillor.run
          $<TARGET_FILE:quillor> ${VEX_RUNTIME_FOLDER}/base
  DEPENDS quillor quillor-launcher quillor-pack ${VEX_RUNTIME_FOLDER}/base/qt.conf
  COMMENT "Packing the published player's front"
  VERBATIM)
add_custom_target(published_runtime ALL DEPENDS ${PROJECT_BINARY_DIR}/bin/quillor.run)
