// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/viewer/frmDocument.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QTextEdit>

namespace mimble {

namespace {

constexpr double TwipsPerPixel = 15.0;
int pixels(double twips) { return qRound(twips / TwipsPerPixel); }

// Holds the text box 100 twips in from each side and wraps its text 400 twips short
// of its width. A window too small for that leaves the box as it was.
class DocumentPane final : public QWidget {
public:
    DocumentPane() : text(new QTextEdit(this))
    {
        text->setObjectName(QStringLiteral("rtfText"));
        //: The name screen readers give the empty text box of a document window.
        text->setAccessibleName(QCoreApplication::translate("mimble::frmDocument", "Document"));
        text->setLineWrapMode(QTextEdit::FixedPixelWidth);
    }

    QTextEdit* const text;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        const double width = event->size().width() * TwipsPerPixel - 200;
        const double height = event->size().height() * TwipsPerPixel - 200;
        if (width <= 0 || height <= 0)
            return;
        text->setGeometry(pixels(100), pixels(100), pixels(width), pixels(height));
        if (width > 400)
            text->setLineWrapColumnOrWidth(pixels(width - 400));
    }
};

}  // namespace

frmDocument::frmDocument(const QString& caption, const QIcon& icon)
{
    setObjectName(QStringLiteral("frmDocument"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowIcon(icon);
    auto* pane = new DocumentPane;
    rtfText = pane->text;
    setWidget(pane);
    resize(408, 341);  // design client area 6120 x 5115 twips
    setEnabled(false);
}

}  // namespace mimble
