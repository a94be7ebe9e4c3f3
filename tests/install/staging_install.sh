#!/usr/bin/env bash
# staging_install.sh BUILD_DIR APP_ID VERSION MODULE_DIR
# Installs the build into a staging folder, checks the layout, runs both
# validators on what was installed, and starts the installed program headless.
set -euo pipefail

build="$1"
id="$2"
version="$3"
moduledir="$4"
desktop_file_validate="${DESKTOP_FILE_VALIDATE:-desktop-file-validate}"
appstreamcli="${APPSTREAMCLI:-appstreamcli}"

stage="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -rf "$stage"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$stage/usr" >/dev/null

# The layout: exactly these files, nothing missing and nothing more.
expected="bin/corvalen
$moduledir/libcorvalen_handover.so
$moduledir/libcorvalen_pdf.so
$moduledir/libcorvalen_print.so
share/applications/$id.desktop
share/doc/corvalen/changelog.gz
share/doc/corvalen/copyright
share/man/man1/corvalen.1.gz
share/mime/packages/$id.xml
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/metainfo/$id.metainfo.xml"
actual="$(cd "$stage/usr" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)"
if [ "$actual" != "$(printf '%s\n' "$expected" | LC_ALL=C sort)" ]; then
  diff <(printf '%s\n' "$expected" | LC_ALL=C sort) <(printf '%s\n' "$actual") >&2 || true
  fail "the installed files differ from the expected layout"
fi
[ -x "$stage/usr/bin/corvalen" ] || fail "bin/corvalen is not executable"

# Each PNG is a PNG of its folder's size: width and height are the big-endian
# numbers at bytes 16 and 20 of the header.
for size in 16 32 48 64 128 256; do
  png="$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$png is no PNG"
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
  height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x${height}, not ${size}x${size}"
done

# The desktop entry starts the installed program and shows the installed icon.
entry="$stage/usr/share/applications/$id.desktop"
grep -qx "Exec=corvalen %f" "$entry" || fail "the desktop entry does not start corvalen with the file"
grep -qx "MimeType=application/x-corvalen-reading;application/x-corvalen-team;" "$entry" ||
  fail "the desktop entry does not open readings and teams"

# The file type: .cwc files are Corvalen readings, by that name.
mime="$stage/usr/share/mime/packages/$id.xml"
grep -q '<mime-type type="application/x-corvalen-reading">' "$mime" || fail "no reading file type"
grep -q '<glob pattern="\*.cwc"' "$mime" || fail "the reading file type has no *.cwc glob"
grep -q '<comment>Corvalen reading</comment>' "$mime" || fail "the reading file type has no comment"
grep -q '<mime-type type="application/x-corvalen-team">' "$mime" || fail "no team file type"
grep -q '<glob pattern="\*.cwt"' "$mime" || fail "the team file type has no *.cwt glob"
grep -q '<comment>Corvalen team</comment>' "$mime" || fail "the team file type has no comment"
xmllint --noout "$mime" || fail "the file type is no well-formed XML"
# The database a desktop builds from it names a .cwc file by its type.
cp -r "$stage/usr/share/mime" "$stage/mime-db"
update-mime-database "$stage/mime-db" || fail "update-mime-database refused the file type"
grep -q "application/x-corvalen-reading:\*.cwc" "$stage/mime-db/globs" || fail "the built database has no *.cwc glob"
grep -q "application/x-corvalen-team:\*.cwt" "$stage/mime-db/globs" || fail "the built database has no *.cwt glob"
# The desktop names files as the program opens them: a team by ".cwt" in any
# case (a team saved as "team.CWT" is a team), a reading by a lower-case
# ".cwc" only, since the program refuses "CWC".
mkdir -p "$stage/files" "$stage/share"
cp -r "$stage/mime-db" "$stage/share/mime"
printf 'Corvalen team\t1\n' >"$stage/files/team.CWT"
cp "$stage/files/team.CWT" "$stage/files/team.cwt"
printf 'x\r\n' >"$stage/files/reading.cwc"
cp "$stage/files/reading.cwc" "$stage/files/reading.CWC"
for expected in team.CWT:application/x-corvalen-team team.cwt:application/x-corvalen-team \
                reading.cwc:application/x-corvalen-reading; do
  file="${expected%%:*}"
  type="$(XDG_DATA_DIRS="$stage/share:/usr/share" XDG_DATA_HOME="$stage/no-data" \
            gio info -a standard::content-type "$stage/files/$file" | sed -n 's/^ *standard::content-type: //p')"
  [ "$type" = "${expected#*:}" ] || fail "the desktop takes $file for $type, not ${expected#*:}"
done
type="$(XDG_DATA_DIRS="$stage/share:/usr/share" XDG_DATA_HOME="$stage/no-data" \
          gio info -a standard::content-type "$stage/files/reading.CWC" | sed -n 's/^ *standard::content-type: //p')"
[ "$type" != application/x-corvalen-reading ] || fail "the desktop offers reading.CWC to a program that refuses it"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry's icon is not $id"

metainfo="$stage/usr/share/metainfo/$id.metainfo.xml"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q "<mediatype>application/x-corvalen-reading</mediatype>" "$metainfo" ||
  fail "the metainfo does not provide the reading file type"
grep -q "<mediatype>application/x-corvalen-team</mediatype>" "$metainfo" ||
  fail "the metainfo does not provide the team file type"

# Both validators, quiet: any error, warning or hint fails the test.
out="$("$desktop_file_validate" "$entry" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
"$appstreamcli" validate --no-net "$metainfo" || fail "appstreamcli validate"
"$appstreamcli" validate-tree --no-net "$stage" || fail "appstreamcli validate-tree"

# The installed program starts headless, with its own runtime and settings
# folders. Its instance lock and its first settings file (named after the
# installed executable) say it is past start-up; it then runs until closed.
runtime="$stage/runtime"
home="$stage/home"
mkdir -p -m 700 "$runtime"
mkdir -p "$home"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" HOME="$home" \
  XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" \
  "$stage/usr/bin/corvalen" >"$stage/out.log" 2>&1 &
pid=$!

lock="$runtime/corvalen.lock"
settings="$home/config/corvalen/corvalen.conf"
for _ in $(seq 1 300); do
  if [ -s "$lock" ] && [ -s "$settings" ]; then
    break
  fi
  kill -0 "$pid" 2>/dev/null || fail "corvalen ended during start-up: $(cat "$stage/out.log")"
  sleep 0.1
done
[ -s "$lock" ] || fail "corvalen took no instance lock at $lock"
[ -s "$settings" ] || fail "corvalen kept no settings at $settings"
[ "$(head -n 1 "$lock")" = "$pid" ] || fail "the instance lock is not held by the started copy"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "corvalen did not keep running: $(cat "$stage/out.log")"

# Terminated, it ends at once and by that signal, not by a crash of its own.
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq $((128 + 15)) ] || fail "corvalen ended with status $status after SIGTERM"
echo "staging install: layout, validators and start-up all fine"
