// The five windows of the menu "Yardım": four fixed texts and a local page. They are
// created hidden after the main window and live as long as it does; closing one hides it.
#pragma once

#include "helpmenu.h"

#include <QWidget>
#include <memory>
#include <vector>

class QPlainTextEdit;
class QTextBrowser;

namespace zaman {
class Tanaekr;
}

namespace help {

struct TextWindowSpec {
    const char *objectName;
    const char *title;
    int width, height;
    const char *memoName;
    const char *text;
    bool verticalScrollBar;
};

// A window that shows one fixed text in a read-only box at its top left corner.
class TextHelpWindow : public QWidget, public zaman::HelpWindow {
    Q_OBJECT

public:
    explicit TextHelpWindow(const TextWindowSpec &spec);
    void present() override;

protected:
    void showEvent(QShowEvent *event) override;
};

class TFormsss : public TextHelpWindow {
    Q_OBJECT
public:
    TFormsss();
};
class TFormkullan : public TextHelpWindow {
    Q_OBJECT
public:
    TFormkullan();
};
class TFormozgec : public TextHelpWindow {
    Q_OBJECT
public:
    TFormozgec();
};
class TFormsurum : public TextHelpWindow {
    Q_OBJECT
public:
    TFormsurum();
};

// The page "program.htm" of a folder, in a view that loads local files only and runs no
// script; it is read again at every showing, and a missing page gives a short notice.
class TFormdiger : public QWidget, public zaman::HelpWindow {
    Q_OBJECT

public:
    explicit TFormdiger(const QString &folder);
    void present() override;  // Dierprogramlarm1Click: navigate, then show
    QString folder() const { return m_folder; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void navigate();
    QString m_folder;  // nere: where "program.htm" is looked for
    QTextBrowser *m_view;
};

// Creates the five windows hidden, in the order Formkullan, Formozgec, Formsss, Formsurum,
// Formdiger, and hands them to the main window's menu.
std::vector<std::unique_ptr<QWidget>> createHelpWindows(zaman::Tanaekr &mainWindow);

}  // namespace help
