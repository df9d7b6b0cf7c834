// TForm1: the program's one main window. It carries both modes: nominal to colours
// (the covering panels Panel6 and Panel7 with the nominal field, unit, tolerance and
// TKS) and colours to nominal (the band-count buttons and the six band lists beneath
// them); the drawn resistor, the result memo and the menus are common to both. The
// window is the core's front end: it answers the conversions' reads and writes with
// its own controls, and turns the core's Windows-1251 texts into Qt's and back.
#pragma once

#include "BandSet.h"
#include "ColorTables.h"
#include "FrontEnd.h"
#include "NomToPicUnit.h"

#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>

#include <array>
#include <memory>

class QComboBox;
class QDialog;
class QTimer;
class TImage;
namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow, public NominalFrontEnd, public BandsFrontEnd {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The About window that the start-up created; F2 shows it modally.
    void setAboutWindow(QDialog* about) { AboutForm = about; }

    // The folder under AppDir proposed for saved pictures.
    static const QString PictureFolder;
    // The help document under AppDir.
    static const QString HelpDocument;

    // Takes the selection from every drop-down list; each then prompts "Введите цвет".
    void ComboResetIndex();
    // Shows the decoder's answer in the result memo and under the resistor.
    void vivod();

    // What the window owns, for whoever needs to look.
    const BandSet& bandSet() const { return bands_; }
    const QString& appDir() const { return AppDir; }
    const QPixmap& colPicture(int colorIndex) const { return ColPictures[size_t(colorIndex)]; }
    const QPixmap& bodyPicture() const { return BodyPicture; }
    const QImage& panelBitmap() const { return PanelBitmap; }
    QTimer* timer() const { return Timer1; }

    // NominalFrontEnd and BandsFrontEnd.
    void setBandPicture(int k, int colorIndex) override;
    void setNominalCaption(const std::string& text) override;
    std::string nominalText() const override;
    std::string unitText() const override;
    std::string toleranceText() const override;
    std::string tksText() const override;
    void setSeriesCaption(const std::string& text) override;
    void setSeriesText(const std::string& text) override;
    void setBandImageVisible(int k, bool visible) override;
    void setServiceLines(const std::vector<std::string>& lines) override;
    void warn(const std::string& text) override;
    void focusNominal(bool selectAll) override;
    std::string chosenBandText(int k) const override;
    void showNominal(const std::string& text) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Creation and closing.
    void FormCreate();
    void FormClose();
    void LoadColPictures();
    void CapturePanel();
    void SavePicture();
    void writeBitmap(const QString& path);
    void putOnClipboard(const QImage& picture);
    void applyFonts();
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

    // Nominal to colours.
    void ed1KeyPress(QChar& key);
    void GoNomToPic();
    void cbToleranceChange();
    void cbTKSChange();
    void cbrzChange();

    // Colours to nominal.
    void cb1Change();

    // Links, timer and menu commands.
    void Timer1Timer();
    void Image2Click();
    void Image3Click();
    void N6Click();
    void CopyClick();
    void N9Click();
    void N1Click();
    void N3Click();
    void N8Click();

    // Runs a handler; a conversion error ends it and shows the application's error box.
    template <typename Handler> void guarded(Handler handler);
    void showError(const QString& text);

    TImage* bandImage(int k) const;
    BandImages& images() { return static_cast<NominalFrontEnd&>(*this); }

    std::unique_ptr<Ui::TForm1> ui;
    QTimer* Timer1 = nullptr;
    QDialog* AboutForm = nullptr;

    QImage PanelBitmap;
    BandSet bands_;
    QString AppDir;
    std::array<QPixmap, ColorCount + 1> ColPictures; // entry 0 stays absent
    QPixmap BodyPicture;
    NominalText answer_;
    NomToPicUnit::NominalConverter converter_;
};
