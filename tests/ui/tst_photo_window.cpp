// SPDX-License-Identifier: GPL-3.0-or-later
// The photo window and the loader behind it: each reading written as the user reads it,
// the best chosen, nothing to apply without a reading, the found body drawn over the
// photo, a part of the photo dragged over read on its own; photos read off the window's thread with
// only the newest result delivered; and the reader module found by its name and entry.
#include "PhotoCandidates.h"
#include "PhotoFiles.h"
#include "PhotoLoader.h"
#include "PhotoModule.h"
#include "PhotoView.h"
#include "PhotoWindow.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

// Drives the photo window, its view and its loader with plain grey photos and readings built by
// hand, so the results do not depend on recognising a real resistor. Window tests pass a photo and
// a reading to setReading, then look at the radio buttons, the chosen candidate and the pixels of
// a grabbed view. Loader tests first put their own function in the reader's place; it is set for
// the whole class, so it is cleared again after the wait for the result. The last test calls the
// real reader module through its entry.
photo::Reading readingOf(std::vector<photo::Candidate> candidates)
{
    photo::Reading reading;
    reading.failure = photo::Failure::None;
    reading.resistor.outline = {{{100, 250}, {700, 250}, {700, 350}, {100, 350}}};
    reading.resistor.axisFrom = {100, 300};
    reading.resistor.axisTo = {700, 300};
    reading.resistor.bands = {0.2, 0.35, 0.5, 0.8};
    reading.candidates = std::move(candidates);
    for (photo::Candidate& c : reading.candidates) // where the reader sees each band
        if (c.bands.empty())
            c.bands = reading.resistor.bands;
    return reading;
}

QImage greyPhoto(int width, int height)
{
    // Mid grey is neither green enough to pass for the outline nor bright enough to pass for a
    // white band mark, so the pixel checks can tell them from the photo.
    QImage photo(width, height, QImage::Format_RGB888);
    photo.fill(QColor(128, 128, 128));
    return photo;
}

QPushButton* button(PhotoWindow& window, const QString& text)
{
    // The text must match exactly. Null comes back when no button has it, which lets a test check
    // that a button exists.
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

// The failure column of a data table carries this enum through Qt's metatypes. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(photo::Failure)

class TstPhotoWindow : public QObject {
    Q_OBJECT

private slots:
    void candidateText_data();
    void candidateText();
    void offersTheReadingsBestChosen();
    void noReadingSaysWhyAndAppliesNothing_data();
    void noReadingSaysWhyAndAppliesNothing();
    void photoFittedAndBodyOutlined();
    void marksFollowTheReadingChosen();
    void bandNumbersStayInView_data();
    void bandNumbersStayInView();
    void regionDragged_data();
    void regionDragged();
    void dragOverTheViewChoosesARegion();
    void regionIsReadAloneAndShownInPlace();
    void regionOfAnEarlierPhotoIsNotShown();
    void loaderDeliversOffTheWindowThread();
    void loaderDeliversOnlyTheNewest();
    void loaderSaysWhatItCouldNotRead();
    void moduleOffersItsEntry();
};

void TstPhotoWindow::candidateText_data()
{
    // Colour numbers in reading order, matching the names in the expected text: 5, 10, 5, 2 reads
    // Красный, Фиолетовый, Красный, Золотистый.
    QTest::addColumn<std::vector<int>>("colours");
    QTest::addColumn<QString>("answer");
    // A share from 0 to 1, shown as a whole per cent: 0.934 becomes 93 %.
    QTest::addColumn<double>("probability");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("four bands") << std::vector<int>{5, 10, 5, 2} << "2,7 кОм ±5%" << 0.934
        << "Красный, Фиолетовый, Красный, Золотистый — 2,7 кОм ±5% (93 %)";
    QTest::newRow("five bands, silver multiplier") << std::vector<int>{4, 3, 3, 1, 9} << "1 Ом ±0,25%" << 0.5
        << "Коричневый, Чёрный, Чёрный, Серебристый, Голубой — 1 Ом ±0,25% (50 %)";
    QTest::newRow("six bands") << std::vector<int>{6, 6, 3, 4, 4, 4} << "33 кОм ±1% ТКС 100 ppm/K" << 1.0
        << "Оранжевый, Оранжевый, Чёрный, Коричневый, Коричневый, Коричневый — 33 кОм ±1% ТКС 100 ppm/K (100 %)";
    // Half a per cent rounds up to 1 %; cutting off the fraction would show 0 %.
    QTest::newRow("rounds to a whole per cent") << std::vector<int>{7, 11, 6, 2} << "48 кОм ±5%" << 0.005
        << "Жёлтый, Серый, Оранжевый, Золотистый — 48 кОм ±5% (1 %)";
    // clang-format on
}

void TstPhotoWindow::candidateText()
{
    QFETCH(std::vector<int>, colours);
    QFETCH(QString, answer);
    QFETCH(double, probability);
    QFETCH(QString, text);
    // The temporary UTF-8 bytes live until the whole expression ends, so the pointer to them stays
    // valid while the candidate is made and its text is written.
    QCOMPARE(
        PhotoWindow::candidateText(candidate(colours, answer.toUtf8().constData(), probability)),
        text);
}

void TstPhotoWindow::offersTheReadingsBestChosen()
{
    PhotoWindow window;
    // The candidates are given best first, with the middle one an answer that is not a value, and
    // all three are to be offered.
    window.setReading(greyPhoto(800, 600),
                      readingOf({candidate({5, 10, 5, 2}, "2,7 кОм ±5%", 0.9),
                                 candidate({2, 5, 10, 5}, "Недопустимо", 0.06),
                                 candidate({5, 10, 4, 2}, "270 Ом ±5%", 0.04)}));
    QCOMPARE(window.windowTitle(), QStringLiteral("Фото резистора"));
    const QList<QRadioButton*> choices = window.findChildren<QRadioButton*>();
    QCOMPARE(choices.size(), 3);
    QCOMPARE(choices[0]->text(),
             QStringLiteral("Красный, Фиолетовый, Красный, Золотистый — 2,7 кОм ±5% (90 %)"));
    QVERIFY(choices[0]->isChecked());
    QPushButton* apply = button(window, QStringLiteral("Применить"));
    QVERIFY(apply && apply->isEnabled() && apply->isDefault());
    QVERIFY(button(window, QStringLiteral("Отмена")));
    QCOMPARE(window.chosen()->answer, std::string("2,7 кОм ±5%"));
    // The choice follows the checked button, without the dialog being accepted.
    choices[2]->click();
    QCOMPARE(window.chosen()->answer, std::string("270 Ом ±5%"));

    // A second photo replaces the choices of the first.
    window.setReading(greyPhoto(100, 100), readingOf({candidate({4, 3, 4, 2}, "100 Ом ±5%", 0.7)}));
    // findChildren also counts hidden buttons and those waiting for deleteLater, so the count is 1
    // only if the first photo's three buttons have already left the window.
    QCOMPARE(window.findChildren<QRadioButton*>().size(), 1);
    QCOMPARE(window.chosen()->answer, std::string("100 Ом ±5%"));
}

void TstPhotoWindow::noReadingSaysWhyAndAppliesNothing_data()
{
    QTest::addColumn<photo::Failure>("failure");
    QTest::addColumn<QString>("text");
    QTest::newRow("no resistor") << photo::Failure::NoResistor << "На фото не найден резистор.";
    QTest::newRow("bands unclear")
        << photo::Failure::BandsUnclear << "Полосы на резисторе не различить.";
}

void TstPhotoWindow::noReadingSaysWhyAndAppliesNothing()
{
    QFETCH(photo::Failure, failure);
    QFETCH(QString, text);
    PhotoWindow window;
    // A good reading goes in first, so that the failed one has something to clear: the radio
    // button, the enabled "Применить" and the chosen candidate.
    window.setReading(greyPhoto(80, 60), readingOf({candidate({5, 10, 5, 2}, "2,7 кОм ±5%", 0.9)}));
    photo::Reading none;
    none.failure = failure;
    window.setReading(greyPhoto(80, 60), none);
    QVERIFY(window.findChildren<QRadioButton*>().isEmpty());
    QStringList labels;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (!label->isHidden())
            labels << label->text();
    QVERIFY2(labels.contains(text), qPrintable(labels.join('|')));
    QVERIFY(!button(window, QStringLiteral("Применить"))->isEnabled());
    QVERIFY(!window.chosen());
}

void TstPhotoWindow::photoFittedAndBodyOutlined()
{
    // The photo is scaled to fit and keeps its proportions: 800 × 600 shrinks by 0.8, and 4000 ×
    // 1000 by 0.16, where the width decides. A photo that already fits, such as 300 × 200, is not
    // enlarged.
    QCOMPARE(PhotoView::fittedSize({800, 600}), QSize(640, 480));
    QCOMPARE(PhotoView::fittedSize({4000, 1000}), QSize(640, 160));
    QCOMPARE(PhotoView::fittedSize({300, 200}), QSize(300, 200));

    PhotoView view;
    view.setPhoto(greyPhoto(800, 600), readingOf({}));
    // No layout sizes a view that stands alone, so it is given its hint here, after the photo is
    // set, as the hint depends on the photo.
    view.resize(view.sizeHint());
    QCOMPARE(view.size(), QSize(640, 480));
    const QImage shown = view.grab().toImage();
    // The outline's top edge runs at y = 250 × 0.8 = 200, from x = 80 to 560.
    const QColor edge = shown.pixelColor(400, 200);
    QVERIFY2(edge.green() > 200 && edge.red() < 60, qPrintable(edge.name()));
    QCOMPARE(shown.pixelColor(320, 100), QColor(128, 128, 128)); // the photo elsewhere
    // The first band's mark across the body at x = 80 + 0.2 × 480 = 176.
    QCOMPARE(shown.pixelColor(176, 240), QColor(255, 255, 255));
}

void TstPhotoWindow::marksFollowTheReadingChosen()
{
    PhotoWindow window;
    photo::Candidate fiveFromTheOtherEnd = candidate({4, 3, 3, 5, 4}, "10 кОм ±1%", 0.1);
    // These shares are listed in reading order from the far end but are still measured from
    // axisFrom, so they fall from 0.85 to 0.1. As the list is not empty, readingOf leaves it
    // alone. 0.1 and 0.7 are not among the first reading's bands, which lets the marks tell the
    // two readings apart.
    fiveFromTheOtherEnd.bands = {0.85, 0.7, 0.55, 0.4, 0.1};
    window.setReading(greyPhoto(800, 600), readingOf({candidate({5, 10, 5, 2}, "2,7 кОм ±5%", 0.9),
                                                      fiveFromTheOtherEnd}));
    window.show();
    // The layout must have given the view its real size before positions are worked out from it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* view = window.findChild<PhotoView*>();
    QVERIFY(view);
    // Whether a band's mark (a white line, drawn smooth) crosses the body's middle line
    // (photo y = 300) at this share of its axis (photo x from 100 to 700).
    const auto markedAt = [view](double share) {
        // Repeats the view's own fitting: the photo keeps its proportions and is centred, with the
        // spare space halved on both sides. In a 640 × 480 view the scale is 0.8 and there is no
        // margin, so share 0.2 is photo x = 220, view x = 176, at y = 240.
        const QSizeF shown = QSizeF(800, 600).scaled(QSizeF(view->size()), Qt::KeepAspectRatio);
        const double scale = shown.width() / 800;
        const QPoint at = QPointF((view->width() - shown.width()) / 2 + (100 + 600 * share) * scale,
                                  (view->height() - shown.height()) / 2 + 300 * scale)
                              .toPoint();
        const QImage shot = view->grab().toImage();
        // Rounding to a whole pixel and the smooth drawing can shift the brightest column by one,
        // so the neighbours count too.
        for (int dx = -1; dx <= 1; ++dx)
            if (qGray(shot.pixel(at + QPoint(dx, 0))) > 230)
                return true;
        return false;
    };
    // Checking that 0.1 is unmarked matters as much as finding 0.2: marks of both readings drawn
    // together would fail here.
    QVERIFY(markedAt(0.2) && !markedAt(0.1));
    window.findChildren<QRadioButton*>()[1]->click();
    QVERIFY(markedAt(0.1) && markedAt(0.7) && !markedAt(0.2));
    window.findChildren<QRadioButton*>()[0]->click();
    QVERIFY(markedAt(0.2) && !markedAt(0.1));
}

void TstPhotoWindow::bandNumbersStayInView_data()
{
    // A level body across a 640 × 480 view, between top and bottom; where its numbers go.
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<QString>("side");
    // The rows differ in the room left under the body: 200 pixels, then 20, then 5 with only 5
    // above it as well.
    QTest::newRow("room below: beside the body, below it") << 200.0 << 280.0 << "below";
    QTest::newRow("no room below: above it") << 380.0 << 460.0 << "above";
    QTest::newRow("the body fills the photo: inside its edge") << 5.0 << 475.0 << "inside";
}

void TstPhotoWindow::bandNumbersStayInView()
{
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(QString, side);
    photo::FoundResistor resistor;
    resistor.outline = {{{20, top}, {620, top}, {620, bottom}, {20, bottom}}};
    resistor.axisFrom = {20, (top + bottom) / 2};
    resistor.axisTo = {620, (top + bottom) / 2};
    resistor.bands = {0.2, 0.35, 0.5, 0.8};
    QFont font;
    font.setBold(true);
    const QRectF view(0, 0, 640, 480);
    // The identity transform makes photo and view coordinates the same, so the outline can be
    // compared directly with the boxes. The box sizes depend on the bold font's metrics, so the
    // test checks sides and bounds, not exact places.
    const auto marks = PhotoView::bandMarks(resistor, QTransform(), view, QFontMetricsF(font));
    QCOMPARE(marks.numbers.size(), std::size_t(4));
    for (std::size_t k = 0; k < marks.numbers.size(); ++k) {
        const QRectF box = marks.numbers[k];
        QVERIFY2(view.contains(box), qPrintable(QString::number(k + 1)));
        const double y = box.center().y();
        // The side is judged by the middle of the number's box against the body's top and bottom
        // edges.
        const QString found = y > bottom ? "below" : y < top ? "above" : "inside";
        QCOMPARE(found, side);
        // Tied to its band, from the body's edge on the number's side.
        QCOMPARE(marks.ties[k].p1().x(), 20 + 600 * resistor.bands[k]);
        // A number inside the body is tied from the bottom edge, just as one below it is; only a
        // number above starts from the top edge.
        QCOMPARE(marks.ties[k].p1().y(), side == "above" ? top : bottom);
    }
}

void TstPhotoWindow::regionDragged_data()
{
    // An 800 × 600 photo shown at 640 × 480: a view pixel is 1,25 photo pixels.
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRect>("region");
    QTest::newRow("over the photo: in its pixels")
        << QPointF(80, 80) << QPointF(240, 160) << QRect(100, 100, 200, 100);
    QTest::newRow("up and to the left: the same")
        << QPointF(240, 160) << QPointF(80, 80) << QRect(100, 100, 200, 100);
    // The drag ends at photo point (875, 625), beyond 800 × 600, so from (700, 500) only 100 × 100
    // remains.
    QTest::newRow("past the photo's edge: cut at it")
        << QPointF(560, 400) << QPointF(700, 500) << QRect(700, 500, 100, 100);
    QTest::newRow("a click: none") << QPointF(100, 100) << QPointF(102, 101) << QRect();
    // 320 view pixels wide but only 5 high: one short side is enough to refuse the drag.
    QTest::newRow("a sliver: none") << QPointF(80, 80) << QPointF(400, 85) << QRect();
    // x = 650 is already photo x = 812.5, past the right edge, so nothing of the photo is covered.
    QTest::newRow("beside the photo: none") << QPointF(650, 10) << QPointF(700, 60) << QRect();
}

void TstPhotoWindow::regionDragged()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRect, region);
    // The transform leads from photo to view, so the drag's points have to go through its inverse:
    // 80 / 0.8 = 100.
    QCOMPARE(PhotoView::photoRegion(from, to, QTransform::fromScale(0.8, 0.8), QSize(800, 600)),
             region);
}

void TstPhotoWindow::dragOverTheViewChoosesARegion()
{
    PhotoView view;
    view.setPhoto(greyPhoto(800, 600), readingOf({}));
    view.resize(640, 480);
    QSignalSpy spy(&view, &PhotoView::regionChosen);
    // A press and release in one place must not send the signal, or a plain click would start a
    // reading.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(spy.size(), 0);
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(240, 160));
    // No button causes a move, so the button is NoButton, while the held left button is given in
    // the buttons state. That is what makes the move part of a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 120), view.mapToGlobal(QPointF(150, 120)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(80, 80));
    QCOMPARE(spy.size(), 1);
    // The region reaches to the release at (80, 80), not to the last move at (150, 120), and is
    // put in order although the drag went up and to the left.
    QCOMPARE(spy.at(0).at(0).toRect(), QRect(100, 100, 200, 100));
}

void TstPhotoWindow::regionIsReadAloneAndShownInPlace()
{
    QSize readSize;
    // This runs on the loader's thread and writes readSize by reference; the test looks at it only
    // after the result has come to the window.
    PhotoLoader::setReadFunction([&](const photo::Image& image) {
        readSize = QSize(image.width, image.height);
        photo::Reading reading = readingOf({candidate({4, 3, 8, 2}, "1 МОм ±5%", 0.95)});
        // The answer is in the part's own coordinates, within 200 × 100, as a reader that sees
        // only the part would give it. The window has to add the part's corner (100, 200).
        reading.resistor.outline = {{{20, 20}, {180, 20}, {180, 80}, {20, 80}}};
        reading.resistor.axisFrom = {20, 50};
        reading.resistor.axisTo = {180, 50};
        return reading;
    });
    PhotoWindow window;
    window.setReading(greyPhoto(800, 600), readingOf({candidate({4, 4, 4, 2}, "110 Ом ±5%", 0.5),
                                                      candidate({4, 5, 4, 2}, "120 Ом ±5%", 0.1)}));
    auto* view = window.findChild<PhotoView*>();
    emit view->regionChosen(QRect(100, 200, 200, 100));
    // The whole photo offered two choices and the part offers one, so the count itself shows that
    // the new result has arrived.
    QTRY_COMPARE(window.findChildren<QRadioButton*>().size(), 1);
    PhotoLoader::setReadFunction({});
    QCOMPARE(readSize, QSize(200, 100));
    QCOMPARE(window.chosen()->answer, std::string("1 МОм ±5%"));
    QVERIFY(button(window, QStringLiteral("Применить"))->isEnabled());
    // The outline found in the part, (20, 20) to (180, 80), drawn where the part lies: its
    // top edge runs at photo y = 220 from x = 120 to 280, clear of the bands at x = 140.
    const QImage shown = view->grab().toImage();
    const double scale = std::min(view->width() / 800.0, view->height() / 600.0);
    const QPointF edge((view->width() - 800 * scale) / 2 + 140 * scale,
                       (view->height() - 600 * scale) / 2 + 220 * scale);
    bool outlined = false;
    // The edge may fall one row off after rounding, so the rows above and below are tried as well.
    for (int dy = -1; dy <= 1; ++dy) {
        const QColor c = shown.pixelColor(edge.toPoint() + QPoint(0, dy));
        outlined = outlined || (c.green() > 200 && c.red() < 60);
    }
    QVERIFY(outlined);
}

void TstPhotoWindow::regionOfAnEarlierPhotoIsNotShown()
{
    // Both flags are shared with the reader's thread, hence atomic. They are declared before the
    // window, so they are destroyed after it.
    std::atomic<bool> release{false};
    std::atomic<bool> done{false};
    PhotoLoader::setReadFunction([&](const photo::Image&) {
        // The reader is held here until the second photo is in place, which makes the order
        // certain instead of a matter of timing.
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        done = true;
        return readingOf({candidate({4, 3, 8, 2}, "1 МОм ±5%", 0.95)});
    });
    PhotoWindow window;
    window.setReading(greyPhoto(800, 600), readingOf({candidate({4, 4, 4, 2}, "110 Ом ±5%", 0.5)}));
    emit window.findChild<PhotoView*>()->regionChosen(QRect(100, 200, 200, 100));
    // A new photo comes before the part of the first one is read.
    window.setReading(greyPhoto(400, 300), readingOf({candidate({4, 3, 4, 2}, "100 Ом ±5%", 0.9)}));
    release = true;
    QTRY_VERIFY(done);
    // done is set before the reader returns, so its result may still be on the way. This wait runs
    // the event loop and gives a late result the chance to show up wrongly.
    QTest::qWait(100);
    PhotoLoader::setReadFunction({});
    QCOMPARE(window.findChildren<QRadioButton*>().size(), 1);
    // The late result would also leave one radio button, so it is the answer that tells them
    // apart: "1 МОм ±5%" here would mean the old part was shown.
    QCOMPARE(window.chosen()->answer, std::string("100 Ом ±5%"));
}

void TstPhotoWindow::loaderDeliversOffTheWindowThread()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("r.png");
    QVERIFY(photofiles::write(path, photofiles::encoded(greyPhoto(40, 20), "PNG")));
    QThread* readerThread = nullptr;
    PhotoLoader::setReadFunction([&](const photo::Image& image) {
        readerThread = QThread::currentThread();
        photo::Reading reading = readingOf({candidate({5, 10, 5, 2}, "2,7 кОм ±5%", 0.9)});
        // The bands carry the image's size back out, so the result shows that the decoded 40 × 20
        // photo reached the reader.
        reading.resistor.bands = {double(image.width), double(image.height)};
        return reading;
    });
    PhotoLoader loader;
    // The spy is connected before reading starts, so that a quick result is not missed.
    QSignalSpy spy(&loader, &PhotoLoader::finished);
    loader.readFile(path);
    // readFile returns while the work is still going on; the result comes once the wait below runs
    // the event loop.
    QVERIFY(loader.busy());
    QVERIFY(spy.wait(10000));
    PhotoLoader::setReadFunction({});
    QVERIFY(!loader.busy());
    QVERIFY(readerThread && readerThread != QThread::currentThread());
    const auto result = spy.at(0).at(0).value<PhotoLoader::Result>();
    // The result carries the file's name without its folder.
    QCOMPARE(result.name, QStringLiteral("r.png"));
    QCOMPARE(result.decoded.outcome, photo::DecodedPhoto::Outcome::Decoded);
    QCOMPARE(result.reading.resistor.bands, (std::vector<double>{40, 20}));
}

void TstPhotoWindow::loaderDeliversOnlyTheNewest()
{
    PhotoLoader::setReadFunction([](const photo::Image& image) {
        photo::Reading reading;
        reading.resistor.bands = {double(image.width)};
        return reading;
    });
    PhotoLoader loader;
    QSignalSpy spy(&loader, &PhotoLoader::finished);
    loader.readImage(greyPhoto(10, 10), QStringLiteral("first"));
    // The second request follows at once, with no event loop run in between, so it replaces the
    // first before that one's result is handled here.
    loader.readImage(greyPhoto(20, 10), QStringLiteral("second"));
    QTRY_VERIFY(!loader.busy());
    // The loader is no longer busy, but an outdated result could still arrive; the extra wait
    // would let it raise the count to 2.
    QTest::qWait(50);
    PhotoLoader::setReadFunction({});
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).value<PhotoLoader::Result>().name, QStringLiteral("second"));
}

void TstPhotoWindow::loaderSaysWhatItCouldNotRead()
{
    bool read = false;
    PhotoLoader::setReadFunction([&](const photo::Image&) {
        read = true;
        return photo::Reading{};
    });
    PhotoLoader loader;
    QSignalSpy spy(&loader, &PhotoLoader::finished);
    loader.readFile(QStringLiteral("/nonexistent/r.jpg"));
    // A file that cannot be read still ends with the finished signal, so whoever waits for the
    // loader is not left waiting.
    QVERIFY(spy.wait(10000));
    PhotoLoader::setReadFunction({});
    const auto result = spy.at(0).at(0).value<PhotoLoader::Result>();
    QCOMPARE(result.decoded.outcome, photo::DecodedPhoto::Outcome::Unreadable);
    QCOMPARE(result.decoded.reason, QStringLiteral("файл не найден"));
    // With no decoded photo there is nothing to pass on, so the reader must not have been called.
    QVERIFY(!read);
}

void TstPhotoWindow::moduleOffersItsEntry()
{
    QLibrary module(QStringLiteral(PHOTO_MODULE));
    // resolve() loads the library if needed and gives null when either the library or the entry is
    // not found; errorString() then says why.
    const auto read = reinterpret_cast<photo::ModuleFunction>(module.resolve(photo::ModuleEntry));
    QVERIFY2(read, qPrintable(module.errorString()));
    // The built file must bear the name in photo::ModuleFile.
    QCOMPARE(QFileInfo(QStringLiteral(PHOTO_MODULE)).fileName(), QLatin1String(photo::ModuleFile));
    const std::uint8_t white[3] = {255, 255, 255};
    photo::Image image;
    image.width = image.height = 1;
    // The image only points at the pixel bytes, so the array must outlive the call. The stride is
    // the length of a row in bytes: one pixel of three.
    image.rgb = white;
    image.stride = 3;
    photo::Reading reading;
    // Set to None beforehand so that the check after the call proves the reader wrote a failure
    // itself. A single white pixel can hold no resistor.
    reading.failure = photo::Failure::None;
    read(&image, &reading);
    QVERIFY(reading.failure != photo::Failure::None);
    QVERIFY(reading.candidates.empty());
}

QTEST_MAIN(TstPhotoWindow)
#include "tst_photo_window.moc"
