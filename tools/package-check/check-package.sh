#!/usr/bin/env bash
# Tries the installed Debian package as a user who adds words of their own: installs the
# package, exports the bundled dictionary with cumlekur-sozluk, adds three words, checks
# and builds the result into the user's data folder, starts the tutor in a virtual X
# server and finds the three words with their classes in its grid (read through the
# accessibility bus), and that "Dinle" reaches the installed speech module. The user is a
# temporary home folder; a package that was not installed before is removed again
# afterwards.
#   tools/package-check/check-package.sh PACKAGE.deb
# Needs root (or sudo) for the install; installs Xvfb, D-Bus and the AT-SPI Python
# binding when they are missing.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PACKAGE.deb" >&2; exit 2; }
deb=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

tools=(xvfb dbus-daemon at-spi2-core python3-pyatspi)
missing=()
for package in "${tools[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

was_installed=no
dpkg-query -W -f='${Status}' cumlekur 2>/dev/null | grep -q 'install ok installed' && was_installed=yes
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    cd /
    rm -rf "$work"
    if [ "$was_installed" = no ]; then
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq cumlekur >/dev/null || true
    fi
}
trap cleanup EXIT

echo "== installing $deb"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
bundled=/usr/share/cumlekur/itsozluk.MDB

# A user of their own: a new home, no XDG folders from outside.
export HOME=$work/home
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
mkdir -p "$HOME"
cd "$work"

echo "== export, add three words, check, build into the user's folder"
cumlekur-sozluk --help >help.txt
grep -q "^Usage: cumlekur-sozluk" help.txt
cumlekur-sozluk export "$bundled" sozluk.tsv
words=("quizzlepod:isim" "flumbrate:fiil" "yonderwards:zarf")
for item in "${words[@]}"; do
    if cut -f1 sozluk.tsv | grep -qx "${item%%:*}"; then
        echo "the bundled dictionary already has ${item%%:*}" >&2
        exit 1
    fi
done
printf 'Deyim\tturkce\ttur\tgenis\n%s\n%s\n%s\n' \
    $'quizzlepod\tbilmece kutusu\tisim\t' $'flumbrate\tşaşkınlıkla dolaşmak\tfiil\t' $'yonderwards\tötelere doğru\tzarf\ty' \
    >eklerim.tsv
cumlekur-sozluk check eklerim.tsv
cumlekur-sozluk merge sozluk.tsv eklerim.tsv sozlugum.tsv
cumlekur-sozluk check sozlugum.tsv
cumlekur-sozluk build sozlugum.tsv
user_dictionary=$HOME/.local/share/cumlekur/itsozluk.MDB
[ -f "$user_dictionary" ] || { echo "build did not write $user_dictionary" >&2; exit 1; }
records=$(($(wc -l <sozlugum.tsv) - 1))

echo "== starting the tutor in a virtual X server"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
# The tutor exposes its widgets on the accessibility bus of a D-Bus session of its own.
# No sound server: "Dinle" then answers "Ses çıkışı bulunamadı" through the speech module.
if ! DISPLAY=$display QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PULSE_SERVER=unix:$work/no-sound-server \
    dbus-run-session -- bash -c '
    cumlekur >"$1/tutor.log" 2>&1 &
    tutor=$!
    /usr/bin/python3 "$2/grid-words.py" "$3" "${@:4}"
    status=$?
    kill "$tutor" 2>/dev/null
    exit $status' check "$work" "$here" "$records" "${words[@]}" 2> >(grep -v '^dbus-daemon' >&2) |
    sed '/^SpiRegistry/d'; then
    echo "== the tutor's output:" >&2
    cat "$work/tutor.log" >&2
    exit 1
fi
echo "== the three words are in the grid of the installed tutor, and it speaks through its module"
