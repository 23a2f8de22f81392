# SPDX-License-Identifier: MIT
# make run    build calcolo and start it
# make test   build everything and pass every test (no display needed)
# Both install the Debian packages they miss (as root; otherwise they print
# the apt-get command to run), configure, and build in Release on all cores.

BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

# What building, testing and the window's look need: the compiler and CMake,
# Qt 6 Widgets (with QtTest, which calcolo-replay drives the window with),
# GoogleTest, the two font faces the layouts and the calculation sheet map
# their faces to, what the package test uses to build the .deb and validate
# its desktop files, and poppler-utils, whose pdftotext reads the sheet's PDF
# back in the tests.
PACKAGES := cmake g++ make qt6-base-dev libgtest-dev fonts-freefont-ttf fonts-liberation \
	dpkg-dev file desktop-file-utils appstream poppler-utils

.PHONY: all run test build configure deps screenshots pictures clean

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

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/app/calcolo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# The pictures of the documentation, rendered by the real program: the main
# window with a calculation (at 96 pixels per inch), the About dialog, the
# window at 144 pixels per inch with the layout's own scaling, and the first
# page of that calculation's sheet.
SCREENSHOT := LC_ALL=it_IT.UTF-8 $(BUILD)/tools/calcolo-screenshot
UNSCALED := QT_ENABLE_HIGHDPI_SCALING=0
screenshots: build
	$(SCREENSHOT) docs/calcolo.png docs/screenshot.replay
	$(SCREENSHOT) docs/about.png docs/about.replay
	$(UNSCALED) QT_FONT_DPI=144 $(SCREENSHOT) docs/calcolo-144dpi.png docs/screenshot.replay
	LC_ALL=it_IT.UTF-8 $(BUILD)/tools/calcolo-report docs/esempio.calcolo -o $(BUILD)/esempio.pdf
	pdftoppm -png -r 80 -f 1 -l 1 -singlefile $(BUILD)/esempio.pdf docs/report-page1

# Draws the still picture, the About picture and the icons again.
pictures: deps
	cmake -S resources/painters -B $(BUILD)-painters -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD)-painters -j$(JOBS)
	$(BUILD)-painters/paint-all resources

clean:
	rm -rf $(BUILD) $(BUILD)-painters

# Further targets, one file per concern (benchmarks and robustness, packaging).
-include mk/*.mk
