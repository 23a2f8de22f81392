# SPDX-License-Identifier: MIT
# make run    build calcolo and start it
# make test   build everything and pass every test (no display needed)
# Both install the Debian packages they miss (as root; otherwise they print
# the apt-get command to run), configure, and build in Release on all cores:
# make run only the program, make test everything. make test also checks
# the sources' layout (make format-check) and builds the plain C++ core
# without Qt (make without-qt).

BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

# What configuring and building need: the compiler and CMake, Qt 6 Widgets
# (with QtTest, which calcolo-replay drives the window with), the keyboard
# library Qt's CMake files look for (without it every configure reports it
# missing), GMP's exact integers and rationals with their C++ interface (the
# design fire load is computed exactly from the decimals typed), and
# GoogleTest, since the tests belong to the one build tree.
BUILD_PACKAGES := cmake g++ make qt6-base-dev libxkbcommon-dev libgmp-dev libgtest-dev
# What the window needs to look right: the two font faces the layouts and the
# calculation sheet map their faces to, and Qt's Italian texts for its own
# dialogs and buttons.
RUN_PACKAGES := fonts-freefont-ttf fonts-liberation qt6-translations-l10n
# What the checks use: lintian and the validators of the desktop entry, the
# file type and the metainfo judge the .deb; poppler-utils' pdftotext reads
# the sheet's PDF back; clang-format checks the sources' layout.
CHECK_PACKAGES := dpkg-dev file lintian desktop-file-utils shared-mime-info libxml2-utils appstream \
	poppler-utils clang-format
PACKAGES := $(BUILD_PACKAGES) $(RUN_PACKAGES) $(CHECK_PACKAGES)

.PHONY: all run test build configure deps run-deps without-qt format-check screenshots pictures clean

all: build

# Installs the missing ones among $(1).
define install_packages
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		if [ "$$(id -u)" = 0 ]; then \
			echo "Installing $$missing"; \
			DEBIAN_FRONTEND=noninteractive apt-get update -q && \
			DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
		else \
			echo "Missing Debian packages; run:"; \
			echo "  sudo apt-get install $$missing"; \
			exit 1; \
		fi; \
	fi
endef

deps:
	$(call install_packages,$(PACKAGES))

run-deps:
	$(call install_packages,$(BUILD_PACKAGES) $(RUN_PACKAGES))

CONFIGURE := cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

configure: deps
	$(CONFIGURE)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Only the program and what it links: the tests, tools and soak wait for make test.
run: run-deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j$(JOBS) --target calcolo
	$(BUILD)/app/calcolo

test: format-check without-qt build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j$(JOBS)

# The plain C++ core and its tests built again by a project that never looks
# for Qt (tests/without-qt/), so that a Qt header included anywhere in the
# core fails the tests. Built, not run: ctest runs the same tests above.
without-qt: deps
	cmake -S tests/without-qt -B $(BUILD)-without-qt -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD)-without-qt -j$(JOBS)

# Fails, naming the files and lines, when a tracked C++ file is not laid out
# as .clang-format says; `clang-format -i FILE` lays it out.
format-check: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# The pictures of the documentation, rendered by the real program: the main
# window with a calculation and the About dialog, each as laid out (96 pixels
# per inch), at 144 pixels per inch with the layouts' own scaling, and on a
# screen of twice the pixels; the design fire load's window at 96 and 144
# pixels per inch; the factor list with the keyboard's focus; and the first
# page of a calculation's sheet.
SCREENSHOT := LC_ALL=it_IT.UTF-8 $(BUILD)/tools/calcolo-screenshot
AT_144DPI := QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144
AT_2X := QT_SCALE_FACTOR=2
screenshots: build
	$(SCREENSHOT) docs/calcolo.png docs/screenshot.replay
	$(AT_144DPI) $(SCREENSHOT) docs/calcolo-144dpi.png docs/screenshot.replay
	$(AT_2X) $(SCREENSHOT) docs/calcolo-2x.png docs/screenshot.replay
	$(SCREENSHOT) docs/about.png docs/about.replay
	$(AT_144DPI) $(SCREENSHOT) docs/about-144dpi.png docs/about.replay
	$(AT_2X) $(SCREENSHOT) docs/about-2x.png docs/about.replay
	$(SCREENSHOT) docs/compartment.png docs/compartment.replay
	$(AT_144DPI) $(SCREENSHOT) docs/compartment-144dpi.png docs/compartment.replay
	$(SCREENSHOT) docs/calcolo-focus.png docs/focus.replay
	LC_ALL=it_IT.UTF-8 $(BUILD)/tools/calcolo-report docs/esempio.calcolo -o $(BUILD)/esempio.pdf
	LC_ALL=it_IT.UTF-8 $(BUILD)/tools/calcolo-report docs/magazzino.calcolo -o $(BUILD)/magazzino.pdf
	rm -f docs/sheet-esempio-*.png docs/sheet-magazzino-*.png
	pdftoppm -png -r 60 $(BUILD)/esempio.pdf docs/sheet-esempio
	pdftoppm -png -r 60 $(BUILD)/magazzino.pdf docs/sheet-magazzino

# Draws the still picture, the About picture and the icons again.
pictures: deps
	cmake -S resources/painters -B $(BUILD)-painters -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD)-painters -j$(JOBS)
	$(BUILD)-painters/paint-all resources

clean:
	rm -rf $(BUILD) $(BUILD)-painters $(BUILD)-without-qt

# Further targets, one file per concern (benchmarks and robustness, packaging).
-include mk/*.mk
