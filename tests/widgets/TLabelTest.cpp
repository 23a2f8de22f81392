// SPDX-License-Identifier: MIT
#include "widgets/TLabel.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>

#include "tests/widgets/ActiveWindow.h"

namespace {

class TLabelTest : public testing::Test {
protected:
    void SetUp() override {
        window_.resize(400, 100);
        label_ = new TLabel(&window_);
        QFont font = label_->font();
        font.setPixelSize(11);
        label_->setFont(font);
        label_->move(223, 63);
        ASSERT_TRUE(ShowActive(window_));
    }

    // The label at its place, as large as its caption needs: the text's
    // extent, which lies within a pixel of its advance and line height.
    void ExpectFitting(const char* caption) const {
        const QFontMetrics metrics = label_->fontMetrics();
        const int advance = metrics.horizontalAdvance(QString::fromUtf8(caption));
        EXPECT_EQ(label_->pos(), QPoint(223, 63)) << "caption " << caption;
        EXPECT_EQ(label_->size(), label_->sizeHint()) << "caption " << caption;
        EXPECT_GE(label_->width(), advance) << "caption " << caption;
        EXPECT_LE(label_->width(), advance + 1) << "caption " << caption;
        EXPECT_GE(label_->height(), metrics.height()) << "caption " << caption;
        EXPECT_LE(label_->height(), metrics.height() + 1) << "caption " << caption;
    }

    QWidget window_;
    TLabel* label_ = nullptr;
};

TEST_F(TLabelTest, SizesItselfToItsCaptionWithItsLeftEdgeFixed) {
    for (const char* caption : {"Quantità:", "Quantità, Kg:", "Quantità, mq:", "Q"}) {
        label_->SetCaption(caption);
        EXPECT_EQ(label_->Caption(), caption);
        ExpectFitting(caption);
    }
    // A bigger font, as a layout may set after the caption.
    QFont font = label_->font();
    font.setPixelSize(20);
    label_->setFont(font);
    ExpectFitting("Q");
}

TEST_F(TLabelTest, CaptionEqualToTheCurrentOneDoesNothing) {
    label_->SetCaption("Quantità, Kg:");
    label_->setGeometry(223, 63, 200, 30);

    label_->SetCaption("Quantità, Kg:");
    EXPECT_EQ(label_->geometry(), QRect(223, 63, 200, 30));

    label_->SetCaption("Quantità, kg:");
    ExpectFitting("Quantità, kg:");
}

// TLabel measures its caption once where QLabel lays it out three times
// over; the two must agree to the pixel, mnemonics and writing direction
// included, or a label would not be the size its caption needs.
TEST_F(TLabelTest, MeasuresItsCaptionExactlyAsQLabelDoes) {
    auto* field = new QLineEdit(&window_);
    const struct {
        const char* caption;
        bool namesAField;  // a buddy: QLabel then shows "&E" as an underlined E
    } cases[] = {
        {"Quantità, Kg:", false},   {"Sup. locale, mq:", true}, {"&Esci", true},
        {"&Esci", false},           {"Tom && Jerry", true},     {"fine riga &", true},
        {"שלום, Quantità:", false}, {" spazi ", false},
    };
    for (const int pixels : {11, 16}) {
        QFont font = label_->font();
        font.setPixelSize(pixels);
        label_->setFont(font);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.caption) + (c.namesAField ? ", with a buddy, " : ", ") +
                         std::to_string(pixels) + " px");
            label_->SetCaption("");
            label_->setBuddy(c.namesAField ? field : nullptr);
            label_->SetCaption(c.caption);
            EXPECT_EQ(label_->sizeHint(), label_->QLabel::sizeHint());
            EXPECT_EQ(label_->size(), label_->QLabel::sizeHint());
        }
    }
}

}  // namespace
