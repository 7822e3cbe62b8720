# SPDX-License-Identifier: GPL-3.0-or-later
# The translation check against copies of the desktop entry and the metainfo with a gap of
# each kind it names: a language left out, an English text copied, the product name
# translated, a list item left out. It must fail and name each one.
# Arguments: PYTHON, CHECKER, DESKTOP, METAINFO, WORK_DIR.
foreach(argument PYTHON CHECKER DESKTOP METAINFO WORK_DIR)
  if(NOT DEFINED ${argument})
    message(FATAL_ERROR "check_translations_finds_gaps.cmake needs -D${argument}=...")
  endif()
endforeach()

file(READ ${DESKTOP} desktop)
string(REGEX REPLACE "\nComment\\[ar\\]=[^\n]*" "" desktop "${desktop}")
string(REGEX REPLACE "\nGenericName\\[fr\\]=[^\n]*" "\nGenericName[fr]=Karaoke Host" desktop
       "${desktop}")
file(READ ${METAINFO} metainfo)
string(REPLACE "<name xml:lang=\"ko\">Lyrentis</name>" "<name xml:lang=\"ko\">리렌티스</name>"
       metainfo "${metainfo}")
string(REGEX REPLACE "\n *<li xml:lang=\"ja\">[^<]*</li>" "" metainfo "${metainfo}")

file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/gaps.desktop "${desktop}")
file(WRITE ${WORK_DIR}/gaps.metainfo.xml "${metainfo}")
execute_process(
  COMMAND ${PYTHON} ${CHECKER} ${WORK_DIR}/gaps.desktop ${WORK_DIR}/gaps.metainfo.xml
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "the check should fail (exit 1), not exit ${result}:\n${output}")
endif()
foreach(fault
    "GenericName \\[fr\\]: the English text, untranslated"
    "Comment \\[ar\\]: missing"
    "<name> \"Lyrentis\" \\[ko\\]: the product name is Lyrentis"
    "<li> \"Plays MP3\\+G[^\n]*\\[ja\\]: missing"
    "<li> \"A singer page[^\n]*\\[ja\\]: missing")
  if(NOT output MATCHES "${fault}")
    message(FATAL_ERROR "the check did not name \"${fault}\":\n${output}")
  endif()
endforeach()
