// How the window appears to assistive technology: every key by what it
// does, the tape rows and the total as words, the focus sink as the current
// line, and the guide lines and the duplicate labels left out of the tree.
#pragma once

#include <QString>

class QWidget;

// What a key does and how it is reached from the keyboard, by its control
// name ("BtnAc", "BtnNum55"); empty for an unknown name.
struct KeyWords {
    QString name;
    QString description;
};
KeyWords KeyWordsFor(const QString& controlName, bool subMode);

// What the window's focus sink reads to assistive technology; the window
// provides it.
class SpokenLineSource {
  public:
    virtual ~SpokenLineSource() = default;
    // What the last input changed, ending with the current line.
    virtual QString spokenLine() const = 0;
    // Where the edit line's cursor stands in that text.
    virtual int spokenCaret() const = 0;
};

// Widgets marked so stay on screen but out of the accessibility tree.
void HideFromAssistiveTechnology(QWidget* widget);
bool IsHiddenFromAssistiveTechnology(const QWidget* widget);

// Installs the interfaces for the window and its focus sink, once per program.
void InstallAccessibleFactory();
