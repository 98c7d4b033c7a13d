#pragma once

#include <QAbstractButton>

// One MIDI note on the note selector: a raised button with its caption
// centred; the chosen note reads red on pink.
class NoteButton : public QAbstractButton {
    Q_OBJECT
public:
    NoteButton(int note, QWidget* parent = nullptr);

    int note() const { return note_; }
    bool highlighted() const { return highlighted_; }
    void setHighlighted(bool on);

    // Never narrower than its widest caption.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int note_;
    bool highlighted_ = false;
};
