// The multi-row page control: tab layout, painting and input.
#include "multirowtabs.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOption>

namespace ui {

namespace {

constexpr int kTabPadding = 12;  // horizontal room around a caption
constexpr int kRowPadding = 6;  // vertical room around a caption

}  // namespace

MultiRowTabWidget::MultiRowTabWidget(QWidget *parent)
    : QWidget(parent)
    , m_stack(new QStackedWidget(this))
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a button is held, and tabAreaHovered()
    // would not follow a plain hover.
    setMouseTracking(true);
    m_stack->setFrameShape(QFrame::Box);
}

int MultiRowTabWidget::addPage(QWidget *page, const QString &caption, const QString &hint)
{
    // Captions, hints and stacked pages share one index, so the three are appended together. The
    // captions must be in before layoutTabs(), which takes its tab count from them.
    m_captions << caption;
    m_hints << hint;
    const int index = m_stack->addWidget(page);
    layoutTabs();
    return index;
}

int MultiRowTabWidget::currentIndex() const { return m_stack->currentIndex(); }

QWidget *MultiRowTabWidget::page(int index) const { return m_stack->widget(index); }

void MultiRowTabWidget::setCurrentIndex(int index)
{
    // An index out of range or already open changes nothing. Otherwise the layout is redone, as
    // the row with the new tab has to move down beside the pages.
    if (index < 0 || index >= count() || index == currentIndex())
        return;
    m_stack->setCurrentIndex(index);
    layoutTabs();
    update();
}

QRect MultiRowTabWidget::tabRect(int index) const { return m_tabRects.at(index); }

// Sets m_tabRects, the tab area's height and the page stack's geometry together. Painting and
// mouse handling read these stored values, so a change of caption, current page, width or font has
// to be followed by a call.
void MultiRowTabWidget::layoutTabs()
{
    // The fewest rows that hold the tabs in page order, with as many tabs on each row.
    const QFontMetrics metrics(font());
    const int available = std::max(1, width());
    auto natural = [&](int i) { return metrics.horizontalAdvance(m_captions[i]) + 2 * kTabPadding; };
    std::vector<std::vector<int>> rows;
    for (int rowCount = 1; rowCount <= std::max(1, count()); ++rowCount) {
        // Rounds up: 12 tabs tried on 5 rows give (12 + 4) / 5 = 3 per row, which fills just 4
        // rows.
        const int perRow = (count() + rowCount - 1) / rowCount;
        rows.assign(1, {});
        bool fits = true;
        int used = 0;
        for (int i = 0; i < count(); ++i) {
            if (int(rows.back().size()) == perRow) {
                rows.emplace_back();
                used = 0;
            }
            rows.back().push_back(i);
            used += natural(i);
            // A tab alone on its row counts as fitting even when wider than the control, so the
            // last try, one tab per row, succeeds.
            fits = fits && (used <= available || rows.back().size() == 1);
        }
        if (fits)
            break;
    }
    // The row of the current tab comes last, next to the pages.
    const int current = currentIndex();
    // Moving row r to the end keeps the others in order: with the current tab in A, rows A, B, C
    // become B, C, A. The last row is not searched, as it is already in place.
    for (std::size_t r = 0; r + 1 < rows.size(); ++r)
        if (std::find(rows[r].begin(), rows[r].end(), current) != rows[r].end()) {
            std::rotate(rows.begin() + static_cast<long>(r), rows.begin() + static_cast<long>(r) + 1, rows.end());
            break;
        }

    const int rowHeight = metrics.height() + kRowPadding;
    m_tabRects.assign(count(), QRect());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int rowWidth = 0;
        for (const int i : rows[r])
            rowWidth += natural(i);
        // Only several rows are stretched: a width of 300 over tabs needing 200 gives a factor of
        // 1.5. A single row keeps its natural widths.
        const double stretch = rows.size() > 1 && rowWidth > 0 ? double(available) / rowWidth : 1.0;
        double x = 0;
        for (const int i : rows[r]) {
            const double w = natural(i) * stretch;
            // The width is the difference of two truncated edges, so neighbours meet without gaps:
            // two tabs of 33.5 take 0 to 33 and 33 to 67, widths 33 and 34.
            m_tabRects[i] = QRect(int(x), int(r) * rowHeight, int(x + w) - int(x), rowHeight);
            x += w;
        }
    }
    m_tabAreaHeight = count() == 0 ? 0 : int(rows.size()) * rowHeight;
    m_stack->setGeometry(0, m_tabAreaHeight, width(), std::max(0, height() - m_tabAreaHeight));
}

void MultiRowTabWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    for (int i = 0; i < count(); ++i) {
        const QRect rect = m_tabRects[i].adjusted(0, 0, -1, i == currentIndex() ? 0 : -1);
        painter.setPen(colours.color(QPalette::Mid));
        painter.setBrush(i == currentIndex() ? colours.color(QPalette::Window)
                                             : colours.color(QPalette::Button).darker(106));
        painter.drawRoundedRect(rect, 3, 3);
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(rect, Qt::AlignCenter, m_captions[i]);
        if (i == currentIndex() && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect.adjusted(3, 3, -3, -3);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void MultiRowTabWidget::openByUser(int index)
{
    if (index < 0 || index >= count() || index == currentIndex())
        return;
    // The page is switched before the signal goes out, so receivers read the new currentIndex().
    setCurrentIndex(index);
    emit currentChangedByUser(index);
}

void MultiRowTabWidget::mousePressEvent(QMouseEvent *event)
{
    for (int i = 0; i < count(); ++i)
        if (m_tabRects[i].contains(event->position().toPoint())) {
            setFocus(Qt::MouseFocusReason);
            openByUser(i);
            return;
        }
    QWidget::mousePressEvent(event);
}

void MultiRowTabWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->position().y() < m_tabAreaHeight)
        emit tabAreaHovered();
    QWidget::mouseMoveEvent(event);
}

void MultiRowTabWidget::keyPressEvent(QKeyEvent *event)
{
    const int step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    if (step == 0 || count() == 0)
        return QWidget::keyPressEvent(event);
    // Adding count() keeps the left operand of % from going negative: Left on tab 0 of 12 gives (0
    // - 1 + 12) % 12 = 11, and Right on tab 11 gives 0.
    openByUser((currentIndex() + step + count()) % count());
}

void MultiRowTabWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
    // The learner entering the control (Tab, a click, a shortcut), not the window being
    // activated or focus handed on by the program.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
        reason == Qt::ShortcutFocusReason)
        emit tabFocusEntered();
}

void MultiRowTabWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTabs();
}

void MultiRowTabWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layoutTabs();
}

}  // namespace ui
