#!/usr/bin/env bash
# Installs the release build into a scratch folder and uses it as an outsider would.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

fail() { echo "$1" >&2; exit 1; }

install_packages
build release --target krsmodel
scratch=$root/build/package
prefix=$scratch/prefix
rm -rf "$scratch"
cmake --install build/release --prefix "$prefix" >/dev/null
library=$(find "$prefix" -name libkrsmodel.so)

# The README's program, built from the page itself, links each of its twelve bars upward.
cmake -S docs/example -B "$scratch/example" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$scratch/example"
printed=$("$scratch/example/example")
[[ $(grep -c 'continues in [1-9][0-9]*$' <<<"$printed") == 12 ]] ||
    fail "The README's program did not link its bars: $printed"

# The public headers need none that stayed behind.
(cd "$prefix/include/krsmodel" && find . -name '*.h' -printf '#include "%P"\n') |
    g++ -std=c++17 -fPIC -fsyntax-only -I "$prefix/include/krsmodel" \
        $(pkg-config --cflags Qt5Core) -x c++ -

# Every class of a public header with code of its own is exported, and none of a private one.
classes_in() { xargs grep -hoP '^(class|struct) (KRSMODEL_EXPORT )?\K\w+\b(?!;)(?<!_EXPORT)' | sort -u; }
folders=(src/straightbar src/jointdense src/display src/upkeep)
exported=$(nm -DC --defined-only "$library" | grep -oP '^\S+ \S (vtable for )?\K\w+' | sort -u)
implemented=$(grep -rhoP '^[^ /].*?\K\b\w+(?=::~?\w+\()' --include='*.cpp' "${folders[@]}" | sort -u)
leaked=$(find "${folders[@]}" -name '*_p.h' | classes_in | comm -12 - <(echo "$exported"))
hidden=$(find "${folders[@]}" -name '*.h' ! -name '*_p.h' | classes_in |
    comm -12 - <(echo "$implemented") | comm -23 - <(echo "$exported"))
[[ -z $leaked ]] || fail "Internal, but exported: $leaked"
[[ -z $hidden ]] || fail "Public, but not exported: $hidden"

others=$(readelf -d "$library" | grep -oP 'NEEDED.*\[\K[^]]+' |
    grep -vE '^(libkrshost|libQt5Core|libstdc\+\+|libgcc_s|libm|libc|ld-linux[^.]*)\.so' || true)
[[ -z $others ]] || fail "The library needs more than Qt Core and the host: $others"

echo "The installed package works."
