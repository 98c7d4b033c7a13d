/*
 * Shows one preference in a text field and turns the text back into a number only when value is
 * called. The dialog keeps a reference to the parameter, which must therefore outlive it.
 */
#include "customise/ParameterDialog.h"

#include "config/PreferenceParameters.h"
#include "customise/PlainButton.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

ParameterDialog::ParameterDialog(const PreferenceParameter& parameter, int value, QWidget* parent)
    : QDialog(parent),
      parameter_(parameter),
      prompt_(new QLabel(QString::fromStdString(parameter.prompt()), this)),
      value_(new QLineEdit(QString::number(value), this)),
      default_(plainButton("&Default", this))
{
    setWindowTitle(QString::fromStdString(parameter.caption()));
    prompt_->setAlignment(Qt::AlignCenter);
    prompt_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Admits digits only, so no minus sign, but also an empty field. The range is not checked
    // while typing; valueOfText deals with it.
    value_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), value_));
    value_->selectAll();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The reset role neither accepts nor rejects, so pressing this button refills the field and
    // leaves the dialog open.
    buttons->addButton(default_, QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(default_, &QPushButton::clicked, this,
            [this] { value_->setText(QString::number(parameter_.defaultValue)); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(value_);
    layout->addWidget(buttons);
}

int ParameterDialog::value() const
{
    return parameter_.valueOfText(value_->text().toStdString());
}
