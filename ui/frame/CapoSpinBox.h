#pragma once

#include <QSpinBox>

class FretboardDoc;
struct Neck;

// The tool bar's capo: "No capo" or "Capo 1" to "Capo 11", the same choice
// as Display > Capo. Turning it puts the capo on the document's neck.
class CapoSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit CapoSpinBox(FretboardDoc& doc, QWidget* parent = nullptr);
    // Shows the neck's capo without choosing it again.
    void showCapo(const Neck& neck);

private:
    FretboardDoc& doc_;
};
