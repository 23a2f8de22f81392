// SPDX-License-Identifier: MIT
#pragma once

// How screen readers see the controls where Qt's own view would mislead
// them, installed once for the application (before any control is asked
// about):
//   - a combo box (ours or Qt's) is named after its label, or its
//     accessibleName, as every other field is; Qt names one by its text on
//     Linux, so that "Alberghi" would be heard where "Destinazione d'uso
//     del locale:" is meant;
//   - a picture (TImage) is a graphic and the animation (TAnimate) an
//     animation, both named by their layout's accessibleName, where Qt
//     would offer a nameless filler;
//   - a form shown over another window (the About dialog) is a dialog, as
//     Qt's own dialogs are, where Qt would offer a filler.
void InstallAccessibleControls();
