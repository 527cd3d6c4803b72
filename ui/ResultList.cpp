#include "ui/ResultList.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace lexidot {

namespace {

// Rows are as high as in the form description, whatever the font asks for,
// so that the list heights computed for it show whole rows.
constexpr int RowHeight = 13;

// And no row asks to be wider than the list: the rows take the list's width,
// and a longer text is cut short with an ellipsis. Rows as wide as their
// text would need a scroll bar, which covers the last of the four rows.
class RowSizeDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return QSize(0, RowHeight); }
};

} // namespace

ResultList::ResultList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new RowSizeDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &ResultList::markCutRows);
}

// A row cut short on screen tells its whole text as its tooltip and to screen readers.
void ResultList::markCutRows()
{
    // The room the style leaves for a row's text, as it draws it.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int room = viewport()->width() - 2 * margin;
    const QFontMetrics metrics(font());
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem* line = item(row);
        const QVariant whole = metrics.horizontalAdvance(line->text()) > room ? QVariant(line->text()) : QVariant();
        line->setData(Qt::ToolTipRole, whole);
        line->setData(Qt::AccessibleTextRole, whole);
    }
}

int ResultList::selectedRow() const
{
    const QList<QListWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.first());
}

bool ResultList::takesKey(const QKeyEvent& key) const
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return enter && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && selectedRow() >= 0;
}

// A native list box selects only with the left button; the right one just opens the context menu.
void ResultList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QListWidget::mousePressEvent(event);
    else
        event->accept();
}

void ResultList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
    // The press, or a drag after it, has chosen the row; the release ends the click.
    if (selectedRow() >= 0)
        emit rowClicked();
}

// As in a native list box, the second press selects the row under it and
// counts as a click before the double-click, so a double-click that crosses
// a row boundary acts on the row it ends on.
void ResultList::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex under = indexAt(event->position().toPoint());
    if (under.isValid() && under.row() != selectedRow()) {
        setCurrentRow(under.row());
        emit rowClicked();
    }
    emit listDoubleClicked();
}

// Only rows cut short carry hints of their own, their whole text. Left to
// the item view, each hint request over another row would first hide the
// list's hint for want of a row hint, and the list would then show it again:
// the hint would blink with every move of the pointer. Passed over, the
// request goes up to the list itself.
bool ResultList::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        const QListWidgetItem* under = itemAt(static_cast<QHelpEvent*>(event)->pos());
        if (!under || !under->data(Qt::ToolTipRole).isValid()) {
            event->ignore();
            return false;
        }
        break;
    }
    case QEvent::Resize:
        markCutRows();
        break;
    default:
        break;
    }
    return QListWidget::viewportEvent(event);
}

void ResultList::keyPressEvent(QKeyEvent* event)
{
    if (takesKey(*event)) {
        event->accept();
        emit rowEntered();
        return;
    }
    // As in a native list, Down with no row selected selects the first one,
    // even where the view has a current row of its own.
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier && selectedRow() < 0 && count() > 0) {
        event->accept();
        setCurrentRow(0);
        emit rowClicked();
        return;
    }
    const int before = selectedRow();
    QListWidget::keyPressEvent(event);
    const int after = selectedRow();
    if (after >= 0 && after != before)
        emit rowClicked();
}

} // namespace lexidot
