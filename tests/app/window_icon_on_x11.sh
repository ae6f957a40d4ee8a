#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Starts the built program on the X server that xvfb-run gives it and reads what its main
# window tells task bars: the icon (_NET_WM_ICON) and the class by which the desktop entry
# is found (WM_CLASS). X keeps the icon in the sizes that fit one request: Qt sends 48 and 128.
# window_icon_on_x11.sh PROGRAM
set -eu
"$1" &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

window=""
tries=0
while [ -z "$window" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ]; then
        echo "the main window (Form2) did not appear within 30 s"
        exit 1
    fi
    sleep 0.1
    window=$(xdotool search --name '^Form2$' 2>/dev/null | head -n 1) || true
done

status=0
sizes=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ') || true
echo "_NET_WM_ICON: ${sizes:-none}"
for size in '48 x 48' '128 x 128'; do
    case "$sizes" in
        *"Icon ($size)"*) ;;
        *) echo "the main window's _NET_WM_ICON has no $size icon"; status=1 ;;
    esac
done
class=$(xprop -id "$window" WM_CLASS)
echo "$class"
case "$class" in
    *'"ruby_laser", "ruby_laser"'*) ;;
    *) echo "WM_CLASS does not name the desktop entry ruby_laser"; status=1 ;;
esac
exit "$status"
