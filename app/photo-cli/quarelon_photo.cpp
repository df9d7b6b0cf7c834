// SPDX-License-Identifier: GPL-3.0-or-later
// quarelon-photo: reads resistors from photos on the command line.
//   quarelon-photo [--top N] PHOTO...
// For each photo, in order, up to N lines (default 1), best first:
//   photo <TAB> ohms <TAB> tolerance % <TAB> colours from the end read first <TAB> probability
// or "photo <TAB> - <TAB> reason" when it holds no reading. Exit status: 0 every photo was
// read, 1 some had no reading, 2 a usage error or a file that is missing or not an image
// (said on standard error; the other photos are still read).
#include "PhotoFile.h"
#include "PhotoLines.h"
#include "PhotoReader.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int MaxCandidates = 3;

const char Usage[] = "Использование: quarelon-photo [--top N] ФОТО...\n"
                     "Читает номинал резистора по его фото: для каждого фото до N строк (по "
                     "умолчанию 1),\nлучшая первой: фото, сопротивление в омах, допуск в "
                     "процентах, цвета полос\nот первой прочитанной, вероятность.\n";

struct Options {
    int top = 1;
    std::vector<std::string> photos;
};

std::optional<int> count(const std::string& text)
{
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int n = std::stoi(text);
    return n >= 1 ? std::optional<int>(n) : std::nullopt;
}

// nullopt after a usage error, which it has said.
std::optional<Options> parse(int argc, char** argv)
{
    Options options;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::optional<std::string> top;
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            options.photos.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            std::fputs(Usage, stdout);
            std::exit(0);
        } else if (arg == "--top" && i + 1 < argc) {
            top = argv[++i];
        } else if (arg.rfind("--top=", 0) == 0) {
            top = arg.substr(6);
        } else {
            std::fprintf(stderr, "quarelon-photo: неизвестный параметр «%s»\n%s", arg.c_str(),
                         Usage);
            return std::nullopt;
        }
        if (top) {
            const std::optional<int> n = count(*top);
            if (!n) {
                std::fprintf(stderr, "quarelon-photo: после --top нужно целое число от 1\n%s",
                             Usage);
                return std::nullopt;
            }
            options.top = *n;
        }
    }
    if (options.photos.empty()) {
        std::fputs(Usage, stderr);
        return std::nullopt;
    }
    return options;
}

enum class Outcome { Read, NoReading, NotAPhoto };

Outcome readOne(const std::string& arg, int top)
{
    const photo::DecodedPhoto decoded = photo::decodeFile(QFile::decodeName(arg.c_str()));
    if (decoded.outcome == photo::DecodedPhoto::Outcome::Unreadable) {
        std::fprintf(stderr, "quarelon-photo: %s\n",
                     photo::unreadableText(arg, decoded.reason.toStdString()).c_str());
        return Outcome::NotAPhoto;
    }
    photo::Image pixels;
    photo::Reading reading;
    if (decoded.outcome == photo::DecodedPhoto::Outcome::TooLarge) {
        pixels.width = decoded.size.width();
        pixels.height = decoded.size.height();
        reading.failure = photo::Failure::TooLarge;
    } else {
        pixels = photo::pixelsOf(decoded.image);
        reading = photo::read(pixels);
    }
    if (reading.failure != photo::Failure::None || reading.candidates.empty()) {
        const photo::Failure failure = reading.failure == photo::Failure::None
                                           ? photo::Failure::BandsUnclear
                                           : reading.failure;
        std::puts(photolines::failureLine(arg, photo::failureText(failure, pixels)).c_str());
        return Outcome::NoReading;
    }
    const int lines = std::min({top, MaxCandidates, int(reading.candidates.size())});
    for (int k = 0; k < lines; ++k)
        std::puts(photolines::candidateLine(arg, reading.candidates[std::size_t(k)]).c_str());
    return Outcome::Read;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = parse(argc, argv);
    if (!options)
        return 2;
    QCoreApplication app(argc, argv); // Qt's image format plugins are found through it
    int status = 0;
    for (const std::string& arg : options->photos) {
        switch (readOne(arg, options->top)) {
        case Outcome::Read:
            break;
        case Outcome::NoReading:
            status = std::max(status, 1);
            break;
        case Outcome::NotAPhoto:
            status = 2;
            break;
        }
        std::fflush(stdout);
    }
    return status;
}
