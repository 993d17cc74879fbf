# Sourced by play.sh and test.sh, from the top of the checkout.

# Installs those of scripts/packages.txt that are missing.
install_packages() {
    local packages package missing=() as_root=()
    mapfile -t packages < <(grep -Ev '^(#|$)' scripts/packages.txt)
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here, so nothing is installed for you. The build needs your system's" \
            "equivalents of the Debian packages in scripts/packages.txt." >&2
        return
    fi
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^|\ )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo here: install these as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level WARNING >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}
