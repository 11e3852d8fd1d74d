# shellcheck shell=bash
# Shared by the scripts that build a library for Windows from Debian's own sources into a cache
# folder outside the build trees (qt.sh, sdl.sh); sourced, not run.
#
# A cache is whole when its mark file `.complete` holds the stamp of the options it was built
# with; `<cache>.work` beside it holds the sources and the build tree of an unfinished build
# (marked `.stamp` the same way), so a failed or interrupted build resumes where it stopped.

# The stamp of a build: a hash of the lines that decide its result (version, options). Paths
# stay out of it, so every checkout of the project shares one cache.
build_stamp() {
  printf '%s\n' "$@" | sha256sum | cut -d' ' -f1
}

# Holds the lock of a cache until the calling script ends: a second build of the same cache
# (another checkout's test run) waits for the first and then finds it whole.
lock_cache() {
  local cache=$1
  mkdir -p "$(dirname "$cache")"
  exec 9>"$cache.lock"
  flock 9
}

# True when the cache is whole and built with the options of this stamp.
cache_is_current() {
  local cache=$1 stamp=$2
  [ -f "$cache/.complete" ] && [ "$(cat "$cache/.complete")" = "$stamp" ]
}

# The work folder of a build with this stamp: one left by a build with other options is
# removed first, since its configured tree would keep them.
work_folder() {
  local cache=$1 stamp=$2 work=$1.work
  if [ -d "$work" ] && [ "$(cat "$work/.stamp" 2>/dev/null)" != "$stamp" ]; then
    rm -rf "$work"
  fi
  mkdir -p "$work"
  echo "$stamp" >"$work/.stamp"
  echo "$work"
}

# Unpacks the Debian source package <package>=<version> in the work folder unless it is there
# already, and prints its folder. apt works from a private configuration: deb-src entries made
# from the system's own sources, lists in the work folder, so the system's configuration stays
# untouched.
debian_source() {
  local package=$1 version=$2 work=$3
  local upstream=${version#*:}
  upstream=${upstream%-*}
  local src=$work/$package-$upstream
  if [ ! -d "$src" ]; then
    local apt_dir=$work/apt
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/archives/partial"
    : >"$apt_dir/sources.list"
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -e "$f" ] || continue
      sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
    done
    if [ -s /etc/apt/sources.list ]; then
      sed -nE 's/^deb (.*)/deb-src \1/p' /etc/apt/sources.list >"$apt_dir/sources.list"
    fi
    local apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
      -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
      -o "Dir::State::Lists=$apt_dir/lists"
      -o "Dir::Cache::Archives=$apt_dir/archives"
      -o "APT::Sandbox::User=root")
    apt-get "${apt_opts[@]}" update -qq >&2
    (cd "$work" && apt-get "${apt_opts[@]}" source -qq "$package=$version" >&2)
  fi
  [ -d "$src" ] || { echo "$package sources did not unpack into $src" >&2; return 1; }
  echo "$src"
}

# Installs the finished build tree into the cache (further arguments go to cmake --install) and
# marks it whole with its stamp; only a whole installation gets the mark that the other scripts
# look for. The work folder goes.
install_cache() {
  local cache=$1 stamp=$2 build=$3
  shift 3
  rm -rf "$cache"
  cmake --install "$build" "$@" >/dev/null
  echo "$stamp" >"$cache/.complete"
  rm -rf "$cache.work"
}
