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
#include "tape/State.h"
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

// The total field's caption in the user's language: the word of one of the
// captions (Total, Subtotal, TOTAL) translated and padded as they are, to
// CaptionWidth characters, so that in its right-aligned label the word
// always starts at the same place; any other text as it is.
constexpr int CaptionWidth = 14;
QString ShownCaption(const std::string& caption);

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
    // An amount drawn with a thin gap between its groups of three digits;
    // the text itself stays as it was set.
    void setDigitGroups(bool on);
    // The window's size in percent of its own, which the gap and the note's
    // mark grow with.
    void setZoom(int percent);
    // The tooltip's text, asked for when the pointer rests on the cell, or
    // the tooltip set on it when there is no source.
    void setTipSource(std::function<QString()> source);
    QString tipText() const;

  protected:
    bool event(QEvent* event) override;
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

    // Draws an amount's text group by group from the right; false for a
    // text that is no amount, which the label draws as it is.
    bool paintGrouped(QPainter& painter);
    // Sets a part of the drawing that is shown or not, and draws the label
    // again only when that changed.
    void redrawOnChange(bool& shown, bool on);

    std::function<void()> onMouseUp_;
    std::function<QString()> tipSource_;
    QColor border_;
    bool marked_ = false;
    bool digitGroups_ = false;
    int percent_ = 100;
};

// A dotted guide over the answer column that marks a digit group; clicks go
// through it to the label underneath. Its dots are as wide as it is, one
// dot's height apart.
class GuideLine : public QWidget {
  public:
    GuideLine(QWidget* parent, const char* name, int x);
    // Where the guide stands over the answers, in the window.
    void moveTo(int x);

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
    // The cells at the window's size, once the window is laid out at it.
    void setZoom(int percent);
    void markNote(int row, const QString& note);
    bool noteMarked(int row) const;
    // The answers and the total with their digit groups drawn apart, and the
    // guide that marks the millions moved into the gap it then falls in.
    void setDigitGroups(bool on);
    // What an answer cell's tooltip says, asked with its row.
    void setAnswerTips(const std::function<QString(int row)>& tip);

  private:
    void paintRow(int row);
    void placeGuides();

    std::array<TapeLabel*, ViewRows> eqaWin_{};
    std::array<TapeLabel*, ViewRows> ansWin_{};
    TapeLabel* totalWin_ = nullptr;
    TapeLabel* totalWin0_ = nullptr;
    std::array<GuideLine*, 2> guides_{};
    std::unique_ptr<TapeColours> colours_;
    int current_ = -1;
    bool digitGroups_ = false;
    int percent_ = 100;
};

// An answer's tooltip: the running balance after the line on view row
// `row`, and the line's note, which the expression's own tooltip shows too;
// "" on a row without a stored line.
QString AnswerTip(const State& s, int row);
