#include "app/TapeWidgets.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "app/Accessible.h"
#include "app/PixelFont.h"
#include "app/Theme.h"
#include "app/Zoom.h"
#include "host/Readings.h"

TapeLabel::TapeLabel(QWidget* parent, std::function<void()> onMouseUp)
    : QLabel(parent), onMouseUp_(std::move(onMouseUp)) {}

void TapeLabel::setBorder(const QColor& colour) {
    border_ = colour;
    update();
}

void TapeLabel::redrawOnChange(bool& shown, bool on) {
    if (on == shown)
        return;
    shown = on;
    update();
}

void TapeLabel::setNoteMark(bool marked) {
    redrawOnChange(marked_, marked);
}

void TapeLabel::setZoom(int percent) {
    percent_ = percent;
    update();
}

void TapeLabel::setDigitGroups(bool on) {
    redrawOnChange(digitGroups_, on);
}

void TapeLabel::setTipSource(std::function<QString()> source) {
    tipSource_ = std::move(source);
}

QString TapeLabel::tipText() const {
    return tipSource_ ? tipSource_() : toolTip();
}

bool TapeLabel::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || !tipSource_)
        return QLabel::event(event);
    const QString tip = tipSource_();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
    return true;
}

void TapeLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void TapeLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    onMouseUp_();
}

void TapeLabel::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

// A style may draw a plain box in any colour it likes, or none at all: the
// border is drawn over whatever it drew, as wide as the frame.
void TapeLabel::paintEvent(QPaintEvent* event) {
    bool grouped = false;
    if (digitGroups_) {
        QPainter painter(this);
        grouped = paintGrouped(painter);
    }
    if (!grouped)
        QLabel::paintEvent(event);
    QPainter painter(this);
    const int edge = lineWidth();
    painter.fillRect(0, 0, width(), edge, border_);
    painter.fillRect(0, height() - edge, width(), edge, border_);
    painter.fillRect(0, 0, edge, height(), border_);
    painter.fillRect(width() - edge, 0, edge, height(), border_);
    if (!marked_)
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::WindowText));
    const int leg = Zoomed(NoteMarkSize, percent_);
    const int right = width() - edge; // inside the border
    const QPoint corner[] = {{right - leg, edge}, {right, edge}, {right, edge + leg}};
    painter.drawPolygon(corner, 3);
}

namespace {

// An amount as the answer column and the total field show it: its sign, its
// digits, and ".50" or the three spaces of a whole amount. Nothing for any
// other text.
struct ShownAmount {
    QString sign, digits, tail;
};

std::optional<ShownAmount> shownAmount(const QString& text) {
    if (text.size() < 4)
        return std::nullopt;
    const QString tail = text.right(3);
    const bool cents = tail[0] == QLatin1Char('.') && tail[1].isDigit() && tail[2].isDigit();
    if (!cents && tail != QLatin1String("   "))
        return std::nullopt;
    const qsizetype sign = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const QString digits = text.mid(sign, text.size() - 3 - sign);
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return ShownAmount{text.left(sign), digits, tail};
}

} // namespace

bool TapeLabel::paintGrouped(QPainter& painter) {
    // An amount of one group has no gap: the label draws it as it stands.
    const std::optional<ShownAmount> parts = shownAmount(text());
    if (!parts || parts->digits.size() <= 3 ||
        !(QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignRight))
        return false;
    drawFrame(&painter);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    const QRect inside = contentsRect();
    int right = inside.right() + 1;
    auto put = [&](const QString& piece) {
        const int width = metrics.horizontalAdvance(piece);
        painter.drawText(QRect(right - width, inside.top(), width, inside.height()),
                         Qt::AlignRight | Qt::AlignVCenter, piece);
        right -= width;
    };
    put(parts->tail);
    for (qsizetype end = parts->digits.size(); end > 0; end -= 3) {
        const qsizetype start = std::max<qsizetype>(0, end - 3);
        put((start == 0 ? parts->sign : QString()) + parts->digits.mid(start, end - start));
        right -= Zoomed(DigitGroupGap, percent_);
    }
    return true;
}

GuideLine::GuideLine(QWidget* parent, const char* name, int x) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(x, 8, 1, 129);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The guide lines only mark digit groups for the eye.
    HideFromAssistiveTechnology(this);
}

void GuideLine::moveTo(int x) {
    move(x, y());
}

void GuideLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
    const int dot = width();
    for (int y = 0; y < height(); y += 2 * dot)
        painter.fillRect(0, y, dot, dot, colour);
}

namespace {

// The guides over the answers: Line2 between the thousands and the
// hundreds, in the last column of the thousands' cell, which stays in the gap
// a digit group draws there; Line1 between the millions and the
// hundred-thousands, which moves into the gap the groups draw there, two
// pixels further left.
constexpr int Line1X = 247;
constexpr int Line2X = 271;
constexpr int Line1InGapX = Line1X - DigitGroupGap;

TapeLabel* makeCell(QWidget* window, const QString& name, QRect rect, Qt::Alignment align,
                    const QFont& font, std::function<void()> onMouseUp) {
    auto* label = new TapeLabel(window, std::move(onMouseUp));
    label->setObjectName(name);
    label->setGeometry(rect);
    // The one-pixel border is the label's own (paintEvent): a frame of the
    // style's under it would be drawn for nothing at every change of the
    // text. Its pixel stays out of the text's room, as a frame's would.
    label->setFrameStyle(QFrame::NoFrame);
    label->setContentsMargins(1, 1, 1, 1);
    label->setMargin(0);
    label->setIndent(0);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setFont(font);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

QString ShownCaption(const std::string& caption) {
    QString word;
    if (caption == CaptionTotal)
        //: The total field's caption; at most 14 characters.
        word = QCoreApplication::translate("TotalField", "Total");
    else if (caption == CaptionSubtotal)
        //: The total field's caption in subtotal mode; at most 14 characters.
        word = QCoreApplication::translate("TotalField", "Subtotal");
    else if (caption == CaptionOverflow)
        //: The total field's caption after a subtotal grew too large; at most 14 characters.
        word = QCoreApplication::translate("TotalField", "TOTAL");
    else
        return QString::fromStdString(caption);
    return word.leftJustified(CaptionWidth, QLatin1Char(' '));
}

TapeView::TapeView(QWidget* window, const std::function<void(Label, int)>& mouseUp) {
    const QFont answerFont = PixelFont(CellFamilies, 13, true);
    auto cell = [&](Label which, int row, QRect rect, Qt::Alignment align, const QFont& font,
                    const char* name) {
        const QString objectName =
            row < 0 ? QString::fromLatin1(name) : QString::fromLatin1(name) + QString::number(row);
        const int at = row < 0 ? 0 : row;
        return makeCell(window, objectName, rect, align, font,
                        [mouseUp, which, at] { mouseUp(which, at); });
    };
    for (int r = 0; r < ViewRows; ++r) {
        eqaWin_[r] = cell(Label::EqaWin, r, QRect(8, 8 + 16 * r, 177, 17), Qt::AlignLeft,
                          answerFont, "EqaWin");
        ansWin_[r] = cell(Label::AnsWin, r, QRect(184, 8 + 16 * r, 137, 17), Qt::AlignRight,
                          answerFont, "AnsWin");
        // The expression label reads the whole row, amount included.
        HideFromAssistiveTechnology(ansWin_[r]);
    }
    totalWin0_ = cell(Label::TotalWin0, -1, QRect(8, 120, 177, 17), Qt::AlignRight,
                      PixelFont(CellFamilies, 16, true), "TotalWin0");
    totalWin0_->setText(ShownCaption(CaptionTotal));
    // The total field says which total it shows.
    HideFromAssistiveTechnology(totalWin0_);
    totalWin_ =
        cell(Label::TotalWin, -1, QRect(184, 120, 137, 17), Qt::AlignRight, answerFont, "TotalWin");
    guides_ = {new GuideLine(window, "Line1", Line1X), new GuideLine(window, "Line2", Line2X)};
}

TapeLabel* TapeView::label(Label which, int row) const {
    switch (which) {
    case Label::EqaWin:
        return row >= 0 && row < ViewRows ? eqaWin_[row] : nullptr;
    case Label::AnsWin:
        return row >= 0 && row < ViewRows ? ansWin_[row] : nullptr;
    case Label::TotalWin:
        return totalWin_;
    case Label::TotalWin0:
        return totalWin0_;
    }
    return nullptr;
}

QRect TapeView::rowRect(int row) const {
    return eqaWin_[row]->geometry().united(ansWin_[row]->geometry());
}

TapeView::~TapeView() = default;

namespace {

void paintCell(TapeLabel* label, const QColor& back, const QColor& text, const QColor& border) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    label->setPalette(pal);
    label->setBorder(border);
}

} // namespace

void TapeView::paintRow(int r) {
    const TapeColours& c = *colours_;
    const bool current = r == current_;
    const QColor back = current ? c.current : r % 2 == 0 ? c.evenRow : c.oddRow;
    const QColor text = current ? c.currentText : c.rowText;
    paintCell(eqaWin_[r], back, text, c.border);
    paintCell(ansWin_[r], back, text, c.border);
}

void TapeView::paint(const TapeColours& c) {
    colours_ = std::make_unique<TapeColours>(c);
    for (int r = 0; r < ViewRows; ++r)
        paintRow(r);
    paintCell(totalWin0_, c.window, c.text, c.border);
    paintCell(totalWin_, c.window, c.text, c.border);
    for (GuideLine* guide : guides_) {
        QPalette pal = guide->palette();
        pal.setColor(QPalette::Highlight, c.guide);
        guide->setPalette(pal);
    }
}

void TapeView::markCurrent(int row) {
    if (row < 0 || row >= ViewRows)
        row = -1;
    if (row == current_)
        return;
    const int was = std::exchange(current_, row);
    if (colours_ == nullptr)
        return;
    if (was >= 0)
        paintRow(was);
    if (row >= 0)
        paintRow(row);
}

void TapeView::setZoom(int percent) {
    percent_ = percent;
    for (TapeLabel* answer : ansWin_)
        answer->setZoom(percent);
    totalWin_->setZoom(percent);
    for (TapeLabel* expression : eqaWin_)
        expression->setZoom(percent);
    placeGuides();
}

// At the layout's own size the guides stand where it puts them. At another,
// the answers' font has its own whole-pixel advance, which need not be the
// layout's scaled exactly: a guide goes to the boundary its cells have in
// that font, counted from the answers' inner right edge, where the text
// ends. With the digit groups apart it stands in the middle of the gap
// there; without, it starts in the last column of the cell left of the
// boundary, as wide as the frame but never wider than the room the font
// leaves between two digits, so that no dot falls on a digit.
void TapeView::placeGuides() {
    constexpr int CellsFromTheRight[] = {9, 6}; // Line1, Line2
    if (percent_ == 100) {
        guides_[0]->moveTo(digitGroups_ ? Line1InGapX : Line1X);
        guides_[1]->moveTo(Line2X);
        return;
    }
    const TapeLabel* answer = ansWin_[0];
    const QFontMetricsF cells(answer->font());
    double left = cells.leftBearing(QLatin1Char('0')), right = cells.rightBearing(QLatin1Char('0'));
    for (char digit = '1'; digit <= '9'; ++digit) {
        left = std::min(left, cells.leftBearing(QLatin1Char(digit)));
        right = std::min(right, cells.rightBearing(QLatin1Char(digit)));
    }
    const int room = static_cast<int>(std::floor(std::max(0.0, left) + std::max(0.0, right)));
    const int width = std::max(1, std::min(answer->lineWidth(), room));
    const double advance = cells.horizontalAdvance(QLatin1Char('0'));
    const int textEnd = answer->x() + answer->contentsRect().right() + 1;
    const int gap = Zoomed(DigitGroupGap, percent_);
    for (std::size_t i = 0; i < guides_.size(); ++i) {
        const int boundary = static_cast<int>(std::floor(textEnd - CellsFromTheRight[i] * advance));
        GuideLine* guide = guides_[i];
        if (digitGroups_) {
            // The gaps of the groups to the right of it come first.
            const int gapEnd = boundary - static_cast<int>(i == 0 ? gap : 0);
            const int inGap = std::min(answer->lineWidth(), gap);
            guide->setGeometry(gapEnd - inGap - (gap - inGap) / 2, guide->y(), inGap,
                               guide->height());
        } else {
            const int start = boundary - std::max(1, static_cast<int>(std::floor(right)));
            guide->setGeometry(start, guide->y(), width, guide->height());
        }
    }
}

void TapeView::markNote(int row, const QString& note) {
    if (row < 0 || row >= ViewRows)
        return;
    eqaWin_[row]->setNoteMark(!note.isEmpty());
    eqaWin_[row]->setToolTip(note);
}

void TapeView::setDigitGroups(bool on) {
    digitGroups_ = on;
    for (TapeLabel* answer : ansWin_)
        answer->setDigitGroups(on);
    totalWin_->setDigitGroups(on);
    placeGuides();
}

void TapeView::setAnswerTips(const std::function<QString(int row)>& tip) {
    for (int r = 0; r < ViewRows; ++r)
        ansWin_[r]->setTipSource([tip, r] { return tip(r); });
}

bool TapeView::noteMarked(int row) const {
    return row >= 0 && row < ViewRows && eqaWin_[row]->noteMark();
}

QString AnswerTip(const State& s, int row) {
    const int line = s.TopLine + row;
    if (line < 0 || line > s.LastLine)
        return QString();
    QString tip = QCoreApplication::translate("Window", "Balance %1")
                      .arg(QString::fromStdString(SpokenAmount(RunningBalance(s, line))));
    const std::string& note = s.TapeNote[static_cast<std::size_t>(line)];
    if (!note.empty())
        tip += QLatin1Char('\n') + QString::fromStdString(note);
    return tip;
}
