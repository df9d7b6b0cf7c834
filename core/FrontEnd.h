// What the core needs of a window, and nothing more. The main window implements
// these; tests implement them with plain fields. All texts are Windows-1251.
#pragma once

#include <string>
#include <vector>

// The six band images clLine1..clLine6.
class BandImages {
public:
    virtual ~BandImages() = default;
    // Band image k (1..6) shows the picture of colour index 1..12, or nothing for 0.
    virtual void setBandPicture(int k, int colorIndex) = 0;
};

// The nominal caption under the resistor picture (Label10).
class NominalCaption {
public:
    virtual ~NominalCaption() = default;
    virtual void setNominalCaption(const std::string& text) = 0;
};

// The reads and writes of the nominal-to-bands conversion.
class NominalFrontEnd : public BandImages, public NominalCaption {
public:
    virtual std::string nominalText() const = 0;   // ed1
    virtual std::string unitText() const = 0;      // chosen item of cbrz
    virtual std::string toleranceText() const = 0; // chosen item of cbTolerance
    virtual std::string tksText() const = 0;       // chosen item of cbTKS

    virtual void setSeriesCaption(const std::string& text) = 0;              // Label15
    virtual void setSeriesText(const std::string& text) = 0;                 // Label16
    virtual void setBandImageVisible(int k, bool visible) = 0;               // clLine5, clLine6
    virtual void setServiceLines(const std::vector<std::string>& lines) = 0; // Memo1

    // A modal warning box (caption "Warning", one OK button); returns when it is closed.
    virtual void warn(const std::string& text) = 0;
    // Gives ed1 the focus, and selects all its text when asked.
    virtual void focusNominal(bool selectAll) = 0;
};

// The reads and writes of the bands-to-nominal decoding.
class BandsFrontEnd : public BandImages {
public:
    // The text of the item chosen in band list k (cb1..cb6); empty without a choice.
    virtual std::string chosenBandText(int k) const = 0;
    // Shows the decoder's answer in the result memo and the nominal caption (vivod).
    virtual void showNominal(const std::string& text) = 0;
};
