/*
 * Draws a text listing line by line onto a paged device, under a heading repeated on each page
 * that has lines. PaintRoll knows nothing of the target beyond its page size and resolution;
 * RollPdf runs it on a PDF writer backed by memory and returns the bytes only when the painting
 * succeeded.
 */
#include "app/RollPaint.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>

namespace {

// The listing is laid out in character cells, so it is printed in the
// window's own cell font, or what stands in for it.
QFont rollFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(10);
    return font;
}

} // namespace

bool PaintRoll(QPagedPaintDevice& device, const QString& listing, const QDateTime& when) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setFont(rollFont());
    // Measured for the device, so that line heights are in its own units; a printer's resolution
    // differs from the screen's.
    const QFontMetrics metrics(painter.font(), &device);
    const int lineHeight = metrics.lineSpacing();
    const QRect page = painter.viewport();

    QStringList lines = listing.split(QLatin1Char('\n'));
    // A newline at the end of the listing leaves an empty last entry, which could otherwise start
    // a page with nothing on it.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // The time it was printed heads every page, so a page that comes loose
    // still says which printing it belongs to.
    const QString heading = QCoreApplication::translate("RollPaint", "Pennyrow tape, printed %1 %2")
                                .arg(when.toString(QStringLiteral("yyyy-MM-dd")),
                                     when.toString(QStringLiteral("HH:mm")));
    // Two rows go to the heading and the gap below it: a page 60 rows high takes 58 lines, on rows
    // 2 to 59. At least one line is placed on each page, however small.
    const int rowsPerPage = std::max(1, page.height() / lineHeight - 2);

    int row = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (row == 0) {
            painter.drawText(0, metrics.ascent(), heading);
            row = 2;
        }
        painter.drawText(0, row * lineHeight + metrics.ascent(), lines[i]);
        // A new page is begun only while lines remain, so a listing that exactly fills its last
        // page adds no blank one.
        if (++row == rowsPerPage + 2 && i + 1 < lines.size()) {
            device.newPage();
            row = 0;
        }
    }
    return painter.end();
}

std::optional<QByteArray> RollPdf(const QString& listing, const QDateTime& when) {
    QByteArray bytes;
    {
        // The inner block ends the writer and then the buffer before the bytes are looked at, so
        // nothing can still be writing to them.
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            return std::nullopt;
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QCoreApplication::translate("RollPaint", "Pennyrow tape"));
        pdf.setCreator(QStringLiteral("Pennyrow"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        if (!PaintRoll(pdf, listing, when))
            return std::nullopt;
    }
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}
