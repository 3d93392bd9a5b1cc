# What the scripts need from Debian, and how to get it. Sourced by scripts/play and scripts/test.

play_packages=(
    g++ cmake ninja-build pkg-config python3
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpugixml-dev libcli11-dev libdeflate-dev
    libgl1 libegl1 libgl1-mesa-dri
    librsvg2-bin pngquant fontconfig fonts-roboto-unhinted fonts-nanum
    abcmidi fluidsynth fluidr3mono-gm-soundfont sox libsox-fmt-mp3 lame
)

test_packages=(
    "${play_packages[@]}"
    clang-format git libgtest-dev libgmock-dev libbenchmark-dev libssl-dev default-jdk-headless
    clang libclang-rt-dev llvm
    xvfb xauth xdotool x11-apps
)

# install_packages NAME...: installs those that are missing, saying which.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Make sure that you have the equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
