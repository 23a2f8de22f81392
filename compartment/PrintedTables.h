// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "fireload/NumberSeparators.h"

// The Code's tables as the sheet prints them, written from the definitions
// the computation uses (CodeTables.h), with the locale's separators: a
// title, the citation, column headings, and one row of texts per entry.
namespace compartment {

struct PrintedTable {
    std::string title;
    std::string citation;  // "Codice di prevenzione incendi, capitolo S.2, tabella S.2-6"
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;

    friend bool operator==(const PrintedTable&, const PrintedTable&) = default;
};

// Examples with the Italian separators.
// δq1: {"Superficie lorda A (m²)", "δq1"}: {"A < 500", "1,00"}, {"500 ≤ A < 1.000", "1,20"},
// ..., {"A ≥ 10.000", "2,00"}
PrintedTable AreaFactorTable(fireload::NumberSeparators separators);

// δq2: {"Classe di rischio", "Descrizione", "δq2"}: {"I", "Aree che presentano un basso ...",
// "0,80"}, ...
PrintedTable RiskFactorTable(fireload::NumberSeparators separators);

// δn: {"Fattore", "Misura antincendio", "Valore"}: {"δn1", "Controllo dell'incendio, livello
// III: rete idranti con protezione interna", "0,90"}, ..., {"δn10", ..., "0,81"}
PrintedTable ProtectionFactorTable(fireload::NumberSeparators separators);

// Classes: {"q_f,d (MJ/m²)", "Classe"}: {"q_f,d ≤ 200", "Nessun requisito"}, {"q_f,d ≤ 300",
// "15"}, ..., {"q_f,d ≤ 2.400", "180"}, {"q_f,d > 2.400", "240"}
PrintedTable ClassTable(fireload::NumberSeparators separators);

// Activities: {"Attività", "Valore medio", "Frattile 80 %"}: {"Civili abitazioni", "780",
// "948"}, ..., {"Biblioteche", "1.500", "1.824"}, ...
PrintedTable ActivityTable(fireload::NumberSeparators separators);

}  // namespace compartment
