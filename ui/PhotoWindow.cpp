// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoWindow.h"

#include "ColourCode.h"
#include "PhotoView.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Shows a photo with its possible readings as radio buttons and keeps the marks on the photo in
// step with the button checked. Both a whole photo, through setReading, and a dragged part,
// through readRegion and regionRead, end in present, which rebuilds the choices. A button's id is
// its index in candidates_, so the two have to change together; chosen relies on this too.
QString PhotoWindow::candidateText(const photo::Candidate& candidate)
{
    QStringList colours;
    for (int index : candidate.colours) {
        // Colour indexes count from 1, so index 1 takes Colours[0]; one outside the table is left
        // out of the text.
        if (index >= 1 && index <= int(colourcode::Colours.size())) {
            const std::string_view label = colourcode::Colours[std::size_t(index - 1)].label;
            colours << QString::fromUtf8(label.data(), qsizetype(label.size()));
        }
    }
    // Clamped first, so the figure stays within 0 to 100: 0.934 gives 93, and 1.2 gives 100.
    const long percent = std::lround(std::clamp(candidate.probability, 0.0, 1.0) * 100);
    return QStringLiteral("%1 — %2 (%3 %)")
        .arg(colours.join(QStringLiteral(", ")), QString::fromStdString(candidate.answer))
        .arg(percent);
}

PhotoWindow::PhotoWindow(QWidget* parent)
    : QDialog(parent), view_(new PhotoView(this)), failure_(new QLabel(this)),
      choices_(new QVBoxLayout), group_(new QButtonGroup(this)),
      buttons_(new QDialogButtonBox(this))
{
    setWindowTitle(QStringLiteral("Фото резистора"));
    setSizeGripEnabled(true);
    failure_->setWordWrap(true);
    apply_ = buttons_->addButton(QStringLiteral("Применить"), QDialogButtonBox::AcceptRole);
    buttons_->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    apply_->setDefault(true);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(view_, &PhotoView::regionChosen, this, &PhotoWindow::readRegion);
    // The marks follow the reading chosen: its bands, numbered from the end it reads first.
    connect(group_, &QButtonGroup::idToggled, this, [this](int k, bool checked) {
        // Changing the choice toggles two buttons, the old one off and the new one on; only the
        // latter moves the marks.
        if (checked && std::size_t(k) < candidates_.size())
            view_->setBands(candidates_[std::size_t(k)].bands);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(failure_);
    layout->addLayout(choices_);
    layout->addWidget(buttons_);
}

void PhotoWindow::clearChoices()
{
    // buttons() returns a list of its own, so taking buttons out of the group does not disturb the
    // loop. Deleting a button also takes it out of the layout.
    for (QAbstractButton* button : group_->buttons()) {
        group_->removeButton(button);
        delete button;
    }
    candidates_.clear();
}

void PhotoWindow::setReading(const QImage& photo, const photo::Reading& reading)
{
    photo_ = photo;
    regionAt_.reset(); // a part of the last photo still being read is not shown
    view_->setBusy(false);
    present(reading);
    // Done here and not in present, so reading a dragged part does not refit the window.
    adjustSize();
}

void PhotoWindow::present(const photo::Reading& reading)
{
    clearChoices();
    view_->setPhoto(photo_, reading);
    // No failure but no candidates either counts as unread, and is reported below as BandsUnclear.
    const bool read = reading.failure == photo::Failure::None && !reading.candidates.empty();
    const photo::Failure failure =
        reading.failure == photo::Failure::None ? photo::Failure::BandsUnclear : reading.failure;
    // Carries only the photo's dimensions to failureText; no pixels are set.
    photo::Image size;
    size.width = photo_.width();
    size.height = photo_.height();
    failure_->setText(read ? QString() : QString::fromStdString(photo::failureText(failure, size)));
    failure_->setVisible(!read);
    if (read) {
        // Filled before the first button is checked, since that fires the toggle handler, which
        // looks up the bands here.
        candidates_ = reading.candidates;
        for (std::size_t k = 0; k < candidates_.size(); ++k) {
            auto* choice = new QRadioButton(candidateText(candidates_[k]), this);
            group_->addButton(choice, int(k));
            choices_->addWidget(choice);
        }
        group_->button(0)->setChecked(true);
    }
    apply_->setEnabled(read);
}

void PhotoWindow::readRegion(const QRect& region)
{
    if (!regionLoader_) {
        regionLoader_ = new PhotoLoader(this);
        connect(regionLoader_, &PhotoLoader::finished, this, &PhotoWindow::regionRead);
    }
    // A second drag before the first is read overwrites this corner. That is sound because the
    // loader delivers only the newest result, so corner and result belong together.
    regionAt_ = region.topLeft();
    view_->setBusy(true);
    regionLoader_->readImage(photo_.copy(region), QString());
}

void PhotoWindow::regionRead(const PhotoLoader::Result& result)
{
    // Empty once setReading has put in another photo: the late result belongs to the old one and
    // is dropped.
    if (!regionAt_)
        return;
    const QPoint at = *regionAt_;
    regionAt_.reset();
    view_->setBusy(false);
    // The reader saw only the copied part, whose origin is this corner of the photo, so the
    // reading is shifted before it is drawn over the whole.
    present(photo::movedBy(result.reading, at.x(), at.y()));
}

std::optional<photo::Candidate> PhotoWindow::chosen() const
{
    // checkedId() is -1 when no button is checked, as after a failed reading.
    const int k = group_->checkedId();
    if (k < 0 || std::size_t(k) >= candidates_.size())
        return std::nullopt;
    return candidates_[std::size_t(k)];
}
