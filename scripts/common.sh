# What run.sh, test.sh and .ci/run share. To be sourced by bash.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [job]: installs what is missing of scripts/packages.txt.
install_packages() {
    local package job missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: see scripts/packages.txt for what has to be installed." >&2
        return
    fi
    while read -r package job; do
        [[ $package == \#* || ( -n $job && $job != "${1:-}" ) ]] && continue
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2 || true
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2; then
        echo "Could not install these packages: ${missing[*]}" >&2
        exit 1
    fi
}

# build preset [cmake --build options]: standard output stays free for what is run afterwards.
build() {
    (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null &&
        cmake --build --preset "$@" >&2)
}
