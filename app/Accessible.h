// How the window appears to assistive technology: every key by what it
// does, the tape rows and the total as words, the focus sink as the current
// line, a notice for what a screen reader must be told, and the guide lines
// and the duplicate labels left out of the tree.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

// What a key does and how it is reached from the keyboard, by its control
// name ("BtnAc", "BtnNum55"); empty for an unknown name.
struct KeyWords {
    QString name;
    QString description;
};
KeyWords KeyWordsFor(const QString& controlName, bool subMode);

class QScrollBar;

// The window's focus sink: a scroll bar that only holds the focus, so that
// no key ever has it, all of it but one column outside the window, which
// reads to assistive technology as the current line.
QScrollBar* MakeFocusSink(QWidget* window);

// What the window's focus sink reads to assistive technology; the window
// provides it.
class SpokenLineSource {
  public:
    virtual ~SpokenLineSource() = default;
    // The current line as words.
    virtual QString spokenLine() const = 0;
    // Where the edit line's cursor stands in that text.
    virtual int spokenCaret() const = 0;
    // What it says after the line when asked where the user is: the totals.
    virtual QString spokenDescription() const = 0;
    // The row the current line is on, in screen coordinates, so that a
    // magnifier that follows the focus shows the line being edited.
    virtual QRect spokenRect() const = 0;
};

// What a screen reader is to say at once, whatever the key: an object of
// the notification role that shows itself again with each text, which a
// screen reader reads as it appears. It paints nothing.
class SpokenNotice : public QWidget {
  public:
    explicit SpokenNotice(QWidget* parent);
    void say(const QString& words);
};

// Widgets marked so stay on screen but out of the accessibility tree.
void HideFromAssistiveTechnology(QWidget* widget);
bool IsHiddenFromAssistiveTechnology(const QWidget* widget);

// Installs the interfaces for the window and its focus sink, once per program.
void InstallAccessibleFactory();
