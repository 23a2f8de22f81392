// SPDX-License-Identifier: MIT
#pragma once

// classification: from the ticked influence factors to the fire resistance
// the room's structures must offer.
//
// Data flow: the ticks give the evaluation index (InfluenceFactors.h); the
// index gives the reduction coefficient, and the wood-equivalent fire load
// times the coefficient the class of the room (ReductionCoefficient.h); the
// class and the chosen characteristic give the designation, "R 15" to
// "REI 180" (FireResistance.h). Each step is a pure function of numbers;
// ClassificationFigures.h gives each figure as the window derives it, from
// texts to a text. Nothing here includes Qt.

#include "classification/ClassificationFigures.h"
#include "classification/FireResistance.h"
#include "classification/InfluenceFactors.h"
#include "classification/ReductionCoefficient.h"
