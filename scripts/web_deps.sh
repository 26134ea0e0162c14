#!/usr/bin/env bash
# Builds the libraries the web page links against, once per clone, from the
# Debian source packages of the versions the native build uses: SDL2, SDL2_image,
# SDL2_mixer and Box2D, static, for WebAssembly. glm and the JSON library are
# header-only and come from the machine's own -dev packages.
#
#   scripts/web_deps.sh BUILD_DIR     (the Makefile passes build/web-deps)
#
# The sources come through an apt source list of the project's own, written
# from the machine's Debian entries with deb-src in place of deb; the machine's
# apt set-up is never touched. emcc's own library downloads are never used.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-$root/build/web-deps}" && cd "${1:-$root/build/web-deps}" && pwd)"
prefix="$out/prefix"
stamp="$prefix/.built-v2"
[ -f "$stamp" ] && exit 0

export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs="${JOBS:-$(nproc)}"

# --- the source list ---------------------------------------------------------
apt_dir="$out/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts" "$apt_dir/cache/archives/partial"
: > "$apt_dir/parts/debian-src.sources"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  # Only the Debian archive's own stanzas (signed with its keyring) have sources.
  awk -v RS= -v ORS='\n\n' '/debian-archive-keyring/' "$f" |
    sed 's/^Types:.*/Types: deb-src/' >> "$apt_dir/parts/debian-src.sources"
done
if [ -f /etc/apt/sources.list ]; then
  # One-line entries of the Debian archive (and its security archive) only.
  grep -E '^deb ' /etc/apt/sources.list | grep -E '/debian(-security)?/? ' | sed 's/^deb /deb-src /' \
    > "$apt_dir/debian-src.list" || true
fi
[ -f "$apt_dir/debian-src.list" ] || : > "$apt_dir/debian-src.list"
if [ ! -s "$apt_dir/parts/debian-src.sources" ] && [ ! -s "$apt_dir/debian-src.list" ]; then
  echo "web_deps: no Debian archive entry in /etc/apt to take the sources from" >&2
  exit 1
fi
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/debian-src.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o "Debug::NoDropPrivs=true" -o "APT::Sandbox::User=root")
# An archive that cannot be reached now is reported; apt-get source then says what is missing.
apt-get "${apt_opts[@]}" -qq update || echo "web_deps: apt-get update of the source list had errors" >&2

# --- fetch and unpack ------------------------------------------------------------
src="$out/src"
mkdir -p "$src"
declare -A versions=(
  [libsdl2]="2.26.5+dfsg"
  [libsdl2-image]="2.6.3+dfsg"
  [libsdl2-mixer]="2.6.2+dfsg"
  [box2d]="2.4.1"
)
for pkg in "${!versions[@]}"; do
  dir="$src/$pkg-${versions[$pkg]}"
  if [ ! -d "$dir" ]; then
    (cd "$src" && apt-get "${apt_opts[@]}" -qq source "$pkg" >/dev/null)
  fi
  [ -d "$dir" ] || { echo "web_deps: apt-get source $pkg gave no $dir" >&2; exit 1; }
done

# --- build ------------------------------------------------------------------------
# pkg-config sees only what is built here, never the machine's own SDL2.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
export PKG_CONFIG_PATH=""
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)

build() { # name source-dir cmake-options...
  local name="$1" dir="$2"
  shift 2
  # A library is built again only when its options change.
  local key
  key="$(echo "$dir $*" | md5sum | cut -c1-12)"
  [ -f "$out/obj/$name/.installed-$key" ] && return 0
  echo "web_deps: building $name"
  rm -rf "$out/obj/$name"
  emcmake cmake -S "$dir" -B "$out/obj/$name" "${common[@]}" "$@" > "$out/$name.log" 2>&1 ||
    { tail -30 "$out/$name.log"; exit 1; }
  cmake --build "$out/obj/$name" -j "$jobs" >> "$out/$name.log" 2>&1 || { tail -30 "$out/$name.log"; exit 1; }
  cmake --install "$out/obj/$name" >> "$out/$name.log" 2>&1 || { tail -30 "$out/$name.log"; exit 1; }
  touch "$out/obj/$name/.installed-$key"
}

# Two at a time: SDL2 and Box2D need nothing built here; the image and sound
# libraries need SDL2. Each build keeps its own log, so a failure shows its own tail.
together() { # each argument is a function name
  local pids=() f failed=0
  for f in "$@"; do "$f" & pids+=($!); done
  for f in "${pids[@]}"; do wait "$f" || failed=1; done
  [ "$failed" -eq 0 ] || exit 1
}
sdl2() {
  build SDL2 "$src/libsdl2-${versions[libsdl2]}" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}
sdl2_image() {
  build SDL2_image "$src/libsdl2-image-${versions[libsdl2-image]}" \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=ON \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
}
sdl2_mixer() {
  build SDL2_mixer "$src/libsdl2-mixer-${versions[libsdl2-mixer]}" \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF
}
box2d() {
  build box2d "$src/box2d-${versions[box2d]}" \
    -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}
together sdl2 box2d
together sdl2_image sdl2_mixer

# Header-only libraries: their headers alone, so the machine's include folder
# (with its own SDL2) never comes into the web build.
mkdir -p "$prefix/include"
for h in glm nlohmann; do
  [ -d "/usr/include/$h" ] || { echo "web_deps: /usr/include/$h is missing (run scripts/setup.sh)" >&2; exit 1; }
  rm -rf "${prefix:?}/include/$h"
  cp -r "/usr/include/$h" "$prefix/include/$h"
done
touch "$stamp"
echo "web_deps: the libraries are in $prefix"
