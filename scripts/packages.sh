# shellcheck shell=bash disable=SC2034
# Sourced by the other scripts: the Debian packages that they need, and how to
# get them.

tool_packages=(g++ cmake ninja-build qt6-base-dev fonts-liberation)

# The fallback font gives the tests rows that are taller than the tool's own.
test_packages=(
    libgtest-dev libbenchmark-dev fonts-droid-fallback
    xvfb xauth openbox xdotool wmctrl x11-utils dbus-daemon
)

# Installs those of the given packages that are missing, and nothing that they
# merely recommend. Runs apt-get as root, through sudo for any other user.
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)

    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
