#!/usr/bin/env bash
# Makes a throwaway code-signing certificate for the tests, valid for two
# days and its own issuer, as the maker's certificate would be used
# (scripts/signiere.sh):
#   FOLDER/zertifikat.p12   certificate and key, PKCS#12
#   FOLDER/kennwort         its password, random, readable only by its owner
#
#   wegwerfzertifikat.sh FOLDER
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
ordner=$1
rm -rf "$ordner"
mkdir -p "$ordner"
chmod 700 "$ordner"
(
  umask 077
  openssl rand -hex 16 >"$ordner/kennwort"
  openssl req -x509 -newkey rsa:3072 -sha256 -days 2 -nodes -subj "/CN=Dosalix Testsignatur/O=Velmar" \
    -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
    -keyout "$ordner/schluessel.pem" -out "$ordner/zertifikat.pem" 2>/dev/null
  KENNWORT=$(cat "$ordner/kennwort") openssl pkcs12 -export -inkey "$ordner/schluessel.pem" \
    -in "$ordner/zertifikat.pem" -out "$ordner/zertifikat.p12" -passout env:KENNWORT
  rm -f "$ordner/schluessel.pem"
)
echo "wegwerfzertifikat: $ordner/zertifikat.p12"
