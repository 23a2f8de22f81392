// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <memory>
#include <string>
#include <string_view>

class QWidget;

// Every message box of the program. Their texts quote what a file or a
// person typed, so they are plain text, never markup (a file line "<h1>..."
// would draw a heading, a name "<b>x" bold letters), and of a bounded size,
// so that a box fits the screen whatever it quotes.

// The text a box shows: each line of more than 200 characters is cut to its
// first and last 80 with " … " between, and of more than 12 lines the first
// 6 and the last 5 stay, with a line "…" between. Characters are code
// points, so a cut never splits one.
//   "'" + 40,000 zeros + "5' is not a valid floating point value."
//     -> "'" + 79 zeros + " … " + 40 zeros + "5' is not a valid floating point value."
// Decision: message boxes show plain text, cut to fit the screen (docs/decisions.md)
std::string BoxText(std::string_view text);

// The text of a message line under a window's fields, which may quote what
// was typed: one line (a line break or a tab in it shows as a blank), cut as
// a box's line is when longer than 140 code points, to its first and last 60.
//   "Riga 1, potere calorifico H «" + 200 letters a + "»: non è un numero valido."
//     -> "Riga 1, potere calorifico H «" + 31 a + " … " + 34 a + "»: non è un numero valido."
//   "Superficie lorda «1\n2»: non è un numero valido." -> "Superficie lorda «1 2»: ..."
// Decision: the compartment's message line cuts a long quoted text (docs/decisions.md)
std::string MessageLineText(std::string_view text);

// A modal box with one OK button, its text shown as BoxText gives it.
std::unique_ptr<QMessageBox> NewMessageBox(QMessageBox::Icon icon, const std::string& title,
                                           const std::string& text, QWidget* parent);
