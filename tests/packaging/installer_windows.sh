#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer as a Windows user meets it, in a brand-new Wine prefix: made as the package target
# makes it (with no Wine prefix of the user's: none may appear in the home folder), the wizard in
# the system's language, a silent install into a folder that cannot be made refused, an older
# version installed silently, this one over it, the installed window converting the sample, the
# uninstaller in the system's language, the silent uninstall refused while the window runs and
# keeping the user's settings and bug reports.
# Usage: installer_windows.sh BUILD_DIR SOURCE_DIR MAKENSIS SAMPLE
set -euo pipefail
build=$(realpath "$1") source=$(realpath "$2") makensis=$3 sample=$(realpath "$4")

source "$(dirname "$0")/../support/e2e.sh"
wait_seconds=30
# The installed programs alone: no Qt and no MinGW run-time from the build machine.
unset WINEPATH

# The package target's stamping must neither use nor leave a Wine prefix: no WINEPREFIX, an empty
# home (where ~/.wine would appear) and a temporary folder of its own, which must be empty after.
mkdir -p "$work/home" "$work/tmp"
env -u WINEPREFIX HOME="$work/home" TMPDIR="$work/tmp" \
  cpack -G External --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
setup=$work/package/Veltrano-1.0.0.0-win64-setup.exe
[[ -f $setup ]] || fail "no Veltrano-1.0.0.0-win64-setup.exe: $(ls "$work/package")"
[[ ! -e $work/home/.wine ]] || fail "packaging made a Wine prefix in the home folder"
[[ -z $(ls -A "$work/tmp") ]] || fail "packaging left in its temporary folder: $(ls -A "$work/tmp")"
echo "installer: $(stat -c %s "$setup") bytes"
stage=$work/package/_CPack_Packages/win64/External/Veltrano-1.0.0.0-win64
[[ -f $stage/Veltrano.exe ]] || fail "no staged Veltrano.exe in $stage"

# An older version, which shipped a file that this one does not.
cp -r "$stage" "$work/old-stage"
echo "only in the old version" >"$work/old-stage/licenses/old-only.txt"
old_setup=$work/old/Veltrano-0.9.0.0-win64-setup.exe
cmake -DSTAGE="$work/old-stage" -DVERSION=0.9.0.0 -DOUTPUT="$old_setup" -DMAKENSIS="$makensis" \
  -DNSI="$source/packaging/windows/installer.nsi.in" -P "$source/cmake/VeltranoInstaller.cmake" \
  >"$work/old.log" 2>&1 || { cat "$work/old.log" >&2; fail "the older installer was not made"; }

start_x_server
wine_prefix
# Start menu entries would otherwise become desktop entries of this machine's user.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe="

# The expected contacts file, from the build's own command line (it needs no DLL).
mkdir -p "$work/expected"
cp "$sample" "$work/expected/UserDb.bin"
"$wine" "$(winpath "$build/bin/veltrano-convert.exe")" "$(winpath "$work/expected/UserDb.bin")" \
  >/dev/null 2>&1 </dev/null || fail "the build's veltrano-convert.exe failed"
expected=$work/expected/contacts_users_13.csv
[[ -s $expected ]] || fail "the build's veltrano-convert.exe wrote nothing"

# The wizard speaks the system's language; English where it speaks none of the program's.
while read -r locale title; do
  (LANG=$locale LC_ALL=$locale exec "$wine" "$(winpath "$old_setup")" >/dev/null 2>&1 </dev/null) &
  wizard=$!
  wait_window "^$title\$" 60 >/dev/null ||
    fail "under $locale no window '$title', only: $(visible_windows . |
      xargs -r -n 1 xdotool getwindowname 2>/dev/null | paste -sd ,)"
  kill "$wizard"
  wait "$wizard" 2>/dev/null || true
done <<'EOF'
de_DE.UTF-8 Installation von Veltrano 0.9.0.0
en_US.UTF-8 Veltrano 0.9.0.0 Setup
fr_FR.UTF-8 Installation de Veltrano 0.9.0.0
pl_PL.UTF-8 Instalator Veltrano 0.9.0.0
ja_JP.UTF-8 Veltrano 0.9.0.0 Setup
EOF

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Veltrano'
# Prints the registry value NAME of KEY (empty when there is none).
reg_value() {
  "$wine" reg query "$1" /v "$2" 2>/dev/null </dev/null | tr -d '\r' |
    sed -nE "s/^ +$2 +REG_[A-Z_]+ +//p"
}
install_silently() {
  "$wine" "$(winpath "$1")" /S >/dev/null 2>&1 </dev/null
  # Wine says 0 also when it could not start the installer: the entry in "Apps & features" tells.
  [[ $(reg_value "$uninstall_key" DisplayVersion) == "$2" ]] ||
    fail "after the installer of $2 the installed version is '$(reg_value "$uninstall_key" DisplayVersion)'"
}
# Wine names the Windows user after the Unix one.
home=$WINEPREFIX/drive_c/users/$(id -un)
[[ -d $home ]] || fail "no Windows user folder $home"
folder=$home/AppData/Local/Programs/Veltrano
start_menu=$home/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Veltrano.lnk

# A /D folder that cannot be made: a drive that is not there, a file in the path. NSIS alone would
# install into the default folder and say 0.
echo "a file" >"$WINEPREFIX/drive_c/a file"
for unusable in 'Q:\nope' 'C:\a file\Veltrano'; do
  code=0
  "$wine" "$(winpath "$old_setup")" /S "/D=$unusable" >/dev/null 2>&1 </dev/null || code=$?
  [[ $code -ne 0 ]] || fail "the installer into $unusable ended with exit code 0"
  [[ -z $(reg_value "$uninstall_key" DisplayVersion) ]] || fail "the installer into $unusable installed"
  [[ ! -e $folder ]] || fail "the installer into $unusable installed into $folder"
done

install_silently "$old_setup" 0.9.0.0
[[ -f $folder/licenses/old-only.txt ]] || fail "the older version is not in $folder"
# The user's settings and a bug report that the program wrote into its folder.
"$wine" reg add 'HKCU\Software\TYT\UserDb' /v KeptByTheUninstaller /d yes /f >/dev/null 2>&1 </dev/null
echo "a report" >"$folder/bugreport.txt"

install_silently "$setup" 1.0.0.0
[[ ! -e $folder/licenses/old-only.txt ]] || fail "the older version's own file stayed"
# Exactly the staged files, byte for byte (the stamped Veltrano.exe among them), the uninstaller
# and the user's report.
installed=$(cd "$folder" && find . -type f ! -name Uninstall.exe ! -name bugreport.txt | LC_ALL=C sort)
staged=$(cd "$stage" && find . -type f | LC_ALL=C sort)
[[ $installed == "$staged" ]] || fail "installed: $installed"
while read -r file; do
  cmp -s "$stage/$file" "$folder/$file" || fail "$file differs from the staged one"
done <<<"$staged"
[[ -f $folder/Uninstall.exe && -f $folder/bugreport.txt ]] || fail "no uninstaller or no report"
[[ -f $start_menu ]] || fail "no Start menu entry"
# What "Apps & features" shows and runs.
windows_folder='C:\users\'"$(basename "$home")"'\AppData\Local\Programs\Veltrano'
while IFS='|' read -r name value; do
  [[ $(reg_value "$uninstall_key" "$name") == "$value" ]] ||
    fail "$name is '$(reg_value "$uninstall_key" "$name")', not '$value'"
done <<EOF
DisplayName|Veltrano
DisplayVersion|1.0.0.0
Publisher|The Veltrano developers
InstallLocation|$windows_folder
DisplayIcon|$windows_folder\\Veltrano.exe,0
UninstallString|"$windows_folder\\Uninstall.exe"
QuietUninstallString|"$windows_folder\\Uninstall.exe" /S _?=$windows_folder
NoModify|0x1
NoRepair|0x1
EOF
size=$(reg_value "$uninstall_key" EstimatedSize)
(( size > 10000 )) || fail "EstimatedSize is '$size' (KiB)"

# The installed window starts, so its damage check passed, and converts the sample.
mkdir -p "$WINEPREFIX/drive_c/Radio"
cp "$sample" "$WINEPREFIX/drive_c/Radio/UserDb.bin"
start_program "$folder" 120 --quiet "$wine" "$windows_folder\\Veltrano.exe"
xdotool windowfocus --sync "$win"
sleep 1
xdotool type --delay 10 'C:\Radio\UserDb.bin'
key Tab space
output=$WINEPREFIX/drive_c/Radio/contacts_users_13.csv
wait_for "the contacts file of the installed program" test -s "$output"
key alt+F4
ended_with 0
cmp "$output" "$expected" || fail "the installed window wrote another contacts file"

# The silent uninstall as "Apps & features" runs it (QuietUninstallString): in place, so that its
# exit code tells what it did. A copy of it in the temporary folder removes Uninstall.exe after.
uninstall() {
  local code=0
  "$wine" "$windows_folder\\Uninstall.exe" /S "_?=$windows_folder" >/dev/null 2>&1 </dev/null ||
    code=$?
  [[ $code -eq 0 ]] || fail "the uninstaller ended with exit code $code"
  [[ -z $(reg_value "$uninstall_key" DisplayVersion) ]] || fail "the uninstaller kept its entry"
  wait_for "the uninstaller's removal of itself" test ! -e "$folder/Uninstall.exe"
}

# While the window runs its files cannot go: the uninstaller says so and removes neither its
# entry nor itself, so that it can be run again once the window is closed.
start_program "$folder" 120 --quiet "$wine" "$windows_folder\\Veltrano.exe"
code=0
"$wine" "$windows_folder\\Uninstall.exe" /S "_?=$windows_folder" >/dev/null 2>&1 </dev/null ||
  code=$?
[[ $code -eq 2 ]] || fail "the uninstaller beside the running window ended with exit code $code"
[[ $(reg_value "$uninstall_key" DisplayVersion) == 1.0.0.0 ]] ||
  fail "the uninstaller beside the running window removed its entry"
[[ -f $folder/Uninstall.exe && -f $folder/Veltrano.exe && -f $start_menu ]] ||
  fail "the uninstaller beside the running window left: $(cd "$folder" && find . -type f)"
xdotool windowfocus --sync "$win"
key alt+F4
ended_with 0
# The uninstaller speaks the system's language too; cancelled, it leaves the installation alone.
(LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 exec "$wine" "$windows_folder\\Uninstall.exe" >/dev/null 2>&1 </dev/null) &
# (MUI's pages add a subcaption of one space to the title, and xdotool may compare the title in
# Latin-1: the pattern leaves out the start and the end.)
title='Désinstallation de Veltrano 1.0.0.0'
pattern='sinstallation de Veltrano 1\.0\.0\.0'
uninstaller=$(wait_window "$pattern" 60) ||
  fail "under fr_FR.UTF-8 no window '$title', only: $(visible_windows . |
    xargs -r -n 1 xdotool getwindowname 2>/dev/null | paste -sd ,)"
[[ $(xdotool getwindowname "$uninstaller") == "$title"* ]] ||
  fail "the uninstaller is titled '$(xdotool getwindowname "$uninstaller")', not '$title'"
xdotool windowfocus --sync "$uninstaller"
key Escape
wait_for "the cancelled uninstaller to close" gone "$pattern"
[[ $(reg_value "$uninstall_key" DisplayVersion) == 1.0.0.0 && -f $folder/Veltrano.exe ]] ||
  fail "the cancelled uninstaller removed the installation"

uninstall
[[ $(cd "$folder" && find . ! -name . | LC_ALL=C sort) == ./bugreport.txt ]] ||
  fail "after the uninstaller the folder holds: $(cd "$folder" && find . ! -name .)"
[[ ! -e $start_menu ]] || fail "the Start menu entry stayed"
[[ $(reg_value 'HKCU\Software\TYT\UserDb' KeptByTheUninstaller) == yes ]] ||
  fail "the uninstaller removed the user's settings"

# Without a report of the user's the folder goes too.
rm "$folder/bugreport.txt"
install_silently "$setup" 1.0.0.0
uninstall
[[ ! -e $folder ]] || fail "the empty folder stayed: $(cd "$folder" && find .)"
echo "windows installer passed"
