// SPDX-License-Identifier: MIT
#pragma once

#include "document/Snapshot.h"
#include "fireload/NumberSeparators.h"

namespace document {

// The snapshot with its figures rewritten from one locale's separators to
// another's: in Edit1 to Edit5, Edit7 and Edit8 only, every `from.decimal`
// becomes `to.decimal` and every `from.thousands` becomes `to.thousands`,
// both in one pass, so that the two may trade places. Separators are whole
// code points (UTF-8, possibly several bytes); no other text changes, and
// from == to changes nothing.
//   Edit1 "1.234,56", Italian -> English separators: "1,234.56"
//   Edit1 "1.234,56", Italian -> French (',' and U+202F): "1\u202F234,56"
//   ComboBox1 "Alberghi, pensioni" stays as it is
Snapshot ConvertSeparators(Snapshot snapshot, fireload::NumberSeparators from,
                           fireload::NumberSeparators to);

}  // namespace document
