// SPDX-License-Identifier: MIT
#include "document/Snapshot.h"

#include "fireload/MaterialCatalogue.h"

namespace document {

// Every field except Label11 keeps its default value: empty texts, no ticks.
Snapshot EmptySnapshot() {
    Snapshot snapshot;
    snapshot.Label11 = fireload::kQuantityCaption;
    return snapshot;
}

}  // namespace document
