// SPDX-License-Identifier: MIT
#pragma once

// compartment: the design fire load q_f,d of a compartment by the method in
// force (Fire Prevention Code, chapter S.2), and the minimum fire-resistance
// classes it calls for; the second window's core, without Qt.
//
// Data flow: the window's texts come in as they are shown (DesignFireLoad.h).
// Each inventory row is evaluated on its own (InventoryRow.h: typed numbers
// read exactly by TypedDecimal.h, choices by InventoryChoices.h), so that a
// caller can keep the rows' evaluations and redo one; ComputeFigures adds
// them up with GMP's exact integers, divides by A in exact rationals, looks
// the factors and classes up in the Code's tables (CodeTables.h) and writes
// every figure back as text (ExactText.h), with the first problem as one
// line (Problems.h). The sheet prints the same tables (PrintedTables.h).
// Separators come in as a value; nothing here keeps state or includes Qt.

#include "compartment/CatalogueRow.h"
#include "compartment/CodeTables.h"
#include "compartment/DesignFireLoad.h"
#include "compartment/ExactText.h"
#include "compartment/InventoryChoices.h"
#include "compartment/InventoryRow.h"
#include "compartment/LoadSource.h"
#include "compartment/PrintedTables.h"
#include "compartment/Problems.h"
#include "compartment/TypedDecimal.h"
