// SPDX-License-Identifier: GPL-3.0-or-later
// "Фото резистора": the photo with what the reader found on it, and the readings it
// offers, best first and chosen, for the user to confirm with "Применить" or leave with
// "Отмена". With no reading it says why, and there is nothing to apply.
#pragma once

#include "PhotoReader.h"

#include <QDialog>
#include <QImage>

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

    PhotoView* view_;
    QLabel* failure_;
    QVBoxLayout* choices_;
    QButtonGroup* group_;
    QDialogButtonBox* buttons_;
    QPushButton* apply_ = nullptr;
    std::vector<photo::Candidate> candidates_;
};
