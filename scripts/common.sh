# What ./run and ./test share: installing what is missing, and building.

GAME_PACKAGES=(
  g++ cmake ninja-build pkg-config ccache mold
  libsdl2-dev libgles-dev libegl1 libgl1-mesa-dri libglm-dev libbullet-dev librecast-dev
  libopenal-dev libsndfile1-dev libfluidsynth-dev fluidr3mono-gm-soundfont
  libfreetype-dev fonts-mplus libcairo2-dev librsvg2-dev libpng-dev
  libsqlite3-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
TEST_PACKAGES=(clang-format xvfb xauth xdotool glslang-tools)

# Prints, one a line, the packages of the list that are not fully installed. dpkg knows a package in many states
# (never heard of, removed with its configuration kept, half unpacked, half configured); only "installed" and the
# two states that wait for another package's triggers count as there.
missing_packages() {
  local package installed
  # dpkg-query fails when any name is unknown to it, yet still lists the ones it knows: keep that list.
  installed=" $(dpkg-query -W -f='${Package}=${db:Status-Status} ' "$@" 2>/dev/null || true) "
  for package in "$@"; do
    case $installed in
      *" $package=installed "* | *" $package=triggers-pending "* | *" $package=triggers-awaiting "*) ;;
      *) echo "$package" ;;
    esac
  done
}

# install_missing PACKAGE...: installs those of the packages that are missing, or exits saying why it can't.
install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian or Ubuntu: make sure that the equivalents of these are installed: $*" >&2
    return
  fi
  local missing as_root=()
  mapfile -t missing < <(missing_packages "$@")
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Cannot install ${missing[*]}: installing needs root, and sudo is not here" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  local log
  log=$(mktemp)
  if ! "${as_root[@]}" apt-get update -qq >"$log" 2>&1; then
    echo "Cannot install ${missing[*]}: the package lists could not be fetched: $(why "$log")" >&2
    rm -f "$log"
    exit 1
  fi
  if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >"$log" 2>&1; then
    echo "Cannot install ${missing[*]}: $(why "$log")" >&2
    rm -f "$log"
    exit 1
  fi
  rm -f "$log"
  mapfile -t missing < <(missing_packages "$@")
  if ((${#missing[@]})); then
    echo "Cannot install ${missing[*]}: apt-get finished, yet they are still not installed" >&2
    exit 1
  fi
}

# The last error apt-get gave in its log, on one line.
why() {
  local line
  line=$(grep -E '^(E|W|Err):' "$1" | tail -n 1)
  [[ -n $line ]] || line=$(tail -n 1 "$1")
  echo "${line:-apt-get gave no reason}"
}

# build PRESET FOLDER [TARGET...]
build() {
  if [[ ! -f $2/build.ninja ]]; then
    echo "Building for the first time: this takes several minutes"
    cmake --preset "$1" --log-level=WARNING || {
      echo "Cannot build: CMake could not configure $2 (see above)" >&2
      exit 1
    }
  fi
  ninja -C "$2" "${@:3}" || {
    echo "Cannot build: the build in $2 failed (see above)" >&2
    exit 1
  }
}
