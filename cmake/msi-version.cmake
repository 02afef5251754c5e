# The Windows Installer package's ProductVersion for a version of Dosalix.
#
#   dosalix_msi_version(VERSION OUT_VAR ERROR_VAR)
#
# Windows Installer orders packages by the first three fields of their version
# alone, each at most 255.255.65535, and replaces an installed package only by
# a later one. Dosalix's versions are year.number[.correction] (2013.1): the
# package counts the year from 2000, so 2013.1 is 13.1.0, 2100.1 is 100.1.0,
# and of any two versions the later one always has the later package.
# A version that could not be ordered so (a year before 2000 or after 2255, a
# number above 255, a correction above 65535, a fourth field, which Windows
# Installer would ignore) leaves OUT_VAR empty and says why in ERROR_VAR.
function(dosalix_msi_version version out fehler)
  set(${out} "" PARENT_SCOPE)
  set(${fehler} "" PARENT_SCOPE)
  if(NOT version MATCHES "^([0-9]+)(\\.([0-9]+))?(\\.([0-9]+))?$")
    set(${fehler} "Version ${version}: erlaubt ist Jahr.Nummer[.Korrektur] (ein vierter Teil zählt für Windows Installer nicht)" PARENT_SCOPE)
    return()
  endif()
  set(jahr "${CMAKE_MATCH_1}")
  set(nummer "${CMAKE_MATCH_3}")
  set(korrektur "${CMAKE_MATCH_5}")
  if("${nummer}" STREQUAL "")
    set(nummer 0)
  endif()
  if("${korrektur}" STREQUAL "")
    set(korrektur 0)
  endif()
  # (Leading zeros: 2013.01 is 2013.1.)
  math(EXPR jahr "${jahr}" OUTPUT_FORMAT DECIMAL)
  math(EXPR nummer "${nummer}" OUTPUT_FORMAT DECIMAL)
  math(EXPR korrektur "${korrektur}" OUTPUT_FORMAT DECIMAL)
  if(jahr LESS 2000 OR jahr GREATER 2255)
    set(${fehler} "Version ${version}: das Jahr muss zwischen 2000 und 2255 liegen (Windows Installer zählt es ab 2000, bis 255)" PARENT_SCOPE)
  elseif(nummer GREATER 255)
    set(${fehler} "Version ${version}: die Nummer darf höchstens 255 sein (Windows Installer)" PARENT_SCOPE)
  elseif(korrektur GREATER 65535)
    set(${fehler} "Version ${version}: die Korrektur darf höchstens 65535 sein (Windows Installer)" PARENT_SCOPE)
  else()
    math(EXPR jahr "${jahr} - 2000")
    set(${out} "${jahr}.${nummer}.${korrektur}" PARENT_SCOPE)
  endif()
endfunction()
