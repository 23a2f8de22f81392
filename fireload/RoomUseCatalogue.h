// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace fireload {

// One item of the room-use list. Two items of the list have no catalogue
// entry ("Colori e vernici, vendita di", "Officina meccanica, tornitura"):
// they keep their place in the list and carry no fire load.
struct RoomUse {
    std::string_view name;  // the list item, character for character
    // MJ per mq; whole numbers, 0 to 5500. A number, not the catalogue's text:
    // Decision: fire loads in the user's locale (docs/decisions.md)
    std::optional<double> fireLoad;
};

// The 338 items of the room-use list, in list order (336 with an entry).
extern const std::array<RoomUse, 338> RoomUseCatalogue;

// The item whose name equals the text exactly (case, accents, blanks and
// punctuation all count; nothing is trimmed), or nullptr.
//   FindRoomUse("Alberghi")  -> fire load 340
//   FindRoomUse("alberghi")  -> nullptr
//   FindRoomUse("Officina meccanica, tornitura") -> an item without fire load
const RoomUse* FindRoomUse(std::string_view name);

}  // namespace fireload
