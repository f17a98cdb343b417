# The page the web build serves from build-web/site: our own index.html and service worker,
# the game's .js and .wasm, and the packed assets (the menu's first, the rest after its first
# frame) with a font cut down to the game's texts.

set(LASTLINE_WEB_SITE ${CMAKE_BINARY_DIR}/site)
set_target_properties(lastline PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${LASTLINE_WEB_SITE})
target_link_options(lastline PRIVATE
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  -sINITIAL_MEMORY=67108864
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  -lidbfs.js
  # SDL's browser sound calls page helpers that only emscripten's own SDL would bring.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/app/web/page-helpers.json
  --pre-js ${PROJECT_SOURCE_DIR}/app/web/pre.js)
set_property(TARGET lastline APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/app/web/pre.js
             ${PROJECT_SOURCE_DIR}/app/web/page-helpers.json)

find_program(LASTLINE_DEBIAN_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
# The desktop tree's tool that turns its QOI atlas pages into PNGs for the page.
set(LASTLINE_WEB_ATLAS_TOOL ${PROJECT_SOURCE_DIR}/build/tools/lastline_atlas CACHE FILEPATH
    "The desktop tree's lastline_atlas")
# And the one that synthesises the music again, smaller, for the page.
set(LASTLINE_WEB_SYNTH_TOOL ${PROJECT_SOURCE_DIR}/build/tools/lastline_synth CACHE FILEPATH
    "The desktop tree's lastline_synth")
add_custom_target(lastline_web_site ALL
  COMMAND ${LASTLINE_DEBIAN_PYTHON} ${PROJECT_SOURCE_DIR}/tools/web/make-site.py
          --source ${PROJECT_SOURCE_DIR} --assets ${LASTLINE_WEB_ASSETS}
          --site ${LASTLINE_WEB_SITE} --work ${CMAKE_BINARY_DIR}/site-work
          --packager ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py --version ${PROJECT_VERSION}
          --atlas-tool ${LASTLINE_WEB_ATLAS_TOOL} --synth-tool ${LASTLINE_WEB_SYNTH_TOOL}
  DEPENDS lastline
  COMMENT "Packing the web page and its assets"
  VERBATIM)
