// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// A PDF read back with poppler's tools, for the tests of the sheet on paper.
namespace report::testing {

// What a command prints on its standard output.
inline std::string Output(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    for (std::size_t count; (count = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, count);
    pclose(pipe);
    return output;
}

// A word as pdftotext finds it: its page (from 0), its box in points from
// the page's top left corner, and its text (entities left as they are).
struct PdfWord {
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};

// Every word of the PDF at `path`, in pdftotext's reading order.
inline std::vector<PdfWord> PdfWords(const std::string& path) {
    const std::string xhtml = Output("pdftotext -bbox '" + path + "' -");
    std::vector<PdfWord> words;
    int page = -1;
    const auto number = [&](std::size_t at, const char* name) {
        return std::strtod(xhtml.c_str() + xhtml.find(name, at) + std::string(name).size(),
                           nullptr);
    };
    for (std::size_t at = xhtml.find('<'); at != std::string::npos; at = xhtml.find('<', at + 1)) {
        if (xhtml.compare(at, 6, "<page ") == 0) {
            ++page;
        } else if (xhtml.compare(at, 6, "<word ") == 0) {
            const std::size_t open = xhtml.find('>', at) + 1;
            const std::size_t close = xhtml.find("</word>", open);
            words.push_back({page, number(at, "xMin=\""), number(at, "yMin=\""),
                             number(at, "xMax=\""), number(at, "yMax=\""),
                             xhtml.substr(open, close - open)});
            at = close;
        }
    }
    return words;
}

}  // namespace report::testing
