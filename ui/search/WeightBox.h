#pragma once

#include <QSpinBox>

// The search window's Weight edit: it takes any digits typed, however
// large, and reads them clamped to 1..100; its arrows step within that.
class WeightBox : public QSpinBox {
    Q_OBJECT
public:
    explicit WeightBox(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
};
