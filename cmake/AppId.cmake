# SPDX-License-Identifier: MIT
# The one reverse-DNS id of the application: it names the desktop entry, the
# icons, the file type and the metainfo (the files in resources/desktop/ carry
# it in their names and their text). The main build and the painters, which
# name the icons after it, both take it from here.
set(CALCOLO_APP_ID io.github.calcolo.Calcolo)
