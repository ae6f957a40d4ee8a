# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the other scripts: installs the Debian packages each needs when they are missing,
# finds the place for the build trees and checks for a display. Where there is no dpkg to ask
# (another distribution), it says so and leaves it to the build, whose CMake configure names
# what it cannot find.

# The narrow face of Liberation Sans, which the program carries, came with fonts-liberation up
# to Debian 12; from Debian 13 on it is a package of its own.
narrow_font_package() {
    local id="" version="" like=""
    if [ -r /etc/os-release ]; then
        id=$(. /etc/os-release && echo "${ID:-}")
        version=$(. /etc/os-release && echo "${VERSION_ID:-}")
        like=$(. /etc/os-release && echo "${ID_LIKE:-}")
    fi
    if [ "$id" = debian ]; then
        # Testing and unstable have no VERSION_ID.
        if [ -z "$version" ] || [ "${version%%.*}" -ge 13 ] 2>/dev/null; then
            echo fonts-liberation-sans-narrow
        fi
    elif [[ " $like " == *" debian "* ]] && apt-cache show fonts-liberation-sans-narrow >/dev/null 2>&1; then
        echo fonts-liberation-sans-narrow
    fi
}

# The program alone.
BUILD_PACKAGES=(g++ make cmake qt6-base-dev libgl-dev fonts-liberation $(narrow_font_package))
# The picture generator: the slides' lettering is DejaVu, the code picture comes from qrencode.
PICTURE_PACKAGES=(pkg-config fonts-dejavu-core libqrencode-dev)
# The tests, which also build the picture generator: the X server and the tools that drive and
# look at the program on it, a window manager, the checks of the desktop entry and the manual page, and Clang.
TEST_PACKAGES=(xvfb xauth xdotool imagemagick libx11-dev x11-utils openbox desktop-file-utils man-db groff-base clang)

# ensure_packages WHAT PACKAGE...: installs what is missing of the Debian packages that WHAT
# (words for the note) needs; returns 1, having said why, when they are missing and cannot be
# installed.
ensure_packages() {
    local what=$1
    shift
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "note: no dpkg-query here, so the packages for $what cannot be checked; going on to the build."
        echo "      Debian's names for them: $*"
        return 0
    fi
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            sudo=(sudo)
        else
            echo "error: these Debian packages for $what are missing: ${missing[*]}" >&2
            echo "       They cannot be installed without root; as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
    fi
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "error: these Debian packages for $what are missing, and there is no apt-get to install them: ${missing[*]}" >&2
        return 1
    fi
    echo "Installing the Debian packages for $what: ${missing[*]}"
    if ! "${sudo[@]}" apt-get update -q || \
       ! DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
        echo "error: could not install the Debian packages: ${missing[*]}" >&2
        return 1
    fi
}

# CMake's own variable for the number of parallel jobs, when set, else every core.
build_jobs() { echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 4)}"; }

# build_dir NAME: where the build tree NAME (build, build-tests, ...) goes: under
# $RUBY_LASER_BUILD_DIR when it is set, else in the checkout, as the presets have it. Ends the
# script, saying so, when that place cannot be written.
build_dir() {
    local root=${RUBY_LASER_BUILD_DIR:-}
    if [ -n "$root" ]; then
        if ! mkdir -p "$root" 2>/dev/null || [ ! -w "$root" ]; then
            echo "error: RUBY_LASER_BUILD_DIR is $root, which cannot be written" >&2
            exit 1
        fi
        root=$(cd "$root" && pwd)
    else
        root=$PWD
        if { [ -e "$root/$1" ] && [ ! -w "$root/$1" ]; } || { [ ! -e "$root/$1" ] && [ ! -w "$root" ]; }; then
            echo "error: this checkout ($root) cannot be written, so the build cannot go into $1/ here." >&2
            echo "       Name a directory for the build trees, for example:" >&2
            echo "       RUBY_LASER_BUILD_DIR=~/.cache/ruby_laser bash scripts/$(basename "$0")" >&2
            exit 1
        fi
    fi
    echo "$root/$1"
}

# configure PRESET TREE [CMAKE OPTION...]: the configure preset PRESET into the build tree TREE.
configure() {
    local preset=$1 tree=$2
    shift 2
    cmake --preset "$preset" -B "$tree" "$@" >/dev/null
}

# connects_to_socket PATH: whether something listens on the Unix socket PATH (a leading @ names
# an abstract one). Perl is on every Debian system; where it is missing, the check passes.
connects_to_socket() {
    command -v perl >/dev/null 2>&1 || return 0
    perl -MSocket -e '
        my $path = $ARGV[0]; $path =~ s/^@/\0/;
        socket(my $s, AF_UNIX, SOCK_STREAM, 0) or exit 0;
        exit(connect($s, pack_sockaddr_un($path)) ? 0 : 1);' "$1"
}

# The platform plugin of Qt for Wayland (the Debian package qt6-wayland).
has_qt_wayland() {
    local plugin
    for plugin in /usr/lib/*/qt6/plugins/platforms/libqwayland-*.so /usr/lib/qt6/plugins/platforms/libqwayland-*.so; do
        [ -e "$plugin" ] && return 0
    done
    return 1
}

# check_display: whether the program will find a screen to show its windows on, before it is
# built; else says what is missing and returns 1.
check_display() {
    case "${QT_QPA_PLATFORM:-}" in
        "" | xcb | wayland* | "wayland;xcb" | "xcb;wayland") ;;
        *) return 0 ;; # a platform of the caller's choosing (offscreen, vnc, ...)
    esac
    local wayland_problem=""
    if [ -n "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != xcb ]; then
        local socket=$WAYLAND_DISPLAY
        [[ "$socket" == /* ]] || socket="${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket"
        if [ ! -S "$socket" ] || ! connects_to_socket "$socket"; then
            wayland_problem="no Wayland compositor answers at $socket (WAYLAND_DISPLAY)"
        elif has_qt_wayland; then
            return 0
        else
            wayland_problem="Qt's Wayland platform is not installed (Debian package qt6-wayland)"
        fi
    fi
    if [ -z "${DISPLAY:-}" ]; then
        if [ -n "$wayland_problem" ]; then
            echo "error: no display to show the program on: $wayland_problem, and DISPLAY is not set (no X server, nor XWayland)" >&2
        else
            echo "error: no display to show the program on: neither DISPLAY (X11) nor WAYLAND_DISPLAY is set" >&2
        fi
        return 1
    fi
    local host=${DISPLAY%:*} number=${DISPLAY##*:}
    number=${number%%.*}
    if ! [[ "$number" =~ ^[0-9]+$ ]]; then
        echo "error: DISPLAY is $DISPLAY, which names no X display" >&2
        return 1
    fi
    local answers=1
    if [ -z "$host" ] || [ "$host" = unix ]; then
        connects_to_socket "/tmp/.X11-unix/X$number" || connects_to_socket "@/tmp/.X11-unix/X$number" || answers=0
    elif [[ "$host" != */* ]]; then
        (exec 3<>"/dev/tcp/$host/$((6000 + number))") 2>/dev/null || answers=0
    fi
    if [ "$answers" -eq 0 ]; then
        echo "error: no X server answers on DISPLAY=$DISPLAY${wayland_problem:+ (and $wayland_problem)}" >&2
        return 1
    fi
}
