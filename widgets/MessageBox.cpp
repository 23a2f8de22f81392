// SPDX-License-Identifier: MIT
#include "widgets/MessageBox.h"

#include <algorithm>
#include <vector>

#include "widgets/Utf8.h"

namespace {

// A line in a box, and in a message line under a window's fields.
struct LineLimit {
    std::size_t longest;
    std::size_t keptAtEachEnd;
};
constexpr LineLimit kBoxLine{200, 80};
constexpr LineLimit kMessageLine{140, 60};
constexpr std::size_t kMostLines = 12;
constexpr std::size_t kFirstLinesKept = 6;
constexpr std::string_view kEllipsis = "…";
// Blanks around it let the box wrap there: a line of 160 digits without
// one would be wrapped anywhere by Qt only once it is as wide as the screen.
constexpr std::string_view kCut = " … ";

bool StartsCodePoint(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The byte offsets at which the line's code points begin.
std::vector<std::size_t> CodePointStarts(std::string_view line) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (StartsCodePoint(line[i])) starts.push_back(i);
    return starts;
}

std::string ShortLine(std::string_view line, LineLimit limit) {
    if (line.size() <= limit.longest) return std::string(line);  // bytes >= code points
    const std::vector<std::size_t> starts = CodePointStarts(line);
    if (starts.size() <= limit.longest) return std::string(line);
    std::string shortened(line.substr(0, starts[limit.keptAtEachEnd]));
    shortened += kCut;
    shortened += line.substr(starts[starts.size() - limit.keptAtEachEnd]);
    return shortened;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

std::string BoxText(std::string_view text) {
    const std::vector<std::string_view> lines = Lines(text);
    std::string shown;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool dropped = lines.size() > kMostLines && i >= kFirstLinesKept &&
                             i < lines.size() - (kMostLines - kFirstLinesKept - 1);
        if (dropped && i != kFirstLinesKept) continue;
        if (i) shown += '\n';
        shown += dropped ? std::string(kEllipsis) : ShortLine(lines[i], kBoxLine);
    }
    return shown;
}

std::string MessageLineText(std::string_view text) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\t' || c == '\r'; }, ' ');
    return ShortLine(line, kMessageLine);
}

std::unique_ptr<QMessageBox> NewMessageBox(QMessageBox::Icon icon, const std::string& title,
                                           const std::string& text, QWidget* parent) {
    auto box =
        std::make_unique<QMessageBox>(icon, FromUtf8(title), QString(), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(FromUtf8(BoxText(text)));
    return box;
}
