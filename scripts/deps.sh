# Sourced by the other scripts: makes sure the Debian packages a job needs are installed.
# As root the missing ones are installed; otherwise the exact command is printed and we stop.

# Packages needed to build and start the programs.
# qt6-tools-dev and qt6-l10n-tools build the translation catalogues (lupdate, lrelease).
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libgl-dev
    libcsv-dev fonts-dejavu-core fonts-liberation)
# Packages with which the screen-reader test and the package check read and drive the programs
# over the AT-SPI bus on a private X server (tests/screenreader/).
SCREENREADER_PACKAGES=(xvfb dbus-daemon at-spi2-core python3-pyatspi)
# Packages needed on top of those to run every test, the format check, the sanitizer build and
# the fuzzers. clang-format is Debian's, of the same version as clang: its output is what the
# format check compares against.
# qt6-translations-l10n holds Qt's own catalogues, with which the tests check Qt's dialogs in German.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format
    chromium qt6-translations-l10n "${SCREENREADER_PACKAGES[@]}")
# Packages needed to build the Debian packages (their build dependencies are debian/control's,
# installed by ensure_build_dependencies) and to check them and what they install: lintian,
# autopkgtest (which runs debian/tests on the installed packages), the validators, and man-db,
# which shows the manual pages as a user reads them.
PACKAGE_PACKAGES=(dpkg-dev debhelper git xz-utils file lintian autopkgtest desktop-file-utils
    appstream shared-mime-info util-linux man-db)

ensure_packages() {
    local missing=()
    local pkg
    local status
    for pkg in "$@"; do
        # Read the whole answer first: a reader that stops early (grep -q) would kill the writer
        # with SIGPIPE, which pipefail reports as a failure.
        status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
        [ "$status" = "install ok installed" ] || missing+=("$pkg")
    done
    # Node.js runs the scrambled buttons; the machine may have it from another source.
    if [[ " $* " == *" chromium "* ]] && ! command -v node >/dev/null 2>&1; then
        missing+=(nodejs)
    fi
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]} ..."
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

# Makes sure the build dependencies in debian/control are installed, for the build profiles
# given (-P nocheck leaves out what only runs the tests), as ensure_packages does.
ensure_build_dependencies() {
    dpkg-checkbuilddeps "$@" 2>/dev/null && return 0
    if [ "$(id -u)" -ne 0 ]; then
        dpkg-checkbuilddeps "$@" || true
        echo "Install them with:" >&2
        echo "  sudo apt-get build-dep -y $* ./" >&2
        exit 1
    fi
    echo "Installing the build dependencies of debian/control ..."
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq "$@" ./ >/dev/null
}
