# shellcheck shell=bash
# The one list of Debian 12 packages that the project needs, and the means to install them.

GAME_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libgles-dev libegl1 libgl1-mesa-dri
    libfreetype-dev libharfbuzz-dev fonts-league-spartan
    libglm-dev libboost1.81-dev nlohmann-json3-dev libfmt-dev libutf8proc-dev
    libcurl4-openssl-dev ca-certificates libimgui-dev libstb-dev
)
TEST_PACKAGES=(
    clang-format libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool python3-aiosmtpd openssl
)
# Older versions of Clang cannot compile the standard library's ranges.
FUZZ_PACKAGES=(clang-16 libclang-rt-16-dev)

# install_packages <package>...: installs those that are missing, or names them where it cannot.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so nothing is installed. The build needs the equivalents of: $*" >&2
        return 0
    fi

    local package missing=()
    for package in "$@"; do
        if [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" != installed ]; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    [ "$(id -u)" -eq 0 ] || apt=(sudo "${apt[@]}")
    echo "Installing ${missing[*]}"
    if ! "${apt[@]}" update || ! "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; then
        echo "These packages are missing and could not be installed: ${missing[*]}" >&2
        return 1
    fi
}
