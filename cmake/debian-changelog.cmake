# The Debian package's changelog, made from CHANGELOG.md at build time:
#
#   cmake -DEIN=CHANGELOG.md -DAUS=changelog.gz -DPAKET=dosalix
#         -DKONTAKT="Name <mail>" -P debian-changelog.cmake
#
# Each released version ("## [2013.1] - 2013-06-01") becomes an entry in
# Debian's format (deb-changelog(5)): its paragraphs and "### Added" headings
# as "  * " items, its list items below them as "    - ", wrapped to 78
# columns; links keep their text. The trailer names the package's contact and
# the version's release date. "## [Unreleased]" is left out: the package is
# the version CMakeLists.txt names. The file is compressed as Debian's tools
# do it (gzip -9n: no name, no time), so the same CHANGELOG.md gives the same
# bytes.
cmake_minimum_required(VERSION 3.21)
foreach(pflicht EIN AUS PAKET KONTAKT)
  if(NOT DEFINED ${pflicht})
    message(FATAL_ERROR "debian-changelog.cmake: -D${pflicht}=... fehlt")
  endif()
endforeach()

file(READ "${EIN}" text)
# Links: the text stays, the address goes.
string(REGEX REPLACE "\\[([^]]*)\\]\\([^)]*\\)" "\\1" text "${text}")
# CMake's lists are separated by ";" and keep what stands in square brackets
# together: these stand as control characters meanwhile.
string(ASCII 31 semikolon)
string(ASCII 29 auf)
string(ASCII 30 zu)
string(REPLACE ";" "${semikolon}" text "${text}")
string(REPLACE "[" "${auf}" text "${text}")
string(REPLACE "]" "${zu}" text "${text}")
string(REPLACE "\n" ";" zeilen "${text}")

set(breite 78)
# umbrechen(TEXT ERSTE FOLGENDE): TEXT wrapped to the width, its first line
# starting with ERSTE, the others with FOLGENDE, appended to "ausgabe".
function(umbrechen text erste folgende)
  string(REGEX REPLACE "[ \t]+" ";" woerter "${text}")
  set(zeile "${erste}")
  set(anfang TRUE)
  foreach(wort IN LISTS woerter)
    if(wort STREQUAL "")
      continue()
    endif()
    string(LENGTH "${zeile} ${wort}" laenge)
    if(anfang)
      string(APPEND zeile "${wort}")
      set(anfang FALSE)
    elseif(laenge GREATER breite)
      string(APPEND ausgabe "${zeile}\n")
      set(zeile "${folgende}${wort}")
    else()
      string(APPEND zeile " ${wort}")
    endif()
  endforeach()
  string(APPEND ausgabe "${zeile}\n")
  set(ausgabe "${ausgabe}" PARENT_SCOPE)
endfunction()

set(ausgabe "")
set(eintrag "") # the version of the entry being written; empty outside one
set(stueck "")  # the paragraph or list item being collected
set(art "")     # its kind: absatz or punkt
set(datum "")
set(ueberspringen TRUE)

macro(stueck_schreiben)
  if(NOT stueck STREQUAL "")
    if(art STREQUAL punkt)
      umbrechen("${stueck}" "    - " "      ")
    else()
      umbrechen("${stueck}" "  * " "    ")
    endif()
  endif()
  set(stueck "")
endmacro()

macro(eintrag_schliessen)
  stueck_schreiben()
  if(NOT eintrag STREQUAL "")
    execute_process(COMMAND date -u -R -d "${datum}" OUTPUT_VARIABLE zeit
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE fehler)
    if(fehler)
      message(FATAL_ERROR "${EIN}: Version ${eintrag} mit unlesbarem Datum \"${datum}\"")
    endif()
    string(APPEND ausgabe "\n -- ${KONTAKT}  ${zeit}\n")
  endif()
  set(eintrag "")
endmacro()

set(ENV{LC_ALL} C)
foreach(zeile IN LISTS zeilen)
  if(zeile MATCHES "^## ")
    eintrag_schliessen()
    if(zeile MATCHES "^## ${auf}?([0-9][^ ${zu}]*)${zu}? - ([0-9]+-[0-9]+-[0-9]+)")
      set(eintrag "${CMAKE_MATCH_1}")
      set(datum "${CMAKE_MATCH_2}")
      if(NOT ausgabe STREQUAL "")
        string(APPEND ausgabe "\n")
      endif()
      string(APPEND ausgabe "${PAKET} (${eintrag}) unstable; urgency=medium\n\n")
      set(ueberspringen FALSE)
    else()
      set(ueberspringen TRUE)
    endif()
  elseif(ueberspringen)
  elseif(zeile MATCHES "^### +(.*)$")
    stueck_schreiben()
    set(stueck "${CMAKE_MATCH_1}:")
    set(art absatz)
    stueck_schreiben()
  elseif(zeile MATCHES "^[-*] +(.*)$")
    stueck_schreiben()
    set(stueck "${CMAKE_MATCH_1}")
    set(art punkt)
  elseif(zeile MATCHES "^[ \t]*$")
    stueck_schreiben()
  else()
    if(stueck STREQUAL "")
      set(art absatz)
    endif()
    string(STRIP "${zeile}" zeile)
    string(APPEND stueck " ${zeile}")
  endif()
endforeach()
eintrag_schliessen()
if(ausgabe STREQUAL "")
  message(FATAL_ERROR "${EIN}: keine Version mit Datum (\"## [2013.1] - 2013-06-01\")")
endif()
string(REPLACE "${semikolon}" ";" ausgabe "${ausgabe}")
string(REPLACE "${auf}" "[" ausgabe "${ausgabe}")
string(REPLACE "${zu}" "]" ausgabe "${ausgabe}")

get_filename_component(aus "${AUS}" ABSOLUTE)
string(REGEX REPLACE "\\.gz$" "" klartext "${aus}")
file(WRITE "${klartext}" "${ausgabe}")
execute_process(COMMAND gzip -9nc "${klartext}" OUTPUT_FILE "${aus}" RESULT_VARIABLE fehler)
if(fehler)
  message(FATAL_ERROR "gzip ${klartext}: ${fehler}")
endif()
