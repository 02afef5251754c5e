#!/usr/bin/env bash
# Runs a program as a native Wayland client of its own headless weston: a
# private runtime folder (mode 0700), the compositor's socket in it, no X
# display, no session needed. DOSALIX_WESTON_SKALA sets the output's scale.
#
#   weston.sh PROGRAM [ARG...]
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
command -v weston >/dev/null || { echo "weston fehlt" >&2; exit 1; }

laufzeit=$(mktemp -d)
chmod 700 "$laufzeit"
weston_pid=
aufraeumen() {
  if [ -n "$weston_pid" ] && kill -0 "$weston_pid" 2>/dev/null; then
    # Its own clients (the shell's panel, the on-screen keyboard) end with
    # it; should it be killed, they would stay behind.
    helfer=$(awk -v p="$weston_pid" '$4 == p { print $1 }' /proc/[0-9]*/stat 2>/dev/null || true)
    # shellcheck disable=SC2086
    [ -z "$helfer" ] || kill $helfer 2>/dev/null || true
    kill "$weston_pid" 2>/dev/null || true
    # weston ends on SIGTERM; should it hang, it is killed after 10 s.
    for _ in $(seq 100); do kill -0 "$weston_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$laufzeit"
}
trap aufraeumen EXIT

sockel=dosalix-wayland
XDG_RUNTIME_DIR=$laufzeit weston --backend=headless-backend.so --socket="$sockel" \
  --no-config --idle-time=0 --width=1280 --height=1024 \
  --scale="${DOSALIX_WESTON_SKALA:-1}" --log="$laufzeit/weston.log" \
  </dev/null >"$laufzeit/weston.aus" 2>&1 &
# weston's own output, and its clients' who inherit it, go to a file of its
# own: no process of it holds the test's output open after the test ended.
weston_pid=$!

# The socket appears once weston listens; at most 30 s.
for _ in $(seq 300); do
  [ -S "$laufzeit/$sockel" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$laufzeit/$sockel" ]; then
  echo "weston ist nicht gestartet:" >&2
  cat "$laufzeit/weston.log" "$laufzeit/weston.aus" >&2 || true
  exit 1
fi

set +e
env -u DISPLAY XDG_RUNTIME_DIR="$laufzeit" WAYLAND_DISPLAY="$sockel" QT_QPA_PLATFORM=wayland "$@"
rc=$?
set -e
if ! kill -0 "$weston_pid" 2>/dev/null; then
  echo "weston ist während des Tests abgestürzt:" >&2
  cat "$laufzeit/weston.log" "$laufzeit/weston.aus" >&2 || true
  [ "$rc" -ne 0 ] || rc=1
fi
exit "$rc"
