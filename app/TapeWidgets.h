// The tape in the window: the seven rows of expression and answer cells,
// the total field with its caption, and the two dotted guides over the
// answers, at their fixed pixel places.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "tape/Platform.h"
#include "tape/Tape.h"

class QWidget;
struct TapeColours;

// The answer column's character cell, and the thin gap drawn between digit
// groups when they are shown. The widest answer a line or the total can
// have, '-999999999999.99', is 16 cells with three gaps, and fits inside the
// cell's one-pixel border: so digit groups can be on by default.
constexpr int AnswerAdvance = 8;
constexpr int DigitGroupGap = 2;
constexpr int AnswerCellWidth = 137;
static_assert(16 * AnswerAdvance + 3 * DigitGroupGap <= AnswerCellWidth - 2,
              "the widest answer fits its cell with its digit groups");

// A tape row cell or the total field: a MouseUp with any button reaches the
// dispatcher, and the label never takes the focus. Its border is drawn in a
// colour of its own, which in a dark theme is softer than the text.
class TapeLabel : public QLabel {
  public:
    TapeLabel(QWidget* parent, std::function<void()> onMouseUp);

    void setBorder(const QColor& colour);
    // A line with a note shows a small mark in the top right corner of its
    // expression cell, as a spreadsheet marks a cell with a comment.
    void setNoteMark(bool marked);
    bool noteMark() const { return marked_; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A right-click on a row recalls it as any click does, and opens no menu.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // The mark's legs in pixels in a row of the layout's own height: it
    // stays clear of the 21st character cell's glyphs, which never reach the
    // top two pixels of the row.
    static constexpr int NoteMarkSize = 5;
    static constexpr int RowHeight = 17;

    std::function<void()> onMouseUp_;
    QColor border_;
    bool marked_ = false;
};

// A dotted guide over the answer column that marks a digit group; clicks go
// through it to the label underneath. Its dots are as wide as it is, one
// dot's height apart.
class GuideLine : public QWidget {
  public:
    GuideLine(QWidget* parent, const char* name, int x);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The tape's widgets, children of the window.
class TapeView {
  public:
    // Builds them in `window`; a MouseUp on a cell calls `mouseUp` with the
    // label and its row (0 for the total field and its caption).
    TapeView(QWidget* window, const std::function<void(Label, int)>& mouseUp);
    ~TapeView();

    // The label the view writes to, or null for a row outside the view.
    TapeLabel* label(Label which, int row) const;
    // The rectangle of view row `row`, both cells, in the window.
    QRect rowRect(int row) const;
    // The theme's colours for the rows, the total field and the guides.
    void paint(const TapeColours& colours);
    // The row of the current line, in the theme's highlight colours; -1 for
    // none.
    void markCurrent(int row);
    int currentRow() const { return current_; }
    // Puts the guides on the boundaries of their character cells in the
    // answers' font, once the window is laid out at a size of its own.
    void placeGuides(int percent);
    void markNote(int row, const QString& note);
    bool noteMarked(int row) const;

  private:
    void paintRow(int row);

    std::array<TapeLabel*, ViewRows> eqaWin_{};
    std::array<TapeLabel*, ViewRows> ansWin_{};
    TapeLabel* totalWin_ = nullptr;
    TapeLabel* totalWin0_ = nullptr;
    std::array<GuideLine*, 2> guides_{};
    std::unique_ptr<TapeColours> colours_;
    int current_ = -1;
};
