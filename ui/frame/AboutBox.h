#pragma once

#include <QDialog>

// The modal About box: the program's icon, its name with the version, the
// release month and an OK button.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* VersionText = "Koramund v1.00.04";
    static constexpr const char* ReleaseText = "December 2026";

    explicit AboutBox(QWidget* parent = nullptr);
};
