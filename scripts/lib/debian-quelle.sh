# shellcheck shell=bash
# Debian's source of a package, for the source archive of what the Windows
# packages ship (scripts/windows.sh), sourced after lib/fehler.sh:
#
#   debian_quelle QUELLPAKET VERSION      prints the folder that holds it
#
# fetches the source package (original tarball, Debian's packaging, .dsc) of
# exactly VERSION once, with a private apt configuration so that the
# machine's sources and package lists stay untouched, into
#   ${DOSALIX_WINQT_CACHE:-/var/cache/dosalix}/<package><version>-quelle
# beside the Windows Qt. A folder is taken only when complete (its marker is
# written last); one fetch at a time per package.
debian_quelle() {
  local paket=$1 version=$2
  local cache=${DOSALIX_WINQT_CACHE:-/var/cache/dosalix}
  local ziel=$cache/$paket$version-quelle marker=.dosalix-complete
  mkdir -p "$cache"
  (
    exec 8>>"$cache/.lock-$paket"
    flock 8
    [ -f "$ziel/$marker" ] && exit 0
    local tmp=$cache/.quelle-$paket-$$
    rm -rf "$tmp"
    local apt_dir=$tmp/apt mirror
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts" "$tmp/dl"
    mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" \
      >"$apt_dir/sources.list"
    local APT=(apt-get -q -o "Dir::Etc::SourceList=$apt_dir/sources.list"
      -o "Dir::Etc::SourceParts=$apt_dir/parts" -o "Dir::State::Lists=$apt_dir/lists"
      -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root -o Debug::NoLocking=1)
    "${APT[@]}" update >>"$tmp/apt.log" 2>&1
    (cd "$tmp/dl" && "${APT[@]}" source --download-only "$paket=$version" >>"$tmp/apt.log" 2>&1) || {
      mv "$tmp/apt.log" "$cache/$paket$version-quelle.log"
      rm -rf "$tmp"
      echo "debian-quelle: Debians Spiegel gab die Quelle von $paket $version nicht" \
        "(Protokoll: $cache/$paket$version-quelle.log)" >&2
      exit 1
    }
    rm -rf "$ziel"
    mv "$tmp/dl" "$ziel"
    date -u +%FT%TZ >"$ziel/$marker"
    rm -rf "$tmp"
  ) >&2 || return 1
  echo "$ziel"
}
