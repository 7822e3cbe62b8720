# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into DEST_DIR under the prefix /usr, as the Debian package does, and
# checks the tree: exactly the expected files, the same bytes as the sources, icons of the
# right sizes, a release entry for this version, a program that runs from there, its
# video engine executable beside it in libexec while the program itself does not link
# libmpv, and its media module where the program looks for it.
# Arguments: BUILD_DIR, DEST_DIR, SOURCE_DIR, APP_ID, VERSION, MODULE_DIR (the media
# module's folder under the prefix), MODULE_FROM_BIN (where the program looks for it).
foreach(argument BUILD_DIR DEST_DIR SOURCE_DIR APP_ID VERSION MODULE_DIR MODULE_FROM_BIN)
  if(NOT DEFINED ${argument})
    message(FATAL_ERROR "check_install.cmake needs -D${argument}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${DEST_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DEST_DIR}
          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(root ${DEST_DIR}/usr)
set(expected
  bin/lyrentis
  ${MODULE_DIR}/lyrentis-av.so
  libexec/lyrentis/lyrentis-video
  share/applications/${APP_ID}.desktop
  share/doc/lyrentis/copyright
  share/icons/hicolor/128x128/apps/${APP_ID}.png
  share/icons/hicolor/64x64/apps/${APP_ID}.png
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/metainfo/${APP_ID}.metainfo.xml)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed_lines "${installed}")
  string(REPLACE ";" "\n  " expected_lines "${expected}")
  message(FATAL_ERROR "installed:\n  ${installed_lines}\nexpected:\n  ${expected_lines}")
endif()

# The program finds its media module where it was installed.
if(NOT EXISTS ${root}/bin/${MODULE_FROM_BIN}/lyrentis-av.so)
  message(FATAL_ERROR "the program looks for its media module in bin/${MODULE_FROM_BIN}")
endif()

# Data files are installed as they are in the sources.
set(copies
  "share/applications/${APP_ID}.desktop=data/${APP_ID}.desktop"
  "share/metainfo/${APP_ID}.metainfo.xml=data/${APP_ID}.metainfo.xml"
  "share/icons/hicolor/scalable/apps/${APP_ID}.svg=data/icons/hicolor/scalable/apps/${APP_ID}.svg"
  "share/doc/lyrentis/copyright=LICENSE")
foreach(pair ${copies})
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 target)
  list(GET pair 1 source)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${root}/${target} ${SOURCE_DIR}/${source}
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${target} differs from ${source}")
  endif()
endforeach()

# PNG: the IHDR chunk's width and height are the 4-byte big-endian numbers at offset 16.
foreach(size 64 128)
  set(png ${root}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  file(READ ${png} signature LIMIT 8 HEX)
  file(READ ${png} dimensions OFFSET 16 LIMIT 8 HEX)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${side}" 2 -1 side)
  string(LENGTH "${side}" digits)
  math(EXPR padding "8 - ${digits}")
  string(REPEAT "0" ${padding} zeros)
  string(TOLOWER "${zeros}${side}${zeros}${side}" want)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL want)
    message(FATAL_ERROR "${png} is not a ${size} x ${size} PNG (${signature} ${dimensions})")
  endif()
endforeach()

file(READ ${root}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
string(FIND "${metainfo}" "<release version=\"${VERSION}\"" release)
if(release EQUAL -1)
  message(FATAL_ERROR "the metainfo has no release entry for ${VERSION}")
endif()
file(READ ${root}/share/applications/${APP_ID}.desktop entry)
if(NOT entry MATCHES "\nExec=lyrentis\n" OR NOT entry MATCHES "\nIcon=${APP_ID}\n")
  message(FATAL_ERROR "the desktop entry does not start lyrentis with its icon")
endif()

# The video engine, started by the program for each video song: executable, and the
# program itself free of libmpv (it links only the engine).
execute_process(COMMAND test -x ${root}/libexec/lyrentis/lyrentis-video RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed video engine is not executable")
endif()
execute_process(COMMAND readelf -d ${root}/bin/lyrentis OUTPUT_VARIABLE dynamic)
if(dynamic MATCHES "libmpv")
  message(FATAL_ERROR "the installed lyrentis links libmpv:\n${dynamic}")
endif()
# Started by hand, the engine explains that it is not for that and ends.
execute_process(COMMAND ${root}/libexec/lyrentis/lyrentis-video
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(result EQUAL 0 OR NOT errors MATCHES "started by Lyrentis only")
  message(FATAL_ERROR "installed lyrentis-video by hand: exit ${result}, said '${errors}'")
endif()

execute_process(COMMAND ${root}/bin/lyrentis --version
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output STREQUAL "Lyrentis ${VERSION}\n")
  message(FATAL_ERROR "installed lyrentis --version: exit ${result}, said '${output}' '${errors}'")
endif()
file(REMOVE_RECURSE ${DEST_DIR})
