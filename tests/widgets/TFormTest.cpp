// SPDX-License-Identifier: MIT
#include "widgets/TForm.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/widgets/ActiveWindow.h"
#include "widgets/TApplication.h"
#include "widgets/TButton.h"
#include "widgets/TCheckListBox.h"
#include "widgets/TComboBox.h"
#include "widgets/TEdit.h"
#include "widgets/TLabel.h"

namespace {

using Log = std::vector<std::string>;

// A window of a few controls whose events the test wires by name, the way a
// layout does: "OnChange", "OnClick" and "OnClickCheck" properties naming
// handlers, and "OnCreate" on the window.
class TestForm : public TForm {
public:
    // Each control is created through Add, so it carries the object name that layout properties
    // and error messages refer to. The combo box, check list box and button each get contents for
    // the tests to click or type into.
    explicit TestForm(TApplication& application) : TForm(application) {
        auto* layout = new QVBoxLayout(this);
        EditA = Add<TEdit>("EditA", layout);
        EditB = Add<TEdit>("EditB", layout);
        EditC = Add<TEdit>("EditC", layout);
        ComboBox1 = Add<TComboBox>("ComboBox1", layout);
        CheckListBox1 = Add<TCheckListBox>("CheckListBox1", layout);
        Button1 = Add<TButton>("Button1", layout);
        ComboBox1->SetItems({"Alberghi"});
        CheckListBox1->SetItems({" Altezza di gronda fino a 7 metri"});
        Button1->setText("&OK");
    }

    using TForm::ApplyLayout;
    using TForm::RunCreateEvent;

    TEdit* EditA;
    TEdit* EditB;
    TEdit* EditC;
    TComboBox* ComboBox1;
    TCheckListBox* CheckListBox1;
    TButton* Button1;

private:
    // Creates a control owned by the form, gives it its name and places it in the layout. The name
    // is what ApplyLayout reports in its errors, such as "OnClick of EditB".
    template <typename Control>
    Control* Add(const char* name, QVBoxLayout* layout) {
        auto* control = new Control(this);
        control->setObjectName(name);
        layout->addWidget(control);
        return control;
    }
};

class TFormTest : public testing::Test {
protected:
    // application_ is declared before form_ and so is constructed first; form_ takes it by
    // reference. Errors shown and handler entries and exits all go into the one log, in the order
    // they happen.
    TFormTest() : application_("Calcolo"), form_(application_) {
        application_.SetErrorPresenter(
            [this](const std::string& text) { log_.push_back("error " + text); });
        form_.SetHandlerObserver([this](std::string_view handler, bool entering) {
            log_.push_back((entering ? "> " : "< ") + std::string(handler));
        });
    }

    // A handler that logs its name and the name of the control that raised it.
    TNotifyEvent Logging(const std::string& name) {
        // name is captured by value, because the string passed in is usually a temporary that is
        // gone by the time the handler runs.
        return [this, name](QObject* sender) {
            log_.push_back(name + " from " + sender->objectName().toStdString());
        };
    }

    TApplication application_;
    TestForm form_;
    Log log_;
};

// EditA and EditB share one handler by naming the same one, and the log tells them apart by
// sender. EditC has no OnChange, and "Unused" is offered but never named, so neither may appear in
// the log.
TEST_F(TFormTest, ApplyLayoutWiresEventsByName) {
    form_.EditA->setProperty("OnChange", "EditChange");
    form_.EditB->setProperty("OnChange", "EditChange");
    form_.ComboBox1->setProperty("OnChange", "ComboBox1Change");
    form_.CheckListBox1->setProperty("OnClickCheck", "CheckListBox1ClickCheck");
    form_.Button1->setProperty("OnClick", "Button1Click");
    form_.ApplyLayout({
        {"EditChange", Logging("EditChange")},
        {"ComboBox1Change", Logging("ComboBox1Change")},
        {"CheckListBox1ClickCheck", Logging("CheckListBox1ClickCheck")},
        {"Button1Click", Logging("Button1Click")},
        {"Unused", Logging("Unused")},
    });
    ASSERT_TRUE(ShowActive(form_));

    QTest::keyClick(form_.EditA, Qt::Key_1);
    QTest::keyClick(form_.EditB, Qt::Key_2);
    QTest::keyClick(form_.EditC, Qt::Key_3);  // not wired
    // The combo box is given the focus before it is typed into. Typing "A" completes to its only
    // item, "Alberghi", and raises its change.
    form_.ComboBox1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form_.ComboBox1, Qt::Key_A);
    // The click lands in the middle of the first row's check cell, as CheckCellRect reports it, so
    // that it toggles the check and raises OnClickCheck.
    QTest::mouseClick(form_.CheckListBox1->viewport(), Qt::LeftButton, Qt::NoModifier,
                      form_.CheckListBox1->CheckCellRect(0).center());
    QTest::mouseClick(form_.Button1, Qt::LeftButton);

    EXPECT_EQ(log_, (Log{
                        "> EditChange",
                        "EditChange from EditA",
                        "< EditChange",
                        "> EditChange",
                        "EditChange from EditB",
                        "< EditChange",
                        "> ComboBox1Change",
                        "ComboBox1Change from ComboBox1",
                        "< ComboBox1Change",
                        "> CheckListBox1ClickCheck",
                        "CheckListBox1ClickCheck from CheckListBox1",
                        "< CheckListBox1ClickCheck",
                        "> Button1Click",
                        "Button1Click from Button1",
                        "< Button1Click",
                    }));
}

// Each case builds a form of its own, so a property set in one case cannot carry over to the next.
// The lambdas capture nothing, which lets them convert to the plain function pointer in the
// struct.
TEST_F(TFormTest, ApplyLayoutRefusesWhatTheFormCannotWire) {
    const struct {
        const char* input;
        QObject* (*control)(TestForm&);
        const char* event;
        const char* handler;
        const char* message;
    } cases[] = {
        {"unknown handler", [](TestForm& form) -> QObject* { return form.EditA; }, "OnChange",
         "EditAChange", "layout names unknown handler EditAChange"},
        {"unknown creation handler", [](TestForm& form) -> QObject* { return &form; }, "OnCreate",
         "FormCreat", "layout names unknown handler FormCreat"},
        {"event the control lacks", [](TestForm& form) -> QObject* { return form.EditB; },
         "OnClick", "Known", "layout wires OnClick of EditB, which has no such event"},
        {"OnClickCheck of a button", [](TestForm& form) -> QObject* { return form.Button1; },
         "OnClickCheck", "Known", "layout wires OnClickCheck of Button1, which has no such event"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        TestForm form(application_);
        c.control(form)->setProperty(c.event, c.handler);
        // ApplyLayout is expected to throw std::logic_error carrying the exact message. If it
        // returns normally, ADD_FAILURE records that.
        try {
            form.ApplyLayout({{"Known", Logging("Known")}});
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Only the second click throws: clicks goes 1, 2, 3. In every case the observer logs "<" for the
// handler before the error is shown. A shown text gains a final full stop only where it lacks one,
// so "Cannot open AVI." is shown as given.
TEST_F(TFormTest, ObserverSeesTheHandlerEndBeforeItsErrorIsShown) {
    form_.Button1->setProperty("OnClick", "Button1Click");
    form_.setProperty("OnCreate", "FormCreate");
    int clicks = 0;
    form_.ApplyLayout({
        {"Button1Click",
         [&clicks](QObject*) {
             if (++clicks == 2) throw std::runtime_error("Floating point division by zero");
         }},
        {"FormCreate", [](QObject*) { throw std::runtime_error("Cannot open AVI."); }},
    });
    // The creation handler runs once, before the form is shown. Its error is shown, and after it
    // the form goes on to be shown and clicked.
    form_.RunCreateEvent();
    ASSERT_TRUE(ShowActive(form_));

    QTest::mouseClick(form_.Button1, Qt::LeftButton);
    QTest::mouseClick(form_.Button1, Qt::LeftButton);
    QTest::mouseClick(form_.Button1, Qt::LeftButton);

    EXPECT_EQ(log_,
              (Log{"> FormCreate", "< FormCreate", "error Cannot open AVI.", "> Button1Click",
                   "< Button1Click", "> Button1Click", "< Button1Click",
                   "error Floating point division by zero.", "> Button1Click", "< Button1Click"}));
}

// An error in a handler that runs inside another handler's write ends the
// nested handler only: its earlier writes stay, its later ones are not made,
// the error is shown once, the write returns normally and the outer handler
// makes its next write.
TEST_F(TFormTest, ErrorInANestedHandlerEndsThatHandlerOnly) {
    form_.EditA->setProperty("OnChange", "EditAChange");
    form_.EditB->setProperty("OnChange", "EditBChange");
    form_.Button1->setProperty("OnClick", "Button1Click");
    // Both SetText calls happen inside Button1Click, so EditAChange and EditBChange run nested in
    // it. Only EditAChange throws, and only once EditA holds "abc".
    form_.ApplyLayout({
        {"Button1Click",
         [this](QObject*) {
             form_.EditA->SetText("abc");
             log_.push_back("EditA written");
             form_.EditB->SetText("18,40");
             log_.push_back("EditB written");
         }},
        {"EditAChange",
         [this](QObject*) {
             form_.EditC->SetText("before the error");
             const std::string text = form_.EditA->Text();
             if (text == "abc")
                 throw std::runtime_error("'" + text + "' is not a valid floating point value");
             form_.EditC->SetText("after the error");
         }},
        {"EditBChange", [this](QObject*) { log_.push_back("EditB reads " + form_.EditB->Text()); }},
    });
    ASSERT_TRUE(ShowActive(form_));

    QTest::mouseClick(form_.Button1, Qt::LeftButton);

    // EditA's error is shown before "EditA written": the write returns only after the error has
    // been dealt with. Button1Click then goes on to write EditB.
    EXPECT_EQ(log_, (Log{"> Button1Click", "> EditAChange", "< EditAChange",
                         "error 'abc' is not a valid floating point value.", "EditA written",
                         "> EditBChange", "EditB reads 18,40", "< EditBChange", "EditB written",
                         "< Button1Click"}));
    EXPECT_EQ(form_.EditA->Text(), "abc");
    EXPECT_EQ(form_.EditB->Text(), "18,40");
    // EditC keeps the write that came before the throw; "after the error" is never written.
    EXPECT_EQ(form_.EditC->Text(), "before the error");
}

// At 96 dpi, pixels are points × 96 / 72, rounded to whole pixels. For example 8 pt is 10.67 and
// becomes 11, 10 pt is 13.33 and becomes 13, and 7.5 pt is exactly 10. The assertion fixes the dpi
// these numbers rest on.
TEST_F(TFormTest, FontsGivenInPointsBecomeWholePixels) {
    ASSERT_EQ(form_.logicalDpiY(), 96);
    const struct {
        double points;
        int pixels;
    } cases[] = {{8, 11}, {9, 12}, {10, 13}, {12, 16}, {7.5, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " pt");
        TestForm form(application_);
        QFont font("MS Sans Serif");
        font.setPointSizeF(c.points);
        form.setFont(font);
        QFont own = font;
        own.setPointSizeF(10);
        // EditB's own 10 pt font must become 13 px, not take the form's size. That shows
        // ApplyLayout converts each control's own font too.
        form.EditB->setFont(own);  // a control with a font of its own

        // An empty handler table is enough, since no control here names an event. The font
        // conversion is all this call is tested for.
        form.ApplyLayout({});

        EXPECT_EQ(form.font().pixelSize(), c.pixels);
        EXPECT_EQ(form.EditA->font().pixelSize(), c.pixels);
        EXPECT_EQ(form.EditB->font().pixelSize(), 13);
    }
}

// Made the way a layout makes a window: its font set in points first, then
// a label at the layout's size and its caption.
class LaidOutForm : public TForm {
public:
    // fontAsMade records the label's font at the moment it is made, before ApplyLayout runs. The
    // 5×5 geometry is a size the label must replace with its caption's size once the layout is
    // applied.
    explicit LaidOutForm(TApplication& application) : TForm(application) {
        QFont font("MS Sans Serif");
        font.setPointSize(8);
        setFont(font);
        Label = new TLabel(this);
        fontAsMade = Label->font();
        Label->setGeometry(15, 19, 5, 5);
        Label->setText(QString::fromUtf8("Destinazione d'uso del locale:"));
    }

    using TForm::ApplyLayout;

    TLabel* Label;
    QFont fontAsMade;
};

// Controls made with the font in points would all be laid out again for the
// font in pixels; so the window's font is in pixels before they are made,
// and each label fits its caption once the layout is applied.
TEST_F(TFormTest, ControlsAreMadeWithTheFontInPixelsAndLabelsFitTheirCaptions) {
    ASSERT_EQ(form_.logicalDpiY(), 96);
    LaidOutForm form(application_);
    // 8 pt at 96 dpi is 10.67 px, so the label is already created with 11 px.
    EXPECT_EQ(form.fontAsMade.pixelSize(), 11);
    EXPECT_EQ(form.fontAsMade.family(), QFont::substitute("MS Sans Serif"));

    form.ApplyLayout({});

    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(form.Label->pos(), QPoint(15, 19));
    // The label keeps its left-top corner at (15, 19) and takes its size hint, which is at least
    // as wide as its caption's advance.
    EXPECT_EQ(form.Label->size(), form.Label->sizeHint());
    EXPECT_GE(form.Label->width(), form.Label->fontMetrics().horizontalAdvance(form.Label->text()));
}

// Centred on the screen, unless it is larger than the screen: then its
// title bar stays on it, at the top-left corner.
TEST(TForm, CentresOnTheScreenKeepingItsTopLeftOnIt) {
    // A TForm needs a TApplication to be created, so one is made for this test.
    TApplication application("Calcolo");
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Case one: the frame's top-left is the screen's centre less half of 200×100, plus one pixel.
    // Case two: a form 300 px wider and 20 px taller than the available area lands at its top-left
    // corner.
    const struct {
        QSize size;
        QPoint expected;
    } cases[] = {
        {{200, 100}, available.center() - QPoint(100, 50) + QPoint(1, 1)},
        {available.size() + QSize(300, 20), available.topLeft()},
    };
    for (const auto& c : cases) {
        TForm form(application);
        form.resize(c.size);
        form.CenterOnScreen();
        // A tolerance of one pixel absorbs rounding where the size or the area has an odd number
        // of pixels.
        EXPECT_NEAR(form.frameGeometry().left(), c.expected.x(), 1) << c.size.width();
        EXPECT_NEAR(form.frameGeometry().top(), c.expected.y(), 1) << c.size.width();
    }
}

}  // namespace
