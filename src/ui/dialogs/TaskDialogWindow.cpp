/*
 * Builds the modal task dialog from a request: an optional icon beside a column of instruction,
 * content, collapsible details and a check box, above a row of custom and common buttons. Each
 * button ends the dialog with its own result through done, and Answer pairs that result with the
 * check box's state for the caller.
 */
#include "ui/dialogs/TaskDialogWindow.h"

#include "core/AppInfo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace {

// Returns the style's standard icon for each kind. For None the constructor adds no icon label, so
// the fallback value is never drawn.
QStyle::StandardPixmap PixmapOf(TaskIcon icon) {
    switch (icon) {
    case TaskIcon::Warning:
        return QStyle::SP_MessageBoxWarning;
    case TaskIcon::Question:
        return QStyle::SP_MessageBoxQuestion;
    case TaskIcon::Error:
        return QStyle::SP_MessageBoxCritical;
    case TaskIcon::Information:
        return QStyle::SP_MessageBoxInformation;
    case TaskIcon::Shield:
        return QStyle::SP_VistaShield;
    case TaskIcon::None:
        break;
    }
    return QStyle::SP_CustomBase;
}

// The common buttons in the order a task dialog shows them, with their results.
constexpr std::array<std::pair<TaskButton, int>, 6> kCommonButtons{{{tbOK, mrOK},
                                                                    {tbYes, mrYes},
                                                                    {tbNo, mrNo},
                                                                    {tbRetry, mrRetry},
                                                                    {tbCancel, mrCancel},
                                                                    {tbClose, mrClose}}};

// Maps each task-dialog flag to the Qt standard button that carries the platform's label for it.
QDialogButtonBox::StandardButton StandardOf(TaskButton button) {
    switch (button) {
    case tbOK:
        return QDialogButtonBox::Ok;
    case tbYes:
        return QDialogButtonBox::Yes;
    case tbNo:
        return QDialogButtonBox::No;
    case tbRetry:
        return QDialogButtonBox::Retry;
    case tbCancel:
        return QDialogButtonBox::Cancel;
    case tbClose:
        return QDialogButtonBox::Close;
    }
    return QDialogButtonBox::NoButton;
}

QLabel* MakeText(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Plain text shows a message containing '<' literally, and selection lets the user copy the
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TaskDialogWindow::TaskDialogWindow(const TaskDialogRequest& request, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TaskDialog"));
    setWindowTitle(AppInfo::Title());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* texts = new QVBoxLayout;
    // The instruction is drawn at 1.4 times the normal size in dark blue, above the content.
    if (!request.instruction.isEmpty()) {
        QLabel* instruction =
            MakeText(request.instruction, QStringLiteral("labelInstruction"), this);
        QFont font = instruction->font();
        font.setPointSizeF(font.pointSizeF() * 1.4);
        instruction->setFont(font);
        instruction->setStyleSheet(QStringLiteral("color: #003399;"));
        texts->addWidget(instruction);
    }
    if (!request.content.isEmpty())
        texts->addWidget(MakeText(request.content, QStringLiteral("labelContent"), this));
    if (!request.expandedText.isEmpty())
        texts->addWidget(MakeExpandedText(request.expandedText));
    if (!request.verificationText.isEmpty()) {
        m_verification = new QCheckBox(request.verificationText, this);
        m_verification->setObjectName(QStringLiteral("checkVerification"));
        texts->addWidget(m_verification);
    }
    // The stretch keeps the texts together at the top when the dialog grows taller than they need.
    texts->addStretch();

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    if (request.icon != TaskIcon::None) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("labelIcon"));
        icon->setPixmap(style()->standardIcon(PixmapOf(request.icon)).pixmap(32, 32));
        icon->setAlignment(Qt::AlignTop);
        top->addWidget(icon, 0, Qt::AlignTop);
    }
    top->addLayout(texts, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(MakeButtons(request));
    // Every text wraps, so these bounds make long texts wrap within 360 to 640 pixels instead of
    // widening the window.
    setMinimumWidth(360);
    setMaximumWidth(640);
}

QWidget* TaskDialogWindow::MakeButtons(const TaskDialogRequest& request) {
    auto* box = new QDialogButtonBox(this);
    box->setObjectName(QStringLiteral("buttonBox"));
    box->setCenterButtons(false);
    QPushButton* first = nullptr;
    // Each non-empty line becomes one trimmed custom button, and the i-th kept line ends the
    // dialog with mrCustomFirst + i. Counting skips empty lines, so in "A\n\nB" the button B gets
    // mrCustomFirst + 1.
    const QStringList customs = request.customButtons.split(u'\n', Qt::SkipEmptyParts);
    for (int i = 0; i < customs.size(); ++i) {
        QPushButton* button = box->addButton(customs[i].trimmed(), QDialogButtonBox::ActionRole);
        button->setObjectName(QStringLiteral("button%1").arg(mrCustomFirst + i));
        connect(button, &QPushButton::clicked, this, [this, i] { done(mrCustomFirst + i); });
        first = first ? first : button;
    }
    // The common buttons come after the custom ones, in the table's order, and only those set in
    // the request's buttons mask are added.
    for (const auto& [flag, result] : kCommonButtons) {
        if (!(request.buttons & flag))
            continue;
        QPushButton* button = box->addButton(StandardOf(flag));
        button->setObjectName(QStringLiteral("button%1").arg(result));
        // The result is copied into the lambda, so each button keeps its own value after the loop
        // moves on.
        connect(button, &QPushButton::clicked, this, [this, result = result] { done(result); });
        first = first ? first : button;
    }
    // The first button added becomes the default and takes the focus, so Enter chooses it; that is
    // a custom button whenever there are any.
    if (first) {
        first->setDefault(true);
        first->setFocus();
    }
    return box;
}

QWidget* TaskDialogWindow::MakeExpandedText(const QString& text) {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toggle = new QToolButton(panel);
    toggle->setObjectName(QStringLiteral("buttonDetails"));
    toggle->setText(QStringLiteral("Pokaż szczegóły"));
    toggle->setCheckable(true);
    toggle->setArrowType(Qt::RightArrow);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setAutoRaise(true);
    QLabel* details = MakeText(text, QStringLiteral("labelExpanded"), panel);
    // The details start hidden; the toggle shows them and switches its arrow and text between the
    // two states.
    details->setVisible(false);
    connect(toggle, &QToolButton::toggled, details, [toggle, details](bool shown) {
        details->setVisible(shown);
        toggle->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
        toggle->setText(shown ? QStringLiteral("Ukryj szczegóły")
                              : QStringLiteral("Pokaż szczegóły"));
    });
    layout->addWidget(toggle, 0, Qt::AlignLeft);
    layout->addWidget(details);
    return panel;
}

TaskDialogAnswer TaskDialogWindow::Answer() const {
    // Without a check box, the verification counts as unchecked.
    return {result(), m_verification && m_verification->isChecked()};
}

void TaskDialogWindow::reject() {
    // Escape and the window's close button end the dialog with mrCancel, even when no Cancel
    // button is shown.
    done(mrCancel);
}
