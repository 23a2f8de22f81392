// SPDX-License-Identifier: MIT
#include "widgets/MessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <string>

namespace {

// Numbers the lines from 1 and puts a break between them but none at the end, so Lines(3) is
// "1\n2\n3" and a count below 1 gives an empty string.
std::string Lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text.append(i > 1 ? "\n" : "").append(std::to_string(i));
    return text;
}

std::string Repeated(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text.append(piece);
    return text;
}

TEST(BoxText, CutsLongLinesAndManyLinesInTheMiddle) {
    // The tail is 39 characters long, so the expected cut below keeps 80 characters at each end:
    // the quote and 79 zeros, then 41 zeros and the tail.
    const std::string_view tail = "5' is not a valid floating point value.";  // 39 characters
    std::string quoted = "'";
    quoted.append(40'000, '0').append(tail);
    std::string quotedCut = "'";
    quotedCut.append(79, '0').append(" … ").append(41, '0').append(tail);
    const std::string letters = Repeated("a", 300);
    const std::string lettersCut = Repeated("a", 80).append(" … ").append(Repeated("a", 80));
    // A 200-character line is left whole, while a 300-character one keeps its first and last 80
    // around " … ". Two-byte letters count as one. Thirteen lines keep the first six and the last
    // five (9 to 13) around a "…" line, and twelve are all kept.
    const struct {
        const char* name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"short", "Floating point overflow.", "Floating point overflow."},
        {"200 characters", Repeated("x", 200), Repeated("x", 200)},
        {"a long quoted text", quoted, quotedCut},
        {"each long line", letters + "\nok\n" + letters, lettersCut + "\nok\n" + lettersCut},
        // 300 letters of two bytes each, cut by letters, not bytes.
        {"letters of two bytes", Repeated("à", 300),
         Repeated("à", 80).append(" … ").append(Repeated("à", 80))},
        {"12 lines", Lines(12), Lines(12)},
        {"13 lines", Lines(13), "1\n2\n3\n4\n5\n6\n…\n9\n10\n11\n12\n13"},
    };
    for (const auto& c : cases) EXPECT_EQ(BoxText(c.text), c.shown) << c.name;
}

TEST(MessageLineText, KeepsOneLineAndCutsALongOneInTheMiddle) {
    const std::string head = "Riga 1, potere calorifico H «";  // 29 characters
    const std::string tail = "»: non è un numero valido.";     // 26 characters
    // With a 29-character head and a 26-character tail, 85 letters make 140 characters and stay
    // whole. With 86 letters (141) the text keeps its first 60 (head plus 31 letters) and its last
    // 60 (34 letters plus tail) around " … ". Line breaks, tabs and carriage returns each become
    // one space.
    const struct {
        const char* name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"no message", "", ""},
        {"short", "Indicare la superficie lorda.", "Indicare la superficie lorda."},
        {"140 characters", head + Repeated("a", 85) + tail, head + Repeated("a", 85) + tail},
        {"141 characters", head + Repeated("a", 86) + tail,
         head + Repeated("a", 31) + " … " + Repeated("a", 34) + tail},
        {"a long quoted text", head + Repeated("à", 5000) + tail,
         head + Repeated("à", 31) + " … " + Repeated("à", 34) + tail},
        {"line breaks and tabs", "Superficie lorda «1\n2\t3\r»: non è un numero valido.",
         "Superficie lorda «1 2 3 »: non è un numero valido."},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageLineText(c.text), c.shown) << c.name;
}

// Markup in a file's text or name is shown as the characters it is, and a
// box quoting a megabyte still fits the screen with its button on it.
TEST(NewMessageBox, ShowsPlainTextAndFitsTheScreen) {
    std::string huge = "<h1>Titolo</h1> «<b>x.calcolo»: ";
    // The text is tag markup followed by a megabyte of digits and a megabyte of line breaks,
    // enough to overflow any screen unless the box cuts it.
    huge.append(1 << 20, '9').append(1 << 20, '\n');
    auto box = NewMessageBox(QMessageBox::Warning, "Calcolo", huge, nullptr);
    box->show();
    // Queued events are handled so the box is laid out before its geometry is read.
    QApplication::processEvents();
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    // The tags and the quote come back as typed characters, not rendered markup.
    EXPECT_TRUE(box->text().startsWith("<h1>Titolo</h1> «<b>x.calcolo»: 999"));
    const QRect screen = box->screen()->availableGeometry();
    // The frame geometry includes the window's border, so the whole box, not just its contents,
    // must fit the screen's available area.
    EXPECT_LE(box->frameGeometry().width(), screen.width());
    EXPECT_LE(box->frameGeometry().height(), screen.height());
    box->close();
}

}  // namespace
