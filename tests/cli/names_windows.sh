#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# veltrano-convert.exe under Wine, in a prefix of its own, on the names Windows users have: a
# database in a Greek folder, behind a path longer than MAX_PATH (with and without \\?\), the
# contacts file into a Greek folder with --output-dir, a message naming an umlaut folder, the
# countries' own bytes on a pipe. Every contacts file must be the Linux build's, byte for byte:
# EXPECTED is the Linux build's contacts file of SAMPLE; with DATABASE (a real user database) the
# Windows runs must agree with each other, and with the Linux build's when LINUX_CONVERT (or the
# environment's VELTRANO_LINUX_CONVERT) names its veltrano-convert.
# Usage: names_windows.sh VELTRANO_CONVERT SAMPLE EXPECTED [DATABASE [LINUX_CONVERT]]
set -euo pipefail
convert=$(realpath "$1") sample=$(realpath "$2") expected=$(realpath "$3")
database=${4:-} linux_convert=${5:-${VELTRANO_LINUX_CONVERT:-}}

source "$(dirname "$0")/../support/e2e.sh"
wine_prefix
drive=$WINEPREFIX/drive_c

# Runs veltrano-convert.exe with the arguments; its standard output in $work/out, its standard
# error in $work/err, its exit code in $status.
run() {
  status=0
  "$wine" "$(winpath "$convert")" "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
}
fail_context() { echo "exit code $status"; echo "-- stdout:"; cat "$work/out"; echo "-- stderr:"; cat "$work/err"; }

# What the program writes to a pipe must be UTF-8 throughout, and name the folder as it is.
expect_utf8_naming() {
  local file=$1 name=$2
  iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1 || fail "$file is no valid UTF-8: $(od -c "$file" | head)"
  grep -qF -- "$name" "$file" || fail "$(basename "$file") does not name $name"
}

# A folder's content, one name a line: nothing but the input and the contacts file must be left.
expect_only() {
  local folder=$1
  shift
  local have want
  have=$(ls -A "$folder" | LC_ALL=C sort)
  want=$(printf '%s\n' "$@" | LC_ALL=C sort)
  [[ $have == "$want" ]] || fail "$folder holds: $have"
}

greek=$'\xce\x95\xce\xbb\xce\xad\xce\xbd\xce\xb7'  # Ελένη, in UTF-8
umlaut=$'J\xc3\xbcrgen M\xc3\xbcller'
# A folder of 283 characters (UTF-16 units, as Windows counts them) in 5 parts below C:\Radio:
# with \UserDb.bin its files' paths are 294 characters long.
long_tail="$greek$(printf 'x%.0s' {1..48})"
long_windows='C:\Radio'
long_unix=$drive/Radio
for i in 1 2 3 4 5; do
  long_windows+="\\$i$long_tail"
  long_unix+="/$i$long_tail"
done
mkdir -p "$drive/Radio/$greek/out" "$long_unix/out" "$drive/Konten/$umlaut"

# A database in a Greek folder: the contacts file beside it, the log naming it in UTF-8.
cp "$sample" "$drive/Radio/$greek/UserDb.bin"
run "C:\\Radio\\$greek\\UserDb.bin"
[[ $status == 0 ]] || fail "the Greek folder's database did not convert"
cmp "$drive/Radio/$greek/contacts_users_13.csv" "$expected" || fail "the Greek folder's contacts differ"
expect_utf8_naming "$work/out" "C:\\Radio\\$greek\\contacts_users_13.csv"

# --output-dir into a Greek folder.
run --output-dir "C:\\Radio\\$greek\\out" "C:\\Radio\\$greek\\UserDb.bin"
[[ $status == 0 ]] || fail "--output-dir into the Greek folder failed"
cmp "$drive/Radio/$greek/out/contacts_users_13.csv" "$expected" || fail "--output-dir's contacts differ"
expect_only "$drive/Radio/$greek/out" contacts_users_13.csv
# A missing last folder of a Greek name is made, as on Linux.
run --output-dir "C:\\Radio\\$greek\\$greek" "C:\\Radio\\$greek\\UserDb.bin"
[[ $status == 0 ]] || fail "--output-dir did not make the Greek folder"
cmp "$drive/Radio/$greek/$greek/contacts_users_13.csv" "$expected" || fail "the made folder's contacts differ"

# Behind a path longer than MAX_PATH, as it is and in its \\?\ form: the input read, the
# contacts file and its temporary file written beside it or in a long --output-dir.
cp "$sample" "$long_unix/UserDb.bin"
input="$long_windows\\UserDb.bin"
length=$(python3 -c 'import sys; print(len(sys.argv[1].encode("utf-16-le")) // 2)' "$input")
(( length > 280 )) || fail "the long path has only $length characters"
run "$input"
[[ $status == 0 ]] || fail "the long path did not convert"
cmp "$long_unix/contacts_users_13.csv" "$expected" || fail "the long path's contacts differ"
expect_utf8_naming "$work/out" "$long_windows\\contacts_users_13.csv"
rm "$long_unix/contacts_users_13.csv"
run --output-dir "$long_windows\\out" "\\\\?\\$input"
[[ $status == 0 ]] || fail "the \\\\?\\ form of the long path did not convert"
cmp "$long_unix/out/contacts_users_13.csv" "$expected" || fail "the \\\\?\\ path's contacts differ"
expect_only "$long_unix" UserDb.bin out
expect_only "$long_unix/out" contacts_users_13.csv
# Again over the contacts file of the first run: the temporary file takes its place.
run --output-dir "\\\\?\\$long_windows\\out" "$input"
[[ $status == 0 ]] || fail "the second run into the long --output-dir failed"
cmp "$long_unix/out/contacts_users_13.csv" "$expected" || fail "the replaced contacts differ"
expect_only "$long_unix/out" contacts_users_13.csv

# The program unpacked behind the long Greek path finds its own file and version resource there.
cp "$convert" "$long_unix/out/veltrano-convert.exe"
status=0
"$wine" "$long_windows\\out\\veltrano-convert.exe" --version >"$work/out" 2>"$work/err" </dev/null ||
  status=$?
[[ $status == 0 ]] || fail "veltrano-convert.exe behind the long path did not start"
grep -qE '^veltrano-convert [0-9]+\.[0-9]+\.[0-9]+\.[0-9]+'$'\r''?$' "$work/out" ||
  fail "veltrano-convert.exe behind the long path does not know its version"
rm "$long_unix/out/veltrano-convert.exe"

# A message naming an umlaut folder, on standard error, and the run's log on standard output.
run --output-dir "C:\\Konten\\$umlaut\\nowhere\\radio" "C:\\Radio\\$greek\\UserDb.bin"
[[ $status == 2 ]] || fail "a missing --output-dir gave exit code $status"
expect_utf8_naming "$work/err" "--output-dir: no folder C:\\Konten\\$umlaut\\nowhere\\radio and no folder C:\\Konten\\$umlaut\\nowhere"
cp "$sample" "$drive/Konten/$umlaut/UserDb.bin"
run "C:\\Konten\\$umlaut\\UserDb.bin"
[[ $status == 0 ]] || fail "the umlaut folder's database did not convert"
expect_utf8_naming "$work/out" "File name read: C:\\Konten\\$umlaut\\UserDb.bin"

# --countries: the database's bytes reach the pipe as they are, UTF-8 or not.
printf '%s\n' '1234567,OE1AAA,Hans,Wien,,,'$'\xc3\x96''sterreich' \
  '1234568,OE6AAB,Fritz,Graz,,,'$'\xd6''sterreich' \
  '1234569,SV1AAA,Eleni,Athen,,,'$'\xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1' \
  '1234570,SV1AAB,Nikos,Patra,,,'$'\xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1' \
  >"$drive/Radio/$greek/countries.bin"
run --countries "C:\\Radio\\$greek\\countries.bin"
[[ $status == 0 ]] || fail "--countries failed"
printf '2  \xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1\n1  \xc3\x96sterreich\n1  \xd6sterreich\n' \
  >"$work/countries.expected"
# The C run-time writes a line end as CR LF to a pipe; the bytes before it are the test.
sed 's/\r$//' "$work/out" | cmp - "$work/countries.expected" || fail "--countries changed the bytes: $(od -c "$work/out")"

# On a console the same texts are characters: Wine gives a program started on a pseudo terminal a
# console of its own, which writes the characters to the terminal in UTF-8. The program's texts
# and names are read as UTF-8, the countries' bytes as --ascii reads them (Windows-1252 where
# they are no UTF-8). Escape sequences of the console and its CR are left out of the comparison.
if command -v script >/dev/null; then
  on_console() {
    LANG=C.UTF-8 script -qec "$(printf '%q ' "$wine" "$(winpath "$convert")" "$@")" /dev/null \
      </dev/null | sed -E $'s/\x1b\\[[0-9;?]*[A-Za-z]//g' | tr -d '\r' >"$work/console"
  }
  on_console --countries "C:\\Radio\\$greek\\countries.bin"
  printf '2  \xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1\n1  \xc3\x96sterreich\n1  \xc3\x96sterreich\n' \
    >"$work/countries.console"
  cmp "$work/console" "$work/countries.console" ||
    fail "--countries on a console: $(od -c "$work/console" | head -n 20)"
  on_console "C:\\Konten\\$umlaut\\UserDb.bin"
  for line in "File name read: C:\\Konten\\$umlaut\\UserDb.bin" \
    "File written to: C:\\Konten\\$umlaut\\contacts_users_13.csv"; do
    grep -qxF -- "$line" "$work/console" || fail "the console shows no line $line: $(cat "$work/console")"
  done
else
  echo "no script(1): the console left out"
fi

# --download in a Greek working folder: user.csv, its record and the contacts file beside it. (Wine
# starts no program in a working folder beyond MAX_PATH, so the long form of the same names is
# left to the runs above, which write through the same atomic writer.)
mkdir -p "$work/served" "$drive/Radio/$greek/download"
printf '%s\n' 'RADIO_ID,CALLSIGN,FIRST_NAME,LAST_NAME,CITY,STATE,COUNTRY' \
  '2621001,DL1ABC,Hans,Meier,Mainz,Rheinland-Pfalz,Germany' \
  '2621002,DL1XYZ,J'$'\xc3\xbc''rgen,M'$'\xc3\xbc''ller,K'$'\xc3\xb6''ln,Nordrhein-Westfalen,Germany' \
  >"$work/served/user.csv"
python3 -u -m http.server --bind 127.0.0.1 --directory "$work/served" 0 >"$work/server.log" 2>&1 &
server=$!
at_exit "kill $server"
server_port() { grep -o 'port [0-9]*' "$work/server.log" | head -n 1 | cut -d ' ' -f 2; }
server_listens() { [[ -n $(server_port) ]]; }
wait_for "the HTTP server" server_listens
status=0
(cd "$drive/Radio/$greek/download" &&
  "$wine" "$(winpath "$convert")" --download --url "http://127.0.0.1:$(server_port)/user.csv" \
    >"$work/out" 2>"$work/err" </dev/null) || status=$?
[[ $status == 0 ]] || fail "--download in the Greek folder failed"
cmp "$drive/Radio/$greek/download/user.csv" "$work/served/user.csv" || fail "user.csv differs"
expect_only "$drive/Radio/$greek/download" user.csv user.csv.meta contacts_users_2.csv

# A real database behind the long Greek path: the same file as from a plain folder, and as the
# Linux build's.
if [[ -n $database && -f $database ]]; then
  mkdir -p "$drive/Plain"
  cp "$database" "$drive/Plain/UserDb.bin"
  cp "$database" "$long_unix/out/UserDb.bin"
  run 'C:\Plain\UserDb.bin'
  [[ $status == 0 ]] || fail "the real database did not convert"
  plain=$(ls "$drive/Plain"/contacts_users_*.csv)
  run "$long_windows\\out\\UserDb.bin"
  [[ $status == 0 ]] || fail "the real database behind the long path did not convert"
  cmp "$long_unix/out/$(basename "$plain")" "$plain" || fail "the real database's contacts differ"
  if [[ -n $linux_convert ]]; then
    mkdir -p "$work/linux"
    cp "$database" "$work/linux/UserDb.bin"
    "$linux_convert" "$work/linux/UserDb.bin" >/dev/null
    cmp "$work/linux/$(basename "$plain")" "$plain" || fail "the Linux build's contacts differ"
    echo "the real database: the same contacts as the Linux build's"
  fi
else
  echo "no real database: its runs left out"
fi
echo "names on Windows passed"
