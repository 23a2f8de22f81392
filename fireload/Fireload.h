// SPDX-License-Identifier: MIT
#pragma once

// fireload: the fire load of one room, in MJ per mq and in kg of standard
// wood per mq, and the number texts every figure of the window is made of.
//
// Data flow: a handler reads control texts, converts them with TextToNumber
// or StrToFloat (NumberText.h), looks a room use or a material up in its
// constant catalogue, computes in extended precision (Extended.h: division by
// zero, invalid operations and overflow throw), and writes the result back
// with NumberToText. The wood equivalent is always derived from the fire-load
// text as displayed. FireLoadFigures.h gives each figure as the window
// derives it, from texts to a text. Separators come in as a value; nothing here keeps state,
// touches a global or includes Qt.

#include "fireload/Errors.h"
#include "fireload/Extended.h"
#include "fireload/FireLoadFigures.h"
#include "fireload/MaterialCatalogue.h"
#include "fireload/MaterialFireLoad.h"
#include "fireload/NumberSeparators.h"
#include "fireload/NumberText.h"
#include "fireload/RoomUseCatalogue.h"
#include "fireload/TypedNumber.h"
