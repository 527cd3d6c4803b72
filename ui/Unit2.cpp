#include "ui/Unit2.h"
#include "ui_Unit2.h"

#include "ui/ReadableText.h"
#include "ui/ScreenCentring.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextDocument>
#include <QTextOption>

TForm2::TForm2(const QString& versionText, QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TForm2>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    lexidot::useTextColoursForLightBackgrounds(this);
    m_ui->Memo1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    m_ui->Label1->setText(tr("Lexidot v") + versionText);
    fitInstructions();
    setFixedSize(size());
    m_centring = new lexidot::ScreenCentring(this);
}

// The designed size suits a narrow face; with a wider one the instructions
// would wrap and their last lines fall off the bottom, since the box cannot
// scroll. The window then grows, and never shrinks, until every line shows
// whole on a line of its own.
void TForm2::fitInstructions()
{
    QTextEdit* memo = m_ui->Memo1;
    const std::unique_ptr<QTextDocument> unwrapped(memo->document()->clone());
    unwrapped->setTextWidth(-1);
    const QSize needed = unwrapped->size().toSize() + QSize(1, 1);
    const QSize growth(std::max(0, needed.width() - memo->width()), std::max(0, needed.height() - memo->height()));
    if (growth.isNull())
        return;
    setFixedSize(size() + growth);
    memo->resize(memo->size() + growth);
    for (QLabel* line : {m_ui->Label1, m_ui->Label2, m_ui->Label3})
        line->resize(width(), line->height());
}

TForm2::~TForm2() = default;

void TForm2::setEngineNote(const QString& note)
{
    m_ui->Label3->setText(note);
}

void TForm2::setLaunchStep(const QStringList& lines)
{
    // The step is lines 3 and 4 of the instructions; line breaks in the inserted text become lines of their own.
    QTextCursor step(m_ui->Memo1->document()->findBlockByNumber(2));
    step.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    step.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    step.insertText(lines.join(u'\n'));
    fitInstructions();
}

// A dialog closes on Esc; this window closes only by its close button and its
// system menu (Alt+F4), like the program's other window.
void TForm2::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::showEvent(QShowEvent* event)
{
    // A dialog would centre itself on its parent; this one starts at the
    // centre of the screen, and later showings keep the place it was moved to.
    if (!m_shownBefore) {
        m_shownBefore = true;
        m_centring->centre();
    }
    QDialog::showEvent(event);
}
