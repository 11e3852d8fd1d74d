# Sourced by the npm peers' run.sh: installing someone else's client from npm into a cache
# outside the tree, once. Before sourcing, set PACKAGE_NAME and PACKAGE_VERSION.
# skip: exit 77 (the test is skipped); die: the test fails.

skip() { echo "SKIP: $*"; exit 77; }
die() { echo "FAIL: $*"; exit 1; }
note() { echo "-- $*"; }

PACKAGE=$PACKAGE_NAME@$PACKAGE_VERSION

# Installs the package into the cache folder $1 unless that version is there.
install_package() {
    local cache=$1
    command -v node >/dev/null || skip "node is not installed"
    command -v npm >/dev/null || skip "npm is not installed"
    if grep -qs "\"version\": \"$PACKAGE_VERSION\"" "$cache/node_modules/$PACKAGE_NAME/package.json"; then
        note "$PACKAGE already in $cache"
        return 0
    fi
    mkdir -p "$cache" || die "cannot make $cache"
    npm install --prefix "$cache" --no-audit --no-fund --no-save "$PACKAGE" ||
        skip "npm could not install $PACKAGE"
}

# run.sh --install CACHE: installs and ends there.
if [ "${1:-}" = "--install" ]; then
    install_package "${2:?usage: run.sh --install CACHE}"
    exit 0
fi
