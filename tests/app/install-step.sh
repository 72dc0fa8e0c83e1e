#!/usr/bin/env bash
# Plays the install step of ./run and ./test as on a fresh machine, without touching this one: stand-ins for
# dpkg-query, apt-get and sudo, on a PATH that holds nothing else of the system's package tools, answer as the
# real ones do for packages that dpkg has never heard of, that were removed or left half installed, and that are
# installed. Each case checks what was asked to be installed, what was said, and whether the script went on.
# Usage: install-step.sh PROJECT-FOLDER
set -uo pipefail
export project=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
chmod 755 "$folder"
failed=0
fail() {
  echo "FAILED ($case): $*" >&2
  sed 's/^/    /' "$folder/out" >&2
  failed=1
}

# The few ordinary tools that the scripts use, and none of the package tools.
mkdir -p "$folder/bin"
for tool in bash env cat grep sed tail head mktemp rm dirname readlink chmod sort tr; do
  ln -s "$(command -v "$tool")" "$folder/bin/$tool"
done

# dpkg's database: a line "PACKAGE STATUS" for each package it knows. dpkg-query -W prints the known ones in the
# format asked for, says "no packages found matching" for each unknown one, and then exits 1.
cat >"$folder/bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
[[ $1 == -W ]] || exit 2
format=${2#-f=}
shift 2
status=0
for package in "$@"; do
  state=
  while read -r name value; do [[ $name == "$package" ]] && state=$value; done <"$STANDIN/dpkg"
  if [[ -z $state ]]; then
    echo "dpkg-query: no packages found matching $package" >&2
    status=1
    continue
  fi
  line=${format//'${Package}'/$package}
  printf '%s' "${line//'${db:Status-Status}'/$state}"
done
exit $status
EOF
# apt-get: "update" fails when the registry can't be reached; "install" logs what it was asked for, fails with
# apt's own message on a name that the registry lacks, and otherwise marks every package installed.
cat >"$folder/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
if [[ $1 == update ]]; then
  [[ ! -f $STANDIN/offline ]] && exit 0
  echo "W: Failed to fetch http://registry/dists/stable/InRelease  Temporary failure resolving 'registry'" >&2
  echo "E: Some index files failed to download. They have been ignored, or old ones used instead." >&2
  exit 100
fi
packages=()
for word in "$@"; do [[ $word == -* || $word == install ]] || packages+=("$word"); done
echo "${packages[*]}" >>"$STANDIN/asked"
for package in "${packages[@]}"; do
  if ! grep -qxF -- "$package" "$STANDIN/registry"; then
    echo "E: Unable to locate package $package" >&2
    exit 100
  fi
done
for package in "${packages[@]}"; do echo "$package installed" >>"$STANDIN/dpkg"; done
EOF
chmod +x "$folder/bin/"*

# play DPKG-LINES REGISTRY COMMAND...: a fresh stand-in state, then the command on the stand-ins' PATH.
play() {
  rm -rf "$folder/state"
  mkdir "$folder/state"
  chmod 777 "$folder/state"
  printf '%s\n' "$1" | grep . >"$folder/state/dpkg"
  printf '%s\n' $2 >"$folder/state/registry"
  : >"$folder/state/asked"
  [[ -z ${OFFLINE:-} ]] || : >"$folder/state/offline"
  chmod 666 "$folder/state/"*
  shift 2
  STANDIN=$folder/state PATH=$folder/bin "$@" >"$folder/out" 2>&1
}
# The install step alone, then a word to show that the script went on.
install() {
  bash -c "set -euo pipefail; source '$project/scripts/common.sh'; install_missing $*; echo went on"
}
asked() { cat "$folder/state/asked"; }
expect_asked() { [[ $(asked) == "$1" ]] || fail "asked apt-get for '$(asked)', not '$1'"; }
expect_said() { grep -q -- "$1" "$folder/out" || fail "did not say '$1'"; }
expect_went_on() { [[ $1 == 0 ]] && grep -qx 'went on' "$folder/out" || fail "stopped (exit $1)"; }
expect_stopped() {
  [[ $1 != 0 ]] || fail "exited 0"
  grep -qx 'went on' "$folder/out" && fail "went on after a failed install"
}

case="dpkg knows none of them"
play "" "a b c" install a b c
expect_went_on $?
expect_asked "a b c"
expect_said "Installing a b c"

case="some known, in every state"
play "a installed
b config-files
c half-installed
d unpacked
e half-configured
f triggers-pending
g not-installed" "a b c d e f g h" install a b c d e f g h
expect_went_on $?
expect_asked "b c d e g h"

case="everything installed"
play "a installed
b installed" "a b" install a b
expect_went_on $?
expect_asked ""
[[ ! -s $folder/out || $(cat "$folder/out") == "went on" ]] || fail "said more than nothing"

case="a name the registry lacks"
play "a installed" "a b" install a b nosuch
status=$?
expect_stopped $status
expect_said "Cannot install b nosuch: E: Unable to locate package nosuch"

case="no registry"
OFFLINE=1 play "" "a" install a
status=$?
expect_stopped $status
expect_asked ""
expect_said "Cannot install a: the package lists could not be fetched: E: Some index files failed"

case="no root and no sudo"
if ((EUID == 0)) && command -v setpriv >/dev/null; then
  play "" "a" "$(command -v setpriv)" --reuid=65534 --regid=65534 --clear-groups bash -c \
    "cd /; $(declare -f install); install a"
  status=$?
elif ((EUID != 0)); then
  play "" "a" install a
  status=$?
fi
if [[ -n ${status:-} ]]; then
  expect_stopped $status
  expect_asked ""
  expect_said "Cannot install a: installing needs root, and sudo is not here"
fi

case="./run stops with a reason before building"
play "" "" "$project/run" --help
status=$?
expect_stopped $status
expect_said "Cannot install g++"
grep -q "Building" "$folder/out" && fail "went on to build"
[[ $(grep -c . "$folder/out") == 2 ]] || fail "said more than the install and why it failed"

exit $failed
