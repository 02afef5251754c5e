# The Windows Installer package's version (cmake/msi-version.cmake): later
# versions of Dosalix have later packages, 2013.1 stays 13.1.0, and versions
# Windows Installer could not order are refused.
#   cmake -P msi-version.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/msi-version.cmake)

# In ascending order of Dosalix's versions; each with its package's version.
set(aufsteigend
    2000=0.0.0 2013=13.0.0 2013.1=13.1.0 2013.1.1=13.1.1 2013.2=13.2.0 2013.10=13.10.0
    2013.255.65535=13.255.65535 2014.0=14.0.0 2099.255=99.255.0 2100.1=100.1.0
    2255.255.65535=255.255.65535)
set(fehler_gesamt 0)
set(vorige "")
foreach(zeile IN LISTS aufsteigend)
  string(REPLACE "=" ";" teile "${zeile}")
  list(GET teile 0 version)
  list(GET teile 1 erwartet)
  dosalix_msi_version(${version} msi grund)
  if(NOT msi STREQUAL erwartet)
    message(SEND_ERROR "${version}: ${msi} statt ${erwartet} ${grund}")
  elseif(vorige AND NOT msi VERSION_GREATER vorige)
    message(SEND_ERROR "${version}: ${msi} ist nicht später als ${vorige}")
  endif()
  set(vorige ${msi})
endforeach()

foreach(version 3.0 1999.12 2256.0 2013.256 2013.1.65536 2013.1.0.1 2013.1a 2013.-1 "")
  dosalix_msi_version("${version}" msi grund)
  if(NOT msi STREQUAL "" OR grund STREQUAL "")
    message(SEND_ERROR "'${version}' angenommen als '${msi}'")
  endif()
endforeach()
