// SPDX-License-Identifier: MIT
#include "document/Snapshot.h"

namespace document {

Snapshot EmptySnapshot() {
    Snapshot snapshot;
    snapshot.Label11 = "Quantità:";
    return snapshot;
}

}  // namespace document
