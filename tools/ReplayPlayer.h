// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/CompartmentPlayer.h"
#include "tools/ReplayKeys.h"
#include "tools/ReplayScript.h"

class Program;
class QLineEdit;
class QWidget;

namespace replay {

// Plays a script on the real windows through Qt's event handling: key
// presses and mouse clicks synthesised as a person's input would arrive, one
// action per turn of the event loop, and prints what the window shows.
//
// The About dialog runs its own modal loop inside Button1Click, so the
// actions that follow its opening are played from inside that loop; the
// action that closed it lets Button1Click finish before the next one runs.
class Player : public QObject {
public:
    // Starts the windows of a program whose forms are not created yet, as
    // calcolo does, with every error box printed from the start on (FormCreate
    // may raise one). The run ends with the script, not when the window closes.
    Player(Program& program, std::vector<Action> actions, std::ostream& out, std::ostream& err);

    // Plays the whole script; returns the exit status: 0 when every expect
    // held, 1 when one did not, 2 on a script error. atEnd runs once the
    // script has ended, while the windows still show its result.
    int Run(std::function<void()> atEnd = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScheduleStep();
    void Step();
    void Execute(const Action& action);
    void ExecuteAbout(const Action& action);
    void Finish(int status);
    void Print(const std::string& line);

    void AwaitActive(QWidget* window, int line);
    void Focus(QWidget* control);
    void Press(const QtKeyPress& press);
    void PressKey(const KeyChord& chord);
    void TypeText(const std::string& text);
    void Pick(const act::Pick& pick, int line);
    void ClickFactor(int factor, bool inTheTickBox, int line);
    void ClickAbout(const std::string& name, int line);
    void Dump(int line);
    void SetInfo(const act::Info& info, int line);
    void Expect(const act::Expect& expect, int line);
    QWidget* ControlNamed(const std::string& name, int line) const;
    QLineEdit* TextPartOf(const std::string& name, int line) const;
    std::string TextOf(const std::string& name, int line) const;
    std::string Ticked() const;

    Program& program_;
    std::vector<Action> actions_;
    std::size_t next_ = 0;
    std::ostream& out_;
    std::ostream& err_;
    bool tracing_ = false;
    bool aboutOpen_ = false;
    bool closed_ = false;
    bool finished_ = false;
    bool mismatched_ = false;
    int status_ = 0;
    std::function<void()> atEnd_;
    CompartmentPlayer compartment_;
};

// Qt's offscreen platform, unless another is asked for: a script needs no
// display. Call before the QApplication is made.
void UseOffscreenUnlessSet();

// A script error met while playing: the script stops there.
struct ScriptFailure {
    int line;
    std::string message;
};

}  // namespace replay
