// The tape printed like an adding machine's roll: the time it was printed,
// then each line with its number, expression, amount and note, the amounts'
// points lined up, then the total; as many pages as it takes. The same pages
// go to a printer and into a PDF.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

class QPagedPaintDevice;

// Paints the listing (the text form of `pennyrow --print-tape`) onto the
// device's pages; false when the device could not be painted on.
bool PaintRoll(QPagedPaintDevice& device, const QString& listing, const QDateTime& when);

// The pages as a PDF, in memory, for the file to be written whole or not at
// all; nothing when they could not be drawn.
std::optional<QByteArray> RollPdf(const QString& listing, const QDateTime& when);
