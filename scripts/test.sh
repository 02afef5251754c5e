#!/usr/bin/env bash
# Sets up, builds and runs every test of Dosalix.
source "$(dirname "$0")/lib/fehler.sh"
cd "$(dirname "$0")/.."
# Every package list: the program's, the tests' and the Windows build's.
bash scripts/deps.sh programm tests windows
bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"
# The same commit builds the same bytes: the program once more, in another
# folder, with another umask and time zone, must be the same file
# (scripts/pruefe-reproduzierbar.sh compares whole releases).
(umask 077 && TZ=Pacific/Chatham bash scripts/build.sh build-zweitbau \
  -DBUILD_TESTING=OFF -DDOSALIX_WERKZEUGE=OFF -- dosalix)
cmp -s build/app/dosalix build-zweitbau/app/dosalix || {
  echo "test.sh: build/app/dosalix und build-zweitbau/app/dosalix unterscheiden sich:" \
    "derselbe Stand baut nicht dieselben Bytes (diffoscope zeigt, wo)" >&2
  exit 1
}
echo "test.sh: das Programm zweimal gebaut, dieselben Bytes"
# The Windows build: Qt for Windows once per machine (cached outside the clone,
# about half an hour the first time), dosalix.exe with its installer, and their
# tests under Wine: the calculation and window tests offscreen, the window tests
# again on the real windows platform with printing through Windows' spooler, and
# the installation through the .msi and setup.exe.
# The Windows build is signed as a release is with the maker's certificate,
# here with a throwaway one; the installer test verifies every signature.
bash tests/windows/wegwerfzertifikat.sh build-windows/wegwerfzertifikat
export DOSALIX_SIGNATUR=$PWD/build-windows/wegwerfzertifikat/zertifikat.p12
DOSALIX_SIGNATUR_KENNWORT=$(cat build-windows/wegwerfzertifikat/kennwort)
export DOSALIX_SIGNATUR_KENNWORT
bash scripts/windows.sh build-windows
bash scripts/windows-test.sh build-windows
# The number text functions under libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, for a minute, from the seed corpus in fuzz/corpus/.
bash scripts/fuzz.sh 60
# The whole suite once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (LeakSanitizer included; the X display test brings
# its own suppression for a system library). Last, so that the final line is
# this run's summary.
bash scripts/build.sh build-asan --preset=asan
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
