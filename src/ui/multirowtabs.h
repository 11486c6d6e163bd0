// A page control whose tabs wrap onto several rows, as a page control with many tenses
// needs (QTabBar keeps to one row). The row that holds the current tab sits next to the
// pages, the others above it; tabs stretch to fill their row.
#pragma once

#include <QWidget>
#include <vector>

class QStackedWidget;

namespace ui {

class MultiRowTabWidget : public QWidget {
    Q_OBJECT

public:
    explicit MultiRowTabWidget(QWidget *parent = nullptr);

    // Adds a page with its tab caption and its hint (shown in the status line).
    int addPage(QWidget *page, const QString &caption, const QString &hint);
    int count() const { return static_cast<int>(m_captions.size()); }
    int currentIndex() const;
    QWidget *page(int index) const;
    QString caption(int index) const { return m_captions.at(index); }
    QString hint(int index) const { return m_hints.at(index); }
    // Opens a page from code; as with the page control it stands for, this sends no signal.
    void setCurrentIndex(int index);

    // Where the tab of page `index` is drawn, in this widget's coordinates.
    QRect tabRect(int index) const;
    int tabAreaHeight() const { return m_tabAreaHeight; }

signals:
    void currentChangedByUser(int index);  // a tab click or the keyboard opened another page
    void tabFocusEntered();  // the learner moved the keyboard focus into the control
    void tabAreaHovered();  // the mouse moved over the tab rows

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layoutTabs();
    void openByUser(int index);

    QStackedWidget *m_stack;
    QStringList m_captions;
    QStringList m_hints;
    std::vector<QRect> m_tabRects;
    int m_tabAreaHeight = 0;
};

}  // namespace ui
