# Shared by ./play and ./check: installs the Debian packages that are missing.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libgl1-mesa-dri
    libbullet-dev librecast-dev libglm-dev libfmt-dev libfreetype-dev libunibreak-dev libstb-dev libimgui-dev
    libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libssl-dev zlib1g-dev ca-certificates xdg-utils
    libyaml-cpp-dev librsvg2-dev libvorbis-dev libharfbuzz-dev libfontconfig-dev fonts-noto-cjk
)
TEST_PACKAGES=(
    clang-format libgtest-dev libgmock-dev libcpp-httplib-dev libgmp-dev xvfb xauth xdotool
)

install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This system has no apt. If the build fails, install your system's equivalents of: $*" >&2
        return
    fi
    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
