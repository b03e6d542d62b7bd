#!/usr/bin/env bash
# Installs the build into a scratch root as the package does (prefix /usr) and checks that
# everything the package must hold is there, that each PNG icon has the size its folder names,
# that the progress plugin lies where the program looks for it, and that AppStream accepts the
# metainfo together with the desktop entry it launches.
# Qt opens SQLite through a driver plugin that no library names, so dpkg-shlibdeps cannot find it:
# a program linking Qt SQL needs that plugin among the package's own Depends, and its manual page
# must name the file it keeps.
# Usage: install-tree.sh BUILD-FOLDER APPLICATION-ID APPSTREAMCLI DEPENDS
set -euo pipefail
build=$1 id=$2 appstreamcli=$3 depends=$4
root=$(mktemp -d "$build/install-tree.XXXXXX")
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

sizes=(16 22 24 32 48 64 128 256 512)
expected=(
    usr/bin/tarnello
    usr/bin/tarnello-sheet
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/tarnello.svg
    usr/share/man/man1/tarnello.1.gz
    usr/share/man/man1/tarnello-sheet.1.gz
    usr/share/doc/tarnello/README.md
    usr/share/doc/tarnello/CHANGELOG.md
    usr/share/doc/tarnello/copyright
    usr/share/doc/tarnello/changelog.gz
)
for size in "${sizes[@]}"; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/tarnello.png"); done

failed=0
for path in "${expected[@]}"; do
    [ -f "$root/$path" ] || { echo "not installed: /$path"; failed=1; }
done
for path in usr/bin/tarnello usr/bin/tarnello-sheet; do
    [ ! -f "$root/$path" ] || [ -x "$root/$path" ] || { echo "not executable: /$path"; failed=1; }
done
# A PNG gives its width and height as two big-endian 32-bit numbers at byte 16.
for size in "${sizes[@]}"; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/tarnello.png
    [ -f "$png" ] || continue
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$width x $height" = "$size x $size" ] ||
        { echo "${size}x${size}/apps/tarnello.png is $width x $height"; failed=1; }
done
for page in tarnello tarnello-sheet; do
    gzip -t "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null || { echo "$page.1.gz is no gzip file"; failed=1; }
done
for program in tarnello tarnello-sheet; do
    binary=$root/usr/bin/$program
    [ -f "$binary" ] && readelf -d "$binary" | grep -q 'NEEDED.*libQt6Sql' || continue
    [[ ", $depends," == *", libqt6sql6-sqlite,"* ]] ||
        { echo "$program links Qt SQL, but the package does not depend on libqt6sql6-sqlite"; failed=1; }
    zcat "$root/usr/share/man/man1/$program.1.gz" | sed -n '/^\.SH FILES/,/^\.SH /p' |
        grep -q 'history\.sqlite' ||
        { echo "$program links Qt SQL, but FILES of $program(1) does not name history.sqlite"; failed=1; }
done
# The progress window is a plugin the program looks for relative to its own folder, a path it
# holds as a Qt string, in UTF-16.
plugin_folder=$(strings -e l -n 6 "$root/usr/bin/tarnello" | grep -m 1 -E '^/\.\./lib(/[^/]+)*/tarnello$' || true)
[ -n "$plugin_folder" ] && [ -f "$root/usr/bin$plugin_folder/tarnello-progress.so" ] ||
    { echo "the progress plugin is not where tarnello looks for it (usr/bin$plugin_folder)"; failed=1; }
"$appstreamcli" validate-tree --no-net --strict "$root" || failed=1
exit $failed
