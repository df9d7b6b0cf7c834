// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the program's one main window. It carries both modes: nominal to colours
// (the covering panels Panel6 and Panel7 with the nominal field, unit, tolerance and
// TKS) and colours to nominal (the band-count buttons and the six band lists beneath
// them); the drawn resistor, the result memo and the menus are common to both. The
// window reads its controls once into the engine's input, and shows the engine's
// result in one place; the band set and its caption are the bench's, never the window's.
// What leaves the window as a picture is PictureExport's job.
#pragma once

#include "BandDecoding.h"
#include "BandSet.h"
#include "Bench.h"
#include "ColorTables.h"
#include "NomToPicUnit.h"
#include "PhotoLoader.h"
#include "PictureExport.h"

#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class PhotoWindow;
class QComboBox;
class QDialog;
class QDragEnterEvent;
class QDropEvent;
class QTimer;
class TImage;
namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // How the About window is made: on the first F2, as a child of this window, which
    // then keeps it and shows it modally on every F2.
    void setAboutWindowMaker(std::function<QDialog*(QWidget* owner)> make)
    {
        makeAboutForm = std::move(make);
    }

    // The folder under AppDir proposed for saved pictures.
    inline static const QString& PictureFolder = PictureExport::PictureFolder;

    // Takes the selection from every drop-down list; each then prompts "Введите цвет".
    void ComboResetIndex();
    // Shows the decoder's answer in the result memo and under the resistor.
    void vivod(const std::string& answer);
    // Every band image shows the picture of its slot's colour.
    void ShowColLines();
    // Empties the band slots and the nominal caption; the images stay until ShowColLines.
    void ResetColLines();

    // What the window shows and owns, for whoever needs to look.
    const BandSet& bandSet() const { return bench_.bands(); }
    const QString& appDir() const { return AppDir; }
    const QPixmap& colPicture(int colorIndex) const { return ColPictures[size_t(colorIndex)]; }
    const QPixmap& bodyPicture() const { return BodyPicture; }
    const QImage& panelBitmap() const { return export_->panelPicture(); }
    QTimer* timer() const { return Timer1; }
    const PhotoLoader* photoLoader() const { return photoLoader_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Creation and closing.
    void FormCreate();
    void FormClose();
    void LoadColPictures();
    QString proposedPictureName() const;
    void applyFonts();
    void dressFileMenu();
    void wireEvents();
    void fillLists();

    // Modes and band counts.
    void N11Click();
    void ResPicClick();
    void rb1Click();
    void rb2Click();
    void rb3Click();
    void setBandCount(Layout layout);
    void FillLists4();
    void FillLists56();
    void refillBandLists(const QStringList& third, const QStringList& fourth);
    void showCoveringPanels(bool shown);
    void redrawBands();
    void showReading();
    void showCaption();

    // Nominal to colours.
    void ed1KeyPress(QChar& key);
    void GoNomToPic();
    void NomToPic();
    NomToPicUnit::NominalInput nominalInput() const;
    void showConversion(const NomToPicUnit::NominalResult& result);
    void cbToleranceChange();
    void cbTKSChange();
    void cbrzChange();

    // Colours to nominal.
    void cb1Change();
    BandDecoding::BandChoice chosenBands() const;

    // Links, timer and menu commands.
    void Timer1Timer();
    void Image2Click();
    void Image3Click();
    void N6Click();
    void CopyClick();
    void CopyTextClick();
    void N9Click();
    void N1Click();
    void N3Click();
    void N8Click();

    // Photos: opened, pasted or dropped, read off the window's thread, offered in the
    // photo window; the reading applied chooses the bands as the user would.
    void OpenPhotoClick();
    void PastePhotoClick();
    void updatePasteItem();
    void showPhoto(const PhotoLoader::Result& result);
    void applyPhotoReading(const std::vector<int>& colours);
    void sayPhoto(const QString& text);

    // The application's error box, and the warning box after which the nominal field
    // gets the focus back.
    void showError(const QString& text);
    void warn(const std::string& text, bool selectAll);

    TImage* bandImage(int k) const;

    std::unique_ptr<Ui::TForm1> ui;
    QTimer* Timer1 = nullptr;
    std::function<QDialog*(QWidget*)> makeAboutForm;
    QDialog* AboutForm = nullptr;

    std::unique_ptr<PictureExport> export_; // holds the panel's last capture
    QString AppDir;
    std::array<QPixmap, ColorCount + 1> ColPictures; // entry 0 stays absent
    QPixmap BodyPicture;
    Bench bench_; // the band set shown and its caption
    PhotoLoader* photoLoader_ = nullptr;
    PhotoWindow* photoWindow_ = nullptr; // made on the first photo
    QString photoFolder_;                // where the open dialog was last confirmed
};
