# Sourced by every make_sounds.sh after it has changed to its own folder: sox must be there,
# clips are mono 16-bit at RATE ("${F[@]}" before each output name), and the pieces a clip is
# mixed from go to a scratch folder $tmp that is removed on exit.
command -v sox >/dev/null || { echo "make_sounds.sh needs sox (apt-get install sox libsox-fmt-all)" >&2; exit 1; }
RATE=22050
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
F=(-r "$RATE" -c 1 -b 16)
