# SPDX-License-Identifier: GPL-3.0-or-later
# Assembles one page of the web server into the self-contained HTML document it serves, and
# embeds that document in the program as `const std::string_view NAME` (embed_bytes.cmake).
#   cmake -DPAGE=<page.html> -DREFUSALS=<refusals.h> -DENGLISH=<lang/en.json>
#         -DHTML=<assembled.html> -DOUTPUT=<source.cpp> -DNAME=<variable> -DHEADER=<header.h>
#         -P assemble_page.cmake
#
# In the page, each line
#   <link rel="stylesheet" href="FILE.css">   becomes <style> with that file inside,
#   <script src="refusals.js"></script>        becomes <script> with the table REFUSAL,
#   <script src="english.js"></script>         becomes <script> with the catalogue ENGLISH,
#   <script src="FILE.js"></script>            becomes <script> with that file inside,
# FILE being beside the page. The table REFUSAL holds the constants of web/refusals.h,
# NAME: "TEXT", so that the pages use the server's own words. The licence line that starts
# each file is left out of the document; everything else goes in byte for byte. ENGLISH is
# the page's texts in English, the JSON of lang/en.json: what the page shows before another
# language's catalogue arrives, and whatever text that catalogue lacks.
foreach(variable PAGE REFUSALS ENGLISH HTML OUTPUT NAME HEADER)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "assemble_page.cmake needs -D${variable}=...")
  endif()
endforeach()

# The text of a file without its first line when that line is the licence's.
function(read_without_licence path out)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${PAGE} names ${path}, which does not exist")
  endif()
  file(READ "${path}" text)
  string(REGEX REPLACE "^[^\n]*SPDX-License-Identifier:[^\n]*\n" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The table REFUSAL from refusals.h: every constant, or an error when one cannot be read.
# A declaration starts its line; ";" is set aside while the texts go through CMake's lists.
file(READ "${REFUSALS}" header)
string(REPLACE ";" "<semicolon>" header "${header}")
set(declaration "\ninline constexpr std::string_view")
string(REGEX MATCHALL "${declaration}" declared "${header}")
string(REGEX MATCHALL "${declaration} [A-Z0-9_]+[ \n]*=[ \n]*\"([^\"\\\\<]|<semicolon>)*\"<semicolon>"
       constants "${header}")
list(LENGTH declared declared_count)
list(LENGTH constants read_count)
if(NOT declared_count EQUAL read_count)
  message(FATAL_ERROR "${REFUSALS}: ${read_count} of ${declared_count} constants read; write "
                      "each as one literal without \", \\ or <")
endif()
set(table "// The server's refusals, from web/refusals.h.\nconst REFUSAL = Object.freeze({\n")
foreach(constant IN LISTS constants)
  string(REGEX REPLACE "^${declaration} ([A-Z0-9_]+)[ \n]*=[ \n]*(\"[^\"]*\")<semicolon>$"
                       "    \\1: \\2,\n" entry "${constant}")
  string(APPEND table "${entry}")
endforeach()
string(APPEND table "});\n")
string(REPLACE "<semicolon>" ";" table "${table}")

get_filename_component(page_dir "${PAGE}" DIRECTORY)
read_without_licence("${PAGE}" document)

string(REGEX MATCHALL "<link rel=\"stylesheet\" href=\"[a-z_]+\\.css\">" links "${document}")
foreach(link IN LISTS links)
  string(REGEX REPLACE ".*href=\"([^\"]+)\".*" "\\1" file "${link}")
  read_without_licence("${page_dir}/${file}" style)
  string(REPLACE "${link}" "<style>\n${style}</style>" document "${document}")
endforeach()

string(REGEX MATCHALL "<script src=\"[a-z_]+\\.js\"></script>" scripts "${document}")
foreach(script IN LISTS scripts)
  string(REGEX REPLACE ".*src=\"([^\"]+)\".*" "\\1" file "${script}")
  if(file STREQUAL "refusals.js")
    set(code "${table}")
  elseif(file STREQUAL "english.js")
    file(READ "${ENGLISH}" english)
    string(STRIP "${english}" english)
    set(code "// The page's texts in English, from web/pages/lang/en.json.\nconst ENGLISH = ${english};\n")
  else()
    read_without_licence("${page_dir}/${file}" code)
  endif()
  string(REPLACE "${script}" "<script>\n${code}</script>" document "${document}")
endforeach()

# The page is served alone: nothing may be left for the browser to fetch.
if(document MATCHES "<link rel=\"stylesheet\"|<script src=")
  message(FATAL_ERROR "${PAGE}: a stylesheet or script this script cannot inline")
endif()

file(WRITE "${HTML}.new" "${document}")
file(COPY_FILE "${HTML}.new" "${HTML}" ONLY_IF_DIFFERENT)
file(REMOVE "${HTML}.new")

set(INPUT "${HTML}")
get_filename_component(page_name "${PAGE}" NAME)
set(FROM "web/pages/${page_name} (with the files it names)")
include("${CMAKE_CURRENT_LIST_DIR}/../embed_bytes.cmake")
