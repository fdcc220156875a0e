# Shared by ./run, ./test and ./bench. Source it from the project's root.

# Also installs the packages named in TUMBO_EXTRA_PACKAGES.
install_missing_packages() {
    local package missing=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi
    for package in $(sed 's/#.*//' packages.txt) ${TUMBO_EXTRA_PACKAGES:-}; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    # The block page's editor comes from npm. A Node.js from elsewhere brings its own npm, which Debian's would
    # conflict with, so Debian's two come only where there is none.
    command -v npm >/dev/null || missing+=(nodejs npm)
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    as_root bash -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "$@"' install "${missing[@]}" >&2
}

# Debian installs sudo only when its installer was given no password for root.
as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        echo "This goes through sudo, which may ask for your password." >&2
        sudo "$@"
    else
        echo "There is no sudo, so this goes through su, which asks for root's password." >&2
        su root -c "$(printf '%q ' "$@")"
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_missing_packages
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}" >&2
}
