// SPDX-License-Identifier: MIT
#include "document/CalcoloFormat.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "classification/FireResistance.h"
#include "tests/document/FileLines.h"
#include "tests/document/Snapshots.h"

namespace document {

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << "line " << refusal.line << ": " << refusal.reason;
}

namespace {

using fireload::kItalianSeparators;
using fireload::kPointSeparators;
using fireload::NumberSeparators;
using testing::AlberghiSnapshot;
using testing::PianoforteSnapshot;

// The example of the format's description, byte for byte.
const std::string kExample = "calcolo 1\n" + std::string(testing::kAlberghiLines);

// The bytes with their line `number` (1-based) replaced by `line`, or, past
// the last line, with `line` appended; an empty `line` removes it.
std::string WithLine(std::string_view rest, int number, std::string_view line) {
    std::string bytes;
    int at = 1;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        if (at++ == number) {
            if (!line.empty()) bytes.append(line).append("\n");
        } else {
            bytes.append(rest.substr(0, end + 1));
        }
        rest.remove_prefix(end + 1);
    }
    if (number >= at) bytes.append(line).append("\n");
    return bytes;
}

std::string ExampleWith(int number, std::string_view line) {
    return WithLine(kExample, number, line);
}

CalcoloFile ExampleFile() {
    return {kItalianSeparators, AlberghiSnapshot()};
}

TEST(WriteCalcolo, WritesTheExampleByteForByte) {
    EXPECT_EQ(WriteCalcolo(AlberghiSnapshot(), kItalianSeparators), kExample);
}

TEST(WriteCalcolo, WritesEachSeparatorAsOneQuotedCharacter) {
    const struct {
        NumberSeparators separators;
        std::string_view line;
    } cases[] = {
        {kPointSeparators, "separators \".\" \",\""},
        {{U',', U'\u202F'}, "separators \",\" \"\u202F\""},
        {{U'"', U'\\'}, R"(separators "\"" "\\")"},
        // No Unicode character: written as U+FFFD, as the number texts write it.
        {{char32_t{0xD800}, U'.'}, "separators \"\uFFFD\" \".\""},
    };
    for (const auto& c : cases) {
        const std::string bytes = WriteCalcolo(EmptySnapshot(), c.separators);
        EXPECT_EQ(bytes.substr(bytes.find('\n') + 1, c.line.size() + 1),
                  std::string(c.line) + "\n");
    }
}

TEST(ReadCalcolo, ReadsWhatWriteCalcoloWrote) {
    const Snapshot everyEscape = testing::Window({{"ComboBox1", "\"virgolette\" e \\barre\\"},
                                                  {"ComboBox3", "due\nrighe\te tab"},
                                                  {"Edit7", "àèìòù €\u202F漢字 😀"},
                                                  {"Edit8", "# non un commento"},
                                                  {"Label11", "a capo\r"},
                                                  {"Edit1", " spazi "},
                                                  {"Edit2", std::string_view("NUL\0dentro", 10)},
                                                  {"Edit3", "\\n letterale"}});
    const Snapshot allTicked =
        testing::Window({{"Edit3", "47,00"}}, classification::FactorTicks().set());
    const Snapshot edges = testing::Window({}, testing::Ticked({0, 39}));
    const struct {
        const char* name;
        Snapshot snapshot;
        NumberSeparators separators;
    } cases[] = {
        {"empty window", EmptySnapshot(), kItalianSeparators},
        {"room use", AlberghiSnapshot(), kItalianSeparators},
        {"material, thousands", PianoforteSnapshot(), kItalianSeparators},
        {"material, points", PianoforteSnapshot(), kPointSeparators},
        {"French grouping", PianoforteSnapshot(), {U',', U'\u202F'}},
        {"Arabic separators", PianoforteSnapshot(), {U'\u066B', U'\u066C'}},
        {"quote and backslash as separators", EmptySnapshot(), {U'"', U'\\'}},
        {"error state", testing::MaterialErrorSnapshot(), kItalianSeparators},
        {"all ticked", allTicked, kItalianSeparators},
        {"first and last factor", edges, kItalianSeparators},
        {"escapes, accents, NUL", everyEscape, kItalianSeparators},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = WriteCalcolo(c.snapshot, c.separators);
        const CalcoloReading read = ReadCalcolo(bytes);
        ASSERT_TRUE(std::holds_alternative<CalcoloFile>(read))
            << std::get<Refusal>(read).line << ": " << std::get<Refusal>(read).reason;
        EXPECT_EQ(std::get<CalcoloFile>(read), (CalcoloFile{c.separators, c.snapshot}));
    }
    for (const std::string_view characteristic : classification::Characteristics) {
        Snapshot chosen = AlberghiSnapshot();
        chosen.ComboBox2 = characteristic;
        const CalcoloReading read = ReadCalcolo(WriteCalcolo(chosen, kItalianSeparators));
        ASSERT_TRUE(std::holds_alternative<CalcoloFile>(read)) << characteristic;
        EXPECT_EQ(std::get<CalcoloFile>(read).snapshot, chosen);
    }
}

TEST(ReadCalcolo, AcceptsWhatAPersonOrAnotherSystemMakesOfTheFile) {
    std::string crlf;
    for (const char c : kExample) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    std::string reversed = "calcolo 1\n";
    {
        std::string_view rest = std::string_view(kExample).substr(kExample.find('\n') + 1);
        std::string lines;
        while (!rest.empty()) {
            const auto end = rest.find('\n');
            lines.insert(0, std::string(rest.substr(0, end + 1)));
            rest.remove_prefix(end + 1);
        }
        reversed += lines;
    }
    std::string exactlyTheLimit(kExample);
    exactlyTheLimit += "#";
    exactlyTheLimit.append(kMaxCalcoloBytes - exactlyTheLimit.size() - 1, 'x').append("\n");
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"byte-order mark", "\xEF\xBB\xBF" + std::string(kExample)},
        {"CRLF", crlf},
        {"byte-order mark and CRLF", "\xEF\xBB\xBF" + crlf},
        {"comments and blank lines",
         ExampleWith(2, "\n# Progetto: albergo\n  \t# rivisto\nseparators \",\" \".\"") +
             "# Edit9 \"non un controllo\"\n\n"},
        {"lines in another order", reversed},
        {"blanks around the first line", ExampleWith(1, " calcolo\t 1 ")},
        {"blanks around a line", ExampleWith(8, "\t Edit1   \"340,00\" \t")},
        {"blanks between separators", ExampleWith(2, "separators\t\",\"\".\"")},
        {"no blank before the text", ExampleWith(8, "Edit1\"340,00\"")},
        {"no final line end", kExample.substr(0, kExample.size() - 1)},
        {"exactly 1 MiB", exactlyTheLimit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalcoloReading read = ReadCalcolo(c.bytes);
        ASSERT_TRUE(std::holds_alternative<CalcoloFile>(read))
            << std::get<Refusal>(read).line << ": " << std::get<Refusal>(read).reason;
        EXPECT_EQ(std::get<CalcoloFile>(read), ExampleFile());
    }
}

TEST(ReadCalcolo, RefusesTheWholeFileNamingTheLineAtFault) {
    constexpr std::string_view kFirstLine = "la prima riga deve essere «calcolo 1» o «calcolo 2»";
    const std::string tooLarge =
        std::string(kExample) + "#" + std::string(kMaxCalcoloBytes - kExample.size(), 'x') + "\n";
    const testing::RefusalCase cases[] = {
        // The first line: the format and its version.
        {"empty file", "", 1, kFirstLine},
        {"no version", ExampleWith(1, "calcolo"), 1, kFirstLine},
        {"no blank before the version", ExampleWith(1, "calcolo1"), 1, kFirstLine},
        {"capital C", ExampleWith(1, "Calcolo 1"), 1, kFirstLine},
        {"version 0", ExampleWith(1, "calcolo 0"), 1, kFirstLine},
        {"leading zero", ExampleWith(1, "calcolo 01"), 1, kFirstLine},
        {"version 1.0", ExampleWith(1, "calcolo 1.0"), 1, kFirstLine},
        {"a comment first", "# annotato\n" + std::string(kExample), 1, kFirstLine},
        {"version 3", ExampleWith(1, "calcolo 3"), 1,
         "il file è stato scritto da una versione più recente di calcolo (formato 3; questa legge "
         "i formati fino al 2)"},
        {"a version beyond any integer", ExampleWith(1, "calcolo 123456789012345678901234567890"),
         1,
         "il file è stato scritto da una versione più recente di calcolo (formato "
         "12345678901234567890…; questa legge i formati fino al 2)"},
        // Names.
        {"unknown control", ExampleWith(16, "Edit9 \"x\""), 16, "il controllo «Edit9» non esiste"},
        {"name in another case", ExampleWith(8, "edit1 \"340,00\""), 8,
         "il controllo «edit1» non esiste"},
        {"a dump line that is no part of the file", ExampleWith(16, "Animate1 visible 80x80"), 16,
         "il controllo «Animate1» non esiste"},
        {"no name", ExampleWith(8, "\"340,00\""), 8,
         "la riga non comincia con il nome di un controllo"},
        {"a text twice", ExampleWith(16, "Edit1 \"340,00\""), 16, "«Edit1» compare due volte"},
        {"separators twice", ExampleWith(16, "separators \",\" \".\""), 16,
         "«separators» compare due volte"},
        {"ticked twice", ExampleWith(16, "ticked \"\""), 16, "«ticked» compare due volte"},
        {"a text missing", ExampleWith(14, ""), 0, "manca la riga «Edit6»"},
        {"separators missing", ExampleWith(2, ""), 0, "manca la riga «separators»"},
        {"ticked missing", ExampleWith(15, ""), 0, "manca la riga «ticked»"},
        {"only the first line", "calcolo 1\n", 0, "manca la riga «separators»"},
        // Strings.
        {"no text", ExampleWith(8, "Edit1"), 8, "manca il testo tra virgolette di «Edit1»"},
        {"text without quotes", ExampleWith(8, "Edit1 340,00"), 8,
         "il testo di «Edit1» deve cominciare con le virgolette"},
        {"unterminated", ExampleWith(8, "Edit1 \"340,00"), 8,
         "il testo di «Edit1» non ha le virgolette di chiusura"},
        {"escaped closing quote", ExampleWith(8, "Edit1 \"340,00\\\""), 8,
         "il testo di «Edit1» non ha le virgolette di chiusura"},
        {"backslash at the end", ExampleWith(8, "Edit1 \"340,00\\"), 8,
         "il testo di «Edit1» non ha le virgolette di chiusura"},
        {"unknown escape", ExampleWith(8, "Edit1 \"340\\,00\""), 8,
         "il testo di «Edit1» contiene la sequenza sconosciuta «\\,» (valgono solo \\\" \\\\ \\n "
         "\\t)"},
        {"escaped accent", ExampleWith(7, "Label11 \"Quantit\\à:\""), 7,
         "il testo di «Label11» contiene la sequenza sconosciuta «\\à» (valgono solo \\\" \\\\ "
         "\\n \\t)"},
        {"text after the string", ExampleWith(8, "Edit1 \"340,00\"x"), 8,
         "dopo il testo di «Edit1» c'è altro: «x»"},
        {"two strings", ExampleWith(8, "Edit1 \"340\" \"00\""), 8,
         "dopo il testo di «Edit1» c'è altro: «\"00\"»"},
        {"a comment after the string", ExampleWith(8, "Edit1 \"340,00\" # MJ"), 8,
         "dopo il testo di «Edit1» c'è altro: «# MJ»"},
        // Separators.
        {"one separator", ExampleWith(2, "separators \",\""), 2,
         "«separators» vuole due testi tra virgolette: il separatore decimale e quello delle "
         "migliaia"},
        {"three separators", ExampleWith(2, "separators \",\" \".\" \"'\""), 2,
         "dopo il testo di «separators» c'è altro: «\"'\"»"},
        {"two characters", ExampleWith(2, "separators \",,\" \".\""), 2,
         "il separatore decimale «,,» deve essere un solo carattere"},
        {"no character", ExampleWith(2, "separators \",\" \"\""), 2,
         "il separatore delle migliaia «» deve essere un solo carattere"},
        {"a digit", ExampleWith(2, "separators \"0\" \".\""), 2,
         "il separatore decimale «0» non può essere una cifra"},
        {"equal separators", ExampleWith(2, "separators \",\" \",\""), 2,
         "il separatore decimale e quello delle migliaia sono uguali («,»)"},
        {"unterminated separator", ExampleWith(2, "separators \",\" \"."), 2,
         "il testo di «separators» non ha le virgolette di chiusura"},
        {"unknown escape in a separator", ExampleWith(2, "separators \"\\x\" \".\""), 2,
         "il testo di «separators» contiene la sequenza sconosciuta «\\x» (valgono solo \\\" \\\\ "
         "\\n \\t)"},
        // Ticks.
        {"leading zero", ExampleWith(15, "ticked \"07\""), 15,
         "«ticked»: «07» non è un numero di fattore (da 0 a 39, senza zeri iniziali né spazi)"},
        {"a sign", ExampleWith(15, "ticked \"+7\""), 15,
         "«ticked»: «+7» non è un numero di fattore (da 0 a 39, senza zeri iniziali né spazi)"},
        {"a blank after a comma", ExampleWith(15, "ticked \"1, 2\""), 15,
         "«ticked»: « 2» non è un numero di fattore (da 0 a 39, senza zeri iniziali né spazi)"},
        {"an empty item", ExampleWith(15, "ticked \"1,,2\""), 15,
         "«ticked»: «» non è un numero di fattore (da 0 a 39, senza zeri iniziali né spazi)"},
        {"a trailing comma", ExampleWith(15, "ticked \"27,\""), 15,
         "«ticked»: «» non è un numero di fattore (da 0 a 39, senza zeri iniziali né spazi)"},
        {"factor 40", ExampleWith(15, "ticked \"40\""), 15,
         "«ticked»: il fattore 40 non esiste (i fattori vanno da 0 a 39)"},
        {"a huge factor", ExampleWith(15, "ticked \"99999999999999999999\""), 15,
         "«ticked»: il fattore 99999999999999999999 non esiste (i fattori vanno da 0 a 39)"},
        {"descending", ExampleWith(15, "ticked \"27,5\""), 15,
         "«ticked»: i fattori vanno elencati una volta sola e in ordine crescente, ma 5 viene "
         "dopo 27"},
        {"twice", ExampleWith(15, "ticked \"5,27,27\""), 15,
         "«ticked»: i fattori vanno elencati una volta sola e in ordine crescente, ma 27 viene "
         "dopo 27"},
        {"no quotes", ExampleWith(15, "ticked 27"), 15,
         "il testo di «ticked» deve cominciare con le virgolette"},
        // Bytes that are not UTF-8, wherever they stand.
        {"first line", "calcolo 1\xFF\n", 1, "la riga non è testo UTF-8 valido"},
        {"overlong '/'", ExampleWith(8, "Edit1 \"\xC0\xAF\""), 8,
         "la riga non è testo UTF-8 valido"},
        {"overlong three bytes", ExampleWith(8, "Edit1 \"\xE0\x80\xAF\""), 8,
         "la riga non è testo UTF-8 valido"},
        {"surrogate", ExampleWith(8, "Edit1 \"\xED\xA0\x80\""), 8,
         "la riga non è testo UTF-8 valido"},
        {"beyond U+10FFFF", ExampleWith(8, "Edit1 \"\xF4\x90\x80\x80\""), 8,
         "la riga non è testo UTF-8 valido"},
        {"stray continuation byte", ExampleWith(8, "Edit1 \"\x80\""), 8,
         "la riga non è testo UTF-8 valido"},
        {"Latin-1 accent", ExampleWith(7, "Label11 \"Quantit\xE0:\""), 7,
         "la riga non è testo UTF-8 valido"},
        {"in a comment", ExampleWith(16, "# \xFE"), 16, "la riga non è testo UTF-8 valido"},
        {"cut short at the end", std::string(kExample) + "# \xE2\x82", 16,
         "la riga non è testo UTF-8 valido"},
        // The size.
        {"1 MiB and one byte", tooLarge, 0, "il file supera 1 MiB"},
    };
    testing::ExpectRefusals(cases);
}

TEST(ReadCalcolo, TellsTheFirstFaultInLineOrderAndAMissingLineLast) {
    const struct {
        const char* name;
        std::string bytes;
        Refusal refusal;
    } cases[] = {
        {"two faulty lines",
         WithLine(ExampleWith(9, "Edit2"), 5, "Edit7 \"x"),
         {5, "il testo di «Edit7» non ha le virgolette di chiusura"}},
        {"a faulty line and missing lines",
         "calcolo 1\nComboBox9 \"x\"\nEdit1 \"\n",
         {2, "il controllo «ComboBox9» non esiste"}},
        {"a name twice and missing lines",
         "calcolo 1\nEdit1 \"x\"\nEdit1 \"y\"\n",
         {3, "«Edit1» compare due volte"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalcoloReading read = ReadCalcolo(c.bytes);
        ASSERT_TRUE(std::holds_alternative<Refusal>(read));
        EXPECT_EQ(std::get<Refusal>(read), c.refusal);
    }
}

}  // namespace
}  // namespace document
