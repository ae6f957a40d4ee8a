# Sourced by the other scripts: installs the Debian packages they need when they are missing.

BUILD_PACKAGES=(g++ make cmake pkg-config qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core libqrencode-dev)
TEST_PACKAGES=(xvfb xauth xdotool imagemagick libx11-dev)

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            sudo=(sudo)
        else
            echo "error: these Debian packages are missing and cannot be installed without root: ${missing[*]}" >&2
            echo "       install them with: sudo apt-get install ${missing[*]}" >&2
            return 1
        fi
    fi
    if ! "${sudo[@]}" apt-get update -q || \
       ! DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
        echo "error: could not install the Debian packages: ${missing[*]}" >&2
        return 1
    fi
}

build_jobs() { nproc 2>/dev/null || echo 4; }
