// SPDX-License-Identifier: GPL-3.0-or-later
// "Фото резистора": the photo with what the reader found on it, and the readings it
// offers, best first and chosen, for the user to confirm with "Применить" or leave with
// "Отмена"; the band marks show where the reading chosen sees its bands. With no reading
// it says why, and there is nothing to apply. A part of the photo dragged over with the
// mouse is read on its own, and what it shows replaces the reading.
#pragma once

#include "PhotoLoader.h"
#include "PhotoReader.h"

#include <QDialog>
#include <QImage>
#include <QPoint>

#include <optional>
#include <vector>

class PhotoView;
class QButtonGroup;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

class PhotoWindow : public QDialog {
    Q_OBJECT

public:
    // "Красный, Фиолетовый, Красный, Золотистый — 2,7 кОм ±5% (93 %)"
    static QString candidateText(const photo::Candidate& candidate);

    explicit PhotoWindow(QWidget* parent = nullptr);

    // Shows a photo and what was read from it; the best reading is chosen.
    void setReading(const QImage& photo, const photo::Reading& reading);

    // The reading chosen; none when the photo had no reading.
    std::optional<photo::Candidate> chosen() const;

private:
    void clearChoices();
    void present(const photo::Reading& reading);
    void readRegion(const QRect& region);
    void regionRead(const PhotoLoader::Result& result);

    PhotoView* view_;
    QLabel* failure_;
    QVBoxLayout* choices_;
    QButtonGroup* group_;
    QDialogButtonBox* buttons_;
    QPushButton* apply_ = nullptr;
    QImage photo_;
    std::vector<photo::Candidate> candidates_;
    PhotoLoader* regionLoader_ = nullptr;
    std::optional<QPoint> regionAt_; // where in the photo the part being read lies
};
