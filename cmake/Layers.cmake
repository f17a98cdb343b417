# The layers hold: every include of the engine, the game, the app and the tools is checked
# against the table cmake/Layers.txt at the first build and whenever a source or the table
# changes, before the game's code compiles; an include the table does not allow stops the
# build with one line naming it.
file(GLOB_RECURSE _layered_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/engine/*.h ${PROJECT_SOURCE_DIR}/engine/*.cpp
     ${PROJECT_SOURCE_DIR}/game/*.h ${PROJECT_SOURCE_DIR}/game/*.cpp
     ${PROJECT_SOURCE_DIR}/app/*.h ${PROJECT_SOURCE_DIR}/app/*.cpp
     ${PROJECT_SOURCE_DIR}/tools/*.h ${PROJECT_SOURCE_DIR}/tools/*.cpp)
set(_layers_stamp ${CMAKE_BINARY_DIR}/layers.stamp)
add_custom_command(
  OUTPUT ${_layers_stamp}
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${_layers_stamp}
  DEPENDS ${_layered_sources} ${PROJECT_SOURCE_DIR}/cmake/Layers.txt
          ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMENT "Checking the layers"
  VERBATIM)
add_custom_target(lastline_layers ALL DEPENDS ${_layers_stamp})
