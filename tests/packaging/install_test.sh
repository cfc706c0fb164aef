#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installation as a packager makes it: `cmake --install --strip` into a fresh prefix must give
# exactly the files a desktop expects, valid for the desktop's own validators, manual pages that
# render and cover every option of --help, and a stripped program that still passes its own check.
# Usage: install_test.sh BUILD_DIR STAMP_TOOL
set -euo pipefail
build=$(realpath "$1") stamp=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli man readelf; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh test)"
done

prefix=$work/usr
cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log"
id=org.veltrano.Veltrano
expected=(
  bin/Veltrano
  bin/veltrano-convert
  share/applications/$id.desktop
  share/doc/veltrano/README.md
  share/doc/veltrano/docs/building.md
  share/doc/veltrano/docs/command-line.md
  share/doc/veltrano/docs/contact-choice-800x600-150.png
  share/doc/veltrano/docs/contact-choice-linux.png
  share/doc/veltrano/docs/contact-choice-wine.png
  share/doc/veltrano/docs/failure-line-pl.png
  share/doc/veltrano/docs/fetch-linux.png
  share/doc/veltrano/docs/fetch-wine.png
  share/doc/veltrano/docs/main-window-fr.png
  share/doc/veltrano/docs/main-window-pl.png
  share/doc/veltrano/docs/main-window-pt_BR.png
  share/doc/veltrano/docs/main-window.png
  share/doc/veltrano/docs/settings.md
  share/doc/veltrano/docs/window.md
  share/doc/veltrano/docs/windows.md
  share/icons/hicolor/scalable/apps/$id.svg
  share/metainfo/$id.metainfo.xml
  share/man/man1/Veltrano.1.gz
  share/man/man1/veltrano-convert.1.gz
)
sizes=(16 32 48 64 128 256)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) ||
  fail "the installed files differ from the expected ones (< expected, > installed)"

# Stripped, and stamped after the strip: a plain strip of the build's program loses its stamp,
# the installed one has it again.
for program in Veltrano veltrano-convert; do
  if grep -q '\.symtab' <<<"$(readelf -S "$prefix/bin/$program")"; then fail "$program is not stripped"; fi
done
"$stamp" --check "$prefix/bin/Veltrano" || fail "the installed program fails its own check"
cp "$build/bin/Veltrano" "$work/stripped-only"
strip "$work/stripped-only"
if "$stamp" --check "$work/stripped-only" 2>/dev/null; then
  fail "a stripped program passes the check: the test would not see a missing stamp"
fi

# The menu entry and the AppStream data as the desktop's tools read them.
desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" >"$work/desktop.log" || fail "desktop file: $(cat "$work/desktop.log")"
grep -qE 'error|warning' "$work/desktop.log" && fail "desktop file: $(cat "$work/desktop.log")"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/as.log" ||
  fail "metainfo: $(cat "$work/as.log")"
value() { sed -n "s/^$1=//p" "$desktop"; }
# The menu and a software centre show the program under one name.
appstream_name=$(sed -n 's|^ *<name>\(.*\)</name>$|\1|p' "$prefix/share/metainfo/$id.metainfo.xml")
[[ $(value Name) == "$appstream_name" ]] ||
  fail "the menu entry is named '$(value Name)', the AppStream data '$appstream_name'"
read -r program file_code rest <<<"$(value Exec)"
[[ -x $prefix/bin/$program ]] || fail "Exec=$(value Exec) is no installed program"
# "Open with" hands over one local file, as the window takes it.
[[ $file_code == %f && -z $rest ]] || fail "Exec=$(value Exec) does not take one file"
[[ ";$(value MimeType)" == *";text/csv;"* ]] || fail "MimeType=$(value MimeType) lacks text/csv"
[[ $(value Icon) == "$id" ]] || fail "Icon=$(value Icon) is not the installed icon's name"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not launch the desktop file"

# Every picture has the size of the folder it is in (width and height from the PNG header).
for size in "${sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [[ "$width $height" == "$size $size" ]] || fail "the ${size} pixel icon is ${width}x${height}"
done

# The pages render without a warning, and the command line tool's page holds every option that
# its --help names.
for page in Veltrano veltrano-convert; do
  LC_ALL=C MANWIDTH=200 man --warnings -l "$prefix/share/man/man1/$page.1.gz" \
    >"$work/$page.txt" 2>"$work/$page.warnings"
  [[ ! -s $work/$page.warnings ]] || fail "$page.1: $(cat "$work/$page.warnings")"
  grep -q "^NAME" "$work/$page.txt" || fail "$page.1 has no NAME section"
done
options=$("$prefix/bin/veltrano-convert" --help | grep -oE '(^|[ ,])--?[A-Za-z][A-Za-z0-9-]*' |
  sed 's/^[ ,]*//' | sort -u)
[[ -n $options ]] || fail "no option found in --help"
for option in $options; do
  grep -qe "$option\\b" "$work/veltrano-convert.txt" || fail "the page lacks $option of --help"
done
version=$("$prefix/bin/veltrano-convert" --version | awk '{print $2}')
grep -q "$version" "$work/veltrano-convert.txt" || fail "the page lacks the version $version"
echo "install test passed"
