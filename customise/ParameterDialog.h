#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
struct PreferenceParameter;

// Edits one numeric preference: its name, description and range above a
// digits-only value. The value is limited to the range when the dialog
// closes.
class ParameterDialog : public QDialog {
    Q_OBJECT
public:
    ParameterDialog(const PreferenceParameter& parameter, int value, QWidget* parent = nullptr);

    // The typed value limited to the parameter's range (0 typed as nothing).
    int value() const;

    QLabel& promptLabel() const { return *prompt_; }
    QLineEdit& valueEdit() const { return *value_; }
    QPushButton* defaultButton() const { return default_; }

private:
    const PreferenceParameter& parameter_;
    QLabel* prompt_;
    QLineEdit* value_;
    QPushButton* default_;
};
