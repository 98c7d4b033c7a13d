#!/usr/bin/env bash
# Makes the Debian package from the built tree with CPack (no second build)
# and checks its name, control fields and file list, that lintian finds no
# error, that the installed tree's metadata and desktop entry validate, and
# that man shows both manual pages from it. MODULE_DIR is where the modules
# go under /usr (lib/koramund).
#   package_test.sh BUILD_DIR WORK_DIR VERSION MAINTAINER APP_ID MODULE_DIR
set -euo pipefail
build=$1 work=$2 version=$3 maintainer=$4 app_id=$5 module_dir=$6
modules=(koramund-cli-render.so koramund-cli-play.so koramund-synth.so koramund-midi.so)

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; exit 1; }
deb="$work/koramund_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no $deb; made:"; ls "$work"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = koramund ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Section)" = sound ] || fail "Section is $(field Section)"
[ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer is $(field Maintainer), not $maintainer"
[ -n "$(field Description | sed -n 2p)" ] || fail "the description has no long text"
# The SoundFont, the board's font, and libraries found from the programs themselves.
depends=$(field Depends)
for package in fluid-soundfont-gm fonts-dejavu-core libqt6widgets6 libfluidsynth3 librtmidi6 libjpeg62-turbo libc6; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] \
    || fail "Depends lacks $package: $depends"
done

dpkg-deb --contents "$deb" >"$work/contents.txt"
files=$(awk '{ print $6 }' "$work/contents.txt")
for path in \
  ./usr/bin/koramund ./usr/bin/koramund-cli \
  ./usr/share/applications/koramund.desktop \
  ./usr/share/icons/hicolor/scalable/apps/koramund.svg \
  "./usr/share/metainfo/$app_id.metainfo.xml" \
  ./usr/share/man/man1/koramund.1.gz ./usr/share/man/man1/koramund-cli.1.gz \
  ./usr/share/bash-completion/completions/koramund-cli \
  ./usr/share/koramund/help/index.html ./usr/share/koramund/help/new.htm \
  ./usr/share/doc/koramund/copyright ./usr/share/doc/koramund/changelog.gz \
  "${modules[@]/#/./usr/$module_dir/}"; do
  grep -qxF "$path" <<<"$files" || fail "the package lacks $path"
done
# Only what a user needs, all of it under /usr and owned by root: the
# modules' folder holds the modules alone, the folders above it nothing else.
allowed='^\./usr/(bin/koramund(-cli)?|share/(applications|icons|metainfo|man|bash-completion|koramund|doc)(/.*)?|share/?)$|^\./usr/$|^\./usr/bin/$'
for module in "${modules[@]}"; do
  allowed+="|^\./usr/$module_dir/${module//./\\.}\$"
done
for folder in "$module_dir" "$(dirname "$module_dir")" "$(dirname "$(dirname "$module_dir")")"; do
  [ "$folder" = . ] || allowed+="|^\./usr/$folder/\$"
done
unexpected=$(grep -vE "$allowed" <<<"$files" || true)
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"
awk '$2 != "root/root" { print "FAIL: owned by " $2 ": " $6; bad = 1 } END { exit bad }' "$work/contents.txt" \
  || failures=$((failures + 1))

# Lintian's errors fail; its warnings and notes are shown.
lint=0
lintian --fail-on error --info --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || lint=$?
grep -v "running with root privileges" "$work/lintian.txt" || true
[ "$lint" -eq 0 ] || fail "lintian reports errors"

root="$work/root"
dpkg-deb -x "$deb" "$root"
appstreamcli validate-tree --no-net "$root" >"$work/appstream.txt" 2>&1 \
  || { cat "$work/appstream.txt"; fail "the installed metadata does not validate"; }
desktop-file-validate "$root/usr/share/applications/koramund.desktop" \
  || fail "the installed desktop entry does not validate"

export MANPATH="$root/usr/share/man" MANWIDTH=80 MAN_DISABLE_SECCOMP=1 LC_ALL=C.UTF-8
for page in koramund koramund-cli; do
  [ "$(man -w "$page")" = "$root/usr/share/man/man1/$page.1.gz" ] || fail "man does not find $page"
  shown=$(man --warnings -E UTF-8 "$page" 2>"$work/$page.warnings")
  [ -s "$work/$page.warnings" ] && fail "man warns on $page: $(cat "$work/$page.warnings")"
  for heading in NAME SYNOPSIS DESCRIPTION FILES "EXIT STATUS" EXAMPLES "SEE ALSO"; do
    grep -qx "$heading" <<<"$shown" || fail "$page's page has no $heading"
  done
done

[ "$failures" -eq 0 ] || exit 1
echo "package $deb: $(wc -l <"$work/contents.txt") entries, no lintian errors"
