// SPDX-License-Identifier: GPL-3.0-or-later
// The photo reader's benchmark: reads every photo of a folder named in its labels.tsv
// (file, ohms, tolerance %, band count; empty where unknown) and prints how often the
// best and the best three readings are right, how far the stated probability can be
// trusted (the reliability table), which colour each band was taken for against what it
// is, and the time and peak memory per photo. Photos are decoded with Qt, as the program
// does; only the reading itself is timed, on one thread.
//   photo_bench FOLDER [--verbose] [--features FILE] [--strips DIR]
// Where the folder has per-pixel band masks beside it (FOLDER/../masks/NAME.png, 0 off the
// bands, as the segmentation set has), it also prints how many band marks lie on a band.
// --verbose lists each photo's readings and the best one's weight before calibration;
// --features writes what the reader measured in each photo (body, bands and their
// colours) for tools/fit_colours.py; --strips the lit body strip of each photo for
// tools/photo/fit_sequence.py.
#include "Analysis.h"
#include "Candidates.h"
#include "ColourCode.h"
#include "PhotoFile.h"
#include "PhotoReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs each labelled photo through decoding and then one of three routes: writing its features,
// writing its strip, or a timed read that is scored against the label. The features route is
// tested first, so it wins when both writing options are given, and either one skips the scoring.
// In the scoring route count and countMarks add each reading to running totals, which are printed
// once after the last photo. The optional fields of a label decide which scores a photo can take
// part in.
struct Label {
    QString file;
    std::optional<double> ohms;
    std::optional<double> tolerance;
    std::optional<int> bands;
};

// A file that can't be opened gives the same empty list as one without rows; main stops on both.
std::vector<Label> readLabels(const QString& path)
{
    std::vector<Label> labels;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return labels;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().split('\t');
        // Skips blank lines and the heading row, known by "file" in its first cell.
        if (cells.isEmpty() || cells[0].isEmpty() || cells[0] == "file")
            continue;
        Label l{cells[0], {}, {}, {}};
        bool ok = false;
        if (cells.size() > 1 && (cells[1].toDouble(&ok), ok))
            l.ohms = cells[1].toDouble();
        if (cells.size() > 2 && (cells[2].toDouble(&ok), ok))
            l.tolerance = cells[2].toDouble();
        if (cells.size() > 3 && (cells[3].toInt(&ok), ok))
            l.bands = cells[3].toInt();
        labels.push_back(l);
    }
    return labels;
}

double ohmsOf(const photo::Candidate& c)
{
    return double(c.significand) * std::pow(10.0, c.exponent);
}

// The tolerance text may hold a decimal comma. In the C locale std::stod would stop there and read
// "0,25" as 0, so the comma becomes a point first.
double toleranceOf(const photo::Candidate& c)
{
    std::string t = c.tolerance;
    std::replace(t.begin(), t.end(), ',', '.');
    return std::stod(t);
}

// The allowed difference is a millionth of the first value, about 0.0047 for 4700, which absorbs
// the rounding of pow and of decimal text. The 1e-9 floor keeps the allowance above zero when the
// first value is zero.
bool same(double a, double b)
{
    return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), 1e-9);
}

// A photo labelled without ohms can't be right, whatever was read.
bool valueRight(const photo::Candidate& c, const Label& l)
{
    return l.ohms && same(ohmsOf(c), *l.ohms);
}

// Without a labelled tolerance the value alone decides. Callers that score value and tolerance
// together must therefore check l.tolerance themselves, as count does.
bool fullyRight(const photo::Candidate& c, const Label& l)
{
    return valueRight(c, l) && (!l.tolerance || same(toleranceOf(c), *l.tolerance));
}

// The colours (ColorIndex numbers) a labelled part carries, from its value, tolerance
// and band count; empty when the label does not tell.
std::vector<int> expectedColours(const Label& l)
{
    if (!l.ohms || !l.bands || *l.bands < 3 || *l.bands > 5)
        return {};
    // Five bands carry three digits before the multiplier, three and four bands carry two.
    const int digits = *l.bands == 5 ? 3 : 2;
    // Looks for the power of ten that leaves a whole number with exactly the needed digits. For
    // 4700 and four bands, e = 2 gives 47. The digits 4 and 7 become colours 7 and 10, and the
    // multiplier becomes e + 3 = 5. The range -2 to 9 maps to colours 1 to 12.
    for (int e = -2; e <= 9; ++e) {
        const double s = *l.ohms / std::pow(10.0, e);
        const long long r = std::llround(s);
        if (std::abs(s - double(r)) > 1e-6 || r < std::pow(10, digits - 1) ||
            r >= std::pow(10, digits))
            continue;
        std::vector<int> colours;
        const std::string text = std::to_string(r);
        for (char ch : text)
            colours.push_back(ch - '0' + 3);
        colours.push_back(e + 3);
        // A three-band part has no tolerance band, so its list is complete here.
        if (*l.bands == 3)
            return colours;
        if (!l.tolerance)
            return {};
        // The tolerance band is the first colour whose table entry equals the label; a null entry
        // means the colour stands for no tolerance. The table counts from 0 and colour numbers
        // from 1, hence the + 1.
        for (std::size_t c = 0; c < colourcode::Colours.size(); ++c) {
            const char* t = colourcode::Colours[c].tolerance;
            if (t) {
                std::string s2 = t;
                std::replace(s2.begin(), s2.end(), ',', '.');
                if (same(std::stod(s2), *l.tolerance)) {
                    colours.push_back(int(c) + 1);
                    return colours;
                }
            }
        }
        // Another exponent would not give the right number of digits, so a tolerance absent from
        // the table ends the search.
        return {};
    }
    return {};
}

// Linux gives ru_maxrss in kilobytes. It is the highest level since the process began, so it never
// falls between photos.
long peakKilobytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The value scores are shares of photos, so a photo without a reading counts against them; the
// scores with tolerance are shares of withTolerance. The three bin arrays share one index, from
// binOf.
struct Totals {
    int photos = 0, read = 0, withTolerance = 0;
    int top1Value = 0, top3Value = 0, top1Full = 0, top3Full = 0;
    std::array<int, 6> binCount{}, binRight{};
    std::array<double, 6> binP{};
    std::array<std::array<int, 13>, 13> confusion{}; // [truth][read], 0: no band there
    double seconds = 0, slowest = 0;
};

// Lower bounds belong to the bin: 0.8 falls in bin 4, 0.79 in bin 3. The labels and the "p >= 0.8"
// line in print depend on these limits and this order.
int binOf(double p)
{
    return p >= 0.9 ? 5 : p >= 0.8 ? 4 : p >= 0.6 ? 3 : p >= 0.4 ? 2 : p >= 0.2 ? 1 : 0;
}

// Thirteen fixed columns come first, then one cell for each band with six values separated by
// commas, so rows differ in length. A script reading the file depends on this order.
void writeFeatures(std::ofstream& out, const QString& file, const photo::Image& image)
{
    const photo::detail::Analysis a = photo::detail::analyse(image);
    out << file.toStdString() << '\t' << a.body.found << '\t' << a.body.from.x << '\t'
        << a.body.from.y << '\t' << a.body.to.x << '\t' << a.body.to.y << '\t' << a.body.width
        << '\t' << a.bodyColour.L << '\t' << a.bodyColour.a << '\t' << a.bodyColour.b << '\t'
        << a.background.L << '\t' << a.background.a << '\t' << a.background.b;
    for (const auto& b : a.bands)
        out << '\t' << b.begin << ',' << b.end << ',' << b.colour.L << ',' << b.colour.a << ','
            << b.colour.b << ',' << b.contrast;
    out << '\n';
}

// The lit body strip the sequence model reads, as a PNG named after the photo, for
// tools/photo/fit_sequence.py.
void writeStrip(const QDir& folder, const QString& file, const photo::Image& image)
{
    const photo::detail::Analysis a = photo::detail::analyse(image);
    if (a.strip.empty())
        return;
    // The QImage borrows the strip's pixels without copying them, so the analysis must stay alive
    // until save returns. The row step is passed because matrix rows may be padded.
    const QImage strip(a.strip.data, a.strip.cols, a.strip.rows, int(a.strip.step),
                       QImage::Format_RGB888);
    // completeBaseName removes only the last suffix, so "a.1.jpg" becomes "a.1.png". main finds
    // the masks by the same rule.
    strip.save(folder.filePath(QFileInfo(file).completeBaseName() + ".png"));
}

// A photo without candidates raises the photo counts and nothing else: it enters no reliability
// bin and no confusion cell.
void count(Totals& t, const Label& l, const photo::Reading& r)
{
    ++t.photos;
    if (l.tolerance)
        ++t.withTolerance;
    if (r.candidates.empty())
        return;
    ++t.read;
    const photo::Candidate& best = r.candidates.front();
    t.top1Value += valueRight(best, l);
    t.top1Full += l.tolerance && fullyRight(best, l);
    // The best reading is among those searched, so the top-3 scores can't fall below the top-1
    // scores.
    bool v3 = false, f3 = false;
    for (const auto& c : r.candidates) {
        v3 = v3 || valueRight(c, l);
        f3 = f3 || (l.tolerance && fullyRight(c, l));
    }
    t.top3Value += v3;
    t.top3Full += f3;
    // Summing the stated probabilities lets print set their mean beside the share that was right;
    // the closer the two are, the better the probabilities can be believed.
    const int bin = binOf(best.probability);
    ++t.binCount[std::size_t(bin)];
    t.binP[std::size_t(bin)] += best.probability;
    t.binRight[std::size_t(bin)] += fullyRight(best, l);
    const std::vector<int> truth = expectedColours(l);
    // Bands are compared position by position, which makes sense only when both lists have the
    // same length. Labels that give no colours are left out.
    if (!truth.empty() && truth.size() == best.colours.size()) {
        for (std::size_t k = 0; k < truth.size(); ++k)
            ++t.confusion[std::size_t(truth[k])][std::size_t(best.colours[k])];
    }
}

// Where the band marks fall against a photo's band mask: on a band at all, and in the
// middle half (along the axis) of the band whose middle lies nearest.
struct MarkTotals {
    int marks = 0, onBand = 0, central = 0;
};

struct MaskBand {
    double middle; // along the axis, in pixels from axisFrom
    double width;
};

// Each non-zero grey value is taken alone and then split into connected regions. Touching bands of
// different values stay apart, and separate regions that share a value count separately. Each
// pixel is projected on the axis, whose direction (ux, uy) must have length 1 for the results to
// be in pixels.
std::vector<MaskBand> bandsOf(const cv::Mat& mask, const photo::Point& from, double ux, double uy)
{
    std::vector<MaskBand> bands;
    for (int value = 1; value < 256; ++value) {
        const cv::Mat one = mask == value;
        if (cv::countNonZero(one) == 0)
            continue;
        cv::Mat labels;
        const int n = cv::connectedComponents(one, labels);
        // Label 0 is the background. Its slot stays empty and is dropped below with the specks.
        std::vector<std::vector<double>> along(std::size_t(std::max(n, 1)));
        for (int y = 0; y < labels.rows; ++y)
            for (int x = 0; x < labels.cols; ++x)
                if (const int l = labels.at<int>(y, x))
                    along[std::size_t(l)].push_back((x - from.x) * ux + (y - from.y) * uy);
        for (std::vector<double>& a : along) {
            if (a.size() < 20) // a speck
                continue;
            // The quantiles below index into the list, so it must be in order.
            std::sort(a.begin(), a.end());
            const auto at = [&a](double q) { return a[std::size_t(q * double(a.size() - 1))]; };
            // The median gives the middle, and the span from 5 to 95 % gives a width that a few
            // stray edge pixels can't stretch. The minimum of 1 keeps the quarter-width test in
            // countMarks from shrinking to nothing.
            bands.push_back({at(0.5), std::max(1.0, at(0.95) - at(0.05))});
        }
    }
    return bands;
}

void countMarks(MarkTotals& t, const QString& maskFile, const photo::Reading& r)
{
    const QImage image = QImage(maskFile).convertToFormat(QImage::Format_Grayscale8);
    // A photo without a mask is left out altogether, so its marks don't count as misses.
    if (image.isNull() || r.candidates.empty())
        return;
    // The matrix uses the QImage's memory without copying it, so image must outlive mask. It is
    // only read, which is why the constness can be cast away. bytesPerLine covers the padding Qt
    // adds to rows.
    const cv::Mat mask(image.height(), image.width(), CV_8U, const_cast<uchar*>(image.bits()),
                       std::size_t(image.bytesPerLine()));
    const photo::Point &from = r.resistor.axisFrom, &to = r.resistor.axisTo;
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // An axis of no length has no direction and would divide by zero below.
    if (length <= 0)
        return;
    const double ux = (to.x - from.x) / length, uy = (to.y - from.y) / length;
    const std::vector<MaskBand> bands = bandsOf(mask, from, ux, uy);
    // Band positions are fractions of the axis from axisFrom to axisTo: 0.25 on an axis of 200
    // pixels lies 50 pixels along.
    for (double t01 : r.resistor.bands) {
        ++t.marks;
        const double x = from.x + t01 * (to.x - from.x), y = from.y + t01 * (to.y - from.y);
        const int px = int(std::lround(x)), py = int(std::lround(y));
        // The bounds are tested before the pixel is read, since a mark can fall outside the
        // picture and at() does not check in release builds. It takes the row first, then the
        // column.
        t.onBand +=
            px >= 0 && py >= 0 && px < mask.cols && py < mask.rows && mask.at<uchar>(py, px) != 0;
        const double along = t01 * length;
        const MaskBand* nearest = nullptr;
        for (const MaskBand& b : bands)
            if (!nearest || std::abs(b.middle - along) < std::abs(nearest->middle - along))
                nearest = &b;
        // A quarter of the width to either side makes the middle half: a band 20 pixels wide
        // accepts marks less than 5 pixels from its middle. With no bands in the mask the mark
        // counts as not central.
        t.central += nearest && std::abs(nearest->middle - along) < nearest->width / 4;
    }
}

void print(const MarkTotals& t)
{
    const auto share = [&t](int n) { return t.marks ? 100.0 * n / t.marks : 0.0; };
    std::printf("\nband marks against the masks: %d, %.1f %% on a band, %.1f %% in the middle "
                "half of the nearest band\n",
                t.marks, share(t.onBand), share(t.central));
}

// Each band's colour against what it was read as, where the best reading has the layout
// the labels give (sets labelled by value alone have none to compare).
void printConfusion(const Totals& t)
{
    // The sum over all cells tells whether count compared anything; a table of zeros would look
    // like a result.
    int compared = 0;
    for (const auto& row : t.confusion)
        for (int n : row)
            compared += n;
    if (compared == 0) {
        std::printf("\nper-band confusion: no photo read in the layout its labels give\n");
        return;
    }
    std::printf("\nper-band confusion (rows: the band's colour, columns: read as; same layout "
                "only)\n     ");
    // Indexed by colour number, so entry 0 is a blank that keeps the others in step.
    const char* tag[] = {"",    "sil", "gol", "blk", "brn", "red", "orn",
                         "yel", "grn", "blu", "vio", "gry", "wht"};
    for (int c = 1; c <= 12; ++c)
        std::printf("%5s", tag[c]);
    std::printf("\n");
    for (int r = 1; r <= 12; ++r) {
        std::printf("  %s", tag[r]);
        for (int c = 1; c <= 12; ++c)
            std::printf("%5d", t.confusion[std::size_t(r)][std::size_t(c)]);
        std::printf("\n");
    }
}

void print(const Totals& t)
{
    // An empty group prints as 0 instead of dividing by zero.
    const auto share = [](int n, int of) { return of ? 100.0 * n / of : 0.0; };
    std::printf("photos %d, read %d (%.1f %%)\n", t.photos, t.read, share(t.read, t.photos));
    std::printf("top-1 value %.1f %%, top-3 value %.1f %%\n", share(t.top1Value, t.photos),
                share(t.top3Value, t.photos));
    if (t.withTolerance)
        std::printf(
            "top-1 value+tolerance %.1f %%, top-3 value+tolerance %.1f %% (of %d labelled)\n",
            share(t.top1Full, t.withTolerance), share(t.top3Full, t.withTolerance),
            t.withTolerance);
    else
        std::printf("value+tolerance: no photo labelled with its tolerance\n");
    std::printf("\nreliability of the best reading (right: value, and tolerance where labelled)\n");
    std::printf("  p bin      readings  mean p  share right\n");
    const char* bins[] = {"0.0-0.2", "0.2-0.4", "0.4-0.6", "0.6-0.8", "0.8-0.9", "0.9-1.0"};
    int highN = 0, highRight = 0;
    for (std::size_t b = 0; b < 6; ++b) {
        const int n = t.binCount[b];
        std::printf("  %-9s  %8d  %6.2f  %10.1f %%\n", bins[b], n, n ? t.binP[b] / n : 0.0,
                    share(t.binRight[b], n));
        // Bins 4 and 5 together hold the readings stated at 0.8 or more.
        if (b >= 4) {
            highN += n;
            highRight += t.binRight[b];
        }
    }
    std::printf("  p >= 0.8: %d readings, %.1f %% right\n", highN, share(highRight, highN));

    printConfusion(t);
    std::printf("\ntime per photo %.1f ms mean, %.1f ms slowest (reading only, one thread)\n",
                t.photos ? 1000 * t.seconds / t.photos : 0.0, 1000 * t.slowest);
    std::printf("peak memory %.1f MB (whole process)\n", peakKilobytes() / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [--verbose] [--features FILE] [--strips DIR]\n",
                     argv[0]);
        return 2;
    }
    // Limits OpenCV's own threading, and has to come before the first reading for the times to be
    // comparable.
    cv::setNumThreads(1);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool verbose = false;
    std::ofstream features;
    QDir strips;
    bool writeStrips = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--verbose")
            verbose = true;
        else if (a == "--features" && i + 1 < argc)
            features.open(argv[++i]);
        else if (a == "--strips" && i + 1 < argc) {
            strips = QDir(QString::fromLocal8Bit(argv[++i]));
            // mkpath also succeeds when the folder already exists, so a repeated run writes into
            // the same place.
            writeStrips = strips.mkpath(".");
        }
    }
    const std::vector<Label> labels = readLabels(folder.filePath("labels.tsv"));
    if (labels.empty()) {
        std::fprintf(stderr, "no labels in %s\n", qPrintable(folder.filePath("labels.tsv")));
        return 2;
    }
    Totals totals;
    MarkTotals marks;
    const QDir masks(folder.filePath("../masks"));
    const bool withMasks = masks.exists();
    for (const Label& l : labels) {
        const photo::DecodedPhoto photo = photo::decodeFile(folder.filePath(l.file));
        // Photos that are unreadable or too large are named on standard error and enter no total,
        // so the shares cover decoded photos only.
        if (photo.outcome != photo::DecodedPhoto::Outcome::Decoded) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(l.file));
            continue;
        }
        const photo::Image pixels = photo::pixelsOf(photo.image);
        if (features.is_open()) {
            writeFeatures(features, l.file, pixels);
            continue;
        }
        if (writeStrips) {
            writeStrip(strips, l.file, pixels);
            continue;
        }
        // Decoding is finished before the clock starts, and scoring and printing come after it
        // stops. steady_clock is not affected by changes of the system time.
        const auto start = std::chrono::steady_clock::now();
        const photo::Reading r = photo::read(pixels);
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        totals.seconds += s;
        totals.slowest = std::max(totals.slowest, s);
        count(totals, l, r);
        if (withMasks)
            countMarks(marks, masks.filePath(QFileInfo(l.file).completeBaseName() + ".png"), r);
        // An unlabelled value prints as 0. The weight at the end of the line comes from a second
        // analysis of the same pixels, made after the clock has stopped, so it lengthens the run
        // but not the reported times.
        if (verbose) {
            std::printf("%s\t%g\t%.0f ms\t%s", qPrintable(l.file), l.ohms.value_or(0), s * 1000,
                        r.candidates.empty() ? "-" : "");
            for (const auto& c : r.candidates) {
                std::printf("\t%s [", c.answer.c_str());
                for (int k : c.colours)
                    std::printf("%d ", k);
                std::printf("] %.2f %s", c.probability, fullyRight(c, l) ? "OK" : "");
            }
            // The best reading's weight before calibration, for tools/photo/fit_calibration.py.
            if (!r.candidates.empty())
                std::printf(
                    "\tweight %.6f",
                    photo::detail::rankLikeliest(photo::detail::analyses(pixels)).ranked.weight);
            std::printf("\n");
        }
    }
    // The writing routes never reach count, so there would be only zeros to print.
    if (!features.is_open() && !writeStrips) {
        print(totals);
        if (withMasks)
            print(marks);
    }
    return 0;
}
