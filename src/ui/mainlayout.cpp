// Building the main window's controls from the layout table.
#include "mainlayout.h"

#include "controlregistry.h"
#include "multirowtabs.h"
#include "sentenceedit.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>

namespace ui {

namespace {

void applyColours(QWidget *widget, const ControlSpec &spec)
{
    QPalette palette = widget->palette();
    if (spec.foreground != kDefaultColour) {
        // For the active and inactive groups only: a disabled control keeps the greyed text
        // that shows it is disabled.
        const QColor colour = QColor::fromRgb(QRgb(spec.foreground));
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
                palette.setColor(group, role, colour);
    }
    if (spec.background != kDefaultColour) {
        palette.setColor(QPalette::Window, QColor::fromRgb(QRgb(spec.background)));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

QWidget *createControl(ControlKind kind, const QString &text, QWidget *client)
{
    switch (kind) {
    case ControlKind::TensePages: return new MultiRowTabWidget(client);
    case ControlKind::Label: return new QLabel(text, client);
    case ControlKind::ListBox: return new QListWidget(client);
    case ControlKind::Button: return new QPushButton(text, client);
    case ControlKind::LineEdit: return new QLineEdit(text, client);
    case ControlKind::SentenceEdit: return new SentenceEdit(client);
    case ControlKind::Grid: return new QTableView(client);
    case ControlKind::StatusBar: return new QStatusBar(client);
    }
    return nullptr;
}

}  // namespace

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
}

QFont fontOf(const FontSpec &spec, const QFont &fallback)
{
    if (!spec.family)
        return fallback;
    QFont font(QString::fromLatin1(spec.family));
    font.setPixelSize(spec.pixels);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

QPalette lightPalette()
{
    // The fixed colours were chosen for a light button face: keep it under a dark theme too.
    QPalette palette(QColor(0xF0, 0xF0, 0xF0), QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, QColor(0x9A, 0x9A, 0x9A));
    return palette;
}

void presentCentred(QWidget *window)
{
    if (!window->isVisible()) {
        window->show();
        if (const QScreen *screen = window->screen())
            window->move(screen->availableGeometry().center() - window->rect().center());
    }
    window->raise();
    window->activateWindow();
}

void showAsSentence(QLineEdit *line)
{
    line->setReadOnly(true);
    QFont font = line->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    line->setFont(font);
}

void buildMainLayout(QWidget *client, ControlRegistry &controls)
{
    for (const ControlSpec &spec : kMainLayout) {
        QWidget *widget = createControl(spec.kind, QString::fromUtf8(spec.text), client);
        widget->setObjectName(QString::fromLatin1(spec.name));
        widget->setGeometry(spec.x, spec.y, spec.width, spec.height);
        widget->setFont(fontOf(spec.font, client->font()));
        applyColours(widget, spec);
        controls.add(widget);
    }
}

void setFocusOrder(const ControlRegistry &controls)
{
    QWidget *previous = nullptr;
    for (const char *name : kFocusOrder) {
        QWidget *next = controls.get<QWidget>(name);
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

}  // namespace ui
