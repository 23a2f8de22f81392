# SPDX-License-Identifier: MIT
# make install          installs into PREFIX (default /usr/local)
# make package          builds the .deb into $(BUILD)
# make check-package    builds the .deb and checks it as a desktop installs it
PREFIX ?= /usr/local

.PHONY: install package check-package

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB

check-package: build
	bash tests/package/CheckPackage.sh $(BUILD) $(CURDIR)
