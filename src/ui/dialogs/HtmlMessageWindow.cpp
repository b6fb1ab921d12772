/*
 * A modal box that shows the given HTML as wrapped rich text above one default OK button, which
 * accepts the box.
 */
#include "ui/dialogs/HtmlMessageWindow.h"

#include "core/AppInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

HtmlMessageWindow::HtmlMessageWindow(const QString& html, int width, int height, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("HtmlMessage"));
    setWindowTitle(AppInfo::Title());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* text = new QLabel(html, this);
    text->setObjectName(QStringLiteral("labelHtml"));
    // Rich text makes tags such as bold and line breaks render instead of appearing as text.
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setFont(QFont(QStringLiteral("Verdana"), 9));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text, 1);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // The width is used as given, but the height never drops below what the layout needs, so the
    // text and the button always fit.
    resize(width, std::max(height, sizeHint().height()));
}
