# What ./run and ./test share: installing what is missing, and building.

GAME_PACKAGES=(
  g++ cmake ninja-build pkg-config ccache mold
  libsdl2-dev libgles-dev libegl1 libgl1-mesa-dri libglm-dev libbullet-dev librecast-dev
  libopenal-dev libsndfile1-dev libfluidsynth-dev fluidr3mono-gm-soundfont
  libfreetype-dev fonts-mplus libcairo2-dev librsvg2-dev libpng-dev
  libsqlite3-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
TEST_PACKAGES=(clang-format xvfb xauth xdotool)

install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that the equivalents of these are installed: $*" >&2
    return
  fi
  # One query for the whole list, so that a start with everything in place costs no time.
  local package missing=() as_root=() installed
  installed=" $(dpkg-query -W -f='${Package}=${db:Status-Status} ' "$@" 2>/dev/null) "
  for package in "$@"; do
    [[ $installed == *" $package=installed "* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
  [[ -f $2/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
  ninja -C "$2" "${@:3}"
}
