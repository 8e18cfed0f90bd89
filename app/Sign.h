// A short sign over the total field of what a key did that the tape does not
// show (the tape recorded, the total copied, a key not accepted, no sound),
// for the eye as the notice is for the ear. It stays a moment, fades and
// goes; clicks go through it to the total field, and a screen reader, which
// hears the same words in the notice, does not see it.
#pragma once

#include <QColor>
#include <QString>
#include <QTimer>
#include <QWidget>

class Sign : public QWidget {
  public:
    // Where it stands in the layout at its own size: over the total field.
    static const QRect Place;
    // How long it stays whole, and then how long it takes to fade.
    static constexpr int StayMs = 2000;
    static constexpr int FadeMs = 600;

    explicit Sign(QWidget* window);

    void setColours(const QColor& back, const QColor& text);
    // Shows the words, in place of any still showing.
    void say(const QString& words);
    QString words() const { return words_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void fadeStep();

    QString words_;
    QColor back_;
    QColor text_;
    double opacity_ = 1;
    QTimer stay_;
    QTimer fade_;
};
