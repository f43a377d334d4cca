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
# Older versions of Clang cannot compile the standard library's ranges. llvm-16 brings the symbolizer that
# names the lines of a finding's stack.
FUZZ_PACKAGES=(clang-16 libclang-rt-16-dev llvm-16)

# install_packages <package>...: installs those that are missing, or names them where it cannot. apt's
# output goes to build/packages.log, and its end is shown when it fails.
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

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -y -o Dpkg::Use-Pty=0)
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Nothing can be installed without root or sudo, and these packages are missing: ${missing[*]}" >&2
            echo "Run as root: apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        apt=(sudo "${apt[@]}")
    fi

    local log=build/packages.log before after
    mkdir -p build
    echo "Installing ${missing[*]} and what they need; apt's output goes to $log"
    read -ra before < <(installed_packages)
    if ! { "${apt[@]}" update && "${apt[@]}" install --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
        tail -n 15 "$log" >&2
        echo "These packages could not be installed: ${missing[*]}. Above is the end of $log" >&2
        return 1
    fi
    read -ra after < <(installed_packages)
    local count=$((after[0] - before[0]))
    echo "Installed $count package$([ $count -eq 1 ] || echo s), $(((after[1] - before[1]) / 1024)) MiB"
}

# installed_packages: prints how many packages are installed and their size in KiB.
installed_packages() {
    dpkg-query -W -f '${db:Status-Status} ${Installed-Size}\n' | awk '$1 == "installed" { n++; k += $2 } END { print n, k }'
}
