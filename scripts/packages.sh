# The Debian packages the build, the program and the tests need, sourced by run and test.
build_packages=(cmake g++ make qt6-base-dev fonts-dejavu-core libqt6sql6-sqlite qt6-charts-dev
                libqt6opengl6-dev qt6-l10n-tools qt6-translations-l10n libsqlite3-dev)
display_packages=(xvfb xauth xdotool imagemagick)
# libreoffice-calc-nogui: opens an exported CSV as a teacher would. texlive-latex-extra: pdflatex
# and the exam class compile the LaTeX sheet; fonts-droid-fallback: a CJK fallback font, which the
# PDF sheet's separator rule must not depend on. orca, speech-dispatcher-espeak-ng, at-spi2-core,
# dbus-daemon and openbox: the screen reader listening to the real program on its own session
# bus, under a window manager that activates the window.
test_packages=(libgtest-dev libbenchmark-dev clang-format clang-tidy clang-14 libclang-rt-14-dev
               poppler-utils appstream desktop-file-utils mandoc sqlite3
               libreoffice-calc-nogui texlive-latex-extra
               fonts-droid-fallback orca speech-dispatcher-espeak-ng at-spi2-core dbus-daemon
               openbox)
# scripts/package: dpkg-shlibdeps and dpkg-buildflags, file for CPack to find the programs, lintian.
package_packages=(dpkg-dev file lintian)
