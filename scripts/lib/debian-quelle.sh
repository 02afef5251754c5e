# shellcheck shell=bash
# Debian's packages of a release, with a private apt configuration so that the
# machine's sources and package lists stay untouched; sourced after
# lib/fehler.sh:
#
#   debian_quelle QUELLPAKET VERSION [RELEASE]   prints the folder that holds
#       the source package (original tarball, Debian's packaging, .dsc) of
#       exactly VERSION, fetched once into
#       ${DOSALIX_WINQT_CACHE:-/var/cache/dosalix}/<package><version>-quelle
#       A folder is taken only when complete (its marker is written last); one
#       fetch at a time per package.
#   debian_neueste QUELLPAKET RELEASE            prints the newest version of a
#       source package in RELEASE with its updates and security fixes
#   debian_hole_pakete RELEASE ORDNER PAKET...   downloads binary packages
#       (amd64 or all) of RELEASE into ORDNER
#   debian_korrekturen < SERIES                  prints the patches of a Debian
#       patch series that are fixes from the upstream project (see below)
#
# RELEASE is a code name (bookworm, trixie); without one, the machine's own.

debian_release() {
  local VERSION_CODENAME=
  . /etc/os-release
  echo "${VERSION_CODENAME:-bookworm}"
}

# Sets APT to an apt-get with a private state for RELEASE (its main, updates
# and security suites, sources and amd64 packages), brought up to date.
debian_apt() {
  local release=$1
  local cache=${DOSALIX_WINQT_CACHE:-/var/cache/dosalix}
  local apt_dir=$cache/apt-$release mirror sicherheit
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
  mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
  sicherheit=$(awk '/^URIs:/ { u = $2 } /^Suites:.*-security/ { print u; exit }' \
    /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  [ -n "$sicherheit" ] || sicherheit=http://deb.debian.org/debian-security
  local key=/usr/share/keyrings/debian-archive-keyring.gpg
  {
    for art in deb deb-src; do
      echo "$art [signed-by=$key] $mirror $release main"
      echo "$art [signed-by=$key] $mirror $release-updates main"
      echo "$art [signed-by=$key] $sicherheit $release-security main"
    done
  } >"$apt_dir/sources.list"
  APT=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/parts" -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::State::status=/dev/null" -o APT::Architecture=amd64 -o APT::Architectures::=amd64
    -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root -o Debug::NoLocking=1)
  (
    exec 7>>"$cache/.lock-apt-$release"
    flock 7
    apt-get -q "${APT[@]}" update >"$apt_dir/update.log" 2>&1 &&
      ! grep -q '^\(W\|E\): ' "$apt_dir/update.log"
  )
}

debian_neueste() {
  local paket=$1 release=$2 APT
  mkdir -p "${DOSALIX_WINQT_CACHE:-/var/cache/dosalix}"
  debian_apt "$release" || {
    echo "debian-quelle: Debians Spiegel für $release antwortet nicht" >&2
    return 1
  }
  apt-cache "${APT[@]}" showsrc "$paket" 2>/dev/null | sed -n 's/^Version: //p' |
    sort -V | tail -n 1 | grep .
}

debian_hole_pakete() {
  local release=$1 ziel=$2 APT
  shift 2
  debian_apt "$release" || return 1
  mkdir -p "$ziel"
  (cd "$ziel" && apt-get -q "${APT[@]}" download "$@" >&2)
}

debian_quelle() {
  local paket=$1 version=$2 release=${3:-$(debian_release)}
  local cache=${DOSALIX_WINQT_CACHE:-/var/cache/dosalix}
  local ziel=$cache/$paket$version-quelle marker=.dosalix-complete
  mkdir -p "$cache"
  (
    exec 8>>"$cache/.lock-$paket"
    flock 8
    [ -f "$ziel/$marker" ] && exit 0
    local tmp=$cache/.quelle-$paket-$$ APT
    rm -rf "$tmp"
    mkdir -p "$tmp"
    debian_apt "$release" || {
      echo "debian-quelle: Debians Spiegel für $release antwortet nicht" >&2
      exit 1
    }
    (cd "$tmp" && apt-get -q "${APT[@]}" source --download-only "$paket=$version" \
      >>"$cache/.apt-$paket.log" 2>&1) || {
      mv "$cache/.apt-$paket.log" "$cache/$paket$version-quelle.log"
      rm -rf "$tmp"
      echo "debian-quelle: Debians Spiegel gab die Quelle von $paket $version nicht" \
        "(Protokoll: $cache/$paket$version-quelle.log)" >&2
      exit 1
    }
    rm -f "$cache/.apt-$paket.log"
    rm -rf "$ziel"
    mv "$tmp" "$ziel"
    date -u +%FT%TZ >"$ziel/$marker"
  ) >&2 || return 1
  echo "$ziel"
}

# The fixes from upstream in a Debian patch series (debian/patches/series):
# every patch of a section whose heading says "fixed in <version>", and every
# patch named after a CVE wherever it stands. A section is a run of lines
# after a blank line; its heading is its first comment line (comment lines
# after the heading belong to it). Debian's own patches for its packaging and
# its architectures stand in sections of their own and stay out.
debian_korrekturen() {
  awk '
    BEGIN { neu = 1 }
    /^[[:space:]]*$/ { neu = 1; next }
    /^#/ { if (neu) { korrektur = ($0 ~ /^#[[:space:]]*[Ff]ixed in/); neu = 0 } next }
    { neu = 0
      if (korrektur || tolower($1) ~ /cve-[0-9][0-9][0-9][0-9]-[0-9]+/) print $1 }
  '
}
