// SPDX-License-Identifier: MIT
// Writing an action back as the line of a script that reads as it
// (ReplayScript.h's ScriptLine): the soak's scripts and the fuzzer's round
// trip are made of these lines.
#include "tools/ReplayScript.h"

namespace replay {

namespace {

// Writes the part of a compartment action's line after the word "compartment". Each alternative of
// the variant has its own lambda, and each gives a verb followed by its operands.
std::string CompartmentLine(const act::CompartmentAct& act) {
    return "compartment " +
           std::visit(
               Overloaded{
                   [](const act::CompartmentShow&) { return std::string("show"); },
                   [](const act::CompartmentClose&) { return std::string("close"); },
                   [](const act::CompartmentSet& a) {
                       // Only the free text goes through Quoted; the field name is written as it
                       // stands. For example, field "use" and text "a b" give "compartment set use
                       // " followed by Quoted("a b").
                       return "set " + a.field + " " + Quoted(a.text);
                   },
                   [](const act::CompartmentRisk& a) { return "risk " + Quoted(a.risk); },
                   [](const act::CompartmentSource& a) { return "source " + Quoted(a.source); },
                   [](const act::CompartmentControl& a) {
                       // std::to_string writes the number in plain decimal, with none of the
                       // locale's separators, so the line does not change with the language it is
                       // written under.
                       return "control " + std::to_string(a.control);
                   },
                   [](const act::CompartmentMeasure& a) {
                       return "measure " + std::to_string(a.measure);
                   },
                   [](const act::CompartmentCell& a) {
                       // The row is a number and the column a bare word, followed by the quoted
                       // text. Row 2, column "x" and text t give "compartment cell 2 x " followed
                       // by Quoted(t).
                       return "cell " + std::to_string(a.row) + " " + a.column + " " +
                              Quoted(a.text);
                   },
                   [](const act::CompartmentDelete& a) {
                       return "delete " + std::to_string(a.row);
                   },
                   [](const act::CompartmentDump&) { return std::string("dump"); },
               },
               act);
}

// The modifiers always come in the fixed order Ctrl, Shift, Alt, whatever order they were pressed
// in, and the key comes last. Ctrl and Alt with key "S" give "Ctrl+Alt+S"; with no modifier the
// key stands alone.
std::string Chord(const KeyChord& chord) {
    return std::string(chord.ctrl ? "Ctrl+" : "") + (chord.shift ? "Shift+" : "") +
           (chord.alt ? "Alt+" : "") + chord.key;
}

}  // namespace

// Gives one line for each alternative of Act. Compartment actions are handed to CompartmentLine,
// so their lines begin with "compartment ".
std::string ScriptLine(const Act& act) {
    // The shared shape "verb control text" of pick, type, paste and expect, with only the text
    // quoted. "type", "Edit7" and "12" give "type Edit7 " followed by Quoted("12").
    const auto controlAndText = [](std::string_view verb, const std::string& control,
                                   const std::string& text) {
        return std::string(verb) + " " + control + " " + Quoted(text);
    };
    return std::visit(
        Overloaded{
            [&](const act::Pick& a) { return controlAndText("pick", a.control, a.item); },
            [&](const act::Type& a) { return controlAndText("type", a.control, a.text); },
            [](const act::Key& a) { return "key " + a.control + " " + Chord(a.key); },
            [&](const act::Paste& a) { return controlAndText("paste", a.control, a.text); },
            [](const act::Clear& a) { return "clear " + a.control; },
            [](const act::Check& a) { return "check " + std::to_string(a.factor); },
            [](const act::Select& a) { return "select " + std::to_string(a.factor); },
            [](const act::Click& a) { return "click " + a.control; },
            [](const act::Dump&) { return std::string("dump"); },
            [&](const act::Expect& a) { return controlAndText("expect", a.control, a.text); },
            [](const act::Trace& a) { return std::string(a.on ? "trace on" : "trace off"); },
            [](const act::AboutClick& a) { return "about click " + a.control; },
            [](const act::AboutKey& a) { return "about key " + Chord(a.key); },
            [](const act::Open& a) { return "open " + Quoted(a.file); },
            [](const act::Save& a) { return "save " + Quoted(a.file); },
            [](const act::Report& a) { return "report " + Quoted(a.file); },
            [](const act::New&) { return std::string("new"); },
            [](const act::Info& a) { return "info " + a.field + " " + Quoted(a.text); },
            [](const act::InfoDump&) { return std::string("info dump"); },
            [](const act::Compartment& a) { return CompartmentLine(a.act); },
        },
        act);
}

}  // namespace replay
