#!/usr/bin/env bash
# Signs Windows files in place (Authenticode, SHA-256) with the maker's
# code-signing certificate, for scripts/windows.sh:
#
#   DOSALIX_SIGNATUR=<file.p12> DOSALIX_SIGNATUR_KENNWORT=<password> \
#     [DOSALIX_ZEITSTEMPEL=<RFC 3161 server>] scripts/signiere.sh NAME FILE...
#
# NAME is the description Windows shows with the signature ("Dosalix"). The
# password reaches osslsigncode through a pipe, never on a command line that
# every user of the machine could read, and is never printed. With a time-stamp
# server the signatures stay valid after the certificate has expired.
source "$(dirname "$0")/lib/fehler.sh"
name=$1
shift
[ -n "${DOSALIX_SIGNATUR:-}" ] || { echo "signiere: DOSALIX_SIGNATUR ist nicht gesetzt" >&2; exit 2; }
[ -r "$DOSALIX_SIGNATUR" ] || { echo "signiere: $DOSALIX_SIGNATUR ist nicht lesbar" >&2; exit 2; }
[ -n "${DOSALIX_SIGNATUR_KENNWORT+gesetzt}" ] ||
  { echo "signiere: DOSALIX_SIGNATUR_KENNWORT ist nicht gesetzt" >&2; exit 2; }
zeitstempel=()
[ -z "${DOSALIX_ZEITSTEMPEL:-}" ] || zeitstempel=(-ts "$DOSALIX_ZEITSTEMPEL")
for datei in "$@"; do
  signiert=$datei.signiert
  rm -f "$signiert"
  osslsigncode sign -pkcs12 "$DOSALIX_SIGNATUR" -readpass <(printf '%s' "$DOSALIX_SIGNATUR_KENNWORT") \
    -h sha256 -n "$name" "${zeitstempel[@]}" -in "$datei" -out "$signiert" >/dev/null
  mv "$signiert" "$datei"
  echo "signiert: $(basename "$datei")"
done
