// SPDX-License-Identifier: MIT
#pragma once

#include "document/Snapshot.h"

class TForm1;

// Every text and mark of the main window, as a saved calculation holds it.
document::Snapshot TakeSnapshot(const TForm1& form);

// Puts every text and mark of a calculation in place at once. No handler
// runs and no event is raised while it does (the figures arrive already
// computed), and no combo box has a selected item afterwards, as after any
// write that is not a pick or a completion.
void PutSnapshot(TForm1& form, const document::Snapshot& snapshot);
