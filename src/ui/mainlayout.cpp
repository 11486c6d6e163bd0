// Building the main window's controls from the layout table.
#include "mainlayout.h"

#include "controlregistry.h"
#include "multirowtabs.h"
#include "sentenceedit.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

namespace ui {

namespace {

void applyColours(QWidget *widget, const ControlSpec &spec)
{
    QPalette palette = widget->palette();
    if (spec.foreground != kDefaultColour) {
        const QColor colour = QColor::fromRgb(QRgb(spec.foreground));
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::ButtonText, colour);
        palette.setColor(QPalette::Text, colour);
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
