# The Debian packages the build, the program and the tests need, sourced by run and test.
build_packages=(cmake g++ make qt6-base-dev fonts-dejavu-core libqt6sql6-sqlite qt6-charts-dev
                libqt6opengl6-dev qt6-l10n-tools qt6-translations-l10n)
display_packages=(xvfb xauth xdotool imagemagick)
# texlive-latex-extra: pdflatex and the exam class compile the LaTeX sheet; fonts-droid-fallback:
# a CJK fallback font, which the PDF sheet's separator rule must not depend on.
test_packages=(libgtest-dev libbenchmark-dev clang-format clang-tidy clang-14 libclang-rt-14-dev
               poppler-utils appstream desktop-file-utils mandoc sqlite3 texlive-latex-extra
               fonts-droid-fallback)
# scripts/package: dpkg-shlibdeps and dpkg-buildflags, file for CPack to find the programs, lintian.
package_packages=(dpkg-dev file lintian)
