// SPDX-License-Identifier: GPL-3.0-or-later
#include "quarelon_unit.h"
#include "ui_quarelon_unit.h"

#include "Application.h"
#include "BandDecoding.h"
#include "BandReading.h"
#include "ColourCode.h"
#include "ControlColorLines.h"
#include "HelpDocument.h"
#include "JpegResource.h"
#include "PhotoWindow.h"
#include "Shell.h"
#include "WebAddresses.h"

#include <algorithm>

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QProxyStyle>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimer>

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

template <std::size_t N> QStringList itemList(const std::array<std::string_view, N>& names)
{
    QStringList items;
    for (std::string_view name : names)
        items << fromUtf8(name);
    return items;
}

const QString ColourPrompt = QStringLiteral("Введите цвет");
// What the error box says when the clipboard does not take a picture or a text.
const QString ClipboardRefused = QStringLiteral("Cannot open clipboard");
const QString NominalModeText = QStringLiteral("Определение вида резистора");
// The marquee's caption: the word begins with the Latin capital C.
const QString MarqueeCaption = QStringLiteral("Cтарый добрый \"Радио\" !          ");

// Fonts that differ from the window's own ("MS Sans Serif", 11 pixels); sizes are
// character heights in pixels.
struct FontChoice {
    const char* widget;
    const char* family; // nullptr: the window's face
    int pixels;
    bool underline;
};

constexpr FontChoice WindowFonts[] = {
    {"Label1", nullptr, 13, false},
    {"rb1", nullptr, 13, false},
    {"rb2", nullptr, 13, false},
    {"rb3", nullptr, 13, false},
    {"Label13", nullptr, 16, false},
    {"Label3", nullptr, 13, false},
    {"Label16", "Courier New", 19, false},
    {"Label14", "Courier New", 11, false},
    {"Memo1", "Courier New", 11, false},
    {"IReference1", "MS Sans Serif", 11, true},
    {"IReference2", "Bookman Old Style", 19, true},
    {"Label2", "Courier New", 16, false},
    {"mm1", "MS Sans Serif", 32, false},
};

// The file menu shows its 32 x 32 pictures at their own size.
class MenuPictureStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_SmallIconSize)
            return 32;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    ui->centralwidget->setFixedSize(632, 368);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    applyFonts();
    fillLists();

    ui->mm1->document()->setDocumentMargin(1);
    ui->mm1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    ui->IReference1->setAddres(QString::fromLatin1(web::AmateurRadioSite));
    ui->IReference1->adjustSize();
    ui->IReference2->setText(MarqueeCaption);
    ui->IReference2->setAddres(QString::fromLatin1(web::MagazineSite));

    auto* modes = new QActionGroup(this);
    modes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    modes->addAction(ui->N11);
    modes->addAction(ui->ResPic);

    Timer1 = new QTimer(this);
    Timer1->setInterval(250);
    photoLoader_ = new PhotoLoader(this);
    setAcceptDrops(true);
    wireEvents();

    FormCreate();
    Timer1->start();

    adjustSize();
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

TForm1::~TForm1() = default;

void TForm1::applyFonts()
{
    const QFont windowFont = quarelon::faceFont(QStringLiteral("MS Sans Serif"), 11);
    ui->centralwidget->setFont(windowFont);
    for (const FontChoice& choice : WindowFonts) {
        auto* widget = findChild<QWidget*>(QString::fromLatin1(choice.widget));
        const QString family =
            choice.family ? QString::fromLatin1(choice.family) : windowFont.family();
        QFont font = quarelon::faceFont(family, choice.pixels);
        font.setUnderline(choice.underline);
        widget->setFont(font);
    }
    for (QLabel* label : std::initializer_list<QLabel*>{
             ui->Label3, ui->Label4, ui->Label5, ui->Label6, ui->Label7, ui->Label8, ui->Label9})
        label->adjustSize();
}

// Every drop-down list gets its items from the colour-code tables, and no selection.
void TForm1::fillLists()
{
    const std::pair<QComboBox*, QStringList> lists[] = {
        {ui->cb1, itemList(FirstDigitLabels)}, {ui->cb2, itemList(DigitLabels)},
        {ui->cb3, itemList(MultiplierLabels)}, {ui->cb4, itemList(ToleranceLabels)},
        {ui->cb5, itemList(ToleranceLabels)},  {ui->cb6, itemList(TksLabels)},
        {ui->cbrz, itemList(UnitItems)},       {ui->cbTolerance, itemList(ToleranceItems)},
        {ui->cbTKS, itemList(TksItems)}};
    for (const auto& [list, items] : lists) {
        const QSignalBlocker blocker(list);
        list->addItems(items);
        list->setCurrentIndex(-1);
    }
}

void TForm1::wireEvents()
{
    connect(ui->N11, &QAction::triggered, this, &TForm1::N11Click);
    connect(ui->ResPic, &QAction::triggered, this, &TForm1::ResPicClick);
    // A button's handler runs when it becomes chosen, by the user or by the program.
    const std::pair<QRadioButton*, void (TForm1::*)()> buttons[] = {
        {ui->rb1, &TForm1::rb1Click}, {ui->rb2, &TForm1::rb2Click}, {ui->rb3, &TForm1::rb3Click}};
    for (const auto& [button, handler] : buttons)
        connect(button, &QRadioButton::toggled, this, [this, handler = handler](bool chosen) {
            if (chosen)
                (this->*handler)();
        });

    connect(ui->ed1, &TOnlyDigitLbEdit::KeyPress, this, &TForm1::ed1KeyPress);
    // Only a user's choice runs a change handler: activated, never currentIndexChanged.
    connect(ui->cbTolerance, &QComboBox::activated, this, &TForm1::cbToleranceChange);
    connect(ui->cbTKS, &QComboBox::activated, this, &TForm1::cbTKSChange);
    connect(ui->cbrz, &QComboBox::activated, this, &TForm1::cbrzChange);
    for (QComboBox* list : {ui->cb1, ui->cb2, ui->cb3, ui->cb4, ui->cb5, ui->cb6})
        connect(list, &QComboBox::activated, this, &TForm1::cb1Change);

    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(ui->Image2, &TImage::clicked, this, &TForm1::Image2Click);
    connect(ui->Image3, &TImage::clicked, this, &TForm1::Image3Click);
    connect(ui->N5, &QMenu::aboutToShow, this, &TForm1::dressFileMenu);
    connect(ui->N16, &QAction::triggered, this, &TForm1::OpenPhotoClick);
    connect(ui->N17, &QAction::triggered, this, &TForm1::PastePhotoClick);
    connect(photoLoader_, &PhotoLoader::finished, this, &TForm1::showPhoto);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &TForm1::updatePasteItem);
    connect(ui->N6, &QAction::triggered, this, &TForm1::N6Click);
    connect(ui->N7, &QAction::triggered, this, &TForm1::CopyClick);
    connect(ui->N12, &QAction::triggered, this, &TForm1::CopyTextClick);
    connect(ui->N9, &QAction::triggered, this, &TForm1::N9Click);
    connect(ui->N1, &QAction::triggered, this, &TForm1::N1Click);
    connect(ui->N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(ui->N8, &QAction::triggered, this, &TForm1::N8Click);

    // F10 opens the first menu, as on other Linux desktops; the arrows then move
    // through the menus as the menu bar has them do.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this,
            [this] { ui->MainMenu1->setActiveAction(ui->N5->menuAction()); });
}

// --- creation and closing --------------------------------------------------------

// The "Файл" menu gets its 32 x 32 pictures when it is first opened: nothing before
// shows them, and the start-up reads no picture that the first paint does not need.
void TForm1::dressFileMenu()
{
    updatePasteItem();
    if (!ui->N6->icon().isNull())
        return;
    auto* menuStyle = new MenuPictureStyle(QApplication::style()->name());
    menuStyle->setParent(ui->N5);
    ui->N5->setStyle(menuStyle);
    ui->N6->setIcon(QIcon(QStringLiteral(":/ui/copyform.png")));
    ui->N7->setIcon(QIcon(QStringLiteral(":/ui/copypicture.png")));
    ui->N9->setIcon(QIcon(QStringLiteral(":/ui/save.png")));
}

void TForm1::FormCreate()
{
    // AppDir is the current directory, whatever folder the program file lies in.
    const QString exe = QDir::current().absoluteFilePath(QStringLiteral("Quarelon_prg.exe"));
    AppDir = exe.left(exe.lastIndexOf(QLatin1Char('/')) + 1);
    LoadColPictures();
    ui->mm1->clear(); // the bench starts in four bands, all empty
    // Asking the clipboard may wait for the program that owns it: once the event loop runs,
    // not while the window is made.
    QTimer::singleShot(0, this, &TForm1::updatePasteItem);
    export_ = std::make_unique<PictureExport>(this, ui->Panel3);
    showCoveringPanels(false);
    ui->ResPic->trigger(); // as the user would: the mark first, then ResPicClick
}

void TForm1::LoadColPictures()
{
    auto load = [](const char* name) {
        QImage image;
        LoadJpegRes(QString::fromLatin1(name), image);
        return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    };
    BodyPicture = load(BodyPictureName);
    for (int index = 1; index <= ColorCount; ++index)
        ColPictures[size_t(index)] = load(PictureNames[size_t(index)]);
    ui->Image1->setPixmap(BodyPicture);
}

// --- picture export ---------------------------------------------------------------

void TForm1::CopyClick()
{
    if (!export_->copyPanel())
        showError(ClipboardRefused);
}

void TForm1::N9Click()
{
    export_->savePanel(AppDir, proposedPictureName());
}

// The name proposed for the picture follows the reading shown (the engine's rule).
QString TForm1::proposedPictureName() const
{
    return QString::fromStdString(proposedFileName(bench_.caption(), ui->rb3->isChecked()));
}

void TForm1::N6Click()
{
    if (!export_->copyWindow())
        showError(ClipboardRefused);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

void TForm1::FormClose()
{
    for (int index = 1; index <= ColorCount; ++index)
        ColPictures[size_t(index)] = QPixmap();
    BodyPicture = QPixmap();
    export_->release();
}

// --- modes and band counts -------------------------------------------------------

void TForm1::showCoveringPanels(bool shown)
{
    ui->Panel1Pages->setCurrentWidget(shown ? ui->Panel7 : ui->BandCountPage);
    ui->Panel2Pages->setCurrentWidget(shown ? static_cast<QWidget*>(ui->Panel6)
                                            : ui->BandColoursPage);
}

void TForm1::redrawBands()
{
    ResetColLines();
    ShowColLines();
}

void TForm1::ResetColLines()
{
    bench_.clear();
    showCaption();
}

void TForm1::ShowColLines()
{
    const ControlColorLines::Pictures pictures = ControlColorLines::BandPictures(bench_.bands());
    for (int k = 1; k <= 6; ++k) {
        const QPixmap& picture = ColPictures[size_t(pictures[size_t(k - 1)])];
        if (picture.isNull())
            bandImage(k)->clear();
        else
            bandImage(k)->setPixmap(picture);
    }
    showReading();
}

// The reading help follows the bands shown and their layout: the info line, the name
// of each band, and whether the result can be copied as text.
void TForm1::showReading()
{
    const BandSet& bands = bench_.bands();
    ui->Label18->setText(QString::fromStdString(BandReading::infoLine(bands)));
    for (int k = 1; k <= 6; ++k) {
        const QString hint = QString::fromStdString(BandReading::bandHint(bands, k));
        bandImage(k)->setToolTip(hint);
        bandImage(k)->setAccessibleName(hint);
    }
    ui->N12->setEnabled(BandReading::complete(bands));
}

// The result as one line of text: the nominal caption, the colour words and the info line.
void TForm1::CopyTextClick()
{
    const BandSet& bands = bench_.bands();
    if (!BandReading::complete(bands))
        return;
    const std::string text =
        BandReading::resultText(bench_.caption(), bands, BandReading::infoLine(bands));
    if (!Shell::instance().copyText(QString::fromStdString(text)))
        showError(ClipboardRefused);
}

void TForm1::N11Click()
{
    if (!ui->N11->isChecked())
        return; // the marked item was chosen again: it lost its mark, nothing else
    bench_.changeLayout(Layout::Four);
    ui->rb1->setChecked(true); // runs rb1Click only when rb1 was not chosen
    showReading();             // bands that stay are read in four bands now
    ui->mm1->clear();
    showCoveringPanels(false);
}

void TForm1::ResPicClick()
{
    if (!ui->ResPic->isChecked())
        return;
    ui->mm1->clear();
    ui->mm1->insertPlainText(NominalModeText);
    showCoveringPanels(true);
    for (QComboBox* list : {ui->cbrz, ui->cbTolerance, ui->cbTKS}) {
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(0);
    }
    redrawBands();
}

void TForm1::rb1Click()
{
    setBandCount(Layout::Four);
}

void TForm1::rb2Click()
{
    setBandCount(Layout::Five);
}

void TForm1::rb3Click()
{
    setBandCount(Layout::Six);
}

void TForm1::setBandCount(Layout layout)
{
    bench_.changeLayout(layout);
    ui->cb5->setEnabled(layout != Layout::Four);
    ui->cb6->setEnabled(layout == Layout::Six);
    ui->clLine5->setVisible(layout != Layout::Four);
    ui->clLine6->setVisible(layout == Layout::Six);
    if (layout == Layout::Four)
        FillLists4();
    else
        FillLists56();
    ComboResetIndex();
    redrawBands();
}

void TForm1::FillLists4()
{
    refillBandLists(itemList(MultiplierLabels), itemList(ToleranceLabels));
}

void TForm1::FillLists56()
{
    refillBandLists(itemList(DigitLabels), itemList(MultiplierLabels));
}

// The third and fourth band lists get new items and no selection.
void TForm1::refillBandLists(const QStringList& third, const QStringList& fourth)
{
    for (const auto& [list, items] : {std::pair{ui->cb3, third}, std::pair{ui->cb4, fourth}}) {
        const QSignalBlocker blocker(list);
        list->clear();
        list->addItems(items);
        list->setCurrentIndex(-1);
    }
    ui->mm1->clear();
}

void TForm1::ComboResetIndex()
{
    ui->mm1->clear();
    for (QComboBox* list : findChildren<QComboBox*>()) {
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(-1);
        list->setPlaceholderText(ColourPrompt);
    }
}

// --- nominal to colours ----------------------------------------------------------

// The application's error box: its title as caption, an error icon, one OK button.
void TForm1::showError(const QString& text)
{
    Shell::instance().message(this, Shell::Icon::Error, quarelon::applicationTitle(), text);
}

// The warning box (caption "Warning", one OK button); the nominal field then gets the
// focus back, with all its text selected when asked.
void TForm1::warn(const std::string& text, bool selectAll)
{
    Shell::instance().message(this, Shell::Icon::Warning, QStringLiteral("Warning"),
                              QString::fromStdString(text));
    ui->ed1->setFocus(Qt::OtherFocusReason);
    if (selectAll)
        ui->ed1->selectAll();
}

void TForm1::ed1KeyPress(QChar& key)
{
    if (key.unicode() == 13)
        GoNomToPic();
}

void TForm1::GoNomToPic()
{
    if (ui->ed1->text().isEmpty()) {
        warn(NomToPicUnit::emptyNominalWarning(), false);
        return;
    }
    NomToPic();
}

void TForm1::cbToleranceChange()
{
    if (NomToPicUnit::TksAllowed(ui->cbTolerance->currentText().toStdString())) {
        ui->cbTKS->setEnabled(true);
    } else {
        const QSignalBlocker blocker(ui->cbTKS);
        ui->cbTKS->setCurrentIndex(0);
        ui->cbTKS->setEnabled(false);
    }
    GoNomToPic();
}

void TForm1::cbTKSChange()
{
    NomToPic();
}

void TForm1::cbrzChange()
{
    NomToPic();
}

void TForm1::NomToPic()
{
    showConversion(bench_.convert(nominalInput()));
}

NomToPicUnit::NominalInput TForm1::nominalInput() const
{
    return {ui->ed1->text().toStdString(), ui->cbrz->currentText().toStdString(),
            ui->cbTolerance->currentText().toStdString(), ui->cbTKS->currentText().toStdString()};
}

// The one place where a conversion reaches the window.
void TForm1::showConversion(const NomToPicUnit::NominalResult& result)
{
    using Outcome = NomToPicUnit::NominalResult::Outcome;
    if (result.outcome == Outcome::NoNumber) {
        showError(QString::fromStdString(result.message));
        return;
    }
    if (result.outcome == Outcome::OutOfRange) {
        warn(result.message, true);
        return;
    }
    ui->Label15->setText(QString::fromStdString(result.seriesCaption));
    ui->Label15->adjustSize(); // sized to its text, like the nominal caption
    showCaption();
    ui->Label16->setText(QString::fromStdString(result.seriesText));
    if (result.outerBands) {
        ui->clLine5->setVisible(result.outerBands->fifth);
        ui->clLine6->setVisible(result.outerBands->sixth);
    }
    ShowColLines();
    QStringList lines;
    for (const std::string& line : result.serviceLines)
        lines << QString::fromStdString(line);
    ui->Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

// --- colours to nominal ----------------------------------------------------------

void TForm1::cb1Change()
{
    const BandDecoding::Decoding decoded = bench_.chooseBands(chosenBands());
    ShowColLines();
    vivod(decoded.answer);
}

BandDecoding::BandChoice TForm1::chosenBands() const
{
    const QComboBox* const lists[] = {ui->cb1, ui->cb2, ui->cb3, ui->cb4, ui->cb5, ui->cb6};
    BandDecoding::BandChoice chosen;
    for (std::size_t k = 0; k < chosen.size(); ++k)
        chosen[k] = lists[k]->currentText().toStdString();
    return chosen;
}

void TForm1::vivod(const std::string& answer)
{
    ui->mm1->clear();
    ui->mm1->insertPlainText(QString::fromStdString(answer));
    showCaption();
}

// --- links, timer and menu commands ----------------------------------------------

// The marquee: the caption turns left by one character, so the text runs through
// the label's narrow window; address and hint stay.
void TForm1::Timer1Timer()
{
    const QString caption = ui->IReference2->text();
    if (caption.isEmpty())
        return;
    const QString tail = caption.mid(1).left(255);
    ui->IReference2->setText((tail + caption.at(0)).left(255));
}

void TForm1::Image2Click()
{
    quarelon::openOrSay(this, QString::fromLatin1(web::AmateurRadioPortal));
}

void TForm1::Image3Click()
{
    quarelon::openOrSay(this, QString::fromLatin1(web::SearchEngine));
}

// The help under the base folder, else in the program's own folder.
void TForm1::N1Click()
{
    help::open(this, {AppDir, QCoreApplication::applicationDirPath() + QLatin1Char('/')});
}

void TForm1::N3Click()
{
    if (!AboutForm && makeAboutForm)
        AboutForm = makeAboutForm(this);
    if (AboutForm)
        Shell::instance().showModal(*AboutForm);
}

void TForm1::N8Click()
{
    close();
}

// --- band images and captions -----------------------------------------------------

TImage* TForm1::bandImage(int k) const
{
    TImage* const images[] = {ui->clLine1, ui->clLine2, ui->clLine3,
                              ui->clLine4, ui->clLine5, ui->clLine6};
    return images[k - 1];
}

// The nominal caption under the resistor shows the bench's caption of the bands.
void TForm1::showCaption()
{
    ui->Label10->setText(QString::fromStdString(bench_.caption()));
    ui->Label10->adjustSize();
}

// --- photos ----------------------------------------------------------------------

namespace {

// The kinds of photo the open dialog offers: Qt reads each of them.
const QStringList PhotoFilters = {
    QStringLiteral("Фото резисторов (*.jpg *.jpeg *.png *.bmp *.webp)"),
    QStringLiteral("Все файлы (*)")};

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

void TForm1::OpenPhotoClick()
{
    if (photoFolder_.isEmpty())
        photoFolder_ = picturesFolder();
    const QString path = Shell::instance().openFileName(this, photoFolder_, PhotoFilters);
    if (path.isEmpty())
        return;
    photoFolder_ = QFileInfo(path).absolutePath();
    photoLoader_->readFile(path);
}

void TForm1::PastePhotoClick()
{
    const QImage image = Shell::instance().clipboardImage();
    if (image.isNull())
        return;
    photoLoader_->readImage(image, QStringLiteral("буфер обмена"));
}

void TForm1::updatePasteItem()
{
    ui->N17->setEnabled(Shell::instance().clipboardHasImage());
}

// A photo file dropped onto the window is opened as from the menu.
void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.constFirst().isLocalFile())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return;
    event->acceptProposedAction();
    photoLoader_->readFile(urls.constFirst().toLocalFile());
}

void TForm1::sayPhoto(const QString& text)
{
    Shell::instance().message(this, Shell::Icon::Warning, quarelon::applicationTitle(), text);
}

void TForm1::showPhoto(const PhotoLoader::Result& result)
{
    using Outcome = photo::DecodedPhoto::Outcome;
    const photo::DecodedPhoto& decoded = result.decoded;
    if (decoded.outcome == Outcome::Unreadable || !result.readerError.isEmpty()) {
        const QString reason = result.readerError.isEmpty()
                                   ? decoded.reason
                                   : QStringLiteral("не загружен модуль чтения фото");
        sayPhoto(QString::fromStdString(
            photo::unreadableText(result.name.toStdString(), reason.toStdString())));
        return;
    }
    if (decoded.outcome == Outcome::TooLarge) {
        photo::Image size;
        size.width = decoded.size.width();
        size.height = decoded.size.height();
        sayPhoto(QString::fromStdString(photo::failureText(photo::Failure::TooLarge, size)));
        return;
    }
    if (!photoWindow_)
        photoWindow_ = new PhotoWindow(this);
    photoWindow_->setReading(decoded.image, result.reading);
    if (Shell::instance().showModal(*photoWindow_) != QDialog::Accepted)
        return;
    if (const std::optional<photo::Candidate> chosen = photoWindow_->chosen())
        applyPhotoReading(chosen->colours);
}

// The reading applied as the user would choose it: the mode of reading bands, the band
// count, then each band's colour in its list, from the end read first. Three bands are
// four with the tolerance band left to choose.
void TForm1::applyPhotoReading(const std::vector<int>& colours)
{
    if (!ui->N11->isChecked())
        ui->N11->trigger();
    QRadioButton* const counts[] = {ui->rb1, ui->rb2, ui->rb3};
    const std::size_t layout = std::clamp<std::size_t>(colours.size(), 4, 6);
    counts[layout - 4]->click();
    QComboBox* const lists[] = {ui->cb1, ui->cb2, ui->cb3, ui->cb4, ui->cb5, ui->cb6};
    for (std::size_t k = 0; k < colours.size() && k < layout; ++k) {
        const int colour = colours[k];
        if (colour < 1 || colour > int(colourcode::Colours.size()))
            continue;
        const std::string_view label = colourcode::Colours[std::size_t(colour - 1)].label;
        const int index =
            lists[k]->findText(QString::fromUtf8(label.data(), qsizetype(label.size())));
        if (index < 0)
            continue;
        lists[k]->setCurrentIndex(index);
        emit lists[k]->activated(index);
    }
}
